#include "engine/backend/sdl/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdlib>

namespace engine {

// libpng reports a broken file by jumping back to where the reading began, so
// the functions below keep only plain values between setjmp and its end, and
// those changed in between are volatile.

namespace {

void readFromStream(png_structp png, png_bytep data, png_size_t length) {
    auto* stream = static_cast<SDL_RWops*>(png_get_io_ptr(png));
    if (SDL_RWread(stream, data, length, 1) != 1) png_error(png, "Read error");
}

void appendToString(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), length);
}

void noFlush(png_structp) {}

// After png_read_info: the transformations SDL_image asks for, so the pixels
// come out as they always have: 16 bits stripped to 8, interlacing undone, low
// depths unpacked to a byte each, grey expanded to 8 bits, grey with alpha as
// RGBA, and a palette kept as indices unless its transparency needs an alpha
// channel. Returns the palette index or -2 for the RGB value (`transparent`) to
// key out, or -1 for none.
int chooseTransforms(png_structp png, png_infop info, png_color_16p* transparent) {
    const int colorType = png_get_color_type(png, info);
    png_set_strip_16(png);
    png_set_interlace_handling(png);
    png_set_packing(png);
    if (colorType == PNG_COLOR_TYPE_GRAY) png_set_expand(png);
    int key = -1;
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        int count = 0;
        png_bytep alpha = nullptr;
        png_get_tRNS(png, info, &alpha, &count, transparent);
        if (colorType == PNG_COLOR_TYPE_PALETTE) {
            // A key only when every entry is opaque but exactly one clear one.
            int clear = -1, j = 0;
            for (; j < count; ++j) {
                if (alpha[j] == 0) {
                    if (clear >= 0) break;
                    clear = j;
                } else if (alpha[j] != 255) {
                    break;
                }
            }
            if (j == count) {
                key = clear;
            } else {
                png_set_expand(png);
            }
        } else {
            key = -2;
        }
    }
    if (colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    return key;
}

SDL_Surface* surfaceFor(png_structp png, png_infop info) {
    const int channels = png_get_channels(png, info);
    const int depth = png_get_bit_depth(png, info);
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (channels >= 3) {
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
        r = 0x000000FF, g = 0x0000FF00, b = 0x00FF0000, a = channels == 4 ? 0xFF000000 : 0;
#else
        const int s = channels == 4 ? 0 : 8;
        r = 0xFF000000 >> s, g = 0x00FF0000 >> s, b = 0x0000FF00 >> s, a = 0x000000FF >> s;
#endif
    }
    return SDL_CreateRGBSurface(SDL_SWSURFACE, static_cast<int>(png_get_image_width(png, info)),
                                static_cast<int>(png_get_image_height(png, info)), depth * channels,
                                r, g, b, a);
}

// The palette of an indexed surface: the file's, or grey levels.
void copyPalette(png_structp png, png_infop info, SDL_Surface* surface) {
    SDL_Palette* palette = surface->format->palette;
    if (!palette) return;
    if (png_get_color_type(png, info) == PNG_COLOR_TYPE_GRAY) {
        palette->ncolors = 256;
        for (int i = 0; i < 256; ++i) {
            const auto level = static_cast<Uint8>(i);
            palette->colors[i].r = palette->colors[i].g = palette->colors[i].b = level;
        }
        return;
    }
    png_colorp colors = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colors, &count);
    if (count <= 0) return;
    palette->ncolors = count;
    for (int i = 0; i < count; ++i) {
        palette->colors[i].r = colors[i].red;
        palette->colors[i].g = colors[i].green;
        palette->colors[i].b = colors[i].blue;
    }
}

}  // namespace

SDL_Surface* readPng(SDL_RWops* stream) {
    if (!stream) {
        SDL_SetError("no such file");
        return nullptr;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    SDL_Surface* volatile surface = nullptr;
    png_bytep* volatile rows = nullptr;
    const char* volatile error = nullptr;
    if (!info) {
        error = "Couldn't allocate memory for PNG file or incompatible PNG dll";
    } else if (setjmp(png_jmpbuf(png))) {
        error = "Error reading the PNG file.";
    } else {
        png_set_read_fn(png, stream, readFromStream);
        png_read_info(png, info);
        png_color_16p transparent = nullptr;
        const int key = chooseTransforms(png, info, &transparent);
        surface = surfaceFor(png, info);
        if (!surface) {
            error = SDL_GetError();
        } else {
            if (key == -2) {
                SDL_SetColorKey(surface, SDL_TRUE,
                                SDL_MapRGB(surface->format, static_cast<Uint8>(transparent->red),
                                           static_cast<Uint8>(transparent->green),
                                           static_cast<Uint8>(transparent->blue)));
            } else if (key >= 0) {
                SDL_SetColorKey(surface, SDL_TRUE, static_cast<Uint32>(key));
            }
            rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * surface->h));
            if (!rows) {
                error = "Out of memory";
            } else {
                for (int y = 0; y < surface->h; ++y)
                    rows[y] = static_cast<png_bytep>(surface->pixels) + y * surface->pitch;
                png_read_image(png, rows);
                copyPalette(png, info, surface);
            }
        }
    }
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    std::free(rows);
    SDL_RWclose(stream);
    if (!error) return surface;
    if (surface) SDL_FreeSurface(surface);
    // Set last: the frees above may touch SDL's error.
    SDL_SetError("%s", error);
    return nullptr;
}

bool writePng(const uint8_t* rgba, int width, int height, std::string& png) {
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!writer) {
        SDL_SetError("Couldn't allocate memory for PNG file");
        return false;
    }
    png_infop info = png_create_info_struct(writer);
    png_bytep* const rows =
        info ? static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * height)) : nullptr;
    volatile bool ok = false;
    if (!info) {
        SDL_SetError("Couldn't create image information for PNG file");
    } else if (!rows) {
        SDL_SetError("Out of memory");
    } else if (setjmp(png_jmpbuf(writer))) {
        SDL_SetError("Error writing the PNG file.");
    } else {
        png_set_write_fn(writer, &png, appendToString, noFlush);
        png_set_IHDR(writer, info, static_cast<png_uint_32>(width),
                     static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        for (int y = 0; y < height; ++y)
            rows[y] = const_cast<png_bytep>(rgba) + static_cast<size_t>(y) * width * 4;
        png_set_rows(writer, info, rows);
        png_write_png(writer, info, PNG_TRANSFORM_IDENTITY, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&writer, info ? &info : nullptr);
    std::free(rows);
    return ok;
}

}  // namespace engine
