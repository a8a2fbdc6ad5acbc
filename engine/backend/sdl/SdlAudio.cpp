#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend/sdl/SoundDecoder.h"
#include "engine/backend/sdl/SoundDevice.h"
#include "engine/base/Log.h"
#include "engine/platform/MixBus.h"

namespace engine {

namespace {

// Set when an instance found no device and left SDL's sound system running.
bool soundSystemLeftIdle = false;

// One cache per kind of sound: what loaded, and what failed (so it is logged once).
template <class Sound>
struct SoundCache {
    std::unordered_map<std::string, Sound> loaded;
    std::unordered_set<std::string> failed;
};

}  // namespace

struct SdlAudio::State {
    PathResolver resolve;
    bool subsystemStarted = false;
    bool deviceOpen = false;
    std::unique_ptr<SoundDevice> device;
    SoundCache<SoundDevice::Music*> music;
    SoundCache<std::shared_ptr<const SoundPcm>> effects;
    MixBus bus;
    std::vector<float> block;  // the device thread's float copy of the stream
    float musicVolume = 1;
    float effectsVolume = 1;

    std::string fileFor(const std::string& path) const { return resolve ? resolve(path) : path; }

    template <class Sound, class Loader>
    Sound load(SoundCache<Sound>& cache, const std::string& path, const char* kind, Loader loader) {
        if (!deviceOpen) return nullptr;
        if (auto it = cache.loaded.find(path); it != cache.loaded.end()) return it->second;
        if (cache.failed.count(path)) return nullptr;
        std::string file = fileFor(path);
        std::string error = "no such asset";
        Sound sound = file.empty() ? nullptr : loader(file, error);
        if (!sound) {
            cache.failed.insert(path);
            ENGINE_LOG_WARN("audio: cannot load %s '%s' (%s): %s", kind, path.c_str(), file.c_str(),
                            error.c_str());
            return nullptr;
        }
        cache.loaded.emplace(path, sound);
        return sound;
    }

    SoundDevice::Music* loadMusic(const std::string& path) {
        return load(music, path, "music", [this](const std::string& file, std::string& error) {
            return device->loadMusic(file, error);
        });
    }
    std::shared_ptr<const SoundPcm> loadEffect(const std::string& path) {
        return load(effects, path, "effect", decodeSound);
    }

    // The device has written the music (at full volume) into the block: the bus adds the
    // effects and hands back the finished, limited mix.
    static void postMix(void* self, int16_t* samples, size_t count) {
        auto& state = *static_cast<State*>(self);
        state.block.resize(count);
        for (size_t i = 0; i < count; ++i)
            state.block[i] = static_cast<float>(samples[i]) / 32768.0f;
        state.bus.render(state.block.data(), count / 2);
        for (size_t i = 0; i < count; ++i) {
            float v = std::clamp(state.block[i] * 32768.0f, -32768.0f, 32767.0f);
            samples[i] = static_cast<int16_t>(std::lround(v));
        }
    }

    void open() {
        // A sound system left idle by an earlier instance is taken down first,
        // so the drivers are tried afresh.
        if (soundSystemLeftIdle) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            soundSystemLeftIdle = false;
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            ENGINE_LOG_WARN("audio: no audio driver, sound is off: %s", SDL_GetError());
            return;
        }
        subsystemStarted = true;
        bus.setMusicVolume(musicVolume);
        bus.setEffectsVolume(effectsVolume);
        std::string error;
        device = SoundDevice::open(postMix, this, error);
        if (!device) {
            ENGINE_LOG_WARN("audio: no audio device, sound is off: %s", error.c_str());
            return;
        }
        deviceOpen = true;
    }

    void close() {
        if (deviceOpen) {
            device->haltMusic();
            bus.stopAll();
            for (auto& [path, track] : music.loaded) device->freeMusic(track);
            music.loaded.clear();
            device.reset();
        }
        if (!subsystemStarted) return;
        // Without a device nothing plays, and taking the sound system down can
        // wait a tenth of a second for ALSA's device watcher to wake: the
        // process's end frees it instead.
        if (deviceOpen) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            soundSystemLeftIdle = true;
        }
    }
};

SdlAudio::SdlAudio(PathResolver resolver) : state_(std::make_unique<State>()) {
    state_->resolve = std::move(resolver);
    state_->open();
}

SdlAudio::~SdlAudio() {
    state_->close();
}

bool SdlAudio::hasDevice() const {
    return state_->deviceOpen;
}

void SdlAudio::preloadMusic(const std::string& path) {
    state_->loadMusic(path);
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
    if (!state_->deviceOpen) return;
    SoundDevice::Music* track = state_->loadMusic(path);
    if (!track) {
        // The caller wanted this track instead of the old one, so the old one stops too.
        state_->device->haltMusic();
        return;
    }
    if (std::string error; !state_->device->playMusic(track, loop, error)) {
        ENGINE_LOG_WARN("audio: cannot play music '%s': %s", path.c_str(), error.c_str());
    }
}

void SdlAudio::stopMusic() {
    if (state_->deviceOpen) state_->device->haltMusic();
}

void SdlAudio::pauseMusic() {
    if (state_->deviceOpen) state_->device->pauseMusic();
}

void SdlAudio::resumeMusic() {
    if (state_->deviceOpen) state_->device->resumeMusic();
}

bool SdlAudio::isMusicPlaying() const {
    return state_->deviceOpen && state_->device->musicChosen() && !state_->device->musicPaused();
}

void SdlAudio::setMusicVolume(float volume) {
    state_->musicVolume = clampVolume(volume);
    state_->bus.setMusicVolume(state_->musicVolume);
}

float SdlAudio::musicVolume() const {
    return state_->musicVolume;
}

void SdlAudio::preloadEffect(const std::string& path) {
    state_->loadEffect(path);
}

int SdlAudio::playEffect(const std::string& path) {
    auto sound = state_->loadEffect(path);
    if (!sound) return kNoEffect;
    // Every voice busy: this one is dropped.
    return state_->bus.play(std::move(sound));
}

void SdlAudio::stopEffect(int id) {
    if (id != kNoEffect) state_->bus.stop(id);
}

void SdlAudio::stopAllEffects() {
    state_->bus.stopAll();
}

void SdlAudio::pauseAllEffects() {
    state_->bus.pauseAll();
}

void SdlAudio::resumeAllEffects() {
    state_->bus.resumeAll();
}

void SdlAudio::setEffectsVolume(float volume) {
    state_->effectsVolume = clampVolume(volume);
    state_->bus.setEffectsVolume(state_->effectsVolume);
}

float SdlAudio::effectsVolume() const {
    return state_->effectsVolume;
}

void SdlAudio::unloadEffect(const std::string& path) {
    auto& cache = state_->effects;
    // Forgetting a failure lets a file that has since appeared load next time.
    cache.failed.erase(path);
    auto it = cache.loaded.find(path);
    if (it == cache.loaded.end()) return;
    state_->bus.stopSound(it->second.get());
    cache.loaded.erase(it);
}

}  // namespace engine
