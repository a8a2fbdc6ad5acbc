// The number box keeps its number on one line inside the box, however long, and its box
// stands out from the number's colour.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/scene/Label.h"
#include "game/shell/AllValue.h"
#include "game/units/NumTip.h"
#include "tests/unit/game/ui/WidgetFixture.h"

namespace {

using namespace widget_test;

class NumTipTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        useFonts();
        std::filesystem::create_directories(assetRoot_ / "font");
        std::filesystem::copy_file(TA_DIGIT_FONT, assetRoot_ / "font/DS-Digital.ttf");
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
    const Case cases[] = {{7, "+7", false},
                          {-250, "-250", false},
                          {-80000000, "-80000000", true},
                          {12345678, "+12345678", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NumTip* tip = NumTip::tipWithNum(c.value, {230, 230, 230}, true);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->text(), c.text);
        auto* label = static_cast<Label*>(tip->children().front().get());
        const float oneLine = Label::create(c.text, AllValue::digitFont(), 23)->contentSize().width;
        ASSERT_GT(oneLine, 0);
        // Room for the whole line, drawn no wider than the box.
        EXPECT_GE(label->dimensions().width, oneLine);
        EXPECT_EQ(label->dimensions().height, 24);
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
        for (float y = 480 - 40; y < 480 + 40; ++y) {
            for (float x = 320 - 100; x < 320 + 100; ++x) {
                const Color4B p = pixelAt(x, y);
                if (p.r < 120 && p.g < 120) continue;  // background or box
                const bool inBox = std::abs(x - 320) < kBox.width / 2 + 1 &&
                                   std::abs(y - 480) < kBox.height / 2 + 1;
                (inBox ? inside : outside) += 1;
            }
        }
        EXPECT_GT(inside, 40);
        EXPECT_EQ(outside, 0);
        tip->removeFromParent(true);
    }
}

// The bar's gem number is black and its gold number light grey: each must sit on a box
// of the opposite lightness to be read on any ground (the box picture is drawn in light
// greys, so its tint sets how light it shows).
TEST_F(NumTipTest, TheBoxContrastsWithTheNumber) {
    const auto lightness = [](Color3B c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; };
    const Color3B numbers[] = {{0, 0, 0}, {230, 230, 230}, {255, 255, 0}};
    for (const Color3B& colour : numbers) {
        SCOPED_TRACE(int(colour.r));
        NumTip* tip = NumTip::tipWithNum(4, colour, true);
        ASSERT_NE(tip, nullptr);
        EXPECT_GT(std::abs(lightness(tip->color()) - lightness(tip->textColour())), 120);
    }
    NumTip* loss = NumTip::tipWithNum(-4, {0, 0, 0}, true);
    ASSERT_NE(loss, nullptr);
    EXPECT_GT(std::abs(lightness(loss->color()) - lightness(loss->textColour())), 60);
}

}  // namespace
