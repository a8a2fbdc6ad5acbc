#pragma once
// Audio that makes no sound, for headless runs and logic tests. It keeps the
// state a real backend would report — which track is on, paused or not, the
// volumes — so the game behaves the same and a test can see what it asked for.
// Its tracks never end on their own.

#include <string>

#include "engine/platform/Audio.h"

namespace engine {

class NullAudio : public Audio {
  public:
    void preloadMusic(const std::string& path) override {}
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override { musicPaused_ = true; }
    void resumeMusic() override { musicPaused_ = false; }
    bool isMusicPlaying() const override { return !music_.empty() && !musicPaused_; }
    void setMusicVolume(float volume) override { musicVolume_ = clampVolume(volume); }
    float musicVolume() const override { return musicVolume_; }

    void preloadEffect(const std::string& path) override {}
    int playEffect(const std::string& path) override;
    void stopEffect(int id) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void setEffectsVolume(float volume) override { effectsVolume_ = clampVolume(volume); }
    float effectsVolume() const override { return effectsVolume_; }
    void unloadEffect(const std::string& path) override {}

    // The track last started and not stopped; empty when none.
    const std::string& currentMusic() const { return music_; }
    bool musicLoops() const { return loop_; }
    int effectsPlayed() const { return effectsPlayed_; }

  private:
    std::string music_;
    bool loop_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    int effectsPlayed_ = 0;
};

}  // namespace engine
