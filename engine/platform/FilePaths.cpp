/*
 * Works out the per-user folders from the environment and the password database, creates them when
 * first asked for, and finds the assets by probing around the running binary. Filesystem failures
 * come back as empty strings or false. `setDataDir` belongs before the first request for a path,
 * since it redirects both the data and the state folder but cannot move paths already handed out.
 */
#include "engine/platform/FilePaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Asset folders relative to the binary's folder, in the order tried: beside
// it, the build tree's, and an installed bin/'s sibling share/.
constexpr const char* kAssetCandidates[] = {"assets", "../../assets", "../share/tankascent/assets"};

std::string homeDir() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset. The password entry is copied into a string because a later
    // getpwuid call may overwrite its storage.
    if (home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

bool makeFolder(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // create_directories also returns false for a folder that already exists, so success is judged
    // by the error code and by what is there now.
    if (ec || !fs::is_directory(dir, ec)) {
        ENGINE_LOG_ERROR("paths: cannot create the folder %s", dir.c_str());
        return false;
    }
    return true;
}

bool isDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

}  // namespace

FilePaths& FilePaths::shared() {
    static FilePaths paths;
    return paths;
}

std::string FilePaths::defaultDataDir() {
    // XDG asks that relative values be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / kAppFolder).string();
    std::string home = homeDir();
    if (home.empty()) return {};
    return (fs::path(home) / ".local" / "share" / kAppFolder).string();
}

std::string FilePaths::defaultStateDir() {
    const char* xdg = std::getenv("XDG_STATE_HOME");
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / kAppFolder).string();
    std::string home = homeDir();
    if (home.empty()) return {};
    return (fs::path(home) / ".local" / "state" / kAppFolder).string();
}

std::string FilePaths::stateDir() {
    // After setDataDir, even one that failed, the default state folder is no longer tried.
    if (!dataDirSet_) {
        const std::string dir = defaultStateDir();
        if (!dir.empty() && makeFolder(dir)) return dir;
    }
    return dataDir();
}

std::string FilePaths::stateFile(const std::string& name) {
    std::string dir = stateDir();
    // An empty folder stays empty: joining the name to it would give a path relative to the
    // working directory.
    return dir.empty() ? dir : (fs::path(dir) / name).string();
}

bool FilePaths::setDataDir(const std::string& dir) {
    dataDirSet_ = true;
    std::error_code ec;
    fs::path absolute = fs::absolute(dir, ec);
    // Made absolute so a later change of working directory does not move it. Normalising is
    // textual: /a/b/../c becomes /a/c without looking at links.
    dataDir_ = ec ? dir : absolute.lexically_normal().string();
    dataDirReady_ = makeFolder(dataDir_);
    return dataDirReady_;
}

std::string FilePaths::dataDir() {
    if (dataDir_.empty()) dataDir_ = defaultDataDir();
    // Retried on each call until it works once; after that the folder is not checked again.
    if (!dataDirReady_ && !dataDir_.empty()) dataDirReady_ = makeFolder(dataDir_);
    return dataDirReady_ ? dataDir_ : std::string();
}

std::string FilePaths::dataFile(const std::string& name) {
    std::string dir = dataDir();
    return dir.empty() ? dir : (fs::path(dir) / name).string();
}

std::string FilePaths::executablePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

std::string FilePaths::findAssetRoot(const std::string& exePath) {
    if (exePath.empty()) return {};
    fs::path folder = fs::path(exePath).parent_path();
    for (const char* candidate : kAssetCandidates) {
        // For /usr/bin/game this tries /usr/bin/assets, /assets, then
        // /usr/share/tankascent/assets.
        fs::path root = (folder / candidate).lexically_normal();
        if (isDirectory(root)) return root.string();
    }
    return {};
}

}  // namespace engine
