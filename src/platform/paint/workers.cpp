/*
 * Shares a batch of numbered jobs among the caller and up to seven threads, which take indices
 * from one counter under the mutex. Batches must not overlap, since they share job_ and the
 * counters.
 */
#include "platform/paint/workers.h"

#include <algorithm>

namespace harlowmere {

Workers::Workers() {
    const unsigned cores = std::min(std::thread::hardware_concurrency(), 8U);
    for (unsigned i = 1; i < cores; ++i) {
        threads_.emplace_back([this] {
            std::unique_lock lock(mutex_);
            while (!closing_) {
                work(lock);
                wake_.wait(lock, [this] { return closing_ || next_ < count_; });
            }
        });
    }
}

Workers::~Workers() {
    // The lock ends with this body. Then threads_, declared last, is destroyed first and joins
    // while the mutex and conditions still exist.
    const std::scoped_lock lock(mutex_);
    closing_ = true;
    wake_.notify_all();
}

void Workers::forEach(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::unique_lock lock(mutex_);
    job_ = &job;
    count_ = count;
    next_ = done_ = 0;
    if (count > 1) wake_.notify_all();
    work(lock);
    finished_.wait(lock, [this] { return done_ == count_; });
}

void Workers::work(std::unique_lock<std::mutex>& lock) {
    while (next_ < count_) {
        const std::size_t index = next_++;
        // Unlocked so that jobs run side by side. Counting done_ only afterwards keeps forEach(),
        // and so the job it points to, alive until the last one ends.
        lock.unlock();
        (*job_)(index);
        lock.lock();
        if (++done_ == count_) finished_.notify_one();
    }
}

}  // namespace harlowmere
