/*
 * Adds chain lasers to a shell's burst. bomb() shows the explosion and, while the shooter stands,
 * throwChain() creates a separate laser shot from the impact point for each unit it picks.
 */
#include "game/units/P_Bullet_5.h"

#include <algorithm>

#include "game/units/BattleSound.h"
#include "game/units/BulletTables.h"
#include "game/units/Elements.h"
#include "game/units/Explode.h"
#include "game/units/P_Bullet_4.h"

namespace {
constexpr engine::Color3B kBlastColour{255, 150, 0};
// Chain lasers are drawn this many levels below the shell.
constexpr int kChainLevelDrop = 2;
}  // namespace

void P_Bullet_5::bomb() {
    playBattleEffect("sound/bullet_5_light.mp3");
    if (Explode* e = explodeHere("explode_C", 20, 0.3f + 0.1f * static_cast<float>(level))) {
        e->setColor(kBlastColour);
        e->setBlendFunc(engine::BlendFunc::additive());
    }
    if (shooter && !shooter->dead) throwChain();
}

void P_Bullet_5::throwChain() {
    const ChainReach reach = magneticChain(level);
    const float r2 = reach.radius * reach.radius;
    const engine::Vec2 impact = position();
    engine::Node* layer = parent();
    if (!layer) return;
    const auto strike = [&](Elements* unit) {
        auto* laser = engine::autoreleasedIfInit(
            new P_Bullet_4(), [&](P_Bullet_4& l) { return l.initWithTarget(shooter.get(), unit); });
        if (!laser) return false;
        laser->setPosition(impact);
        // Position and level must be set before addChild(), since the laser strikes as it enters.
        // A level 7 shell draws its lasers at level 5, and shells up to level 3 at level 1.
        laser->setLv(std::max(1, level - kChainLevelDrop));
        layer->addChild(laser, zOrder());
        return true;
    };
    int left = reach.count;
    if (opposingList) {
        // A copy: each beam strikes as it is added and may kill.
        for (const auto& unit : opposingList->snapshot()) {
            if (left <= 0) break;
            // The shell's own target is passed over, so the chain goes to other units.
            if (unit.get() == target.get() || unit->dead) continue;
            if ((unit->position() - impact).lengthSquared() >= r2) continue;
            // Only a laser that was really created uses up one of the count.
            if (strike(unit.get())) --left;
        }
    }
    // The headquarters in reach takes one beam more, outside the count.
    if (defaultTarget && defaultTarget != target.get() && !defaultTarget->dead &&
        (defaultTarget->position() - impact).lengthSquared() < r2) {
        strike(defaultTarget);
    }
}
