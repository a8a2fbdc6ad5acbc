/*
 * Ties the battle's state to its map's headquarters and records gold and kills.
 */
#include "game/units/UnitDirector.h"

#include "game/units/BattleMap.h"

UnitDirector::UnitDirector(BattleMap* map, BattleContext context)
    : context_(std::move(context)), map_(map) {
    // Without a map both headquarters stay null.
    if (!map_) return;
    playerBase_ = map_->playerBase();
    enemyBase_ = map_->enemyBase();
    // The headquarters end the battle and show their life through it.
    for (Elements* base : {playerBase_, enemyBase_}) {
        if (base) base->director = this;
    }
}

UnitDirector::~UnitDirector() = default;

void UnitDirector::addGold(int amount, bool withTip) {
    purse_.add(amount);
    view().showGold(amount, withTip);
}

void UnitDirector::setKillCount(int n) {
    // The battle's count rises by one whatever n is: n = 5 adds 1 here and passes 5 to the save.
    ++killCount_;
    save().add(KEY_KILLS, n);
}

void UnitDirector::setKillBigCount(int n) {
    ++killCount_;
    save().add(KEY_BOSS_KILLS, n);
}
