#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend/sdl/AssetStream.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
constexpr int kChannels = 16;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * static_cast<float>(MIX_MAX_VOLUME)));
}

// Set when an instance found no device and left SDL's sound system running.
bool soundSystemLeftIdle = false;

// One cache per kind of sound: what loaded, and what failed (so it is logged once).
template <class Sound>
struct SoundCache {
    std::unordered_map<std::string, Sound*> loaded;
    std::unordered_set<std::string> failed;
};

}  // namespace

struct SdlAudio::State {
    PathResolver resolve;
    bool subsystemStarted = false;
    bool mixerStarted = false;
    bool deviceOpen = false;
    SoundCache<Mix_Music> music;
    SoundCache<Mix_Chunk> effects;
    // The effect id last started on each mixer channel; ids are never reused
    // soon, so a stale id cannot stop a newer effect on the same channel.
    std::vector<int> channelEffect;
    int lastEffectId = kNoEffect;
    float musicVolume = 1;
    float effectsVolume = 1;

    std::string fileFor(const std::string& path) const { return resolve ? resolve(path) : path; }

    template <class Sound, class Loader>
    Sound* load(SoundCache<Sound>& cache, const std::string& path, const char* kind,
                Loader loader) {
        if (!deviceOpen) return nullptr;
        if (auto it = cache.loaded.find(path); it != cache.loaded.end()) return it->second;
        if (cache.failed.count(path)) return nullptr;
        std::string file = fileFor(path);
        Sound* sound = file.empty() ? nullptr : loader(file.c_str());
        if (!sound) {
            cache.failed.insert(path);
            ENGINE_LOG_WARN("audio: cannot load %s '%s' (%s): %s", kind, path.c_str(), file.c_str(),
                            file.empty() ? "no such asset" : Mix_GetError());
            return nullptr;
        }
        cache.loaded.emplace(path, sound);
        return sound;
    }

    Mix_Music* loadMusic(const std::string& path) {
        return load(music, path, "music", [](const char* file) {
            // The music streams from it while it plays, and closes it when freed.
            return Mix_LoadMUS_RW(AssetStream::open(file), 1);
        });
    }
    Mix_Chunk* loadEffect(const std::string& path) {
        return load(effects, path, "effect",
                    [](const char* file) { return Mix_LoadWAV_RW(AssetStream::open(file), 1); });
    }

    int nextEffectId() {
        lastEffectId =
            lastEffectId == std::numeric_limits<int>::max() ? kNoEffect + 1 : lastEffectId + 1;
        return lastEffectId;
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
        if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
            ENGINE_LOG_WARN("audio: no audio device, sound is off: %s", Mix_GetError());
            return;
        }
        deviceOpen = true;
        channelEffect.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), kNoEffect);
        Mix_VolumeMusic(mixerVolume(musicVolume));
        Mix_Volume(-1, mixerVolume(effectsVolume));
    }

    void close() {
        if (deviceOpen) {
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
            for (auto& [path, chunk] : effects.loaded) Mix_FreeChunk(chunk);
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
    if (state_->deviceOpen) Mix_VolumeMusic(mixerVolume(state_->musicVolume));
}

float SdlAudio::musicVolume() const {
    return state_->musicVolume;
}

void SdlAudio::preloadEffect(const std::string& path) {
    state_->loadEffect(path);
}

int SdlAudio::playEffect(const std::string& path) {
    Mix_Chunk* chunk = state_->loadEffect(path);
    if (!chunk) return kNoEffect;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return kNoEffect;  // every channel busy: drop this one
    auto index = static_cast<size_t>(channel);
    if (index >= state_->channelEffect.size()) state_->channelEffect.resize(index + 1, kNoEffect);
    int id = state_->nextEffectId();
    state_->channelEffect[index] = id;
    return id;
}

void SdlAudio::stopEffect(int id) {
    if (!state_->deviceOpen || id == kNoEffect) return;
    for (size_t channel = 0; channel < state_->channelEffect.size(); ++channel) {
        if (state_->channelEffect[channel] != id) continue;
        Mix_HaltChannel(static_cast<int>(channel));
        state_->channelEffect[channel] = kNoEffect;
    }
}

void SdlAudio::stopAllEffects() {
    if (state_->deviceOpen) Mix_HaltChannel(-1);
}

void SdlAudio::pauseAllEffects() {
    if (state_->deviceOpen) Mix_Pause(-1);
}

void SdlAudio::resumeAllEffects() {
    if (state_->deviceOpen) Mix_Resume(-1);
}

void SdlAudio::setEffectsVolume(float volume) {
    state_->effectsVolume = clampVolume(volume);
    if (state_->deviceOpen) Mix_Volume(-1, mixerVolume(state_->effectsVolume));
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
    Mix_FreeChunk(it->second);  // halts the channels still playing it
    cache.loaded.erase(it);
}

}  // namespace engine
