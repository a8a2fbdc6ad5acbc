#include "host/desktop/PlayPolicy.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace host {

namespace {

// --- battle ---

// A crowd worth a super bomb, and one worth the laser.
constexpr int kBombCrowd = 4;
constexpr int kLaserCrowd = 6;
// The headquarters is in danger below this share of its life.
constexpr float kBaseInDanger = 0.5f;
// A wave worth the missile barrage.
constexpr int kBarrageWave = 8;

// A tank's worth on the field: the damage it can deal over the life it has.
float strength(const TankOffer& t) {
    return static_cast<float>(std::max(t.attack, 1)) * static_cast<float>(std::max(t.life, 1));
}

int weaponInHand(const BattleSight& s, std::initializer_list<int> preference) {
    for (int kind : preference) {
        const WeaponOffer& w = s.weapons[static_cast<size_t>(kind - 1)];
        if (w.ready && w.count > 0) return kind;
    }
    return 0;
}

bool supportAvailable(const BattleSight& s, int index) {
    const auto i = static_cast<size_t>(index);
    return s.supportButtonReady && s.supports[i] > 0 && !s.supportRunning[i];
}

BattleMove order(int kind, const char* rule) {
    if (kind == 0) return {};
    return {BattleMove::OrderTank, kind, {}, rule};
}

struct BattleRule {
    const char* name;
    std::function<BattleMove(const BattleSight&, const char*)> move;  // Wait when it does not apply
};

const BattleRule kBattleRules[] = {
    {"a boss in view: the strongest weapon on it",
     [](const BattleSight& s, const char* rule) -> BattleMove {
         if (!s.boss) return {};
         const int kind = weaponInHand(s, {3, 2, 1});
         if (kind == 0) return {};
         return {BattleMove::DropWeapon, kind, *s.boss, rule};
     }},
    {"the headquarters in danger: freeze the field",
     [](const BattleSight& s, const char* rule) -> BattleMove {
         if (s.baseLife >= kBaseInDanger || s.enemiesNearBase == 0 || !supportAvailable(s, 2))
             return {};
         return {BattleMove::CallSupport, 2, {}, rule};
     }},
    {"the headquarters in danger: call the super tank",
     [](const BattleSight& s, const char* rule) -> BattleMove {
         if (s.baseLife >= kBaseInDanger || s.enemiesNearBase == 0 || !supportAvailable(s, 0))
             return {};
         return {BattleMove::CallSupport, 0, {}, rule};
     }},
    {"a crowd in view: a super bomb, or the laser on a big one",
     [](const BattleSight& s, const char* rule) -> BattleMove {
         if (!s.crowd || s.crowdSize < kBombCrowd) return {};
         const int kind =
             s.crowdSize >= kLaserCrowd ? weaponInHand(s, {1, 2}) : weaponInHand(s, {1});
         if (kind == 0) return {};
         return {BattleMove::DropWeapon, kind, *s.crowd, rule};
     }},
    {"a big wave: the missile barrage",
     [](const BattleSight& s, const char* rule) -> BattleMove {
         if (s.enemies < kBarrageWave || !supportAvailable(s, 1)) return {};
         return {BattleMove::CallSupport, 1, {}, rule};
     }},
    // Gold kept back for a stronger tank lost more battles than it won: at
    // stage 9 of a campaign save, 0 of 6 seeds won that way and 4 of 6 spending
    // as the gold came. So the gold goes into the field as soon as it pays for
    // the best tank it can.
    {"otherwise: the best tank the gold pays for",
     [](const BattleSight& s, const char* rule) { return order(suitedTank(s, true), rule); }},
};

// --- shopping ---

// Weapons worth carrying: at least this many, while they cost at most this
// share of the gems.
constexpr int kWeaponStock = 2;
constexpr int kStockShare = 40;

}  // namespace

