#pragma once
// Image files decoded in the background, on helper threads of low priority,
// in the order they were asked for. Whoever needs one first takes it: it is
// decoded on the spot if no helper has started it, waited for if one has.
// A job nobody needs any more is dropped before it starts. Going away, the
// queue drops what has not started and does not wait for what has: a helper
// finishes its file on its own (or the process ends under it). A build
// without threads (the browser's) has no helpers: a picture is decoded when
// it is first taken.

#include <memory>
#include <string>

#include "engine/backend/Image.h"

namespace engine {

class ImageDecodeQueue {
  public:
    // Runs on the helpers and on whoever takes a job, so it must be
    // thread-safe and live as long as the process.
    using Decode = bool (*)(const std::string& path, Image& out);
    // Runs on a helper before it ends.
    using ThreadEnd = void (*)();
    struct Job;
    // What the helpers share with the queue, and keep after it.
    struct Shared;

    ImageDecodeQueue(Decode decode, ThreadEnd threadEnd);
    ~ImageDecodeQueue();
    ImageDecodeQueue(const ImageDecodeQueue&) = delete;
    ImageDecodeQueue& operator=(const ImageDecodeQueue&) = delete;

    std::shared_ptr<Job> add(std::string path);
    // The job's pixels, once: false when the file could not be decoded.
    bool take(const std::shared_ptr<Job>& job, Image& out);
    // Not needed any more: dropped if no helper has started it.
    void drop(const std::shared_ptr<Job>& job);
    // Whether a helper has finished the job and its pixels are there to take
    // without waiting.
    bool decodedWell(const std::shared_ptr<Job>& job) const;

  private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace engine
