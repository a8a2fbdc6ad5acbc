#pragma once
// Background music and sound effects, as the game asks for them: one music
// track at a time, any number of short effects on top. The host installs the
// backend once at start-up — the SDL device with a window, the silent null one
// headless — and everything else goes through `Audio::shared()`.
//
// Paths are asset names ("music/title.mp3"); the backend resolves them. A file
// that is missing or cannot be decoded plays nothing. Volumes run from 0 to 1.
// Main thread only.

#include <memory>
#include <string>

namespace engine {

class Audio {
  public:
    virtual ~Audio() = default;

    // The installed backend; the null one until the host installs another.
    static Audio& shared();
    // Replaces (and destroys) the installed backend; null puts the silent one back.
    // The host does this before shutting SDL down.
    static void setShared(std::unique_ptr<Audio> audio);

    // --- background music ---
    virtual void preloadMusic(const std::string& path) = 0;
    // Replaces whatever music is playing; `loop` repeats it until stopped.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // True while music sounds: false when stopped, paused or finished.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual float musicVolume() const = 0;

    // --- effects ---
    virtual void preloadEffect(const std::string& path) = 0;
    // Returns an id for stopEffect, or kNoEffect when nothing could be played.
    virtual int playEffect(const std::string& path) = 0;
    // Stops that effect if it is still sounding; a finished or unknown id is ignored.
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float effectsVolume() const = 0;
    // Stops and forgets a preloaded effect.
    virtual void unloadEffect(const std::string& path) = 0;

    static constexpr int kNoEffect = 0;

  protected:
    // Volumes outside 0..1 (and NaN) are brought into range.
    static float clampVolume(float volume);
};

}  // namespace engine
