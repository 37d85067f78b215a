// What levels 8 and 9 have in common, and everything that their tables need.
#pragma once

#include "levels/level4_7/rules.h"

namespace harlowmere::level8_9 {

using level4_7::open;
using level4_7::use;

/// How long each frame of a prop's animation shows.
constexpr Duration beat = 400ms;

/// A frame of an animation. Nothing can be pressed until a later frame unblocks, so none is cut off.
inline Script animate() {
    return {steps::block(), steps::nextFrameAfter(beat)};
}

/// Those of levels 4 to 7, but for these.
inline OneRoomRules rules() {
    OneRoomRules newer = level4_7::rules();
    newer.level.strip.arrows = ArrowRule::nextpagerule;
    newer.level.panels.suffix = newer.level.panels.closeSuffix = "";
    newer.level.panels.in = {.time = 500ms, .x = 543, .y = 327};
    newer.level.panels.out = Tween{.time = 1000ms, .x = 543, .y = 1233.5};
    newer.level.panels.retirement = PanelRules::Retirement::atClose;
    newer.level.controlEvent = EventType::press;
    newer.startDelay = 10ms;
    newer.animationBlocker = "stop_mc";
    return newer;
}

}  // namespace harlowmere::level8_9
