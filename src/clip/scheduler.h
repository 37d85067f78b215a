// One-shot delays and repeating intervals, on a clock that moves only when it is told to.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace harlowmere {

using namespace std::chrono_literals;
using Duration = std::chrono::microseconds;
using Task = std::function<void()>;

class Scheduler {
public:
    /// Never 0, so 0 can stand for no timer.
    using Id = int;

    Duration now() const { return now_; }

    Id after(Duration delay, Task task) { return add(delay, std::nullopt, std::move(task)); }
    Id every(Duration period, Task task) { return add(period, period, std::move(task)); }
    /// Safe from inside the timer's own task, and with an id that has run out.
    void cancel(Id id);

    std::optional<Duration> nextDue() const;
    /// Moves the clock to `time`, running what falls due on the way. Ties run in the order they were set.
    void runUntil(Duration time);

private:
    struct Timer {
        Id id;
        std::optional<Duration> period;
        Task task;
    };

    Id add(Duration delay, std::optional<Duration> period, Task task);

    std::multimap<Duration, Timer> timers_;
    Duration now_{};
    Id lastId_ = 0;
};

}  // namespace harlowmere
