/*
 * Checks the effects volume first, so muted effects start no playback.
 */
#include "game/ui/ClickSound.h"

#include "engine/platform/Audio.h"

void ClickSound::play() {
    engine::Audio& audio = engine::Audio::shared();
    if (audio.effectsVolume() > 0) audio.playEffect(kFile);
}
