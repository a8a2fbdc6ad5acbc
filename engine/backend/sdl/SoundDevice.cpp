/*
 * Streams one piece of music onto an SDL audio device and passes each block to the post-mix hook.
 * SDL calls State::fill on its own thread, while the public methods run on the caller's; the two
 * share only the `playing` pointer and the `active` flag, guarded by the device lock. Callers own
 * the music they load and lend it to the device by playing it, so it must stay alive until it is
 * freed through freeMusic.
 */
#include "engine/backend/sdl/SoundDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/backend/sdl/AssetStream.h"
#include "engine/backend/sdl/Mp3Stream.h"
#include "engine/backend/sdl/SoundDecoder.h"
#include "engine/platform/MixBus.h"

namespace engine {

namespace {

// Frames in one block: 4096 bytes of 16-bit stereo, about 23 ms at 44.1 kHz.
constexpr int kBlockFrames = 1024;

// Rewinds to the start whatever was read. A file shorter than four bytes counts as no WAV and goes
// to the MP3 reader.
bool startsAsWav(SDL_RWops* stream) {
    char magic[4] = {};
    const bool read = SDL_RWread(stream, magic, 1, 4) == 4;
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    return read && (std::memcmp(magic, "RIFF", 4) == 0 || std::memcmp(magic, "WAVE", 4) == 0);
}

}  // namespace

// An MP3 streams from its file; a WAV (short by nature) is decoded whole.
struct SoundDevice::Music {
    std::unique_ptr<Mp3Stream> mp3;
    std::shared_ptr<const SoundPcm> wav;
    size_t wavAt = 0;  // bytes
    // Counts down at each end of the sound; negative means endless and is never decremented.
    int wavPlaysLeft = 0;

    bool play(int plays, std::string& error) {
        if (mp3) return mp3->play(plays, error);
        wavAt = 0;
        wavPlaysLeft = plays;
        return true;
    }
    // As Mp3Stream::read: the bytes it could not fill once the sound has ended.
    int read(Uint8* out, int bytes) {
        if (mp3) return mp3->read(out, bytes);
        const auto* from = reinterpret_cast<const Uint8*>(wav->samples.data());
        const size_t size = wav->samples.size() * sizeof(int16_t);
        // A 1000-byte WAV played once into a 4096-byte block copies 1000, drops the count to 0 and
        // returns 3096. If the sound ends exactly with the block, this returns 0 and the next call
        // reports the end. The size check keeps an empty WAV on endless play from spinning here
        // forever.
        while (bytes > 0 && wavPlaysLeft != 0 && size > 0) {
            if (wavAt == size) {
                wavAt = 0;
                if (wavPlaysLeft > 0 && --wavPlaysLeft == 0) break;
                continue;
            }
            const size_t count = std::min(size - wavAt, static_cast<size_t>(bytes));
            std::memcpy(out, from + wavAt, count);
            wavAt += count;
            out += count;
            bytes -= static_cast<int>(count);
        }
        return bytes;
    }
    // A WAV has nothing to drop, since play() rewinds it.
    void clear() {
        if (mp3) mp3->clear();
    }
};

struct SoundDevice::State {
    SDL_AudioDeviceID device = 0;
    PostMix postMix = nullptr;
    void* user = nullptr;
    // Both read and changed only with the device locked.
    Music* playing = nullptr;
    bool active = false;  // false while paused

    // A lock on the device thread's view of the music, for as long as it lives.
    struct Lock {
        explicit Lock(SDL_AudioDeviceID id) : device(id) { SDL_LockAudioDevice(device); }
        ~Lock() { SDL_UnlockAudioDevice(device); }
        SDL_AudioDeviceID device;
    };

    // The caller must hold the device lock or be in the callback, where SDL already holds it.
    // `active` is left as it was, and the music itself is not freed.
    void halt() {
        if (!playing) return;
        playing->clear();
        playing = nullptr;
    }

