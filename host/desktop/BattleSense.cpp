/*
 * Builds one `BattleSight` snapshot per call: the gold comes straight from the bar, then four
 * helpers each fill their own fields of the same struct, so their order does not matter. Tanks,
 * weapons and supports combine stored data with the state of the bar's buttons, while enemies are
 * measured in window coordinates. `AutoPlayer` takes a new snapshot for each decision and another
 * when it places an armed weapon, since targets move in between.
 */
#include "host/desktop/BattleSense.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "game/battle/BagTables.h"
#include "game/battle/GameAi.h"
#include "game/data/Data.h"
#include "game/screens/battle/PlayerBagLayer.h"
#include "game/ui/Globals.h"
#include "game/units/BombStats.h"
#include "game/units/Elements.h"
#include "game/units/UnitStats.h"

namespace host {

namespace {

// Enemies this close to one another count as one crowd (design points): about
// a super bomb's blast.
constexpr float kCrowdRadius = 110;
// The field above the bar, and the lower third of it where enemies threaten
// the headquarters (fractions of the window height).
constexpr float kFieldBottom = 0.22f;
constexpr float kFieldTop = 0.9f;
constexpr float kNearBase = 0.4f;

// A unit's position is relative to its parent, so the parent does the conversion; without one the
// raw position is returned.
engine::Vec2 inWindow(const Elements& unit) {
    return unit.parent() ? unit.parent()->convertToWorldSpace(unit.position()) : unit.position();
}

void senseTanks(PlayerBagLayer& bar, BattleSight& s) {
    for (int kind = 1; kind <= kPolicyTankKinds; ++kind) {
        // Kinds count from 1 and slots from 0: kind 3 fills slot 2.
        TankOffer& t = s.tanks[static_cast<size_t>(kind - 1)];
        t.owned = Data::GET_HAVE_PLAIN(kind);
        const int level = Data::GET_PLAIN_LEVEL(kind);
        t.cost = static_cast<int>(tankCost(kind, level));
        // Without stats for this level, attack and life keep the values the struct started with.
        if (auto stats = loadTankStats(kind, level)) {
            t.attack = stats->attack;
            t.life = stats->life;
        }
        Button* button = bar.tankButton(kind);
        t.ready =
            button && button->isVisible() && button->getDisabled() && button->getTouchEnabled();
    }
}

void senseWeapons(PlayerBagLayer& bar, BattleSight& s) {
    const bool unlocked = Data::LOAD(KEY_BOMBS_UNLOCKED) == 1;
    for (int kind = 1; kind <= kPolicyWeaponKinds; ++kind) {
        WeaponOffer& w = s.weapons[static_cast<size_t>(kind - 1)];
        // Relies on the count keys being consecutive in `KEYS`: kind 3 reads the key two after
        // `KEY_BOMB_COUNT_1`.
        w.count = Data::LOAD(static_cast<KEYS>(KEY_BOMB_COUNT_1 + kind - 1));
        Button* button = bar.bombButton(kind);
        w.ready = unlocked && button && button->getDisabled() && button->getTouchEnabled();
    }
}

void senseSupports(GameAi& director, PlayerBagLayer& bar, BattleSight& s) {
    Globals& globals = *Globals::instance();
    // The counts read below come from `Globals`, so they are loaded first if need be.
    if (!globals.supportsLoaded()) globals.loadSupports();
    for (int i = 0; i < kPolicySupports; ++i) {
        s.supports[static_cast<size_t>(i)] = globals.supportCount(i);
        s.supportRunning[static_cast<size_t>(i)] = director.isSupportStarted(i);
    }
    engine::Menu* aid = bar.aidMenu();
    s.supportButtonReady = aid && aid->isVisible() && aid->isEnabled();
}

void senseEnemies(GameAi& director, BattleSight& s) {
    const float height = engine::Director::instance().designSize().height;
    std::vector<engine::Vec2> inView;
    for (const auto& unit : director.enemyList) {
        if (unit->dead) continue;
        ++s.enemies;
        s.enemyDefence = std::max(s.enemyDefence, unit->defence);
        const engine::Vec2 at = inWindow(*unit);
        // Counted before the view check: at height 1000 an enemy at y 150 threatens the base, yet
        // is no boss or crowd target.
        if (at.y < kNearBase * height) ++s.enemiesNearBase;
        if (at.y < kFieldBottom * height || at.y > kFieldTop * height) continue;
        // The first living boss in view, in list order, is kept.
        if (unit->boss && !s.boss) s.boss = at;
        inView.push_back(at);
    }
    for (const engine::Vec2& centre : inView) {
        const auto near = std::count_if(inView.begin(), inView.end(), [&](engine::Vec2 other) {
            // Squared lengths avoid a root; an offset of (66, 88) is exactly 110 and still counts.
            // Each centre also counts itself.
            return (other - centre).lengthSquared() <= kCrowdRadius * kCrowdRadius;
        });
        // On a tie the earlier centre stays.
        if (near > s.crowdSize) {
            s.crowdSize = static_cast<int>(near);
            s.crowd = centre;
        }
    }
    // With no base, or a zero maximum that could not be divided by, `baseLife` is left untouched;
    // otherwise 30 of 120 gives 0.25.
    if (Elements* base = director.playerBase(); base && base->maxLife > 0) {
        s.baseLife = std::clamp(static_cast<float>(base->life) / base->maxLife, 0.0f, 1.0f);
    }
}

}  // namespace

BattleSight senseBattle(GameAi& director, PlayerBagLayer& bar) {
    BattleSight s;
    s.gold = bar.getCurrentMoney();
    s.goldCapacity = bar.getMaxMoney();
    senseTanks(bar, s);
    senseWeapons(bar, s);
    senseSupports(director, bar, s);
    senseEnemies(director, s);
    return s;
}

}  // namespace host
