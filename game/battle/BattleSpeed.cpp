/*
 * Holds the run's speed in one function-local static and steps a battle's own speed through
 * kSpeeds; a battle copies the run's speed when constructed, so later changes leave it alone.
 */
#include "game/battle/BattleSpeed.h"

#include <algorithm>
#include <iterator>

int& BattleSpeed::runSpeedSetting() {
    static int speed = 1;
    return speed;
}

bool BattleSpeed::isSpeed(int speed) {
    return std::find(std::begin(kSpeeds), std::end(kSpeeds), speed) != std::end(kSpeeds);
}

void BattleSpeed::setRunSpeed(int speed) {
    runSpeedSetting() = isSpeed(speed) ? speed : 1;
}

int BattleSpeed::runSpeed() {
    return runSpeedSetting();
}

void BattleSpeed::cycle() {
    const int* at = std::find(std::begin(kSpeeds), std::end(kSpeeds), chosen_);
    // The end is tested before at[1] is read; a speed outside the table restarts at the first.
    chosen_ = (at == std::end(kSpeeds) || at + 1 == std::end(kSpeeds)) ? kSpeeds[0] : at[1];
}
