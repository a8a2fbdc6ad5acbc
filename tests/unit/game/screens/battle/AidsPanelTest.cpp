// The support panel on the battle screen: opened from the build bar it pauses
// the battle and shows what the player holds; a call costs one only when the
// director starts it, and closing the panel resumes the battle.
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "game/screens/battle/AidsPanel.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "tests/unit/game/screens/battle/BattleScreenFixture.h"

namespace {

// Drives the panel through the build bar and looks it up again in the scene by tag, because it
// exists as a child just while it is open or closing.
class AidsPanelTest : public BattleScreenTest {
  protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // Two, one and none give each test a support that remains after a call, one that runs out
        // and one not held.
        hold(2, 1, 0);
    }
    // The counts live both in the save and in `Globals`, so both are handled here. A test that
    // changes them while the panel is already open also calls `loadSupports`.
    static void hold(int tanks, int missiles, int freezes) {
        Data::SET_AID_SUPER_PLAIN(tanks);
        Data::SET_AID_MISSILE(missiles);
        Data::SET_AID_FREEZE(freezes);
        Globals::instance()->cleanSupports();
    }
    // Null when no panel is in the scene, which the tests use as the sign that it has closed.
    AidsPanel* panel() const {
        return dynamic_cast<AidsPanel*>(scene_->getChildByTag(AidsPanel::kTag));
    }
    // Ticks 0.6 s before looking the panel up, so the result is the state after opening, or null
    // if none came up.
    AidsPanel* open() {
        screen_.bar->callForAid(nullptr);
        tick(framesFor(0.6f));
        return panel();
    }
    bool battlePaused() const {
        return engine::Director::instance().scheduler().isTargetPaused(ai_);
    }
    // Needs an open panel, as the lookup isn't checked for null.
    std::string count(int index) const { return panel()->countLabel(index)->string(); }
};

TEST_F(AidsPanelTest, OpensPausedWithTheCountsInEitherLanguage) {
    struct Case {
        int language;
        const char* title;
        const char* counts[3];
        const char* call;
    };
    for (const Case& c : {Case{0, "Fire Support", {"Num: 2", "Num: 1", "Num: 0"}, "Support"},
                          Case{1, "火力支援", {"拥有: 2", "拥有: 1", "拥有: 0"}, "呼叫\n支援"}}) {
        SCOPED_TRACE(c.language);
        // Saved before `start`, so the screen is built in this language.
        Data::SAVE(KEY_LANGUAGE, Data::i2s(c.language));
        start(1);
        AidsPanel* p = open();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->director(), ai_);
        EXPECT_TRUE(battlePaused());
        EXPECT_EQ(Globals::instance()->topWin(), p);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(count(i), c.counts[i]) << i;
            ASSERT_NE(p->callItem(i), nullptr);
            EXPECT_EQ(p->callItem(i)->tag(), 100 + i);
            // Enabled doesn't mean held: the freeze has a count of 0 and is enabled all the same.
            // Not holding it shows in the item's visibility instead.
            EXPECT_TRUE(p->callItem(i)->isEnabled()) << i;
            EXPECT_EQ(p->callItem(i)->label(0)->string(), c.call);
        }
        // Content size times scale is the drawn size, so the check holds whatever the size of the
        // artwork.
        EXPECT_NEAR(p->callItem(0)->contentSize().width * p->callItem(0)->scaleX(), 138, 0.01f);
        EXPECT_NEAR(p->callItem(0)->contentSize().height * p->callItem(0)->scaleY(), 118, 0.01f);
        shutDown();
        useWindow(640, 960);
    }
}

TEST_F(AidsPanelTest, CallingTheLastMissileSpendsItClosesThePanelAndLocksTheItemWhileItRuns) {
    start(1);
    press(open()->callItem(1));
    EXPECT_TRUE(ai_->isSupportStarted(1));
    EXPECT_EQ(Globals::instance()->supportCount(1), 0);
    // The spent missile must be gone from the save too, not just from the count in `Globals`.
    EXPECT_EQ(Data::LOAD(KEY_AID_MISSILE), 0);
    tick(framesFor(0.3f));
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(battlePaused());

    // Reopened while the barrage runs: no second barrage, the tank still callable.
    AidsPanel* p = open();
    EXPECT_EQ(count(1), "Num: 0");
    EXPECT_FALSE(p->callItem(1)->isEnabled());
    EXPECT_TRUE(p->callItem(0)->isEnabled());
    press(p->callItem(0));
    EXPECT_EQ(Globals::instance()->supportCount(0), 1);
    EXPECT_EQ(ai_->plainList.size(), 1);
    tick(framesFor(0.3f));
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(AidsPanelTest, ASupportNotHeldOrRefusedCostsNothingAndKeepsThePanelOpen) {
    start(1);
    AidsPanel* p = open();
    // None held: no button to press, "None" in its place; a tap there does nothing.
    EXPECT_FALSE(p->callItem(2)->isVisible());
    EXPECT_TRUE(p->noneLabel(2)->isVisible());
    EXPECT_EQ(p->noneLabel(2)->string(), "None");
    EXPECT_TRUE(p->callItem(1)->isVisible());
    EXPECT_FALSE(p->noneLabel(1)->isVisible());
    press(p->callItem(2));  // no freeze held
    EXPECT_FALSE(ai_->isSupportStarted(2));
    EXPECT_EQ(panel(), p);
    // A closing panel stays in the scene for a moment, so finding it there isn't enough to show
    // that it stays open.
    EXPECT_FALSE(p->isClosing());
    EXPECT_EQ(Globals::instance()->supportCount(2), 0);

    // Held, but the director says no: already running.
    hold(2, 1, 3);
    Globals::instance()->loadSupports();
    // Started on the director directly, so the panel spends nothing and its own call is the second
    // one, which must be refused with the count still at 3.
    ASSERT_TRUE(ai_->doSupportFreeze());
    // Calls the handler itself, because the panel was opened with no freeze held and a tap on that
    // item did nothing.
    p->callSupport(p->callItem(2));
    EXPECT_EQ(Globals::instance()->supportCount(2), 3);
    EXPECT_FALSE(p->isClosing());
}

TEST_F(AidsPanelTest, TheCloseCrossResumesTheBattleAndALanguageChangeRelabelsAnOpenPanel) {
    start(1);
    AidsPanel* p = open();
    Data::SAVE(KEY_LANGUAGE, "1");
    // The bar passes the relabelling on to the open panel, which isn't rebuilt: `p` stays valid.
    bar_->flushLabel();
    EXPECT_EQ(count(0), "拥有: 2");
    EXPECT_EQ(p->callItem(0)->label(0)->string(), "呼叫\n支援");
    press(p->closeItem());
    tick(framesFor(0.3f));
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(battlePaused());
    EXPECT_EQ(Globals::instance()->supportCount(0), 2);
}

}  // namespace
