// Pixel probes of sprites drawn by the software renderer: placement by
// position and anchor, rotation and flips on both draw paths, atlas frames
// (rotated and trimmed), blending.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "MediaFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/ClipOutside.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/unit/engine/platform/LogCapture.h"

namespace media_test {
namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

// A w x h image whose left half is red and right half blue.
Image halves(int w, int h) {
    Image image(w, h, kBlue);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w / 2; ++x) image.setPixel(x, y, kRed);
    }
    return image;
}

// Writes a w x h PNG of one colour to `path`.
bool writeSolidPng(const std::string& path, int w, int h, Color4B fill) {
    auto painter = OffscreenRenderer::create(w, h);
    if (!painter) return false;
    painter->beginFrame(fill);
    painter->endFrame();
    return painter->savePng(path);
}

TEST_F(MediaTest, SpriteLandsWherePositionAndAnchorSay) {
    struct Case {
        Vec2 anchor;
        Vec2 inside, outside;  // design points relative to the position
    };
    const Case cases[] = {
        {{0, 0}, {2, 2}, {-2, 2}},
        {{1, 1}, {-2, -2}, {2, -2}},
        {{0.5f, 0.5f}, {9, 4}, {11, 0}},
        {{0, 1}, {2, -8}, {2, 2}},
    };
    for (const Case& c : cases) {
        Scene* scene = Scene::create();
        Sprite* sprite = Sprite::createWithTexture(solidTexture(20, 10, kRed));
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(100, 200);
        scene->addChild(sprite);
        drawScene(scene);
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor.x << "," << c.anchor.y);
        EXPECT_TRUE(near(at(100 + c.inside.x, 200 + c.inside.y), kRed));
        EXPECT_TRUE(near(at(100 + c.outside.x, 200 + c.outside.y), kBlack));
    }
}

TEST_F(MediaTest, RotationAndFlipsAgreeOnBothDrawPaths) {
    struct Case {
        float rotation;
        bool flipX, flipY;
        Vec2 redAt, blueAt;  // relative to the centre
    };
    const Case cases[] = {
        {0, false, false, {-10, 0}, {10, 0}},  {0, true, false, {10, 0}, {-10, 0}},
        {90, false, false, {0, 10}, {0, -10}},  // clockwise: the left half goes up
        {90, true, false, {0, -10}, {0, 10}},  {-90, false, true, {0, -10}, {0, 10}},
        {45, false, false, {-7, 7}, {7, -7}},
    };
    Texture* texture = textures_.emplace_back(renderer_->createTexture(halves(40, 10))).get();
    // Path 0 draws the sprite as one whole tile: triangles, never a copy.
    for (int path = 0; path < 3; ++path) {
        renderer_->setRotatedPath(path == 2 ? SdlRenderer::RotatedPath::CopyEx
                                            : SdlRenderer::RotatedPath::Geometry);
        for (const Case& c : cases) {
            Scene* scene = Scene::create();
            Sprite* sprite = Sprite::createWithTexture(texture);
            if (path == 0) sprite->setTileGrid(1, 1, {1});
            sprite->setPosition(320, 480);
            sprite->setRotation(c.rotation);
            sprite->setFlippedX(c.flipX);
            sprite->setFlippedY(c.flipY);
            scene->addChild(sprite);
            drawScene(scene);
            SCOPED_TRACE(testing::Message() << "path " << path << " rotation " << c.rotation
                                            << " flip " << c.flipX << c.flipY);
            EXPECT_TRUE(near(at(320 + c.redAt.x, 480 + c.redAt.y), kRed, 40));
            EXPECT_TRUE(near(at(320 + c.blueAt.x, 480 + c.blueAt.y), kBlue, 40));
            // Only 10 points thick across the long axis.
            Vec2 across = c.rotation == 0 ? Vec2{0, 9} : c.rotation == 45 ? Vec2{7, 7} : Vec2{9, 0};
            EXPECT_TRUE(near(at(320 + across.x, 480 + across.y), kBlack, 40));
        }
    }
}

