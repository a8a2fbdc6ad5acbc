/*
 * Gives battle tests a fixture that resets the shared director and reseeds the game's random
 * source before each test; a test calls start() and then run() to move on.
 */
#pragma once
// A headless battle of a given stage on the stand-in screen, seeded, driven
// frame by frame through the director.

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleSetup.h"
#include "game/battle/GameAi.h"
#include "game/battle/StandInBattle.h"
#include "tests/unit/data/SaveFixture.h"

class BattleFixture : public SaveFixture {
  protected:
    void SetUp() override {
        SaveFixture::SetUp();
        engine::Director::instance().reset();
        engine::Director::instance().setDesignSize({640, 960});
        engine::Random::game().setSeed(1);
    }
    void TearDown() override {
        engine::Director::instance().reset();
        engine::AutoreleasePool::instance().drain();
    }
    // Already runs one frame, so that the scene has entered before the caller looks at it; frames
    // passed to run() come on top of that one.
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
};
