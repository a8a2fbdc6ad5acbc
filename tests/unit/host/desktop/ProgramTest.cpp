// The desktop program end to end: what main() runs, with a probe scene in
// place of the game, and the real binary headless.
#include "host/desktop/Program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>
#include <sstream>

#include "TestFiles.h"
#include "engine/backend/null/NullRenderer.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/HeadlessWindow.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "host/desktop/RunReport.h"

namespace {

using engine::Director;
using engine::Touch;
using engine::Vec2;

// One input as the layer received it. The position is in design points, not window pixels, so one
// expected list serves each frame size.
struct Seen {
    uint64_t frame;
    std::string what;
    Vec2 at;
};

// Records each input with the frame it arrived before.
struct ProbeLayer : engine::Layer {
    explicit ProbeLayer(std::vector<Seen>& s) : seen(s) {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }
    void note(const std::string& what, Vec2 at) {
        // The frame count is read at the moment of delivery, so a record shows on which frame the
        // input came, not only in which order.
        seen.push_back({Director::instance().frameCount(), what, at});
    }
    // Each touch is accepted, since the expected list counts on the moves and ups that follow a
    // down.
    bool touchBegan(const Touch& t) override {
        note("down", t.location);
        return true;
    }
    void touchMoved(const Touch& t) override { note("move", t.location); }
    void touchEnded(const Touch& t) override { note("up", t.location); }
    // A back key has no position, so it is noted at the zero point, which is what the empty braces
    // in the expected list stand for.
    void backKeyPressed() override { note("back", {}); }
    // The list belongs to the test body, so the records can still be read once the run is over.
    std::vector<Seen>& seen;
};

TEST(Program, AScriptReachesTouchHandlersAtItsDesignPointsAtAnyFrameSize) {
    auto dir = testfiles::scratchDir();
    testfiles::writeFile(dir / "play.txt",
                         "5 tap 100 200\n"
                         "8 down 630 950\n"
                         "9 move 10 10\n"
                         "10 up 320 480\n"
                         "12 back\n"
                         "15 shot s.png\n"
                         "20 quit\n");
    // Six records come from five script lines: the tap at frame 5 becomes a down on frame 5 and an
    // up at the same point on frame 6. The shot and the quit reach no handler and so leave no
    // record.
    const Seen expected[] = {
        {5, "down", {100, 200}}, {6, "up", {100, 200}},  {8, "down", {630, 950}},
        {9, "move", {10, 10}},   {10, "up", {320, 480}}, {12, "back", {}},
    };
    // The first size equals the 640 by 960 design, so points map one to one. The second has
    // another shape as well as another scale (1080/640 is 1.6875, 1920/960 is 2), so a mapping
    // that is right only for equal proportions would show here.
    for (engine::Size frameSize : {engine::Size(640, 960), engine::Size(1080, 1920)}) {
        SCOPED_TRACE(frameSize.width);
        std::vector<Seen> seen;
        std::vector<std::pair<std::string, uint64_t>> shots;
        uint32_t firstGameRandom = 0;
        host::ProgramHooks hooks;
        hooks.firstScene = [&] {
            engine::Scene* scene = engine::Scene::create();
            scene->setName("ProbeScene");
            // adopt takes over the reference made by new, and the temporary lets go of it at the
            // end of the statement; from then on the scene keeps the layer alive.
            scene->addChild(engine::Ptr<ProbeLayer>::adopt(new ProbeLayer(seen)).get());
            // Drawn as the first scene is built and compared below with a fresh generator of the
            // same seed. The two agree only if the game's generator was seeded before this hook
            // ran and nothing had drawn from it yet.
            firstGameRandom = engine::Random::game().next32();
            return scene;
        };
        // Text stands in for a picture: it names the frame count at the time of the call, so the
        // contents of the written file tell when the shot was taken.
        hooks.framePng = [&](std::string& png) {
            png = "frame " + std::to_string(Director::instance().frameCount());
            shots.emplace_back(png, Director::instance().frameCount());
            return true;
        };
        host::CommandLine options;
        options.headless = true;
        // Well past the script's quit at frame 20, so it is the script that ends the run and not
        // this limit.
        options.frames = 100;
        options.seed = 42;
        options.frameSize = frameSize;
        options.scriptPath = (dir / "play.txt").string();
        options.reportPath = (dir / "report.json").string();
        engine::NullRenderer renderer;
        engine::HeadlessWindow window(&renderer);
        std::ostringstream errors;

        EXPECT_EQ(host::runProgram(options, window, hooks, errors), 0);
        EXPECT_EQ(errors.str(), "");
        // Must stop the test on a mismatch, because the loop below uses the indices of seen to
        // read the fixed expected array.
        ASSERT_EQ(seen.size(), std::size(expected));
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].frame, expected[i].frame) << i;
            EXPECT_EQ(seen[i].what, expected[i].what) << i;
            // A point goes from design to window coordinates and back, so at the scaled size it
            // may return with a small rounding error.
            EXPECT_NEAR(seen[i].at.x, expected[i].at.x, 1e-3) << i;
            EXPECT_NEAR(seen[i].at.y, expected[i].at.y, 1e-3) << i;
        }
        // Taken once frame 15 has been drawn.
        EXPECT_EQ(shots, (decltype(shots){{"frame 16", 16}}));
        // Beside the script, by the name it gave.
        EXPECT_EQ(testfiles::readFile(dir / "s.png"), "frame 16");
        EXPECT_EQ(firstGameRandom, engine::Random(42).next32());

        auto report = nlohmann::json::parse(testfiles::readFile(dir / "report.json"));
        EXPECT_EQ(report["frames"], 20);  // the quit came before frame 20
        EXPECT_EQ(report["scene"], "ProbeScene");
        EXPECT_EQ(report["scenes"], nlohmann::json::array({"ProbeScene"}));
        EXPECT_EQ(report["seed"], 42);
        EXPECT_EQ(report["frameSize"],
                  nlohmann::json::array({int(frameSize.width), int(frameSize.height)}));
        EXPECT_EQ(report["designSize"], nlohmann::json::array({640, 960}));
    }
}

