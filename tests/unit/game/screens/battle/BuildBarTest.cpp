// The build bar's economy: gold tables, start-up repairs, the cost check at its
// boundary, the capacity, cooldowns, the build queue and its hand-over.

#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/NineSliceSprite.h"
#include "game/battle/BagTables.h"
#include "game/screens/battle/BattleBar.h"
#include "game/screens/battle/HomeBar.h"
#include "game/screens/battle/PlainMaker.h"
#include "game/shell/LoadingScene.h"
#include "game/ui/TipWindow.h"
#include "tests/unit/game/screens/battle/BattleScreenFixture.h"

namespace {

// The three tables answer for levels 1 to 20. Level 0, a level past the end (21) and a negative
// one (-1) must give 0 rather than read outside the table. Tests below rely on this when they save
// rate level 0 to stop the refill.
TEST(BagTablesTest, GoldTablesByLevelWithLevelZeroAndOutOfRange) {
    struct Case {
        int level, start, capacity, perTick;
    };
    const Case cases[] = {
        {0, 0, 0, 0},           {1, 200, 1000, 4}, {7, 1200, 5500, 25},
        {20, 8400, 50000, 195}, {21, 0, 0, 0},     {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Puts the level into a failure message, which would otherwise show just the expression
        // and not the row it came from.
        SCOPED_TRACE(c.level);
        EXPECT_EQ(goldAtStart(c.level), c.start);
        EXPECT_EQ(goldCapacity(c.level), c.capacity);
        EXPECT_EQ(goldPerTick(c.level), c.perTick);
    }
}

// The arguments are kind, then level. The corners are kind 1 level 1 and kind 6 level 15; one step
// past either limit, kind 7 or level 16, gives 0.
TEST(BagTablesTest, TankCostsTimesAndCooldownsAtTheCorners) {
    EXPECT_EQ(tankCost(1, 1), 60);
    EXPECT_EQ(tankCost(6, 15), 7900);
    EXPECT_FLOAT_EQ(tankBuildTime(3, 11), 11.5f);
    EXPECT_FLOAT_EQ(tankCooldown(1, 1), 0.6f);
    EXPECT_FLOAT_EQ(tankCooldown(4, 3), 5.3f);
    EXPECT_FLOAT_EQ(tankCooldown(6, 15), 35);
    EXPECT_EQ(tankCost(7, 1), 0);
    EXPECT_EQ(tankCooldown(1, 16), 0);
}

// setGold works by adding the difference, so it can also lower the purse: from 200, setGold(59)
// adds -141. addGold cuts at the capacity, so a target above that is not reached. It needs the
// director, so the tests call start first.
class BuildBarTest : public BattleScreenTest {
  protected:
    // Sets the gold to exactly `gold`.
    void setGold(int gold) { ai_->addGold(gold - ai_->purse().gold(), false); }
};

// A capacity level is brought into 1 to 20, a rate level into 0 to 20. Zero is therefore mended
// for the capacity but kept for the rate: "0" is stored back as 1, while a rate of "-4" becomes 0.
TEST_F(BuildBarTest, StartGoldAndCapacityFollowTheCapacityLevelAndBadLevelsAreRepaired) {
    struct Case {
        const char* capacityLevel;
        const char* rateLevel;
        int gold, capacity;
        int storedCapacityLevel, storedRateLevel;
    };
    const Case cases[] = {
        {"1", "1", 200, 1000, 1, 1},
        {"20", "20", 8400, 50000, 20, 20},
        {"0", "3", 200, 1000, 1, 3},
        {"5", "27", 700, 3100, 5, 20},
        // Past the table, or below it with the rate past it: both mended at once.
        {"25", "3", 8400, 50000, 20, 3},
        {"-1", "25", 200, 1000, 1, 20},
        {"3", "-4", 400, 1600, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacityLevel);
        // Both levels are saved before the screen is built, because building it is what reads and
        // mends them; the last two checks of the loop read the mended values back.
        Data::SAVE(KEY_GOLD_MAX_LEVEL, c.capacityLevel);
        Data::SAVE(KEY_GOLD_RATE_LEVEL, c.rateLevel);
        // A new scene for each row, so that no purse or bar carries over from the level before.
        engine::Ptr<engine::Scene> scene(engine::Scene::create());
        const BattleScreen screen = BattleScreen::build(scene.get(), 1);
        PlayerBagLayer* bar = screen.bar;
        // The same amount is checked in the purse, in the bar and in the label's text, so a bar
        // that falls out of step with the director shows up here.
        EXPECT_EQ(screen.director->purse().gold(), c.gold);
        EXPECT_EQ(screen.director->purse().capacity(), c.capacity);
        EXPECT_EQ(bar->getCurrentMoney(), c.gold);
        EXPECT_EQ(bar->getMaxMoney(), c.capacity);
        EXPECT_EQ(bar->goldLabel()->string(), std::to_string(c.gold));
        EXPECT_EQ(Data::LOAD(KEY_GOLD_MAX_LEVEL), c.storedCapacityLevel);
        EXPECT_EQ(Data::LOAD(KEY_GOLD_RATE_LEVEL), c.storedRateLevel);
    }
}

// Creating the bar is enough to repair the stored levels, with no battle or director: 40 comes
// down to 15 and 0 goes up to 1.
TEST_F(BuildBarTest, StoredTankLevelsOutsideOneToFifteenAreRepaired) {
    Data::SET_PLAIN_LEVEL(1, 40);
    Data::SET_PLAIN_LEVEL(2, 0);
    engine::Ptr<PlayerBagLayer> bar(BattleBar::create(nullptr));
    EXPECT_EQ(Data::GET_PLAIN_LEVEL(1), 15);
    EXPECT_EQ(Data::GET_PLAIN_LEVEL(2), 1);
    auto* cost = dynamic_cast<engine::Label*>(bar->tankButton(1)->getChildByTag(10));
    ASSERT_TRUE(cost);
    // 1100 is the light tank's price at level 15, so the label was written from the repaired level
    // and not from the stored 40.
    EXPECT_EQ(cost->string(), "1100");
}

TEST_F(BuildBarTest, GoldExactlyAtTheCostOrdersAndLeavesZeroOneShortDoesNothing) {
    start(1);
    Button* light = bar_->tankButton(1);
    setGold(59);
    // getDisabled() reads true while the button can be used and false while it is greyed out:
    // false here at 59 gold, true below at 60.
    EXPECT_FALSE(light->getDisabled());
    press(light);
    EXPECT_EQ(bar_->getCurrentMoney(), 59);
    // makerList holds the tanks being built, so its size tells whether the press placed an order.
    EXPECT_EQ(ai_->makerList.size(), 0);

    setGold(60);
    EXPECT_TRUE(light->getDisabled());
    press(light);
    // The cost check lets gold equal to the cost through: 60 - 60 leaves 0.
    EXPECT_EQ(bar_->getCurrentMoney(), 0);
    EXPECT_EQ(ai_->makerList.size(), 1);
    EXPECT_FALSE(light->getDisabled());  // nothing left to pay with
}

TEST_F(BuildBarTest, GoldStopsAtTheCapacityInCyanAndTurnsWhiteWhenSpent) {
    start(1);
    // 200 at the start plus 5000 would be 5200; the purse cuts it to the level 1 capacity of 1000.
    ai_->addGold(5000, false);
    EXPECT_EQ(bar_->getCurrentMoney(), 1000);
    EXPECT_EQ(bar_->goldLabel()->string(), "1000");
    EXPECT_EQ(bar_->goldLabel()->color(), (engine::Color3B{0, 255, 255}));
    press(bar_->tankButton(1));
    // 1000 - 60 = 940 is below the capacity again, which is what turns the label from cyan to
    // white.
    EXPECT_EQ(bar_->getCurrentMoney(), 940);
    EXPECT_EQ(bar_->goldLabel()->color(), (engine::Color3B{255, 255, 255}));
}

// Level 20 refills 195 at a time. With the tips' 12 and 30 that makes 237, few enough for the
// purse to stay below its capacity, so no part of the sum is cut off.
TEST_F(BuildBarTest, TheDirectorsRefillAndAPickupsTipAddGold) {
    Data::SAVE(KEY_GOLD_RATE_LEVEL, "20");
    start(1, 0);
    const int before = bar_->getCurrentMoney();
    // This many frames hold exactly one refill; a longer wait could let in a second one and break
    // the sum.
    tick(34);
    EXPECT_EQ(bar_->getCurrentMoney(), before + 195);
    ai_->addGold(12, true);
    ai_->addGold(30, true);
    // One tip at a time: the newer replaces the older.
    int tips = 0;
    // Counts the children by tag, adding 1 for a match and 0 otherwise. Looking up one child by
    // the tag would not reveal a second tip.
    for (const auto& child : scene_->children())
        tips += child->tag() == PlayerBagLayer::kGoldTipTag;
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(bar_->getCurrentMoney(), before + 237);
}

TEST_F(BuildBarTest, ASecondOrderWaitsForTheButtonsCooldownWhileOtherButtonsStayUsable) {
    // Rate level 0 refills nothing, so the gold at the end depends on the orders alone.
    Data::SAVE(KEY_GOLD_RATE_LEVEL, "0");
    start(1);
    setGold(1000);
    Button* light = bar_->tankButton(1);
    press(light);
    // Comes within the 0.6 s cooldown of the first press, so it neither orders nor spends. The
    // cooldown belongs to one button: kind 2 can still be ordered right after.
    press(light);
    EXPECT_EQ(ai_->makerList.size(), 1);
    press(bar_->tankButton(2));
    EXPECT_EQ(ai_->makerList.size(), 2);
    tick(framesFor(tankCooldown(1, 1)) + 1);
    press(light);
    EXPECT_EQ(ai_->makerList.size(), 3);
    // Three orders were paid for, not four: 1000 - 60 - 105 - 60 = 775.
    EXPECT_EQ(bar_->getCurrentMoney(), 1000 - 60 - 105 - 60);
}

TEST_F(BuildBarTest, AFinishedBuildHandsOverExactlyOneTankAndLeavesTheQueue) {
    Data::SAVE(KEY_GOLD_RATE_LEVEL, "0");
    start(1);
    press(bar_->tankButton(1));
    ASSERT_EQ(ai_->makerList.size(), 1);
    // Stops two frames short of the build time; the three frames that follow go one past it. The
    // tank must appear within that gap, neither early nor late.
    tick(framesFor(tankBuildTime(1, 1)) - 2);
    EXPECT_EQ(ai_->plainList.size(), 0);
    tick(3);
    EXPECT_EQ(ai_->plainList.size(), 1);
    // The maker gets its fade time before the queue is checked, since it may stay in the list
    // after the tank has been handed over.
    tick(framesFor(PlainMaker::kFadeTime) + 2);
    EXPECT_EQ(ai_->makerList.size(), 0);
    // A long wait after the maker has gone, to catch a build that hands over its tank twice.
    tick(120);
    EXPECT_EQ(ai_->plainList.size(), 1);
}

TEST_F(BuildBarTest, QueuedBuildsTakeTheirSlotsAndMoveDownWhenTheFirstFinishes) {
    // Kind 4 has to be owned and have a level before start, or its button would be locked.
    Data::SET_HAVE_PLAIN(4, true);
    Data::SET_PLAIN_LEVEL(4, 1);
    // Level 20 starts with 8400 gold, to pay for the three orders. The 200 of level 1 would leave
    // just 35 after the first (60) and the last (105).
    Data::SAVE(KEY_GOLD_MAX_LEVEL, "20");
    start(1);
    for (int kind : {1, 4, 2}) press(bar_->tankButton(kind));
    // A card takes 0.4 s to travel from its button to its slot, so the positions can be compared
    // exactly after that.
    tick(framesFor(0.4f) + 1);
    ASSERT_EQ(ai_->makerList.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // A build's slot follows its index in makerList: the order of the presses (1, 4, 2), not
        // the kind.
        EXPECT_EQ(ai_->makerList.at(i)->position(), ai_->makerSlots[size_t(i)]);
        // Rising from its button, a card passes behind the bar's gold counter,
        // yet stays over the battlefield.
        engine::Node* card = ai_->makerList.at(i);
        EXPECT_EQ(card->parent(), bar_->parent());
        EXPECT_LT(card->zOrder(), bar_->zOrder());
        EXPECT_EQ(card->zOrder(), map_->zOrder());
    }
    // Light and Heavy both take 2.4 s; the Laser tank's 6 s build is left.
    tick(framesFor(2.4f + PlainMaker::kFadeTime + 0.4f) + 2);
    // Two of three builds have gone, and kind 4 has moved from index 1 to index 0. The wait covers
    // the 2.4 s build, the fade and the 0.4 s move to the lower slot, yet ends before the 6 s
    // build does.
    ASSERT_EQ(ai_->makerList.size(), 1);
    EXPECT_EQ(static_cast<PlainMaker*>(ai_->makerList.at(0))->kind(), 4);
    EXPECT_EQ(ai_->makerList.at(0)->position(), ai_->makerSlots[0]);
    // The next order goes behind it, even where a finished build's memory is reused.
    tick(framesFor(tankCooldown(1, 1)));
    press(bar_->tankButton(1));
    tick(framesFor(0.4f) + 1);
    ASSERT_EQ(ai_->makerList.size(), 2);
    // The new order takes the slot after the one still building, so slots freed by finished builds
    // are used again.
    EXPECT_EQ(ai_->makerList.at(1)->position(), ai_->makerSlots[1]);
}

TEST_F(BuildBarTest, AFullQueueOfTwentyOneRefusesTheOrderAndKeepsTheGold) {
    start(1);
    // Fills the queue by adding makers straight to the scene, where they enter makerList without
    // costing gold or starting a button's cooldown. Twenty-one presses would need far more of
    // both.
    for (int i = 0; i < PlayerBagLayer::kQueueSlots; ++i)
        scene_->addChild(PlainMaker::makePlainWithAiAndId(ai_, 2));
    ASSERT_EQ(ai_->makerList.size(), 21);
    const int gold = bar_->getCurrentMoney();
    press(bar_->tankButton(1));
    EXPECT_EQ(ai_->makerList.size(), 21);
    EXPECT_EQ(bar_->getCurrentMoney(), gold);
    // A refused order must not start the cooldown, so the button can still be touched.
    EXPECT_TRUE(bar_->tankButton(1)->getTouchEnabled());
}

// A locked tank's button exists, but it is greyed out and carries no cost label.
TEST_F(BuildBarTest, ATankNotOwnedIsLockedAndNeverOrdered) {
    start(1);
    Button* super = bar_->tankButton(6);
    ASSERT_TRUE(super);
    EXPECT_FALSE(super->getDisabled());
    EXPECT_EQ(super->getChildByTag(PlayerBagLayer::kCostTag), nullptr);
    ai_->addGold(1000, false);
    // Calls the handler directly instead of going through press, so the handler itself has to turn
    // the order down.
    bar_->selectItem(super);
    EXPECT_EQ(ai_->makerList.size(), 0);
}

TEST_F(BuildBarTest, ANewTanksMarkIsClearedByItsFirstPress) {
    Data::SET_PLAIN_IS_NEW(2, true);
    start(1);
    engine::Node* mark = bar_->tankButton(2)->getChildByTag(PlayerBagLayer::kNewTag);
    ASSERT_TRUE(mark);
    press(bar_->tankButton(2));
    // The mark is hidden and not removed, which keeps this pointer usable; the saved flag is
    // cleared too, so the mark does not depend on the node alone.
    EXPECT_FALSE(mark->isVisible());
    EXPECT_FALSE(Data::GET_PLAIN_IS_NEW(2));
}

TEST_F(BuildBarTest, TheNewMarkSpeaksTheLanguageAndFollowsAChange) {
    const auto frame = [](const char* name) {
        return engine::SpriteFrameCache::instance().spriteFrameByName(name);
    };
    Data::SET_PLAIN_IS_NEW(2, true);
    Data::SAVE(KEY_LANGUAGE, "1");
    start(1);
    auto* mark =
        dynamic_cast<engine::Sprite*>(bar_->tankButton(2)->getChildByTag(PlayerBagLayer::kNewTag));
    ASSERT_TRUE(mark);
    // Checked first because comparing the sprite with a frame that was not found would say nothing
    // about the language.
    ASSERT_TRUE(frame("icon_new_zh.png"));
    EXPECT_TRUE(mark->isFrameDisplayed(frame("icon_new_zh.png")));
    Data::SAVE(KEY_LANGUAGE, "0");
    // The label refresh swaps the frame on the existing sprite: the pointer taken before the
    // change is the one checked after it.
    bar_->flushLabel();
    EXPECT_TRUE(mark->isFrameDisplayed(frame("icon_new.png")));
}

// Without weapons the buttons stand 97 apart, with them 90. The first one stands a step right of
// -0.53 x 640 = -339.2, so at -242.2 or -249.2.
TEST_F(BuildBarTest, ButtonSpacingAndWeaponButtonsFollowTheWeaponUnlock) {
    struct Case {
        const char* unlocked;
        float step;
        int weapons;
    };
    for (const Case& c : {Case{"0", 97, 0}, Case{"1", 90, 3}}) {
        SCOPED_TRACE(c.unlocked);
        // Saved before the bar is created, since the layout is worked out from the unlock at that
        // point.
        Data::SAVE(KEY_BOMBS_UNLOCKED, c.unlocked);
        engine::Ptr<PlayerBagLayer> bar(BattleBar::create(nullptr));
        EXPECT_FLOAT_EQ(bar->tankButton(2)->position().x - bar->tankButton(1)->position().x,
                        c.step);
        EXPECT_FLOAT_EQ(bar->tankButton(1)->position().x, -0.53f * 640 + c.step);
        EXPECT_EQ(bar->bombButtonCount(), c.weapons);
        EXPECT_EQ(bar->getChildByTag(PlayerBagLayer::kArrowTag) != nullptr, c.weapons > 0);
        // Weapon buttons carry tag 100 + kind, which keeps them apart from the tank kinds 1 to 6.
        for (int j = 1; j <= c.weapons; ++j) EXPECT_EQ(bar->bombButton(j)->tag(), 100 + j);
    }
}

TEST_F(BuildBarTest, AWeaponButtonsLabelAndTwoDigitCountStayInsideTheButton) {
    Data::SAVE(KEY_BOMBS_UNLOCKED, "1");
    // Level 10 and count 20 give both labels two digits, a wider case than the single digits of a
    // new save.
    for (int kind = 1; kind <= 3; ++kind) {
        Data::SET_BOMB_LEVEL(kind, 10);
        Data::SET_BOMB_COUNT(kind, 20);
    }
    engine::Ptr<PlayerBagLayer> bar(BattleBar::create(nullptr));
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        Button* button = bar->bombButton(kind);
        // A child's position is measured from its parent's lower left corner, so the button's own
        // area starts at 0, 0.
        const engine::Rect inside{{0, 0}, button->contentSize()};
        // Works out a label's box from its centre and size. A missing label is reported with
        // EXPECT and an empty box, because ASSERT returns without a value and cannot be used in a
        // lambda that returns one.
        auto boxOf = [&](int tag) {
            engine::Node* label = button->getChildByTag(tag);
            EXPECT_NE(label, nullptr);
            if (!label) return engine::Rect{};
            const engine::Size s = label->contentSize();
            return engine::Rect{label->position().x - s.width / 2,
                                label->position().y - s.height / 2, s.width, s.height};
        };
        const engine::Rect qty = boxOf(PlayerBagLayer::kQtyTag);
        const engine::Rect count = boxOf(PlayerBagLayer::kCountTag);
        for (const engine::Rect& box : {qty, count}) {
            EXPECT_GE(box.minX(), inside.minX());
            EXPECT_LE(box.maxX(), inside.maxX());
            EXPECT_GE(box.minY(), inside.minY());
            EXPECT_LE(box.maxY(), inside.maxY());
        }
        EXPECT_FALSE(qty.intersects(count));
    }
}

TEST_F(BuildBarTest, AWeaponWithoutCountIsDisabledAndAnArmedOneIsCancelledByASecondPress) {
    Data::SAVE(KEY_BOMBS_UNLOCKED, "1");
    Data::SET_BOMB_COUNT(1, 2);
    Data::SET_BOMB_COUNT(2, 0);
    Data::SET_BOMB_LEVEL(1, 1);
    start(1);
    Button* bomb = bar_->bombButton(1);
    // True means usable here as well: kind 1 has two left, kind 2 has none.
    EXPECT_TRUE(bomb->getDisabled());
    EXPECT_FALSE(bar_->bombButton(2)->getDisabled());
    // The handler is called directly on the empty weapon and must refuse to arm it.
    bar_->selectBomb(bar_->bombButton(2));
    EXPECT_FALSE(bar_->bombButton(2)->getSelected());

    bar_->selectBomb(bomb);
    EXPECT_TRUE(bomb->getSelected());
    // In battle a second press on the armed weapon disarms it, unlike at home, where the choice
    // stays.
    bar_->selectBomb(bomb);
    EXPECT_FALSE(bomb->getSelected());
    // Spending the last one through the director leaves the count at 0 and the button off.
    Data::SET_BOMB_COUNT(1, 1);
    bar_->selectBomb(bomb);
    // The strike spends the armed weapon: the saved count goes from 1 to 0, and the label and the
    // button must follow without a new bar.
    ai_->creatBombIsTrue(nullptr, {320, 500});
    EXPECT_EQ(Data::LOAD(KEY_BOMB_COUNT_1), 0);
    EXPECT_EQ(
        dynamic_cast<engine::Label*>(bomb->getChildByTag(PlayerBagLayer::kCountTag))->string(),
        "0");
    EXPECT_FALSE(bomb->getDisabled());
    // The used-up button is not just greyed out but also stops taking touches.
    EXPECT_FALSE(bomb->getTouchEnabled());
}

TEST_F(BuildBarTest, ThePageArrowSlidesTheButtonsOverAndBack) {
    Data::SAVE(KEY_BOMBS_UNLOCKED, "1");
    start(1);
    auto* arrow = static_cast<Button*>(bar_->getChildByTag(PlayerBagLayer::kArrowTag));
    // Positions are noted before the first press, because both slides are measured against them.
    const float lightX = bar_->tankButton(1)->position().x;
    const float bombX = bar_->bombButton(1)->position().x;
    press(arrow);
    tick(framesFor(0.35f) + 1);
    // One page is 0.97 x 640 = 620.8 points to the left, the same for tank and weapon buttons. A
    // small tolerance allows for the rounding a stepwise move gathers.
    EXPECT_NEAR(bar_->tankButton(1)->position().x, lightX - 0.97f * 640, 0.01f);
    EXPECT_NEAR(bar_->bombButton(1)->position().x, bombX - 0.97f * 640, 0.01f);
    press(arrow);
    tick(framesFor(0.35f) + 1);
    EXPECT_NEAR(bar_->tankButton(1)->position().x, lightX, 0.01f);
}

TEST_F(BuildBarTest, GemsShowTheDifferenceAndGrantTheGemMedalsOnce) {
    start(1);
    Data::SAVE(KEY_GEMS, "10000000");
    // The count is saved first and flushed after, as the flush reads it from there. One jump to
    // ten million passes the marks of medals 5 to 9, so a single flush has to grant all five.
    bar_->flushGem();
    EXPECT_EQ(bar_->gemLabel()->string(), "10000000");
    for (int medal = 5; medal <= 9; ++medal) EXPECT_TRUE(Data::GET_HAVE_MEDAL(medal)) << medal;
    EXPECT_TRUE(bar_->getChildByTag(PlayerBagLayer::kGemTipTag));
}

TEST_F(BuildBarTest, TheBackKeyAsksOnlyWhenTheBarIsOnTopAndNoBattleRuns) {
    start(1);
    // Looks the window up again at each call, since it is closed and opened anew during the test
    // and an old pointer would not do.
    auto backTip = [&] {
        return dynamic_cast<TipWindow*>(scene_->getChildByTag(PlayerBagLayer::kBackTipTag));
    };
    // While the battle runs the key opens no window; once the flag is off, the same call asks.
    Globals::instance()->setGameRunning(true);
    bar_->backKeyPressed();
    EXPECT_FALSE(backTip());
    Globals::instance()->setGameRunning(false);
    Data::SAVE(KEY_LANGUAGE, "1");
    bar_->backKeyPressed();
    TipWindow* tip = backTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->text(), "确定要返回主菜单吗？");
    EXPECT_GT(tip->zOrder(), bar_->zOrder());

