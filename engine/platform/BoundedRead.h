#pragma once
// Reads a whole file the process did not write itself (a save, a script) with
// limits: the open never blocks (a FIFO with no writer, a device), only the
// kinds of file asked for are read, and never more than a cap, so a link to
// /dev/zero or a named pipe costs an error message, not a hang or all memory.

#include <cstddef>
#include <string>

namespace engine {

enum class ReadStatus {
    Read,        // `out` holds the whole file
    Missing,     // no such file
    Unreadable,  // it exists but could not be read whole; `why` says what stopped it
};

enum class FileKinds {
    RegularOnly,     // saves: a FIFO, device or folder is unreadable
    RegularOrPipes,  // scripts: a pipe (or /dev/stdin) is read to its end as well
};

ReadStatus readBounded(const std::string& path, size_t maxBytes, FileKinds kinds, std::string& out,
                       std::string& why);

}  // namespace engine
