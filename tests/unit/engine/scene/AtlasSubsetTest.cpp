// An atlas loaded for a few of its frames: those frames draw exactly as from
// the whole atlas (turned, trimmed, rotated, scaled and flipped), from a
// smaller texture, and nothing else of the atlas is kept.

#include <fstream>

#include "MediaFixture.h"
#include "engine/scene/Sprite.h"

namespace media_test {
namespace {

struct FixtureFrame {
    const char* name;
    int x, y, w, h;  // the box it takes in the atlas image
    bool rotated;
    const char* offset;
    const char* source;
};

// Sizes that are neither even nor powers of two, so any texel shift shows.
constexpr FixtureFrame kFrames[] = {
    {"a.png", 2, 2, 21, 13, false, "{0,0}", "{21,13}"},
    {"r.png", 30, 2, 9, 17, true, "{0,0}", "{17,9}"},      // stored turned clockwise
    {"t.png", 2, 30, 15, 11, false, "{3,-2}", "{25,19}"},  // trimmed
    {"big.png", 60, 2, 60, 58, false, "{0,0}", "{60,58}"},
};

// Every pixel of every box a different opaque colour; transparent between boxes.
void writeFixture(const std::string& folder) {
    auto painter = OffscreenRenderer::create(128, 64);
    ASSERT_TRUE(painter);
    painter->setViewport({128, 64}, {128, 64}, {0, 0, 128, 64});
    painter->beginFrame({0, 0, 0, 0});
    for (const FixtureFrame& f : kFrames) {
        const int w = f.rotated ? f.h : f.w, h = f.rotated ? f.w : f.h;
        for (int y = f.y; y < f.y + h; ++y)
            for (int x = f.x; x < f.x + w; ++x) {
                const float top = 64.0f - static_cast<float>(y);
                const auto fx = static_cast<float>(x);
                Vec2 pixel[4] = {{fx, top - 1}, {fx + 1, top - 1}, {fx + 1, top}, {fx, top}};
                const auto c = static_cast<uint8_t>(x * 37 + y * 11);
                painter->fillQuad(pixel, {c, static_cast<uint8_t>(y * 53 + x * 3),
                                          static_cast<uint8_t>(x * y + 90), 255});
            }
    }
    painter->endFrame();
    ASSERT_TRUE(painter->savePng(folder + "/img/atlas.png"));

    std::ofstream out(folder + "/img/atlas.plist");
    out << "<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
    for (const FixtureFrame& f : kFrames) {
        out << "<key>" << f.name << "</key><dict><key>frame</key><string>{{" << f.x << "," << f.y
            << "},{" << f.w << "," << f.h << "}}</string><key>offset</key><string>" << f.offset
            << "</string><key>rotated</key>" << (f.rotated ? "<true/>" : "<false/>")
            << "<key>sourceSize</key><string>" << f.source << "</string></dict>\n";
    }
    out << "</dict><key>metadata</key><dict><key>textureFileName</key><string>atlas.png"
           "</string></dict></dict></plist>\n";
}

class AtlasSubsetTest : public MediaTest {
  protected:
    // Each frame plain, turned and scaled up, and flipped and scaled down.
    Image drawFrames(const std::vector<std::string>& names) {
        Scene* scene = Scene::create();
        float y = 100;
        for (const std::string& name : names) {
            Sprite* plain = Sprite::createWithSpriteFrameName(name);
            Sprite* turned = Sprite::createWithSpriteFrameName(name);
            Sprite* flipped = Sprite::createWithSpriteFrameName(name);
            EXPECT_TRUE(plain && turned && flipped) << name;
            if (!plain || !turned || !flipped) return {};
            plain->setPosition(100, y);
            turned->setPosition(250.3f, y + 7.6f);
            turned->setRotation(37);
            turned->setScale(2.7f);
            flipped->setPosition(420, y);
            flipped->setFlippedX(true);
            flipped->setScale(0.6f, 1.3f);
            for (Sprite* s : {plain, turned, flipped}) scene->addChild(s);
            y += 200;
        }
        drawScene(scene);
        return frame_;
    }
};

TEST_F(AtlasSubsetTest, ChosenFramesDrawAsFromTheWholeAtlasFromASmallerTexture) {
    AssetPaths::setRoot(tempDir());
    std::filesystem::create_directories(tempDir() + "/img");
    writeFixture(tempDir());
    const std::vector<std::string> shown = {"a.png", "r.png", "t.png"};
    auto& frames = SpriteFrameCache::instance();

    ASSERT_TRUE(frames.addSpriteFramesWithFile("img/atlas.plist"));
    const Image whole = drawFrames(shown);
    ASSERT_FALSE(whole.empty());
    frames.removeAllSpriteFrames();
    TextureCache::instance().removeAllTextures();

    // A name the atlas lacks is passed over, as a lookup of it would find nothing.
    ASSERT_TRUE(
        frames.addSpriteFramesWithFile("img/atlas.plist", {"t.png", "r.png", "a.png", "no.png"}));
    EXPECT_EQ(frames.frameCount(), 3);
    EXPECT_FALSE(frames.hasSpriteFrame("big.png"));
    EXPECT_EQ(TextureCache::instance().textureForName("img/atlas.png"), nullptr);
    const Texture* subset = frames.spriteFrameByName("a.png")->texture();
    EXPECT_LT(subset->pixelWidth() * subset->pixelHeight(), 128 * 64);
    const Image part = drawFrames(shown);
    ASSERT_EQ(part.width, whole.width);
    ASSERT_EQ(part.height, whole.height);
    EXPECT_TRUE(part.rgba == whole.rgba);

    frames.removeSpriteFramesFromFile("img/atlas.plist");
    EXPECT_EQ(frames.frameCount(), 0);
    AssetPaths::setRoot("assets");
}

}  // namespace
}  // namespace media_test
