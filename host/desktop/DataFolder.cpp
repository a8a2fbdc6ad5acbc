/*
 * Turns a folder path into a usable save location in a fixed order: make the directory, point the
 * engine's paths at it, take the lock, set the log file, open the save store. The lock comes
 * before the log and the save, so a refused second process opens neither. Failures up to the lock
 * return false with a message; a damaged or absent save is only logged and the run goes on.
 */
#include "host/desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/FilePaths.h"
#include "engine/platform/SettingsStore.h"

namespace host {

namespace {

// Held for the life of the process; the system lets go of it however the process ends.
int gLockFd = -1;

// One game per data folder: two would each write their own progress over the other's.
bool lockDataFolder(const std::string& folder, std::string& error) {
    // An flock belongs to one open of the file, so a repeat call in this process would be refused
    // by its own earlier descriptor if that stayed open.
    if (gLockFd >= 0) ::close(gLockFd);
    const std::string file = (std::filesystem::path(folder) / kDataFolderLock).string();
    // O_CLOEXEC keeps the descriptor out of helper programs, which could otherwise hold the lock
    // after the game has ended. O_NOFOLLOW makes the open fail on a symbolic link.
    gLockFd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (gLockFd < 0) {
        error = "cannot open the lock file " + file + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(gLockFd, LOCK_EX | LOCK_NB) == 0) return true;
    // Saved at once, because close() may overwrite errno.
    const int why = errno;
    ::close(gLockFd);
    gLockFd = -1;
    error = why == EWOULDBLOCK
                ? "another Tank Ascent is already playing on the data folder " + folder
                : "cannot lock the data folder " + folder + ": " + std::strerror(why);
    return false;
}

}  // namespace

bool holdsSave(const std::string& dataDir) {
    std::error_code ec;
    const std::string save =
        (std::filesystem::path(dataDir) / engine::SettingsStore::kFileName).string();
    // With the error_code overload a lookup that fails counts as "no save" and does not throw.
    return std::filesystem::exists(save, ec) ||
           std::filesystem::exists(engine::SettingsStore::backupPath(save), ec);
}

bool openDataFolder(const std::string& dataDir, std::string& error) {
    engine::FilePaths& paths = engine::FilePaths::shared();
    // Made here first, so a bad folder is one message (the caller's) and not a log line too.
    std::error_code ec;
    if (!dataDir.empty() && !std::filesystem::is_directory(dataDir, ec) &&
        !std::filesystem::create_directories(dataDir, ec)) {
        error = "cannot create the data folder " + dataDir + ": " +
                (ec ? ec.message() : std::string("not a folder"));
        return false;
    }
    if (!dataDir.empty() && !paths.setDataDir(dataDir)) {
        error = "cannot create the data folder " + dataDir;
        return false;
    }
    std::string saveFile = paths.dataFile(engine::SettingsStore::kFileName);
    if (saveFile.empty()) {
        error = "no data folder: give one with --data-dir";
        return false;
    }
    if (!lockDataFolder(paths.dataDir(), error)) return false;
    engine::setLogFile(paths.stateFile("tankascent.log"));
    using Result = engine::SettingsStore::OpenResult;
    switch (engine::SettingsStore::shared().open(saveFile)) {
        case Result::Loaded:
            break;
        case Result::FromBackup:
            ENGINE_LOG_WARN("save file unreadable; restored the backup");
            break;
        case Result::Unreadable:
            ENGINE_LOG_ERROR("save file unreadable: playing without saving this time");
            break;
        case Result::Fresh:
            ENGINE_LOG_INFO("no save file yet: %s", saveFile.c_str());
            break;
    }
    return true;
}

}  // namespace host
