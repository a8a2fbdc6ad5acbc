// The generated assets as the game meets them: every atlas through the sprite-frame
// cache with every frame the game names, every particle file through the particle
// system, every sound decoded by SDL2_mixer.

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/null/NullRenderer.h"
#include "engine/backend/sdl/AssetStream.h"
#include "engine/backend/sdl/Mp3Stream.h"
#include "engine/backend/sdl/SoundDecoder.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "tests/unit/assets/AssetFiles.h"

namespace {

// Points the engine's singletons at the generated assets for one test and resets them afterwards.
// Each test gets a fresh fixture, so the manifest is read again for each.
class EngineLoadsAssets : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        auto manifest =
            assets_test::readManifest(std::string(TA_ASSET_DIR) + "/manifest.txt", error);
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(manifest) << error;
        manifest_ = *manifest;
        engine::AssetPaths::setRoot(TA_ASSET_DIR);
        engine::TextureCache::instance().setRenderer(&renderer_);
    }
    // The caches outlive the fixture while renderer_ is a member of it, so the texture cache must
    // give up its pointer before renderer_ is destroyed. Textures are removed first, while their
    // renderer is still set.
    void TearDown() override {
        engine::SpriteFrameCache::instance().removeAllSpriteFrames();
        engine::TextureCache::instance().removeAllTextures();
        engine::TextureCache::instance().setRenderer(nullptr);
        engine::Director::instance().reset();
    }

    assets_test::Manifest manifest_;
    engine::NullRenderer renderer_;
};

TEST_F(EngineLoadsAssets, EveryAtlasHoldsEveryFrameTheGameNames) {
    auto& frames = engine::SpriteFrameCache::instance();
    for (const auto& [plist, names] : manifest_.atlases) {
        // Emptying the cache before each atlas makes a found name prove that this plist holds it;
        // otherwise a frame left from an earlier atlas could hide a missing one.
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
    // Lets go of whatever the pool still holds while the renderer is set, before TearDown empties
    // the caches.
    engine::AutoreleasePool::instance().drain();
}

TEST_F(EngineLoadsAssets, EverySoundDecodes) {
    std::string error;
    ASSERT_TRUE(engine::startDecoding(error)) << error;
    for (const std::string& name : manifest_.sounds) {
        auto pcm = engine::decodeSound(engine::AssetPaths::resolve(name), error);
        // A decode that succeeds but yields no frames fails too.
        EXPECT_TRUE(pcm && pcm->frames() > 0) << name << ": " << error;
    }
    // Music streams as it plays: it opens, and its first block comes out whole.
    for (const std::string& name : manifest_.music) {
        auto music = engine::Mp3Stream::open(
            engine::AssetStream::open(engine::AssetPaths::resolve(name)), error);
        ASSERT_TRUE(music && music->play(-1, error)) << name << ": " << error;
        std::vector<Uint8> block(4096);
        // The expected 0 is not a count of bytes delivered; the test takes it to mean that all
        // 4096 were filled.
        EXPECT_EQ(music->read(block.data(), static_cast<int>(block.size())), 0) << name;
    }
    engine::stopDecoding();
}

}  // namespace
