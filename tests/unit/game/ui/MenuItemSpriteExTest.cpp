// Text menu items: where each state's label goes, what the setters reach, the
// common button look, and that the caption is really drawn on the button.

#include "WidgetFixture.h"
#include "engine/scene/Menu.h"
#include "game/ui/MenuItemSpriteEx.h"

namespace widget_test {
namespace {

// The normal colour is for the resting label; the active one serves both the selected and the
// disabled label.
constexpr Color3B kNormalText{210, 195, 165};
constexpr Color3B kActiveText{109, 207, 246};

class MenuItemSpriteExTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        useFonts();
        addFrame("item_n.png", 120, 60, {200, 0, 0, 255});
        addFrame("item_s.png", 120, 60, {0, 200, 0, 255});
        addFrame("item_d.png", 120, 60, {60, 60, 60, 255});
    }

    // Passing an empty name for the disabled image builds an item with two labels instead of
    // three. The box asks for a height of 40, which differs from the image height on purpose of
    // the size check below.
    MenuItemSpriteEx* item(const std::string& disabled = "item_d.png") {
        return MenuItemSpriteEx::itemWithFrameName(
            "item_n.png", "item_s.png", disabled, "PLAY", kNormalText, kActiveText, kActiveText,
            {300, 40}, TextAlignment::Center, "Arial-BoldMT", 36, [](Node*) {});
    }

    static void expectAt(const Label* label, float x, float y) {
        EXPECT_FLOAT_EQ(label->position().x, x);
        EXPECT_FLOAT_EQ(label->position().y, y);
    }
};

TEST_F(MenuItemSpriteExTest, EachStateImageCarriesItsOwnLabel) {
    MenuItemSpriteEx* it = item();
    ASSERT_NE(it, nullptr);
    // The label index follows this order: 0 normal, 1 selected, 2 disabled.
    const Node* images[] = {it->normalImage(), it->selectedImage(), it->disabledImage()};
    const Color3B colors[] = {kNormalText, kActiveText, kActiveText};
    // The selected label sits one point lower than the others, so the caption moves down with the
    // press.
    const float drops[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Label* label = it->label(i);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parent(), images[i]);
        EXPECT_EQ(label->zOrder(), MenuItemSpriteEx::kLabelZOrder);
        EXPECT_EQ(label->string(), "PLAY");
        EXPECT_EQ(label->fontName(), "Arial-BoldMT");
        EXPECT_FLOAT_EQ(label->fontSize(), 36);
        // The box is as wide as asked and as tall as the normal image.
        EXPECT_EQ(label->dimensions(), Size(300, 60));
        EXPECT_EQ(label->alignment(), TextAlignment::Center);
        EXPECT_EQ(label->verticalAlignment(), VerticalTextAlignment::Center);
        EXPECT_EQ(label->color(), colors[i]);
        // Half of the 120 x 60 image puts the label at (60, 30), and at (60, 29) on the selected
        // image.
        expectAt(label, 60, 30 - drops[i]);
    }
    EXPECT_EQ(it->contentSize(), Size(120, 60));
}

TEST_F(MenuItemSpriteExTest, SettersReachAllThreeLabels) {
    MenuItemSpriteEx* it = item();
    it->setString("开始");
    it->setColors({1, 2, 3}, {4, 5, 6}, {7, 8, 9});
    it->setTextScale(0.9f, 1.0f);
    const Color3B colors[] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(it->label(i)->string(), "开始");
        EXPECT_EQ(it->label(i)->color(), colors[i]);
        EXPECT_FLOAT_EQ(it->label(i)->scaleX(), 0.9f);
        EXPECT_FLOAT_EQ(it->label(i)->scaleY(), 1.0f);
    }

    // The position is a fraction of the image: 0.25 x 120 = 30 and 0.6 x 60 = 36. The selected
    // label keeps its one-point drop and lands on 35.
    it->setTextPosition(0.25f, 0.6f);
    expectAt(it->label(0), 30, 36);
    expectAt(it->label(1), 30, 35);
    expectAt(it->label(2), 30, 36);
    // Fine tuning is added in points to the position already set: 30 + 5 = 35 and 36 - 2 = 34,
    // with 33 for the selected label.
    it->setTextPositionFineTuning(5, -2);
    expectAt(it->label(0), 35, 34);
    expectAt(it->label(1), 35, 33);
    expectAt(it->label(2), 35, 34);
}

