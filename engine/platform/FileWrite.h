#pragma once
// Writes a whole file the way every file the program writes is written: the
// open never blocks (a named pipe nobody reads fails at once instead of
// holding the exit), only a regular file is written (a FIFO, a device or a
// folder in its place is refused and left alone), and it is emptied only once
// it is known to be one. The save store keeps its own safer replace-by-rename;
// this is for the files a run may simply overwrite (the report, the window's
// place, screenshots).

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class FollowLinks { Yes, No };

// A file's identity on its disk, for "never this one" lists.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct WriteRules {
    // No: a symbolic link as the file itself is refused (O_NOFOLLOW).
    FollowLinks links = FollowLinks::Yes;
    // Files never to be written, whatever name reaches them (a hard link, a link).
    std::vector<FileIdentity> refused;
};

// `name` is opened relative to the open folder `folderFd` (AT_FDCWD: the
// current folder; an absolute name ignores it). False with `why` set when
// nothing, or not all, could be written.
bool writeWholeFileAt(int folderFd, const std::string& name, std::string_view bytes,
                      const WriteRules& rules, std::string& why);
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string& why);

// The identity of an existing file (following links); false when there is none.
bool identityOf(const std::string& path, FileIdentity& out);

}  // namespace engine
