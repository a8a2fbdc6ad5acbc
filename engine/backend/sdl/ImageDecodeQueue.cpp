#include "engine/backend/sdl/ImageDecodeQueue.h"

#include <SDL.h>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

#include <algorithm>

namespace engine {

struct ImageDecodeQueue::Job {
    enum class State { Waiting, Decoding, Done, Dropped };
    std::string path;
    State state = State::Waiting;
    bool ok = false;
    Image image;
};

namespace {

// The cores this process may run on, which a pinned process has fewer of
// than the machine.
size_t usableCores() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

// Runs only when nothing else wants the core, and gives it up the moment
// something does: on a busy core the frames come first.
void yieldToEveryone() {
#ifdef __linux__
    sched_param none{};
    if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &none) == 0) return;
#endif
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
}

}  // namespace

ImageDecodeQueue::ImageDecodeQueue(Decode decode, ThreadEnd threadEnd)
    : decode_(std::move(decode)), threadEnd_(std::move(threadEnd)) {}

ImageDecodeQueue::~ImageDecodeQueue() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        for (auto& job : waiting_) job->state = Job::State::Dropped;
        waiting_.clear();
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

std::shared_ptr<ImageDecodeQueue::Job> ImageDecodeQueue::add(std::string path) {
    auto job = std::make_shared<Job>();
    job->path = std::move(path);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_.push_back(job);
        startHelperIfNeeded();
    }
    wake_.notify_one();
    return job;
}

// One helper per waiting job, up to one per core but the one that draws (which
// decodes too), and at least one.
void ImageDecodeQueue::startHelperIfNeeded() {
    const size_t most = std::max<size_t>(1, usableCores() - 1);
    if (waiting_.size() <= idleHelpers_ || helpers_.size() >= most) return;
    helpers_.emplace_back([this] { helperLoop(); });
}

void ImageDecodeQueue::helperLoop() {
    yieldToEveryone();
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        ++idleHelpers_;
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        --idleHelpers_;
        if (stopping_) break;
        std::shared_ptr<Job> job = std::move(waiting_.front());
        waiting_.pop_front();
        decode(*job, lock);
    }
    lock.unlock();
    if (threadEnd_) threadEnd_();
}

void ImageDecodeQueue::decode(Job& job, std::unique_lock<std::mutex>& lock) {
    job.state = Job::State::Decoding;
    lock.unlock();
    Image image;
    const bool ok = decode_(job.path, image);
    lock.lock();
    job.image = std::move(image);
    job.ok = ok;
    job.state = Job::State::Done;
    done_.notify_all();
}

bool ImageDecodeQueue::take(const std::shared_ptr<Job>& job, Image& out) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (job->state == Job::State::Waiting) {
        std::erase(waiting_, job);
        decode(*job, lock);
    }
    done_.wait(lock, [&] { return job->state != Job::State::Decoding; });
    const bool ok = job->state == Job::State::Done && job->ok;
    if (ok) out = std::move(job->image);
    job->state = Job::State::Dropped;
    job->image = Image();
    return ok;
}

void ImageDecodeQueue::drop(const std::shared_ptr<Job>& job) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (job->state == Job::State::Waiting) std::erase(waiting_, job);
    // A helper still decoding it finishes, and the pixels go with the job.
    if (job->state != Job::State::Decoding) job->state = Job::State::Dropped;
}

}  // namespace engine
