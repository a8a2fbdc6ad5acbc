#pragma once
// The sum of everything that sounds. The music arrives already decoded in the block; the
// effects are added on top from their decoded samples. Each bus plays at its level in the
// mix times the player's volume, the music ducks a little while effects are loud, and a
// look-ahead limiter on the sum keeps every sample below full scale however many effects
// pile up. 44.1 kHz interleaved stereo floats throughout: the device's callback and an
// offline render of a run go through this same code.
//
// Effects are started and stopped on the main thread while the device's thread renders:
// every call takes the bus's lock.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/platform/Limiter.h"

namespace engine {

// A decoded sound: 16-bit interleaved stereo at the bus's rate.
struct SoundPcm {
    std::vector<int16_t> samples;
    size_t frames() const { return samples.size() / 2; }
};

class MixBus {
  public:
    static constexpr int kRate = 44100;
    // At most this many effects at once; one more is dropped.
    static constexpr size_t kVoices = 16;
    // The buses' levels in the mix, before the player's volumes: the music sits under the
    // effects, and both leave room for the limiter to act on peaks only.
    static constexpr float kMusicLevel = 0.63f;    // -4 dB
    static constexpr float kEffectsLevel = 0.84f;  // -1.5 dB
    // How far the music ducks at most under loud effects.
    static constexpr float kMusicDuck = 0.75f;  // -2.5 dB
    // No sample of the sum goes past this (-1 dBFS).
    static constexpr float kCeiling = 0.891f;

    MixBus();

    // Starts an effect; returns its id, or 0 when every voice is busy.
    int play(std::shared_ptr<const SoundPcm> sound);
    void stop(int id);
    void stopAll();
    // Pauses the effects sounding now; effects started later play at once.
    void pauseAll();
    void resumeAll();
    // Stops every voice playing this sound (before it is freed).
    void stopSound(const SoundPcm* sound);
    size_t voicesSounding() const;

    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

    // `block` holds `frames` stereo frames of music at full scale (silence when none
    // plays); on return it holds the finished mix.
    void render(float* block, size_t frames);

  private:
    struct Voice {
        std::shared_ptr<const SoundPcm> sound;
        size_t at = 0;
        int id = 0;
        bool paused = false;
    };

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    int lastId_ = 0;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    float effectsLoudness_ = 0;  // a follower of the effects' peaks, for the duck
    std::vector<float> effects_;
    Limiter limiter_;
};

}  // namespace engine
