/*
 * Gates each battle sound on the stored effects volume: at 0 the file is neither played nor
 * counted.
 */
#include "game/units/BattleSound.h"

#include "engine/platform/Audio.h"
#include "game/data/Data.h"

namespace {
int played = 0;
}

bool soundEffectsOn() {
    return Data::LOAD(KEYS::KEY_SFX_VOLUME) > 0;
}

void playBattleEffect(const std::string& file) {
    if (!soundEffectsOn()) return;
    engine::Audio::shared().playEffect(file);
    ++played;
}

int battleEffectsPlayed() {
    return played;
}
