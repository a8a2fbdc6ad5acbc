// A window opens wholly in sight on small and large displays alike, and a
// remembered one is kept only as far as it still fits.
#include "engine/backend/sdl/WindowFit.h"

#include <gtest/gtest.h>

namespace {

using engine::WindowPlace;

const engine::Size kDesign{640, 960};

TEST(WindowFit, AFirstWindowTakesTheDesignAspectAtMostNineTenthsOfTheUsableHeight) {
    struct Case {
        WindowPlace usable, expected;
    };
    const Case cases[] = {
        // A laptop under a panel of 28: the title bar and bottom buttons in sight.
        {{0, 28, 1366, 740}, {461, 65, 444, 666}},
        {{0, 0, 2560, 1440}, {848, 72, 864, 1296}},
        // A second display to the right.
        {{1920, 0, 1920, 1080}, {2556, 54, 648, 972}},
        // Wide and short is bound by the height, tall and narrow by the width.
        {{0, 0, 3440, 600}, {1540, 30, 360, 540}},
        {{0, 0, 400, 1200}, {20, 330, 360, 540}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.usable.width << "x" << c.usable.height);
        const WindowPlace place = engine::firstWindowPlace(kDesign, c.usable);
        EXPECT_EQ(place, c.expected);
        EXPECT_GE(place.y, c.usable.y);
        EXPECT_LE(place.y + place.height, c.usable.y + c.usable.height);
    }
}

TEST(WindowFit, ARememberedWindowIsKeptOnlyWhileItFits) {
    const WindowPlace laptop{0, 28, 1366, 740};
    // Fits: kept as it was, fullscreen too.
    EXPECT_EQ(engine::rememberedWindowPlace({100, 60, 400, 600, true}, kDesign, laptop),
              (WindowPlace{100, 60, 400, 600, true}));
    // Its size fits but it stood partly off the area (the old default at y = -76): centred.
    EXPECT_EQ(engine::rememberedWindowPlace({363, -76, 640, 700}, kDesign, laptop),
              (WindowPlace{363, 48, 640, 700}));
    // Too tall for this display (it came from a larger one): a first window instead.
    EXPECT_EQ(engine::rememberedWindowPlace({0, 0, 640, 960}, kDesign, laptop),
              engine::firstWindowPlace(kDesign, laptop));
}

TEST(WindowFit, TheSmallestWindowStillShowsTheButtonsUnlessTheDisplayIsSmaller) {
    EXPECT_EQ(engine::smallestWindowSize({0, 0, 1366, 740}), (WindowPlace{0, 0, 320, 480}));
    EXPECT_EQ(engine::smallestWindowSize({0, 0, 800, 400}), (WindowPlace{0, 0, 320, 400}));
}

}  // namespace
