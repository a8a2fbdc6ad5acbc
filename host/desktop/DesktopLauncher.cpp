#include "host/desktop/DesktopLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace host {

DesktopLauncher::~DesktopLauncher() {
    reapFinished();
}

pid_t DesktopLauncher::spawn(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    return pid;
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

void DesktopLauncher::reapFinished() {
    std::lock_guard lock(mutex_);
    auto finished = [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; };
    children_.erase(std::remove_if(children_.begin(), children_.end(), finished), children_.end());
}

}  // namespace host
