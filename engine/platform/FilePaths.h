#pragma once
// Where the program's own files are: the per-user data folder that holds the
// save file and logs, and, on the desktop, the assets folder found from the
// running binary, so the game runs from any working directory.
//
// Data folder: the one the host sets (the desktop's --data-dir, Android's
// internal storage), else $XDG_DATA_HOME/tankascent, else
// ~/.local/share/tankascent; created when missing.
// State folder (the log, the analytics, the window's place): where a host set
// the data folder, that folder, so a run given one keeps everything there;
// else $XDG_STATE_HOME/tankascent, else ~/.local/state/tankascent.
// Assets: <bin>/assets (installed) or <bin>/../../assets (the build tree,
// where the binary is <build>/host/desktop/tankascent and the assets
// <build>/assets). The desktop host hands that folder to AssetPaths, which
// every loader resolves names against before reading them through
// AssetReader.

#include <string>

namespace engine {

class FilePaths {
  public:
    static constexpr const char* kAppFolder = "tankascent";

    static FilePaths& shared();

    // The folder used when the host names none; empty when no home is known.
    static std::string defaultDataDir();
    // Uses `dir` (made absolute) as the data folder and creates it; false when
    // it cannot be created.
    bool setDataDir(const std::string& dir);
    // The data folder, created on first use; empty when it cannot be created.
    std::string dataDir();
    // `name` inside the data folder; empty when there is no data folder.
    std::string dataFile(const std::string& name);
    static std::string defaultStateDir();
    // The state folder, created on first use; the data folder when the state
    // folder cannot be made; empty when neither can.
    std::string stateDir();
    // `name` inside the state folder; empty when there is none.
    std::string stateFile(const std::string& name);

    static std::string executablePath();
    // The assets folder belonging to the binary at `exePath`, or empty.
    static std::string findAssetRoot(const std::string& exePath);

  private:
    std::string dataDir_;
    bool dataDirReady_ = false;
    bool dataDirSet_ = false;  // by the host, rather than the default
};

}  // namespace engine
