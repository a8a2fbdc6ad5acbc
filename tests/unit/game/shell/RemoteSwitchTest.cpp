/*
 * Runs the home scene against a local HTTP server and checks that the reply sets or keeps a stored
 * flag, and that the flag then decides whether the game shows a maintenance notice and quits. The
 * fixture gives RemoteSwitch its own client, so the test chooses the frame in which a reply is
 * handled. Notices and quits are recorded with their frame numbers, which turns the delays into
 * exact differences. A second table covers the cases in which no request is made.
 */
#include "game/shell/RemoteSwitch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/HttpClient.h"
#include "game/screens/home/SpaceStationScene.h"
#include "game/ui/Texts.h"
#include "tests/unit/game/shell/ShellFixture.h"
#include "tests/unit/support/LocalServer.h"

namespace {

using namespace std::chrono_literals;
using shell_test::ShellFixture;
using testing_support::LocalServer;

// The total limit of 400 ms is far below the 3 s a test waits, so a silent server ends in a failed
// reply in time instead of a test failure.
engine::HttpClient::Options quick() {
    engine::HttpClient::Options options;
    options.connectTimeout = 1000ms;
    options.totalTimeout = 400ms;
    return options;
}

class RemoteSwitchTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // SetUp runs again for each table row on the same object, so records from the row before
        // are dropped.
        noticeFrames.clear();
        slowestFrame = {};
        RemoteSwitch::setHttpClient(&client);
        // Replaces the presenter of the base SetUP to note the frame as well, and therefore has to
        // come after it.
        engine::MessageBox::setPresenter([this](const std::string& title, const std::string& text) {
            notices.push_back({title, text});
            noticeFrames.push_back(frame());
        });
    }

    // Flushed so the file already holds the starting value. Reopening it after the reply then
    // tells a new flag that was saved from one that was only changed in memory.
    void storeFreeze(int value) {
        Data::SET_APP_FREEZE(value);
        store().flush();
    }
    static std::string stored() {
        return keloLoadData(store().getString(Data::storeKey(KEY_APP_FREEZE)));
    }

    // Enters home and runs frames until the switch's reply has been handled.
    void enterHomeAndAwaitReply() {
        run(SpaceStationScene::create());
        tick(3);  // the fetch starts 0.1 s after entry
        // The request runs in real time while frames run as fast as the test steps them, so
        // waiting is bounded by the clock and not by a number of frames.
        auto deadline = std::chrono::steady_clock::now() + 3s;
        while (client.responsesWaiting() == 0 && std::chrono::steady_clock::now() < deadline) {
            auto before = std::chrono::steady_clock::now();
            tick();
            // Only the tick is timed, not the sleep below, so the maximum shows whether waiting
            // for the network blocked a frame.
            slowestFrame = std::max(slowestFrame, std::chrono::steady_clock::now() - before);
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_GT(client.responsesWaiting(), 0u) << "no reply";
        // As the frame loop does for the shared client, before the frame's timers.
        client.dispatchResponses();
        tick();
    }

    engine::HttpClient client{quick()};
    std::vector<uint64_t> noticeFrames;
    std::chrono::steady_clock::duration slowestFrame{};
};

// A null body makes the server stall, and the status is then unused. The value stored before is
// the opposite of the one in a valid reply, so a flag that was not updated shows up.
struct ReplyCase {
    const char* name;
    int status;
    const char* body;  // null: the server never answers
    int storedBefore;
    const char* storedAfter;
};

