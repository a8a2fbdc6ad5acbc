// The number box keeps its number on one line inside the box, however long.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/Label.h"
#include "game/shell/AllValue.h"
#include "game/units/NumTip.h"
#include "tests/unit/ui/WidgetFixture.h"

namespace {

using namespace widget_test;

// Puts the digit font and a plain box picture into the asset folder before a test builds its first
// tip.
class NumTipTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        useFonts();
        std::filesystem::create_directories(assetRoot_ / "font");
        std::filesystem::copy_file(TA_DIGIT_FONT, assetRoot_ / "font/DS-Digital.ttf");
        // The box has no red or green, which lets the pixel scan tell it from the light grey
        // digits.
        addFrame("gemTip_box.png", kBox.width, kBox.height, {0, 0, 80, 255});
    }
    static constexpr Size kBox{110, 32};
};

TEST_F(NumTipTest, ANumberStaysOnOneLineInsideTheBox) {
    struct Case {
        int value;
        const char* text;
        bool shrinks;
    };
    // Both signs appear in a short and a long form: the short ones must keep full scale, the long
    // ones must shrink to fit.
    const Case cases[] = {{7, "+7", false},
                          {-250, "-250", false},
                          {-80000000, "-80000000", true},
                          {1234567, "+1234567", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NumTip* tip = NumTip::tipWithNum(c.value, {230, 230, 230}, true);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->text(), c.text);
        auto* label = static_cast<Label*>(tip->children().front().get());
        // A separate label with the same text and font and no set dimensions gives the natural
        // width of the line.
        const float oneLine = Label::create(c.text, AllValue::digitFont(), 23)->contentSize().width;
        ASSERT_GT(oneLine, 0);
        // Room for the whole line, drawn no wider than the box.
        EXPECT_GE(label->dimensions().width, oneLine);
        EXPECT_EQ(label->dimensions().height, 24);
        // The small allowance absorbs float rounding in the scaled width.
        EXPECT_LE(label->contentSize().width * label->scale(), kBox.width + 0.01f);
        EXPECT_EQ(label->scale() < 1, c.shrinks);
        if (!c.shrinks) {
            EXPECT_EQ(label->dimensions(), Size(kBox.width, 24));
        }

        // The ink lies within the box.
        tip->setPosition(320, 480);
        scene_->addChild(tip);
        tick(10);
        int inside = 0, outside = 0;
        // The scan covers 200 by 80 points around the tip, well beyond the 110 by 32 box, so
        // digits that spill out are seen.
        for (float y = 480 - 40; y < 480 + 40; ++y) {
            for (float x = 320 - 100; x < 320 + 100; ++x) {
                const Color4B p = pixelAt(x, y);
                // Digits are drawn at 230, so either channel at 120 or more counts as ink; blue is
                // ignored because the box has some.
                if (p.r < 120 && p.g < 120) continue;  // background or box
                // Half the box plus one point for soft edges: under 56 across and under 17 up or
                // down from the centre.
                const bool inBox = std::abs(x - 320) < kBox.width / 2 + 1 &&
                                   std::abs(y - 480) < kBox.height / 2 + 1;
                (inBox ? inside : outside) += 1;
            }
        }
        // Without a minimum of ink, a tip that drew nothing would pass the check on the outside.
        EXPECT_GT(inside, 40);
        EXPECT_EQ(outside, 0);
        // Taken away so that its digits don't count in the next case's scan.
        tip->removeFromParent(true);
    }
}

}  // namespace
