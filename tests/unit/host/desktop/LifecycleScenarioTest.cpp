// Progress survives the ways a run can end: a process killed while in the
// background, and SIGTERM or SIGINT. Each run is scripted into the background
// and signalled once its log says it is there, so no timing is guessed.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/platform/SettingsStore.h"
#include "game/data/Data.h"
#include "tests/unit/host/desktop/TestFiles.h"

extern char** environ;

namespace {

// Runs the binary headless with `script` until it reaches the background,
// then sends it `signal`; returns its wait status.
int runIntoTheBackgroundThen(int signal, const std::filesystem::path& dir,
                             const std::string& script, std::vector<std::string> extra = {}) {
    testfiles::writeFile(dir / "away.txt", script);
    std::vector<std::string> args = {TA_BINARY,    "--headless",
                                     "--seed",     "3",
                                     "--lang",     "en",
                                     "--data-dir", (dir / "data").string(),
                                     "--script",   (dir / "away.txt").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, TA_BINARY, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    const auto log = dir / "data" / "tankascent.log";
    for (int i = 0; i < 600; ++i) {
        if (testfiles::readFile(log).find("in the background") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, signal);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

int savedKey(const std::filesystem::path& dir, KEYS key) {
    engine::SettingsStore::shared().open(
        (dir / "data" / engine::SettingsStore::kFileName).string());
    return Data::LOAD(key);
}

// The music slider saves as it moves but flushes only when the options
// window closes; going to the background must not wait for that.
TEST(LifecycleScenario, GoingToTheBackgroundSavesWhatAKillWouldLose) {
    auto dir = testfiles::scratchDir();
    int status = runIntoTheBackgroundThen(SIGKILL, dir,
                                          "60 tap 320 185       # OPTIONS\n"
                                          "100 down 566 816     # the music slider's thumb\n"
                                          "101 move 500 816\n"
                                          "102 move 400 816\n"
                                          "103 up 400 816\n"
                                          "110 background\n");
    EXPECT_TRUE(WIFSIGNALED(status));
    const int volume = savedKey(dir, KEY_MUSIC_VOLUME);
    EXPECT_GT(volume, 0);
    EXPECT_LT(volume, 100);
}

// A signal is a quit: the run ends through its ordinary exit, report and all,
// a closed terminal (HUP) and Ctrl-\ (QUIT) as much as TERM and Ctrl-C, and
// its status says which signal ended it, as a shell would.
TEST(LifecycleScenario, TermAndIntEndTheRunThroughItsOrdinaryExit) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal);
        auto dir = testfiles::scratchDir();
        int status = runIntoTheBackgroundThen(signal, dir, "30 background\n",
                                              {"--report", (dir / "r.json").string()});
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        auto report = nlohmann::json::parse(testfiles::readFile(dir / "r.json"));
        EXPECT_EQ(report["frames"], 30);
        EXPECT_EQ(report["scene"], "MainMenuScene");
    }
}

// A reader gone from stderr is a failed write, not the end of the process.
TEST(LifecycleScenario, AClosedPipeIsAFailedWriteNotADeath) {
    auto dir = testfiles::scratchDir();
    const std::string command = std::string("bash -c '") + TA_BINARY +
                                " --headless --frames 2 --data-dir " + (dir / "data").string() +
                                " --report /nonexistent/r.json 2>&1 >/dev/null | true;"
                                " exit ${PIPESTATUS[0]}'";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);  // the report's failure, not 128 + SIGPIPE
}

}  // namespace
