// The build bar's tips: the new-tank announcement, the upgrade-panel tour it
// leads into, the special-weapon tour and its gift, and the two never open
// at once.

#include <gtest/gtest.h>

#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/unit/game/screens/battle/TutorialFixture.h"

namespace {

// Adds to the tutorial fixture what the bar's tips need: positions in screen terms, a count of the
// tips showing, and a home bar without a battle.
class BarTutorialsTest : public TutorialTest {
  protected:
    // Where a tip's frame stands on the screen.
    static engine::Vec2 onScreen(const Tutorial* tip) {
        // The frame's position is relative to the tip, so the tip converts it; that makes it
        // comparable with the place of a button, which has another parent.
        return tip->convertToWorldSpace(tip->frame()->position());
    }
    // The default slack is for frames placed over buttons; tests pass 0.01 for fixed label
    // positions and 4 on the weapon page after its slide.
    static void expectNear(engine::Vec2 a, engine::Vec2 b, float within = 1.5f) {
        EXPECT_NEAR(a.x, b.x, within);
        EXPECT_NEAR(a.y, b.y, within);
    }
    // Counts by tag instead of fetching one child by it, since a lookup would hide a second tip
    // with the same tag.
    int barTips() const {
        int n = 0;
        for (const auto& child : bar_->children()) n += child->tag() == PlayerBagLayer::kTipTag;
        return n;
    }
    // The counts follow KEY_BOMBS_UNLOCKED directly, so kind 1 is the next key after it and kind 3
    // the third.
    int bombs(int kind) const { return Data::LOAD(static_cast<KEYS>(KEY_BOMBS_UNLOCKED + kind)); }
    // A bar in home mode on a scene of its own.
    void startHome() {
        scene_ = engine::Scene::create();
        bar_ = HomeBar::create();
        scene_->addChild(bar_, 10, PlayerBagLayer::kTag);
        engine::Director::instance().runWithScene(scene_.get());
        tick();
    }
};

// Tanks 2 and 3 are both new, but just the lower kind gets a tip. Both wear the new badge, and
// tapping tank 2 clears its flag alone, so tank 3 still counts as new afterwards.
TEST_F(BarTutorialsTest, OnlyTheFirstNewTankIsAnnouncedAndItsTapSelectsIt) {
    for (int kind : {2, 3}) {
        Data::SET_HAVE_PLAIN(kind, true);
        Data::SET_PLAIN_IS_NEW(kind, true);
    }
    start(3);
    Tutorial* tip = barTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(barTips(), 1);
    expectNear(onScreen(tip), bar_->tankButton(2)->convertToWorldSpaceAR({0, 0}));
    EXPECT_EQ(tip->frame()->contentSize(), (engine::Size{102, 132}));
    EXPECT_EQ(text(tip),
              "Congratulations! You got a new tank!\nHeavy tanks have good defense but "
              "little attack.");
    EXPECT_EQ(tip->label()->color(), (engine::Color3B{200, 200, 150}));
    for (int kind : {2, 3})
        EXPECT_TRUE(bar_->tankButton(kind)->getChildByTag(PlayerBagLayer::kNewTag));
    EXPECT_TRUE(bar_->isTutorialStepOpen());

    // Flag 2 is set (the tour was seen): the tap orders the tank and ends it all.
    press(bar_->tankButton(2));
    EXPECT_EQ(barTip(), nullptr);
    EXPECT_FALSE(Data::GET_PLAIN_IS_NEW(2));
    EXPECT_TRUE(Data::GET_PLAIN_IS_NEW(3));
    EXPECT_EQ(ai_->makerList.size(), 1);
    EXPECT_FALSE(bar_->isTutorialStepOpen());
}

// With flag 2 unset, the tap on the announced tank leads into the tour instead of ending the tips.
// The two window heights have different places for the first and last tip, which are given in
// screen coordinates.
TEST_F(BarTutorialsTest, TheUpgradeTourTakesFourTapsPicksItsPlacesByHeightAndSetsItsFlag) {
    struct Case {
        int height;
        float firstY, lastY;
    };
    for (const Case& c : {Case{960, 350, 906}, Case{1136, 394, 1068}}) {
        SCOPED_TRACE(c.height);
        useWindow(640, c.height);
        // Both flags are set again for each height, because the round before has set the tour's
        // flag and used up the new tank.
        Data::SET_HAVE_TUTORIAL(2, false);
        Data::SET_PLAIN_IS_NEW(2, true);
        start(3);
        press(bar_->tankButton(2));
        const char* texts[] = {
            "You can view and upgrade your tanks here. With upgrades, tanks may gain a new attack "
            "mode.",
            "Here you can increase max gold capacity. You also carry more gold at the beginning "
            "of the fight.",
            "Here you can upgrade the gold growth rate.",
            "When everything is ready, go on to the next campaign.",
        };
        for (int step = 0; step < 4; ++step) {
            SCOPED_TRACE(step);
            Tutorial* tip = barTip();
            ASSERT_TRUE(tip);
            EXPECT_EQ(text(tip), texts[step]);
            // The fourth tip no longer counts as an open step, and the tour's flag is already set
            // while it shows. The tour is thus recorded as seen before the last tap.
            EXPECT_TRUE(bar_->isTutorialStepOpen() == (step < 3));
            EXPECT_EQ(Data::GET_HAVE_TUTORIAL(2), step == 3);
            if (step == 0) expectNear(onScreen(tip), {320, c.firstY});
            if (step == 3) expectNear(onScreen(tip), {512, c.lastY});
            tapTip(tip);
            // Tapping through the bar's tour must not bring up a tip on the map.
            EXPECT_EQ(mapTips(), 0);
        }
        EXPECT_EQ(barTip(), nullptr);
        EXPECT_TRUE(flushedFlag(2));
    }
}

// Level 1 carries 5 bombs and 4 are held, so the gift of three gives 4 + 3 = 7: the capacity
// doesn't cut it to 5.
TEST_F(BarTutorialsTest, TheWeaponTourSlidesThePageInAndGivesThreeSuperBombsPastTheCapacity) {
    Data::SAVE(KEY_BOMBS_UNLOCKED, "1");
    Data::SET_HAVE_TUTORIAL(3, false);
    Data::SET_BOMB_LEVEL(1, 1);  // carries 5
    Data::SET_BOMB_COUNT(1, 4);
    start(3);
    Tutorial* tip = barTip();
    ASSERT_TRUE(tip);
    EXPECT_TRUE(bar_->isTutorialStepOpen());
    EXPECT_EQ(text(tip), "New function: Special weapon!\nTap here to show Special weapon.");
    expectNear(tip->label()->position(), {450, 284}, 0.01f);  // moved in battle
    // Noted before the slide, since the page's move is measured from here: 0.97 of the 640 wide
    // window, or 620.8 to the left.
    const float bombX = bar_->bombButton(1)->position().x;

    press(bar_->getChildByTag(PlayerBagLayer::kArrowTag));
    // One tick beyond the 0.35 s of the slide, so the button has reached its final place.
    tick(framesFor(0.35f) + 1);
    EXPECT_FLOAT_EQ(bar_->bombButton(1)->position().x, bombX - 0.97f * 640);
    const char* starts[] = {"Super bomb.", "Laser shooter.", "Magnetic vortex."};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        tip = barTip();
        ASSERT_TRUE(tip);
        // Searching backwards from position 0 can match just at the start, so this tests for a
        // prefix.
        EXPECT_EQ(text(tip).rfind(starts[step], 0), 0u);
        EXPECT_EQ(tip->label()->color(), (engine::Color3B{215, 165, 127}));
        expectNear(onScreen(tip), bar_->bombButton(step + 1)->convertToWorldSpaceAR({0, 0}), 4);
        // Unlike the upgrade tour, this one sets its flag after the last tap, together with the
        // gift.
        EXPECT_EQ(Data::GET_HAVE_TUTORIAL(3), false);
        tapTip(tip);
    }
    EXPECT_EQ(barTip(), nullptr);
    EXPECT_EQ(bombs(1), 7);
    // The number on the button must follow the gift as well, not just the saved count.
    EXPECT_EQ(
        dynamic_cast<engine::Label*>(bar_->bombButton(1)->getChildByTag(PlayerBagLayer::kCountTag))
            ->string(),
        "7");
    bool glows = false;
    for (const auto& c : bar_->bombButton(1)->children())
        glows |= dynamic_cast<engine::ParticleSystem*>(c.get()) != nullptr;
    EXPECT_TRUE(glows);
    EXPECT_FALSE(bar_->isTutorialStepOpen());
    EXPECT_TRUE(flushedFlag(3));
    EXPECT_EQ(bombs(1), 7);
}

