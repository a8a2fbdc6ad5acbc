// The upgrade screen on the real home scene: what its panels show, the price
// tables at their corners, every purchase with and without the gems, the top
// levels, the level-15 medals, levels repaired in the store, and buying
// special weapons up to what can be carried.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "game/data/Data.h"
#include "game/screens/battle/MissionResult.h"
#include "game/screens/battle/PlayerBagLayer.h"
#include "game/screens/home/HomeLayer.h"
#include "game/screens/home/MainMenuScene.h"
#include "game/screens/home/SpaceStationScene.h"
#include "game/screens/home/UpgradeLayer.h"
#include "game/screens/home/UpgradeTables.h"
#include "game/screens/home/UpgradeTip.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/TipWindow.h"
#include "game/units/BombStats.h"
#include "game/units/NumTip.h"
#include "tests/unit/engine/platform/LogCapture.h"
#include "tests/unit/game/shell/ShellFixture.h"

namespace {

// Both lookups answer 0 for anything outside their table, so a cost of 0 means there is no step to
// sell, not a free one. The plain table covers kinds 1 to 6 and levels 1 to 14, the gold table
// levels 1 to 19.
TEST(UpgradeTablesTest, GemCostsAtTheCornersAndNothingAtTheTop) {
    EXPECT_EQ(plainUpgradeCost(1, 1), 350);
    EXPECT_EQ(plainUpgradeCost(4, 14), 1100000);
    EXPECT_EQ(plainUpgradeCost(6, 14), 1900000);
    EXPECT_EQ(plainUpgradeCost(5, 9), 540000);
    EXPECT_EQ(goldUpgradeCost(1), 500);
    EXPECT_EQ(goldUpgradeCost(12), 110000);
    EXPECT_EQ(goldUpgradeCost(19), 980000);
    // The plain cases step past each edge: level 15 above the last step, kinds 0 and 7 on either
    // side of the table, and level 0. The gold cases do the same with levels 20 and 0.
    for (auto cost : {plainUpgradeCost(1, 15), plainUpgradeCost(0, 1), plainUpgradeCost(7, 1),
                      plainUpgradeCost(1, 0), goldUpgradeCost(20), goldUpgradeCost(0)})
        EXPECT_EQ(cost, 0);
}

TEST(UpgradeTablesTest, WeaponColumnsAtTheCorners) {
    // The upgrade cost belongs to the step out of the given level, so it is 0 in the level 10
    // rows. Kind 3 is sampled at 3, 4, 9 and 10 because its capacity changes there: 1 to 2, then 3
    // to 4.
    struct Case {
        int kind, level, upgrade, price, capacity, damage;
        float duration;
    } cases[] = {
        {1, 1, 900, 50, 5, 500, 0.1f},          {1, 10, 0, 2100, 20, 18000, 0.1f},
        {2, 1, 1600, 370, 1, 10, 7.5f},         {2, 10, 0, 3500, 10, 70, 25.0f},
        {3, 3, 29000, 1950, 1, 999999, 4.4f},   {3, 4, 75000, 2800, 2, 999999, 5.0f},
        {3, 9, 3000000, 7800, 3, 999999, 7.0f}, {3, 10, 0, 9000, 4, 999999, 7.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.level);
        const auto row = bombTableRow(c.kind, c.level);
        // Asserted rather than expected, because the lines below dereference the row.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->upgradeCost, c.upgrade);
        EXPECT_EQ(row->price, c.price);
        EXPECT_EQ(row->capacity, c.capacity);
        EXPECT_EQ(row->damage, c.damage);
        EXPECT_FLOAT_EQ(row->duration, c.duration);
    }
    // Unlike the cost lookups, a kind or level outside the weapon table gives an empty result
    // instead of a row of zeros.
    EXPECT_FALSE(bombTableRow(0, 1));
    EXPECT_FALSE(bombTableRow(4, 1));
    EXPECT_FALSE(bombTableRow(1, 0));
    EXPECT_FALSE(bombTableRow(1, 11));
    // The result panel caps its weapon rewards from the same column.
    EXPECT_EQ(MissionResult::bombCapacity(3, 10), 4);
    // Level 12 lies above the table, yet the answer is the capacity of level 10. This lookup holds
    // to the top level where bombTableRow would return nothing.
    EXPECT_EQ(MissionResult::bombCapacity(3, 12), 4);
}

// Prepares a game store for each test and holds the helpers that find windows. A test writes its
// levels and gems to the store first, then opens the home scene and drives the panel through its
// items.
class UpgradeLayerTest : public shell_test::ShellFixture {
  protected:
    // The three flags are saved after initializeGameData, so nothing it writes can replace them.
    // Tests add their own values later still, in their bodies, for the same reason.
    void SetUp() override {
        ShellFixture::SetUp();
        host.network = false;
        MainMenuScene::initializeGameData();
        Data::SAVE(KEY_FIRST_BATTLE_DONE, "1");
        Data::SAVE(KEY_OPEN_STAGE_SELECT, "0");
        Data::SAVE(KEY_BOMBS_UNLOCKED, "1");
    }

