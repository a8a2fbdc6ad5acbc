// Menus turning touches into presses, frame animations and parallax
// placement: behaviour of the drawable nodes that is not about pixels.

#include <functional>

#include "MediaFixture.h"
#include "engine/action/Animate.h"
#include "engine/action/AnimationCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/Sprite.h"

namespace media_test {
namespace {

// Sets up one item with a differently coloured sprite per state. The tests call the menu's touch
// methods directly, so they must keep the order of began, moved and ended themselves.
class MenuTest : public MediaTest {
  protected:
    void SetUp() override {
        MediaTest::SetUp();
        scene_ = Scene::create();
        menu_ = Menu::create();
        // With the menu at the origin, item positions and touch points share the same coordinates.
        menu_->setPosition(0, 0);
        scene_->addChild(menu_);
        normal_ = Sprite::createWithTexture(solidTexture(50, 50, {255, 0, 0, 255}));
        selected_ = Sprite::createWithTexture(solidTexture(50, 50, {0, 255, 0, 255}));
        disabled_ = Sprite::createWithTexture(solidTexture(50, 50, {0, 0, 255, 255}));
        // The lambda captures this and reads item_ only when a press arrives, by which time create
        // has returned and item_ is set.
        item_ = MenuItemSprite::create(normal_, selected_, disabled_, [this](Node* sender) {
            EXPECT_EQ(sender, item_);
            ++presses_;
        });
        item_->setPosition(100, 100);  // covers 75..125
        menu_->addChild(item_);
        Director::instance().runWithScene(scene_);
        Director::instance().tick(renderer_.get());
    }

    Scene* scene_ = nullptr;
    Menu* menu_ = nullptr;
    MenuItemSprite* item_ = nullptr;
    Sprite *normal_ = nullptr, *selected_ = nullptr, *disabled_ = nullptr;
    int presses_ = 0;
};

// Three touches share one running count: released off the item (0 presses), dragged off and back
// (1), and cancelled (still 1).
TEST_F(MenuTest, PressOnlyWhenTheTouchEndsOnTheItem) {
    EXPECT_FALSE(menu_->touchBegan({10, 10}));  // nothing there: not claimed

    ASSERT_TRUE(menu_->touchBegan({100, 100}));
    EXPECT_TRUE(item_->isSelected());
    EXPECT_TRUE(selected_->isVisible());
    EXPECT_FALSE(normal_->isVisible());
    menu_->touchMoved({200, 100});  // off the item
    EXPECT_FALSE(item_->isSelected());
    EXPECT_TRUE(normal_->isVisible());
    menu_->touchEnded({200, 100});
    EXPECT_EQ(presses_, 0);

    // Both (80, 120) and (110, 90) lie in the item's 75..125 square; what counts is where the
    // touch ends, not the path between.
    ASSERT_TRUE(menu_->touchBegan({80, 120}));
    menu_->touchMoved({300, 300});
    menu_->touchMoved({110, 90});  // back on it
    menu_->touchEnded({110, 90});
    EXPECT_EQ(presses_, 1);
    EXPECT_FALSE(item_->isSelected());

    ASSERT_TRUE(menu_->touchBegan({100, 100}));
    menu_->touchCancelled({100, 100});
    // The cancel has already dropped the touch, so an end that still arrives over the item must
    // not count as a press.
    menu_->touchEnded({100, 100});
    EXPECT_EQ(presses_, 1);
}

TEST_F(MenuTest, DisabledItemsAndMenusTakeNoTouches) {
    item_->setEnabled(false);
    EXPECT_TRUE(disabled_->isVisible());
    EXPECT_FALSE(normal_->isVisible());
    EXPECT_FALSE(menu_->touchBegan({100, 100}));
    item_->setEnabled(true);
    EXPECT_TRUE(normal_->isVisible());

    menu_->setEnabled(false);
    EXPECT_FALSE(menu_->touchBegan({100, 100}));
    menu_->setEnabled(true);
    // Only the scene is hidden, not the menu: an invisible ancestor must be enough to refuse the
    // touch.
    scene_->setVisible(false);
    EXPECT_FALSE(menu_->touchBegan({100, 100}));
    scene_->setVisible(true);

    // Items follow the menu's transform.
    menu_->setPosition(0, -30);
    // The item now covers y 45..95. A touch at 122 would have hit the old 75..125 range, so
    // refusing it proves that the old place is no longer used.
    EXPECT_FALSE(menu_->touchBegan({100, 122}));
    EXPECT_TRUE(menu_->touchBegan({100, 70}));
    menu_->touchEnded({100, 70});
    EXPECT_EQ(presses_, 1);
}

TEST_F(MediaTest, AnimateStepsThroughFramesLoopsAndRestores) {
    Texture* texture = solidTexture(40, 10, {255, 255, 255, 255});
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < 4; ++i)
        frames.push_back(SpriteFrame::create(texture, {i * 10.0f, 0, 10, 10}));
    Sprite* sprite = Sprite::createWithTexture(texture, {30, 0, 10, 10});
    // The Ptr keeps the first frame alive while the animation puts others on the sprite, so it can
    // still be compared at the end.
    Ptr<SpriteFrame> original(sprite->spriteFrame());
    Animation* animation = Animation::create(frames, 0.1f, 2);
    animation->setRestoreOriginalFrame(true);
    // Four frames of 0.1 s, played twice.
    EXPECT_FLOAT_EQ(animation->duration(), 0.8f);