    // Still in the first tutorial: agreeing only tells so, in yellow on a box of
    // 0.9 W x 0.38 H, grown down to hold its CANCEL 20 points above its bottom.
    Data::SET_HAVE_TUTORIAL(1, false);
    // Counted before agreeing, so that the notice can be recognised as the one child added at the
    // end of the list.
    const int children = int(scene_->children().size());
    tip->actionCall();
    ASSERT_EQ(int(scene_->children().size()), children + 1);
    auto* notice = dynamic_cast<TipWindow*>(scene_->children().back().get());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), "教学模式中，请完成游戏教学。");
    EXPECT_EQ(notice->textLabel()->color(), (engine::Color3B{255, 255, 0}));
    const engine::MenuItem* cancel = notice->cancelItem();
    ASSERT_TRUE(cancel && cancel->isVisible());
    // The box's position is its top edge, so its bottom lies one height below. Extra height thus
    // moves the bottom down while the top stays.
    const float boxBottom = notice->box()->position().y - notice->box()->contentSize().height;
    EXPECT_FLOAT_EQ(notice->box()->contentSize().width, 576);
    // 0.38 x 960 = 364.8 is the height the box starts from; it must be larger here to hold the
    // button.
    EXPECT_GT(notice->box()->contentSize().height, 364.8f);
    EXPECT_FLOAT_EQ(cancel->position().y - cancel->contentSize().height / 2 - boxBottom, 20);
    notice->closeCall();
    tick(30);
    EXPECT_EQ(engine::Director::instance().runningScene(), scene_.get());
    // With both windows closed the bar is on top again, which the back key needs before it will
    // ask a second time.
    EXPECT_EQ(Globals::instance()->topWin(), bar_);

    // Past it: the window stack empties and the title's loading scene fades in over 0.4 s.
    Data::SET_HAVE_TUTORIAL(1, true);
    bar_->backKeyPressed();
    ASSERT_TRUE(backTip());
    backTip()->actionCall();
    // The stack is empty as soon as the player agrees, before the 0.4 s fade has run.
    EXPECT_EQ(Globals::instance()->winCount(), 0);
    tick(framesFor(0.4f) + 1);
    auto* loading = dynamic_cast<LoadingScene*>(engine::Director::instance().runningScene());
    ASSERT_TRUE(loading);
    EXPECT_EQ(loading->targetType(), SCENE_MAIN_MENU);
}

}  // namespace

