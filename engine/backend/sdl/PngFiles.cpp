/*
 * Turns PNG files into RGBA images without row padding and back, leaving the file format to
 * readPng and writePng. Decoding takes one of two routes, chosen by the surface's pixel format and
 * colour key, and both end in rows of width * 4 bytes. The size query skips the decoder and picks
 * the numbers out of the first 24 bytes.
 */
#include "engine/backend/sdl/PngFiles.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

#include "engine/backend/sdl/AssetStream.h"
#include "engine/backend/sdl/PngCodec.h"

namespace engine {

void initPngDecoding() {
    // The codec needs no start; SDL_image's twin starts itself on first use.
}

bool decodePng(const std::string& path, Image& image) {
    // A failed open needs no check of its own: readPng answers a null stream with null and closes
    // any other.
    SDL_Surface* loaded = readPng(AssetStream::open(path));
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
    // SDL_ConvertPixels is told only formats and pitches, so a palette or colour key would be lost
    // on this route.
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
    // An RGBA picture is used as it is, and then both names mean one surface, which must be freed
    // only once.
    if (rgba != loaded) SDL_FreeSurface(loaded);
    if (!rgba) return false;
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    // Copied, not zero-filled first: on a large image the fill costs as much.
    if (static_cast<size_t>(rgba->pitch) == row) {
        image.rgba.assign(pixels, pixels + row * static_cast<size_t>(rgba->h));
    } else {
        // Here the rows are padded, so only the first `row` bytes of each are taken.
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
    // Big-endian: the bytes 0, 0, 1, 44 give 256 + 44 = 300. Each byte is widened to unsigned
    // before the shift, so a top byte of 128 or more cannot overflow an int.
    auto word = [&head](int at) {
        return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) |
               (uint32_t{head[at + 2]} << 8) | uint32_t{head[at + 3]};
    };
    const uint32_t w = word(16), h = word(20);
    // The upper limit keeps the casts to int from going negative; the caller's values change only
    // on success.
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool encodePng(const Image& image, std::string& png) {
    // No length is passed on, so `rgba` must hold width * height * 4 bytes.
    return writePng(image.rgba.data(), image.width, image.height, png);
}

const char* pngError() {
    return SDL_GetError();
}

}  // namespace engine
