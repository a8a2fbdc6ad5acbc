#pragma once
// Opens the player's data folder for a run: the folder itself (given on the
// command line or the platform's default), the save store inside it, and the
// log file beside the save.

#include <string>

namespace host {

// True when the folder already holds a save (or its backup).
bool holdsSave(const std::string& dataDir);

// False with `error` set when the folder cannot be made or used.
bool openDataFolder(const std::string& dataDir, std::string& error);

}  // namespace host
