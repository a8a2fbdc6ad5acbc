#pragma once
// Image files decoded in the background, on helper threads of low priority,
// in the order they were asked for. Whoever needs one first takes it: it is
// decoded on the spot if no helper has started it, waited for if one has.
// A job nobody needs any more is dropped before it starts; going away, the
// queue drops what has not started and waits only for what has.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/Image.h"

namespace engine {

class ImageDecodeQueue {
  public:
    // Thread-safe: runs on the helpers and on whoever takes a job.
    using Decode = std::function<bool(const std::string& path, Image& out)>;
    // Runs on a helper before it ends.
    using ThreadEnd = std::function<void()>;
    struct Job;

    ImageDecodeQueue(Decode decode, ThreadEnd threadEnd);
    ~ImageDecodeQueue();
    ImageDecodeQueue(const ImageDecodeQueue&) = delete;
    ImageDecodeQueue& operator=(const ImageDecodeQueue&) = delete;

    std::shared_ptr<Job> add(std::string path);
    // The job's pixels, once: false when the file could not be decoded.
    bool take(const std::shared_ptr<Job>& job, Image& out);
    // Not needed any more: dropped if no helper has started it.
    void drop(const std::shared_ptr<Job>& job);

  private:
    void startHelperIfNeeded();
    void helperLoop();
    void decode(Job& job, std::unique_lock<std::mutex>& lock);

    Decode decode_;
    ThreadEnd threadEnd_;
    std::mutex mutex_;
    std::condition_variable wake_;  // helpers: work, or stop
    std::condition_variable done_;  // takers: a job finished
    std::deque<std::shared_ptr<Job>> waiting_;
    std::vector<std::thread> helpers_;
    size_t idleHelpers_ = 0;
    bool stopping_ = false;
};

}  // namespace engine
