// Where screenshots may land. A script's stay inside their folder and follow no
// link; the command line's go where the user says; neither ever replaces one of
// the game's own files. A refused one is one line and status 2, and the save is
// still a save afterwards.
#include "host/desktop/ShotFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/platform/SettingsStore.h"
#include "tests/unit/host/desktop/TestFiles.h"

namespace {

namespace fs = std::filesystem;

struct ShotCase {
    const char* what;
    std::string shot;         // the script's shot line's file, or empty
    std::string commandLine;  // extra flags
    std::string setUp;        // shell run in the case's folder first
    int status;
    const char* fragment;  // in the one line on stderr; empty when none is wanted
    std::string written;   // the file that must exist afterwards, or empty
};

TEST(ShotFiles, ScreenshotsLandOnlyWhereTheyMay) {
    const ShotCase cases[] = {
        {"beside the script", "a.png", "", "", 0, "", "s/a.png"},
        {"in a folder below it", "sub/a.png", "", "mkdir s/sub", 0, "", "s/sub/a.png"},
        {"in --shots-dir", "a.png", "--shots-dir ABS/out", "mkdir out", 0, "", "out/a.png"},
        {"out of its folder", "../escaped.png", "", "", 2,
         "s/script.txt:1: a screenshot stays inside", ""},
        {"by an absolute path", "ABS/data/settings.dat", "", "", 2, "not by an absolute path", ""},
        {"the save by name", "settings.dat", "--shots-dir ABS/data", "", 2, "ends in .png", ""},
        {"a link to the save", "link.png", "", "ln -s ../data/settings.dat s/link.png", 2,
         "'link.png' is refused: it would replace one of the game's own files", ""},
        {"a hard link to the save", "x.png", "--shots-dir ABS/data",
         "ln data/settings.dat data/x.png", 2, "would replace one of the game's own files", ""},
        {"a link to elsewhere", "link.png", "", "ln -s ../elsewhere.png s/link.png", 2,
         "cannot write the screenshot 'link.png'", ""},
        {"through a linked folder", "sub/a.png", "", "mkdir other && ln -s ../other s/sub", 2,
         "cannot write the screenshot 'sub/a.png'", ""},
        {"a named pipe", "pipe.png", "", "mkfifo s/pipe.png", 2, "cannot write the screenshot", ""},
        {"--screenshot where the user says", "", "--screenshot 1:ABS/free.png", "", 0, "",
         "free.png"},
        {"--screenshot on the save", "", "--screenshot 1:ABS/data/settings.dat.bak", "", 2,
         "--screenshot: the screenshot 'ABS/data/settings.dat.bak' is refused", ""},
        {"--screenshot through a link", "", "--screenshot 1:ABS/l.png",
         "ln -s data/settings.dat l.png", 2, "would replace one of the game's own files", ""},
        {"--screenshot among the assets", "", "--screenshot 1:" TA_ASSET_DIR "/img/new.png", "", 2,
         "would replace one of the game's own files", ""},
    };
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto dir = testfiles::scratchDir();
        auto abs = [&](std::string text) {
            for (size_t at; (at = text.find("ABS")) != std::string::npos;)
                text.replace(at, 3, dir.string());
            return text;
        };
        fs::create_directories(dir / "s");
        auto first = testfiles::runProgram(
            "--headless --frames 60 --data-dir " + (dir / "data").string(), dir);
        ASSERT_EQ(first.status, 0) << first.err;
        if (!c.setUp.empty()) {
            ASSERT_EQ(std::system(("cd " + dir.string() + " && " + c.setUp).c_str()), 0);
        }
        std::string args = "--headless --frames 3 --data-dir " + (dir / "data").string() + " " +
                           abs(c.commandLine);
        if (!c.shot.empty()) {
            testfiles::writeFile(dir / "s" / "script.txt", "1 shot " + abs(c.shot) + "\n");
            args += " --script " + (dir / "s" / "script.txt").string();
        }
        auto run = testfiles::runProgram(args, dir);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (*c.fragment) {
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
            EXPECT_NE(run.err.find(abs(c.fragment)), std::string::npos) << run.err;
        } else {
            EXPECT_EQ(run.err, "");
        }
        if (!c.written.empty()) {
            EXPECT_TRUE(fs::is_regular_file(dir / c.written));
        }
        EXPECT_FALSE(fs::exists(dir / "escaped.png"));
        std::map<std::string, std::string> values;
        EXPECT_TRUE(engine::SettingsStore::decode(
            testfiles::readFile(dir / "data" / "settings.dat"), values));
        EXPECT_FALSE(fs::exists(TA_ASSET_DIR "/img/new.png"));
    }
}

// The save is replaced by a rename at every flush, so what counts as the
// game's is what its folder holds when a screenshot is written, not at start.
TEST(ShotFiles, TheGamesFilesAreThoseItsFolderHoldsAtTheWrite) {
    const auto dir = testfiles::scratchDir();
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "shots");
    testfiles::writeFile(dir / "data" / "settings.dat", "old save");
    host::ShotFiles files;
    std::string error;
    ASSERT_TRUE(files.setFolder((dir / "shots").string(), error)) << error;
    files.protect({(dir / "data").string()}, "");

    // The old save's file leaves the folder (here under a screenshot's name); a new one comes.
    fs::rename(dir / "data" / "settings.dat", dir / "shots" / "old.png");
    testfiles::writeFile(dir / "data" / "settings.dat", "new save");
    fs::create_hard_link(dir / "data" / "settings.dat", dir / "shots" / "new.png");

    host::ScriptShot old{1, "old.png", 1, false};
    EXPECT_EQ(files.problem(old), "");
    EXPECT_TRUE(files.write(old, "png", error)) << error;
    host::ScriptShot now{1, "new.png", 1, false};
    EXPECT_NE(files.problem(now), "");
    EXPECT_EQ(testfiles::readFile(dir / "data" / "settings.dat"), "new save");
}

}  // namespace
