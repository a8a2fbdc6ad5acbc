/*
 * Mixes the sounding effects into a block of music. Starting an effect adds a voice to a list, and
 * rendering moves each unpaused voice through its samples and drops it at the end. The effects are
 * summed apart from the music, since their peak sets how far the music is lowered before the two
 * are added. The duck and the limiter carry their state between blocks, so blocks must be rendered
 * in playing order.
 */
#include "engine/platform/MixBus.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr size_t kLookAheadFrames = 220;  // 5 ms
constexpr double kReleaseSeconds = 0.15;
// The duck follows the effects' peaks quickly and lets go slowly; it is full at this
// effects level (in the sum, after the bus level).
constexpr float kDuckAttack = 0.005f;  // share per frame, about 5 ms
constexpr float kDuckRelease = 5e-5f;  // about 0.45 s
constexpr float kDuckFullAt = 0.35f;
constexpr float kFromPcm = 1.0f / 32768.0f;

}  // namespace

MixBus::MixBus() : limiter_(kCeiling, kLookAheadFrames, kReleaseSeconds, kRate) {}

int MixBus::play(std::shared_ptr<const SoundPcm> sound) {
    if (!sound || sound->frames() == 0) return 0;
    std::lock_guard lock(mutex_);
    // Paused voices hold their slots too.
    if (voices_.size() >= kVoices) return 0;
    // Wraps to 1, because 0 means that nothing was started.
    lastId_ = lastId_ == std::numeric_limits<int>::max() ? 1 : lastId_ + 1;
    voices_.push_back({std::move(sound), 0, lastId_, false});
    return lastId_;
}

void MixBus::stop(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void MixBus::stopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

void MixBus::pauseAll() {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) v.paused = true;
}

void MixBus::resumeAll() {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) v.paused = false;
}

void MixBus::stopSound(const SoundPcm* sound) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [sound](const Voice& v) { return v.sound.get() == sound; });
}

size_t MixBus::voicesSounding() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void MixBus::setMusicVolume(float volume) {
    std::lock_guard lock(mutex_);
    musicVolume_ = volume;
}

void MixBus::setEffectsVolume(float volume) {
    std::lock_guard lock(mutex_);
    effectsVolume_ = volume;
}

void MixBus::render(float* block, size_t frames) {
    std::lock_guard lock(mutex_);
    effects_.assign(2 * frames, 0.0f);
    const float effectsGain = kEffectsLevel * effectsVolume_ * kFromPcm;
    for (Voice& v : voices_) {
        if (v.paused) continue;
        // Cannot underflow: empty sounds are refused by play(), and finished voices are erased
        // before the next block.
        size_t count = std::min(frames, v.sound->frames() - v.at);
        const int16_t* from = v.sound->samples.data() + 2 * v.at;
        for (size_t i = 0; i < 2 * count; ++i)
            effects_[i] += static_cast<float>(from[i]) * effectsGain;
        v.at += count;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.at >= v.sound->frames(); });

    const float musicGain = kMusicLevel * musicVolume_;
    for (size_t i = 0; i < frames; ++i) {
        float* frame = block + 2 * i;
        const float* effect = effects_.data() + 2 * i;
        // The cap keeps the follower from climbing past the full-duck level, so a very loud effect
        // does not delay the release.
        float peak = std::min(kDuckFullAt, std::max(std::fabs(effect[0]), std::fabs(effect[1])));
        float rate = peak > effectsLoudness_ ? kDuckAttack : kDuckRelease;
        effectsLoudness_ += (peak - effectsLoudness_) * rate;
        // With the follower at 0.175, half of full, the music gain is 1 - 0.25 * 0.5 = 0.875.
        float duck = 1 - (1 - kMusicDuck) * std::min(1.0f, effectsLoudness_ / kDuckFullAt);
        frame[0] = frame[0] * musicGain * duck + effect[0];
        frame[1] = frame[1] * musicGain * duck + effect[1];
    }
    // Runs on silent blocks too, which pushes out the frames still in its delay.
    limiter_.process(block, frames);
}

}  // namespace engine