namespace {

// Records what the bar asks the panel to show, in order. Weapons are stored as 100 + kind, so one
// list tells tank 2 (2) from weapon 2 (102).
class FakeUpgradePanel : public UpgradePanel {
  public:
    engine::Node* node() override { return node_.get(); }
    void showPlain(int kind) override { shown.push_back(kind); }
    void showBomb(int kind) override { shown.push_back(100 + kind); }
    void flushLabel() override {}
    std::vector<int> shown;

  private:
    // The panel owns its node for as long as it lives; node() hands out a plain pointer to it.
    engine::Ptr<engine::Node> node_{engine::Node::create()};
};

TEST_F(BuildBarTest, AtHomeAPressPicksWhatTheUpgradePanelShowsStartingWithTheLightTank) {
    Data::SAVE(KEY_BOMBS_UNLOCKED, "1");
    Data::SAVE(KEY_OPEN_STAGE_SELECT, "0");
    FakeUpgradePanel panel;
    scene_ = engine::Scene::create();
    HomeBar* home = HomeBar::create();
    bar_ = home;
    // Set before the bar joins the scene, so that the bar finds this panel when it starts up.
    home->makeUpgradePanel = [&panel] { return &panel; };
    scene_->addChild(bar_, 10, PlayerBagLayer::kTag);
    engine::Director::instance().runWithScene(scene_.get());
    tick(framesFor(0.4f) + 1);
    // No button has been pressed yet: the bar picks the light tank by itself.
    EXPECT_EQ(panel.shown, std::vector<int>{1});
    EXPECT_TRUE(bar_->tankButton(1)->getSelected());
    bar_->selectBomb(bar_->bombButton(2));
    // Pressing the chosen weapon again neither drops the choice nor reports it twice, so the list
    // gains a single 102.
    bar_->selectBomb(bar_->bombButton(2));
    EXPECT_EQ(panel.shown, (std::vector<int>{1, 102}));
    EXPECT_FALSE(bar_->tankButton(1)->getSelected());
    EXPECT_TRUE(bar_->bombButton(2)->getSelected());
    EXPECT_EQ(bar_->getCurrentMoney(), 200);  // home mode never spends
}

}  // namespace
