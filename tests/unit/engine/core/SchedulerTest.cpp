/*
 * Drives a scheduler by hand in ticks of a thirtieth of a second and records the tick in which
 * each callback runs. Timers are keyed by a target address and a name, while each target has at
 * most one update, ordered by priority. Within a tick the updates run before the timers. Removing
 * or pausing something takes effect at once, whereas something scheduled from a timer's callback
 * first runs on the next tick.
 */
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Scheduler;
constexpr float kFrame = 1.0f / 30.0f;
constexpr unsigned kForever = Scheduler::kRepeatForever;

// Runs `frames` ticks; frames are numbered from 1 as they complete.
void runFrames(Scheduler& s, int frames, int& frame) {
    for (int i = 0; i < frames; ++i) {
        // The count goes up before the update so that callbacks, which read frame by reference,
        // record the tick they run in.
        ++frame;
        s.update(kFrame);
    }
}

// repeat counts the runs after the first, so 2 means three runs. A delay takes the place of the
// first interval: with delay 0.2 and interval 0.1 the runs come at ticks 6 and 9, not 9 and 12. A
// timer runs at most once a tick, however short its interval.
struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    std::vector<int> firesAt;
};

TEST(Scheduler, TimersFireOnTheRightFrames) {
    const TimerCase cases[] = {
        {"every frame", 0, kForever, 0, 4, {1, 2, 3, 4}},
        {"one frame interval", kFrame, kForever, 0, 3, {1, 2, 3}},
        {"tenth of a second", 0.1f, kForever, 0, 10, {3, 6, 9}},
        {"repeat 2 runs three times", 0.1f, 2, 0, 15, {3, 6, 9}},
        {"delay then interval", 0.1f, 1, 0.2f, 15, {6, 9}},
        {"once after half a second", 0, 0, 0.5f, 20, {15}},
        {"shorter than a frame", 0.01f, 3, 0, 10, {1, 2, 3, 4}},
        {"whole second", 1.0f, kForever, 0, 61, {30, 60}},
    };
    for (const TimerCase& c : cases) {
        Scheduler s;
        int target = 0, frame = 0;
        std::vector<int> fired;
        s.schedule(
            &target, "t", [&](float) { fired.push_back(frame); }, c.interval, c.repeat, c.delay);
        runFrames(s, c.frames, frame);
        EXPECT_EQ(fired, c.firesAt) << c.name;
        // A timer with a finite repeat removes itself after its last run. Each finite case is
        // given enough ticks to get there.
        EXPECT_EQ(s.isScheduled(&target, "t"), c.repeat == kForever) << c.name;
    }
}

TEST(Scheduler, CallbacksGetTheTimeSinceTheirLastRun) {
    Scheduler s;
    int target = 0;
    std::vector<float> everyFrame, tenth;
    s.schedule(
        &target, "a", [&](float dt) { everyFrame.push_back(dt); }, 0);
    s.schedule(
        &target, "b", [&](float dt) { tenth.push_back(dt); }, 0.1f);
    for (int i = 0; i < 6; ++i) s.update(kFrame);
    ASSERT_EQ(everyFrame.size(), 6u);
    EXPECT_FLOAT_EQ(everyFrame[0], kFrame);
    ASSERT_EQ(tenth.size(), 2u);
    // The timer runs on ticks 3 and 6, so its second call covers the three frames since the first,
    // about 0.1 seconds.
    EXPECT_NEAR(tenth[1], 0.1f, 1e-4);
}

TEST(Scheduler, ShortIntervalsBuildNoDebtWhenTheIntervalGrows) {
    Scheduler s;
    int target = 0, frame = 0;
    std::vector<int> fired;
    auto callback = [&](float) { fired.push_back(frame); };
    s.schedule(&target, "t", callback, 0.01f);
    runFrames(s, 10, frame);
    // Each tick is about 0.023 seconds longer than the 0.01 interval. If that surplus piled up,
    // ten ticks would leave about 0.23 seconds, and the longer interval would fire at tick 11.
    // Counting afresh from tick 10 gives 13 and 16.
    fired.clear();
    s.schedule(&target, "t", callback, 0.1f);  // same key: only the interval changes
    runFrames(s, 6, frame);
    EXPECT_EQ(fired, (std::vector<int>{13, 16}));
}

TEST(Scheduler, PausedTargetsSkipUpdatesAndTimersAndKeepTheirProgress) {
    Scheduler s;
    int target = 0, other = 0, frame = 0;
    std::vector<int> timer, updates, otherUpdates;
    s.schedule(
        &target, "t", [&](float) { timer.push_back(frame); }, 0.1f);
    s.scheduleUpdate(&target, 0, false, [&](float) { updates.push_back(frame); });
    s.scheduleUpdate(&other, 0, false, [&](float) { otherUpdates.push_back(frame); });
    runFrames(s, 2, frame);
    s.pauseTarget(&target);
    EXPECT_TRUE(s.isTargetPaused(&target));
    runFrames(s, 10, frame);
    s.resumeTarget(&target);
    runFrames(s, 4, frame);
    // Two frames of the interval were done before the pause: one more fires it.
    EXPECT_EQ(timer, (std::vector<int>{13, 16}));
    EXPECT_EQ(updates, (std::vector<int>{1, 2, 13, 14, 15, 16}));
    EXPECT_EQ(otherUpdates.size(), 16u);

    // Scheduling a paused target's timer leaves it paused.
    int later = 0;
    // The last argument schedules the timer already paused, without a call to pauseTarget.
    s.schedule(
        &later, "t", [&](float) { FAIL() << "runs while paused"; }, 0, kForever, 0, true);
    runFrames(s, 2, frame);
}

