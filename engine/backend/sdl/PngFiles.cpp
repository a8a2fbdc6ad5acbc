#include "engine/backend/sdl/PngFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>

#include "engine/backend/sdl/AssetStream.h"

namespace engine {

namespace {

// An SDL stream that appends whatever is written to it to a string.
SDL_RWops* appendingStream(std::string& out) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &out;
    stream->size = [](SDL_RWops* s) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(s->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* s, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(s->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(s->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* s) -> int {
        SDL_FreeRW(s);
        return 0;
    };
    return stream;
}

}  // namespace

void initPngDecoding() {
    IMG_Init(IMG_INIT_PNG);
}

bool decodePng(const std::string& path, Image& image) {
    SDL_Surface* loaded = IMG_Load_RW(AssetStream::open(path), 1);
    if (!loaded) return false;
    image.width = loaded->w;
    image.height = loaded->h;
    const size_t row = static_cast<size_t>(loaded->w) * 4;
    image.rgba.clear();
    // Pixels of one colour per texel (RGBA already, or RGB) go straight
    // across in one pass; palettes and colour keys go through a surface.
    const bool direct = !SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) &&
                        !SDL_HasColorKey(loaded) &&
                        loaded->format->format != SDL_PIXELFORMAT_RGBA32;
    if (direct) {
        image.rgba.resize(row * static_cast<size_t>(loaded->h));
        const bool ok = SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format,
                                          loaded->pixels, loaded->pitch, SDL_PIXELFORMAT_RGBA32,
                                          image.rgba.data(), static_cast<int>(row)) == 0;
        SDL_FreeSurface(loaded);
        return ok;
    }
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba != loaded) SDL_FreeSurface(loaded);
    if (!rgba) return false;
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    // Copied, not zero-filled first: on a large image the fill costs as much.
    if (static_cast<size_t>(rgba->pitch) == row) {
        image.rgba.assign(pixels, pixels + row * static_cast<size_t>(rgba->h));
    } else {
        image.rgba.reserve(row * static_cast<size_t>(rgba->h));
        for (int y = 0; y < rgba->h; ++y) {
            const uint8_t* from = pixels + static_cast<size_t>(y) * rgba->pitch;
            image.rgba.insert(image.rgba.end(), from, from + row);
        }
    }
    SDL_FreeSurface(rgba);
    return true;
}

bool readPngSize(const std::string& path, int& width, int& height) {
    SDL_RWops* in = AssetStream::open(path);
    if (!in) return false;
    uint8_t head[24];
    const bool read = SDL_RWread(in, head, 1, sizeof head) == sizeof head;
    SDL_RWclose(in);
    constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!read || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
        return false;
    }
    auto word = [&head](int at) {
        return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) |
               (uint32_t{head[at + 2]} << 8) | uint32_t{head[at + 3]};
    };
    const uint32_t w = word(16), h = word(20);
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool encodePng(const Image& image, std::string& png) {
    // SDL only reads through the pointer; the surface is freed before returning.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_RWops* stream = appendingStream(png);
    const bool ok = stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

const char* pngError() {
    return IMG_GetError();
}

}  // namespace engine
