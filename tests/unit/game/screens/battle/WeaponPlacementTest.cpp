// Special-weapon placement on the battle screen: arming a weapon shows the
// prompt, a tap on the field drops the weapon there, a drag or a touch on the
// build bar does not, and every accepted tap counts towards medals 12 and 13.
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "game/screens/battle/CreateBombTip.h"
#include "game/units/Bombs.h"
#include "tests/unit/game/screens/battle/BattleScreenFixture.h"

namespace {

using engine::Vec2;

// Drives weapon placement through the battle screen's own touch dispatcher and build bar, then
// reads the outcome from the saved counters, the weapon list and the button's state. SetUp stocks
// 20 weapons of kind 1 at level 1; a test then calls start(1), arms the weapon and sends touches
// with drag(). The counters live in the Data store and outlast a single drop, so looping tests
// either write them again or compare with the value read just before the touch.
class WeaponPlacementTest : public BattleScreenTest {
  protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        Data::SAVE(KEY_BOMBS_UNLOCKED, "1");
        Data::SET_BOMB_COUNT(1, 20);
        Data::SET_BOMB_LEVEL(1, 1);
    }
    // Arms kind 1 only when no prompt is up. The guard matters because selecting an armed weapon a
    // second time cancels it, so calling this after a drag that kept the weapon armed changes
    // nothing.
    void arm() {
        if (!ai_->placementTip()) bar_->selectBomb(bar_->bombButton(1));
    }
    CreateBombTip* tip() const { return dynamic_cast<CreateBombTip*>(ai_->placementTip()); }
    // Equal points send no move event, so the gesture is a pure tap; otherwise one move carries
    // the finger the whole way before it lifts.
    void drag(Vec2 from, Vec2 to) {
        touches().touchDown(1, from);
        if (!(to == from)) touches().touchMove(1, to);
        touches().touchUp(1, to);
    }
    int used() const { return Data::LOAD(KEY_BOMBS_USED); }
};

TEST_F(WeaponPlacementTest, ArmingShowsThePromptInEitherLanguageAndATapDropsTheWeaponThere) {
    struct Case {
        int language;
        const char* prompt;
    };
    for (const Case c :
         {Case{0, "Select placement by tapping on screen."}, Case{1, "在屏幕中选择投放位置。"}}) {
        SCOPED_TRACE(c.language);
        // Language, counter and stock are written before start(), and on both passes, so the
        // second pass also ends at 19 weapons left and 1 used.
        Data::SAVE(KEY_LANGUAGE, Data::i2s(c.language));
        Data::SAVE(KEY_BOMBS_USED, "0");
        Data::SET_BOMB_COUNT(1, 20);
        start(1);
        Button* button = bar_->bombButton(1);
        arm();
        ASSERT_NE(tip(), nullptr);
        EXPECT_EQ(tip()->parent(), scene_.get());
        EXPECT_EQ(tip()->zOrder(), ai_->zOrder() + 1);
        EXPECT_EQ(tip()->prompt()->string(), c.prompt);
        EXPECT_TRUE(button->getSelected());
        tick(15);

        const Vec2 at{200, 600};
        drag(at, at);
        EXPECT_EQ(ai_->placementTip(), nullptr);
        EXPECT_FALSE(button->getSelected());
        EXPECT_FALSE(button->getTouchEnabled());  // cooling down
        ASSERT_EQ(ai_->bombList.size(), 1);
        // Holding a Ptr keeps the weapon readable after the blast, when it has left both its
        // parent and bombList.
        const engine::Ptr<Bombs> weapon(dynamic_cast<Bombs*>(ai_->bombList.at(0)));
        ASSERT_TRUE(weapon);
        EXPECT_EQ(weapon->kind, 1);
        // The tap is in screen space but the weapon flies in the unit layer's space, so the
        // expected target is converted the same way.
        const Vec2 target = map_->unitLayer()->convertToNodeSpace(at);
        EXPECT_EQ(weapon->targetPoint, target);
        // The weapon starts at the target's x and at y = 0.06 * 960 = 57.6, which makes its flight
        // vertical.
        EXPECT_EQ(weapon->position(), (Vec2{target.x, 0.06f * 960}));
        EXPECT_EQ(Data::LOAD(KEY_BOMB_COUNT_1), 19);
        EXPECT_EQ(used(), 1);
        // It rises straight up to the point and blasts there.
        tick(framesFor(3));
        EXPECT_EQ(weapon->parent(), nullptr);
        EXPECT_TRUE(ai_->bombList.empty());
        shutDown();
        useWindow(640, 960);
    }
}