// The node's box from its own origin to its content size, carried through its parents' transforms.
// Boxes of nodes under different parents can then be compared for overlap.
engine::Rect worldBox(const engine::Node& node) {
    return node.nodeToWorldTransform().applyToRect(
        {0, 0, node.contentSize().width, node.contentSize().height});
}

// A tip's text never lies over the spot it explains nor over the counters the
// player reads while it shows: the tour of the upgrade panel at both heights,
// and the weapon tip over the gold and gem counters.
TEST_F(BarTutorialsTest, ATipsTextLeavesItsSpotAndTheCountersInView) {
    for (int height : {960, 1136}) {
        SCOPED_TRACE(height);
        useWindow(640, height);
        Data::SET_HAVE_TUTORIAL(2, false);
        Data::SET_PLAIN_IS_NEW(2, true);
        start(3);
        press(bar_->tankButton(2));
        for (int step = 0; step < 4; ++step) {
            Tutorial* tip = barTip();
            ASSERT_TRUE(tip && tip->textBox() && tip->frame());
            EXPECT_FALSE(worldBox(*tip->textBox()).intersects(worldBox(*tip->frame()))) << step;
            tapTip(tip);
        }
    }
    // The loop above has left tour 2 seen and tank 2 no longer new, so the weapon tip is the first
    // to come up here.
    Data::SAVE(KEY_BOMBS_UNLOCKED, "1");
    Data::SET_HAVE_TUTORIAL(3, false);
    start(3);
    tick(framesFor(1));  // the bar has risen
    Tutorial* tip = barTip();
    ASSERT_TRUE(tip && tip->textBox());
    const engine::Rect text = worldBox(*tip->textBox());
    // The casts bring both labels to one pointer type, which the braced list needs.
    for (const engine::Node* counter : {static_cast<const engine::Node*>(bar_->goldLabel()),
                                        static_cast<const engine::Node*>(bar_->gemLabel())})
        EXPECT_FALSE(text.intersects(worldBox(*counter)));
}

