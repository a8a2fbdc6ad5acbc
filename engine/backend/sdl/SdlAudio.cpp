#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend/sdl/AssetStream.h"
#include "engine/backend/sdl/SoundDecoder.h"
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
    bool mixerStarted = false;
    bool deviceOpen = false;
    SoundCache<Mix_Music*> music;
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

    Mix_Music* loadMusic(const std::string& path) {
        return load(music, path, "music", [](const std::string& file, std::string& error) {
            // The music streams from it while it plays, and closes it when freed.
            Mix_Music* track = Mix_LoadMUS_RW(AssetStream::open(file), 1);
            if (!track) error = Mix_GetError();
            return track;
        });
    }
    std::shared_ptr<const SoundPcm> loadEffect(const std::string& path) {
        return load(effects, path, "effect", decodeSound);
    }

    // SDL_mixer has written the music (at full volume) into the stream: the bus adds the
    // effects and hands back the finished, limited mix.
    static void postMix(void* self, Uint8* stream, int bytes) {
        auto& state = *static_cast<State*>(self);
        auto* samples = reinterpret_cast<int16_t*>(stream);
        size_t count = static_cast<size_t>(bytes) / sizeof(int16_t);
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
        // Formats the mixer was built without simply fail to load later.
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        mixerStarted = true;
        if (std::string error; !openMixer(error)) {
            ENGINE_LOG_WARN("audio: no audio device, sound is off: %s", error.c_str());
            return;
        }
        deviceOpen = true;
        Mix_VolumeMusic(MIX_MAX_VOLUME);
        bus.setMusicVolume(musicVolume);
        bus.setEffectsVolume(effectsVolume);
        Mix_SetPostMix(postMix, this);
    }

    void close() {
        if (deviceOpen) {
            Mix_SetPostMix(nullptr, nullptr);
            Mix_HaltMusic();
            bus.stopAll();
            for (auto& [path, track] : music.loaded) Mix_FreeMusic(track);
            Mix_CloseAudio();
        }
        if (mixerStarted) Mix_Quit();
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
    Mix_Music* track = state_->loadMusic(path);
    if (!track) {
        // The caller wanted this track instead of the old one, so the old one stops too.
        Mix_HaltMusic();
        return;
    }
    if (Mix_PlayMusic(track, loop ? -1 : 1) != 0) {
        ENGINE_LOG_WARN("audio: cannot play music '%s': %s", path.c_str(), Mix_GetError());
    }
}

void SdlAudio::stopMusic() {
    if (state_->deviceOpen) Mix_HaltMusic();
}

void SdlAudio::pauseMusic() {
    if (state_->deviceOpen) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (state_->deviceOpen) Mix_ResumeMusic();
}

bool SdlAudio::isMusicPlaying() const {
    return state_->deviceOpen && Mix_PlayingMusic() && !Mix_PausedMusic();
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