TEST_F(WeaponPlacementTest, OnlyATapAboveTheBuildBarPlacesTheWeapon) {
    start(1);
    // The strip's upper edge is 0.19 * 960 = 182.4. A tap exactly on it is still refused, and one
    // point higher, at 183.4, is accepted.
    const float bar = 0.19f * 960;
    struct Case {
        Vec2 from, to;
        bool drops;
    };
    const Case cases[] = {
        {{200, 600}, {215, 600}, true},           // 15 points: still a tap
        {{200, 600}, {216, 600}, false},          // 16 points: a drag
        {{300, 700}, {300, 684}, false},          // the same downwards
        {{200, bar - 1}, {200, bar - 1}, false},  // the build bar's strip
        {{200, bar}, {200, bar}, false},         {{200, bar + 1}, {200, bar + 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y);
        // After a case that dropped its weapon this arms a new one; after a refused touch the
        // prompt is still up and the call does nothing. It selects on the bar directly, so the
        // button's cooldown after a drop does not stop the loop.
        arm();
        ASSERT_NE(tip(), nullptr);
        // Counts are taken per case because the loop keeps one battle running: the first case
        // leaves a weapon behind, and the next must leave that number unchanged.
        const int before = used();
        const int weapons = ai_->bombList.size();
        drag(c.from, c.to);
        EXPECT_EQ(ai_->bombList.size(), weapons + (c.drops ? 1 : 0));
        EXPECT_EQ(used(), before + (c.drops ? 1 : 0));
        // A drag keeps the weapon armed.
        EXPECT_EQ(tip() == nullptr, c.drops);
        EXPECT_EQ(bar_->bombButton(1)->getSelected(), !c.drops);
    }
}

TEST_F(WeaponPlacementTest, CancellingTheArmedWeaponRemovesThePromptAndTapsThenDoNothing) {
    start(1);
    arm();
    // Goes to the bar directly because arm() would skip the press while the prompt is up.
    bar_->selectBomb(bar_->bombButton(1));  // pressed again
    EXPECT_EQ(ai_->placementTip(), nullptr);
    EXPECT_FALSE(bar_->bombButton(1)->getSelected());
    arm();
    bar_->selectItem(bar_->tankButton(1));  // ordering a tank cancels too
    EXPECT_EQ(ai_->placementTip(), nullptr);
    // The same spot drops a weapon when one is armed, so only the cancelling can explain the empty
    // list here.
    drag({200, 600}, {200, 600});
    EXPECT_TRUE(ai_->bombList.empty());
    EXPECT_EQ(used(), 0);
    EXPECT_EQ(Data::LOAD(KEY_BOMB_COUNT_1), 20);
}

TEST_F(WeaponPlacementTest, TheHundredthAndFiveHundredthWeaponEarnTheirMedalsOnce) {
    start(1);
    struct Case {
        int usedBefore;
        bool medal12, medal13;
    };
    // Medals carry over from case to case, as only the counter is rewritten. Going from 98 to 99
    // earns nothing, 99 to 100 earns medal 12, 100 to 101 changes nothing, and 499 to 500 adds
    // medal 13.
    for (const Case c : {Case{98, false, false}, Case{99, true, false}, Case{100, true, false},
                         Case{499, true, true}}) {
        SCOPED_TRACE(c.usedBefore);
        Data::SAVE(KEY_BOMBS_USED, Data::i2s(c.usedBefore));
        arm();
        drag({320, 600}, {320, 600});
        EXPECT_EQ(used(), c.usedBefore + 1);
        EXPECT_EQ(Data::GET_HAVE_MEDAL(12), c.medal12);
        EXPECT_EQ(Data::GET_HAVE_MEDAL(13), c.medal13);
    }
}

}  // namespace
