#pragma once
// Opens the player's data folder for a run: the folder itself (given on the
// command line or the platform's default), the save store inside it, and the
// log file beside the save.

#include <string>

namespace host {

// False with `error` set when the folder cannot be made or used.
bool openDataFolder(const std::string& dataDir, std::string& error);

}  // namespace host
