#pragma once
// The asset reader's SDL face: an SDL_RWops over an asset, for the readers
// that take one (SDL_ttf, the PNG and MP3 decoders) and for AssetReader
// itself. By default streams come from SDL_RWFromFile, which on
// Android looks inside the APK's assets for relative paths; a test can put a
// packed archive in its place.

#include <SDL.h>

#include <functional>
#include <string>

namespace engine {

class AssetStream {
  public:
    using Opener = std::function<SDL_RWops*(const std::string& path)>;

    // A stream the caller closes (or hands over with "free source" set); null
    // when there is no such file.
    static SDL_RWops* open(const std::string& path);
    // Replaces where streams come from; an empty one restores the default.
    // Returns the one it replaces. Set it before loading starts, not while.
    static Opener setOpener(Opener opener);
};

}  // namespace engine