TEST_F(MediaTest, ARectanglePastTheImageDrawsOnlyThePartInside) {
    struct Case {
        const char* name;
        Rect rect;
        bool flipX;
        // Probes at points of the 40 x 10 sprite from its bottom left; clear is black.
        Vec2 a;
        Color4B colourA;
        Vec2 b;
        Color4B colourB;
    };
    const Case cases[] = {
        {"past the right", {20, 0, 40, 10}, false, {10, 5}, kBlue, {30, 5}, kBlack},
        {"past the left", {-20, 0, 40, 10}, false, {10, 5}, kBlack, {30, 5}, kRed},
        {"flipped", {20, 0, 40, 10}, true, {10, 5}, kBlack, {30, 5}, kBlue},
        {"past the top", {0, -5, 40, 10}, false, {10, 2}, kRed, {10, 8}, kBlack},
        {"wholly outside", {50, 0, 40, 10}, false, {10, 5}, kBlack, {30, 5}, kBlack},
    };
    Texture* texture = textures_.emplace_back(renderer_->createTexture(halves(40, 10))).get();
    // Path 0: the sprite as one whole tile (triangles); 1: a quad; 2: a quad copied.
    for (int path = 0; path < 3; ++path) {
        renderer_->setRotatedPath(path == 2 ? SdlRenderer::RotatedPath::CopyEx
                                            : SdlRenderer::RotatedPath::Geometry);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "path " << path << ": " << c.name);
            Scene* scene = Scene::create();
            Sprite* sprite = Sprite::createWithTexture(texture, c.rect);
            if (path == 0) sprite->setTileGrid(1, 1, {1});
            sprite->setFlippedX(c.flipX);
            sprite->setAnchorPoint({0, 0});
            sprite->setPosition(100, 200);
            scene->addChild(sprite);
            drawScene(scene);
            EXPECT_TRUE(near(at(100 + c.a.x, 200 + c.a.y), c.colourA, 40));
            EXPECT_TRUE(near(at(100 + c.b.x, 200 + c.b.y), c.colourB, 40));
        }
    }
}

// Atlas image drawn with the renderer itself: pixel rectangles, rows from the top.
void writeAtlasPng(const std::string& path) {
    auto painter = OffscreenRenderer::create(64, 64);
    ASSERT_TRUE(painter);
    painter->setViewport({64, 64}, {64, 64}, {0, 0, 64, 64});
    painter->beginFrame({0, 0, 0, 0});
    auto fill = [&](float x, float y, float w, float h, Color4B c) {
        float top = 64 - y;
        Vec2 corners[4] = {{x, top - h}, {x + w, top - h}, {x + w, top}, {x, top}};
        painter->fillQuad(corners, c);
    };
    fill(0, 0, 10, 10, kRed), fill(10, 0, 10, 10, kBlue);    // a.png as drawn
    fill(30, 0, 10, 10, kRed), fill(30, 10, 10, 10, kBlue);  // b.png turned clockwise
    fill(0, 30, 20, 10, {0, 255, 0, 255});                   // t.png, trimmed
    painter->endFrame();
    ASSERT_TRUE(painter->savePng(path));
}

void writeAtlasPlist(const std::string& path) {
    std::ofstream out(path);
    auto frame = [&](const char* name, const char* rect, bool rotated, const char* offset,
                     const char* source) {
        out << "<key>" << name << "</key><dict><key>frame</key><string>" << rect
            << "</string><key>offset</key><string>" << offset << "</string><key>rotated</key>"
            << (rotated ? "<true/>" : "<false/>") << "<key>sourceSize</key><string>" << source
            << "</string></dict>\n";
    };
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict>\n";
    frame("a.png", "{{0,0},{20,10}}", false, "{0,0}", "{20,10}");
    frame("b.png", "{{30,0},{20,10}}", true, "{0,0}", "{20,10}");
    frame("t.png", "{{0,30},{20,10}}", false, "{10,5}", "{40,20}");
    out << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>atlas.png</string></dict></dict></plist>\n";
}

