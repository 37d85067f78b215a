// The two things that most of the shell's buttons do.
#pragma once

#include <string_view>

#include "clip/clip.h"
#include "clip/services.h"

namespace harlowmere {

/// A listener that sends the root to one of `screens`.
inline Listener goesTo(Clip& root, std::string_view screen) {
    return [&root, screen](const Event&) { root.gotoAndStop(screen); };
}

/// A listener that opens one of the addresses in `settings` in the browser.
inline Listener opens(Application& application, std::string_view address) {
    return [&application, address](const Event&) { application.openPage(address); };
}

}  // namespace harlowmere
