// The generated assets as the game meets them: every atlas through the sprite-frame
// cache with every frame the game names, every particle file through the particle
// system, every sound decoded by SDL2_mixer.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/backend/null/NullRenderer.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "tests/unit/assets/AssetFiles.h"

namespace {

class EngineLoadsAssets : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        auto manifest =
            assets_test::readManifest(std::string(TA_ASSET_DIR) + "/manifest.txt", error);
        ASSERT_TRUE(manifest) << error;
        manifest_ = *manifest;
        engine::AssetPaths::setRoot(TA_ASSET_DIR);
        engine::TextureCache::instance().setRenderer(&renderer_);
    }
    void TearDown() override { engine::Director::instance().startNewContext(); }

    assets_test::Manifest manifest_;
    engine::NullRenderer renderer_;
};

TEST_F(EngineLoadsAssets, EveryAtlasHoldsEveryFrameTheGameNames) {
    auto& frames = engine::SpriteFrameCache::instance();
    for (const auto& [plist, names] : manifest_.atlases) {
        frames.removeAllSpriteFrames();
        ASSERT_TRUE(frames.addSpriteFramesWithFile(plist)) << plist;
        for (const std::string& name : names) {
            engine::SpriteFrame* frame = frames.spriteFrameByName(name);
            ASSERT_NE(frame, nullptr) << name << " missing from " << plist;
        }
    }
}

TEST_F(EngineLoadsAssets, EveryParticleFileMakesASystem) {
    for (const std::string& file : manifest_.particles) {
        engine::Ptr<engine::ParticleSystem> system = engine::ParticleSystem::create(file);
        EXPECT_TRUE(system) << file;
    }
    engine::AutoreleasePool::instance().drain();
}

TEST_F(EngineLoadsAssets, EverySoundDecodes) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    Mix_Init(MIX_INIT_MP3);
    for (const std::string& name : manifest_.sounds) {
        Mix_Chunk* chunk = Mix_LoadWAV(engine::AssetPaths::resolve(name).c_str());
        EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
        if (chunk) {
            EXPECT_GT(chunk->alen, 0u) << name;
            Mix_FreeChunk(chunk);
        }
    }
    for (const std::string& name : manifest_.music) {
        Mix_Music* music = Mix_LoadMUS(engine::AssetPaths::resolve(name).c_str());
        EXPECT_NE(music, nullptr) << name << ": " << Mix_GetError();
        if (music) Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
