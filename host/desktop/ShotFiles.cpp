/*
 * Decides whether a screenshot may be written to a path, and writes it. The script folder and the
 * protected places have to be set before the checks mean anything. A target is compared with the
 * game's files by resolved name and by file identity, once when the caller asks and again at the
 * write. Script names are then opened relative to a held folder descriptor, while command-line
 * names go through the working directory.
 */
#include "host/desktop/ShotFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/platform/SettingsStore.h"
#include "host/desktop/DataFolder.h"
#include "host/desktop/WindowPlacement.h"

namespace host {

namespace {

namespace fs = std::filesystem;

const char* const kGameFiles[] = {"tankascent.log", "analytics.jsonl", kWindowPlaceFile,
                                  kDataFolderLock};

// weakly_canonical resolves the part of the path that exists and normalises the rest, so a file
// not yet created can be compared too. Failure gives an empty string.
std::string canonical(const std::string& path) {
    if (path.empty()) return {};
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? std::string() : resolved.string();
}

// The slash test keeps neighbours apart: "/g/assets2/a.png" starts with "/g/assets" but has '2'
// where the slash must be. The folder itself does not count as inside.
bool inside(const std::string& path, const std::string& folder) {
    return !folder.empty() && path.size() > folder.size() &&
           path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// Opens the folders of `name` below `folderFd` one by one, following no link.
int openParentNoLinks(int folderFd, const std::string& name, std::string& leaf) {
    // Works on a duplicate, because the loop closes each descriptor once the next is opened and
    // folderFd_ must survive. For "a/b/shot.png" it opens a, then b, and leaves "shot.png" as the
    // leaf. The caller owns the descriptor returned.
    int fd = ::dup(folderFd);
    size_t start = 0;
    for (size_t slash; fd >= 0 && (slash = name.find('/', start)) != std::string::npos;
         start = slash + 1) {
        const std::string part = name.substr(start, slash - start);
        if (part.empty() || part == ".") continue;
        const int next =
            ::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(fd);
        fd = next;
    }
    leaf = name.substr(start);
    return fd;
}

}  // namespace

bool isGameFileName(const std::string& name) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "settings.dat.bak" is the game's, "my-settings.dat" is not. The names below must match
    // whole.
    if (name.rfind(engine::SettingsStore::kFileName, 0) == 0) return true;
    for (const char* file : kGameFiles)
        if (name == file) return true;
    return false;
}

ShotFiles::~ShotFiles() {
    if (folderFd_ >= 0) ::close(folderFd_);
}

bool ShotFiles::setFolder(const std::string& folder, std::string& error) {
    // A second call replaces the folder. If the new one cannot be opened, the old one is closed
    // already and folderFd_ is left at -1.
    if (folderFd_ >= 0) ::close(folderFd_);
    folder_ = folder;
    folderFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ >= 0) return true;
    error = "cannot open the screenshots' folder '" + folder + "': " + std::strerror(errno);
    return false;
}

void ShotFiles::protect(const std::vector<std::string>& gameFolders, const std::string& assetRoot) {
    gameFolders_.clear();
    assetRoot_ = canonical(assetRoot);
    for (const std::string& folder : gameFolders) {
        if (!folder.empty()) gameFolders_.push_back(canonical(folder));
    }
}

// Read at each check, never kept: the save is replaced by a rename at every
// flush, and a number its old file had may come back as a new screenshot's.
std::vector<engine::FileIdentity> ShotFiles::ownedNow() const {
    std::vector<engine::FileIdentity> owned;
    for (const std::string& folder : gameFolders_) {
        std::error_code ec;
        // With the error code given, a folder that cannot be opened makes an empty loop instead of
        // throwing.
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            engine::FileIdentity id;
            if (isGameFileName(entry.path().filename().string()) &&
                engine::identityOf(entry.path().string(), id))
                owned.push_back(id);
        }
    }
    return owned;
}

// Covers files that do not exist yet and so have no identity, such as a log not created so far.
// Game names count only directly in a game folder, whereas the asset root covers its whole
// subtree.
bool ShotFiles::ownedByName(const std::string& path) const {
    const std::string resolved = canonical(path);
    if (inside(resolved, assetRoot_)) return true;
    const fs::path p(resolved);
    return isGameFileName(p.filename().string()) &&
           std::find(gameFolders_.begin(), gameFolders_.end(), p.parent_path().string()) !=
               gameFolders_.end();
}

std::string ShotFiles::problem(const ScriptShot& shot) const {
    std::string path = shot.file;
    if (!shot.fromCommandLine) {
        if (std::string why = InputScript::shotNameProblem(shot.file); !why.empty()) return why;
        // This joined path serves the checks only; write() reaches the file through the folder's
        // descriptor.
        path = (fs::path(folder_) / shot.file).string();
    }
    engine::FileIdentity id;
    // The identity test catches another name for the same file, such as a hard link. The folders
    // are scanned only if the name test passed and the target has an identity.
    if (ownedByName(path) || (engine::identityOf(path, id) && [&] {
            const auto owned = ownedNow();
            return std::find(owned.begin(), owned.end(), id) != owned.end();
        }()))
        return "it would replace one of the game's own files";
    return {};
}

bool ShotFiles::write(const ScriptShot& shot, std::string_view png, std::string& why) const {
    // Checked again here because files may have changed since the check before the run.
    if (why = problem(shot); !why.empty()) return false;
    engine::WriteRules rules;
    rules.refused = ownedNow();
    // AT_FDCWD makes a relative name start at the working directory, and the link rule keeps its
    // default for a path the user chose.
    if (shot.fromCommandLine) return engine::writeWholeFileAt(AT_FDCWD, shot.file, png, rules, why);
    rules.links = engine::FollowLinks::No;
    std::string leaf;
    const int parent = folderFd_ < 0 ? -1 : openParentNoLinks(folderFd_, shot.file, leaf);
    if (parent < 0) {
        // Opening a link with O_NOFOLLOW and O_DIRECTORY fails with one of these two codes,
        // depending on the platform.
        why = errno == ENOTDIR || errno == ELOOP ? "a symbolic link on the way"
                                                 : std::strerror(errno);
        return false;
    }
    const bool ok = engine::writeWholeFileAt(parent, leaf, png, rules, why);
    ::close(parent);
    return ok;
}

}  // namespace host