TEST_F(MediaTest, AtlasFramesDrawAsDrawnAndMissingOnesLogOnce) {
    AssetPaths::setRoot(tempDir());
    std::filesystem::create_directories(tempDir() + "/img");
    writeAtlasPng(tempDir() + "/img/atlas.png");
    writeAtlasPlist(tempDir() + "/img/atlas.plist");
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("img/atlas.plist"));

    Scene* scene = Scene::create();
    const char* names[] = {"a.png", "b.png"};
    for (int i = 0; i < 2; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(names[i]);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->contentSize(), Size(20, 10));
        sprite->setPosition(100, 100 + 100 * i);
        scene->addChild(sprite);
    }
    Sprite* trimmed = Sprite::createWithSpriteFrameName("t.png");
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(trimmed->contentSize(), Size(40, 20));
    trimmed->setAnchorPoint({0, 0});
    trimmed->setPosition(300, 300);
    scene->addChild(trimmed);
    drawScene(scene);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_TRUE(near(at(95, 100 + 100 * i), kRed));
        EXPECT_TRUE(near(at(105, 100 + 100 * i), kBlue));
    }
    // The trimmed image sits in the top-right quarter of its untrimmed box.
    EXPECT_TRUE(near(at(330, 315), {0, 255, 0, 255}));
    EXPECT_TRUE(near(at(310, 305), kBlack));

    std::vector<std::string> lines;
    LogSink old = setLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(SpriteFrameCache::instance().spriteFrameByName("nope.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nope.png"), nullptr);
    SpriteFrameCache::instance().removeSpriteFrameByName("a.png");
    EXPECT_EQ(SpriteFrameCache::instance().spriteFrameByName("a.png"), nullptr);
    setLogSink(old);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("nope.png"), std::string::npos);
    EXPECT_NE(SpriteFrameCache::instance().spriteFrameByName("b.png"), nullptr);

    SpriteFrameCache::instance().removeSpriteFramesFromFile("img/atlas.plist");
    EXPECT_EQ(SpriteFrameCache::instance().frameCount(), 0);
    AssetPaths::setRoot("assets");
}

TEST_F(MediaTest, AdditiveBrightensAndNormalCoversWithOpacity) {
    constexpr Color4B kGrey{100, 100, 100, 255};
    Scene* scene = Scene::create();
    Sprite* base = Sprite::createWithTexture(solidTexture(100, 50, kGrey));
    base->setPosition(320, 480);
    scene->addChild(base);
    Sprite* added = Sprite::createWithTexture(solidTexture(20, 20, kGrey));
    added->setPosition(300, 480);
    added->setBlendFunc(BlendFunc::additive());
    scene->addChild(added);
    Sprite* half = Sprite::createWithTexture(solidTexture(20, 20, {255, 255, 255, 255}));
    half->setPosition(340, 480);
    half->setOpacity(128);
    half->setColor({255, 0, 0});
    scene->addChild(half);
    drawScene(scene);
    EXPECT_TRUE(near(at(300, 480), {200, 200, 200, 255}));
    EXPECT_TRUE(near(at(320, 480), kGrey));
    EXPECT_TRUE(near(at(340, 480), {177, 50, 50, 255}));  // red tint at half opacity
}

