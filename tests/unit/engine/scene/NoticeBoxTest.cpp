// The in-game notice: drawn above the running scene and through a scene
// change, it takes every touch while open and closes on a tap on OK only.

#include "engine/scene/NoticeBox.h"

#include "MediaFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace media_test {
namespace {

struct Counter : Layer {
    bool touchBegan(const Touch&) override { return ++touches, true; }
    int touches = 0;
};

TEST_F(MediaTest, TheNoticeShowsOverEverySceneTakesTouchesAndClosesOnOk) {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({255, 255, 255, 255}));
    auto* under = makeAutoreleased<Counter>();
    under->setTouchEnabled(true);
    scene->addChild(under);
    drawScene(scene);
    NoticeBox::show("Tip", "Out of service");
    auto* box = dynamic_cast<NoticeBox*>(Director::instance().overlay());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title()->string(), "Tip");
    EXPECT_EQ(box->message()->string(), "Out of service");
    Director::instance().tick(renderer_.get());
    ASSERT_TRUE(renderer_->readPixels(frame_));
    // The white scene is dimmed all over, and the panel is dark in the middle.
    EXPECT_LT(at(20, 20).r, 200);
    EXPECT_LT(at(320, 300 + NoticeBox::kPanel.height / 2 - 10).r, 60);

    auto& touches = Director::instance().touchDispatcher();
    auto tap = [&](Vec2 at) {
        touches.touchDown(1, at);
        touches.touchUp(1, at);
        Director::instance().tick(nullptr);
    };
    tap({20, 20});
    EXPECT_EQ(under->touches, 0);
    EXPECT_EQ(Director::instance().overlay(), box);

    // A new scene leaves it where it is.
    Scene* next = Scene::create();
    Director::instance().replaceScene(next);
    Director::instance().tick(nullptr);
    ASSERT_EQ(Director::instance().runningScene(), next);
    EXPECT_EQ(Director::instance().overlay(), box);

    const Rect ok = box->okRect();
    tap({ok.midX(), ok.midY()});
    EXPECT_EQ(Director::instance().overlay(), nullptr);
}

}  // namespace
}  // namespace media_test
