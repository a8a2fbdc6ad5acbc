// The map's tip sequences as a player meets them: the first battle (its
// timers, field moves, pauses and the taps that order tanks), the guard
// warning of stage 2, the boss warning, and which of them a battle starts.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/backend/Image.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/ui/Globals.h"
#include "tests/unit/game/screens/battle/TutorialFixture.h"

namespace {

class BattleTutorialsTest : public TutorialTest {
  protected:
    // A first battle, run until its first tip shows.
    void startFirstBattle(int mission = 1) {
        Data::SET_HAVE_TUTORIAL(1, false);
        start(mission);
        ASSERT_TRUE(fullMask()) << "the mask holds the screen between the pan and the first tip";
        ASSERT_EQ(mapTip(), nullptr);
        tick(framesFor(1.2f));
        ASSERT_TRUE(mapTip());
    }
    // Taps the waiting tip and waits out the field's move and the pause after it.
    void tapAndSettle(float seconds) {
        tapTip(mapTip());
        tick(framesFor(seconds) + 1);
    }
    // From the first tip to the first build tip, by taps.
    void toTheFirstBuildTip() {
        tapAndSettle(1.3f);
        tapAndSettle(1.3f);
        ASSERT_EQ(text(mapTip()), "Tap to build your tank.");
    }
    int builds() const { return ai_->makerList.size(); }
};

TEST_F(BattleTutorialsTest, TheFirstTipsEndByTimeAndTheFieldShowsBothEndsInBetween) {
    startFirstBattle();
    Tutorial* base = mapTip();
    EXPECT_FALSE(fullMask());
    EXPECT_EQ(text(base), "This is your Base.");
    EXPECT_EQ(base->frame()->position(), (engine::Vec2{320, 224}));
    EXPECT_EQ(base->frame()->contentSize(), (engine::Size{520, 92}));
    EXPECT_TRUE(battleRuns());

    tick(framesFor(5));  // no tap: the timer goes on
    EXPECT_EQ(mapTip(), nullptr);
    EXPECT_TRUE(fullMask());
    tick(framesFor(1.3f) + 1);
    EXPECT_FLOAT_EQ(containerY(), -2.2f * 960);
    EXPECT_FALSE(fullMask());
    ASSERT_EQ(text(mapTip()), "Enemies attack from here.");
    EXPECT_EQ(mapTip()->frame()->position(), (engine::Vec2{320, 0.9f * 960}));

    EXPECT_EQ(mapTip()->frame()->contentSize().width, 420) << "clear of the speed button";
    tapAt({320, 500});  // a tap anywhere, outside the frame, instead of the timer
    EXPECT_EQ(mapTip(), nullptr);
    EXPECT_TRUE(fullMask());
    tick(framesFor(1.3f) + 1);
    EXPECT_FLOAT_EQ(containerY(), 0);
    ASSERT_EQ(text(mapTip()), "Tap to build your tank.");
    // The tapped step's timer was cancelled: it does not run again and end this tip.
    engine::Ptr<Tutorial> build(mapTip());  // held, so a new tip cannot take its address
    tick(framesFor(5));
    EXPECT_EQ(build->parent(), scene_.get());
    EXPECT_EQ(mapTips(), 1);
    EXPECT_FALSE(map_->isDragging());
}

TEST_F(BattleTutorialsTest, TheBuildTipsPauseTheBattleAndTheirTapsOrderTanks) {
    startFirstBattle();
    toTheFirstBuildTip();
    EXPECT_FALSE(battleRuns()) << "the battle waits for the first order";
    EXPECT_EQ(mapTip()->frame()->position(), firstTankButton());
    tick(framesFor(20));
    ASSERT_EQ(text(mapTip()), "Tap to build your tank.") << "no timer ends it";

    press(bar_->tankButton(1));  // where a finger goes: the button's centre
    EXPECT_EQ(builds(), 1) << "the same tap orders the tank";
    EXPECT_EQ(mapTip(), nullptr);
    EXPECT_TRUE(fullMask());
    EXPECT_TRUE(battleRuns());
    tick(framesFor(1));
    EXPECT_FALSE(fullMask());
    ASSERT_TRUE(mapTip());
    EXPECT_EQ(text(mapTip()), "Great! Your tank is being built. Tap to build more.");
    EXPECT_FALSE(battleRuns());

    press(bar_->tankButton(1));
    EXPECT_EQ(builds(), 2);
    ASSERT_TRUE(mapTip());
    EXPECT_FALSE(mapTip()->frame()->isVisible());
    EXPECT_FALSE(mapTip()->arrow()->isVisible());
    EXPECT_EQ(text(mapTip()),
              "Tanks will auto aim at enemies after construction.  Gold "
              "restores over time.");
    EXPECT_TRUE(battleRuns());
    // Ten seconds of watching, or less: a tap anywhere, even on the tank
    // button, ends the tip at once and orders nothing.
    const int gold = bar_->getCurrentMoney();
    tick(framesFor(1.5f));
    EXPECT_NE(text(mapTip()).find("Tanks will auto aim"), std::string::npos);
    press(bar_->tankButton(1));
    EXPECT_GE(bar_->getCurrentMoney(), gold) << "no tank was paid for";
    EXPECT_EQ(builds(), 2);
    ASSERT_TRUE(mapTip());
    EXPECT_EQ(text(mapTip()),
              "If you have enough gold, you can build as many tanks as "
              "you like. Build another tank.");
    EXPECT_FALSE(battleRuns());

    press(bar_->tankButton(1));
    EXPECT_TRUE(battleRuns());
    ASSERT_TRUE(mapTip());
    EXPECT_EQ(text(mapTip()), "Drag to see the other side of the battlefield.");
    EXPECT_TRUE(map_->isDragging());
    swipe({320, 600}, {320, 500});
    EXPECT_FLOAT_EQ(containerY(), -100) << "touches reach the map under the text";
    swipe({320, 957}, {320, 857});
    EXPECT_FLOAT_EQ(containerY(), -100) << "but for the topmost 6 points";
    tapTip(mapTip());
    EXPECT_TRUE(mapTip()) << "this tip takes no tap";
    tick(framesFor(5) + 1);
    EXPECT_EQ(mapTip(), nullptr);
    EXPECT_FALSE(fullMask());
    EXPECT_TRUE(battleRuns());
    EXPECT_FALSE(Data::GET_HAVE_TUTORIAL(1)) << "only a won battle sets the first flag";
}

TEST_F(BattleTutorialsTest, TheGuardWarningShowsOnlyInStageTwoAfterTheFirstBattle) {
    struct Case {
        int mission;
        bool firstSeen, guardsSeen;
        const char* firstText;  // null: dragging at once
        bool skipFirstTips = false;
    };
    const Case cases[] = {
        {2, true, false, "Beware of the guards!"},
        {2, false, false, "This is your Base."},
        {3, true, false, nullptr},
        {2, true, true, nullptr},
        {1, true, false, nullptr},
        {2, false, false, nullptr, true},  // a run started past stage 1, first battle unplayed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mission << c.firstSeen << c.guardsSeen);
        useWindow(640, 960);
        Data::SET_HAVE_TUTORIAL(1, c.firstSeen);
        Data::SET_HAVE_TUTORIAL(4, c.guardsSeen);
        Globals::instance()->setSkipsFirstBattleTips(c.skipFirstTips);
        start(c.mission);
        Globals::instance()->setSkipsFirstBattleTips(false);
        EXPECT_EQ(fullMask(), c.firstText != nullptr);
        EXPECT_EQ(map_->isDragging(), c.firstText == nullptr);
        tick(framesFor(1.2f));
        if (!c.firstText) {
            EXPECT_EQ(mapTip(), nullptr);
            continue;
        }
        ASSERT_TRUE(mapTip());
        EXPECT_EQ(text(mapTip()).rfind(c.firstText, 0), 0u) << text(mapTip());
    }
}

TEST_F(BattleTutorialsTest, TheGuardWarningEndsByTapOrAfterTenSecondsAndFlushesItsFlag) {
    for (bool tap : {true, false}) {
        SCOPED_TRACE(tap);
        useWindow(640, 960);
        Data::SET_HAVE_TUTORIAL(4, false);
        start(2, 0);
        for (int i = 0; i < 120 && !mapTip(); ++i) tick();  // to the frame it shows
        Tutorial* tip = mapTip();
        ASSERT_TRUE(tip);
        EXPECT_EQ(tip->frame()->position(), (engine::Vec2{320, 800}));
        EXPECT_EQ(text(tip),
                  "Beware of the guards!\n They can't move, but they have long range "
                  "and high defense. It's a good idea to use Heavy tanks to absorb "
                  "damage.");
        EXPECT_TRUE(battleRuns()) << "the battle goes on under the warning";
        EXPECT_FALSE(map_->isDragging());
        if (tap) {
            tapTip(tip);
        } else {
            tick(framesFor(10) - 3);  // one frame went by in battleRuns()
            EXPECT_TRUE(mapTip());
            tick(4);
        }
        EXPECT_EQ(mapTip(), nullptr);
        EXPECT_TRUE(map_->isDragging());
        EXPECT_TRUE(flushedFlag(4));
    }
}

TEST_F(BattleTutorialsTest, TheBossWarningLetsTouchesThroughAndIsSeenAfterEightSeconds) {
    Data::SET_HAVE_TUTORIAL(5, false);
    start(5);
    ai_->createBoos();
    Tutorial* tip = mapTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(text(tip).rfind("Be careful! The enemy has built a commander tank.", 0), 0u);
    EXPECT_FALSE(tip->frame()->isVisible());
    ASSERT_TRUE(tip->label() && tip->textBox());
    // Low on the field: below the sign over the boss's way in, and its whole
    // top half, and above the bar's counters and the gold pop-up over them.
    const engine::Rect box = tip->textBox()->boundingBox();
    EXPECT_LT(box.maxY(), 0.5f * 960);
    auto* battleBar = dynamic_cast<BattleBar*>(bar_);
    ASSERT_TRUE(battleBar);
    battleBar->showGold(10, true);
    const engine::Node* gold = scene_->getChildByTag(PlayerBagLayer::kGoldTipTag);
    ASSERT_TRUE(gold);
    EXPECT_GT(box.minY(), gold->boundingBox().maxY() + 20);  // as it drops in from 20 above
    swipe({320, 600}, {320, 500});
    EXPECT_FLOAT_EQ(containerY(), -100);
    EXPECT_TRUE(battleRuns());
    tick(framesFor(8) - 2);
    EXPECT_TRUE(mapTip());
    EXPECT_FALSE(Data::GET_HAVE_TUTORIAL(5));
    tick(3);
    EXPECT_EQ(mapTip(), nullptr);
    EXPECT_TRUE(flushedFlag(5));
}

// The battle screen's warning sign comes through the director's link: over
// the boss, near the top of the window, gone once it has blinked (3.7 s).
TEST_F(BattleTutorialsTest, TheBossBringsTheBlinkingWarningSignOverItself) {
    start(5);
    ai_->createBoos();
    engine::SpriteFrame* sign =
        engine::SpriteFrameCache::instance().spriteFrameByName("icon_warning.png");
    ASSERT_TRUE(sign);
    const auto signs = [&] {
        std::vector<engine::Sprite*> found;
        for (const auto& child : scene_->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            if (sprite && sprite->isFrameDisplayed(sign)) found.push_back(sprite);
        }
        return found;
    };
    ASSERT_EQ(signs().size(), 1u);
    ASSERT_FALSE(ai_->enemyList.empty());
    const Elements* boss = ai_->enemyList.at(ai_->enemyList.size() - 1);  // the newest
    EXPECT_TRUE(boss->boss);
    EXPECT_FLOAT_EQ(signs()[0]->position().x, boss->position().x);
    EXPECT_FLOAT_EQ(signs()[0]->position().y, 0.91f * 960);
    tick(framesFor(3.7f) + 2);
    EXPECT_TRUE(signs().empty());
}

// Shots of the first tip in both languages, in shots/ of the build folder: its
// yellow frame lies over the base, drawn above the field and the bar.
TEST_F(BattleTutorialsTest, TheFirstTipIsDrawnAroundTheBaseInBothLanguages) {
    for (const char* language : {"0", "1"}) {
        SCOPED_TRACE(language);
        useWindow(640, 960);
        Data::SAVE(KEY_LANGUAGE, language);
        startFirstBattle();
        EXPECT_EQ(text(mapTip()), language[0] == '0' ? "This is your Base." : "这里是你的基地。");
        tick(2, true);
        std::filesystem::create_directories("shots");
        EXPECT_TRUE(renderer_->savePng(std::string("shots/tutorial_base_") +
                                       (language[0] == '0' ? "en" : "zh") + ".png"));
        engine::Image frame;
        ASSERT_TRUE(renderer_->readPixels(frame));
        // The frame's top edge at y = 224 + 46, left of the arrow.
        bool yellow = false;
        for (int dy = -4; dy <= 4 && !yellow; ++dy) {
            const engine::Color4B c = frame.pixel(200, 960 - 270 + dy);
            yellow = c.r > 200 && c.g > 200 && c.b < 160;
        }
        EXPECT_TRUE(yellow);
    }
}

// A first battle played in a boss stage: the warning ends without taking the
// tip the battle waits on.
TEST_F(BattleTutorialsTest, TheBossWarningEndingLeavesAFirstBattleTipInPlace) {
    Data::SET_HAVE_TUTORIAL(5, false);
    startFirstBattle(5);
    toTheFirstBuildTip();
    press(bar_->tankButton(1));
    tick(framesFor(1));
    press(bar_->tankButton(1));  // the ten seconds of watching: the battle runs
    tick(framesFor(5));
    ai_->createBoos();
    EXPECT_EQ(mapTips(), 2);
    tick(framesFor(5) + 1);
    EXPECT_EQ(mapTips(), 2) << "the watching tip went, the build tip came, the warning stays";
    tick(framesFor(3) + 1);
    ASSERT_EQ(mapTips(), 1);
    EXPECT_EQ(text(mapTip()).rfind("If you have enough gold", 0), 0u);
    press(bar_->tankButton(1));
    EXPECT_TRUE(battleRuns());
}

}  // namespace
