#pragma once

#include <utility>

#include "levels/common/level.h"

namespace harlowmere {

/// The base of a puzzle's state during one visit. The script that describes the puzzle is its `Plan`, and
/// attaches it to the clip, so it lives exactly as long as the listeners and delays that refer to it.
template <class Plan>
class RunningPuzzle {
protected:
    RunningPuzzle(Plan plan, Level& level, Clip& puzzle)
        : plan_(std::move(plan)), level_(level), puzzle_(puzzle) {}

    void after(Duration delay, Task task) const { level_.delay(puzzle_, delay, std::move(task)); }
    void run(const Script& script) const { script(level_, puzzle_); }

    const Plan plan_;
    Level& level_;
    Clip& puzzle_;
};

}  // namespace harlowmere
