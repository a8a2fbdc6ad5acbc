// The battlefield: its length and bases, the mission's ground and guards, the
// opening pan, dragging and flinging inside the map, and craters.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/FrameInput.h"
#include "engine/core/HeadlessWindow.h"
#include "engine/core/MainLoop.h"
#include "game/screens/battle/MissionLayouts.h"
#include "game/units/FixedEnemy.h"
#include "tests/unit/game/screens/battle/BattleScreenFixture.h"

namespace {

// Checks the battlefield's size, guards, scrolling and craters. Most tests build a battle, send
// one finger through the touch dispatcher and read the container's y, which is 0 at the player's
// end and -2112 (2.2 times 960) at the enemy's. A gesture's length comes from the dispatcher's
// input time, which drag() sets by hand and FlickTest takes from events played through the main
// loop. Tests tick the director to let a fling or pan run on. The layout tests at the end build no
// screen and need only a seeded random source.
class BattlefieldMapTest : public BattleScreenTest {
  protected:
    // A drag released `frames` input frames after it began (t = 50 a frame).
    void drag(float fromY, float toY, uint64_t frames, int steps = 4) {
        // Read first because the release time is set relative to it: earlier drags and ticks may
        // already have moved the clock on.
        const uint64_t start = touches().inputTime();
        touches().touchDown(1, {320, fromY});
        // The last move lands on toY, so the finger's whole travel is applied before the release,
        // which then decides only about a fling. With the default 4 steps, 300 to 250 goes through
        // 287.5, 275 and 262.5.
        for (int i = 1; i <= steps; ++i)
            touches().touchMove(1, {320, fromY + (toY - fromY) * float(i) / float(steps)});
        // Must come before touchUp, because the release is what measures the gesture. No frame is
        // ticked during the drag, so without this line each drag would last no time at all.
        touches().setInputTime(start + frames);
        touches().touchUp(1, {320, toY});
    }
};

TEST_F(BattlefieldMapTest, MapLengthAndBasesFollowTheWindowHeight) {
    struct Case {
        int height;
        double length;
    };
    for (const Case& c : {Case{960, 3.1 * 960}, Case{1136, 3.11 * 1136}}) {
        SCOPED_TRACE(c.height);
        useWindow(640, c.height);
        start(1, 0);
        EXPECT_DOUBLE_EQ(map_->mapLength(), c.length);
        EXPECT_EQ(map_->playerBase()->position(), (engine::Vec2{320, 230}));
        // At 960 the length is 2976, which puts the enemy base at 2891; at 1136 it is 3532.96 and
        // the base stands at 3447.96.
        EXPECT_FLOAT_EQ(map_->enemyBase()->position().y, float(c.length - 85));
        EXPECT_EQ(ai_->playerBase(), map_->playerBase());
    }
}

TEST_F(BattlefieldMapTest, MissionPicksGroundBackdropAndGuards) {
    struct Case {
        int mission, map, guards;
    };
    // Mission 50 breaks the cycle of six, which would give it map 2. Missions 0 and 51 lie outside
    // 1 to 50 and share one fallback, map 1 with 3 guards, where the cycle would send 51 to map 3.
    const Case cases[] = {{1, 1, 0}, {12, 6, 8}, {50, 6, 15}, {0, 1, 3}, {51, 1, 3}, {2, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        useWindow(640, 960);
        start(c.mission, 0);
        EXPECT_EQ(map_->backdropColour(), Background::backdropOf(c.map));
        int guards = 0;
        // The unit layer holds more than guards, such as their guns, so the cast picks out what is
        // counted.
        for (const auto& child : map_->unitLayer()->children()) {
            guards += dynamic_cast<FixedEnemy*>(child.get()) != nullptr;
        }
        EXPECT_EQ(guards, c.guards);
        ASSERT_TRUE(map_->ground());
        EXPECT_EQ(map_->ground()->childCount(), 3);
        EXPECT_FLOAT_EQ(map_->ground()->children()[2]->position().y,
                        3 * map_->ground()->contentSize().height);
    }
    EXPECT_EQ(Background::backdropOf(6), (engine::Color4B{39, 24, 0, 255}));
    EXPECT_EQ(Background::backdropOf(2), (engine::Color4B{7, 24, 35, 255}));
}

TEST_F(BattlefieldMapTest, GuardsStandAtTwiceTheirLayoutPoint) {
    start(0, 0);
    // The default row: 1 (270, 1200); 1 (80, 410); 2 (220, 410).
    std::set<std::pair<float, float>> at;
    // Every child goes in, guns too. The set merges equal points, so a gun adds no entry as long
    // as it shares its guard's position, and a child standing anywhere else fails the comparison.
    for (const auto& g : map_->unitLayer()->children())
        at.insert({g->position().x, g->position().y});
    EXPECT_EQ(at, (std::set<std::pair<float, float>>{{540, 2400}, {160, 820}, {440, 820}}));
}

TEST_F(BattlefieldMapTest, TheOpeningPanShowsTheEnemyEndThenSlidesDownAndLetsTheFieldBeDragged) {
    Data::SAVE(KEY_MISSION, "1");
    scene_ = engine::Scene::create();
    // The map is built alone, without the battle screen, so its y can be read before any frame has
    // run. layer() takes no mission, hence the one saved above.
    map_ = Background::layer();
    EXPECT_FLOAT_EQ(containerY(), -2.2f * 960);
    scene_->addChild(map_);
    engine::Director::instance().runWithScene(scene_.get());
    // The two ticks bracket the end of the pan: 3 frames short of it the field must still be
    // moving and locked, 1 frame past it at rest and free.
    tick(framesFor(Background::kPanTime) - 3);
    EXPECT_LT(containerY(), 0);
    EXPECT_FALSE(map_->isDragging());
    tick(4);
    EXPECT_FLOAT_EQ(containerY(), 0);
    EXPECT_TRUE(map_->isDragging());
}

TEST_F(BattlefieldMapTest, DraggingMovesTheFieldAndStopsExactlyAtBothEnds) {
    start(1);
    drag(300, 250, 100);  // slow: no fling
    EXPECT_FLOAT_EQ(containerY(), -50);
    drag(300, 900, 100);
    EXPECT_FLOAT_EQ(containerY(), 0);
    // Four drags of 700 points ask for 2800, more than the 2112 there are, so the last one runs
    // into the end.
    for (int i = 0; i < 4; ++i) drag(900, 200, 100);
    EXPECT_FLOAT_EQ(containerY(), -2.2f * 960);
}

// A notch away from the player looks further up the field; the ends hold, and
// while the opening pan holds the field the wheel does nothing.
TEST_F(BattlefieldMapTest, TheMouseWheelPansTheFieldBetweenItsEnds) {
    Data::SAVE(KEY_MISSION, "1");
    scene_ = engine::Scene::create();
    map_ = Background::layer();
    scene_->addChild(map_);
    engine::Director::instance().runWithScene(scene_.get());
    tick();
    auto turn = [](float notches) {
        engine::Director::instance().keyDispatcher().wheelTurned({320, 480}, notches);
    };
    // Nothing is ticked between this reading and the check, so the pan itself cannot change y and
    // only the wheel could.
    const float panning = containerY();
    turn(1);
    EXPECT_FLOAT_EQ(containerY(), panning);
    tick(framesFor(Background::kPanTime) + 1);
    ASSERT_TRUE(map_->isDragging());
    struct Case {
        float notches, y;
    };
    // The cases build on each other, so their order matters. In steps, y goes 0, -1, -3, -2; then
    // 10 notches back would reach +8 and are held at 0, and 100 notches forward are held at the
    // far end.
    const Case cases[] = {{1, -Background::kWheelStep},
                          {2, -3 * Background::kWheelStep},
                          {-1, -2 * Background::kWheelStep},
                          {-10, 0},
                          {100, -2.2f * 960}};
    for (const Case& c : cases) {
        turn(c.notches);
        EXPECT_FLOAT_EQ(containerY(), c.y) << c.notches;
    }
}

TEST_F(BattlefieldMapTest, TouchesOnTheBuildBarNeverScrollTheField) {
    start(1);
    const float floor = 0.19f * 960;
    // What counts is where the finger goes down. A touch starting at 182.4, the bar's upper edge,
    // never scrolls, however far up it goes; one starting a point higher keeps scrolling even as
    // it passes down over the bar.
    drag(floor, floor + 300, 100);
    EXPECT_FLOAT_EQ(containerY(), 0);
    drag(floor + 1, floor - 299, 100);
    EXPECT_FLOAT_EQ(containerY(), -300);
}

TEST_F(BattlefieldMapTest, AQuickDragFlingsOnClampedButNotATapOrASlowDrag) {
    start(1);
    // The speed v is travel over time, 100 / 100 = 1. The fling lasts v seconds and covers travel
    // times v, here 100 points more on top of the 100 dragged.
    drag(600, 500, 2);  // t = 100: v = 1, 1 s to y - 100 - 100
    EXPECT_DOUBLE_EQ(map_->flingTime(), 100);
    EXPECT_DOUBLE_EQ(map_->flingDistance(), 100);
    tick(framesFor(1) + 1);
    EXPECT_NEAR(containerY(), -200, 0.01);

    drag(600, 592, 1);  // a tap: the finger's 8 points, no more
    tick(30);
    EXPECT_NEAR(containerY(), -208, 0.01);

    drag(600, 500, 5);  // t = 250 is too slow
    EXPECT_DOUBLE_EQ(map_->flingTime(), 250);
    tick(30);
    EXPECT_NEAR(containerY(), -308, 0.01);

    // The drag alone would take y from -308 to +292, so it already stops at 0. At v = 600 / 50 =
    // 12 the fling then pushes against the end, and the long wait shows that y stays there.
    drag(300, 900, 1);  // fast and far: clamped at the top
    tick(framesFor(60) + 1);
    EXPECT_FLOAT_EQ(containerY(), 0);
}

TEST_F(BattlefieldMapTest, ANewTouchStopsAFlingWhereItIs) {
    start(1);
    // Left alone it would cover 500 * 2.5 = 1250 points and rest at -1750, short of the end at
    // -2112. So only the new touch can be what stops it.
    drag(800, 300, 4);  // t = 200, v = 2.5: a 2.5 s fling toward the bottom end
    tick(5);
    const float during = containerY();
    EXPECT_LT(during, -500);
    touches().touchDown(2, {320, 600});
    tick(20);
    EXPECT_FLOAT_EQ(containerY(), during);
    touches().touchUp(2, {320, 600});
}

TEST_F(BattlefieldMapTest, AFlingWithinOneFrameIsTimedAsOneFrame) {
    start(1);
    // Down and up share one input time. A measured time of 0 would leave the speed a division by
    // zero, so a floor of one frame applies.
    drag(600, 500, 0);
    EXPECT_NEAR(map_->flingTime(), Background::kClockTicksPerFrame / 200, 1e-3);
    tick(30);
    EXPECT_LT(containerY(), -100);
}

TEST_F(BattlefieldMapTest, AFlickOfAFewFramesFlingsAndATenFrameDragDoesNot) {
    struct Case {
        int frames;
        bool flings;
    };
    // At 4 frames t = 200, and the fling adds 150 * 0.75 = 112.5 points to the 150 dragged. At 10
    // frames t = 500 and only the drag remains.
    for (const Case& c : {Case{1, true}, Case{3, true}, Case{4, true}, Case{10, false}}) {
        SCOPED_TRACE(c.frames);
        start(1);
        // The finger moves 150 points upward (the field goes down), one step a frame.
        touches().touchDown(1, {320, 500});
        for (int i = 1; i <= c.frames; ++i) {
            tick();
            touches().touchMove(1, {320, 500 - 150.0f * float(i) / float(c.frames)});
        }
        touches().touchUp(1, {320, 350});
        EXPECT_EQ(map_->flingTime() < Background::kFlingTimeLimit, c.flings) << map_->flingTime();
        tick(framesFor(3));
        if (c.flings) {
            EXPECT_LT(containerY(), -160);
        } else {
            EXPECT_FLOAT_EQ(containerY(), -150);
        }
    }
}

// Replays a flick keyed by shown frames, as a script does.
struct FlickInput : engine::FrameInput {
    // Hands out one event per call, and only on its exact frame. Events must therefore be queued
    // in ascending order: one whose frame has passed would hold back all those behind it.
    bool poll(uint64_t frame, engine::HostEvent& e) override {
        if (next == events.size() || events[next].first != frame) return false;
        e = events[next++].second;
        // How the field was timed before: every touch in fixed steps.
        auto& director = engine::Director::instance();
        // Overrides the input time before the caller gets the event. The director counts fixed
        // steps, so at 2x a flick of 2 shown frames measures 4, which is t = 200 instead of 100.
        if (timedInSteps) director.touchDispatcher().setInputTime(director.frameCount());
        return true;
    }
    std::vector<std::pair<uint64_t, engine::HostEvent>> events;
    size_t next = 0;
    bool timedInSteps = false;
};

class FlickTest : public BattlefieldMapTest {
  public:
    // A flick 150 points upward, released `frames` shown frames after it went
    // down, run by the main loop at `speed`; the field's place once the fling
    // has run out.
    float flick(int speed, int frames, bool timedInSteps) {
        start(1);
        engine::Director::instance().setStepsPerFrame(speed);
        FlickInput input;
        input.timedInSteps = timedInSteps;
        auto at = [&](uint64_t frame, engine::HostEvent::Type type, float y) {
            engine::HostEvent e;
            e.type = type;
            e.position = {320, y};
            e.inDesignPoints = true;
            e.touchId = 1;
            input.events.push_back({frame, e});
        };
        at(1, engine::HostEvent::Type::TouchDown, 500);
        // Unlike in drag(), the moves stop one step short of the release point. With 2 frames the
        // field is dragged only 75 points, while the fling is still reckoned from the full 150.
        for (int i = 1; i < frames; ++i)
            at(1 + i, engine::HostEvent::Type::TouchMove, 500 - 150.0f * i / frames);
        at(1 + frames, engine::HostEvent::Type::TouchUp, 350);
        engine::HeadlessWindow window;
        engine::MainLoop loop(window);
        // The loop gets a plain pointer; input is declared before it and so outlives it.
        loop.setInput(&input);
        loop.setFrameLimit(400);  // 13 s at 1x: any fling here is over
        loop.run();
        return containerY();
    }
};

// Gestures are timed in shown frames: the same flick lands in the same place
// at 1x, 2x and 4x. Timed in fixed steps, as the field once was, a 2x flick
// lasts twice as long, so it flings less far or not at all.
TEST_F(FlickTest, AFlickFlingsToTheSamePlaceAtEverySpeed) {
    std::map<int, float> atNormal;
    for (int frames : {1, 2, 3, 4, 5}) {
        // Speed 1 has to come first: it stores the place that the faster runs are compared with.
        for (int speed : {1, 2, 4}) {
            SCOPED_TRACE(testing::Message() << frames << " frames at " << speed << "x");
            const float y = flick(speed, frames, false);
            if (speed == 1) atNormal[frames] = y;
            EXPECT_FLOAT_EQ(y, atNormal[frames]);
        }
        // 4 frames or fewer fling (t = 50 a frame, under 250); 5 do not.
        EXPECT_EQ(atNormal[frames] < -160, frames <= 4) << frames << ": " << atNormal[frames];
    }
    // At 1x a step and a shown frame are the same, so both ways of timing agree: 75 dragged plus
    // 150 * 1.5 flung, y = -300.
    EXPECT_FLOAT_EQ(flick(1, 2, true), atNormal[2]);
    // 75 dragged plus 150 * 0.75 = 112.5 flung.
    EXPECT_FLOAT_EQ(flick(2, 2, true), -187.5f);  // t = 200: v = 0.75
    EXPECT_FLOAT_EQ(flick(2, 3, true), -100);     // t = 300: only the drag
}

TEST_F(BattlefieldMapTest, ACraterFadesAndIsGoneSevenSecondsAfterItWasMade) {
    start(1, 0);
    const int before = map_->mapLayer()->childCount();
    map_->makeCrater({320, 400}, true);
    ASSERT_EQ(map_->mapLayer()->childCount(), before + 1);
    // Full opacity holds for 2.4 s and the fade takes the other 4.6 s. At 30 frames a second the
    // checks fall at frames 71, 208 and 211, around the end at 210.
    tick(framesFor(2.4f) - 1);
    EXPECT_EQ(map_->mapLayer()->children().back()->opacity(), 255);
    tick(framesFor(4.6f) - 1);
    EXPECT_EQ(map_->mapLayer()->childCount(), before + 1);
    tick(3);
    EXPECT_EQ(map_->mapLayer()->childCount(), before);
}

TEST(MissionLayoutsTest, EveryDrawnGuardStaysInsideItsNotationAndOnTheField) {
    engine::Random::game().setSeed(3);
    for (int mission = 0; mission <= 51; ++mission) {
        SCOPED_TRACE(mission);
        const auto& spots = MissionLayouts::spotsOf(mission);
        // Collects the kinds drawn at each spot over all rounds. The 200 rounds are there so that
        // even a wide span shows every one of its kinds, as the last loop demands.
        std::vector<std::set<int>> kindsSeen(spots.size());
        for (int round = 0; round < 200; ++round) {
            const auto placed = MissionLayouts::drawGuards(mission);
            ASSERT_EQ(placed.size(), spots.size());
            for (size_t i = 0; i < spots.size(); ++i) {
                const GuardSpot& s = spots[i];
                const GuardPlacement& g = placed[i];
                EXPECT_GE(g.kind, s.kind);
                EXPECT_LT(g.kind, s.kind + s.kindSpan);
                EXPECT_GE(g.kind, 1);
                EXPECT_LE(g.kind, 10);
                kindsSeen[i].insert(g.kind);
                EXPECT_EQ(g.point.x, s.x);
                // A spot with a shared height takes its y from a draw made for several guards, so
                // its own range is not checked. The field limits below still apply to it.
                if (s.shared == GuardSpot::Shared::None) {
                    EXPECT_GE(g.point.y, s.yLow);
                    EXPECT_TRUE(g.point.y < s.yHigh || s.yHigh == s.yLow);
                }
                // Layout points are at half scale, hence the doubling. The y limits are 240, just
                // above the player base at 230, and 2891, where the enemy base stands.
                EXPECT_GT(2 * g.point.x, 0);
                EXPECT_LT(2 * g.point.x, 640);
                EXPECT_GT(2 * g.point.y, 0.25 * 960);
                EXPECT_LT(2 * g.point.y, 3.1 * 960 - 85);
            }
        }
        for (size_t i = 0; i < spots.size(); ++i)
            EXPECT_EQ(static_cast<int>(kindsSeen[i].size()), spots[i].kindSpan) << "guard " << i;
    }
}

TEST(MissionLayoutsTest, MissionThirtySharesItsTwoDrawnHeightsBetweenPairs) {
    engine::Random::game().setSeed(5);
    for (int round = 0; round < 50; ++round) {
        const auto g = MissionLayouts::drawGuards(30);
        EXPECT_EQ(g[1].point.y, g[2].point.y);
        EXPECT_EQ(g[3].point.y, g[4].point.y);
        EXPECT_GE(g[1].point.y, 350);
        EXPECT_LT(g[1].point.y, 450);
        EXPECT_GE(g[3].point.y, 520);
        EXPECT_LT(g[3].point.y, 600);
        // Drawn heights are whole numbers.
        EXPECT_EQ(g[1].point.y, std::floor(g[1].point.y));
    }
}

TEST(MissionLayoutsTest, MapsRunOneToSixWithMissionFiftyOnSix) {
    for (int m = 1; m <= 49; ++m) EXPECT_EQ(MissionLayouts::mapOf(m), (m - 1) % 6 + 1) << m;
    EXPECT_EQ(MissionLayouts::mapOf(50), 6);
    // Below 1 the cycle's formula fails: in C++ (-4 - 1) % 6 + 1 is -4, which is no map, so map 1
    // is the fallback.
    EXPECT_EQ(MissionLayouts::mapOf(-4), 1);
}

}  // namespace
