#include "host/desktop/WindowPlacement.h"

#include <filesystem>
#include <sstream>

#include "engine/platform/BoundedRead.h"
#include "engine/platform/FilePaths.h"
#include "engine/platform/FileWrite.h"
#include "host/desktop/FrameLimits.h"

namespace host {

namespace {

// Beyond these the file is not one this program wrote.
constexpr int kSmallestSide = 120;
constexpr int kFarthestCorner = 65536;
constexpr const char* kFullscreenLine = "fullscreen";

bool sensible(const engine::WindowPlace& p) {
    auto within = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    return p.width >= kSmallestSide && p.height >= kSmallestSide &&
           frameFits(static_cast<uint64_t>(p.width), static_cast<uint64_t>(p.height)) &&
           within(p.x, -kFarthestCorner, kFarthestCorner) &&
           within(p.y, -kFarthestCorner, kFarthestCorner);
}

}  // namespace

std::string windowPlaceFile(const std::string& dataDir) {
    std::string dir = dataDir.empty() ? engine::FilePaths::defaultStateDir() : dataDir;
    return dir.empty() ? dir : (std::filesystem::path(dir) / kWindowPlaceFile).string();
}

std::optional<engine::WindowPlace> loadWindowPlace(const std::string& file) {
    // One short line; a named pipe or a device in its place is not waited on or read.
    std::string text, why;
    if (engine::readBounded(file, 4096, engine::FileKinds::RegularOnly, text, why) !=
        engine::ReadStatus::Read)
        return std::nullopt;
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    std::istringstream fields(line);
    engine::WindowPlace place;
    std::string rest;
    if (!(fields >> place.x >> place.y >> place.width >> place.height) || (fields >> rest) ||
        !sensible(place)) {
        return std::nullopt;
    }
    place.fullscreen = std::getline(in, line) && line == kFullscreenLine;
    return place;
}

bool saveWindowPlace(const std::string& file, const engine::WindowPlace& place) {
    if (file.empty() || !sensible(place)) return false;
    std::ostringstream out;
    out << place.x << ' ' << place.y << ' ' << place.width << ' ' << place.height << '\n';
    if (place.fullscreen) out << kFullscreenLine << '\n';
    // Exit never waits on this file: a named pipe in its place is refused at once.
    std::string why;
    return engine::writeWholeFile(file, out.str(), why);
}

std::string windowIconFile(const std::string& assetRoot) {
    if (assetRoot.empty()) return {};
    const std::filesystem::path root(assetRoot);
    // Installed, the icons live in the desktop's icon theme, not among the assets.
    for (const auto& icon :
         {root / "icons" / "tankascent_64.png",
          root / ".." / ".." / "icons" / "hicolor" / "64x64" / "apps" / "tankascent.png"}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(icon, ec)) return icon.lexically_normal().string();
    }
    return {};
}

}  // namespace host
