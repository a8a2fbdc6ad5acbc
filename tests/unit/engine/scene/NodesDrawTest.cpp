// Pixel probes of the drawable nodes on the software renderer: clipping,
// letterboxing, render targets (with the shine sprite's blend pairs), labels,
// progress bars, nine-slice sprites and the tile fade-out.

#include "MediaFixture.h"
#include "engine/action/TileFadeOut.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace media_test {
namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// The threshold leaves out faint smoothed edges, yet one full channel (255) passes, so coloured
// text counts as ink too.
bool isInk(Color4B c) {
    return c.r + c.g + c.b > 150;
}

TEST_F(MediaTest, ClipNodesCutChildrenAndNestedOnesIntersect) {
    Scene* scene = Scene::create();
    ClipNode* outer = ClipNode::create({100, 100, 100, 100});
    // Placed at (100, 100), this rectangle covers 150..250 by 50..150 in world space. The outer
    // one covers 100..200 both ways, so they share 150..200 by 100..150.
    ClipNode* inner = ClipNode::create({50, -50, 100, 100});  // in outer's space
    inner->setPosition(100, 100);
    Sprite* inside = Sprite::createWithTexture(solidTexture(400, 400, kRed));
    inside->setPosition(150, 150);
    Sprite* onlyOuter = Sprite::createWithTexture(solidTexture(400, 400, kBlue));
    onlyOuter->setPosition(150, 150);
    scene->addChild(outer);
    outer->addChild(onlyOuter);
    // Added after the blue sprite, so red is drawn over blue wherever both clips let it through.
    outer->addChild(inner);
    inner->addChild(inside);
    // Centred on the inner node's origin, world (100, 100), the sprite covers -100..300. It is
    // larger than both clips, so the edges probed are those of the clips and not of the sprite.
    inside->setPosition(0, 0);
    drawScene(scene);
    EXPECT_TRUE(near(at(175, 125), kRed));   // in both clips
    EXPECT_TRUE(near(at(125, 125), kBlue));  // in the outer clip only
    EXPECT_TRUE(near(at(175, 75), kBlack));  // in the inner clip only
    EXPECT_TRUE(near(at(90, 150), kBlack));  // outside both
    EXPECT_TRUE(near(at(205, 150), kBlack));
}

TEST_F(MediaTest, LetterboxedFrameHasBlackBordersAndTheDesignAreaInside) {
    // Comes before any texture is made, because it replaces the renderer.
    useFrame({1080, 1920}, {640, 960});
    // 1080 / 640 < 1920 / 960: the design area is 1080 x 1620, 150 pixels below and above.
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(kWhite));
    // Larger than the design area on all sides, so it would spill into the borders if the drawing
    // were not cut there.
    Sprite* overflow = Sprite::createWithTexture(solidTexture(2000, 2000, kRed));
    overflow->setPosition(320, 480);
    // At 128 of 255, red over white keeps red at 255 and halves the other two channels to 127, the
    // colour expected inside.
    overflow->setOpacity(128);
    scene->addChild(overflow);
    drawScene(scene);
    ASSERT_EQ(frame_.width, 1080);
    ASSERT_EQ(frame_.height, 1920);
    // The borders are rows 0..149 and 1770..1919. These rows and the inner ones below (151 and
    // 1768) stay within two pixels of the edge, so a small shift would show.
    for (int y : {0, 100, 149, 1771, 1919}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(near(atPixel(540, y), kBlack));
        EXPECT_TRUE(near(atPixel(5, y), kBlack));
    }
    for (int y : {151, 960, 1768}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(near(atPixel(540, y), {255, 127, 127, 255}));
        EXPECT_TRUE(near(atPixel(2, y), {255, 127, 127, 255}));
    }
    // A design point lands where the director says.
    Sprite* dot = Sprite::createWithTexture(solidTexture(4, 4, kGreen));
    dot->setPosition(600, 40);
    scene->addChild(dot);
    drawScene(scene);
    // The scale is 1080 / 640 = 1.6875, so the 4-unit dot is nearly 7 pixels wide and truncating
    // the coordinates still hits it.
    Vec2 p = Director::instance().designToPixel({600, 40});
    EXPECT_TRUE(near(atPixel(static_cast<int>(p.x), static_cast<int>(p.y)), kGreen));
}

