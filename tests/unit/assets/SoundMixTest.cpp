// The game's sound as a player hears it: a seeded battle rendered through the real mix
// (the program's --record-audio: the device's decoding and mix bus, clocked by the game's
// frames), and the generated effects and loops decoded as the game decodes them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "engine/backend/sdl/SoundDecoder.h"
#include "tests/support/SoundMeasure.h"
#include "tests/unit/assets/AssetFiles.h"
#include "tests/unit/support/TempDir.h"

namespace {

// Figures of the generated sounds, decoded as the game decodes them. Each test measures
// only the kind it checks: the loops are long, and the tests run side by side.
class SoundMix : public ::testing::Test {
  protected:
    using Figures = sound_measure::Figures;
    static std::map<std::string, Figures> measureAll(bool music) {
        std::string error;
        auto manifest =
            assets_test::readManifest(std::string(TA_ASSET_DIR) + "/manifest.txt", error);
        EXPECT_TRUE(manifest) << error;
        std::map<std::string, Figures> figures;
        if (!manifest) return figures;
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        EXPECT_TRUE(engine::startDecoding(error)) << error;
        for (const std::string& name : music ? manifest->music : manifest->sounds) {
            auto pcm = engine::decodeSound(std::string(TA_ASSET_DIR) + "/" + name, error);
            EXPECT_TRUE(pcm) << name << ": " << error;
            if (pcm) figures[name] = sound_measure::measure(pcm->samples);
        }
        engine::stopDecoding();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return figures;
    }
    static std::map<std::string, Figures>& effects() {
        static std::map<std::string, Figures> figures = measureAll(false);
        return figures;
    }
    static std::map<std::string, Figures>& loops() {
        static std::map<std::string, Figures> figures = measureAll(true);
        return figures;
    }
};

TEST_F(SoundMix, ASeededBattleNeverReachesFullScale) {
    testing_support::TempDir dir;
    const std::string wav = dir.path() + "/mix.wav";
    const int frames = 4380;  // 73 s, from the first shots to the heaviest fighting
    std::string command = std::string(TA_BINARY) +
                          " --headless --autoplay --stage 1 --seed 7 --frames " +
                          std::to_string(frames) + " --data-dir " + dir.path() +
                          "/data --record-audio " + wav + " >" + dir.path() + "/out.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << assets_test::readFile(dir.path() + "/out.txt");
    std::vector<int16_t> mix;
    std::string error;
    ASSERT_TRUE(sound_measure::readStereoWav(wav, mix, error)) << error;
    ASSERT_EQ(mix.size(), size_t(frames) * 735 * 2);

    EXPECT_EQ(sound_measure::clippedSamples(mix), 0u);
    EXPECT_LT(sound_measure::peakDb(mix), -0.5);
    // A real battle's sound, not a silent or crushed one.
    EXPECT_GT(sound_measure::integratedLufs(mix), -26.0);
    EXPECT_LT(sound_measure::integratedLufs(mix), -12.0);
}

TEST_F(SoundMix, EveryEffectFadesToSilence) {
    ASSERT_FALSE(effects().empty());
    for (const auto& [name, f] : effects()) {
        EXPECT_LT(f.tailDb, -60.0) << name << " ends " << f.tailDb << " dBFS loud";
        EXPECT_EQ(f.clipped, 0u) << name;
    }
}

TEST_F(SoundMix, EveryLoopCarriesOnAPhoneSpeaker) {
    ASSERT_EQ(loops().size(), 3u);
    for (const auto& [name, f] : loops()) {
        EXPECT_GE(f.shareAbove500, 0.35) << name;
        EXPECT_NEAR(f.lufs, -16.0, 1.5) << name;
        EXPECT_EQ(f.clipped, 0u) << name;
    }
}

// Louder by role: a click under combat, a death over a shot, the big bomb over a death and
// a headquarters' fall over everything.
TEST_F(SoundMix, EffectsAreLevelledByRole) {
    const std::pair<const char*, const char*> quieterThanLouder[] = {
        {"sound/btSound_1.mp3", "sound/bullet_normal.mp3"},
        {"sound/btSelect.wav", "sound/bullet_normal.mp3"},
        {"sound/btBuild.wav", "sound/bullet_light.wav"},
        {"sound/bullet_normal.mp3", "sound/plain_bomb.wav"},
        {"sound/bullet_light_enemy.mp3", "sound/plain_bomb.wav"},
        {"sound/bullet_missile_bomb.mp3", "sound/plain_bomb.wav"},
        {"sound/plain_bomb.wav", "sound/bomb_bomb.wav"},
        {"sound/bomb_bomb.wav", "sound/base_fall.wav"},
    };
    for (auto [quieter, louder] : quieterThanLouder) {
        ASSERT_TRUE(effects().count(quieter) && effects().count(louder))
            << quieter << " " << louder;
        EXPECT_LE(effects()[quieter].lufs + 2.0, effects()[louder].lufs)
            << quieter << " vs " << louder;
    }
}

}  // namespace
