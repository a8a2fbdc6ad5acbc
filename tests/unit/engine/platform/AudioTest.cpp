/*
 * Checks the silent audio used by default and the SDL one against the same interface. The null
 * version only keeps track of what it was asked to do, so its state can be read back directly. The
 * SDL tests write their own sound files to a temporary folder and reach them through a path
 * resolver. They pick SDL's driver through the environment, which has to happen before the
 * SdlAudio is built, so the AudioDriver is declared first and is destroyed last.
 */
#include "engine/platform/Audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>

#include "engine/backend/sdl/SdlAudio.h"
#include "engine/platform/NullAudio.h"
#include "tests/unit/engine/platform/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::Audio;

TEST(NullAudio, IsTheDefaultAndReportsWhatWasAskedOfIt) {
    // Passing null puts the default back, so an instance set elsewhere cannot affect this test.
    Audio::setShared(nullptr);
    auto* null = dynamic_cast<engine::NullAudio*>(&Audio::shared());
    // The cast gives null for any other type, and the test must stop here because it reads through
    // the pointer below.
    ASSERT_NE(null, nullptr);

    Audio& audio = Audio::shared();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("music/title.mp3", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(null->currentMusic(), "music/title.mp3");
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());

    int first = audio.playEffect("sfx/shot.wav");
    int second = audio.playEffect("sfx/shot.wav");
    EXPECT_NE(first, Audio::kNoEffect);
    EXPECT_NE(first, second);

    // Volumes are clamped to 0 to 1. NaN needs its own case because it compares false with both
    // limits; it becomes 0.
    for (auto [given, kept] : {std::pair{1.5f, 1.0f},
                               {-0.5f, 0.0f},
                               {0.25f, 0.25f},
                               {std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        audio.setMusicVolume(given);
        audio.setEffectsVolume(given);
        EXPECT_EQ(audio.musicVolume(), kept);
        EXPECT_EQ(audio.effectsVolume(), kept);
    }
}

// Points SDL at a chosen audio driver for one test and puts the old choice back.
class AudioDriver {
  public:
    explicit AudioDriver(const char* name) {
        // The old value is copied into a string because setenv may invalidate the pointer getenv
        // returned. An empty optional means the variable was not set, so the destructor unsets it
        // instead of setting it to an empty text.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (previous_) {
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

  private:
    std::optional<std::string> previous_;
};

// A short 16-bit mono sine tone as a WAV file.
void writeTone(const fs::path& file, int milliseconds) {
    const uint32_t rate = 22050;
    // 300 milliseconds give 22050 * 300 / 1000 = 6615 samples, or 13230 bytes of data.
    const uint32_t samples = rate * static_cast<uint32_t>(milliseconds) / 1000;
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Values are written in the host's byte order, which matches the format on little-endian
    // machines.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 more header bytes plus the data, 13266
    // for the 300 millisecond tone.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three must agree
    // with 16-bit mono.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i) {
        // The peak of 8000 fits 16 bits. The cast goes through int16_t first because converting a
        // negative double straight to an unsigned type is undefined.
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.06))));
    }
}

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folder.
        root_ = fs::temp_directory_path() / ("ta-audio-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "sfx");
        writeTone(root_ / "sfx/tone.wav", 300);
        std::ofstream(root_ / "sfx/broken.wav") << "this is not a sound file at all";
    }
    void TearDown() override { fs::remove_all(root_); }

    engine::SdlAudio::PathResolver resolver() {
        // The root is copied into the lambda, so the resolver does not depend on the fixture.
        return [root = root_](const std::string& name) { return (root / name).string(); };
    }

    fs::path root_;
};

TEST_F(SdlAudioTest, BadFilesAreLoggedOncePerPathAndPlayNothing) {
    AudioDriver driver("dummy");
    testing_support::LogCapture log;
    engine::SdlAudio audio(resolver());
    if (!audio.hasDevice()) GTEST_SKIP() << "SDL's dummy audio driver is not available";

    for (int i = 0; i < 3; ++i) {
        audio.preloadEffect("sfx/missing.wav");
        EXPECT_EQ(audio.playEffect("sfx/missing.wav"), Audio::kNoEffect);
        EXPECT_EQ(audio.playEffect("sfx/broken.wav"), Audio::kNoEffect);
        audio.playMusic("music/missing.mp3", true);
        EXPECT_FALSE(audio.isMusicPlaying());
    }
    // The missing effect is asked for six times, by preload and by play, and both share the one
    // log entry.
    EXPECT_EQ(log.count("sfx/missing.wav"), 1);
    EXPECT_EQ(log.count("sfx/broken.wav"), 1);
    EXPECT_EQ(log.count("music/missing.mp3"), 1);
}

TEST_F(SdlAudioTest, PlaysResolvedFilesThroughTheMixer) {
    AudioDriver driver("dummy");
    engine::SdlAudio audio(resolver());
    if (!audio.hasDevice()) GTEST_SKIP() << "SDL's dummy audio driver is not available";

    // Looping keeps the 300 millisecond tone from running out between the checks.
    audio.playMusic("sfx/tone.wav", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());

    int first = audio.playEffect("sfx/tone.wav");
    int second = audio.playEffect("sfx/tone.wav");
    EXPECT_NE(first, Audio::kNoEffect);
    EXPECT_NE(second, Audio::kNoEffect);
    EXPECT_NE(first, second);
    audio.stopEffect(first);
    // An id that playEffect did not return here; stopping it must do no harm.
    audio.stopEffect(12345);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.unloadEffect("sfx/tone.wav");
    // After unloading, the effect has to be loaded from its file again.
    EXPECT_NE(audio.playEffect("sfx/tone.wav"), Audio::kNoEffect);
}

TEST_F(SdlAudioTest, WithoutADeviceEverythingIsSilent) {
    // SDL has no driver of this name, so opening the device fails.
    AudioDriver driver("no-such-driver");
    testing_support::LogCapture log;
    engine::SdlAudio audio(resolver());
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(log.count("sound is off"), 1);

    audio.playMusic("sfx/tone.wav", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.playEffect("sfx/tone.wav"), Audio::kNoEffect);
    audio.setMusicVolume(0.5f);
    // The volume is remembered even with no device to apply it to.
    EXPECT_EQ(audio.musicVolume(), 0.5f);
}

}  // namespace
