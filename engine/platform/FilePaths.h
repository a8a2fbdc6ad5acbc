#pragma once
// Where the program's files are: the per-user data folder that holds the save
// file and logs, and the assets folder found from the running binary, so the
// game runs from any working directory. The desktop host sets both from its
// command line at start; the asset loaders resolve names through it.
//
// Data folder: the host's --data-dir, else $XDG_DATA_HOME/tankascent, else
// ~/.local/share/tankascent; created when missing.
// Assets: an override first, then the folder found beside the binary:
// <bin>/assets (installed) or <bin>/../../assets (the build tree, where the
// binary is <build>/host/desktop/tankascent and the assets <build>/assets).

#include <string>
#include <vector>

namespace engine {

class FilePaths {
  public:
    static constexpr const char* kAppFolder = "tankascent";

    // `exePath` is the binary whose assets are searched; tests pass their own.
    explicit FilePaths(std::string exePath = executablePath());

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

    static std::string executablePath();
    // The assets folder belonging to the binary at `exePath`, or empty.
    static std::string findAssetRoot(const std::string& exePath);
    // Searched before the binary's own assets; empty removes the override.
    void setAssetOverride(const std::string& dir);
    // The folders searched for assets, in order.
    std::vector<std::string> assetSearchPath();
    // The full path of asset `name` ("img/allBt.plist"), or empty when missing.
    std::string resolveAsset(const std::string& name);

  private:
    std::string dataDir_;
    bool dataDirReady_ = false;
    std::string exePath_;
    std::string assetOverride_;
    std::string binaryAssets_;
    bool binaryAssetsSearched_ = false;
};

}  // namespace engine
