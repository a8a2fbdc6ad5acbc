/*
 * Keeps music state and an effect count in plain fields; effect ids count up from 1, and an empty
 * path gets kNoEffect.
 */
#include "engine/platform/NullAudio.h"

namespace engine {

void NullAudio::playMusic(const std::string& path, bool loop) {
    music_ = path;
    loop_ = loop;
    musicPaused_ = false;
}

void NullAudio::stopMusic() {
    music_.clear();
    musicPaused_ = false;
}

int NullAudio::playEffect(const std::string& path) {
    if (path.empty()) return kNoEffect;
    return ++effectsPlayed_;
}

}  // namespace engine
