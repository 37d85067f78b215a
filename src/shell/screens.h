// The labels of the root's frames. The loading screen, on frames 1 and 2, has none.
#pragma once

#include <string_view>

namespace harlowmere::screens {

/// The symbol whose frames are the screens.
constexpr std::string_view rootSymbol = "shell/root.svg#root";

constexpr std::string_view title = "playPage";
constexpr std::string_view levelPage = "levelpage";
constexpr std::string_view runningLevel = "addlevel";
constexpr std::string_view levelComplete = "escapepage";
constexpr std::string_view gameComplete = "scorepage";
constexpr std::string_view end = "compage";

}  // namespace harlowmere::screens