TEST(Program, ScenesTheGameAnnouncesAndItsOwnSectionsGoInTheReport) {
    auto dir = testfiles::scratchDir();
    host::ProgramHooks hooks;
    hooks.firstScene = [] {
        auto* first = engine::Scene::create();
        // The callback runs once, after a delay that has to fit within the 30 frames. It swaps the
        // scene while the old one is being updated, so the report must follow a change made in
        // mid-run: "scenes" lists both in order, "scene" holds only the last.
        first->schedule(
            "next",
            [](float) {
                Director::instance().replaceScene(engine::Scene::create());  // unnamed: its class
            },
            0, 0, 0.2f);
        first->setName("Title");
        return first;
    };
    hooks.extendReport = [](host::RunReport& report) {
        // The section is handed over as a function, not as a value, so a game can register it
        // early and have its contents worked out when the report asks for them.
        report.addSection("battles", [] { return nlohmann::json::array({"stage 1"}); });
    };
    host::CommandLine options;
    options.frames = 30;
    options.seed = 1;
    options.reportPath = (dir / "r.json").string();
    engine::HeadlessWindow window;
    std::ostringstream errors;
    // A failed run ends the test here, before the report it may not have written is parsed.
    ASSERT_EQ(host::runProgram(options, window, hooks, errors), 0);
    auto report = nlohmann::json::parse(testfiles::readFile(dir / "r.json"));
    EXPECT_EQ(report["scenes"], nlohmann::json::array({"Title", "engine::Scene"}));
    EXPECT_EQ(report["scene"], "engine::Scene");
    EXPECT_EQ(report["battles"], nlohmann::json::array({"stage 1"}));
    // Wall-clock timing is only for paced windows; it would break replays.
    EXPECT_FALSE(report.contains("frameTiming"));
}

