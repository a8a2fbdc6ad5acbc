// PNG files in and out through libpng: what is written reads back pixel for
// pixel, and a broken file is an error, never a crash or a half picture.
#include "engine/backend/sdl/PngCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

SDL_Surface* readFrom(const std::string& bytes) {
    return engine::readPng(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

TEST(PngCodec, WhatIsWrittenReadsBackExactly) {
    // Odd sizes and every alpha level a row, so row pitch and alpha both show.
    const int w = 7, h = 5;
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 37 + 11);
    std::string png;
    ASSERT_TRUE(engine::writePng(rgba.data(), w, h, png)) << SDL_GetError();
    ASSERT_EQ(png.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);

    SDL_Surface* read = readFrom(png);
    ASSERT_NE(read, nullptr) << SDL_GetError();
    EXPECT_EQ(read->w, w);
    EXPECT_EQ(read->h, h);
    EXPECT_EQ(read->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const uint8_t*>(read->pixels) + y * read->pitch;
        EXPECT_EQ(std::vector<uint8_t>(row, row + w * 4),
                  std::vector<uint8_t>(rgba.begin() + y * w * 4, rgba.begin() + (y + 1) * w * 4))
            << "row " << y;
    }
    SDL_FreeSurface(read);
}

TEST(PngCodec, BrokenFilesAreErrors) {
    std::vector<uint8_t> rgba(16 * 16 * 4, 200);
    std::string png;
    ASSERT_TRUE(engine::writePng(rgba.data(), 16, 16, png));
    for (const std::string& broken : {std::string(), std::string("not a picture at all"),
                                      png.substr(0, 8), png.substr(0, png.size() / 2)}) {
        SCOPED_TRACE(broken.size());
        EXPECT_EQ(readFrom(broken), nullptr);
        EXPECT_STRNE(SDL_GetError(), "");
    }
    EXPECT_EQ(engine::readPng(nullptr), nullptr);
}

}  // namespace
