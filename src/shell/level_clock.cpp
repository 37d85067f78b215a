/*
 * Each call changes one flag, then starts or cancels the one-second task only if needed; an id of
 * 0 means none is running.
 */
#include "shell/level_clock.h"

#include <utility>

namespace harlowmere {

void LevelClock::set(bool& condition, bool value) {
    condition = value;
    const bool shouldTick = started_ && !paused_ && !stopped_;
    if (shouldTick && !tId_) tId_ = scheduler_.every(1s, timerFunc_);
    if (!shouldTick && tId_) scheduler_.cancel(std::exchange(tId_, 0));
}

}  // namespace harlowmere
