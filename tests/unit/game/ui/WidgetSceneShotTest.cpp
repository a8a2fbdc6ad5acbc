// A stage-list-like scene rendered headless and saved as widget_scene.png in
// the working directory: entries on a clipped scrolling list, held mid-drag,
// each with a planet turning inside its round mask.

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "WidgetFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "game/ui/Button.h"
#include "game/ui/MaskSprite.h"
#include "game/ui/ScrollLayerEx.h"

namespace widget_test {
namespace {

constexpr Color4B kBackdrop{20, 24, 40, 255};
constexpr Color4B kPanel{44, 54, 78, 255};
constexpr Color4B kEntry{70, 92, 130, 255};
constexpr Rect kClip{60, 160, 520, 620};
constexpr float kEntryY = 700;  // page 1's entry, in world points, before the drag
constexpr float kDrag = 60;

// A planet surface: bands of colour with a few craters, seamless left to right.
Image planetSurface(int size) {
    Image image(size, size, {0, 0, 0, 255});
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float band = std::sin(y * 0.35f + std::sin(x * 0.13f) * 1.5f);
            auto c = static_cast<uint8_t>(150 + 70 * band);
            image.setPixel(x, y, {c, static_cast<uint8_t>(c * 0.55f), 40, 255});
        }
    }
    for (int k = 0; k < 4; ++k) {
        int cx = 12 + k * 22, cy = 20 + (k * 37) % 60;
        for (int y = -6; y <= 6; ++y) {
            for (int x = -6; x <= 6; ++x) {
                if (x * x + y * y <= 36) image.setPixel(cx + x, cy + y, {90, 50, 30, 255});
            }
        }
    }
    return image;
}

Image disc(int size) {
    Image image(size, size, {0, 0, 0, 0});
    float r = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - r, dy = y + 0.5f - r;
            if (dx * dx + dy * dy <= r * r) image.setPixel(x, y, {255, 255, 255, 255});
        }
    }
    return image;
}

class WidgetSceneShot : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        useFonts();
        addFrame("entry.png", 480, 110, kEntry);
        addTexturedFrame("planet.png", planetSurface(96));
        addTexturedFrame("planet_mask.png", disc(96));
    }

    void addTexturedFrame(const std::string& name, const Image& image) {
        textures_.push_back(renderer_->createTexture(image));
        Texture* t = textures_.back().get();
        SpriteFrameCache::instance().addSpriteFrame(
            SpriteFrame::create(t, Rect(0, 0, t->pixelWidth(), t->pixelHeight())), name);
    }

    Layer* entry(int stage, std::vector<MaskSprite*>& planets) {
        Layer* page = Layer::create();
        Button* button = Button::buttonWithSpriteFrameName("entry.png", "", "", "", [](Node*) {});
        button->setPosition(320, kEntryY - 128);
        page->addChild(button);
        MaskSprite* planet = MaskSprite::maskWithFrameName("planet.png", "planet_mask.png");
        planet->setScale(0.8f);
        planet->setPosition(0.22f * 480, 55);
        button->addChild(planet, 0, 1212);
        planets.push_back(planet);
        char text[32];
        std::snprintf(text, sizeof text, "%s - %d", "STAGE", stage);
        Label* label = Label::create(text, "Arial-BoldMT", 30, {200, 40}, TextAlignment::Left);
        label->setPosition(planet->position().x + 160, planet->position().y - 2);
        button->addChild(label, 0, 1213);
        return page;
    }

    std::vector<Ptr<Texture>> textures_;
};

TEST_F(WidgetSceneShot, ClippedListMidDragWithPlanetsMidSweep) {
    scene_->addChild(ColorLayer::create(kBackdrop), -2);
    Layer* panel = ColorLayer::create(kPanel, kClip.size.width + 16, kClip.size.height + 16);
    panel->setPosition(kClip.minX() - 8, kClip.minY() - 8);
    scene_->addChild(panel, -1);

    std::vector<MaskSprite*> planets;
    std::vector<Layer*> pages;
    for (int stage = 1; stage <= 12; ++stage) pages.push_back(entry(stage, planets));
    ScrollLayerEx* list = ScrollLayerEx::layerWithLayers(
        pages, 830, static_cast<int>(kClip.minX()), static_cast<int>(kClip.minY()),
        static_cast<int>(kClip.size.width), static_cast<int>(kClip.size.height), true, 110);
    ASSERT_NE(list, nullptr);
    scene_->addChild(list);
    for (MaskSprite* planet : planets) planet->startRun();
    tick(30);  // a third of the way round

    down(320, 400);
    move(320, 400 + kDrag);  // held: the list stays between pages
    tick();

    std::filesystem::path shot = std::filesystem::current_path() / "widget_scene.png";
    ASSERT_TRUE(renderer_->savePng(shot.string()));
    std::printf("screenshot: %s\n", shot.c_str());

    // Page 1's entry spans 705..815 after the drag, cut by the clip's top at 780.
    float top = kEntryY + kDrag;
    EXPECT_TRUE(near(pixelAt(450, 770), kEntry));
    EXPECT_TRUE(near(pixelAt(450, 785), kPanel));
    EXPECT_TRUE(near(pixelAt(450, top + 50), kBackdrop));
    // Page 5's entry spans 195..305; page 6's (55..165) shows only above 160.
    EXPECT_TRUE(near(pixelAt(450, 250), kEntry));
    EXPECT_TRUE(near(pixelAt(450, 162), kEntry));
    EXPECT_TRUE(near(pixelAt(450, 157), kPanel));
    // The planet on page 2's entry: surface inside the disc, the entry at its corner.
    float planetX = 80 + 0.22f * 480, planetY = top - 130;
    Color4B centre = pixelAt(planetX, planetY);
    EXPECT_GT(centre.r, 100);
    EXPECT_LT(centre.b, 60);
    EXPECT_TRUE(near(pixelAt(planetX - 36, planetY + 36), kEntry));
    up(320, 400 + kDrag);
}

}  // namespace
}  // namespace widget_test