    // The home scene with its bar up and the Light tank picked.
    UpgradeLayer* openHome() {
        // Each call runs a new scene and points bar_ at that scene's bar. Save values meant for
        // the panel's opening state must therefore be set before the call, and the panel used
        // afterwards must be the one returned by the latest call.
        run(SpaceStationScene::scene());
        tick(30);
        bar_ = dynamic_cast<HomeBar*>(running()->getChildByTag(PlayerBagLayer::kTag));
        // EXPECT is used because ASSERT needs a function returning void. A missing bar or panel
        // gives a null result, which the callers assert on.
        EXPECT_TRUE(bar_);
        auto* panel = bar_ ? dynamic_cast<UpgradeLayer*>(bar_->upgradePanel()) : nullptr;
        EXPECT_TRUE(panel);
        return panel;
    }

    // The confirmation open on the scene, if any.
    static UpgradeTip* openTip() {
        for (const auto& child : running()->children()) {
            auto* tip = dynamic_cast<UpgradeTip*>(child.get());
            // A confirmation that was agreed to can still be a child of the scene while it closes,
            // so it is skipped. Without this an already answered window would count as open.
            if (tip && !tip->isClosing()) return tip;
        }
        return nullptr;
    }

    // Presses an UPGRADE item and agrees in the confirmation; false when none opened.
    bool upgradeThrough(MenuItemSpriteEx* item) {
        // A disabled item opens no confirmation, so the tests at the top levels rely on the false
        // result. True only means that the confirmation was agreed to, not that anything was
        // bought: with too few gems it is still true.
        item->activate();
        tick();
        UpgradeTip* tip = openTip();
        if (!tip) return false;
        tip->actionCall();
        tick(10);
        return true;
    }

    // Reads the save file again, as the next start would.
    static void reopenStore() {
        // The path is copied into a string of its own, so it stays valid whatever open does to the
        // store it was read from.
        const std::string file = store().path();
        store().open(file);
    }

    // A missing label turns into a text that no expectation uses, so the comparison fails with a
    // readable message instead of crashing on null.
    static std::string text(engine::Label* label) { return label ? label->string() : "<none>"; }
    static std::string itemText(MenuItemSpriteEx* item) { return text(item->label(0)); }

    // Notices are children of the panel, while the confirmations found by openTip are children of
    // the running scene. The two searches therefore cannot stand in for each other.
    static TipWindow* openNotice(UpgradeLayer* panel) {
        for (const auto& child : panel->children()) {
            auto* tip = dynamic_cast<TipWindow*>(child.get());
            if (tip && !tip->isClosing()) return tip;
        }
        return nullptr;
    }

