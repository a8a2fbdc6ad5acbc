#pragma once
// The one way the engine reads an asset file: atlases, property lists and
// particle files, images, fonts and sounds all come through here, by the path
// AssetPaths resolves. Underneath is SDL's file stream, which on the desktop
// opens the file and on Android also finds files packed inside the APK, where
// no ordinary file call can reach them. The loaders that hand a stream to an
// SDL library (images, fonts, sounds) open it through AssetStream, the same
// reader's SDL face.

#include <cstddef>
#include <string>

namespace engine {

class AssetReader {
  public:
    // Every byte of the file; false (and `bytes` empty) when it cannot be read.
    static bool read(const std::string& path, std::string& bytes);
    // At most `limit` bytes from the start (a header is all some loaders need).
    static bool readPrefix(const std::string& path, size_t limit, std::string& bytes);
};

}  // namespace engine
