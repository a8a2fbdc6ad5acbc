#include "engine/base/FileRotation.h"

#include <filesystem>

namespace engine {

bool rotateWhenFull(const std::string& path, std::uintmax_t cap) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Never a pipe or a device in the file's place: those are not ours to move.
    if (path.empty() || !fs::is_regular_file(fs::symlink_status(path, ec))) return false;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size < cap) return false;
    fs::rename(path, path + ".1", ec);
    return !ec;
}

}  // namespace engine