    HomeBar* bar_ = nullptr;
};

TEST_F(UpgradeLayerTest, OpensOnTheLightTankWithBothGoldPanels) {
    UpgradeLayer* panel = openHome();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->selection(), UpgradeLayer::Selection::Plain);
    EXPECT_EQ(panel->plainKind(), 1);
    using R = UpgradeLayer::Row;
    const std::pair<R, const char*> values[] = {
        {R::ROW_LEVEL, "1"},  {R::ROW_LIFE, "220"}, {R::ROW_ATT, "95"},
        {R::ROW_SPD, "1.00"}, {R::ROW_DEF, "16"},   {R::ROW_RANGE, "130.0"},
    };
    for (const auto& [row, shown] : values) EXPECT_EQ(text(panel->value(row)), shown) << row;
    // The duration row and the buy button serve weapons, so both stay hidden while a tank is
    // selected.
    EXPECT_FALSE(panel->caption(R::ROW_DUR)->isVisible());
    EXPECT_FALSE(panel->buyItem()->isVisible());
    EXPECT_EQ(text(panel->plainCost()), "350");
    EXPECT_EQ(text(panel->rateLevelLabel()), "LEVEL: 1");
    EXPECT_EQ(text(panel->rateValueLabel()), "+4");
    EXPECT_EQ(text(panel->rateCost()), "500");
    EXPECT_EQ(text(panel->startGoldLabel()), "200");
    EXPECT_EQ(text(panel->capacityLabel()), "/1000");
    EXPECT_EQ(itemText(panel->plainItem()), "UPGRADE");

    // The language changes through the options window's call.
    Data::SAVE(KEY_LANGUAGE, "1");
    // The call goes to the bar, but the texts checked next are the panel's, so flushLabel has to
    // reach the panel as well.
    bar_->flushLabel();
    EXPECT_EQ(text(panel->caption(R::ROW_LEVEL)), "等级:");
    EXPECT_EQ(text(panel->rateLevelLabel()), "等级: 1");
    EXPECT_EQ(itemText(panel->plainItem()), "提升等级");
    EXPECT_FLOAT_EQ(panel->value(R::ROW_LEVEL)->position().x,
                    panel->caption(R::ROW_LEVEL)->position().x - 30);
}

TEST_F(UpgradeLayerTest, TooFewGemsSpendNothingAndKeepTheLevel) {
    Data::SAVE(KEY_GEMS, "100");
    UpgradeLayer* panel = openHome();
    ASSERT_TRUE(panel);
    // The confirmation opens even though 100 gems cannot pay 350. The balance is checked on
    // agreeing, not on pressing the item.
    panel->plainItem()->activate();
    tick();
    UpgradeTip* tip = openTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->type(), UpgradeTip::TYPE_PLAIN);
    EXPECT_EQ(text(tip->costLabel()), "350");
    EXPECT_EQ(text(tip->title()), "·Light tank·");
    // Level, then life, attack, defence, speed, range and the gold a build costs.
    const std::vector<std::pair<std::string, std::string>> rows{
        {"1", "2"},       {"220", "330"}, {"95", "125"}, {"16", "20"},
        {"1.00", "1.05"}, {"130", "140"}, {"60", "75"}};
    // The count is asserted first because the loop indexes lines() by the expected rows.
    ASSERT_EQ(tip->lines().size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(text(tip->lines()[i].before), rows[i].first) << i;
        EXPECT_EQ(text(tip->lines()[i].after), rows[i].second) << i;
    }
    tip->actionCall();
    tick(10);
    EXPECT_EQ(Data::LOAD(KEY_GEMS), 100);
    EXPECT_EQ(Data::GET_PLAIN_LEVEL(1), 1);
    EXPECT_EQ(panel->plainLevel(), 1);
    EXPECT_EQ(text(panel->plainCost()), "350");
    TipWindow* notice = openNotice(panel);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), "Not enough gems!");
    EXPECT_FALSE(notice->cancelItem()->isVisible());

    // The gold panels and the weapon upgrade say the same, in the player's language.
    Data::SAVE(KEY_LANGUAGE, "1");
    notice->closeCall();
    tick(30);
    // A weapon has to be selected before its upgrade item can be used. The gold items work with
    // either selection, so one loop covers all three. Their first steps cost 500, 500 and 900,
    // each more than the 100 gems held.
    bar_->selectBomb(bar_->bombButton(1));
    for (MenuItemSpriteEx* item : {panel->rateItem(), panel->maxItem(), panel->bombItem()}) {
        ASSERT_TRUE(upgradeThrough(item));
        EXPECT_EQ(Data::LOAD(KEY_GEMS), 100);
        notice = openNotice(panel);
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->text(), "宝石不足！");
        notice->closeCall();
        tick(30);
    }
    EXPECT_EQ(Data::LOAD(KEY_GOLD_RATE_LEVEL), 1);
    EXPECT_EQ(Data::LOAD(KEY_GOLD_MAX_LEVEL), 1);
    EXPECT_EQ(Data::LOAD(KEY_BOMB_LEVEL_1), 1);
}

