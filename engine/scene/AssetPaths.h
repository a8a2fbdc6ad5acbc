#pragma once
// Where the game's files are: one asset root for the whole engine, set by the
// host at start-up (the build's assets folder by default). Names such as
// "img/allBt.plist" resolve against it; absolute paths pass through.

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
    static bool exists(std::string_view name);
};

}  // namespace engine
