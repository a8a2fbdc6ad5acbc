#include "game/units/BattleSound.h"

#include "engine/platform/Audio.h"
#include "game/data/Data.h"

namespace {
int played = 0;
}

// The effects volume is the player's, set in the options window on the
// process's save: every battle plays through the one audio device, so none
// has a volume of its own in the save it writes its progress to.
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
