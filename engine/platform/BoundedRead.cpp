/*
 * Opens the path once, judges the kind and size of what was opened, then reads it in 16 KB pieces
 * to the end while counting against the cap. A failure after the open leaves `out` empty and a
 * reason in `why`, so a caller never sees part of a file.
 */
#include "engine/platform/BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Folders and block devices are refused under both settings.
bool acceptedKind(mode_t mode, FileKinds kinds) {
    if (S_ISREG(mode)) return true;
    return kinds == FileKinds::RegularOrPipes &&
           (S_ISFIFO(mode) || S_ISCHR(mode) || S_ISSOCK(mode));
}

const char* kindName(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Closes the descriptor on every return path. Copying is deleted because two owners would close
// the same number twice.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

ReadStatus readBounded(const std::string& path, size_t maxBytes, FileKinds kinds, std::string& out,
                       std::string& why) {
    out.clear();
    why.clear();
    // Saves open without blocking, so a FIFO with no writer answers at once.
    // A pipe asked for on purpose is waited for, as any reader of a pipe would.
    const int nonBlocking = kinds == FileKinds::RegularOnly ? O_NONBLOCK : 0;
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | nonBlocking));
    if (fd.get() < 0) {
        // The one failure that leaves `why` empty: the status alone says it.
        if (errno == ENOENT) return ReadStatus::Missing;
        why = std::strerror(errno);
        return ReadStatus::Unreadable;
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the answer holds for the file being read even if
    // the path is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0) {
        why = std::strerror(errno);
        return ReadStatus::Unreadable;
    }
    if (!acceptedKind(info.st_mode, kinds)) {
        why = kindName(info.st_mode);
        return ReadStatus::Unreadable;
    }
    // Only a regular file has a size worth testing up front; pipes and the like rely on the check
    // in the loop.
    if (S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) > maxBytes) {
        why = "larger than " + std::to_string(maxBytes) + " bytes";
        return ReadStatus::Unreadable;
    }
    char buffer[1 << 14];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            out.clear();
            return ReadStatus::Unreadable;
        }
        if (n == 0) break;
        // A file that grows while read, or a stream, stops at the cap too.
        if (static_cast<size_t>(n) > maxBytes - out.size()) {
            why = "larger than " + std::to_string(maxBytes) + " bytes";
            out.clear();
            return ReadStatus::Unreadable;
        }
        // `out` never grows past the cap, so the subtraction above cannot wrap. With a cap of
        // 20000, a first piece of 16384 leaves 3616, and a next piece of 4000 is refused.
        out.append(buffer, static_cast<size_t>(n));
    }
    return ReadStatus::Read;
}

}  // namespace engine
