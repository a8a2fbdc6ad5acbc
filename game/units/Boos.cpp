#include "game/units/Boos.h"

#include "engine/base/Random.h"
#include "game/battle/BattleMap.h"
#include "game/battle/GameAi.h"
#include "game/units/BossStats.h"
#include "game/units/DropItem.h"
#include "game/units/UnitFactoryCodes.h"
#include "game/units/UnitFrames.h"
#include "game/units/UnitKinds.h"
#include "game/units/UnitStats.h"

namespace {
constexpr int kFirstDelay = 40;
constexpr int kDelayStep = 12;
}  // namespace

Boos* Boos::initWithCode(GameAi* ai, int code) {
    (void)bossClassFor(code);
    Boos* b = new Boos();
    if (!b->initWithFrame(ai, code)) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

bool Boos::initWithFrame(GameAi* ai, int code) {
    boss = true;
    enemy = true;
    if (!initUnit(ai, true, code, BOSS_LEVEL, bossBodyFrame(code), bossGunFrame(code))) {
        return false;
    }
    sidePrefix.assign(1, 'b');
    return true;
}

void Boos::upgrade(int newLevel) {
    level = newLevel;
    if (const auto stats = loadBossStats(kind)) applyStats(*stats);
}

void Boos::hitAnm(engine::Vec2 /*from*/, float /*force*/) {}

void Boos::die() {
    if (director) director->setKillBigCount(1);
    Elements::die();
}

void Boos::dropItem() {
    const auto row = bossTableRow(kind);
    if (!row || !director || !director->map()) return;
    auto& random = engine::Random::game();
    engine::Node* layer = director->map()->unitLayer();
    auto spawn = [&](int type, int amount, int i) {
        DropItem* d = DropItem::dropWithCount(type, amount, director, kFirstDelay + kDelayStep * i);
        if (!d || !layer) return;
        d->setPosition(position());
        layer->addChild(d);
    };
    const int n = static_cast<int>(random.range(3, 5));
    const int a = row->goldDropTotal / n;
    for (int i = 0; i < n; ++i) {
        spawn(kDropGold, a + static_cast<int>(random.range(-0.1 * a, 0.1 * a)), i);
    }
    const int m = static_cast<int>(random.range(3, 5));
    const int b = row->gemDropBase / m / 2;
    for (int i = 0; i < m; ++i) {
        spawn(kDropGem, b + static_cast<int>(random.range(-0.1 * b, 0.1 * b)), i);
    }
}