TEST_F(MenuItemSpriteExTest, MissingImages) {
    EXPECT_EQ(
        MenuItemSpriteEx::itemWithFrameName("absent.png", "item_s.png", "item_d.png", "X", {}, {},
                                            {}, {10, 10}, TextAlignment::Left, "Arial", 20, {}),
        nullptr);
    // Without a disabled image the item falls back to the normal one and its label.
    MenuItemSpriteEx* it = item("");
    ASSERT_NE(it, nullptr);
    // No third label exists in this case, so the setters called next have to skip it rather than
    // use a null pointer.
    EXPECT_EQ(it->label(2), nullptr);
    it->setColors({1, 1, 1}, {2, 2, 2}, {3, 3, 3});
    it->setTextPosition(0.5f, 0.5f);
    it->setString("Y");
    EXPECT_EQ(it->label(0)->string(), "Y");
}

TEST_F(MenuItemSpriteExTest, CommonLookIsDrawnWithItsCaption) {
    // The common look finds its images under these fixed names, so they must be in the cache
    // before the item is made.
    addFrame("bt_main_0.png", 260, 90, {40, 40, 40, 255});
    addFrame("bt_main_1.png", 260, 90, {20, 20, 80, 255});
    int pressed = 0;
    MenuItemSpriteEx* it = MenuItemSpriteEx::itemWithCommonLook("OK", [&](Node*) { ++pressed; });
    ASSERT_NE(it, nullptr);
    EXPECT_FLOAT_EQ(it->scale(), 0.84f);
    EXPECT_EQ(it->label(0)->color(), Color3B(240, 210, 165));
    EXPECT_EQ(it->label(1)->color(), Color3B(109, 207, 246));
    EXPECT_EQ(it->label(2)->color(), Color3B(109, 207, 246));
    // The caption box is 200 wide and takes its height of 90 from the normal image.
    EXPECT_EQ(it->label(0)->dimensions(), Size(200, 90));
    EXPECT_FLOAT_EQ(it->label(0)->fontSize(), 38);
    EXPECT_EQ(it->label(0)->fontName(), "Arial-BoldMT");

    Menu* menu = Menu::create({it});
    // With the menu at the origin, the item's position is also its place on screen, which the
    // pixel checks below rely on.
    menu->setPosition(0, 0);
    it->setPosition(320, 480);
    scene_->addChild(menu);
    tick();
    // Caption-coloured ink in the middle of the button, none at its edge.
    auto isCaption = [](Color4B c) { return c.r > 150 && c.g > 130 && c.b > 90 && c.b < 200; };
    int ink = 0;
    for (float x = 290; x < 350; ++x) {
        for (float y = 465; y < 495; ++y) ink += isCaption(pixelAt(x, y)) ? 1 : 0;
    }
    // The scan covers 60 x 30 = 1800 points. A low limit of 30 proves that text was drawn without
    // depending on the exact glyph shapes.
    EXPECT_GT(ink, 30);
    // At scale 0.84 the button reaches 109 points from its centre and the caption box 84, so 105
    // is on the button but clear of the text.
    EXPECT_TRUE(near(pixelAt(320 - 105, 480), {40, 40, 40, 255}));

    // The touch goes straight to the menu and is held during the next frame, so that frame is
    // drawn in the pressed state.
    ASSERT_TRUE(menu->touchBegan(Vec2{320, 480}));
    tick();
    // Pressed: the selected image, its caption in the active colour.
    int active = 0;
    for (float x = 290; x < 350; ++x) {
        for (float y = 465; y < 495; ++y) {
            Color4B c = pixelAt(x, y);
            // The active colour (109, 207, 246) passes. The normal caption has too much red, and
            // the selected image (20, 20, 80) is too dark.
            active += (c.b > 180 && c.g > 150 && c.r < 150) ? 1 : 0;
        }
    }
    EXPECT_GT(active, 30);
    menu->touchEnded(Vec2{320, 480});
    // The callback runs once for the whole press and release.
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace widget_test