TEST_F(UpgradeLayerTest, ATankUpgradeSpendsGemsAndTheBarShowsTheNewLevel) {
    Data::SAVE(KEY_GEMS, "1000");
    UpgradeLayer* panel = openHome();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(upgradeThrough(panel->plainItem()));
    // 1000 - 350 leaves 650. The next step, from level 2, happens to cost 650 too, so the equal
    // texts below are separate facts: one is the price, the other the balance.
    EXPECT_EQ(Data::LOAD(KEY_GEMS), 650);
    EXPECT_EQ(Data::GET_PLAIN_LEVEL(1), 2);
    EXPECT_EQ(text(panel->value(UpgradeLayer::ROW_LIFE)), "330");
    EXPECT_EQ(text(panel->plainCost()), "650");
    EXPECT_EQ(text(bar_->gemLabel()), "650");
    // The tank's button in the bar carries the gold a build costs. It must follow the upgrade from
    // 60 to 75 without the scene being reopened.
    auto* cost =
        dynamic_cast<engine::Label*>(bar_->tankButton(1)->getChildByTag(PlayerBagLayer::kCostTag));
    EXPECT_EQ(text(cost), "75");
    // What was agreed to is on disk before anything is shown.
    reopenStore();
    EXPECT_EQ(Data::LOAD(KEY_GEMS), 650);
}

// Gems spent pop up on the panel's control that was used (UPGRADE, whose
// confirmation closes when agreed to, or the weapon's buy button), on its top
// edge and above the closing confirmation; gems won over the counter.
TEST_F(UpgradeLayerTest, SpentGemsPopUpOnTheControlPressed) {
    Data::SAVE(KEY_GEMS, "5000");
    UpgradeLayer* panel = openHome();
    ASSERT_TRUE(panel);
    // An ASSERT inside the lambda leaves only the lambda, so the test goes on to its next step
    // after a failure here.
    const auto expectOn = [&](const engine::Node* control, const std::string& shown) {
        const auto* tip =
            dynamic_cast<NumTip*>(running()->getChildByTag(PlayerBagLayer::kGemTipTag));
        ASSERT_TRUE(tip && control);
        EXPECT_EQ(tip->text(), shown);
        const engine::Size size = control->contentSize();
        // The number is a child of the running scene, not of the control, so the middle of the
        // control's top edge is converted to world space before the positions are compared.
        const engine::Vec2 top = control->convertToWorldSpace({size.width / 2, size.height});
        EXPECT_NEAR(tip->position().x, top.x, 1);
        EXPECT_NEAR(tip->position().y, top.y, 1);
        EXPECT_FALSE(bar_->getChildByTag(PlayerBagLayer::kGemTipTag));
    };
    ASSERT_TRUE(upgradeThrough(panel->plainItem()));
    tick(10);  // the number has settled from its drop
    expectOn(panel->plainItem(), "-350");
    // Gives the first number time to leave, since the next one is looked up under the same tag.
    tick(60);

    bar_->selectBomb(bar_->bombButton(1));
    panel->buyItem()->activate();
    tick(10);
    expectOn(panel->buyItem(), "-50");

    // The balance was 5000 - 350 - 50 = 4600, so storing 5000 again is a gain of 400. flushGem
    // derives the number from the change; the test never passes it an amount.
    Data::SAVE(KEY_GEMS, "5000");
    bar_->flushGem();
    // The "-50" number was found on the scene just before and no tick has passed since, so
    // flushGem itself must take it away before showing the gain.
    EXPECT_FALSE(running()->getChildByTag(PlayerBagLayer::kGemTipTag));
    const auto* won = dynamic_cast<NumTip*>(bar_->getChildByTag(PlayerBagLayer::kGemTipTag));
    ASSERT_TRUE(won);
    EXPECT_EQ(won->text(), "+400");
}

