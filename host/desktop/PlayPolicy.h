#pragma once
// How the built-in player decides, as two short tables of rules read top to
// bottom: the first rule whose condition holds makes the move. The battle
// table looks at what a player sees on the field and the bar; the shopping
// table at the gems and the levels on the upgrade screen. Both work on plain
// numbers, so each rule can be tried on a situation built by hand.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace host {

constexpr int kPolicyTankKinds = 6;
constexpr int kPolicyWeaponKinds = 3;
constexpr int kPolicySupports = 3;

struct TankOffer {
    bool owned = false;
    bool ready = false;  // its button takes a press now
    int cost = 0;        // gold
    int attack = 0;
    int life = 0;
};

struct WeaponOffer {
    int count = 0;
    bool ready = false;  // unlocked, armable now
};

// What the player sees of a running battle. Points are in design points of
// the window; `crowd` and `boss` only when they are in view above the bar.
struct BattleSight {
    int gold = 0;
    int goldCapacity = 0;
    std::array<TankOffer, kPolicyTankKinds> tanks{};
    std::array<WeaponOffer, kPolicyWeaponKinds> weapons{};
    std::array<int, kPolicySupports> supports{};  // owned
    std::array<bool, kPolicySupports> supportRunning{};
    bool supportButtonReady = false;
    int enemies = 0;          // alive on the field
    int enemiesNearBase = 0;  // in the lower third of the field
    int enemyDefence = 0;     // the highest among those alive
    float baseLife = 1;       // the player's headquarters, 0..1
    int crowdSize = 0;        // enemies around `crowd`
    std::optional<engine::Vec2> crowd;
    std::optional<engine::Vec2> boss;
};

struct BattleMove {
    enum Kind { Wait, OrderTank, DropWeapon, CallSupport };
    Kind kind = Wait;
    int which = 0;  // tank kind 1..6, weapon kind 1..3 or support 0..2
    engine::Vec2 at{};
    const char* rule = "";
};

BattleMove decideBattle(const BattleSight& sight);

// The tank worth ordering against what is on the field, or 0.
int suitedTank(const BattleSight& sight, bool affordableOnly);

// What the upgrade screen offers, with the gems in hand.
struct ShopSight {
    int gems = 0;
    int rateLevel = 1;      // gold recovery rate, 1..20
    int capacityLevel = 1;  // gold capacity, 1..20
    int rateCost = 0;       // gems to the next level, 0 at the top
    int capacityCost = 0;
    std::array<bool, kPolicyTankKinds> tankOwned{};
    std::array<int, kPolicyTankKinds> tankLevel{};
    std::array<int, kPolicyTankKinds> tankCost{};  // 0 at the top
    bool weaponsUnlocked = false;
    std::array<int, kPolicyWeaponKinds> weaponLevel{};
    std::array<int, kPolicyWeaponKinds> weaponCost{};  // to the next level, 0 at the top
    std::array<int, kPolicyWeaponKinds> weaponCount{};
    std::array<int, kPolicyWeaponKinds> weaponCapacity{};
    std::array<int, kPolicyWeaponKinds> weaponPrice{};  // one more
};

struct ShopMove {
    enum Kind { Done, Rate, Capacity, Tank, WeaponLevel, BuyWeapon };
    Kind kind = Done;
    int which = 0;  // tank kind 1..6 or weapon kind 1..3
    int cost = 0;
    const char* rule = "";
};

ShopMove decideShopping(const ShopSight& sight);

std::string describe(const ShopMove& move);

// A stage already cleared, as a replay for gems: what a win of it pays now
// and how it went so far.
struct ReplayOption {
    int stage = 0;
    int pays = 0;  // gems a win pays now
    int wins = 0;
    int plays = 0;
};

// After a loss of the next stage the player earns gems on a stage it has
// cleared: the one that has paid best per battle, counting a stage never
// replayed as one won (ties to the higher stage). 0 when there is none.
int chooseReplay(const std::vector<ReplayOption>& options);

}  // namespace host
