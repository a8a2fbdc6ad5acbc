/*
 * Plays music through SDL_mixer, which owns the audio device and keeps track of what is playing or
 * paused, so most methods simply forward to it. The State here holds only the post-mix hook, which
 * SDL_mixer calls on its audio thread after writing the music. Opening goes through startDecoding,
 * so sound decoding works just as long as the SoundDevice lives.
 */
#include <SDL_mixer.h>

#include "engine/backend/sdl/AssetStream.h"
#include "engine/backend/sdl/SoundDecoder.h"
#include "engine/backend/sdl/SoundDevice.h"

namespace engine {

struct SoundDevice::Music {
    Mix_Music* track = nullptr;
};

struct SoundDevice::State {
    PostMix postMix = nullptr;
    void* user = nullptr;

    // SDL_mixer has written the music (at full volume) into the stream.
    static void post(void* self, Uint8* stream, int bytes) {
        auto& s = *static_cast<State*>(self);
        s.postMix(s.user, reinterpret_cast<int16_t*>(stream),
                  static_cast<size_t>(bytes) / sizeof(int16_t));
    }
};

SoundDevice::SoundDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}

std::unique_ptr<SoundDevice> SoundDevice::open(PostMix postMix, void* user, std::string& error) {
    if (!startDecoding(error)) return nullptr;
    auto state = std::make_unique<State>();
    state->postMix = postMix;
    state->user = user;
    // Music arrives at the hook unscaled; its level is set there.
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    // The mixer keeps this raw pointer; the State doesn't move when its unique_ptr does.
    Mix_SetPostMix(State::post, state.get());
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(state)));
}

SoundDevice::~SoundDevice() {
    // The hook goes first, since it points into state_, which is freed after this body.
    // stopDecoding closes the mixer's device last.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltMusic();
    stopDecoding();
}

SoundDevice::Music* SoundDevice::loadMusic(const std::string& file, std::string& error) {
    // The music streams from it while it plays, and closes it when freed.
    Mix_Music* track = Mix_LoadMUS_RW(AssetStream::open(file), 1);
    if (!track) {
        error = Mix_GetError();
        return nullptr;
    }
    return new Music{track};
}

void SoundDevice::freeMusic(Music* music) {
    if (!music) return;
    // SDL_mixer halts the track itself if it is still playing, and closes its stream.
    Mix_FreeMusic(music->track);
    delete music;
}

bool SoundDevice::playMusic(Music* music, bool loop, std::string& error) {
    if (Mix_PlayMusic(music->track, loop ? -1 : 1) == 0) return true;
    error = Mix_GetError();
    return false;
}

void SoundDevice::haltMusic() {
    Mix_HaltMusic();
}

void SoundDevice::pauseMusic() {
    Mix_PauseMusic();
}

void SoundDevice::resumeMusic() {
    Mix_ResumeMusic();
}

bool SoundDevice::musicChosen() const {
    // Stays nonzero for paused music, which still counts as chosen.
    return Mix_PlayingMusic() != 0;
}

bool SoundDevice::musicPaused() const {
    return Mix_PausedMusic() != 0;
}

}  // namespace engine
