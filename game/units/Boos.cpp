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
constexpr int kGoldPiles = 3;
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
    if (!row) return;
    DropItem::dropPiles(director, position(), row->goldDropTotal, row->gemDropBase, kGoldPiles);
}
