// Prints one row of figures per sound file, decoded as the game decodes it: seconds,
// peak (dBFS), integrated loudness (LUFS), share of the energy above 500 Hz, the level of
// the last 10 ms (dBFS) and the count of full-scale samples. tools/sound-report.sh runs it
// over the generated sounds and over recordings of the mix.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/backend/sdl/SoundDecoder.h"
#include "tests/support/SoundMeasure.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sound_meter FILE...\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::string error;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !engine::startDecoding(error)) {
        std::fprintf(stderr, "sound_meter: cannot open the decoder: %s %s\n", SDL_GetError(),
                     error.c_str());
        return 2;
    }
    std::printf("%-34s %7s %7s %7s %7s %8s %8s\n", "sound", "seconds", "peak", "LUFS", ">500Hz",
                "tail", "clipped");
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        auto pcm = engine::decodeSound(argv[i], error);
        if (!pcm) {
            std::fprintf(stderr, "sound_meter: %s: %s\n", argv[i], error.c_str());
            status = 1;
            continue;
        }
        sound_measure::Figures f = sound_measure::measure(pcm->samples);
        // Digital silence has no level in dB.
        auto db = [](double v) {
            char text[16];
            if (v <= sound_measure::kSilent) return std::string("-inf");
            std::snprintf(text, sizeof text, "%.1f", v);
            return std::string(text);
        };
        std::printf("%-34s %7.2f %7s %7s %6.1f%% %8s %8zu\n",
                    std::filesystem::path(argv[i]).filename().c_str(), f.seconds,
                    db(f.peakDb).c_str(), db(f.lufs).c_str(), 100 * f.shareAbove500,
                    db(f.tailDb).c_str(), f.clipped);
    }
    engine::stopDecoding();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return status;
}
