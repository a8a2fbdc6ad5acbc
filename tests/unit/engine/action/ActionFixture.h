#pragma once
// A running scene with one node in it, driven frame by frame through the
// director, for the action tests.

#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace actiontest {

class ActionFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        director().startNewContext();
        scene = engine::Scene::create();
        node = engine::Node::create();
        scene->addChild(node.get());
        director().runWithScene(scene.get());
        director().tick(nullptr);  // the scene enters at the end of this frame
    }
    void TearDown() override {
        director().startNewContext();
        node.reset();
        scene.reset();
    }

    static engine::Director& director() { return engine::Director::instance(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director().tick(nullptr);
    }
    // Frames until `target` has no action left; -1 if that takes over `limit`.
    static int framesUntilIdle(engine::Node& target, int limit = 10000) {
        for (int frame = 1; frame <= limit; ++frame) {
            director().tick(nullptr);
            if (target.numberOfRunningActions() == 0) return frame;
        }
        return -1;
    }

    engine::Ptr<engine::Scene> scene;
    engine::Ptr<engine::Node> node;
};

}  // namespace actiontest