    static void fill(void* self, Uint8* stream, int bytes) {
        auto& s = *static_cast<State*>(self);
        // Silence first, because the music may fill only part of the block, or none of it when
        // paused or absent, and the hook mixes onto what is there.
        std::memset(stream, 0, static_cast<size_t>(bytes));
        // The music first, written at full scale; once it has ended it lets go.
        if (s.playing && s.active && s.playing->read(stream, bytes) != 0) s.halt();
        // Runs for every block, music or not, so effects go on sounding while the music is paused.
        s.postMix(s.user, reinterpret_cast<int16_t*>(stream),
                  static_cast<size_t>(bytes) / sizeof(int16_t));
    }
};

SoundDevice::SoundDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}

std::unique_ptr<SoundDevice> SoundDevice::open(PostMix postMix, void* user, std::string& error) {
    auto state = std::make_unique<State>();
    state->postMix = postMix;
    state->user = user;
    SDL_AudioSpec wanted{};
    wanted.freq = MixBus::kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = kBlockFrames;
    wanted.callback = State::fill;
    // The State stays at this address when its unique_ptr moves into the SoundDevice, so the
    // pointer holds until the destructor.
    wanted.userdata = state.get();
    // No changes allowed: SDL converts to whatever the device wants, and the bus
    // always sees its own rate and two channels.
    SDL_AudioSpec got{};
    state->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (state->device == 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL opens a device paused; the callback starts only now, with the State complete.
    SDL_PauseAudioDevice(state->device, 0);
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(state)));
}

SoundDevice::~SoundDevice() {
    {
        // The lock must end before the close: its destructor needs an open device, and closing
        // waits for the audio thread, which may itself be waiting for the lock.
        State::Lock lock(state_->device);
        state_->halt();
    }
    SDL_CloseAudioDevice(state_->device);
}

SoundDevice::Music* SoundDevice::loadMusic(const std::string& file, std::string& error) {
    SDL_RWops* stream = AssetStream::open(file);
    if (!stream) {
        error = "no such file";
        return nullptr;
    }
    auto music = std::make_unique<Music>();
    if (startsAsWav(stream)) {
        // The WAV path opens the file again by name, so this stream is no longer needed.
        SDL_RWclose(stream);
        music->wav = decodeSound(file, error);
        if (!music->wav) return nullptr;
    } else {
        music->mp3 = Mp3Stream::open(stream, error);
        if (!music->mp3) return nullptr;
    }
    return music.release();
}

void SoundDevice::freeMusic(Music* music) {
    if (!music) return;
    {
        State::Lock lock(state_->device);
        // Other music plays on undisturbed. Once this one is let go under the lock, the audio
        // thread can't reach it, and it can be deleted outside.
        if (state_->playing == music) state_->halt();
    }
    delete music;
}

bool SoundDevice::playMusic(Music* music, bool loop, std::string& error) {
    State::Lock lock(state_->device);
    // The old music goes first, so a failed start leaves nothing playing. Starting the same music
    // again also passes through here, and begins afresh.
    state_->halt();
    if (!music->play(loop ? -1 : 1, error)) {
        state_->active = false;
        return false;
    }
    state_->playing = music;
    state_->active = true;
    return true;
}

void SoundDevice::haltMusic() {
    State::Lock lock(state_->device);
    state_->halt();
}

void SoundDevice::pauseMusic() {
    State::Lock lock(state_->device);
    // fill then stops reading, so the music keeps its position until resumed.
    state_->active = false;
}

void SoundDevice::resumeMusic() {
    State::Lock lock(state_->device);
    state_->active = true;
}

bool SoundDevice::musicChosen() const {
    State::Lock lock(state_->device);
    return state_->playing != nullptr;
}

bool SoundDevice::musicPaused() const {
    State::Lock lock(state_->device);
    // Also true before the first playMusic and after one that failed, as `active` is false then.
    return !state_->active;
}

}  // namespace engine
