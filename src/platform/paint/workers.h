// A few threads that sleep until there is painting to share out.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace harlowmere {

class Workers {
public:
    Workers();
    ~Workers();

    /// How many jobs run at once: one for each thread, this one included.
    std::size_t size() const { return threads_.size() + 1; }
    /// Runs `job` for every index below `count`, on this thread too, and returns when all are done.
    void forEach(std::size_t count, const std::function<void(std::size_t)>& job);

private:
    void work(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::size_t done_ = 0;
    bool closing_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace harlowmere
