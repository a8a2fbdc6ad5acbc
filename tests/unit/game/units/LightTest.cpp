// The segmented beam: laid from where it stands to its target, drawn by its
// own stamp, gone once its segments have had their time.

#include <gtest/gtest.h>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "game/units/Enemys.h"
#include "game/units/Light.h"
#include "tests/unit/game/battle/BattleTestSupport.h"

namespace {

using engine::Vec2;

class LightTest : public BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        auto renderer = engine::OffscreenRenderer::create(640, 960);
        ASSERT_TRUE(renderer);
        // The raw pointer must be taken before the move, which empties renderer. It does not own
        // the renderer.
        offscreen_ = renderer.get();
        useRenderer(std::move(renderer));
        engine::Director::instance().setFrameSize({640, 960});
        b = start(1);
        // Stops the director's own update, so the battle does not move on between two pictures
        // that are compared.
        b.director->unscheduleUpdate();
    }
    void TearDown() override {
        b = Battle{};
        BattleFixture::TearDown();
    }
    // Each call is also one tick of the scene, so taking a picture advances time.
    engine::Image draw() {
        engine::Director::instance().tick(offscreen_);
        engine::Image frame;
        EXPECT_TRUE(offscreen_->readPixels(frame));
        return frame;
    }
    static bool same(const engine::Image& a, const engine::Image& b, Vec2 at) {
        // Scene y runs up and image rows run down, so y = 400 reads row 559. Alpha is left out of
        // the comparison.
        const int x = static_cast<int>(at.x), y = 959 - static_cast<int>(at.y);
        const engine::Color4B p = a.pixel(x, y), q = b.pixel(x, y);
        return p.r == q.r && p.g == q.g && p.b == q.b;
    }

    Battle b;
    engine::OffscreenRenderer* offscreen_ = nullptr;
};

TEST_F(LightTest, BeamShowsAlongItsWayThenRemovesItself) {
    engine::Node* layer = b.map->unitLayer();
    const Vec2 from = layer->convertToNodeSpace({320, 300});
    Enemys* target = Enemys::initWithCode(b.director, 1, 1);
    ASSERT_NE(target, nullptr);
    target->setPosition(layer->convertToNodeSpace({320, 700}));
    // The hidden target cannot change a pixel, and without its update it stays where the beam is
    // aimed.
    target->setVisible(false);
    layer->addChild(target);
    target->unscheduleUpdate();

    const engine::Image before = draw();
    // This reference keeps the beam alive after it leaves its parent, so parent() can still be
    // read at the end.
    engine::Ptr<Light> beam(Light::lightWithPoint("p_bullet_4_1.png", target, {255, 60, 60}));
    ASSERT_TRUE(beam);
    beam->setPosition(from);
    layer->addChild(beam.get());
    EXPECT_GT(beam->segmentCount(), 3);
    const engine::Image lit = draw();
    // Along the way, not beside it, and not past the target.
    EXPECT_FALSE(same(before, lit, {320, 400}));
    EXPECT_FALSE(same(before, lit, {320, 600}));
    EXPECT_TRUE(same(before, lit, {460, 500}));
    EXPECT_TRUE(same(before, lit, {320, 900}));

    const float life = Light::kSegmentStagger * static_cast<float>(beam->segmentCount());
    // Two spare ticks cover rounding: a life of 0.5 s gives 30 + 2 = 32. The loop ends early once
    // the beam is gone.
    const int frames = static_cast<int>(life * 60) + 2;
    for (int i = 0; i < frames && beam->parent(); ++i) engine::Director::instance().tick(nullptr);
    EXPECT_EQ(beam->parent(), nullptr);
    EXPECT_TRUE(same(before, draw(), {320, 400}));
}

}  // namespace
