#pragma once
// A headless battle of a given stage on the stand-in screen, seeded, driven
// frame by frame through the director. Units and projectiles show the real
// atlas frames; textures load through the null renderer, so sizes are real
// and nothing is drawn unless a test swaps in the software renderer.

#include <memory>

#include "engine/backend/null/NullRenderer.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "game/battle/BattleSetup.h"
#include "game/battle/GameAi.h"
#include "tests/support/StandInBattle.h"
#include "tests/unit/game/data/SaveFixture.h"

class BattleFixture : public SaveFixture {
  protected:
    void SetUp() override {
        SaveFixture::SetUp();
        engine::Director::instance().startNewContext();
        engine::AssetPaths::setRoot(TA_ASSET_DIR);
        useRenderer(std::make_unique<engine::NullRenderer>());
        engine::Director::instance().setDesignSize({640, 960});
        engine::Random::game().setSeed(1);
    }
    void TearDown() override {
        engine::Director::instance().startNewContext();
        renderer_.reset();
        engine::AssetPaths::setRoot("assets");
    }
    // Textures made so far belong to the old renderer: call before start().
    void useRenderer(std::unique_ptr<engine::Renderer> renderer) {
        engine::SpriteFrameCache::instance().removeAllSpriteFrames();
        engine::TextureCache::instance().setRenderer(renderer.get());
        renderer_ = std::move(renderer);
    }
    Battle start(int stage) {
        engine::Scene* scene = engine::Scene::create();
        Battle b = buildBattle(scene, stage);
        engine::Director::instance().runWithScene(scene);
        engine::Director::instance().tick(nullptr);
        return b;
    }
    static void run(int frames) {
        for (int i = 0; i < frames; ++i) engine::Director::instance().tick(nullptr);
    }

    std::unique_ptr<engine::Renderer> renderer_;
};
