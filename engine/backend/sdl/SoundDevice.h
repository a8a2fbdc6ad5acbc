#pragma once
// The audio device, in the mix bus's format (16-bit stereo at its rate), and
// the music streaming onto it. Each block the device asks for starts silent,
// gets the playing music at full scale, then goes to the post-mix hook, which
// adds the effects and sets the levels. On the desktop it is SDL's own device
// with the music decoded by libmpg123 (SoundDevice.cpp); the phone and browser
// builds use SDL_mixer (SoundDeviceSdlMixer.cpp).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class SoundDevice {
  public:
    // On the device's thread: `count` samples, two for each frame.
    using PostMix = void (*)(void* user, int16_t* samples, size_t count);
    struct Music;

    // Opens the device of the current audio driver (SDL's audio must be started).
    // Null, with why, when there is none.
    static std::unique_ptr<SoundDevice> open(PostMix postMix, void* user, std::string& error);
    // Stops the music and closes the device; every music must have been freed.
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // Streams from the file while it plays. Null, with why, when it cannot be read.
    Music* loadMusic(const std::string& file, std::string& error);
    void freeMusic(Music* music);
    // In place of whatever played, from its start; once, or over and over.
    bool playMusic(Music* music, bool loop, std::string& error);
    void haltMusic();
    void pauseMusic();
    void resumeMusic();
    // Music chosen and not yet ended, whether paused or not.
    bool musicChosen() const;
    bool musicPaused() const;

  private:
    struct State;
    explicit SoundDevice(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace engine