// Anywhere on the framed spot, also beside the narrow arrow, opens the page:
// the weapon tips never point at the tank page.
TEST_F(BarTutorialsTest, ATapOnTheWeaponTipsSpotBesideTheArrowStillOpensThePage) {
    Data::SAVE(KEY_BOMBS_UNLOCKED, "1");
    Data::SET_HAVE_TUTORIAL(3, false);
    start(3);
    ASSERT_TRUE(barTip());
    const float bombX = bar_->bombButton(1)->position().x;
    tapAt({575, 68});  // inside the frame's left part, well left of the arrow
    tick(framesFor(0.35f) + 1);
    // The same shift of 620.8 as for a tap on the arrow itself.
    EXPECT_FLOAT_EQ(bar_->bombButton(1)->position().x, bombX - 0.97f * 640);
    ASSERT_TRUE(barTip());
    EXPECT_EQ(text(barTip()).rfind("Super bomb.", 0), 0u);
}

TEST_F(BarTutorialsTest, AWeaponTourMetWithANewTankWaitsForTheTankTipsToEnd) {
    struct Case {
        bool tourSeen;
        // One tap for the announcement, and four more for the upgrade tour if it hasn't been seen:
        // 1 or 1 + 4 = 5.
        int tapsBefore;  // taps until the weapon tour's first tip
    };
    for (const Case& c : {Case{true, 1}, Case{false, 5}}) {
        SCOPED_TRACE(c.tourSeen);
        useWindow(640, 960);
        Data::SAVE(KEY_BOMBS_UNLOCKED, "1");
        Data::SET_HAVE_TUTORIAL(2, c.tourSeen);
        Data::SET_HAVE_TUTORIAL(3, false);
        Data::SET_PLAIN_IS_NEW(2, true);
        startHome();
        for (int tap = 0; tap < c.tapsBefore; ++tap) {
            SCOPED_TRACE(tap);
            ASSERT_TRUE(barTip());
            EXPECT_EQ(text(barTip()).rfind("New function", 0), std::string::npos);
            // The last tank tip is exempt because the upgrade tour's final tip doesn't hold a step
            // open.
            EXPECT_TRUE(bar_->isTutorialStepOpen() || tap == c.tapsBefore - 1);
            tapTip(barTip());
            // The weapon tip may appear as soon as the last tank tip goes, but never beside one.
            EXPECT_LE(barTips(), 1);
        }
        ASSERT_TRUE(barTip());
        EXPECT_EQ(text(barTip()).rfind("New function: Special weapon!", 0), 0u);
        EXPECT_TRUE(bar_->isTutorialStepOpen());
        // In battle the same label stands at {450, 284}, moved by 20 across and 16 down from this
        // place.
        expectNear(barTip()->label()->position(), {430, 300}, 0.01f);  // not moved at home
    }
}

}  // namespace
