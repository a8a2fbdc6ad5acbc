#include <SDL_mixer.h>

#include <cstring>

#include "engine/backend/sdl/AssetStream.h"
#include "engine/backend/sdl/SoundDecoder.h"

namespace engine {

namespace {
constexpr int kChunkSize = 1024;
}

bool startDecoding(std::string& error) {
    // Formats the mixer was built without simply fail to load later.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // No changes allowed: SDL converts to whatever the device wants, and the bus always
    // sees its own rate and two channels.
    if (Mix_OpenAudioDevice(MixBus::kRate, AUDIO_S16SYS, 2, kChunkSize, nullptr, 0) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        return false;
    }
    Mix_AllocateChannels(0);
    return true;
}

void stopDecoding() {
    Mix_CloseAudio();
    Mix_Quit();
}

std::shared_ptr<const SoundPcm> decodeSound(const std::string& file, std::string& error) {
    SDL_RWops* stream = AssetStream::open(file);
    if (!stream) {
        error = "no such file";
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    auto pcm = std::make_shared<SoundPcm>();
    pcm->samples.resize(chunk->alen / sizeof(int16_t));
    std::memcpy(pcm->samples.data(), chunk->abuf, pcm->samples.size() * sizeof(int16_t));
    Mix_FreeChunk(chunk);
    return pcm;
}

}  // namespace engine
