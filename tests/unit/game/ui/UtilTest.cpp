/*
 * Checks the Util helpers that need no platform, and those that pass their work to a host object
 * and parse its text replies. A scripted host supplies the replies and keeps the arguments of the
 * last call that records them, so both directions can be compared. The host is set globally, so
 * the fixture installs it before each of its tests and clears it afterwards; the remaining tests
 * run without the fixture.
 */
#include "game/ui/Util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "game/ui/UtilHost.h"

namespace {

// Answers with set replies and remembers what it was sent.
class ScriptedHost : public UtilHost {
  public:
    bool isNetReachable() override { return true; }
    double datetime() override { return 1700000000.5; }
    std::string localtime() override { return localtimeReply; }
    // Each recording call replaces the whole list, so a test must compare it before making the
    // next call.
    std::string dateafter(const std::string& from, const std::string& seconds) override {
        sent = {from, seconds};
        return dateafterReply;
    }
    void startRemind(const std::string& seconds) override { sent = {seconds}; }
    std::string getAppVersion() override { return "2.0"; }

    std::string localtimeReply, dateafterReply;
    std::vector<std::string> sent;
};

class UtilWithHost : public ::testing::Test {
  protected:
    void SetUp() override { Util::setHost(&host); }
    // Clearing the host keeps Util from holding a pointer to a member that is destroyed with the
    // fixture.
    void TearDown() override { Util::setHost(nullptr); }
    ScriptedHost host;
};

TEST(Util, SplitStringDropsEmptyTokensAndAppends) {
    const struct {
        const char* text;
        const char* delimiters;
        std::vector<std::string> tokens;
    } cases[] = {
        {"2024,,5", ",", {"2024", "5"}},
        {",,a,b,,", ",", {"a", "b"}},
        {"", ",", {}},
        {",,,", ",", {}},
        {"a b;;c d", " ;", {"a", "b", "c", "d"}},
        {"whole", "", {"whole"}},
    };
    for (const auto& c : cases) {
        // The list starts with one entry, which must survive, since tokens are appended and the
        // list isn't cleared.
        std::vector<std::string> out{"kept"};
        const std::string text = c.text;
        Util::splitString(text, c.delimiters, out);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.tokens.begin(), c.tokens.end());
        EXPECT_EQ(out, expected) << '"' << c.text << '"';
        EXPECT_EQ(text, c.text);
    }
}

TEST(Util, LevelIdIsMFollowedByTheStage) {
    EXPECT_EQ(Util::getLevelId(12), "m12");
    EXPECT_EQ(Util::getLevelId(1), "m1");
    EXPECT_EQ(Util::getLevelId(50), "m50");
}

TEST_F(UtilWithHost, DateRepliesFillTheRecordWithTheWeekdayFourth) {
    // The order is year, month, day, weekday, hour, minute, second, so 6 is the weekday and 13 the
    // hour.
    host.localtimeReply = "2024,5,17,6,13,45,30";
    vqTimeStruct_ now;
    Util::getLocalDateTime(&now);
    EXPECT_EQ(now.year, 2024);
    EXPECT_EQ(now.month, 5);
    EXPECT_EQ(now.day, 17);
    EXPECT_EQ(now.weekday, 6);
    EXPECT_EQ(now.hour, 13);
    EXPECT_EQ(now.minute, 45);
    EXPECT_EQ(now.second, 30);

    host.dateafterReply = "2024,5,18,7,1,2,3";
    vqTimeStruct_ later;
    Util::getLocalDateTimeAfter(41500.25, &now, &later);
    // The start date goes out as six fields, without the weekday that replies carry in fourth
    // place. Seconds are sent with six decimals, so 41500.25 becomes 41500.250000.
    EXPECT_EQ(host.sent, (std::vector<std::string>{"2024,5,17,13,45,30", "41500.250000"}));
    EXPECT_EQ(later.day, 18);
    EXPECT_EQ(later.weekday, 7);
    EXPECT_EQ(later.hour, 1);
    EXPECT_EQ(later.second, 3);

    Util::startRemind(90);
    EXPECT_EQ(host.sent, (std::vector<std::string>{"90.000000"}));
}

TEST_F(UtilWithHost, MalformedDateRepliesGiveAnAllZeroRecord) {
    // In turn: empty, too few fields, too many, a field that is no number, a number with a
    // trailing letter, and one too large for a 32-bit int.
    const char* replies[] = {"",
                             "2024,5,17",
                             "2024,5,17,6,13,45,30,9",
                             "2024,5,x,6,13,45,30",
                             "2024,5,17,6,13,45,30s",
                             "2024,5,17,6,13,45,99999999999"};
    for (const char* reply : replies) {
        host.localtimeReply = reply;
        // Starting from non-zero fields shows that a bad reply clears the record and doesn't just
        // leave it untouched.
        vqTimeStruct_ time{1, 2, 3, 4, 5, 6, 7};
        Util::getLocalDateTime(&time);
        EXPECT_EQ(time.year + time.month + time.day + time.hour + time.minute + time.second +
                      time.weekday,
                  0)
            << '"' << reply << '"';
    }
}

TEST(Util, WithoutAHostEveryCallGivesItsEmptyResult) {
    Util::setHost(nullptr);
    EXPECT_FALSE(Util::isNetworkOK());
    EXPECT_EQ(Util::getDateTime(), 0.0);
    EXPECT_EQ(Util::getAppVersion(), "");
    vqTimeStruct_ time{2024, 1, 1, 1, 1, 1, 1};
    // The same record serves as start and result, and it is still cleared.
    Util::getLocalDateTimeAfter(60, &time, &time);
    EXPECT_EQ(time.year, 0);
    // These three return nothing to check; the test only needs them to come back without a host.
    // That includes exitApp, after which the process must still be running.
    Util::startRemind(10);
    Util::sendEmail(nullptr, nullptr, nullptr, nullptr, nullptr);
    Util::exitApp();
    EXPECT_FALSE(Util::isIpad());
}

TEST(UtilTest, QuitApplicationEndsTheMainLoopWithoutTheHost) {
    // The Director is shared by the whole process. A new context beforehand gives a loop that
    // hasn't ended, and the one afterwards keeps the ended state from reaching later tests.
    engine::Director::instance().startNewContext();
    Util::quitApplication();
    EXPECT_TRUE(engine::Director::instance().hasEnded());
    engine::Director::instance().startNewContext();
}

}  // namespace
