#include "engine/backend/sdl/AssetStream.h"

#include <algorithm>
#include <utility>

#include "engine/platform/AssetReader.h"

namespace engine {

namespace {

constexpr size_t kMaxReserve = size_t{64} << 20;

AssetStream::Opener& opener() {
    static AssetStream::Opener current;
    return current;
}

}  // namespace

SDL_RWops* AssetStream::open(const std::string& path) {
    if (path.empty()) return nullptr;
    const AssetStream::Opener& custom = opener();
    return custom ? custom(path) : SDL_RWFromFile(path.c_str(), "rb");
}

AssetStream::Opener AssetStream::setOpener(Opener replacement) {
    return std::exchange(opener(), std::move(replacement));
}

bool AssetReader::readPrefix(const std::string& path, size_t limit, std::string& bytes) {
    bytes.clear();
    SDL_RWops* stream = AssetStream::open(path);
    if (!stream) return false;
    // Streams that cannot tell their size (-1) are read in chunks to the end.
    // A folder opens on Linux and claims the largest size there is, so the
    // size only guides the first allocation, never sets it.
    const Sint64 size = SDL_RWsize(stream);
    if (size >= 0) bytes.reserve(std::min({limit, static_cast<size_t>(size), kMaxReserve}));
    char chunk[16384];
    bool failed = false;
    while (bytes.size() < limit) {
        const size_t want = std::min(sizeof chunk, limit - bytes.size());
        const size_t got = SDL_RWread(stream, chunk, 1, want);
        if (got == 0) {
            // SDL reports an error only through its message; a short file just ends.
            failed = size >= 0 && static_cast<Sint64>(bytes.size()) < size && bytes.size() < limit;
            break;
        }
        bytes.append(chunk, got);
    }
    SDL_RWclose(stream);
    if (failed) bytes.clear();
    return !failed;
}

bool AssetReader::read(const std::string& path, std::string& bytes) {
    return readPrefix(path, std::string::npos, bytes);
}

}  // namespace engine
