/*
 * Reads and writes PNGs by way of SDL_image. Reading passes the caller's stream to the library,
 * which closes it. Writing wraps the caller's pixels in a surface and saves that to a home-made
 * stream, whose write callback appends to the caller's string. Both start the library first.
 */
#include <SDL_image.h>

#include "engine/backend/sdl/PngCodec.h"

namespace engine {

namespace {

// An SDL stream that appends whatever is written to a string.
SDL_RWops* appendingStream(std::string& out) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &out;
    stream->size = [](SDL_RWops* s) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(s->hidden.unknown.data1)->size());
    };
    // Nothing moves: whatever offset is asked for, the answer is the string's length, as bytes are
    // only added at the end.
    stream->seek = [](SDL_RWops* s, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(s->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(s->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // The count is in items, not bytes: two items of 4 bytes append 8 bytes and return 2.
        return count;
    };
    stream->close = [](SDL_RWops* s) -> int {
        SDL_FreeRW(s);
        return 0;
    };
    return stream;
}

void startOnce() {
    // Once before any thread decodes, so helper threads find the loader ready.
    static const bool started = (IMG_Init(IMG_INIT_PNG), true);
    (void)started;
}

}  // namespace

SDL_Surface* readPng(SDL_RWops* stream) {
    startOnce();
    if (!stream) {
        SDL_SetError("no such file");
        return nullptr;
    }
    return IMG_Load_RW(stream, 1);
}

bool writePng(const uint8_t* rgba, int width, int height, std::string& png) {
    startOnce();
    // The surface borrows the caller's pixels, so freeing it below leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_RWops* stream = appendingStream(png);
    // The 1 has SDL_image close the stream, which frees it through the callback above; the string
    // stays.
    const bool ok = stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
