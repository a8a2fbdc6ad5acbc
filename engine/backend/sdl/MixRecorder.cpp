/*
 * Mixes music and effects into a 16-bit stereo WAV file, as many frames at a time as the caller
 * asks for. The constructor opens the file, writes a header with zero sizes and starts the
 * decoder; each advance fills a float block with music, passes it through the bus and writes it as
 * integers. finish goes back to fill in the sizes, so it has to follow the last advance. Music and
 * effects share one cache of decoded sounds, and the first error is kept for ready and finish.
 */
#include "engine/backend/sdl/MixRecorder.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/SoundDecoder.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Lowest byte first on any machine: 0x1234 in two bytes goes out as 0x34, 0x12.
void putLittle(std::FILE* file, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((value >> (8 * i)) & 0xFF), file);
}

// A 16-bit stereo WAV header; the sizes are written again once the length is known.
void writeWavHeader(std::FILE* file, uint32_t dataBytes) {
    std::fwrite("RIFF", 1, 4, file);
    // The RIFF size leaves out its own first eight bytes, so it is the other 36 header bytes plus
    // the samples.
    putLittle(file, 36 + dataBytes, 4);
    std::fwrite("WAVEfmt ", 1, 8, file);
    putLittle(file, 16, 4);
    putLittle(file, 1, 2);  // PCM
    putLittle(file, 2, 2);
    putLittle(file, MixBus::kRate, 4);
    // Bytes per second: two channels of two bytes make 4 bytes a frame, the block size written
    // next.
    putLittle(file, MixBus::kRate * 4, 4);
    putLittle(file, 4, 2);
    putLittle(file, 16, 2);
    std::fwrite("data", 1, 4, file);
    putLittle(file, dataBytes, 4);
}

}  // namespace

// musicAt counts frames, while block and out hold two samples per frame. decoderReady lets load
// decode and tells the destructor that stopDecoding is due.
struct MixRecorder::State {
    PathResolver resolve;
    std::FILE* file = nullptr;
    uint64_t dataBytes = 0;
    bool decoderReady = false;
    std::string error;
    MixBus bus;
    std::unordered_map<std::string, std::shared_ptr<const SoundPcm>> sounds;
    std::shared_ptr<const SoundPcm> music;
    size_t musicAt = 0;
    bool musicLoops = false;
    bool musicPaused = false;
    float musicVolume = 1;
    float effectsVolume = 1;
    std::vector<float> block;
    std::vector<int16_t> out;

    // Decoded once per path; a failure is remembered (as null) and logged once.
    std::shared_ptr<const SoundPcm> load(const std::string& path) {
        if (!decoderReady) return nullptr;
        if (auto it = sounds.find(path); it != sounds.end()) return it->second;
        // An empty answer from the resolver means there is no such asset. The cache goes by the
        // path asked for, not the resolved one.
        std::string where = resolve ? resolve(path) : path;
        std::string why = "no such asset";
        auto pcm = where.empty() ? nullptr : decodeSound(where, why);
        if (!pcm)
            ENGINE_LOG_WARN("audio: cannot load '%s' (%s): %s", path.c_str(), where.c_str(),
                            why.c_str());
        sounds.emplace(path, pcm);
        return pcm;
    }

    // The music's next frames at full scale, looping when asked.
    void fillMusic(size_t frames) {
        // Silence comes first, so a pause or the music's end does not repeat samples left from the
        // previous block.
        std::fill(block.begin(), block.end(), 0.0f);
        if (!music || musicPaused) return;
        size_t i = 0;
        while (i < frames && music) {
            if (musicAt >= music->frames()) {
                if (!musicLoops) {
                    music.reset();
                    break;
                }
                musicAt = 0;
            }
            // Copies to the end of the block or of the music, whichever is nearer, so a loop joins
            // on the exact frame: with 100 frames left and 800 wanted, 100 come from the end and
            // the rest from the start.
            size_t count = std::min(frames - i, music->frames() - musicAt);
            const int16_t* from = music->samples.data() + 2 * musicAt;
            for (size_t k = 0; k < 2 * count; ++k)
                block[2 * i + k] = static_cast<float>(from[k]) / 32768.0f;
            i += count;
            musicAt += count;
        }
    }
};

MixRecorder::MixRecorder(const std::string& wavFile, PathResolver resolver)
    : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.resolve = std::move(resolver);
    s.file = std::fopen(wavFile.c_str(), "wb");
    if (!s.file) {
        s.error = "cannot write '" + wavFile + "'";
        return;
    }
    writeWavHeader(s.file, 0);
    // SDL picks its driver when the subsystem starts, so the hint has to come before that.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        s.error = std::string("no audio decoding: ") + SDL_GetError();
        return;
    }
    if (std::string why; !startDecoding(why)) {
        s.error = "no audio decoding: " + why;
        return;
    }
    s.decoderReady = true;
}

