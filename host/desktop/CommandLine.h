#pragma once
// The desktop program's flags, parsed into one struct so main() and the tests
// see the same rules. A bad flag, a missing value or a bad number yields one
// message for stderr; main() then exits with status 2.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "host/desktop/InputScript.h"

namespace host {

// The build's status server (the TA_STATUS_URL setting); empty when none.
std::string defaultStatusUrl();

struct CommandLine {
    std::string dataDir;  // empty: the platform's per-user data folder
    bool headless = false;
    uint64_t frames = 0;  // 0: until quit
    std::optional<uint64_t> seed;
    engine::Size frameSize{640, 960};
    bool frameSizeGiven = false;  // --size was on the command line
    std::string scriptPath;
    // Where a script's screenshots go; empty: the script's own folder.
    std::string shotsDir;
    // What scriptPath held, read once by loadScript(): a pipe has nothing left
    // for a second reader.
    std::optional<InputScript> script;
    // --screenshot N:FILE, in the order given.
    std::vector<std::pair<uint64_t, std::string>> screenshots;
    std::string reportPath;
    int stage = 0;  // 0: start on the title; 1..50: straight into that battle
    // "en" or "zh" written to the save at start; empty leaves the stored language.
    std::string language;
    // The folder of the maintenance switch page; empty checks nothing.
    std::string statusUrl = defaultStatusUrl();
    bool help = false;
    bool version = false;
    bool autoplay = false;
    // A whole campaign from a fresh save, up to the win of stage `campaignTo`.
    bool campaign = false;
    int campaignTo = 50;
    // With autoplay: end the run this many battle frames after the battle is decided; 0: never.
    uint64_t autoplayQuit = 0;
    // Fixed steps per shown frame in every battle: 1, 2 or 4; 0 leaves the player's choice.
    int speed = 0;
    // Headless: walk and draw every frame, as a window does, not only the shots.
    bool drawEveryFrame = false;
    // Count the pixels each drawn frame writes, per pixel shown, into the report.
    bool overdraw = false;
    // Headless: the sound mix, rendered frame by frame by the game's clock, as a WAV file.
    std::string recordAudioPath;
};

struct ParsedCommandLine {
    CommandLine options;
    std::string error;  // empty when the command line is good
    bool ok() const { return error.empty(); }
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);
ParsedCommandLine parseCommandLine(int argc, char** argv);
// Reads the --script file into `options.script` unless it is there already;
// false with `error` set when it cannot be read or parsed.
bool loadScript(CommandLine& options, std::string& error);
std::string usage();
// A message made safe for one line of stderr: control characters (a newline in
// a flag's value, an escape sequence) are written as \n, \t, \r or \xNN.
std::string oneLine(const std::string& message);
std::string versionLine();

}  // namespace host
