// What cannot show is left out of a battle frame: the backdrop colour where
// the ground covers it (it is drawn only in strips along the ground's edges)
// and, on renderers whose clips keep a picture's pixels, the ground and the
// base's backing under the build bar's console. The frame must be the same,
// pixel for pixel, as one with everything drawn: at sizes whose scale puts the
// design area's edges between pixels, with a seam between two ground pictures
// in view, at the far end of the field, past the ground's end (where the
// backdrop shows and is drawn whole), and while the bar slides in. The window
// case needs a display (run under xvfb-run); it is skipped without one.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/OverdrawMeter.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/unit/game/screens/battle/BattleScreenFixture.h"

namespace {

class HiddenFieldDrawsTest : public BattleScreenTest {
  protected:
    void TearDown() override {
        BattleScreenTest::TearDown();
        window_.reset();
    }
    // A real window's renderer instead of the software one.
    void useRealWindow(int w, int h) {
        shutDown();
        window_ = engine::SdlWindow::create("hidden draws", w, h);
        ASSERT_TRUE(window_);
        engine::TextureCache::instance().setRenderer(&window_->renderer());
        engine::Director::instance().setFrameSize({float(w), float(h)});
        AllValue::InitialAllValues();
        for (const char* atlas : kAtlases)
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(atlas);
    }
    engine::Renderer& output() {
        return window_ ? static_cast<engine::Renderer&>(window_->renderer()) : *renderer_;
    }
    engine::Image frame(bool leaveOut) {
        map_->setLeavesOutHidden(leaveOut);
        engine::Director::instance().draw(&output());
        engine::Image image;
        EXPECT_TRUE(output().readPixels(image));
        return image;
    }
    // The pixels one frame writes to the screen, per screen pixel.
    double writes(bool leaveOut) {
        map_->setLeavesOutHidden(leaveOut);
        engine::OverdrawMeter meter(output());
        engine::Director::instance().draw(&meter);
        const auto& f = meter.frames().back();
        return (f.opaque + f.blended) / f.outputPixels;
    }
    void expectSameFrames() {
        const engine::Image whole = frame(false);
        EXPECT_FALSE(map_->backdrop()->showsStripsOnly());
        const engine::Image leftOut = frame(true);
        ASSERT_EQ(leftOut.width, whole.width);
        ASSERT_EQ(leftOut.height, whole.height);
        EXPECT_TRUE(leftOut.rgba == whole.rgba);
    }
    // The battle of stage 12 at this size, compared frame by frame; returns the
    // writes saved at rest, as a share of the design area.
    double compareBattle(int pixelsWide, int pixelsHigh, float designHeight) {
        engine::Director::instance().setDesignSize({640, designHeight});
        start(12, 0);
        for (int slide : {2, 5}) {
            SCOPED_TRACE("the bar sliding in, frame " + std::to_string(slide));
            tick(slide);
            expectSameFrames();
        }
        tick(60);
        EXPECT_GT(bar_->coveredRect().size.height, 100);
        const float ground = map_->ground()->contentSize().height;
        const float view = height();
        struct Place {
            const char* what;
            float y;
            bool covered;
        };
        const Place places[] = {
            {"the player's end", 0, true},
            {"a seam in view", -(ground - 0.5f * view), true},
            {"the far end", -static_cast<float>(map_->mapLength() - view), true},
            {"past the ground", -(4 * ground - 0.5f * view), false},
        };
        for (const Place& place : places) {
            SCOPED_TRACE(place.what);
            map_->container()->setPosition(0, place.y);
            expectSameFrames();
            EXPECT_EQ(map_->backdrop()->showsStripsOnly(), place.covered);
        }
        map_->container()->setPosition(0, 0);
        const engine::Rect shown = engine::Director::instance().viewport();
        const double area =
            shown.size.width * shown.size.height / (double(pixelsWide) * pixelsHigh);
        return (writes(false) - writes(true)) / area;
    }

    std::unique_ptr<engine::SdlWindow> window_;
};

TEST_F(HiddenFieldDrawsTest, TheSoftwareFrameIsTheSameAsWithEverythingDrawn) {
    struct Size {
        int width, height;
        float designHeight;
    };
    const Size sizes[] = {{640, 960, 960}, {768, 1024, 960}, {1080, 1920, 1136}, {720, 1280, 1136}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        useWindow(size.width, size.height);
        const double saved = compareBattle(size.width, size.height, size.designHeight);
        // A design area of backdrop, less a few percent for its strips; the
        // software renderer's clips would change the ground's pixels, so all
        // of it is drawn under the console.
        EXPECT_GT(saved, 0.95);
        EXPECT_LT(saved, 1.0);
    }
}

TEST_F(HiddenFieldDrawsTest, TheWindowFrameIsTheSameAsWithEverythingDrawn) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    for (const auto& [w, h] : {std::pair{640, 960}, std::pair{768, 1024}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        useRealWindow(w, h);
        if (!window_ || !window_->renderer().clipsExactly())
            GTEST_SKIP() << "no accelerated renderer";
        // The backdrop and, under the console, the ground and the base's backing.
        EXPECT_GT(compareBattle(w, h, 960), 1.1);
    }
}

// The console's opaque rows are read off its picture in the atlas.
TEST_F(HiddenFieldDrawsTest, TheConsolesOpaqueRowsAreOpaqueInItsPicture) {
    engine::SpriteFrame* console =
        engine::SpriteFrameCache::instance().spriteFrameByName("dijia.png");
    ASSERT_TRUE(console);
    ASSERT_FALSE(console->isRotated());
    engine::Image atlas;
    ASSERT_TRUE(renderer_->decodeImage(console->texture()->path(), atlas));
    const engine::Rect r = console->rect();
    const int x0 = int(r.minX()), x1 = int(r.maxX()), bottom = int(r.maxY());
    auto opaqueRow = [&](int y) {
        for (int x = x0; x < x1; ++x)
            if (atlas.pixel(x, y).a != 255) return false;
        return true;
    };
    for (int row = 1; row <= PlayerBagLayer::kConsoleOpaqueRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(opaqueRow(bottom - row));
    }
}

}  // namespace