// Finishes the file if the host has not; a second finish finds no file and changes nothing. The
// decoder stops before the SDL audio it was started on.
MixRecorder::~MixRecorder() {
    finish();
    State& s = *state_;
    if (s.decoderReady) stopDecoding();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixRecorder::ready(std::string& error) const {
    error = state_->error;
    return error.empty();
}

// Does nothing without an open file, before which the music does not move on either. Otherwise 800
// frames add 3200 bytes.
void MixRecorder::advance(size_t frames) {
    State& s = *state_;
    if (!s.file) return;
    s.block.resize(2 * frames);
    s.fillMusic(frames);
    s.bus.render(s.block.data(), frames);
    s.out.resize(2 * frames);
    for (size_t i = 0; i < 2 * frames; ++i) {
        // Full scale is uneven in 16 bits: 1.0 becomes 32768 and is held to 32767, while -1.0 fits
        // as -32768. Louder mixes are cut off here instead of wrapping in the cast.
        float v = std::clamp(s.block[i] * 32768.0f, -32768.0f, 32767.0f);
        s.out[i] = static_cast<int16_t>(std::lround(v));
    }
    std::fwrite(s.out.data(), sizeof(int16_t), s.out.size(), s.file);
    s.dataBytes += s.out.size() * sizeof(int16_t);
}

bool MixRecorder::finish() {
    State& s = *state_;
    // A repeated call gives the first one's result again, from the stored error.
    if (!s.file) return s.error.empty();
    std::fseek(s.file, 0, SEEK_SET);
    // The sizes have 32 bits and the RIFF one is 36 larger than the data, so this cap keeps that
    // sum from wrapping.
    writeWavHeader(s.file, static_cast<uint32_t>(std::min<uint64_t>(s.dataBytes, UINT32_MAX - 36)));
    bool ok = std::ferror(s.file) == 0;
    // fclose stands first so that it runs even after a write error; the flag read above also
    // covers the writes made in advance.
    ok = std::fclose(s.file) == 0 && ok;
    s.file = nullptr;
    if (!ok && s.error.empty()) s.error = "cannot finish the recording";
    return ok && s.error.empty();
}

void MixRecorder::preloadMusic(const std::string& path) {
    state_->load(path);
}

void MixRecorder::playMusic(const std::string& path, bool loop) {
    State& s = *state_;
    // A track that cannot be loaded leaves null here, so the previous one stops instead of playing
    // on.
    s.music = s.load(path);
    s.musicAt = 0;
    s.musicLoops = loop;
    s.musicPaused = false;
}

void MixRecorder::stopMusic() {
    state_->music.reset();
}

void MixRecorder::pauseMusic() {
    state_->musicPaused = true;
}

void MixRecorder::resumeMusic() {
    state_->musicPaused = false;
}

bool MixRecorder::isMusicPlaying() const {
    // Music that ran out without looping counts as stopped, because fillMusic lets go of it.
    return state_->music && !state_->musicPaused;
}

void MixRecorder::setMusicVolume(float volume) {
    state_->musicVolume = clampVolume(volume);
    state_->bus.setMusicVolume(state_->musicVolume);
}

float MixRecorder::musicVolume() const {
    return state_->musicVolume;
}

void MixRecorder::preloadEffect(const std::string& path) {
    state_->load(path);
}

int MixRecorder::playEffect(const std::string& path) {
    auto sound = state_->load(path);
    // A sound that failed to load gives kNoEffect, which stopEffect ignores, so callers can pass
    // the id on unchecked.
    return sound ? state_->bus.play(std::move(sound)) : kNoEffect;
}

void MixRecorder::stopEffect(int id) {
    if (id != kNoEffect) state_->bus.stop(id);
}

void MixRecorder::stopAllEffects() {
    state_->bus.stopAll();
}

void MixRecorder::pauseAllEffects() {
    state_->bus.pauseAll();
}

void MixRecorder::resumeAllEffects() {
    state_->bus.resumeAll();
}

void MixRecorder::setEffectsVolume(float volume) {
    state_->effectsVolume = clampVolume(volume);
    state_->bus.setEffectsVolume(state_->effectsVolume);
}

float MixRecorder::effectsVolume() const {
    return state_->effectsVolume;
}

void MixRecorder::unloadEffect(const std::string& path) {
    State& s = *state_;
    auto it = s.sounds.find(path);
    if (it == s.sounds.end()) return;
    // Stopped while the entry still holds the sound, as the bus is given only a raw pointer here.
    // Erasing also forgets a remembered failure, so the next load tries again.
    if (it->second) s.bus.stopSound(it->second.get());
    s.sounds.erase(it);
}

}  // namespace engine
