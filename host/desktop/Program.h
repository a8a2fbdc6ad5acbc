#pragma once
// What the desktop program does once its flags are parsed: seeds the random
// sources, sets the frame and design sizes, opens the data folder, starts the
// first scene, replays the script, runs the main loop in the window it is given
// and writes the report. main() and the scenario tests both come through here.
//
// The hooks are where later pieces plug in: the game shell (design size table
// and first scene), the settings store (data folder) and the renderer
// (screenshots). Without them the program runs an empty scene.

#include <functional>
#include <ostream>
#include <string>

#include "engine/base/Geometry.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/ScriptPlayer.h"

namespace engine {
class HostWindow;
class Scene;
}  // namespace engine

namespace host {

class CampaignPlayer;

class RunReport;

// The design size for a frame size; the game shell replaces it with its table.
engine::Size designSizeFor(engine::Size frameSize);
// Whether the run saves screenshots, so headless frames must really be drawn.
bool needsPixels(const CommandLine& options);
// Visual noise gets its own seed, derived so it never equals the game's.
uint64_t visualSeedFor(uint64_t gameSeed);

struct ProgramHooks {
    std::function<engine::Size(engine::Size frameSize)> designSize = designSizeFor;
    // The scene to start in; null runs an empty scene named "EmptyScene".
    std::function<engine::Scene*()> firstScene;
    // Opens the save store in the folder (empty: the platform's default);
    // false with `error` set when the folder cannot be used.
    std::function<bool(const std::string& dataDir, std::string& error)> openDataFolder;
    // The frame just drawn as PNG bytes (the renderer's); the program decides
    // where they may be written.
    std::function<bool(std::string& png)> framePng;
    // Lets the game add its sections to the report before the run.
    std::function<void(RunReport& report)> extendReport;
    // The game's answer to the window losing focus or being minimised, and to
    // its return; empty ones only stop and start the director.
    std::function<void()> toBackground;
    std::function<void()> toForeground;
    // The game's answer to the player turning to another window. Only a run a
    // person plays hears it: a script or the built-in player looks nowhere else.
    std::function<void()> lostFocus;
    // With --campaign, the player of the screens between battles (owned by the caller).
    CampaignPlayer* campaign = nullptr;
};

// Returns the exit status; problems go to `errors` as one line each.
int runProgram(const CommandLine& options, engine::HostWindow& window, const ProgramHooks& hooks,
               std::ostream& errors);

}  // namespace host
