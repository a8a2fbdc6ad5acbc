/*
 * Keeps the one installed audio backend in a function-local static that starts as the null backend
 * and is never left empty, so callers can use it without a check.
 */
#include "engine/platform/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/NullAudio.h"

namespace engine {

namespace {
std::unique_ptr<Audio>& installed() {
    static std::unique_ptr<Audio> audio = std::make_unique<NullAudio>();
    return audio;
}
}  // namespace

Audio& Audio::shared() {
    return *installed();
}

void Audio::setShared(std::unique_ptr<Audio> audio) {
    installed() = audio ? std::move(audio) : std::make_unique<NullAudio>();
}

float Audio::clampVolume(float volume) {
    // std::clamp would hand NaN back unchanged, because comparisons with it are false.
    if (std::isnan(volume)) return 0;
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
