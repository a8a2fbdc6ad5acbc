#pragma once
// PNG pictures in and out. A desktop build reads and writes them with libpng
// alone (PngCodec.cpp), which lays the pixels out the way SDL_image did, so
// nothing that decodes pictures the game never ships (JPEG, TIFF, WebP) is
// loaded; the phone and browser builds, which build their libraries from
// source, go through SDL_image (PngCodecSdlImage.cpp).

#include <SDL.h>

#include <cstdint>
#include <string>

namespace engine {

// A new surface with the picture in `stream` (closed here): 8 bits a channel,
// RGB or RGBA in byte order, palettes and grey levels as 8-bit indices with a
// colour key for a single transparent entry. Null with SDL's error set when the
// stream is missing or holds no readable PNG. Safe on any thread.
SDL_Surface* readPng(SDL_RWops* stream);

// Appends an 8-bit RGBA PNG of `width` x `height` pixels (rows of `width` * 4
// bytes, top first) to `png`. False with SDL's error set when it cannot.
bool writePng(const uint8_t* rgba, int width, int height, std::string& png);

}  // namespace engine
