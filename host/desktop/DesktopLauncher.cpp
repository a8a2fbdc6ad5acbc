/*
 * Starts programs through one shared spawn. launch returns at once and records the child in
 * children_ under the mutex, to be reaped later, while run and output wait for their own child and
 * never touch that list.
 */
#include "host/desktop/DesktopLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace host {

namespace {
constexpr size_t kMaxOutput = 4096;
}  // namespace

DesktopLauncher::~DesktopLauncher() {
    reapFinished();
}

pid_t DesktopLauncher::spawn(const std::vector<std::string>& argv, int outFd) {
    if (argv.empty()) return -1;
    std::vector<char*> args;
    // The pointers borrow the strings in argv, which must outlive the call; the list has to end
    // with a null pointer.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 is not close-on-exec, so it survives into the program while the pipe's
    // own ends close there.
    if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

bool DesktopLauncher::launch(const std::vector<std::string>& argv) {
    reapFinished();
    const pid_t pid = spawn(argv);
    if (pid < 0) return false;
    std::lock_guard lock(mutex_);
    children_.push_back(pid);
    return true;
}

int DesktopLauncher::run(const std::vector<std::string>& argv) {
    const pid_t pid = spawn(argv);
    if (pid < 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string DesktopLauncher::output(const std::vector<std::string>& argv) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    const pid_t pid = spawn(argv, fds[1]);
    // The parent must drop its writing end, or read would never see the end of the output.
    close(fds[1]);
    std::string out;
    if (pid >= 0) {
        char buffer[512];
        // The limit is tested before each read, so the result can pass it by part of a buffer: at
        // most 4095 + 512 = 4607 bytes.
        while (out.size() < kMaxOutput) {
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n > 0) {
                out.append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                break;
            }
        }
        close(fds[0]);  // a child still writing past the limit stops on a broken pipe
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    } else {
        close(fds[0]);
    }
    return out;
}

void DesktopLauncher::reapFinished() {
    std::lock_guard lock(mutex_);
    // waitpid gives 0 only while the child still runs. A finished child and an error both leave
    // the list.
    auto finished = [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; };
    children_.erase(std::remove_if(children_.begin(), children_.end(), finished), children_.end());
}

}  // namespace host