TEST_F(UpgradeLayerTest, LevelFifteenIsTheTopAndGrantsThatKindsMedalOnce) {
    // Created before the scene opens, so that every medal line logged during the test is counted.
    testing_support::LogCapture log;
    Data::SAVE(KEY_GEMS, "2000000");
    Data::SET_HAVE_PLAIN(2, true);
    Data::SET_PLAIN_LEVEL(1, 14);
    Data::SET_PLAIN_LEVEL(2, 14);
    UpgradeLayer* panel = openHome();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(upgradeThrough(panel->plainItem()));
    EXPECT_EQ(Data::GET_PLAIN_LEVEL(1), 15);
    EXPECT_EQ(Data::LOAD(KEY_GEMS), 2000000 - 530000);
    EXPECT_FALSE(panel->plainItem()->isEnabled());
    EXPECT_EQ(itemText(panel->plainItem()), "MAX LEVEL");
    EXPECT_FALSE(panel->plainCost()->isVisible());
    // The medal number is 17 plus the kind: 18 for kind 1 and 19 for kind 2. The second check
    // proves that kind 2, still at level 14, has not earned its own.
    EXPECT_TRUE(Data::GET_HAVE_MEDAL(18));
    EXPECT_FALSE(Data::GET_HAVE_MEDAL(19));
    // The home screen under the panel marks its MEDAL button at once.
    auto* home = dynamic_cast<HomeLayer*>(running()->getChildByTag(HomeLayer::kTag));
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->medalItem()->getChildByTag(HomeLayer::kNewMedalTag));
    // At the top nothing more is sold, even if asked directly.
    EXPECT_FALSE(upgradeThrough(panel->plainItem()));
    // Calls the purchase directly, past the disabled item, so the method has to check the top
    // level itself. Otherwise it would raise the level to 16 or charge again.
    panel->upPlain_agree();
    EXPECT_EQ(Data::GET_PLAIN_LEVEL(1), 15);
    EXPECT_EQ(Data::LOAD(KEY_GEMS), 2000000 - 530000);

    // The disabled state belongs to the selected tank, not to the item for good. Picking kind 2 at
    // level 14 must enable it again.
    bar_->selectItem(bar_->tankButton(2));
    EXPECT_TRUE(panel->plainItem()->isEnabled());
    ASSERT_TRUE(upgradeThrough(panel->plainItem()));
    EXPECT_TRUE(Data::GET_HAVE_MEDAL(19));
    EXPECT_EQ(log.count("New medal: 18"), 1);
    EXPECT_EQ(log.count("New medal: 19"), 1);
}

TEST_F(UpgradeLayerTest, LevelsOutsideTheirRangeAreShownAndSavedClamped) {
    // Each stored level lies outside its range: tanks run from 1 to 15, weapons from 1 to 10 and
    // the gold panels from 1 to 20. A low value must come back as 1 and a high one as the top.
    Data::SET_PLAIN_LEVEL(3, 0);
    Data::SET_PLAIN_LEVEL(4, 16);
    Data::SET_BOMB_LEVEL(1, 0);
    Data::SET_BOMB_LEVEL(2, 11);
    Data::SAVE(KEY_GOLD_MAX_LEVEL, "30");
    UpgradeLayer* panel = openHome();
    ASSERT_TRUE(panel);
    // The gold level is already repaired once the panel is open, with no press needed. The tank
    // and weapon levels are checked after their kind is selected.
    EXPECT_EQ(Data::LOAD(KEY_GOLD_MAX_LEVEL), 20);
    EXPECT_EQ(itemText(panel->maxItem()), "MAX LEVEL");
    EXPECT_EQ(text(panel->startGoldLabel()), "8400");

    panel->selectPlain(bar_->tankButton(3));
    EXPECT_EQ(Data::GET_PLAIN_LEVEL(3), 1);
    EXPECT_EQ(text(panel->value(UpgradeLayer::ROW_LEVEL)), "1");
    panel->selectPlain(bar_->tankButton(4));
    EXPECT_EQ(Data::GET_PLAIN_LEVEL(4), 15);
    EXPECT_FALSE(panel->plainItem()->isEnabled());
    panel->selectBomb(bar_->bombButton(1));
    EXPECT_EQ(Data::LOAD(KEY_BOMB_LEVEL_1), 1);
    EXPECT_EQ(text(panel->buyCost()), "50");
    panel->selectBomb(bar_->bombButton(2));
    EXPECT_EQ(Data::LOAD(KEY_BOMB_LEVEL_2), 10);
    EXPECT_FALSE(panel->bombItem()->isEnabled());
    // Written to disk, not only to the store in memory.
    reopenStore();
    EXPECT_EQ(Data::LOAD(KEY_BOMB_LEVEL_2), 10);
    EXPECT_EQ(Data::GET_PLAIN_LEVEL(3), 1);
}

