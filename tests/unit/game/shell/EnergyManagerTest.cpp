// The energy rules against a clock the test moves: spending, gaining, the
// restore timer, catching up after time away and the reminder's hour.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "game/data/Data.h"
#include "game/shell/EnergyManager.h"
#include "tests/unit/game/shell/ShellFixture.h"

namespace {

// Answers the calendar: every "later" moment is the one the test sets.
class CalendarHost : public shell_test::FakeHost {
  public:
    // The hour and minute that dateafter() reports, which a test sets before asking for a
    // reminder. The default, noon, lies in the daytime range where no extra delay is added.
    int laterHour = 12, laterMinute = 0;
    std::string localtime() override { return "2024,5,6,2,12,0,0"; }
    // Ignores both arguments, so the reply doesn't depend on the delay the manager worked out. The
    // hour and minute go into the fifth and sixth fields, the same places as in localtime() above.
    std::string dateafter(const std::string&, const std::string&) override {
        char reply[64];
        std::snprintf(reply, sizeof reply, "2024,5,6,2,%d,%d,0", laterHour, laterMinute);
        return reply;
    }
};

// Runs the EnergyManager singleton against CalendarHost instead of the base fixture's host, and
// records the names of the notices it posts. Time moves through pass(), or by setting the saved
// reference time back.
class EnergyManagerTest : public shell_test::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Has to follow the base SetUp, which installs its own host and would otherwise replace
        // this one.
        Util::setHost(&calendar);
        calendar.now = 1700000000.5;
        // The singleton outlives tests: start each one idle.
        energy()->cancelRestore();
        for (const char* name : {EnergyManager::kNumChanged, EnergyManager::kRestoreStart,
                                 EnergyManager::kRestoreCancel}) {
            engine::NotificationCenter::instance().addObserver(
                this, name, [this](engine::Ref* object) {
                    // A post that carries no Notice is recorded as "?", so it makes a comparison
                    // of names fail instead of going unseen.
                    auto* notice = dynamic_cast<EnergyManager::Notice*>(object);
                    posted.push_back(notice ? notice->valueFor("name") : "?");
                });
        }
        posted.clear();
    }
    void TearDown() override {
        // The observers capture this fixture, so they go before it does. Removing them ahead of
        // the cancel also keeps a notice from the cancel out of posted.
        engine::NotificationCenter::instance().removeAllObservers(this);
        energy()->cancelRestore();
        ShellFixture::TearDown();
    }

    static EnergyManager* energy() { return EnergyManager::getInstance(); }
    static void setEnergy(int value) { Data::SAVE(KEY_ENERGY, Data::i2s(value)); }
    // The saved moment from which the current restore period is counted.
    static double reference() { return Data::LOAD_DOUBLE(KEY_ENERGY_RESTORE_TIME); }

    // Wall clock and game time move together, one second a step.
    void pass(int seconds) {
        // The host clock moves before the scheduler runs, so a timer that fires in this step
        // already reads the new second. Single-second steps let a test stop just short of a point.
        for (int i = 0; i < seconds; ++i) {
            calendar.now += 1;
            engine::Director::instance().scheduler().update(1.0f);
        }
    }

    CalendarHost calendar;
    // Notice names in the order they were posted.
    std::vector<std::string> posted;
};

