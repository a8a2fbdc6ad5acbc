// The shine sprite: how its two picture copies sweep and wrap, that the
// picture only shows inside the mask, and pausing and re-entering.

#include "WidgetFixture.h"
#include "engine/scene/Layer.h"
#include "game/ui/MaskSprite.h"

namespace widget_test {
namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

class MaskSpriteTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        addFrame("streak.png", 20, 40, kRed);
        // 60 x 40: opaque white where x < 40 in the top half, clear elsewhere.
        Image mask(60, 40, {0, 0, 0, 0});
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x) mask.setPixel(x, y, kWhite);
        }
        maskTexture_ = renderer_->createTexture(mask);
        SpriteFrameCache::instance().addSpriteFrame(
            SpriteFrame::create(maskTexture_.get(), Rect(0, 0, 60, 40)), "mask.png");
    }

    MaskSprite* addMaskSprite() {
        MaskSprite* sprite = MaskSprite::maskWithFrameName("streak.png", "mask.png");
        EXPECT_NE(sprite, nullptr);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(100, 100);
        scene_->addChild(sprite);
        return sprite;
    }

    Ptr<Texture> maskTexture_;
};

TEST_F(MaskSpriteTest, StreaksSweepOnePointAFrameAndWrap) {
    MaskSprite* sprite = addMaskSprite();
    EXPECT_EQ(sprite->contentSize(), Size(60, 40));
    EXPECT_FLOAT_EQ(sprite->streakB()->scaleX(), -1);
    EXPECT_EQ(sprite->streakA()->position(), Vec2(10, 20));
    EXPECT_EQ(sprite->streakB()->position(), Vec2(-30, 20));
    tick(5);
    EXPECT_EQ(sprite->streakA()->position(), Vec2(10, 20));  // still until started

    sprite->startRun();
    struct Step {
        int frames;
        float ax, bx;
    };
    // The wrap point is 1.5 mask widths (90); a wrapped streak restarts at -30.
    const Step steps[] = {{1, 11, -29}, {78, 89, 49}, {1, -30, 50}, {40, 10, -30}};
    for (const Step& s : steps) {
        tick(s.frames);
        SCOPED_TRACE(s.frames);
        EXPECT_FLOAT_EQ(sprite->streakA()->position().x, s.ax);
        EXPECT_FLOAT_EQ(sprite->streakB()->position().x, s.bx);
    }

    sprite->endRun();
    tick(10);
    EXPECT_FLOAT_EQ(sprite->streakA()->position().x, 10);
    sprite->startRun();
    tick(2);
    EXPECT_FLOAT_EQ(sprite->streakA()->position().x, 12);
}

TEST_F(MaskSpriteTest, PictureShowsOnlyInsideTheMask) {
    Layer* background = ColorLayer::create(kBlue);
    scene_->addChild(background, -1);
    MaskSprite* sprite = addMaskSprite();
    sprite->startRun();
    tick(25);  // A now covers x 25..45 of the mask, B x -15..5
    struct Probe {
        float x, y;
        Color4B expected;
    };
    const Probe probes[] = {
        {2, 30, kRed},     // B over the mask
        {12, 30, kWhite},  // the gap between the streaks shows the mask
        {30, 30, kRed},    // A over the mask
        {42, 30, kBlue},   // A beyond the mask's opaque part
        {30, 10, kBlue},   // the mask's clear bottom half, the right way up
        {12, 10, kBlue},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_TRUE(near(pixelAt(100 + p.x + 0.5f, 100 + p.y + 0.5f), p.expected))
            << pixelAt(100 + p.x + 0.5f, 100 + p.y + 0.5f);
    }
}

TEST_F(MaskSpriteTest, SweepsAgainAfterLeavingAndReenteringTheScene) {
    Ptr<MaskSprite> sprite = addMaskSprite();
    sprite->startRun();
    tick(3);
    sprite->removeFromParent();
    tick(3);
    EXPECT_FLOAT_EQ(sprite->streakA()->position().x, 13);
    scene_->addChild(sprite.get());
    sprite->startRun();
    tick(2);
    EXPECT_FLOAT_EQ(sprite->streakA()->position().x, 15);
}

TEST_F(MaskSpriteTest, MissingFramesGiveNothing) {
    EXPECT_EQ(MaskSprite::maskWithFrameName("absent.png", "mask.png"), nullptr);
    EXPECT_EQ(MaskSprite::maskWithFrameName("streak.png", "absent.png"), nullptr);
}

}  // namespace
}  // namespace widget_test
