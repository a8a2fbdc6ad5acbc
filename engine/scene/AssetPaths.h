#pragma once
// Where the game's files are: one asset root for the whole engine, set by the
// host at start-up. Names such as "img/allBt.plist" resolve against it and are
// then read through AssetReader; absolute paths pass through. The desktop sets
// the assets folder found beside its binary; Android sets an empty root, so
// names stay relative and are found among the APK's assets.

#include <string>
#include <string_view>

namespace engine {

class AssetPaths {
  public:
    static void setRoot(std::string root);
    static const std::string& root();
    static std::string resolve(std::string_view name);
    // The folder part of a path, with its trailing slash ("" when none).
    static std::string folderOf(std::string_view path);
};

}  // namespace engine
