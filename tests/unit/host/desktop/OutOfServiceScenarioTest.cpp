// The out-of-service notice in a real window: it is drawn by the game, so the
// frame loop goes on under it. The quit comes 6 s (180 frames) after the
// notice, and a SIGTERM while it is open ends the run through its ordinary exit.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/platform/SettingsStore.h"
#include "game/data/Data.h"
#include "tests/unit/game/screens/home/FirstStartSave.h"
#include "tests/unit/host/desktop/TestFiles.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

class OutOfServiceScenario : public ::testing::Test {
  protected:
    // A save past its first start with the stored switch on: the home scene
    // shows the notice as soon as it is entered.
    void SetUp() override {
        dir = testfiles::scratchDir();
        testfiles::openFirstStartSave(dir, "--lang en");
        Data::SET_APP_FREEZE(1);
        ASSERT_TRUE(engine::SettingsStore::shared().flush());
        testfiles::writeFile(dir / "play.txt", "60 tap 320 373\n");
    }

    // Starts the program in a window; PLAY leads home.
    pid_t start() {
        std::vector<std::string> args = {TA_BINARY,
                                         "--seed",
                                         "3",
                                         "--script",
                                         (dir / "play.txt").string(),
                                         "--report",
                                         (dir / "r.json").string(),
                                         "--data-dir",
                                         dir.string()};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, TA_BINARY, nullptr, nullptr, argv.data(), environ) != 0) return -1;
        return pid;
    }

    // The frame a log line of this run names, or -1 until it is written.
    long loggedFrame(const std::string& what) const {
        const std::string log = testfiles::readFile(dir / "tankascent.log").substr(logStart);
        std::smatch match;
        if (!std::regex_search(log, match, std::regex(what + " at frame ([0-9]+)"))) return -1;
        return std::stol(match[1]);
    }

    // The wait status once the program has exited, or -1 (it is then killed).
    // Never with pid 0 or less: that would wait for and kill the whole group.
    static int waitFor(pid_t pid, std::chrono::seconds limit) {
        if (pid <= 0) return -1;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(pid, &status, WNOHANG) == pid) return status;
            std::this_thread::sleep_for(20ms);
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }

    std::filesystem::path dir;
    size_t logStart = 0;
};

TEST_F(OutOfServiceScenario, TheQuitComesSixSecondsAfterTheNoticeAndATermEndsItCleanly) {
    logStart = testfiles::readFile(dir / "tankascent.log").size();
    const int status = waitFor(start(), 40s);
    ASSERT_TRUE(WIFEXITED(status)) << "the run never ended";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const long notice = loggedFrame("out of service: notice");
    ASSERT_GT(notice, 0);
    EXPECT_EQ(loggedFrame("out of service: quitting"), notice + 180);
    auto report = nlohmann::json::parse(testfiles::readFile(dir / "r.json"));
    EXPECT_EQ(report["scene"], "SpaceStationScene");

    logStart = testfiles::readFile(dir / "tankascent.log").size();
    std::filesystem::remove(dir / "r.json");
    const pid_t pid = start();
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 1500 && loggedFrame("out of service: notice") < 0; ++i)
        std::this_thread::sleep_for(20ms);
    ASSERT_GT(loggedFrame("out of service: notice"), 0);
    ::kill(pid, SIGTERM);
    const int termed = waitFor(pid, 10s);
    ASSERT_TRUE(WIFEXITED(termed)) << "SIGTERM did not end the run while the notice was open";
    EXPECT_EQ(WEXITSTATUS(termed), 128 + SIGTERM);
    EXPECT_EQ(loggedFrame("out of service: quitting"), -1);
    report = nlohmann::json::parse(testfiles::readFile(dir / "r.json"));
    EXPECT_EQ(report["scene"], "SpaceStationScene");
}

}  // namespace