TEST_F(EnergyManagerTest, ConsumeChargesOnlyWhatIsThere) {
    // A result of 1 means refused: 9 points can't pay 10, so the count stays and no timer starts.
    // A result of 0 means charged, and paying with the very last point is allowed (10 - 10 = 0).
    struct Case {
        int before, cost, result, after;
        bool restoring;
    } cases[] = {
        {9, 10, 1, 9, false},
        {10, 10, 0, 0, true},
        {100, 10, 0, 90, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // The row before may have left a timer running, and then this charge would not be the one
        // that starts it. Clearing posted comes after, so that it holds just what the charge
        // causes.
        energy()->cancelRestore();
        posted.clear();
        setEnergy(c.before);
        EXPECT_EQ(energy()->consumeEnergy(c.cost), c.result);
        EXPECT_EQ(Data::LOAD(KEY_ENERGY), c.after);
        EXPECT_EQ(energy()->isRestoreScheduled(), c.restoring);
        if (c.restoring) {
            EXPECT_DOUBLE_EQ(reference(), calendar.now);
            // The order counts too: the new count is announced before the timer's start.
            EXPECT_EQ(posted, (std::vector<std::string>{"e-num-changed", "e-restore_start"}));
        } else {
            EXPECT_TRUE(posted.empty());
        }
    }
}

TEST_F(EnergyManagerTest, RestoresOnePointEvery180SecondsUpToTheCap) {
    setEnergy(100);
    ASSERT_EQ(energy()->consumeEnergy(10), 0);
    pass(179);
    EXPECT_EQ(Data::LOAD(KEY_ENERGY), 90);
    pass(1);
    EXPECT_EQ(Data::LOAD(KEY_ENERGY), 91);
    EXPECT_DOUBLE_EQ(reference(), calendar.now);
    // One second short of nine more periods: 1619 s hold eight whole ones, so 91 becomes 99 and
    // the tenth point is still due.
    pass(9 * 180 - 1);
    EXPECT_EQ(Data::LOAD(KEY_ENERGY), 99);
    posted.clear();
    pass(1);
    EXPECT_EQ(Data::LOAD(KEY_ENERGY), 100);
    // The last point only announces the count; nothing more is planned.
    EXPECT_EQ(posted, std::vector<std::string>{"e-num-changed"});
    EXPECT_FALSE(energy()->isRestoreScheduled());
    // More than three periods, enough to show a point added past the cap.
    pass(600);
    EXPECT_EQ(Data::LOAD(KEY_ENERGY), 100);
}

TEST_F(EnergyManagerTest, AddEnergyStopsAtTheCap) {
    // 95 + 10 is cut to 100, and reaching the cap stops the running timer. At 55 the timer has to
    // survive.
    struct Case {
        int before, added, after;
        bool restoring;
    } cases[] = {{50, 5, 55, true}, {95, 10, 100, false}, {100, 5, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        setEnergy(c.before);
        energy()->scheduleRestore(60);  // a timer already running
        energy()->addEnergy(c.added);
        EXPECT_EQ(Data::LOAD(KEY_ENERGY), c.after);
        EXPECT_EQ(energy()->isRestoreScheduled(), c.restoring);
    }
}

TEST_F(EnergyManagerTest, CatchUpAfterTimeAway) {
    // Whole periods turn into points and the remainder stays on the clock: 1860 s are ten periods
    // and 60 s, so 40 becomes 50, the reference moves 1800 s and the next point is 120 s off.
    // Filling up (7200 s would give 40 points, but 5 fit) moves the reference to now and leaves no
    // timer.
    struct Case {
        const char* what;
        int before;
        double away;  // seconds since the reference time
        int after;
        double referenceMoved;  // from the old reference
        int nextPointIn;        // 0: no timer
    } cases[] = {
        {"31 minutes away", 40, 1860, 50, 1800, 120},
        {"a whole number of periods", 40, 360, 42, 360, 180},
        {"under one period", 40, 100, 40, 0, 80},
        {"long enough to fill up", 95, 7200, 100, 7200, 0},
        {"clock set back an hour", 40, -3600, 40, -3600, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setEnergy(c.before);
        // With a negative away the reference lies in the future. The expected repair brings it
        // back to now, with a full period to wait.
        const double ref = calendar.now - c.away;
        Data::set_ENERGY_RESTORE_TIME(ref);
        energy()->checkRestore();
        EXPECT_EQ(Data::LOAD(KEY_ENERGY), c.after);
        EXPECT_NEAR(reference(), ref + c.referenceMoved, 1e-3);
        ASSERT_EQ(energy()->isRestoreScheduled(), c.nextPointIn > 0);
        if (c.nextPointIn == 0) continue;
        // Stopping one second early and then stepping onto the point catches a timer that is too
        // short as well as one that is too long.
        pass(c.nextPointIn - 1);
        EXPECT_EQ(Data::LOAD(KEY_ENERGY), c.after);
        pass(1);
        EXPECT_EQ(Data::LOAD(KEY_ENERGY), c.after + 1);
        energy()->cancelRestore();
    }
}

// A stored moment that is none (not a number, an infinity, before 1970) and a
// count below zero are repaired, not cast: counting starts again from now.
TEST_F(EnergyManagerTest, ATimeOrCountNoPlayLeavesIsRepaired) {
    // Both values are saved as raw text, so that odd ones reach the loading code unchanged. 1e308
    // is a finite number, yet so far ahead that it has to be treated like the others.
    struct Case {
        const char* energy;
        const char* time;
        int after;
    } cases[] = {{"-500", "nan", 0}, {"40", "nan", 40}, {"40", "-inf", 40},
                 {"40", "inf", 40},  {"-1", "-5", 0},   {"40", "1e308", 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.energy) + " " + c.time);
        Data::SAVE(KEY_ENERGY, c.energy);
        Data::SAVE(KEY_ENERGY_RESTORE_TIME, c.time);
        energy()->checkRestore();
        EXPECT_EQ(Data::LOAD(KEY_ENERGY), c.after);
        EXPECT_DOUBLE_EQ(reference(), calendar.now);
        ASSERT_TRUE(energy()->isRestoreScheduled());
        pass(179);
        EXPECT_EQ(Data::LOAD(KEY_ENERGY), c.after);
        pass(1);
        EXPECT_EQ(Data::LOAD(KEY_ENERGY), c.after + 1);
        energy()->cancelRestore();
    }
}

TEST_F(EnergyManagerTest, FullEnergyNeedsNoCatchUp) {
    setEnergy(100);
    // 9999 s would be worth 55 points, but at the cap none are added and no timer starts.
    Data::set_ENERGY_RESTORE_TIME(calendar.now - 9999);
    energy()->checkRestore();
    EXPECT_EQ(Data::LOAD(KEY_ENERGY), 100);
    EXPECT_FALSE(energy()->isRestoreScheduled());
}

TEST_F(EnergyManagerTest, ReminderWaitsForDaytime) {
    Data::SAVE(KEY_FIRST_BATTLE_DONE, "1");
    setEnergy(40);
    // One minute into the current period, which leaves 120 s of its 180. From 40 points, 60 are
    // needed: that one and 59 full periods, 10740 s in all.
    Data::set_ENERGY_RESTORE_TIME(calendar.now - 60);
    // 120 s to the next point, then 59 more periods.
    const double untilFull = 120 + 59 * 180;
    // The extra is the wait from the moment energy is full until 09:00. 02:30 is second 9000 of
    // the day and 09:00 is second 32400, so 23400 s are added; from 23:10 it is 3000 s to midnight
    // plus 32400. The rows 09:00 and 22:59 pin both ends of the range without delay.
    struct Case {
        int hour, minute;
        double extra;
    } cases[] = {
        {2, 30, 32400 - 9000},            // to 09:00 that day
        {23, 10, 86400 - 83400 + 32400},  // to 09:00 the next day
        {14, 0, 0},
        {9, 0, 0},
        {22, 59, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        calendar.laterHour = c.hour;
        calendar.laterMinute = c.minute;
        double seconds = -1;
        ASSERT_TRUE(energy()->checkRemind(&seconds));
        EXPECT_NEAR(seconds, untilFull + c.extra, 1e-6);
    }
}

TEST_F(EnergyManagerTest, NoReminderWhenEnoughEnergyOrBeforeTheFirstBattle) {
    double seconds = -1;
    Data::SAVE(KEY_FIRST_BATTLE_DONE, "1");
    setEnergy(50);
    EXPECT_FALSE(energy()->checkRemind(&seconds));
    Data::SAVE(KEY_FIRST_BATTLE_DONE, "0");
    // Low energy on purpose, so that the unfinished first battle is the one reason left to refuse.
    setEnergy(10);
    EXPECT_FALSE(energy()->checkRemind(&seconds));
    // A refusal leaves the caller's variable untouched.
    EXPECT_EQ(seconds, -1);
}

}  // namespace