// Ground pictures stack up the field; scaled up, the copy that reaches past the
// top of the screen must still meet the one below row for row.
TEST_F(MediaTest, StackedPicturesMeetRowForRowWhenScaledUp) {
    struct Case {
        Size frame;
        float firstY;  // where the lower copy starts, in points
    };
    const Case cases[] = {{{1080, 1920}, -300}, {{1080, 1920}, -562.5f}, {{800, 1200}, -520}};
    // Each texel holds its own row and column, so a probe tells where it came from.
    Image picture(640, 960);
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 640; ++x) {
            picture.setPixel(x, y,
                             {static_cast<uint8_t>(y & 255), static_cast<uint8_t>(y >> 8),
                              static_cast<uint8_t>(x & 255), 255});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.frame.width << "x" << c.frame.height << " from " << c.firstY);
        useFrame(c.frame, {640, 960});
        Texture* texture = textures_.emplace_back(renderer_->createTexture(picture)).get();
        Scene* scene = Scene::create();
        Sprite* lower = Sprite::createWithTexture(texture);
        lower->setAnchorPoint({0, 0});
        lower->setPosition(0, c.firstY);
        scene->addChild(lower);
        Sprite* upper = Sprite::createWithTexture(texture);
        upper->setAnchorPoint({0, 0});
        upper->setPosition(0, 960);
        lower->addChild(upper);
        drawScene(scene);
        const float seam = c.firstY + 960;
        int wrong = 0;
        for (float y = seam - 100; y < std::min(seam + 200, 955.0f); y += 3.7f) {
            const float within = y < seam ? y - c.firstY : y - seam;
            const int row = 959 - static_cast<int>(std::floor(within));
            for (float x : {20.3f, 120.6f, 230.1f}) {
                const Color4B got = at(x, y);
                const int gotRow = got.r + 256 * got.g;
                // Rows run on round the seam: the last row meets the first.
                const int rowOff = std::abs(gotRow - row) % 959;
                const int colOff = std::abs(got.b - static_cast<int>(x));
                if (rowOff > 1 || colOff > 1) {
                    if (++wrong <= 3)
                        ADD_FAILURE() << "at " << x << "," << y << ": row " << gotRow << " col "
                                      << int(got.b) << ", expected row " << row;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// Images decoded side by side on several threads come out as each file holds
// them: size, colour, and whether they need blending; a missing one is left
// for the one-by-one load to report.
TEST_F(MediaTest, PreloadedImagesAreTheFilesAsDrawnAndAMissingOneIsLeftOut) {
    struct Case {
        std::string file;
        int width, height;
        Color4B fill;
    };
    std::vector<Case> cases;
    for (int i = 0; i < 12; ++i) {
        const uint8_t alpha = i == 5 ? 128 : 255;
        cases.push_back(
            {tempDir() + "/p" + std::to_string(i) + ".png",
             20 + 7 * i,
             30 + 5 * i,
             {static_cast<uint8_t>(20 * i), 100, static_cast<uint8_t>(240 - 20 * i), alpha}});
        const Case& c = cases.back();
        ASSERT_TRUE(writeSolidPng(c.file, c.width, c.height, c.fill));
    }
    std::vector<std::string> names;
    for (const Case& c : cases) names.push_back(c.file);
    names.push_back(tempDir() + "/missing.png");
    names.push_back(cases.front().file);  // asked twice, loaded once
    TextureCache::instance().preload(names);
    EXPECT_EQ(TextureCache::instance().textureForName(tempDir() + "/missing.png"), nullptr);

    Scene* scene = Scene::create();
    float x = 10;
    for (const Case& c : cases) {
        Texture* texture = TextureCache::instance().textureForName(c.file);
        ASSERT_NE(texture, nullptr) << c.file;
        EXPECT_EQ(texture, TextureCache::instance().addImage(c.file));
        EXPECT_EQ(texture->pixelWidth(), c.width) << c.file;
        EXPECT_EQ(texture->pixelHeight(), c.height) << c.file;
        EXPECT_EQ(texture->isOpaque(), c.fill.a == 255) << c.file;
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(x, 10);
        scene->addChild(sprite);
        x += static_cast<float>(c.width) + 2;
        if (x > 560) break;
    }
    drawScene(scene);
    x = 10;
    for (const Case& c : cases) {
        const Color4B want = c.fill.a == 255
                                 ? c.fill
                                 : Color4B{static_cast<uint8_t>(c.fill.r * c.fill.a / 255),
                                           static_cast<uint8_t>(c.fill.g * c.fill.a / 255),
                                           static_cast<uint8_t>(c.fill.b * c.fill.a / 255), 255};
        EXPECT_TRUE(near(at(x + 5, 15), want, 3)) << c.file;
        x += static_cast<float>(c.width) + 2;
        if (x > 560) break;
    }
}

// A preloaded picture is decoded in the background and settled when it is
// first drawn. One that cannot show (fully transparent, or flattened to no
// height) is not waited for: a broken file then says nothing until it is
// shown, and then says so once. Pictures dropped before their turn leave
// nothing behind.
TEST_F(MediaTest, PreloadedPicturesSettleWhenFirstSeen) {
    const std::string good = tempDir() + "/good.png";
    const std::string broken = tempDir() + "/broken.png";
    ASSERT_TRUE(writeSolidPng(good, 30, 20, kRed));
    {
        // A true header (30 x 20) over image data that does not inflate.
        std::ifstream in(good, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        bytes.resize(33);
        bytes += std::string("\0\0\0\x08IDAT", 8) + std::string(8, 'x') + std::string(4, '\0');
        std::ofstream(broken, std::ios::binary) << bytes;
    }
    // Dropped before anything draws them, then asked for again.
    TextureCache::instance().preload({good, broken});
    TextureCache::instance().removeAllTextures();
    TextureCache::instance().preload({good, broken});
    Texture* brokenTexture = TextureCache::instance().textureForName(broken);
    ASSERT_NE(brokenTexture, nullptr);
    EXPECT_EQ(brokenTexture->pixelWidth(), 30);
    EXPECT_EQ(brokenTexture->pixelHeight(), 20);

    testing_support::LogCapture log;
    Scene* scene = Scene::create();
    Sprite* shown = Sprite::create(good);
    ASSERT_NE(shown, nullptr);
    shown->setPosition(100, 100);
    scene->addChild(shown);
    Sprite* faded = Sprite::create(broken);
    Sprite* flat = Sprite::create(broken);
    ASSERT_TRUE(faded && flat);
    faded->setOpacity(0);
    faded->setPosition(200, 100);
    flat->setScaleY(0);
    flat->setPosition(300, 100);
    scene->addChild(faded);
    scene->addChild(flat);
    drawScene(scene);
    EXPECT_TRUE(near(at(100, 100), kRed));
    EXPECT_EQ(log.count("broken.png"), 0);

    faded->setOpacity(255);
    flat->setScaleY(1);
    drawScene(scene);
    drawScene(scene);
    EXPECT_EQ(log.count("broken.png"), 1);
    EXPECT_TRUE(near(at(200, 100), kBlack));
    EXPECT_TRUE(near(at(300, 100), kBlack));
    EXPECT_TRUE(near(at(100, 100), kRed));
}

// A screen that never shows some of its preloaded pictures must not keep
// looking for hidden draws: once the helpers have decoded them, the next
// frame makes them textures.
TEST_F(MediaTest, PreloadedPicturesNeverShownSettleOnceDecoded) {
    const std::string unseen = tempDir() + "/unseen.png";
    ASSERT_TRUE(writeSolidPng(unseen, 16, 16, kRed));
    TextureCache::instance().preload({unseen});
    ASSERT_TRUE(renderer_->hasUnsettledPictures());
    Scene* scene = Scene::create();
    for (int frame = 0; frame < 500 && renderer_->hasUnsettledPictures(); ++frame) {
        drawScene(scene);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(renderer_->hasUnsettledPictures());
    Texture* texture = TextureCache::instance().textureForName(unseen);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->isOpaque());
}

// While preloaded pictures wait to be drawn, a frame leaves out what lies under
// an opaque picture covering the whole design area, so their pixels are not
// waited for; anything less than such a cover hides nothing.
TEST_F(MediaTest, AnOpaqueFullScreenPictureHidesWhatIsUnderIt) {
    const std::string cover = tempDir() + "/cover.png";
    ASSERT_TRUE(writeSolidPng(cover, 640, 960, kBlue));
    std::string header;
    {
        std::ifstream in(cover, std::ios::binary);
        header.assign(std::istreambuf_iterator<char>(in), {});
        header.resize(33);
    }
    struct Case {
        const char* what;
        uint8_t opacity;
        float x;  // of the cover's centre
        bool hides;
    };
    const Case cases[] = {
        {"whole and opaque", 255, 320, true},
        {"faded", 254, 320, false},
        {"a point off", 255, 321, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Under it: a picture that reports when it is drawn, as it cannot decode.
        const std::string under =
            tempDir() + "/under_" + std::to_string(c.x) + std::to_string(c.opacity) + ".png";
        std::ofstream(under, std::ios::binary)
            << header + std::string("\0\0\0\x08IDAT", 8) + std::string(12, 'x');
        TextureCache::instance().preload({under, cover});

        testing_support::LogCapture log;
        Scene* scene = Scene::create();
        Sprite* below = Sprite::create(under);
        Sprite* top = Sprite::create(cover);
        Sprite* over = Sprite::createWithTexture(solidTexture(20, 20, kRed));
        ASSERT_TRUE(below && top);
        below->setPosition(300, 300);
        top->setPosition(c.x, 480);
        top->setOpacity(c.opacity);
        over->setPosition(100, 100);
        scene->addChild(below);
        scene->addChild(top);
        scene->addChild(over);
        drawScene(scene);
        EXPECT_EQ(log.count("under_"), c.hides ? 0 : 1);
        EXPECT_TRUE(near(at(100, 100), kRed));
        EXPECT_TRUE(near(at(400, 600), kBlue, 3));
    }
}

// The draws left out under a cover are counted as this renderer makes them:
// one whose clips change pixels draws a node kept outside a covered
// rectangle once, unclipped, and the count must not take it for four.
TEST_F(MediaTest, DrawsLeftOutUnderACoverCountANodeKeptOutsideARectangleOnce) {
    const std::string cover = tempDir() + "/outside_cover.png";
    ASSERT_TRUE(writeSolidPng(cover, 640, 960, kBlue));
    TextureCache::instance().preload({cover});
    ASSERT_FALSE(renderer_->clipsExactly());
    Scene* scene = Scene::create();
    ClipOutside* outside = ClipOutside::create();
    outside->setCovered([] { return Rect{100, 100, 200, 200}; });
    outside->addChild(Sprite::createWithTexture(solidTexture(20, 20, kRed)));
    Sprite* top = Sprite::create(cover);
    Sprite* over = Sprite::createWithTexture(solidTexture(20, 20, kRed));
    ASSERT_TRUE(top);
    top->setPosition(320, 480);
    over->setPosition(100, 100);
    scene->addChild(outside);
    scene->addChild(top);
    scene->addChild(over);
    drawScene(scene);
    EXPECT_TRUE(near(at(100, 100), kRed));
    EXPECT_TRUE(near(at(400, 600), kBlue, 3));
}

// A picture drawn larger than its texels (the title on a tall window) keeps a
// straight line straight: the two triangles of a quad sample it on grids of
// their own, which put a step into the line along their shared diagonal.
TEST_F(MediaTest, AScaledPictureKeepsAStraightLineStraight) {
    useFrame({1080, 1920}, {640, 1136});
    Image stripe(640, 960, kBlue);
    for (int y = 0; y < 960; ++y) {
        for (int x = 302; x < 305; ++x) stripe.setPixel(x, y, kRed);
    }
    Scene* scene = Scene::create();
    Sprite* sprite =
        Sprite::createWithTexture(textures_.emplace_back(renderer_->createTexture(stripe)).get());
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 88);
    scene->addChild(sprite);
    drawScene(scene);
    const Vec2 bottom = Director::instance().designToPixel({0, 88});
    const Vec2 top = Director::instance().designToPixel({640, 1048});
    int firstRed = -1;
    for (int y = static_cast<int>(std::min(bottom.y, top.y)) + 2;
         y < static_cast<int>(std::max(bottom.y, top.y)) - 2; ++y) {
        int x = static_cast<int>(bottom.x);
        while (x < static_cast<int>(top.x) && !near(atPixel(x, y), kRed, 60)) ++x;
        if (firstRed < 0) firstRed = x;
        ASSERT_EQ(x, firstRed) << "row " << y;
    }
}

// A picture drawn at its own size shows each of its texels once, in order:
// no column or row doubled, none lost at the far edge, wherever it stands.
TEST_F(MediaTest, APictureAtItsOwnSizeShowsEveryTexelOnce) {
    // Each texel says where it is: red counts columns, green rows.
    constexpr int kStep = 6;
    Image numbered(40, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            numbered.setPixel(
                x, y, {static_cast<uint8_t>(x * kStep), static_cast<uint8_t>(y * kStep), 255, 255});
        }
    }
    Texture* texture = textures_.emplace_back(renderer_->createTexture(numbered)).get();
    struct Case {
        const char* what;
        Vec2 corner;  // bottom left, design points
        Rect frame;   // texels shown, rows from the top
    };
    const Case cases[] = {
        {"whole, on pixel corners", {100, 200}, {0, 0, 40, 30}},
        {"whole, half a pixel off", {300.5f, 400.5f}, {0, 0, 40, 30}},
        {"part, as an atlas frame", {500, 600}, {7, 5, 21, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene* scene = Scene::create();
        Sprite* sprite = Sprite::createWithTexture(texture, c.frame);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(c.corner);
        scene->addChild(sprite);
        drawScene(scene);
        // Every row of the picture runs through the frame's columns once, and
        // every column through its rows, from wherever its first pixel landed.
        const Vec2 middle = Director::instance().designToPixel(
            {c.corner.x + c.frame.size.width / 2, c.corner.y + c.frame.size.height / 2});
        int left = static_cast<int>(middle.x), top = static_cast<int>(middle.y);
        while (atPixel(left - 1, static_cast<int>(middle.y)).b == 255) --left;
        while (atPixel(static_cast<int>(middle.x), top - 1).b == 255) --top;
        const int w = static_cast<int>(c.frame.size.width),
                  h = static_cast<int>(c.frame.size.height);
        const int u0 = static_cast<int>(c.frame.minX()), v0 = static_cast<int>(c.frame.minY());
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const Color4B p = atPixel(left + x, top + y);
                ASSERT_EQ(p.r, (u0 + x) * kStep) << "pixel " << x << "," << y;
                ASSERT_EQ(p.g, (v0 + y) * kStep) << "pixel " << x << "," << y;
            }
        }
        EXPECT_EQ(atPixel(left + w, top).b, 0) << "nothing right of the picture";
        EXPECT_EQ(atPixel(left, top + h).b, 0) << "nothing below the picture";
    }
}

}  // namespace
}  // namespace media_test
