#pragma once
// The desktop window's place and size between runs: one line "X Y WIDTH
// HEIGHT" in `window.txt` in the state folder, written when a window run ends
// and read at the next start (unless --size asks for a size), then a line
// "fullscreen" when the window covered the screen. A file whose first line
// does not hold four sensible numbers is ignored.

#include <optional>
#include <string>

#include "engine/backend/sdl/WindowFit.h"

namespace host {

inline constexpr const char* kWindowPlaceFile = "window.txt";

// In `dataDir` when one was given, else in the platform's state folder; empty when there is none.
std::string windowPlaceFile(const std::string& dataDir);
std::optional<engine::WindowPlace> loadWindowPlace(const std::string& file);
bool saveWindowPlace(const std::string& file, const engine::WindowPlace& place);
// The icon the window shows, found from the game's asset folder in the build
// tree or in an installed prefix; empty when there is none.
std::string windowIconFile(const std::string& assetRoot);

}  // namespace host
