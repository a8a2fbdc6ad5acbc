#include "game/units/UnitStats.h"

#include "engine/base/Random.h"
#include "game/units/BossStats.h"
#include "game/units/EnemyStats.h"
#include "game/units/GuardStats.h"
#include "game/units/TankStats.h"

namespace {

// Every tank and mobile enemy kicks its gun back by the same distance and
// eases it home at the same rate.
constexpr float kRecoilDistance = 4.0f;
constexpr float kGunReturnRate = 0.3f;

// Tables store reach and speed at half scale.
float doubled(double value) {
    return static_cast<float>(2 * value);
}

// value - trunc(v), v uniform in [-10 %, +10 %] of value.
int spreadTenPercent(int value, engine::Random& random) {
    const double lo = -0.1 * value;
    const double hi = 0.1 * value;
    return value - static_cast<int>(random.range(lo, hi));
}

// What every table row gives a unit that fights.
template <class Row>
UnitStats combatStats(const Row& row) {
    UnitStats s;
    s.life = s.maxLife = row.life;
    s.attack = row.attack;
    s.range = doubled(row.range);
    s.fireInterval = row.fireInterval;
    s.defence = row.defence;
    return s;
}

// And what it gives one that drives, with a gun that recoils.
template <class Row>
UnitStats mobileStats(const Row& row) {
    UnitStats s = combatStats(row);
    s.maxSpeed = doubled(row.speed);
    s.recoilDistance = kRecoilDistance;
    s.gunReturnRate = kGunReturnRate;
    return s;
}

}  // namespace

std::optional<UnitStats> loadTankStats(int kind, int level) {
    const auto row = tankTableRow(kind, level);
    if (!row) return std::nullopt;
    UnitStats s = mobileStats(*row);
    s.goldCost = row->goldCost;
    return s;
}

std::optional<UnitStats> loadEnemyStats(int kind, int level) {
    const auto row = enemyTableRow(kind, level);
    if (!row) return std::nullopt;
    return mobileStats(*row);
}

std::optional<UnitStats> loadGuardStats(int kind) {
    const auto row = guardTableRow(kind);
    if (!row) return std::nullopt;
    return combatStats(*row);
}

std::optional<UnitStats> loadBossStats(int kind, engine::Random& random) {
    const auto row = bossTableRow(kind);
    if (!row) return std::nullopt;
    UnitStats s;
    s.life = s.maxLife = spreadTenPercent(row->life, random);
    s.attack = spreadTenPercent(row->attack, random);
    s.range = doubled(row->range);
    s.fireInterval = row->fireInterval;
    s.defence = row->defence;
    s.maxSpeed = doubled(row->speed);
    return s;
}
