// The bare SDL program the start-up figures are held against: a window, a
// renderer, one cleared and presented frame, then out. It links SDL alone, so
// its time is what any SDL program pays before it can show a frame; the last
// line it prints is its peak resident memory in kB.
//
//   bench_startup_probe [WxH]     (640x960 when not given)

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int runProbe(int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 3;
    SDL_Window* window =
        SDL_CreateWindow("probe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 3;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 3;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// The kernel's high-water mark of this process image. C's streams only, so the
// program needs no C++ runtime library either.
long peakResidentKb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    long kb = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kb = std::atol(line + 6);
            break;
        }
    }
    std::fclose(status);
    return kb;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 640, height = 960;
    if (argc >= 2 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: bench_startup_probe [WxH]\n");
        return 2;
    }
    const int status = runProbe(width, height);
    std::printf("%ld\n", peakResidentKb());
    return status;
}