TEST(Scheduler, UpdatesRunByPriorityThenInTheOrderAdded) {
    Scheduler s;
    int a = 0, b = 0, c = 0, d = 0;
    std::string order;
    s.scheduleUpdate(&a, 5, false, [&](float) { order += 'a'; });
    s.scheduleUpdate(&b, -1, false, [&](float) { order += 'b'; });
    s.scheduleUpdate(&c, 5, false, [&](float) { order += 'c'; });
    s.scheduleUpdate(&d, 0, false, [&](float) { order += 'd'; });
    // A second scheduleUpdate for the same target changes neither its callback nor its priority;
    // otherwise X would come first in the order.
    s.scheduleUpdate(&a, -9, false, [&](float) { order += 'X'; });  // already scheduled
    s.update(kFrame);
    EXPECT_EQ(order, "bdac");
}

// Updates coming and going every tick, dropped from the list only now and
// then: one unscheduled never runs again, one scheduled again runs once a
// tick, in its priority's place.
TEST(Scheduler, UpdatesComeAndGoWithoutRunningTwiceOrAfterTheyLeft) {
    Scheduler s;
    constexpr int kTargets = 40;
    int targets[kTargets] = {};
    std::vector<bool> scheduled(kTargets, false);
    std::vector<int> runs(kTargets, 0);
    int lastPriority = 0;
    bool inOrder = true;
    const auto add = [&](int i) {
        const int priority = i % 3;
        // i and priority are captured by value because both are gone by the time the callback
        // runs.
        s.scheduleUpdate(&targets[i], priority, false, [&, i, priority](float) {
            ++runs[i];
            inOrder = inOrder && priority >= lastPriority;
            lastPriority = priority;
        });
        scheduled[i] = true;
    };
    for (int i = 0; i < kTargets; ++i) add(i);
    for (int tick = 0; tick < 60; ++tick) {
        // The starting point moves with the tick, so the set that is switched on or off keeps
        // changing. Target 5, for example, leaves at tick 0 and returns at tick 5.
        for (int i = tick % 7; i < kTargets; i += 5) {
            if (scheduled[i]) {
                s.unscheduleUpdate(&targets[i]);
                scheduled[i] = false;
            } else {
                add(i);
            }
        }
        std::fill(runs.begin(), runs.end(), 0);
        // Priorities here are 0 to 2, so -1 lets any update go first. Without the reset, the 2
        // that ended the last tick would make this tick's first 0 look out of order.
        lastPriority = -1;
        s.update(kFrame);
        for (int i = 0; i < kTargets; ++i) {
            ASSERT_EQ(runs[i], scheduled[i] ? 1 : 0) << "target " << i << " tick " << tick;
        }
    }
    EXPECT_TRUE(inOrder);
}

TEST(Scheduler, CallbackUnschedulesItselfAndOthersAtOnce) {
    Scheduler s;
    int first = 0, second = 0;
    int selfRuns = 0, secondRuns = 0, updateRuns = 0;
    s.schedule(
        &first, "self",
        [&](float) {
            ++selfRuns;
            // The callback goes on using its captures after this line, so the scheduler must keep
            // it alive until it returns.
            s.unschedule(&first, "self");
            s.unscheduleAllForTarget(&second);  // later in this very tick
        },
        0);
    s.schedule(
        &second, "t", [&](float) { ++secondRuns; }, 0);
    s.scheduleUpdate(&second, 0, false, [&](float) { ++updateRuns; });
    // Priority -1 runs ahead of the second target's update at 0 and removes it before its first
    // run. Later ticks repeat the call with nothing left to remove, which must do no harm.
    s.scheduleUpdate(&first, -1, false, [&](float) { s.unscheduleUpdate(&second); });
    for (int i = 0; i < 3; ++i) s.update(kFrame);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(secondRuns, 0);
    EXPECT_EQ(updateRuns, 0);
    EXPECT_FALSE(s.isScheduled(&first, "self"));
}

TEST(Scheduler, WhatACallbackSchedulesStartsOnTheNextTick) {
    Scheduler s;
    int spawner = 0, existing = 0, fresh = 0, frame = 0;
    std::vector<std::string> log;
    auto note = [&](std::string what) { log.push_back(std::to_string(frame) + what); };
    s.schedule(
        &spawner, "spawn",
        [&](float) {
            // This target comes later in the tick now running, so its new timer would fire at once
            // if the scheduler did not hold it back.
            s.schedule(
                &existing, "t", [&](float) { note("existing"); }, 0);
            s.schedule(
                &fresh, "t", [&](float) { note("fresh"); }, 0);
            s.scheduleUpdate(&fresh, 0, false, [&](float) { note("update"); });
            // Restarting its own key: the old timer ends, the new one waits a tick.
            s.unschedule(&spawner, "spawn");
            s.schedule(
                &spawner, "spawn", [&](float) { note("restarted"); }, 0, 0);
        },
        0, 0);
    // The ten second interval never elapses in three ticks; the timer only gives the target its
    // place in the list.
    s.schedule(
        &existing, "idle", [](float) {}, 10.0f);  // a target after the spawner
    runFrames(s, 3, frame);
    // Tick 1 runs only the spawner, which logs nothing. The restarted timer has repeat 0, so it
    // appears in tick 2 and not in tick 3, and its target still comes before existing.
    EXPECT_EQ(log, (std::vector<std::string>{"2update", "2restarted", "2existing", "2fresh",
                                             "3update", "3existing", "3fresh"}));
}

}  // namespace