// Named pipes nobody writes or reads, and a link to /dev/zero, where the save,
// the log and the analytics live: the game neither hangs nor stops, leaves
// them as they are and plays without saving.
TEST(Program, ADataFolderOfPipesAndDevicesNeitherHangsNorStops) {
    // The two saves fail differently when treated as ordinary files: opening a pipe to read can
    // block until a writer comes, while a read of /dev/zero never reaches an end.
    for (const char* save : {"pipe", "zero"}) {
        SCOPED_TRACE(save);
        auto dir = testfiles::scratchDir() / "data";
        std::filesystem::create_directories(dir);
        const std::string file = (dir / "settings.dat").string();
        if (std::string(save) == "pipe")
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else
            ASSERT_EQ(::symlink("/dev/zero", file.c_str()), 0);
        for (const char* other : {"tankascent.log", "analytics.jsonl"})
            ASSERT_EQ(::mkfifo((dir / other).c_str(), 0600), 0);
        // A hang would otherwise block the whole test program: timeout stops the game after 20
        // seconds and exits with 124, which the status check below reports as a failure.
        const std::string command = "timeout 20 " + std::string(TA_BINARY) +
                                    " --headless --frames 60 --data-dir " + dir.string() +
                                    " >/dev/null 2>&1 </dev/null";
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << "status " << raw;
        // symlink_status looks at the link itself, not at its target. A save that had been written
        // over or renamed into place would show up here as a regular file.
        EXPECT_EQ(std::filesystem::symlink_status(file).type(),
                  std::string(save) == "pipe" ? std::filesystem::file_type::fifo
                                              : std::filesystem::file_type::symlink);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted before the comparison. The lock
        // is the one file the run may add; a temporary file left behind would fail the test.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"analytics.jsonl", "settings.dat",
                                                   "tankascent.lock", "tankascent.log"}));
    }
}

// Closing the window is an ordinary end: what the game set and never flushed is kept.
TEST(Program, ClosingTheWindowFlushesTheSave) {
    auto dir = testfiles::scratchDir();
    const std::string file = (dir / engine::SettingsStore::kFileName).string();
    host::ProgramHooks hooks;
    // Opens the shared store on the test's own file. It has to happen before the first scene sets
    // its value, or that value would not belong to this file.
    hooks.openDataFolder = [&](const std::string&, std::string&) {
        engine::SettingsStore::shared().open(file);
        return true;
    };
    hooks.firstScene = [] {
        engine::SettingsStore::shared().setString("unsaved", "kept");
        return engine::Scene::create();
    };
    engine::HeadlessWindow window;
    // Two empty rounds of events go ahead of the quit, so the window closes on a running game and
    // not at the start.
    window.queue({});
    window.queue({});
    engine::HostEvent quit;
    quit.type = engine::HostEvent::Type::Quit;
    window.queue({quit});
    std::ostringstream errors;
    EXPECT_EQ(host::runProgram(host::CommandLine{}, window, hooks, errors), 0);
    // A second store reads the file from disk. Asking the shared one would prove nothing, as it
    // still holds the value in memory whether or not it was flushed.
    engine::SettingsStore reread;
    reread.open(file);
    EXPECT_EQ(reread.getString("unsaved"), "kept");
}

