#pragma once
// A battle screen as the battle scene builds it (map, director, build bar with
// tag 791), on the generated assets and a software renderer, with a fresh save
// of the given set-up. Frames run through the director; one finger goes
// through the touch dispatcher as a player's would.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "game/battle/GameAi.h"
#include "game/screens/battle/Background.h"
#include "game/screens/battle/BattleBar.h"
#include "game/screens/battle/BattleScreen.h"
#include "game/screens/battle/HomeBar.h"
#include "game/screens/battle/PlayerBagLayer.h"
#include "game/shell/AllValue.h"
#include "game/ui/Button.h"
#include "game/ui/Globals.h"
#include "tests/unit/game/data/SaveFixture.h"

class BattleScreenTest : public SaveFixture {
  protected:
    static constexpr const char* kAtlases[] = {
        "img/allBt.plist", "img/tanks.plist",  "img/enemys.plist",
        "img/icons.plist", "img/battle.plist", "img/playerBag.plist",
        "img/bases.plist", "img/bombs.plist",  "img/medal.plist",
    };

    void SetUp() override {
        SaveFixture::SetUp();
        engine::AssetPaths::setRoot(TA_ASSET_DIR);
        useWindow(640, 960);
        engine::Random::game().setSeed(7);
        // A player past the first tutorials, with the Light and Heavy tanks.
        for (int flag : {1, 2, 3, 4}) Data::SET_HAVE_TUTORIAL(flag, true);
        Data::SAVE(KEY_GOLD_MAX_LEVEL, "1");
        Data::SAVE(KEY_GOLD_RATE_LEVEL, "1");
        for (int kind = 1; kind <= 2; ++kind) {
            Data::SET_HAVE_PLAIN(kind, true);
            Data::SET_PLAIN_LEVEL(kind, 1);
        }
    }

    void TearDown() override {
        shutDown();
        engine::AssetPaths::setRoot("assets");
    }

    void useWindow(int w, int h) {
        shutDown();
        renderer_ = engine::OffscreenRenderer::create(w, h);
        ASSERT_TRUE(renderer_);
        engine::TextureCache::instance().setRenderer(renderer_.get());
        engine::Director::instance().setFrameSize({float(w), float(h)});
        engine::Director::instance().setDesignSize({float(w), float(h)});
        AllValue::InitialAllValues();
        for (const char* atlas : kAtlases)
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(atlas);
    }

    // The battle of `mission`, started and run until the bar has slid up and
    // the opening pan has ended.
    void start(int mission, int settleFrames = 60) {
        scene_ = engine::Scene::create();
        screen_ = BattleScreen::build(scene_.get(), mission);
        const BattleScreen& screen = screen_;
        map_ = screen.map;
        ai_ = screen.director;
        bar_ = screen.bar;
        engine::Director::instance().runWithScene(scene_.get());
        tick();
        screen.gameStart();
        tick(settleFrames);
    }

    void tick(int frames = 1, bool draw = false) {
        for (int i = 0; i < frames; ++i)
            engine::Director::instance().tick(draw ? renderer_.get() : nullptr);
    }
    static int framesFor(float seconds) { return static_cast<int>(seconds * 30 + 0.999f); }

    engine::TouchDispatcher& touches() { return engine::Director::instance().touchDispatcher(); }
    // A press of a button where a player would put a finger: its centre.
    void press(engine::Node* button) {
        const engine::Vec2 at = button->convertToWorldSpaceAR({0, 0});
        touches().touchDown(1, at);
        touches().touchUp(1, at);
    }

    float containerY() const { return map_->container()->position().y; }
    float height() const { return engine::Director::instance().designSize().height; }

    void shutDown() {
        scene_.reset();
        screen_ = BattleScreen{};
        engine::Director::instance().reset();
        engine::SpriteFrameCache::instance().removeAllSpriteFrames();
        engine::TextureCache::instance().setRenderer(nullptr);
        Globals::instance()->cleanWinStack();
        Globals::instance()->setGameRunning(false);
        engine::AutoreleasePool::instance().drain();
        renderer_.reset();
    }

    std::unique_ptr<engine::OffscreenRenderer> renderer_;
    engine::Ptr<engine::Scene> scene_;
    BattleScreen screen_;
    Background* map_ = nullptr;
    GameAi* ai_ = nullptr;
    PlayerBagLayer* bar_ = nullptr;
};
