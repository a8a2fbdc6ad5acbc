/*
 * One thread sleeps until the due time and calls show_, while other threads set or clear that time
 * under the mutex and wake it.
 */
#include "host/desktop/DesktopReminder.h"

#include <algorithm>
#include <cmath>

namespace host {

// thread_ is the last member declared, so everything run() uses exists before the thread starts.
DesktopReminder::DesktopReminder(Show show) : show_(std::move(show)), thread_([this] { run(); }) {}

// Waits for a show_ call in progress, so the callback must not destroy its own reminder.
DesktopReminder::~DesktopReminder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void DesktopReminder::schedule(double seconds, std::string text) {
    if (!std::isfinite(seconds)) return;
    // Beyond a year is as good as never while the program runs; the clamp also
    // keeps the time point from overflowing.
    const double clamped = std::clamp(seconds, 0.0, 366.0 * 86400.0);
    {
        std::lock_guard lock(mutex_);
        due_ = Clock::now() +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(clamped));
        text_ = std::move(text);
    }
    wake_.notify_all();
}

void DesktopReminder::cancel() {
    {
        std::lock_guard lock(mutex_);
        due_.reset();
    }
    wake_.notify_all();
}

bool DesktopReminder::isPending() const {
    std::lock_guard lock(mutex_);
    return due_.has_value();
}

void DesktopReminder::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!due_) {
            wake_.wait(lock);
            continue;
        }
        // Every wake returns to the loop's tests, so a stray wake or a changed time does no harm.
        if (Clock::now() < *due_) {
            wake_.wait_until(lock, *due_);
            continue;
        }
        // Cleared before showing, so a reminder scheduled meanwhile survives. Unlocking lets show_
        // call schedule or cancel without deadlock.
        due_.reset();
        const std::string text = text_;
        lock.unlock();
        show_(text);
        lock.lock();
    }
}

}  // namespace host
