/*
 * Turns a whole WAV or MP3 into 16-bit stereo samples at the bus's rate, held in memory.
 * decodeSound looks at the first four bytes to choose the path, and the chosen decoder takes over
 * the open stream. The WAV path loads everything at once and converts it only when its format
 * differs; the MP3 path collects pieces until the stream runs dry. Failures come back as null with
 * the reason in `error`.
 */
#include "engine/backend/sdl/SoundDecoder.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/backend/sdl/AssetStream.h"
#include "engine/backend/sdl/Mp3Stream.h"

namespace engine {

namespace {

// The pieces an MP3 is read in: one device buffer of the bus's format.
constexpr int kPieceBytes = 1024 * 2 * static_cast<int>(sizeof(int16_t));

// A WAV in whatever format it holds, converted to the bus's by SDL.
std::shared_ptr<const SoundPcm> decodeWav(SDL_RWops* stream, std::string& error) {
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 hands the stream to SDL, which closes it whether or not the load succeeds.
    if (!SDL_LoadWAV_RW(stream, 1, &wav, &buffer, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    auto pcm = std::make_shared<SoundPcm>();
    // Already in the bus's format: the bytes are copied as they are and no converter is needed.
    if (wav.format == AUDIO_S16SYS && wav.channels == 2 && wav.freq == MixBus::kRate) {
        pcm->samples.resize(length / sizeof(int16_t));
        std::memcpy(pcm->samples.data(), buffer, pcm->samples.size() * sizeof(int16_t));
        SDL_FreeWAV(buffer);
        return pcm;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, 2,
                          MixBus::kRate) < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // Whole frames only.
    const Uint32 frameBytes = ((wav.format & 0xFF) / 8) * wav.channels;
    cvt.len = static_cast<int>(length & ~(frameBytes - 1));
    // SDL converts in place, so the buffer must hold the largest intermediate result, len times
    // len_mult. Mono 16-bit at 22050 Hz, for one, grows about fourfold: twice for the channels,
    // twice for the rate. The final size is len_cvt, known only after the conversion.
    std::vector<Uint8> work(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, static_cast<size_t>(cvt.len));
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    if (SDL_ConvertAudio(&cvt) < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    pcm->samples.resize(static_cast<size_t>(cvt.len_cvt) / sizeof(int16_t));
    std::memcpy(pcm->samples.data(), work.data(), pcm->samples.size() * sizeof(int16_t));
    return pcm;
}

std::shared_ptr<const SoundPcm> decodeMp3(SDL_RWops* stream, std::string& error) {
    auto mp3 = Mp3Stream::open(stream, error);
    if (!mp3 || !mp3->play(1, error)) return nullptr;
    std::vector<Uint8> bytes;
    int left = 0;
    // A read that leaves nothing unfilled may have more behind it; any remainder marks the end and
    // is trimmed off. With 10000 decoded bytes the reads give 4096, 4096 and 1808, the last
    // leaving 2288.
    while (left == 0) {
        const size_t at = bytes.size();
        bytes.resize(at + kPieceBytes);
        left = mp3->read(bytes.data() + at, kPieceBytes);
        bytes.resize(at + kPieceBytes - static_cast<size_t>(left));
    }
    if (bytes.empty()) {
        error = "No audio data";
        return nullptr;
    }
    auto pcm = std::make_shared<SoundPcm>();
    pcm->samples.resize(bytes.size() / sizeof(int16_t));
    std::memcpy(pcm->samples.data(), bytes.data(), pcm->samples.size() * sizeof(int16_t));
    return pcm;
}

}  // namespace

bool startDecoding(std::string&) {
    return true;
}

void stopDecoding() {}

std::shared_ptr<const SoundPcm> decodeSound(const std::string& file, std::string& error) {
    SDL_RWops* stream = AssetStream::open(file);
    if (!stream) {
        error = "no such file";
        return nullptr;
    }
    char magic[4] = {};
    if (SDL_RWread(stream, magic, 1, 4) != 4) {
        SDL_RWclose(stream);
        error = "Couldn't read first 4 bytes of audio data";
        return nullptr;
    }
    // The decoders need the header too, so the four bytes are given back.
    SDL_RWseek(stream, -4, RW_SEEK_CUR);
    const bool wav = std::memcmp(magic, "RIFF", 4) == 0 || std::memcmp(magic, "WAVE", 4) == 0;
    return wav ? decodeWav(stream, error) : decodeMp3(stream, error);
}

}  // namespace engine
