#pragma once
// Opens the player's data folder for a run: the folder itself (given on the
// command line or the platform's default), the save store inside it, and the
// log file beside the save. The folder is locked for the life of the process
// (an exclusive flock on kDataFolderLock inside it): a second game on the same
// folder is refused rather than left to write over the first one's progress.

#include <string>

namespace host {

constexpr const char* kDataFolderLock = "tankascent.lock";
// True when the folder already holds a save (or its backup).
bool holdsSave(const std::string& dataDir);

// False with `error` set when the folder cannot be made or used.
bool openDataFolder(const std::string& dataDir, std::string& error);

}  // namespace host