TEST_F(MediaTest, RenderTargetShowsWhatWasDrawnTheRightWayUp) {
    RenderTexture* target = RenderTexture::create(50, 50);
    ASSERT_TRUE(target);
    // Neither sprite joins a scene, so these Ptrs are what keeps them alive while they are drawn
    // into the target.
    Ptr<Sprite> low(Sprite::createWithTexture(solidTexture(20, 20, kRed)));
    low->setAnchorPoint({0, 0});
    Ptr<Sprite> high(Sprite::createWithTexture(solidTexture(20, 20, kBlue)));
    high->setAnchorPoint({0, 0});
    high->setPosition(0, 30);
    // Drawn outside any frame, the way per-frame updates refresh a target.
    target->beginWithClear({0, 0, 0, 0});
    target->drawNode(low.get());
    target->drawNode(high.get());
    target->end();

    Scene* scene = Scene::create();
    target->setPosition(300, 300);  // centre; its corner is at (275, 275)
    scene->addChild(target);
    drawScene(scene);
    // In the target red fills y 0..20 and blue 30..50, which is 275..295 and 305..325 on screen.
    // An upside-down target would swap the two colours.
    EXPECT_TRUE(near(at(285, 285), kRed));
    EXPECT_TRUE(near(at(285, 315), kBlue));
    EXPECT_TRUE(near(at(315, 285), kBlack));  // transparent where nothing was drawn
}

TEST_F(MediaTest, ShineBlendPairsShowTheStreakOnlyWhereTheMaskIsOpaque) {
    // The mask: opaque white on its left half, transparent on the right.
    Image maskImage(40, 20, kWhite);
    // Clears the right half to zero alpha as well as black, since it is the alpha that the
    // streak's blending depends on.
    for (int y = 0; y < 20; ++y) {
        for (int x = 20; x < 40; ++x) maskImage.setPixel(x, y, {0, 0, 0, 0});
    }
    Ptr<Texture> maskTexture = renderer_->createTexture(maskImage);
    Ptr<Sprite> mask(Sprite::createWithTexture(maskTexture.get()));
    mask->setAnchorPoint({0, 0});
    mask->setBlendFunc(BlendFunc::copy());
    Ptr<Sprite> streak(Sprite::createWithTexture(solidTexture(40, 10, kGreen)));
    streak->setAnchorPoint({0, 0});
    // Scales the streak by the alpha already in the target, so it shows only where the mask left
    // an opaque pixel.
    streak->setBlendFunc(BlendFunc::maskedByDestination());

    RenderTexture* target = RenderTexture::create(40, 20);
    ASSERT_TRUE(target);
    target->beginWithClear({255, 0, 0, 255});  // copy must replace this, alpha included
    // The mask goes first because it writes the alpha that the streak is then weighed by. With
    // normal blending its clear half would leave the opaque red beneath, and the streak would show
    // there too.
    target->drawNode(mask.get());
    target->drawNode(streak.get());
    target->end();

    Scene* scene = Scene::create();
    target->setPosition(320, 480);  // corner at (300, 470)
    scene->addChild(target);
    drawScene(scene);
    // The streak covers the lower 10 of the 20 rows, y 470..480 on screen, and the mask's opaque
    // half is x 300..320. The four probes take one point from each combination.
    EXPECT_TRUE(near(at(310, 475), kGreen));  // streak over the opaque mask
    EXPECT_TRUE(near(at(310, 485), kWhite));  // mask above the streak
    EXPECT_TRUE(near(at(330, 475), kBlack));  // streak over the transparent half
    EXPECT_TRUE(near(at(330, 485), kBlack));
}

