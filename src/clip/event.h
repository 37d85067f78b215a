#pragma once

#include <functional>

#include "clip/geometry.h"

namespace harlowmere {

class Clip;

enum class EventType {
    // These go to the clip under the pointer and then to each clip around it.
    press,
    release,
    click,  ///< A press and a release on the same clip.
    over,
    out,
    // These go to every clip on the display that listens for them.
    moveAnywhere,
    releaseAnywhere,
    enterFrame,
    backKey,
    activate,
    deactivate,
};

struct Event {
    EventType type;
    Clip& currentTarget;     ///< The clip that listens.
    Clip* target = nullptr;  ///< The innermost clip under the pointer, if any.
    Point pointer;           ///< On the stage.
};

using Listener = std::function<void(const Event&)>;

}  // namespace harlowmere
