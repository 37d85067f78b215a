#pragma once

#include "clip/scheduler.h"

namespace harlowmere {

/// The clock of one play of a level. It ticks each second between `start` and `stop` unless it is paused,
/// in whatever order and however often it is told these things. Its owner must `stop` it before letting
/// it go, unless the scheduler goes too.
class LevelClock {
public:
    LevelClock(Scheduler& scheduler, Task timerFunc)
        : scheduler_(scheduler), timerFunc_(std::move(timerFunc)) {}

    void start() { set(started_, true); }
    void pause() { set(paused_, true); }
    void resume() { set(paused_, false); }
    /// For good.
    void stop() { set(stopped_, true); }

private:
    void set(bool& condition, bool value);

    Scheduler& scheduler_;
    Task timerFunc_;
    Scheduler::Id tId_ = 0;
    bool started_ = false;
    bool paused_ = false;
    bool stopped_ = false;
};

}  // namespace harlowmere
