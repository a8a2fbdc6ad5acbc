#pragma once
// Shared set-up of the window tests: the shell's fixture (generated assets, a
// 640 x 960 software renderer, an empty save) with the button, icon, tank and
// weapon atlases loaded, a running scene, a target that counts the window
// callbacks, and taps and the back key through the director's dispatchers.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/BackKeyDispatcher.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/ui/PopWindow.h"
#include "tests/unit/game/shell/ShellFixture.h"

namespace window_test {

class Receiver : public engine::Ref {
  public:
    void onAction() { ++actions; }
    void onClose() { ++closes; }
    int actions = 0;
    int closes = 0;
};

class WindowFixture : public shell_test::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        for (const char* atlas :
             {"img/allBt.plist", "img/icons.plist", "img/tanks.plist", "img/bombs.plist"}) {
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(atlas);
        }
        scene_ = engine::Scene::create();
        run(scene_.get());
    }

    void TearDown() override {
        kept_.clear();
        scene_.reset();
        ShellFixture::TearDown();
    }

    template <class W>
    W* open(W* window, engine::Node* parent = nullptr) {
        EXPECT_NE(window, nullptr);
        kept_.emplace_back(window);  // so a closed window can still be asked about
        (parent ? parent : scene_.get())->addChild(window);
        return window;
    }

    static void back() { engine::Director::instance().backKeyDispatcher().dispatch(); }
    static void tap(float x, float y) {
        engine::TouchDispatcher& touches = engine::Director::instance().touchDispatcher();
        touches.touchDown(1, {x, y});
        touches.touchUp(1, {x, y});
    }
    // The frames of the back-key tick (up to 0.1 s) and the 0.2 s dim fade.
    void settle() { tick(12); }

    static bool onScreen(const engine::Node* node) { return node->parent() != nullptr; }

    engine::Ptr<engine::Scene> scene_;
    std::vector<engine::Ptr<engine::Node>> kept_;
    engine::Ptr<Receiver> receiver_{engine::Ptr<Receiver>::adopt(new Receiver)};
    const WindowCallback onAction_ = windowCallback(&Receiver::onAction);
    const WindowCallback onClose_ = windowCallback(&Receiver::onClose);
};

}  // namespace window_test