// Builds a small asset tree in the test's own directory and points the asset root at it, so labels
// find their fonts there whatever the working directory is.
class LabelTest : public MediaTest {
  protected:
    void SetUp() override {
        MediaTest::SetUp();
        namespace fs = std::filesystem;
        fs::create_directories(tempDir() + "/fonts");
        fs::create_directories(tempDir() + "/font");
        fs::copy_file("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                      tempDir() + "/fonts/wqy-microhei.ttc");
        fs::copy_file(TA_DIGIT_FONT, tempDir() + "/font/DS-Digital.ttf");
        AssetPaths::setRoot(tempDir());
    }
    void TearDown() override {
        // The root is shared by all tests in the process, so it is put back before the base class
        // deletes the directory it names.
        AssetPaths::setRoot("assets");
        MediaTest::TearDown();
    }

    // Ink pixels inside and outside a design rectangle (grown by `margin` for outside).
    std::pair<int, int> inkIn(const Rect& box, float margin) const {
        int inside = 0, outside = 0;
        // Samples one point per unit up to 40 beyond the box; ink farther away is not seen. The
        // half-unit shift puts samples at pixel centres, as the default frame and design sizes are
        // equal.
        for (float y = box.minY() - 40; y < box.maxY() + 40; y += 1) {
            for (float x = box.minX() - 40; x < box.maxX() + 40; x += 1) {
                if (!isInk(at(x + 0.5f, y + 0.5f))) continue;
                Rect grown{box.minX() - margin, box.minY() - margin, box.size.width + 2 * margin,
                           box.size.height + 2 * margin};
                // Ink between the box and the grown box is counted on neither side, which leaves
                // room for smoothed edges.
                if (box.contains({x + 0.5f, y + 0.5f}))
                    ++inside;
                else if (!grown.contains({x + 0.5f, y + 0.5f}))
                    ++outside;
            }
        }
        return {inside, outside};
    }
};

TEST_F(LabelTest, ChineseTextWrapsInsideItsBoxAndIsRasterisedOnce) {
    Scene* scene = Scene::create();
    Label* label = Label::create("坦克防御战斗现在开始", "Arial-BoldMT", 30, {120, 120},
                                 TextAlignment::Center, VerticalTextAlignment::Center);
    label->setPosition(320, 480);
    scene->addChild(label);
    drawScene(scene);
    // The label is centred on (320, 480), so its 120 by 120 box starts 60 to the left and below.
    Rect box{260, 420, 120, 120};
    auto [inside, outside] = inkIn(box, 1);
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
    // Ten 30-point characters cannot share one 120-point line: ink on several rows.
    int inkRows = 0;
    // Splits the box into four bands of 30 and counts those with ink. About four characters fit a
    // line, so ten need three lines.
    for (float y = box.minY(); y < box.maxY(); y += 30) {
        bool ink = false;
        for (float x = box.minX(); x < box.maxX() && !ink; x += 1) {
            for (float dy = 0; dy < 30 && !ink; dy += 1) ink = isInk(at(x, y + dy));
        }
        inkRows += ink;
    }
    EXPECT_GE(inkRows, 3);

    // Further frames and an unchanged string must reuse the first raster; only new text raises the
    // count, and it does so without waiting for a frame.
    for (int i = 0; i < 3; ++i) Director::instance().tick(renderer_.get());
    EXPECT_EQ(label->rasterCount(), 1);
    label->setString("坦克防御战斗现在开始");
    EXPECT_EQ(label->rasterCount(), 1);
    label->setString("开始");
    EXPECT_EQ(label->rasterCount(), 2);
}

TEST_F(LabelTest, AlignmentPlacesTextAndTheDigitFontLoadsByPath) {
    struct Case {
        TextAlignment h;
        VerticalTextAlignment v;
        Rect quarter;  // where the ink must be, inside a 200 x 100 box at (100, 100)
    };
    // Design y grows upward, so the top half of the box starts at y 150 and the bottom half at
    // 100.
    const Case cases[] = {
        {TextAlignment::Left, VerticalTextAlignment::Top, {100, 150, 100, 50}},
        {TextAlignment::Right, VerticalTextAlignment::Bottom, {200, 100, 100, 50}},
    };
    for (const Case& c : cases) {
        Scene* scene = Scene::create();
        Label* label = Label::create("88", "font/DS-Digital.ttf", 24, {200, 100}, c.h, c.v);
        label->setAnchorPoint({0, 0});
        label->setPosition(100, 100);
        label->setColor({0, 255, 0});
        scene->addChild(label);
        drawScene(scene);
        // With a margin of 0, any ink found beyond the expected quarter counts as outside.
        auto [inside, outside] = inkIn(c.quarter, 0);
        SCOPED_TRACE(static_cast<int>(c.h));
        EXPECT_GT(inside, 50);
        EXPECT_EQ(outside, 0);
        // The label keeps the size of the box it was given and does not shrink to its text.
        EXPECT_EQ(label->contentSize(), Size(200, 100));
    }
}

TEST_F(MediaTest, ProgressTimerShowsItsShareAsBarOrSweep) {
    struct Case {
        ProgressTimer::Type type;
        Vec2 midpoint, rate;
        bool reverse;
        float percentage;
        std::vector<Vec2> filled, empty;  // relative to the centre of a 100 x 100 image
    };
    // The image spans -50..50. A bar at 30% filled from the left ends at -20, so -25 is red and
    // -15 is not; reversed, it fills from the right. The sweep starts at the top and goes
    // clockwise: 25% is the upper right quarter, reversed the upper left, and 75% leaves only the
    // upper left empty.
    const Case cases[] = {
        {ProgressTimer::Type::Bar,
         {0, 0.5f},
         {1, 0},
         false,
         30,
         {{-45, 0}, {-25, 40}},
         {{-15, 0}, {40, 0}}},
        {ProgressTimer::Type::Bar, {0, 0.5f}, {1, 0}, true, 30, {{45, 0}}, {{-45, 0}}},
        {ProgressTimer::Type::Radial,
         {0.5f, 0.5f},
         {1, 1},
         false,
         25,
         {{20, 20}},
         {{-20, 20}, {20, -20}}},
        {ProgressTimer::Type::Radial,
         {0.5f, 0.5f},
         {1, 1},
         true,
         25,
         {{-20, 20}},
         {{20, 20}, {-20, -20}}},
        {ProgressTimer::Type::Radial,
         {0.5f, 0.5f},
         {1, 1},
         false,
         75,
         {{20, 20}, {-20, -20}, {20, -20}},
         {{-20, 20}}},
    };
    Texture* texture = solidTexture(100, 100, kRed);
    for (const Case& c : cases) {
        Scene* scene = Scene::create();
        ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(texture));
        timer->setType(c.type);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percentage);
        timer->setPosition(320, 480);
        scene->addChild(timer);
        drawScene(scene);
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " reverse " << c.reverse << " "
                                        << c.percentage << "%");
        for (Vec2 p : c.filled)
            EXPECT_TRUE(near(at(320 + p.x, 480 + p.y), kRed)) << p.x << "," << p.y;
        for (Vec2 p : c.empty)
            EXPECT_TRUE(near(at(320 + p.x, 480 + p.y), kBlack)) << p.x << "," << p.y;
    }
}