// The player turning to another window reaches the game; a scripted or
// autoplayed run goes on as if no one had.
TEST(Program, OnlyARunAPersonPlaysHearsTheFocusGo) {
    struct Case {
        bool scripted, autoplay;
        int heard;
    };
    for (const Case& c : {Case{false, false, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.scripted << c.autoplay);
        host::CommandLine options;
        // Nothing here asks to quit, so the frame limit is what ends each run.
        options.frames = 3;
        options.autoplay = c.autoplay;
        // An empty script is still a script: what silences the focus event is that one is present,
        // not that it has steps.
        if (c.scripted) options.script.emplace();
        int heard = 0;
        host::ProgramHooks hooks;
        hooks.lostFocus = [&heard] { ++heard; };
        engine::HeadlessWindow window;
        engine::HostEvent away;
        away.type = engine::HostEvent::Type::FocusLost;
        window.queue({away});
        std::ostringstream errors;
        EXPECT_EQ(host::runProgram(options, window, hooks, errors), 0) << errors.str();
        EXPECT_EQ(heard, c.heard);
    }
}

TEST(Program, TheBinaryRunsHeadlessAndReportsTheSameForTheSameSeed) {
    auto dir = testfiles::scratchDir();
    // Both runs share one data folder, so the second starts with whatever the first left there and
    // must still give the same report.
    std::string args = "--headless --frames 90 --seed 7 --data-dir " + dir.string();
    auto first = testfiles::runProgram(args + " --report " + (dir / "a.json").string(), dir);
    auto second = testfiles::runProgram(args + " --report " + (dir / "b.json").string(), dir);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    std::string a = testfiles::readFile(dir / "a.json");
    // The raw text is compared, not the parsed values, so a different key order or number format
    // would fail as well, and so would any wall-clock value in the report.
    EXPECT_EQ(a, testfiles::readFile(dir / "b.json"));
    auto report = nlohmann::json::parse(a);
    EXPECT_EQ(report["frames"], 90);
    EXPECT_EQ(report["scene"], "MainMenuScene");

    testfiles::writeFile(dir / "quit.txt", "# leave early\n12 tap 320 480\n40 quit\n");
    // No --frames is given, so the 40 frames in the report come from the script's quit alone. The
    // script's first line also shows that a comment line is skipped.
    auto scripted = testfiles::runProgram("--headless --size 1080x1920 --data-dir " + dir.string() +
                                              " --script " + (dir / "quit.txt").string() +
                                              " --report " + (dir / "q.json").string(),
                                          dir);
    ASSERT_EQ(scripted.status, 0) << scripted.err;
    EXPECT_EQ(nlohmann::json::parse(testfiles::readFile(dir / "q.json"))["frames"], 40);

    // A script read from a pipe plays exactly as the same file does.
    const std::string seeded = " --frames 60 --seed 3 --data-dir " + dir.string() + " --report ";
    auto fromFile = testfiles::runProgram(
        "--headless --script " + (dir / "quit.txt").string() + seeded + (dir / "f.json").string(),
        dir);
    // The last argument feeds quit.txt to the program's standard input, which it then opens by
    // name as its script. Such a source cannot be relied on to tell its size or to be read twice.
    auto fromPipe =
        testfiles::runProgram("--headless --script /dev/stdin" + seeded + (dir / "p.json").string(),
                              dir, dir / "quit.txt");
    ASSERT_EQ(fromFile.status, 0) << fromFile.err;
    ASSERT_EQ(fromPipe.status, 0) << fromPipe.err;
    EXPECT_EQ(testfiles::readFile(dir / "p.json"), testfiles::readFile(dir / "f.json"));

    // Without a usable display the windowed program says so and points at --headless.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    auto windowed = testfiles::runProgram("--frames 1 --data-dir " + dir.string(), dir);
    // Undone before the checks: child programs inherit the environment, so a leftover value would
    // reach the runs of later tests.
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(windowed.status, 2);
    EXPECT_NE(windowed.err.find("--headless"), std::string::npos);
}

// --overdraw draws every frame for real and counts it, and changes nothing else in the report.
TEST(Program, OverdrawIsCountedForEveryFrameWithoutChangingTheRun) {
    auto dir = testfiles::scratchDir();
    const std::string args = "--headless --frames 40 --seed 7 --size 1080x1920 --data-dir " +
                             dir.string() + " --report ";
    auto plain = testfiles::runProgram(args + (dir / "plain.json").string(), dir);
    // The two command lines differ only in the report's name and --overdraw, so any other
    // difference between the reports comes from the counting.
    auto counted = testfiles::runProgram(args + (dir / "od.json").string() + " --overdraw", dir);
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(counted.status, 0) << counted.err;
    auto report = nlohmann::json::parse(testfiles::readFile(dir / "od.json"));
    // This has to be a copy. A reference into the report would dangle once the next line erases
    // the section.
    const nlohmann::json overdraw = report["overdraw"];
    report.erase("overdraw");
    EXPECT_EQ(report, nlohmann::json::parse(testfiles::readFile(dir / "plain.json")));
    EXPECT_EQ(overdraw["frames"], 40);
    // Every frame clears the screen once and draws the title over it.
    EXPECT_EQ(overdraw["perFrame"]["cleared"], 1.0);
    EXPECT_GT(overdraw["median"].get<double>(), 1.5);
    EXPECT_GT(overdraw["perFrame"]["screenDraws"].get<double>(), 10);
}

// A binary away from its assets does not take a folder named "assets" from
// wherever it was started: it says where it looked, in one line.
TEST(Program, AssetsAreNeverTakenFromTheCurrentFolder) {
    if (std::filesystem::exists("/usr/local/share/tankascent/assets"))
        GTEST_SKIP() << "an installed game's assets would be found";
    auto dir = testfiles::scratchDir();
    std::filesystem::create_directories(dir / "bin");
    // The copy sits in bin with no assets beside it, while the link puts a usable assets folder in
    // the directory the command starts from. A lookup relative to the current folder would
    // therefore succeed, and the run would not fail as expected.
    std::filesystem::copy_file(TA_BINARY, dir / "bin" / "tankascent");
    std::filesystem::create_directory_symlink(TA_ASSET_DIR, dir / "assets");
    // The program is started by a relative path, yet the message below must name its full path, so
    // it has to work out its own location and not repeat the command it was given.
    const std::string command = "cd " + dir.string() + " && bin/tankascent --headless --frames 2 " +
                                "--data-dir data 2>err.txt";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    const std::string err = testfiles::readFile(dir / "err.txt");
    // rfind with position 0 can match only at the very start, so this is a prefix test: 0 if the
    // message begins with the text, npos otherwise. What follows the path is left open.
    EXPECT_EQ(err.rfind("tankascent: cannot find the game's assets beside " +
                            (dir / "bin" / "tankascent").string(),
                        0),
              0u)
        << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

// --autoplay-quit ends the run a set number of frames after the battle is
// decided, so a long run spends its frames in battles, not on the result screen.
TEST(Program, AutoplayQuitEndsTheRunSoonAfterTheBattleIsDecided) {
    auto dir = testfiles::scratchDir();
    // The 30000 frames are only a ceiling. The run is meant to end much earlier, through
    // --autoplay-quit.
    auto run = testfiles::runProgram(
        "--headless --autoplay --stage 1 --seed 7 --frames 30000 "
        "--autoplay-quit 90 --data-dir " +
            (dir / "data").string() + " --report " + (dir / "r.json").string(),
        dir);
    ASSERT_EQ(run.status, 0) << run.err;
    auto report = nlohmann::json::parse(testfiles::readFile(dir / "r.json"));
    const auto& battle = report["battles"].back();
    // Still "running" would mean the ceiling was reached before the battle was decided, and the
    // difference below would then say nothing about the quit.
    EXPECT_NE(battle["outcome"], "running");
    // The run's frames less those of its last battle also include the frames before that battle,
    // hence the slack in the upper bound. A battle of 5000 frames allows a run of 5090 to 5289.
    const int afterBattle = report["frames"].get<int>() - battle["frames"].get<int>();
    EXPECT_GE(afterBattle, 90);
    EXPECT_LT(afterBattle, 90 + 200);  // the loading scene and the thinking interval
}

}  // namespace
