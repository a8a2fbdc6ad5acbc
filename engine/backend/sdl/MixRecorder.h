#pragma once
// The game's sound rendered offline into a WAV file, for a headless run: the same
// decoding and the same mix bus as on the device, but the host advances the mix by
// the game's own clock (one frame's worth of samples per frame shown), so a seeded run
// gives the same recording every time. SDL's audio runs on its silent "dummy" driver
// only to decode (SoundDecoder.h); the music is decoded whole and looped here.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Audio.h"
#include "engine/platform/MixBus.h"

namespace engine {

class MixRecorder : public Audio {
  public:
    using PathResolver = std::function<std::string(const std::string&)>;

    MixRecorder(const std::string& wavFile, PathResolver resolver = {});
    ~MixRecorder() override;
    MixRecorder(const MixRecorder&) = delete;
    MixRecorder& operator=(const MixRecorder&) = delete;

    // False with a reason when the file cannot be written or nothing can be decoded.
    bool ready(std::string& error) const;
    // Mixes the next `frames` stereo frames into the file.
    void advance(size_t frames);
    // Writes the header's sizes; false when the file could not be finished.
    bool finish();

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    float musicVolume() const override;

    void preloadEffect(const std::string& path) override;
    int playEffect(const std::string& path) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override;
    void unloadEffect(const std::string& path) override;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