int suitedTank(const BattleSight& s, bool affordableOnly) {
    int best = 0;
    float bestStrength = 0;
    for (int kind = 1; kind <= kPolicyTankKinds; ++kind) {
        const TankOffer& t = s.tanks[static_cast<size_t>(kind - 1)];
        if (!t.owned || t.cost <= 0 || t.cost > s.goldCapacity) continue;
        if (affordableOnly && (!t.ready || t.cost > s.gold)) continue;
        if (strength(t) > bestStrength) {
            best = kind;
            bestStrength = strength(t);
        }
    }
    return best;
}

BattleMove decideBattle(const BattleSight& sight) {
    for (const BattleRule& rule : kBattleRules) {
        BattleMove move = rule.move(sight, rule.name);
        if (move.kind != BattleMove::Wait) return move;
    }
    return {};
}

// The shopping rules: keep a small stock of weapons, then the cheapest of the
// levels that make a battle stronger (the gold rate and capacity, and each
// tank kind owned), then the weapons' levels. Cheapest first keeps the gold,
// the tanks and the weapons growing together.
ShopMove decideShopping(const ShopSight& s) {
    if (s.weaponsUnlocked) {
        for (int kind = 1; kind <= kPolicyWeaponKinds; ++kind) {
            const auto i = static_cast<size_t>(kind - 1);
            const int price = s.weaponPrice[i];
            if (s.weaponCount[i] < std::min(kWeaponStock, s.weaponCapacity[i]) && price > 0 &&
                price * kStockShare <= s.gems) {
                return {ShopMove::BuyWeapon, kind, price,
                        "keep two of each weapon while they are cheap"};
            }
        }
    }
    std::vector<ShopMove> levels;
    if (s.rateCost > 0) levels.push_back({ShopMove::Rate, 0, s.rateCost, ""});
    if (s.capacityCost > 0) levels.push_back({ShopMove::Capacity, 0, s.capacityCost, ""});
    for (int kind = 1; kind <= kPolicyTankKinds; ++kind) {
        const auto i = static_cast<size_t>(kind - 1);
        if (s.tankOwned[i] && s.tankCost[i] > 0)
            levels.push_back({ShopMove::Tank, kind, s.tankCost[i], ""});
    }
    if (s.weaponsUnlocked) {
        for (int kind = 1; kind <= kPolicyWeaponKinds; ++kind) {
            const auto i = static_cast<size_t>(kind - 1);
            if (s.weaponCost[i] > 0)
                levels.push_back({ShopMove::WeaponLevel, kind, s.weaponCost[i], ""});
        }
    }
    // Stable: among equal costs the order above (gold first) decides.
    std::stable_sort(levels.begin(), levels.end(),
                     [](const ShopMove& a, const ShopMove& b) { return a.cost < b.cost; });
    if (levels.empty() || levels.front().cost > s.gems) return {};
    ShopMove move = levels.front();
    move.rule = "the cheapest level that makes a battle stronger";
    return move;
}

int chooseReplay(const std::vector<ReplayOption>& options) {
    int best = 0;
    double bestGems = -1;
    for (const ReplayOption& o : options) {
        // Laplace's rule of succession: one win and one loss assumed before the first play.
        const double gems = o.pays * (o.wins + 1.0) / (o.plays + 2.0);
        if (gems >= bestGems) {
            best = o.stage;
            bestGems = gems;
        }
    }
    return best;
}

std::string describe(const ShopMove& move) {
    char text[48];
    switch (move.kind) {
        case ShopMove::Rate:
            return "gold rate";
        case ShopMove::Capacity:
            return "gold capacity";
        case ShopMove::Tank:
            std::snprintf(text, sizeof text, "tank %d", move.which);
            return text;
        case ShopMove::WeaponLevel:
            std::snprintf(text, sizeof text, "weapon %d level", move.which);
            return text;
        case ShopMove::BuyWeapon:
            std::snprintf(text, sizeof text, "weapon %d", move.which);
            return text;
        case ShopMove::Done:
            break;
    }
    return "nothing";
}

}  // namespace host
