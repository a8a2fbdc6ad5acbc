#pragma once
// Where a run's screenshots may be written. A script's screenshots go inside
// one folder (the script's own, or --shots-dir): the names are relative, and no
// symbolic link is followed below that folder, not even as the file itself, so
// a script cannot write anywhere else. A screenshot named on the command line
// goes where the user names it. Neither ever replaces one of the game's own
// files: the save, its backup, its temporaries and set-aside copies, the log,
// the analytics, the window's place and the lock in the data and state folders (by name,
// and by identity whatever name reaches them), or anything among the assets.

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/FileWrite.h"
#include "host/desktop/InputScript.h"

namespace host {

class ShotFiles {
  public:
    ShotFiles() = default;
    ~ShotFiles();
    ShotFiles(const ShotFiles&) = delete;
    ShotFiles& operator=(const ShotFiles&) = delete;

    // The folder a script's screenshots go inside; false with `error` set when
    // it cannot be opened.
    bool setFolder(const std::string& folder, std::string& error);
    // Files no screenshot may replace: the game's in the data and state folders
    // (one folder when they are the same), and everything under the asset root.
    void protect(const std::vector<std::string>& gameFolders, const std::string& assetRoot);

    // What is wrong with writing `shot`, checked before the run; empty when fine.
    std::string problem(const ScriptShot& shot) const;
    bool write(const ScriptShot& shot, std::string_view png, std::string& why) const;

  private:
    bool ownedByName(const std::string& path) const;
    // The files of the game's folders as they are now.
    std::vector<engine::FileIdentity> ownedNow() const;

    std::string folder_;
    int folderFd_ = -1;
    std::vector<std::string> gameFolders_;  // canonical
    std::string assetRoot_;                 // canonical
};

// The names the game keeps in its data folder; a name starting "settings.dat"
// (its backup, temporaries and set-aside copies) is the game's too.
bool isGameFileName(const std::string& name);

}  // namespace host