// Only a 2xx JSON array whose first element has "gameswitch" "1" or "0"
// changes the flag; whatever happens, the stored flag then decides.
TEST_F(RemoteSwitchTest, TheReplySetsOrKeepsTheFlagAndTheFlagDecides) {
    const ReplyCase cases[] = {
        {"freeze", 200, R"([{"gameswitch":"1"}])", 0, "1"},
        {"open", 200, R"([{"gameswitch":"0"}])", 1, "0"},
        {"first element only", 200, R"([{"gameswitch":"0"},{"gameswitch":"1"}])", 1, "0"},
        {"other value", 200, R"([{"gameswitch":"2"}])", 1, "1"},
        {"number, not text", 200, R"([{"gameswitch":1}])", 0, "0"},
        {"missing member", 200, R"([{"switch":"1"}])", 0, "0"},
        {"empty array", 200, "[]", 1, "1"},
        {"not an array", 200, R"({"gameswitch":"1"})", 0, "0"},
        {"garbage", 200, "<html>down</html>", 1, "1"},
        {"empty body", 200, "", 0, "0"},
        {"server error", 500, R"([{"gameswitch":"0"}])", 1, "1"},
        {"timeout", 0, nullptr, 1, "1"},
        {"timeout, open", 0, nullptr, 0, "0"},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh store, host and director. Tearing down first pairs with the SetUp
        // that ran before the test body, and the last SetUp is undone by the framework.
        TearDown();
        SetUp();
        // The handler refers to the current row, which is fine because the server ends with the
        // same loop pass.
        LocalServer server([&c](const LocalServer::Connection& connection) {
            c.body ? connection.reply(c.status, c.body) : connection.stall();
        });
        RemoteSwitch::setStatusUrl(server.url("/status"));
        storeFreeze(c.storedBefore);

        enterHomeAndAwaitReply();
        // rfind from position 0 matches only at the start of the request, so this checks the
        // method and the path, joined from the configured address and the page name.
        EXPECT_EQ(server.lastRequest().rfind("GET /status/GameSwitch.html HTTP/1.1\r\n", 0), 0u);
        EXPECT_EQ(stored(), c.storedAfter);
        store().open(store().path());
        EXPECT_EQ(stored(), c.storedAfter) << "not flushed";

        bool frozen = std::string(c.storedAfter) == "1";
        ASSERT_EQ(notices.size(), frozen ? 1u : 0u);
        // A few frames more than the 180 before the quit, enough to catch a second quit as well.
        tick(185);
        if (frozen) {
            EXPECT_EQ(notices[0].title, "Tip");
            EXPECT_EQ(notices[0].message, Texts::row(TEXT_MAINTENANCE)[LAN_ENGLISH]);
            ASSERT_EQ(quitFrames.size(), 1u);
            // The reply lands at the start of a frame, which is the first of
            // the 180 (6 s) before the quit.
            EXPECT_EQ(quitFrames[0] - noticeFrames[0] + 1, 180u);
        } else {
            EXPECT_TRUE(quitFrames.empty());
        }
        // Waiting on a silent server never holds a frame up.
        EXPECT_LT(slowestFrame, 100ms);
    }
}

// Frames are counted from 1, the frame that shows the scene. Offline the notice comes in that
// frame; with a network but no server it comes in frame 4, after the 0.1 s (3 frames) delay of the
// fetch.
struct OfflineCase {
    const char* name;
    bool network;
    bool statusUrl;
    int stored;
    uint64_t noticeAfter;  // frames after entry; 0: none
};

// Without network (or without a server to ask) only the stored flag counts;
// with no network nothing is requested at all.
TEST_F(RemoteSwitchTest, WithoutAReplyTheStoredFlagDecides) {
    const OfflineCase cases[] = {
        {"offline, frozen", false, true, 1, 1},
        {"offline, open", false, true, 0, 0},
        {"no server, frozen", true, false, 1, 4},
        {"no server, open", true, false, 0, 0},
    };
    for (const OfflineCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        int requests = 0;
        LocalServer server([&requests](const LocalServer::Connection& connection) {
            ++requests;
            // This reply would open a frozen game, so a request made by mistake would show in the
            // stored flag as well as in the count.
            connection.reply(200, R"([{"gameswitch":"0"}])");
        });
        // Set before the scene starts, since the offline case is decided in the entry frame.
        host.network = c.network;
        if (c.statusUrl) RemoteSwitch::setStatusUrl(server.url("/"));
        storeFreeze(c.stored);
        Data::SET_LANGUAGE(LAN_CHINESE);
        // Taken before the first frame runs, so a notice in the entry frame has a difference of 0,
        // which is why 1 is subtracted below.
        uint64_t entered = frame();
        run(SpaceStationScene::create());
        tick(10);
        // Gives a stray request real time to reach the server before the count is checked.
        std::this_thread::sleep_for(50ms);
        tick(2);

        EXPECT_EQ(requests, 0);
        EXPECT_EQ(stored(), std::to_string(c.stored));
        if (c.noticeAfter == 0) {
            EXPECT_TRUE(notices.empty());
            continue;
        }
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(noticeFrames[0] - entered, c.noticeAfter - 1);
        EXPECT_EQ(notices[0].title, "提示");
        EXPECT_EQ(notices[0].message, "抱歉，游戏维护中，请稍后再试。");
    }
}

}  // namespace
