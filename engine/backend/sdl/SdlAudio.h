#pragma once
// Music and effects on the audio device, for the windowed program. The sound
// device streams the music (SoundDevice.h) and the effects are decoded whole
// (SoundDecoder.h); the engine's mix bus adds the effects to the music, sets
// the levels and limits the sum (in the device's post-mix hook). Files are
// loaded on first use (or preload) and kept by path. A path that fails to load
// is logged once and plays nothing from then on. Without an audio device every
// call is silent and returns at once, so the game runs the same with or
// without sound.

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Audio.h"

namespace engine {

class SdlAudio : public Audio {
  public:
    // Turns an asset name into a file path; the identity when empty.
    using PathResolver = std::function<std::string(const std::string&)>;

    explicit SdlAudio(PathResolver resolver = {});
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Whether the device opened; when it did not, nothing will ever sound.
    bool hasDevice() const;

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
