// Layers registering with the director's touch and back-key dispatchers while
// they are on screen, as the game's screens and windows use them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Director;
using engine::Layer;
using engine::Ptr;
using engine::Scene;
using engine::Touch;
using Log = std::vector<std::string>;

// Writes each callback it gets to the test's log as "name:event", so one vector shows which layers
// were called and in what order. The log is held by reference and must outlive the layer.
struct InputLayer : Layer {
    InputLayer(std::string n, Log& l) : name(std::move(n)), log(l) {}
    bool touchBegan(const Touch& t) override {
        log.push_back(name + ":began");
        // Claims the touch, so the matching touchEnded comes to this layer too.
        return true;
    }
    void touchEnded(const Touch& t) override { log.push_back(name + ":ended"); }
    void backKeyPressed() override { log.push_back(name + ":back"); }
    std::string name;
    Log& log;
};

struct FakeTransition : Scene {
    bool isTransition() const override { return true; }
};

class LayerInput : public ::testing::Test {
  protected:
    void SetUp() override { director.startNewContext(); }
    // Lets go of the scene the director still holds while log, which its layers refer to, is
    // alive.
    void TearDown() override { director.startNewContext(); }

    // Down and up share the id 0, which makes them one touch.
    void tap() {
        director.touchDispatcher().touchDown(0, {1, 1});
        director.touchDispatcher().touchUp(0, {1, 1});
    }

    Director& director = Director::instance();
    Log log;
};

TEST_F(LayerInput, EnabledLayersRegisterOnEntryChildrenFirstAndLeaveOnExit) {
    Ptr<Scene> scene = Scene::create();
    auto parent = Ptr<InputLayer>::adopt(new InputLayer("parent", log));
    auto child = Ptr<InputLayer>::adopt(new InputLayer("child", log));
    // Left with its input switched off, so "off" must not turn up in any expected log.
    auto off = Ptr<InputLayer>::adopt(new InputLayer("off", log));
    parent->setTouchEnabled(true);
    parent->setSwallowsTouches(false);
    parent->setBackKeyEnabled(true);
    child->setTouchEnabled(true);
    child->setSwallowsTouches(false);
    child->setBackKeyEnabled(true);
    parent->addChild(child.get());
    scene->addChild(parent.get());
    scene->addChild(off.get());

    tap();  // not on screen yet
    EXPECT_TRUE(log.empty());

    director.runWithScene(scene.get());
    director.tick(nullptr);
    tap();
    director.backKeyDispatcher().dispatch();
    // With equal priorities touches go in order of registration, child before parent; the back key
    // goes the other way round, so the parent hears it first.
    EXPECT_EQ(log, (Log{"child:began", "parent:began", "child:ended", "parent:ended", "parent:back",
                        "child:back"}));

    log.clear();
    // Changed while on screen: priority 5 puts the child behind the parent, which now swallows the
    // touch before the child sees it.
    child->setTouchPriority(5);
    parent->setSwallowsTouches(true);
    child->setBackKeyEnabled(false);
    tap();
    director.backKeyDispatcher().dispatch();
    EXPECT_EQ(log, (Log{"parent:began", "parent:ended", "parent:back"}));

    log.clear();
    // Takes the child off screen as well. The test's own pointers keep both layers alive, so the
    // silence comes from leaving the scene, not from destruction.
    parent->removeFromParent();
    tap();
    director.backKeyDispatcher().dispatch();
    EXPECT_TRUE(log.empty());
}

TEST_F(LayerInput, TouchesAndBackKeyAreIgnoredDuringATransition) {
    Ptr<Scene> transition = Ptr<Scene>::adopt(new FakeTransition);
    auto layer = Ptr<InputLayer>::adopt(new InputLayer("layer", log));
    layer->setTouchEnabled(true);
    layer->setBackKeyEnabled(true);
    transition->addChild(layer.get());
    director.runWithScene(transition.get());
    director.tick(nullptr);
    ASSERT_TRUE(director.isInTransition());
    tap();
    director.backKeyDispatcher().dispatch();
    EXPECT_TRUE(log.empty());
}

TEST_F(LayerInput, ADestroyedLayerIsNeverCalled) {
    Ptr<Scene> scene = Scene::create();
    director.runWithScene(scene.get());
    director.tick(nullptr);
    {
        auto layer = Ptr<InputLayer>::adopt(new InputLayer("layer", log));
        layer->setTouchEnabled(true);
        scene->addChild(layer.get());
        // The layer claims this touch and is gone before the finger lifts.
        director.touchDispatcher().touchDown(0, {});
        layer->removeFromParent();
    }
    director.touchDispatcher().touchUp(0, {});
    director.backKeyDispatcher().dispatch();
    // The claimed touch ends without "layer:ended": the dispatcher must not keep a pointer to the
    // layer once it has left.
    EXPECT_EQ(log, (Log{"layer:began"}));
}

}  // namespace
