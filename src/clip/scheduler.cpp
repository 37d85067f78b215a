/*
 * Keeps timers sorted by due time and runs them as the clock is moved on, with equal times in
 * order of insertion.
 */
#include "clip/scheduler.h"

namespace harlowmere {

Scheduler::Id Scheduler::add(Duration delay, std::optional<Duration> period, Task task) {
    timers_.emplace(now_ + delay, Timer{++lastId_, period, std::move(task)});
    return lastId_;
}

void Scheduler::cancel(Id id) {
    std::erase_if(timers_, [id](const auto& entry) { return entry.second.id == id; });
}

std::optional<Duration> Scheduler::nextDue() const {
    if (timers_.empty()) return std::nullopt;
    return timers_.begin()->first;
}

void Scheduler::runUntil(Duration time) {
    while (!timers_.empty() && timers_.begin()->first <= time) {
        // Taken out first, so the task may add or cancel timers freely. The clock stands at the
        // due time meanwhile: a 50 ms delay set at 100 ms falls due at 150.
        const auto due = timers_.extract(timers_.begin());
        const Timer& timer = due.mapped();
        now_ = due.key();
        // Set again before it runs, so that the task can cancel it.
        if (timer.period) timers_.emplace(now_ + *timer.period, timer);
        timer.task();
    }
    now_ = time;
}

}  // namespace harlowmere
