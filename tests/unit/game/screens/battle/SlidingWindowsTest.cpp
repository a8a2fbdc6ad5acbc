// The windows that slide: each opens with its content above its place and
// slides it down into place, and on closing slides it back up while the
// backdrop fades.
#include <gtest/gtest.h>

#include <functional>

#include "game/screens/battle/OptionLayer.h"
#include "game/ui/AboutLayer.h"
#include "game/ui/HelpLayer.h"
#include "tests/unit/game/ui/WindowFixture.h"

namespace {

class SlidingWindowsTest : public window_test::WindowFixture {};

TEST_F(SlidingWindowsTest, ContentSlidesDownIntoPlaceAndBackUpOnClose) {
    struct Case {
        const char* name;
        std::function<PopWindow*(engine::Ref*)> make;
        float startY;    // on a 960-point screen
        int openFrames;  // at the tests' 30 frames a second, with one to spare
    };
    const Case cases[] = {
        {"about", [](engine::Ref* t) { return AboutLayer::initWithSEL(t, nullptr, nullptr); }, 960,
         10},
        {"help", [](engine::Ref* t) { return HelpLayer::initWithSEL(t, nullptr, nullptr); }, 960,
         7},
        {"options", [](engine::Ref* t) { return OptionLayer::initWithSEL(t, nullptr, nullptr); },
         384, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopWindow* window = open(c.make(receiver_.get()));
        ASSERT_TRUE(window);
        engine::Layer* content = window->contentLayer();
        EXPECT_FLOAT_EQ(content->position().y, c.startY);
        tick(2);
        EXPECT_GT(content->position().y, 0);  // under way
        EXPECT_LT(content->position().y, c.startY);
        tick(c.openFrames - 2);
        EXPECT_FLOAT_EQ(content->position().y, 0);

        window->close();
        tick();  // the backdrop takes a fifth of a second to fade
        ASSERT_TRUE(onScreen(window));
        EXPECT_GT(content->position().y, 0);
        settle();
        EXPECT_FALSE(onScreen(window));
    }
}

}  // namespace