TEST_F(UpgradeLayerTest, GoldPanelsRaiseTheirLevelUpToTwenty) {
    // Member pointers let one body run for both gold panels, which share the same price table and
    // top level.
    struct Case {
        KEYS key;
        MenuItemSpriteEx* (UpgradeLayer::*item)() const;
        engine::Label* (UpgradeLayer::*level)() const;
    } cases[] = {
        {KEY_GOLD_MAX_LEVEL, &UpgradeLayer::maxItem, &UpgradeLayer::maxLevelLabel},
        {KEY_GOLD_RATE_LEVEL, &UpgradeLayer::rateItem, &UpgradeLayer::rateLevelLabel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Both levels go back to 1 before the tested one is set to 19. The order matters, because
        // c.key is one of the two keys just reset.
        Data::SAVE(KEY_GOLD_MAX_LEVEL, "1");
        Data::SAVE(KEY_GOLD_RATE_LEVEL, "1");
        Data::SAVE(c.key, "19");
        Data::SAVE(KEY_GEMS, "1000000");
        UpgradeLayer* panel = openHome();
        ASSERT_TRUE(panel);
        MenuItemSpriteEx* item = (panel->*c.item)();
        item->activate();
        tick();
        ASSERT_TRUE(openTip());
        EXPECT_EQ(text(openTip()->costLabel()), "980000");
        openTip()->actionCall();
        tick(10);
        EXPECT_EQ(Data::LOAD(c.key), 20);
        // 1000000 - 980000 leaves 20000.
        EXPECT_EQ(Data::LOAD(KEY_GEMS), 20000);
        EXPECT_EQ(text((panel->*c.level)()), "LEVEL: 20");
        EXPECT_FALSE(item->isEnabled());
        EXPECT_EQ(itemText(item), "MAX LEVEL");
        EXPECT_FALSE(upgradeThrough(item));
    }
    // The capacity shows in the bar's gold counter at once.
    UpgradeLayer* panel = openHome();
    ASSERT_TRUE(panel);
    // The last case left the rate at level 20, which reads "+195" against "+4" at level 1.
    EXPECT_EQ(text(panel->rateValueLabel()), "+195");
    Data::SAVE(KEY_GOLD_MAX_LEVEL, "4");
    // Exactly the price of the step from level 4, so the balance ends at 0: having just enough
    // gems is enough.
    Data::SAVE(KEY_GEMS, "3500");
    panel = openHome();
    ASSERT_TRUE(upgradeThrough(panel->maxItem()));
    EXPECT_EQ(Data::LOAD(KEY_GOLD_MAX_LEVEL), 5);
    EXPECT_EQ(Data::LOAD(KEY_GEMS), 0);
    EXPECT_EQ(text(bar_->goldLabel()), "700");
    EXPECT_EQ(text(bar_->maxLabel()), "3100");
    EXPECT_EQ(text(panel->capacityLabel()), "/3100");
}

TEST_F(UpgradeLayerTest, BuyingAWeaponStopsAtWhatCanBeCarried) {
    // At level 3 one weapon costs 1950 and one can be carried, so 2000 gems leave 50 and a second
    // is refused. The full case at level 10 drops the upgrade hint, since no level is left. At
    // level 4 two fit at 2800 each: 2799 gems buy nothing, 2800 buy one.
    struct Case {
        int level, carried;
        const char* gems;
        int carriedAfter, gemsAfter;
        const char* notice;  // empty: no notice
    } cases[] = {
        {3, 0, "2000", 1, 50, ""},
        {3, 1, "2000", 1, 2000,
         "Not enough capacity! Can't carry more!\nUpgrade to increase capacity!"},
        {10, 4, "20000", 4, 20000, "Not enough capacity! Can't carry more!"},
        {4, 1, "2799", 1, 2799, "Not enough gems!"},  // too few gems: nothing bought
        {4, 1, "2800", 2, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.carried << " " << c.gems);
        Data::SET_BOMB_LEVEL(3, c.level);
        Data::SET_BOMB_COUNT(3, c.carried);
        Data::SAVE(KEY_GEMS, c.gems);
        UpgradeLayer* panel = openHome();
        ASSERT_TRUE(panel);
        bar_->selectBomb(bar_->bombButton(3));
        ASSERT_EQ(panel->selection(), UpgradeLayer::Selection::Bomb);
        // Buying a weapon asks for no confirmation, so the item is activated directly instead of
        // through upgradeThrough.
        panel->buyItem()->activate();
        tick();
        EXPECT_EQ(Data::LOAD(KEY_BOMB_COUNT_3), c.carriedAfter);
        EXPECT_EQ(Data::LOAD(KEY_GEMS), c.gemsAfter);
        TipWindow* notice = openNotice(panel);
        EXPECT_EQ(notice ? notice->text() : "", c.notice);
        if (notice) {
            EXPECT_FALSE(notice->cancelItem()->isVisible());
        }
        // The count on the bar's button must match the store after a refused purchase as well as
        // after a successful one.
        auto* count = dynamic_cast<engine::Label*>(
            bar_->bombButton(3)->getChildByTag(PlayerBagLayer::kCountTag));
        EXPECT_EQ(text(count), std::to_string(c.carriedAfter));
    }
}

TEST_F(UpgradeLayerTest, AWeaponUpgradeRaisesItsPriceAndStopsAtTen) {
    Data::SET_BOMB_LEVEL(2, 9);
    Data::SAVE(KEY_GEMS, "600000");
    UpgradeLayer* panel = openHome();
    ASSERT_TRUE(panel);
    bar_->selectBomb(bar_->bombButton(2));
    EXPECT_EQ(text(panel->buyCost()), "2600");
    // The panel has one label for the upgrade price. With a weapon selected, plainCost shows the
    // weapon's step, here 500000 from level 9.
    EXPECT_EQ(text(panel->plainCost()), "500000");
    panel->bombItem()->activate();
    tick();
    ASSERT_TRUE(openTip());
    EXPECT_EQ(openTip()->type(), UpgradeTip::TYPE_BOMB);
    EXPECT_EQ(text(openTip()->title()), "·Laser shooter·");
    ASSERT_EQ(openTip()->lines().size(), 5u);
    EXPECT_EQ(text(openTip()->lines()[2].after), "25.00");  // duration
    EXPECT_EQ(text(openTip()->lines()[4].after), "10");     // capacity
    openTip()->actionCall();
    tick(10);
    EXPECT_EQ(Data::LOAD(KEY_BOMB_LEVEL_2), 10);
    EXPECT_EQ(Data::LOAD(KEY_GEMS), 100000);
    // Buying one now costs the level 10 price, 3500 instead of 2600, and the attack row shows that
    // level's damage of 70. Both refresh without selecting the weapon again.
    EXPECT_EQ(text(panel->buyCost()), "3500");
    EXPECT_EQ(text(panel->value(UpgradeLayer::ROW_ATT)), "70");
    EXPECT_FALSE(panel->bombItem()->isEnabled());
    // The 100000 gems left show that the refusal comes from the top level: the disabled item opens
    // no confirmation and the balance stays as it was.
    EXPECT_FALSE(upgradeThrough(panel->bombItem()));
    EXPECT_EQ(Data::LOAD(KEY_GEMS), 100000);
}

}  // namespace
