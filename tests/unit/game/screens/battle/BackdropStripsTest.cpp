// Where the ground covers the window, the backdrop colour under it is drawn
// only in strips along the ground's edges. The frame must be the same, pixel
// for pixel, as one with the whole backdrop under the ground: at sizes whose
// scale puts the design area's edges between pixels, with a seam between two
// ground pictures in view, at the far end of the field, and past the ground's
// end, where the backdrop shows and is drawn whole.

#include <gtest/gtest.h>

#include "engine/core/OverdrawMeter.h"
#include "tests/unit/game/screens/battle/BattleScreenFixture.h"

namespace {

class BackdropStripsTest : public BattleScreenTest {
  protected:
    engine::Image frame(bool strips) {
        map_->setHidesCoveredBackdrop(strips);
        engine::Director::instance().draw(renderer_.get());
        engine::Image image;
        EXPECT_TRUE(renderer_->readPixels(image));
        return image;
    }
    // Opaque writes per screen pixel of one frame drawn through a meter.
    double opaqueWrites() {
        engine::OverdrawMeter meter(*renderer_);
        engine::Director::instance().draw(&meter);
        return meter.frames().back().opaque / meter.frames().back().outputPixels;
    }
};

TEST_F(BackdropStripsTest, TheFrameIsTheSameAsWithTheWholeBackdrop) {
    struct Size {
        int width, height;
        float designHeight;
    };
    const Size sizes[] = {{640, 960, 960}, {768, 1024, 960}, {1080, 1920, 1136}, {720, 1280, 1136}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        useWindow(size.width, size.height);
        engine::Director::instance().setDesignSize({640, size.designHeight});
        start(12);
        const float ground = map_->ground()->contentSize().height;
        const float h = height();
        struct Place {
            const char* what;
            float y;
            bool covered;
        };
        const Place places[] = {
            {"the player's end", 0, true},
            {"a seam in view", -(ground - 0.5f * h), true},
            {"the far end", -static_cast<float>(map_->mapLength() - h), true},
            {"past the ground", -(4 * ground - 0.5f * h), false},
        };
        for (const Place& place : places) {
            SCOPED_TRACE(place.what);
            map_->container()->setPosition(0, place.y);
            const engine::Image whole = frame(false);
            EXPECT_FALSE(map_->backdrop()->showsStripsOnly());
            const engine::Image stripped = frame(true);
            EXPECT_EQ(map_->backdrop()->showsStripsOnly(), place.covered);
            ASSERT_EQ(stripped.width, whole.width);
            ASSERT_EQ(stripped.height, whole.height);
            EXPECT_TRUE(stripped.rgba == whole.rgba);
        }
        // At rest a design area of opaque writes is saved, less a few percent for the strips.
        map_->container()->setPosition(0, 0);
        map_->setHidesCoveredBackdrop(false);
        const double before = opaqueWrites();
        map_->setHidesCoveredBackdrop(true);
        const double after = opaqueWrites();
        const engine::Rect shown = engine::Director::instance().viewport();
        const double area = shown.size.width * shown.size.height / (size.width * size.height);
        EXPECT_GT(before - after, 0.95 * area);
        EXPECT_LT(before - after, area);
    }
}

}  // namespace
