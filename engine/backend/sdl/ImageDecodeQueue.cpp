#include "engine/backend/sdl/ImageDecodeQueue.h"

#include <SDL.h>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

struct ImageDecodeQueue::Job {
    enum class State { Waiting, Decoding, Done, Dropped };
    std::string path;
    State state = State::Waiting;
    bool ok = false;
    Image image;
};

struct ImageDecodeQueue::Shared {
    Decode decode;
    ThreadEnd threadEnd;
    std::mutex mutex;
    std::condition_variable wake;  // helpers: work, or stop
    std::condition_variable done;  // takers: a job finished
    std::deque<std::shared_ptr<Job>> waiting;
    size_t helpers = 0;
    size_t idleHelpers = 0;
    bool stopping = false;

    // Decodes with the lock let go meanwhile.
    void run(Job& job, std::unique_lock<std::mutex>& lock) {
        job.state = Job::State::Decoding;
        lock.unlock();
        Image image;
        const bool ok = decode(job.path, image);
        lock.lock();
        job.image = std::move(image);
        job.ok = ok;
        job.state = Job::State::Done;
        done.notify_all();
    }
};

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A build without threads (the browser's) has no helpers: each picture is
// decoded where it is first taken.
size_t mostHelpers() {
    return 0;
}
#else
// The cores this process may run on, which a pinned process has fewer of
// than the machine.
size_t usableCores() {
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return static_cast<size_t>(std::max(1, CPU_COUNT(&set)));
    }
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

// One helper per waiting job, up to one per core but the one that draws
// (which decodes too), and at least one.
size_t mostHelpers() {
    return std::max<size_t>(1, usableCores() - 1);
}
#endif

// Runs only when nothing else wants the core, and gives it up the moment
// something does: on a busy core the frames come first.
void yieldToEveryone() {
#ifdef __linux__
    sched_param none{};
    if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &none) == 0) return;
#endif
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
}

void helperLoop(std::shared_ptr<ImageDecodeQueue::Shared> shared) {
    yieldToEveryone();
    std::unique_lock<std::mutex> lock(shared->mutex);
    for (;;) {
        ++shared->idleHelpers;
        shared->wake.wait(lock, [&] { return shared->stopping || !shared->waiting.empty(); });
        --shared->idleHelpers;
        if (shared->stopping) break;
        std::shared_ptr<ImageDecodeQueue::Job> job = std::move(shared->waiting.front());
        shared->waiting.pop_front();
        shared->run(*job, lock);
    }
    lock.unlock();
    if (shared->threadEnd) shared->threadEnd();
}

}  // namespace

ImageDecodeQueue::ImageDecodeQueue(Decode decode, ThreadEnd threadEnd)
    : shared_(std::make_shared<Shared>()) {
    shared_->decode = decode;
    shared_->threadEnd = threadEnd;
}

ImageDecodeQueue::~ImageDecodeQueue() {
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->stopping = true;
        for (auto& job : shared_->waiting) job->state = Job::State::Dropped;
        shared_->waiting.clear();
    }
    shared_->wake.notify_all();
}

std::shared_ptr<ImageDecodeQueue::Job> ImageDecodeQueue::add(std::string path) {
    auto job = std::make_shared<Job>();
    job->path = std::move(path);
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->waiting.push_back(job);
    if (shared_->waiting.size() > shared_->idleHelpers && shared_->helpers < mostHelpers()) {
        ++shared_->helpers;
        std::thread(helperLoop, shared_).detach();
    }
    shared_->wake.notify_one();
    return job;
}

bool ImageDecodeQueue::take(const std::shared_ptr<Job>& job, Image& out) {
    std::unique_lock<std::mutex> lock(shared_->mutex);
    if (job->state == Job::State::Waiting) {
        std::erase(shared_->waiting, job);
        shared_->run(*job, lock);
    }
    shared_->done.wait(lock, [&] { return job->state != Job::State::Decoding; });
    const bool ok = job->state == Job::State::Done && job->ok;
    if (ok) out = std::move(job->image);
    job->state = Job::State::Dropped;
    job->image = Image();
    return ok;
}

void ImageDecodeQueue::drop(const std::shared_ptr<Job>& job) {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    if (job->state == Job::State::Waiting) std::erase(shared_->waiting, job);
    // A helper still decoding it finishes, and the pixels go with the job.
    if (job->state != Job::State::Decoding) job->state = Job::State::Dropped;
}

bool ImageDecodeQueue::decodedWell(const std::shared_ptr<Job>& job) const {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return job->state == Job::State::Done && job->ok;
}

}  // namespace engine
