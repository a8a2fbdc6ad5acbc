/*
 * Opens the target without emptying it, checks what was opened, and only then truncates and
 * writes. The checks use the open descriptor, not the name, so the file examined is the file
 * written even if the name changes meanwhile. The first problem found is the one reported in
 * `why`.
 */
#include "engine/platform/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

const char* kindName(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only part: if 4 of 10 bytes go, the next round sends the other 6. A call
        // interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string openProblem(int error) {
    // A FIFO with no reader answers a non-blocking open for writing so.
    if (error == ENXIO) return "a named pipe";
    if (error == ELOOP) return "a symbolic link";
    return std::strerror(error);
}

}  // namespace

bool writeWholeFileAt(int folderFd, const std::string& name, std::string_view bytes,
                      const WriteRules& rules, std::string& why) {
    why.clear();
    const int noFollow = rules.links == FollowLinks::No ? O_NOFOLLOW : 0;
    // O_TRUNC is left out because it would empty a refused file before the checks below could run.
    const int fd =
        ::openat(folderFd, name.c_str(),
                 O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | noFollow, 0644);
    if (fd < 0) {
        why = openProblem(errno);
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok) {
        why = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        why = kindName(info.st_mode);
        ok = false;
    } else if (std::find(rules.refused.begin(), rules.refused.end(),
                         FileIdentity{info.st_dev, info.st_ino}) != rules.refused.end()) {
        why = "one of the game's own files";
        ok = false;
    }
    // A regular file: emptied now, and written with ordinary blocking writes.
    if (ok && (::ftruncate(fd, 0) != 0 || ::fcntl(fd, F_SETFL, 0) != 0 || !writeAll(fd, bytes))) {
        // The || chain stops at the step that failed, so errno still belongs to it.
        why = std::strerror(errno);
        ok = false;
    }
    // close can report a write error that the earlier calls did not; a reason already found is
    // kept.
    if (::close(fd) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    return ok;
}

bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& why) {
    return writeWholeFileAt(AT_FDCWD, path, bytes, WriteRules{}, why);
}

bool identityOf(const std::string& path, FileIdentity& out) {
    struct stat info {};
    // On failure `out` keeps its old value.
    if (::stat(path.c_str(), &info) != 0) return false;
    out = {info.st_dev, info.st_ino};
    return true;
}

}  // namespace engine
