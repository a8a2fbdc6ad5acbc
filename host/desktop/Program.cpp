/*
 * Carries one run from parsed options to exit status. Whatever can be refused early (the script,
 * the screenshot limits, the data folder, the screenshot names) is checked before the first scene
 * is made, and each refusal is one line on the error stream. Then the window is wrapped, the input
 * players and report sections are attached to the main loop, and the loop runs. Afterwards the
 * settings are flushed and the report is written while the director still holds its running scene.
 * The helpers above runProgram choose the seed and folders and shape values for the report.
 */
#include "host/desktop/Program.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/FrameTiming.h"
#include "engine/core/MainLoop.h"
#include "engine/platform/FilePaths.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/Scene.h"
#include "host/desktop/AutoPlayer.h"
#include "host/desktop/CampaignPlayer.h"
#include "host/desktop/OverdrawWindow.h"
#include "host/desktop/QuitSignals.h"
#include "host/desktop/RunReport.h"
#include "host/desktop/ShotFiles.h"

namespace host {

namespace {

// The exit status both for input refused before the run and for a report or screenshot that was
// not delivered by its end.
constexpr int kBadInput = 2;

engine::Scene* emptyScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->setName("EmptyScene");
    return scene;
}

// Without a given seed, two 32-bit draws fill the 64 bits. runProgram puts the result in the
// report, so a randomly seeded run can be repeated by passing that seed.
uint64_t chooseSeed(const CommandLine& options) {
    if (options.seed) return *options.seed;
    std::random_device device;
    return (uint64_t{device()} << 32) | device();
}

// A two-element JSON array of whole numbers, such as [640, 960]; fractions are cut off, not
// rounded.
nlohmann::json pixelsOf(engine::Size size) {
    return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

nlohmann::json toJson(const engine::FrameTiming::Summary& s) {
    // Rounds to hundredths of a millisecond: 16.6667 becomes 16.67.
    auto ms = [](double v) { return std::round(v * 100) / 100; };
    return {{"median", ms(s.medianMs)},
            {"p95", ms(s.p95Ms)},
            {"p99", ms(s.p99Ms)},
            {"max", ms(s.maxMs)}};
}

// The folder a script's screenshots go inside: --shots-dir, else the script's
// own folder (the current one for a script read from a pipe).
std::string shotsFolder(const CommandLine& options) {
    // The folder given in the options wins without any look at the script. Otherwise only a
    // regular file lends its folder: "runs/taps.txt" gives "runs", while a bare "taps.txt" has an
    // empty parent and gives ".".
    if (!options.shotsDir.empty()) return options.shotsDir;
    struct stat info {};
    if (options.scriptPath.empty() || ::stat(options.scriptPath.c_str(), &info) != 0 ||
        !S_ISREG(info.st_mode))
        return ".";
    const std::string parent = std::filesystem::path(options.scriptPath).parent_path().string();
    return parent.empty() ? "." : parent;
}

// Every screenshot is checked before the first frame; the first refused is the run's one line.
bool openShotFiles(const CommandLine& options, const InputScript& script,
                   const std::vector<std::string>& gameFolders, ShotFiles& files,
                   std::string& error) {
    // A folder is set up only when at least one shot comes from a script line, so a run with
    // command line shots alone cannot fail over a folder it does not use.
    const bool fromScript = std::any_of(script.shots().begin(), script.shots().end(),
                                        [](const ScriptShot& s) { return !s.fromCommandLine; });
    if (fromScript && !files.setFolder(shotsFolder(options), error)) return false;
    files.protect(gameFolders, engine::AssetPaths::root());
    for (const ScriptShot& shot : script.shots()) {
        const std::string why = files.problem(shot);
        if (why.empty()) continue;
        // The message starts with where the name was written, for example "taps.txt:3: the
        // screenshot 'a.png' is refused: ...", or with the flag for a command line shot.
        error = (shot.fromCommandLine ? std::string("--screenshot")
                                      : options.scriptPath + ":" + std::to_string(shot.line)) +
                ": the screenshot '" + shot.file + "' is refused: " + why;
        return false;
    }
    return true;
}

}  // namespace

// Only an already parsed options.script is looked at. A script known just by its path is loaded
// later, in runProgram, and does not count here.
bool needsPixels(const CommandLine& options) {
    if (!options.screenshots.empty() || options.overdraw) return true;
    return options.script && options.script->hasShots();
}

// The same size whatever the frame size; it serves as the default of the designSize hook.
engine::Size designSizeFor(engine::Size frameSize) {
    return {640, 960};
}

uint64_t visualSeedFor(uint64_t gameSeed) {
    // One step of a 64-bit mix; never the identity, so the sources differ.
    uint64_t z = gameSeed + 0x9E3779B97F4A7C15ULL;
    // Unsigned arithmetic wraps modulo 2^64, and each xor-shift and each multiplication by an odd
    // constant can be undone, so two different game seeds never share a visual seed.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int runProgram(const CommandLine& options, engine::HostWindow& window, const ProgramHooks& hooks,
               std::ostream& errors) {
    // A copy, since the options are const while the script gains the command line's shots below
    // and is finally moved into its player.
    std::optional<InputScript> script = options.script;
    if (!script && !options.scriptPath.empty()) {
        std::string error;
        script = InputScript::load(options.scriptPath, error);
        if (!script) {
            errors << "tankascent: " << oneLine(error) << '\n';
            return kBadInput;
        }
    }
    // Command line screenshots are taken by the script player, so without a script an empty one is
    // made to hold them. From here on such a run counts as scripted, which also keeps the
    // lostFocus hook from being set.
    if (!options.screenshots.empty() && !script) script.emplace();
    for (const auto& [frame, file] : options.screenshots) {
        if (std::string problem = script->addShot(frame, file); !problem.empty()) {
            errors << "tankascent: --screenshot: " << oneLine(problem) << '\n';
            return kBadInput;
        }
    }

    engine::Director& director = engine::Director::instance();
    // The director is one instance for the whole process, so state left by an earlier run is
    // cleared before this one sets its sizes.
    director.reset();
    uint64_t seed = chooseSeed(options);
    // Both sources are seeded before the first scene is built, so random draws made while building
    // it follow the seed too.
    engine::Random::game().setSeed(seed);
    engine::Random::visual().setSeed(visualSeedFor(seed));
    director.setFrameSize(options.frameSize);
    director.setDesignSize(hooks.designSize(options.frameSize));
    if (hooks.openDataFolder) {
        std::string error;
        if (!hooks.openDataFolder(options.dataDir, error)) {
            errors << "tankascent: " << oneLine(error) << '\n';
            return kBadInput;
        }
    }

    // Lives at function level because the screenshot callback below holds it by reference
    // throughout the run.
    ShotFiles shotFiles;
    if (script && script->hasShots()) {
        std::string error;
        std::vector<std::string> gameFolders;
        // The data and state folders are asked for only after openDataFolder has succeeded;
        // without that hook the list stays empty.
        if (hooks.openDataFolder)
            gameFolders = {engine::FilePaths::shared().dataDir(),
                           engine::FilePaths::shared().stateDir()};
        if (!openShotFiles(options, *script, gameFolders, shotFiles, error)) {
            errors << "tankascent: " << oneLine(error) << '\n';
            return kBadInput;
        }
    }

    RunReport report;
    report.set("seed", seed);
    report.set("frameSize", pixelsOf(options.frameSize));
    report.set("designSize", pixelsOf(director.designSize()));
    if (hooks.extendReport) hooks.extendReport(report);

    director.runWithScene(hooks.firstScene ? hooks.firstScene() : emptyScene());

    std::unique_ptr<ScriptPlayer> player;
    OverdrawWindow metered(window);
    if (options.overdraw) {
        // Sections are functions holding references to locals of this function, so they must not
        // be called after it returns.
        report.addSection("overdraw", [&metered] { return metered.summary(); });
    }
    // The signal-aware window is the outermost layer: the loop talks to it, and it wraps the
    // metered window with the overdraw option or the plain one without it.
    SignalAwareWindow guarded(options.overdraw ? static_cast<engine::HostWindow&>(metered)
                                               : window);
    engine::MainLoop loop(guarded, director);
    loop.setFrameLimit(options.frames);
    // With only one of the two hooks set, the other direction falls back to stopping or starting
    // the director's animation, so the pair handed to the loop is complete.
    if (hooks.toBackground || hooks.toForeground) {
        engine::Director* shown = &director;
        auto orStop = hooks.toBackground ? hooks.toBackground : [shown] { shown->stopAnimation(); };
        auto orStart =
            hooks.toForeground ? hooks.toForeground : [shown] { shown->startAnimation(); };
        loop.setLifecycle(orStop, orStart);
    }
    if (hooks.lostFocus && !script && !options.autoplay) loop.setFocusLost(hooks.lostFocus);
    if (script) {
        // The script's contents move into the player; `script` still tests true afterwards but
        // must not be read for its events or shots.
        player = std::make_unique<ScriptPlayer>(std::move(*script), director);
        if (hooks.framePng) {
            // False means the shot was not saved, either because no PNG could be had or because
            // the write failed; only the failed write is logged with its reason.
            player->setScreenshot([&hooks, &shotFiles](const ScriptShot& shot) {
                std::string png, why;
                if (!hooks.framePng(png)) return false;
                if (shotFiles.write(shot, png, why)) return true;
                ENGINE_LOG_INFO("cannot save the screenshot %s: %s", shot.file.c_str(),
                                why.c_str());
                return false;
            });
        }
        player->setStopShots(QuitSignals::received);
        // The loop gets a bare pointer; `player` keeps ownership and must stay in place until
        // run() returns.
        loop.setInput(player.get());
    }
    std::unique_ptr<AutoPlayer> autoPlayer;
    // A campaign needs the built-in player for its battles, so the hook alone creates one even
    // when autoplay was not asked for.
    if (options.autoplay || hooks.campaign) {
        autoPlayer = std::make_unique<AutoPlayer>(hooks.campaign);
        autoPlayer->setQuitAfterBattle(options.autoplayQuit);
        loop.setStepInput(autoPlayer.get());
        report.addSection("autoplay", [&autoPlayer] {
            return nlohmann::json{{"tanksOrdered", autoPlayer->tanksOrdered()},
                                  {"drags", autoPlayer->drags()},
                                  {"tutorialTaps", autoPlayer->tutorialTaps()},
                                  {"weaponsDropped", autoPlayer->weaponsDropped()},
                                  {"supportsCalled", autoPlayer->supportsCalled()}};
        });
    }
    if (hooks.campaign) {
        // The pointer is captured by value; the campaign player belongs to the caller and has to
        // outlive the run.
        report.addSection("campaign", [campaign = hooks.campaign] { return campaign->report(); });
    }
    // Wall-clock figures differ run to run: only a paced window reports them,
    // so headless reports stay the same for the same seed.
    engine::FrameTiming timing;
    if (window.paced()) {
        loop.setFrameTiming(&timing);
        report.addSection("frameTiming", [&timing] {
            return nlohmann::json{{"frames", timing.frames()},
                                  {"workMs", toJson(timing.work())},
                                  {"presentToPresentMs", toJson(timing.presentToPresent())}};
        });
    }
    uint64_t frames = loop.run();
    // Whatever ended the run (the window closed, a signal, the game), nothing is lost.
    if (hooks.openDataFolder) engine::SettingsStore::shared().flush();

    // An output that was asked for and not written fails the run, with one line.
    int status = 0;
    std::string error;
    // At most one failure is named: a failed report write hides a failed shot, which in turn hides
    // one never taken. The report is attempted first whatever happened to the screenshots.
    if (!options.reportPath.empty() &&
        !report.write(options.reportPath, frames, director.runningScene(), error)) {
        status = kBadInput;
    } else if (player && !player->failedShot().empty()) {
        error = "cannot write the screenshot '" + player->failedShot() + "'";
        status = kBadInput;
    } else if (player && !player->untakenShot().empty()) {
        error = "the run ended before the screenshot '" + player->untakenShot() + "' was taken";
        status = kBadInput;
    }
    if (status != 0) errors << "tankascent: " << oneLine(error) << '\n';
    // Comes after the report, which is handed the running scene.
    director.reset();
    return status;
}

}  // namespace host
