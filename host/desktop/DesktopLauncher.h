#pragma once
// Starts the desktop's helper programs (the notifier, the mail handler) from an
// argument vector found on PATH, never through a shell, so text from the game
// reaches them as plain arguments. Children that have finished are reaped on
// later launches and when the launcher goes; ones still running at exit are
// left to the system rather than holding up the quit.

#include <sys/types.h>

#include <mutex>
#include <string>
#include <vector>

namespace host {

class DesktopLauncher {
  public:
    DesktopLauncher() = default;
    ~DesktopLauncher();
    DesktopLauncher(const DesktopLauncher&) = delete;
    DesktopLauncher& operator=(const DesktopLauncher&) = delete;

    // False when the program cannot be started (not installed, say).
    bool launch(const std::vector<std::string>& argv);
    // Starts the program and waits for it: its exit status, or -1 when it
    // could not be started or did not exit normally.
    static int run(const std::vector<std::string>& argv);
    // Starts the program, waits for it and returns what it wrote on its
    // standard output (at most a few kilobytes); empty when it could not start.
    static std::string output(const std::vector<std::string>& argv);

  private:
    static pid_t spawn(const std::vector<std::string>& argv, int outFd = -1);
    void reapFinished();

    std::mutex mutex_;
    std::vector<pid_t> children_;
};

}  // namespace host
