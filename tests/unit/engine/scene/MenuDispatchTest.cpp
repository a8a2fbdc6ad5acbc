/*
 * Builds a running scene with one menu item, sends taps to the director's touch dispatcher and
 * counts the item's callbacks.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

namespace {

// A tap delivered the way a finger's is, through the director's dispatcher.
TEST(MenuDispatch, TapThroughTheDispatcherActivatesTheItem) {
    auto& director = engine::Director::instance();
    director.startNewContext();
    int pressed = 0;
    engine::MenuItem* item = engine::MenuItem::create([&](engine::Node*) { ++pressed; });
    item->setContentSize({100, 40});
    item->setAnchorPoint({0.5f, 0.5f});
    engine::Menu* menu = engine::Menu::create({item});
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(menu);
    director.runWithScene(scene);
    // One tick without a renderer brings the scene in before any touch is sent.
    director.tick(nullptr);

    auto& touches = director.touchDispatcher();
    engine::Vec2 centre{320, 480};
    touches.touchDown(1, centre);
    touches.touchUp(1, centre);
    EXPECT_EQ(pressed, 1);
    // The item is 40 high and centred on its anchor, so 120 points above the first tap is well
    // outside it.
    touches.touchDown(2, {320, 600});  // off the item
    touches.touchUp(2, {320, 600});
    EXPECT_EQ(pressed, 1);
    director.startNewContext();
}

}  // namespace
