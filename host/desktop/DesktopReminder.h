#pragma once
// The desktop's local reminder: one pending reminder at a time, kept by a
// timer thread while the program runs (a desktop has no alarm service that
// outlives the program). Scheduling again replaces the pending one; cancelling
// or destroying the reminder means it never shows.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace host {

class DesktopReminder {
  public:
    // Shows the reminder text; runs on the timer thread.
    using Show = std::function<void(const std::string& text)>;

    explicit DesktopReminder(Show show);
    ~DesktopReminder();
    DesktopReminder(const DesktopReminder&) = delete;
    DesktopReminder& operator=(const DesktopReminder&) = delete;

    void schedule(double seconds, std::string text);
    void cancel();
    bool isPending() const;

  private:
    using Clock = std::chrono::steady_clock;
    void run();

    Show show_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Clock::time_point> due_;
    std::string text_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace host
