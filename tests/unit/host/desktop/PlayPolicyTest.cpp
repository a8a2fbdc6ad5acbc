// The built-in player's rules on situations built by hand: the first rule
// that applies decides, so each case below says which one should.
#include <gtest/gtest.h>

#include "host/desktop/PlayPolicy.h"

namespace {

using host::BattleMove;
using host::BattleSight;
using host::ShopMove;
using host::ShopSight;

// Light tank (cheap, weak) and Missile tank (dear, strong) owned and ready;
// a purse with room for both.
BattleSight quietField() {
    // The gold covers either tank and nothing on the field is set, so a case needs to change only
    // what its own rule looks at.
    BattleSight s;
    s.gold = 500;
    s.goldCapacity = 1000;
    s.tanks[0] = {true, true, 60, 95, 220};
    s.tanks[2] = {true, true, 300, 400, 900};
    return s;
}

TEST(PlayPolicy, BattleRulesDecideInTheirOrder) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; a case that
        // needs outside values cannot be written this way.
        void (*arrange)(BattleSight&);
        BattleMove::Kind kind;
        // Tanks and weapons are numbered from 1, so tanks[2] is expected as 3. Supports are
        // numbered from 0, so supports[2] is expected as 2.
        int which;
    };
    const Case cases[] = {
        {"nothing to fear: the strongest tank the gold pays for", [](BattleSight&) {},
         BattleMove::OrderTank, 3},
        {"a boss in view takes the vortex before the bomb",
         [](BattleSight& s) {
             s.boss = engine::Vec2{320, 700};
             s.weapons[0] = {3, true};
             s.weapons[2] = {1, true};
         },
         BattleMove::DropWeapon, 3},
        {"a weapon not yet armable is not dropped",
         [](BattleSight& s) {
             // Three are in stock but the flag is false, so the boss rule yields nothing and the
             // choice falls through to tank 3.
             s.boss = engine::Vec2{320, 700};
             s.weapons[0] = {3, false};
         },
         BattleMove::OrderTank, 3},
        {"a crowd of four takes a super bomb",
         [](BattleSight& s) {
             s.crowd = engine::Vec2{300, 600};
             s.crowdSize = 4;
             s.weapons[0] = {1, true};
             s.weapons[1] = {1, true};
         },
         BattleMove::DropWeapon, 1},
        {"three enemies are no crowd",
         [](BattleSight& s) {
             // One below the crowd of four above: the bomb stays unused although it is ready,
             // which pins the threshold from both sides.
             s.crowd = engine::Vec2{300, 600};
             s.crowdSize = 3;
             s.weapons[0] = {1, true};
         },
         BattleMove::OrderTank, 3},
        {"the headquarters in danger freezes the field before calling the super tank",
         [](BattleSight& s) {
             s.baseLife = 0.3f;
             s.enemiesNearBase = 2;
             s.supportButtonReady = true;
             s.supports = {1, 0, 1};
         },
         BattleMove::CallSupport, 2},
        {"a freeze still running is not called again",
         [](BattleSight& s) {
             s.baseLife = 0.3f;
             s.enemiesNearBase = 2;
             s.supportButtonReady = true;
             s.supports = {1, 0, 1};
             // The stock is the same as in the case before, so only this flag moves the answer
             // from support 2 to support 0.
             s.supportRunning[2] = true;
         },
         BattleMove::CallSupport, 0},
        {"gold short of the strong tank: the light tank now", [](BattleSight& s) { s.gold = 200; },
         BattleMove::OrderTank, 1},
        {"gold short of every tank: nothing", [](BattleSight& s) { s.gold = 50; }, BattleMove::Wait,
         0},
        {"a tank whose button is cooling down is passed over for the next best",
         [](BattleSight& s) { s.tanks[2].ready = false; }, BattleMove::OrderTank, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleSight s = quietField();
        c.arrange(s);
        const BattleMove move = host::decideBattle(s);
        EXPECT_EQ(move.kind, c.kind) << move.rule;
        // Waiting names no slot, so the 0 in that case is only a filler and is not compared.
        if (c.kind != BattleMove::Wait) {
            EXPECT_EQ(move.which, c.which) << move.rule;
        }
    }
}

TEST(PlayPolicy, ShoppingBuysTheCheapestLevelAndKeepsWeaponsStocked) {
    ShopSight s;
    s.gems = 1200;
    s.rateCost = 500;
    s.capacityCost = 500;
    s.tankOwned[0] = true;
    s.tankCost[0] = 350;
    s.tankOwned[1] = true;
    s.tankCost[1] = 550;
    EXPECT_EQ(host::decideShopping(s).kind, ShopMove::Tank);
    // Level costs are 350, 550, 500 and 500 with 1200 gems in hand: the 350 wins, and its index 0
    // is reported as tank 1.
    EXPECT_EQ(host::decideShopping(s).which, 1);

    s.tankCost[0] = 650;  // now the gold levels are cheapest; rate before capacity
    EXPECT_EQ(host::decideShopping(s).kind, ShopMove::Rate);

    s.gems = 400;  // nothing affordable
    EXPECT_EQ(host::decideShopping(s).kind, ShopMove::Done);

    s.weaponsUnlocked = true;
    // Of the 400 gems left, the first weapon takes only 10, while each weaponCost is out of reach.
    s.weaponPrice = {10, 370, 660};
    s.weaponCapacity = {5, 1, 1};
    s.weaponCost = {900, 1600, 5000};
    EXPECT_EQ(host::decideShopping(s).kind, ShopMove::BuyWeapon);
    // Two of a capacity of five already count as stocked, and the second weapon at 370 is not
    // bought either.
    s.weaponCount[0] = 2;  // stocked
    EXPECT_EQ(host::decideShopping(s).kind, ShopMove::Done);
}

TEST(PlayPolicy, ReplaysTheClearedStageThatPaysBestPerBattle) {
    // Stage 8 pays most but is rarely won; stage 6 pays less and is always won.
    std::vector<host::ReplayOption> options = {{6, 700, 8, 8}, {7, 1066, 1, 6}, {8, 1900, 2, 20}};
    // Weighted by wins per battle, stage 6 gives 700 * 8/8 = 700, stage 7 about 178 and stage 8
    // 190.
    EXPECT_EQ(host::chooseReplay(options), 6);
    // A stage never replayed counts as won once: it is tried.
    options.push_back({5, 600, 0, 0});
    // One win in eight drops stage 6 to about 88, so the untried stage 5 leads with its full 600.
    options[0] = {6, 700, 1, 8};
    EXPECT_EQ(host::chooseReplay(options), 5);
    // With no stage to choose from, the answer is 0.
    EXPECT_EQ(host::chooseReplay({}), 0);
}

}  // namespace