TEST_F(MediaTest, NineSliceKeepsCornersAndStretchesTheCentre) {
    // 30 x 30: a 10-pixel red frame around a blue centre.
    Image image(30, 30, kRed);
    for (int y = 10; y < 20; ++y) {
        for (int x = 10; x < 20; ++x) image.setPixel(x, y, kBlue);
    }
    Ptr<Texture> texture = renderer_->createTexture(image);
    // Registered under a name so that the panel, created by that name, finds it in the cache and
    // no image file is needed.
    TextureCache::instance().addTexture("frame.png", texture.get());
    Scene* scene = Scene::create();
    // Marks the middle 10 by 10 as the part that stretches, with 10 pixels kept on each side.
    NineSliceSprite* panel = NineSliceSprite::create("frame.png", {10, 10, 10, 10});
    ASSERT_TRUE(panel);
    panel->setPreferredSize({200, 100});
    panel->setAnchorPoint({0, 0});
    panel->setPosition(100, 100);
    scene->addChild(panel);
    drawScene(scene);
    EXPECT_TRUE(near(at(105, 105), kRed));
    EXPECT_TRUE(near(at(295, 195), kRed));
    // The panel covers 100..300 by 100..200. Plain scaling would make the bottom edge about 33
    // thick and the left one about 67, so the probes at y 115 and x 115 would be red instead of
    // blue.
    EXPECT_TRUE(near(at(200, 105), kRed));   // bottom edge keeps its thickness
    EXPECT_TRUE(near(at(200, 115), kBlue));  // the centre fills the rest
    EXPECT_TRUE(near(at(115, 150), kBlue));
    EXPECT_TRUE(near(at(305, 150), kBlack));
}

TEST_F(MediaTest, TileFadeOutEatsTheSpriteFromTheBottomLeft) {
    Scene* scene = Scene::create();
    Sprite* splash = Sprite::createWithTexture(solidTexture(450, 450, kWhite));
    splash->setAnchorPoint({0, 0});
    splash->setPosition(100, 100);
    scene->addChild(splash);
    // The action is held by a Ptr and stepped by hand, so update takes progress from 0 to 1 and
    // the 0.8 s plays no part in the checks.
    Ptr<TileFadeOut> fade(TileFadeOut::create(0.8f, 45, 45));
    fade->startWithTarget(splash);
    fade->update(0.5f);
    drawScene(scene);
    // With 45 by 45 tiles on 450 pixels each tile is 10 wide, so (105, 105) is the middle of the
    // first tile and (545, 545) that of the last.
    EXPECT_TRUE(near(at(105, 105), kBlack));  // bottom-left tiles are gone
    EXPECT_TRUE(near(at(545, 545), kWhite));  // top-right ones still whole
    fade->update(1.0f);
    drawScene(scene);
    EXPECT_TRUE(near(at(545, 545), kBlack));
    // Tile (44, 44) is the one in the top-right corner: still full size at the start and reduced
    // to nothing at the end.
    EXPECT_FLOAT_EQ(TileFadeOut::tileScale(0.0f, 44, 44, 45, 45), 1.0f);
    EXPECT_FLOAT_EQ(TileFadeOut::tileScale(1.0f, 44, 44, 45, 45), 0.0f);
}

}  // namespace
}  // namespace media_test
