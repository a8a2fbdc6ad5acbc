#include "game/units/BattleSound.h"

#include "game/data/Data.h"

namespace {
int played = 0;
}

bool soundEffectsOn() {
    return Data::LOAD(KEYS::KEY_SFX_VOLUME) > 0;
}

void playBattleEffect(const std::string& /*file*/) {
    if (soundEffectsOn()) ++played;
}

int battleEffectsPlayed() {
    return played;
}
