/*
 * Plays constant-valued sounds into a MixBus, renders blocks and checks the levels that come out.
 * A constant input makes the expected sum easy to work out by hand. The block handed to render
 * holds the music going in and the finished mix coming out, so each test fills it first and reads
 * it afterwards.
 */
#include "engine/platform/MixBus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::MixBus;
using engine::SoundPcm;

// Two samples per frame, left and right interleaved, hence 2 * frames.
std::shared_ptr<const SoundPcm> constant(int16_t value, size_t frames) {
    auto pcm = std::make_shared<SoundPcm>();
    pcm->samples.assign(2 * frames, value);
    return pcm;
}

float largest(const std::vector<float>& block) {
    float m = 0;
    for (float v : block) m = std::max(m, std::fabs(v));
    return m;
}

TEST(MixBus, QuietSoundPassesAtItsLevelsUntouchedByTheLimiter) {
    MixBus bus;
    bus.setEffectsVolume(0.5f);
    bus.play(constant(8192, 44100));           // a quarter of full scale
    std::vector<float> block(2 * 4410, 0.1f);  // music
    bus.render(block.data(), 4410);
    // After the limiter's look-ahead every sample is the plain sum of the two buses.
    float duck = block[2 * 4000];  // the duck is steady by then
    // 8192 of 32768 is 0.25, halved by the effects volume, then scaled by the bus level.
    float effect = 0.25f * 0.5f * MixBus::kEffectsLevel;
    // The exact duck isn't assumed: the music may lie anywhere between fully ducked and not
    // ducked.
    EXPECT_GT(duck, effect + 0.1f * MixBus::kMusicLevel * MixBus::kMusicDuck - 1e-4f);
    EXPECT_LE(duck, effect + 0.1f * MixBus::kMusicLevel + 1e-4f);
    EXPECT_NEAR(block[0], 0.0f, 1e-6f);  // the look-ahead's delay
}

TEST(MixBus, ACrowdOfEffectsNeverPassesTheCeilingAndTheGainComesBack) {
    MixBus bus;
    for (size_t i = 0; i < MixBus::kVoices; ++i)
        EXPECT_NE(bus.play(constant(i % 2 ? 32767 : 30000, 4410)), 0);
    EXPECT_EQ(bus.play(constant(1000, 10)), 0) << "a seventeenth effect is dropped";
    std::vector<float> block(2 * 4410, 0.9f);
    bus.render(block.data(), 4410);
    EXPECT_LE(largest(block), MixBus::kCeiling);
    EXPECT_GT(largest(block), MixBus::kCeiling - 0.01f)
        << "the peak is held at the ceiling, not far below";

    // Two seconds later the effects are over and quiet music plays at its own level again.
    EXPECT_EQ(bus.voicesSounding(), 0u);
    // 88200 frames are two seconds at 44100 frames a second.
    std::vector<float> after(2 * 88200, 0.2f);
    bus.render(after.data(), 88200);
    EXPECT_NEAR(after.back(), 0.2f * MixBus::kMusicLevel, 1e-3f);
}

TEST(MixBus, EffectsStopPauseAndResumeByTheirIds) {
    MixBus bus;
    int a = bus.play(constant(16384, 1000));
    int b = bus.play(constant(16384, 1000));
    EXPECT_NE(a, b);
    bus.stop(a);
    // An id that matches no sound must leave b playing.
    bus.stop(12345);
    EXPECT_EQ(bus.voicesSounding(), 1u);
    bus.pauseAll();
    std::vector<float> block(2 * 2000, 0.0f);
    bus.render(block.data(), 2000);
    EXPECT_EQ(largest(block), 0.0f) << "a paused effect is silent";
    EXPECT_EQ(bus.voicesSounding(), 1u) << "and keeps its place";
    bus.resumeAll();
    // The 2000 silent frames used up nothing of the 1000-frame sound; now it plays and ends.
    bus.render(block.data(), 2000);
    EXPECT_GT(largest(block), 0.1f);
    EXPECT_EQ(bus.voicesSounding(), 0u);
    EXPECT_EQ(bus.play(nullptr), 0);
}

}  // namespace
