#pragma once
// Shared set-up of the effect tests: a running scene driven frame by frame
// through the director (so updates are the real scheduled ones), drawn by the
// null renderer that counts draw calls.

#include <gtest/gtest.h>

#include "engine/backend/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace fx_test {

using namespace engine;

class FxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Director::instance().startNewContext();
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_.get());
        tick();  // enters the scene
    }
    void TearDown() override { Director::instance().startNewContext(); }

    void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) Director::instance().tick(&renderer_);
    }

    // A gravity-mode config whose particles live long and stand still unless
    // a test says otherwise.
    static ParticleConfig stillConfig(int total, float rate) {
        ParticleConfig c;
        c.totalParticles = total;
        c.emissionRate = rate;
        c.life = 100;
        c.startSize = 8;
        return c;
    }

    ParticleSystem* addSystem(const ParticleConfig& config, Node* parent = nullptr) {
        ParticleSystem* system = ParticleSystem::createWithConfig(config, nullptr);
        (parent ? parent : scene_.get())->addChild(system);
        return system;
    }

    Ptr<Scene> scene_;
    NullRenderer renderer_;
};

}  // namespace fx_test
