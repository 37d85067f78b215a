// What levels 4 to 7 have in common, and everything that their tables need.
#pragma once

#include "levels/common/dial_lock.h"
#include "levels/common/one_room_level.h"
#include "levels/common/steps.h"

namespace harlowmere::level4_7 {

constexpr Family use{"use"};    ///< A row of the use table is done.
constexpr Family open{"open"};  ///< A mechanism is open, or a puzzle solved.
constexpr Family cl{"cl"};      ///< A view with a clue has been seen.

inline OneRoomRules rules() {
    return {
        .level = {.strip = {.clip = "storagedevice",
                            .slotStem = "pos",
                            .iconStem = "stobj",
                            .arrows = ArrowRule::slotsixrule},
                  .panels = {.suffix = "_mc",
                             .closeSuffix = "_mc",
                             .closeEvent = EventType::click,
                             .blocker = "panel_stop_mc",
                             .in = {.time = 500ms, .x = 580, .y = 330},
                             .out = Tween{.time = 500ms, .x = 580, .y = 1500},
                             .retirement = PanelRules::Retirement::atPickUp},
                  .locks = {.arming = 100ms, .opening = 300ms},
                  .spotStem = "thing",
                  .controlEvent = EventType::click,
                  .delays = IfRemoved::drop},
        .startDelay = 100ms,
    };
}

/// For each use row of a group: the one that completes it leads to the group's view.
inline Script onceAll(const Condition& groupDone, const std::string& view) {
    return steps::when(groupDone, steps::after(300ms, {steps::go(view), steps::advert()}));
}

}  // namespace harlowmere::level4_7
