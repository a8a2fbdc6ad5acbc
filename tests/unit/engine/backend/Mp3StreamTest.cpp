// An MP3 decoded a block at a time: a play ends after its last sample, plays
// over again exactly as often as asked, and loops for ever when told.
#include "engine/backend/sdl/Mp3Stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kShortMp3 = std::string(TA_ASSET_DIR) + "/sound/btSound_1.mp3";

// Bytes until the stream says it has ended, or `most` if it has not by then.
size_t bytesUntilTheEnd(engine::Mp3Stream& mp3, size_t most) {
    std::vector<Uint8> block(4096);
    size_t total = 0;
    while (total < most) {
        const int left = mp3.read(block.data(), static_cast<int>(block.size()));
        total += block.size() - static_cast<size_t>(left);
        if (left != 0) break;
    }
    return total;
}

TEST(Mp3Stream, PlaysAsOftenAsAsked) {
    std::string error;
    auto mp3 = engine::Mp3Stream::open(SDL_RWFromFile(kShortMp3.c_str(), "rb"), error);
    ASSERT_TRUE(mp3) << error;
    ASSERT_TRUE(mp3->play(1, error)) << error;
    const size_t once = bytesUntilTheEnd(*mp3, 1 << 24);
    ASSERT_GT(once, 0u);
    EXPECT_EQ(once % 4, 0u);  // whole 16-bit stereo frames

    ASSERT_TRUE(mp3->play(3, error)) << error;
    EXPECT_EQ(bytesUntilTheEnd(*mp3, 1 << 24), 3 * once);

    ASSERT_TRUE(mp3->play(-1, error)) << error;
    EXPECT_GE(bytesUntilTheEnd(*mp3, 10 * once), 10 * once);
}

TEST(Mp3Stream, WhatIsNoMp3DoesNotOpen) {
    std::string error;
    const std::string text = "RIFF but not really any kind of sound";
    EXPECT_FALSE(engine::Mp3Stream::open(
        SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(engine::Mp3Stream::open(nullptr, error));
}

}  // namespace