    Ptr<Animate> animate(Animate::create(animation));
    animate->startWithTarget(sprite);
    struct Step {
        float t;
        int frame;
    };
    // Progress runs from 0 to 1 over both loops, so each of the 8 steps lasts 0.125. 0.13 falls in
    // step 1 and 0.49 in step 3; 0.5 starts step 4, which is frame 0 of the second loop, and 0.99
    // is in step 7, frame 3 again.
    for (Step s : {Step{0.0f, 0}, Step{0.13f, 1}, Step{0.49f, 3}, Step{0.5f, 0}, Step{0.99f, 3}}) {
        animate->update(s.t);
        EXPECT_TRUE(sprite->isFrameDisplayed(frames[s.frame])) << "t " << s.t;
    }
    animate->stop();
    EXPECT_TRUE(sprite->isFrameDisplayed(original.get()));
}

// A kept animation names frames of the sprite-frame cache; once any name there
// may stand for another frame, it is no longer handed out.
TEST_F(MediaTest, KeptAnimationsLastUntilTheFrameCacheChanges) {
    Texture* texture = solidTexture(20, 10, {255, 255, 255, 255});
    auto& frames = SpriteFrameCache::instance();
    auto& kept = AnimationCache::instance();
    frames.addSpriteFrame(SpriteFrame::create(texture, {0, 0, 10, 10}), "boom_1.png");
    // Builds and stores a new animation under the same name. Each pass of the loop below needs
    // this, since the change before it has emptied the cache.
    const auto keep = [&] {
        Animation* animation = Animation::createWithFrameNames({"boom_1.png"}, 0.1f);
        kept.addAnimation(animation, "boom");
        return animation;
    };
    Animation* first = keep();
    EXPECT_EQ(kept.animationByName("boom"), first);
    EXPECT_EQ(kept.animationByName("bang"), nullptr);

    // The order matters: the second change removes boom_1.png, so the third pass keeps an
    // animation whose frame name is no longer in the cache, and it must still be found.
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"a name given another frame",
         [&] {
             frames.addSpriteFrame(SpriteFrame::create(texture, {10, 0, 10, 10}), "boom_1.png");
         }},
        {"a name removed", [&] { frames.removeSpriteFrameByName("boom_1.png"); }},
        {"all removed", [&] { frames.removeAllSpriteFrames(); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        keep();
        ASSERT_NE(kept.animationByName("boom"), nullptr);
        c.apply();
        EXPECT_EQ(kept.animationByName("boom"), nullptr);
        // The entry has to be gone, not just hidden from the lookup.
        EXPECT_EQ(kept.animationCount(), 0);
    }
}

TEST_F(MediaTest, ParallaxChildrenMoveAtTheirRatiosPlusOffsets) {
    ParallaxNode* parallax = ParallaxNode::create();
    Node* ground = Node::create();
    Node* front = Node::create();
    parallax->addChild(ground, 0, {1, 1}, {0, 0});
    parallax->addChild(front, 1, {1.8f, 1.8f}, {10, 20});
    // Each child lands at the parent's position times its ratio plus its offset. For front, y is
    // -100 * 1.8 + 20 = -160 in world space, and x is 0 * 1.8 + 10 = 10.
    parallax->setPosition(0, -100);
    EXPECT_EQ(ground->convertToWorldSpace({0, 0}), Vec2(0, -100));
    Vec2 f = front->convertToWorldSpace({0, 0});
    EXPECT_NEAR(f.x, 10, 1e-3);
    EXPECT_NEAR(f.y, 20 - 180, 1e-3);
    parallax->removeChild(front);
    parallax->setPosition(0, 0);  // a removed child is left alone
    // This is the local y: a world y of -160 under a parent at -100 is -60, and it must stay so
    // although the parent has moved since the removal.
    EXPECT_NEAR(front->position().y, 20 - 180 + 100, 1e-3);
}

}  // namespace
}  // namespace media_test
