// The overdraw meter counts the pixels each draw covers as the output clips
// it: a 100 x 200 window showing a 50 x 50 design area at scale 2, with 50
// pixels of border above and below.

#include <gtest/gtest.h>

#include "engine/backend/null/NullRenderer.h"
#include "engine/core/OverdrawMeter.h"

namespace engine {
namespace {

class Picture : public Texture {
  public:
    Picture(bool opaque) : Texture(10, 10, false) { setOpaque(opaque); }
};

TexturedQuad quadOf(Vec2 a, Vec2 b, uint8_t alpha = 255) {
    return {{{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}},
            {{0, 1}, {1, 1}, {1, 0}, {0, 0}},
            {255, 255, 255, alpha}};
}

class OverdrawMeterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        meter_.setViewport({50, 50}, {100, 200}, {0, 50, 100, 100});
        meter_.beginFrame({0, 0, 0, 255});
    }
    const OverdrawMeter::Frame& finish() {
        meter_.endFrame();
        return meter_.frames().back();
    }

    NullRenderer null_;
    OverdrawMeter meter_{null_};
    Ptr<Texture> opaque_ = Ptr<Texture>::adopt(new Picture(true));
    Ptr<Texture> clear_ = Ptr<Texture>::adopt(new Picture(false));
};

TEST_F(OverdrawMeterTest, CountsWhatEachDrawCoversInsideTheDesignArea) {
    struct Case {
        const char* what;
        TexturedQuad quad;
        bool opaquePicture;
        BlendFunc blend;
        double opaque, blended;
    };
    const Case cases[] = {
        {"the whole area, opaque", quadOf({0, 0}, {50, 50}), true, BlendFunc::normal(), 10000, 0},
        {"an opaque picture faded", quadOf({0, 0}, {50, 50}, 128), true, BlendFunc::normal(), 0,
         10000},
        {"a picture with alpha", quadOf({0, 0}, {25, 50}), false, BlendFunc::normal(), 0, 5000},
        {"a copy replaces", quadOf({0, 0}, {25, 50}), false, BlendFunc::copy(), 5000, 0},
        {"reaching past the area: only the part inside", quadOf({-50, 40}, {100, 100}), false,
         BlendFunc::additive(), 0, 2000},
        {"wholly outside", quadOf({60, 0}, {90, 50}), true, BlendFunc::normal(), 0, 0},
        {"alpha 0 changes nothing", quadOf({0, 0}, {50, 50}, 0), false, BlendFunc::normal(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        meter_.beginFrame({0, 0, 0, 255});
        meter_.drawQuad(c.opaquePicture ? opaque_.get() : clear_.get(), c.quad, c.blend);
        const auto& f = finish();
        EXPECT_DOUBLE_EQ(f.opaque, c.opaque);
        EXPECT_DOUBLE_EQ(f.blended, c.blended);
        EXPECT_DOUBLE_EQ(f.cleared, 20000);
    }
}

TEST_F(OverdrawMeterTest, ClipsTurnedShapesAndTrianglesAreMeasuredByArea) {
    // A square turned 45 degrees round the area's centre, corners 25 points out:
    // half of 50 x 50 points, cut by a clip to the left half of the area.
    const Vec2 diamond[4] = {{25, 0}, {50, 25}, {25, 50}, {0, 25}};
    meter_.pushClip({{0, 0}, {25, 50}});
    meter_.fillQuad(diamond, {255, 0, 0, 255});
    meter_.popClip();
    // Two triangles of a particle quad, one of them flat.
    const Vertex v[4] = {{{0, 0}, {}, {255, 255, 255, 255}},
                         {{10, 0}, {}, {255, 255, 255, 255}},
                         {{10, 10}, {}, {255, 255, 255, 255}},
                         {{20, 0}, {}, {255, 255, 255, 255}}};
    const int indices[6] = {0, 1, 2, 0, 1, 3};
    meter_.drawTriangles(clear_.get(), v, 4, indices, 6, BlendFunc::additive());
    const auto& f = finish();
    EXPECT_NEAR(f.opaque, 2500, 1e-6);     // 1250 points x 4 pixels / 2
    EXPECT_NEAR(f.blended, 50 * 4, 1e-6);  // 50 points
    EXPECT_EQ(f.screenDraws, 2);
    EXPECT_NEAR(f.overdraw(), (20000 + 2700) / 20000.0, 1e-9);
}

TEST_F(OverdrawMeterTest, BordersTargetsAndLeftOutDrawsAreKeptApart) {
    meter_.skipScreenDraws(1);
    meter_.drawQuad(opaque_.get(), quadOf({0, 0}, {50, 50}), BlendFunc::normal());  // left out
    // Into a 40 x 40 target at 1 pixel a point, cleared: not on the screen.
    Ptr<Texture> target = null_.createRenderTarget(40, 40);
    meter_.beginTarget(target.get(), 1, true, {0, 0, 0, 0});
    meter_.drawQuad(opaque_.get(), quadOf({0, 0}, {100, 10}), BlendFunc::normal());
    meter_.endTarget();
    meter_.drawQuad(clear_.get(), quadOf({0, 0}, {10, 10}), BlendFunc::normal());
    meter_.fillBorders(opaque_.get());
    const auto& f = finish();
    EXPECT_DOUBLE_EQ(f.intoTargets, 1600 + 400);
    EXPECT_DOUBLE_EQ(f.opaque, 0);
    EXPECT_DOUBLE_EQ(f.blended, 400);
    EXPECT_DOUBLE_EQ(f.borders, 10000);
    EXPECT_EQ(f.screenDraws, 1);
    EXPECT_EQ(null_.framesDrawn(), 1);  // every call went on to the renderer measured
}

}  // namespace
}  // namespace engine
