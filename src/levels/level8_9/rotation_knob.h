// A knob that must be turned a number of times in one drag, as the script of the frame that holds it.
//
// The knob turns about the puzzle's origin, and the side of it that hangs down at rest faces the pointer.
// Its marker `hita` makes a turn by passing the zones `hit1` to `hit4` in order, and the field `txt1` shows
// the count. Letting go clears the count and lets the knob fall back.
#pragma once

#include <string>

#include "levels/common/flags.h"
#include "levels/common/script.h"

namespace harlowmere {

struct RotationKnob {
    std::string knob;  ///< The child that turns.
    int turns = 0;
    /// With this false, turns are counted but lead nowhere.
    Condition needs;
    /// Runs for the puzzle, on the move that completes the last turn. That move ends the drag.
    Script onSolved;

    void operator()(Level& level, Clip& puzzle) const;
};

}  // namespace harlowmere
