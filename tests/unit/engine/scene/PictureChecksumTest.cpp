// Whole pictures drawn by the software renderer, each held to the checksum it
// had when it was last looked at and found right. A change to how quads reach
// SDL (a faster path, a split of the renderer) must leave every pixel as it
// was; a picture that moved is written beside the temporary folder so it can
// be looked at, and its new checksum printed.
//
// The scenes cover what the game draws: a crowded battle frame (atlas units
// turned, scaled and faded, labels, particles, a streak), tints, turns
// (atlas frames stored turned among them), flips, scaled pictures reaching
// past the screen on a letterboxed window, text, and the blends, clips and
// render targets the UI uses.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "MediaFixture.h"
#include "engine/base/Random.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace media_test {
namespace {

constexpr int kCell = 64;

uint64_t fnv1a(const Image& image) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint8_t byte : image.rgba) h = (h ^ byte) * 0x100000001b3ull;
    return h;
}

// 4 x 4 cells of soft-edged discs with stripes across them, so a texel
// sampled one off shows; each cell its own shade of `hue`.
Image atlasImage(Color4B hue) {
    Image image(kCell * 4, kCell * 4);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const float cx = (x % kCell) - kCell / 2 + 0.5f, cy = (y % kCell) - kCell / 2 + 0.5f;
            const float r = std::sqrt(cx * cx + cy * cy) / (kCell / 2);
            const int cell = (y / kCell) * 4 + x / kCell;
            const int stripe = ((x + 2 * y) / 3) % 2 ? 255 : 150;
            const auto a = static_cast<uint8_t>(r < 0.8f ? 255 : r < 1 ? (1 - r) * 5 * 255 : 0);
            auto shade = [&](uint8_t c) {
                return static_cast<uint8_t>(c * (8 + cell) / 24 * stripe / 255);
            };
            image.setPixel(x, y, {shade(hue.r), shade(hue.g), shade(hue.b), a});
        }
    }
    return image;
}

// A white dot whose alpha falls off towards the rim, for particles and streaks.
Image softDot(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float r = std::hypot(x - size / 2 + 0.5f, y - size / 2 + 0.5f) / (size / 2);
            const float a = r < 1 ? (1 - r) * (1 - r) : 0;
            image.setPixel(x, y, {255, 255, 255, static_cast<uint8_t>(a * 255)});
        }
    }
    return image;
}

// An opaque picture with a pattern in every texel: gradients and a grid.
Image opaquePattern(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool grid = x % 16 == 0 || y % 16 == 0;
            image.setPixel(x, y,
                           {static_cast<uint8_t>(x * 255 / w), static_cast<uint8_t>(y * 255 / h),
                            static_cast<uint8_t>(grid ? 255 : 60), 255});
        }
    }
    return image;
}

class PictureChecksumTest : public MediaTest {
  protected:
    void SetUp() override {
        MediaTest::SetUp();
        namespace fs = std::filesystem;
        fs::create_directories(tempDir() + "/fonts");
        fs::copy_file("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                      tempDir() + "/fonts/wqy-microhei.ttc");
        AssetPaths::setRoot(tempDir());
        Random::visual().setSeed(11);
    }
    void TearDown() override {
        AssetPaths::setRoot("assets");
        MediaTest::TearDown();
    }

    // A frame of an atlas of `hue`, cell `index`; the atlas is made on first use.
    SpriteFrame* frame(Color4B hue, int index, bool storedTurned = false) {
        Texture* atlas = nullptr;
        for (auto& [h, t] : atlases_) {
            if (h == hue) atlas = t;
        }
        if (!atlas) {
            textures_.push_back(renderer_->createTexture(atlasImage(hue)));
            atlas = textures_.back().get();
            atlases_.emplace_back(hue, atlas);
        }
        const Rect cell{static_cast<float>((index % 4) * kCell),
                        static_cast<float>((index / 4) * kCell), kCell, kCell};
        // A frame stored turned is the cell read as if it were turned: the
        // picture differs, the path through the renderer is what counts.
        frames_.emplace_back(
            SpriteFrame::create(atlas, cell, storedTurned, {0, 0}, {kCell, kCell}));
        return frames_.back().get();
    }

    Sprite* unit(Node* parent, Color4B hue, int index, Vec2 at, float turn, float scale,
                 uint8_t opacity = 255) {
        Sprite* s = Sprite::createWithSpriteFrame(frame(hue, index));
        s->setPosition(at);
        s->setRotation(turn);
        s->setScale(scale);
        s->setOpacity(opacity);
        parent->addChild(s);
        return s;
    }

    Label* label(Node* parent, const std::string& text, float size, Vec2 at) {
        Label* l = Label::create(text, "Arial-BoldMT", size);
        l->setPosition(at);
        parent->addChild(l);
        return l;
    }

    // Draws `frames` frames of `scene` and keeps the last one's pixels.
    void drawFrames(Scene* scene, int frames) {
        Director::instance().runWithScene(scene);
        for (int i = 0; i < frames; ++i) Director::instance().tick(renderer_.get());
        ASSERT_TRUE(renderer_->readPixels(frame_));
    }

  public:
    // The scenes, one per case.
    void battle(Scene* scene) {
        Random random(7);
        for (int i = 0; i < 300; ++i) {
            const Color4B hue =
                (i / 12) % 2 ? Color4B{240, 120, 100, 255} : Color4B{120, 220, 140, 255};
            const Vec2 at{static_cast<float>(random.range(0, 640)),
                          static_cast<float>(random.range(0, 1136))};
            const float turn = i % 3 == 0 ? 0 : static_cast<float>(random.range(0, 360));
            const float scale = static_cast<float>(random.range(0.4, 1.0));
            unit(scene, hue, random.intInRange(0, 15), at, turn, scale, i % 5 == 4 ? 160 : 255);
        }
        for (int i = 0; i < 30; ++i) {
            label(scene, std::to_string(100 + i * 37) + (i % 2 ? " HP" : " 金"), 18,
                  {40.0f + (i % 8) * 75, 80.0f + (i / 8) * 220});
        }
        textures_.push_back(renderer_->createTexture(softDot(32)));
        Texture* dot = textures_.back().get();
        ParticleConfig fire;
        fire.totalParticles = 120;
        fire.emissionRate = 120;
        fire.life = 1;
        fire.angle = 90;
        fire.angleVariance = 25;
        fire.speed = 110;
        fire.gravity = {0, 30};
        fire.sourcePositionVariance = {24, 4};
        fire.startSize = 36;
        fire.endSize = 8;
        fire.startSpinVariance = 180;
        fire.startColor = {1, 0.55f, 0.15f, 1};
        fire.endColor = {1, 0.1f, 0, 0};
        fire.blend = BlendFunc::additive();
        ParticleSystem* fireSystem = ParticleSystem::createWithConfig(fire, dot);
        fireSystem->setPosition(320, 500);
        scene->addChild(fireSystem, 5);
        ParticleConfig glow = fire;
        glow.angleVariance = 180;
        glow.speed = 20;
        glow.gravity = {};
        glow.sourcePositionVariance = {200, 10};
        glow.startColor = {0.4f, 0.8f, 1, 0.8f};
        glow.endColor = {0.2f, 0.4f, 1, 0};
        glow.blend = BlendFunc::normal();
        ParticleSystem* glowSystem = ParticleSystem::createWithConfig(glow, dot);
        glowSystem->setPosition(320, 900);
        scene->addChild(glowSystem, 5);
        MotionStreak* streak = MotionStreak::createWithTexture(0.6f, 2, 12, {0, 255, 255}, dot);
        scene->addChild(streak, 4);
        streak_ = streak;
    }

    void tints(Scene* scene) {
        const Color3B tints[] = {{255, 80, 80}, {80, 255, 80}, {80, 80, 255}, {255, 255, 255}};
        for (int i = 0; i < 16; ++i) {
            Sprite* s = unit(scene, {200, 200, 200, 255}, i,
                             {80.0f + (i % 4) * 150, 120.0f + (i / 4) * 200},
                             i % 2 ? 0.0f : 33.0f + i, 1.5f, static_cast<uint8_t>(255 - i * 12));
            s->setColor(tints[i % 4]);
        }
    }

    void turns(Scene* scene) {
        const float angles[] = {0, 90, 180, 270, -90, 12.5f, 45, 133, 200.25f, 359};
        for (int i = 0; i < 10; ++i) {
            const Vec2 at{90.0f + (i % 4) * 150, 140.0f + (i / 4) * 260};
            unit(scene, {120, 220, 140, 255}, i, at, angles[i], 1.7f);
            // The same frame stored turned in its atlas, beside it.
            Sprite* turned = Sprite::createWithSpriteFrame(frame({240, 120, 100, 255}, i, true));
            turned->setPosition(at + Vec2{0, 110});
            turned->setRotation(angles[i]);
            scene->addChild(turned);
        }
    }

    void flips(Scene* scene) {
        for (int i = 0; i < 12; ++i) {
            Sprite* s = unit(scene, {100, 160, 240, 255}, i,
                             {90.0f + (i % 4) * 150, 150.0f + (i / 4) * 280},
                             i < 4   ? 0.0f
                             : i < 8 ? 90.0f
                                     : 30.0f,
                             1.8f, i % 3 ? 255 : 200);
            s->setFlippedX(i % 2 == 1);
            s->setFlippedY(i % 4 >= 2);
        }
    }

    // A letterboxed tall window: the border pattern, a ground picture larger
    // than the design area and scaled pictures, whole and part off screen.
    void scaled(Scene* scene) {
        textures_.push_back(renderer_->createTexture(opaquePattern(64, 64)));
        Director::instance().setBorderPattern(textures_.back().get());
        textures_.push_back(renderer_->createTexture(opaquePattern(700, 1200)));
        Sprite* ground = Sprite::createWithTexture(textures_.back().get());
        ground->setPosition(320, 568);
        scene->addChild(ground);
        for (int i = 0; i < 8; ++i) {
            const Vec2 at{static_cast<float>(-20 + (i % 4) * 220), 100.0f + (i / 4) * 900};
            Sprite* s =
                unit(scene, {240, 200, 80, 255}, i, at, 0, 0.75f + i * 0.3f, i == 3 ? 180 : 255);
            if (i == 5) s->setScaleX(2.5f);
        }
    }

    void labels(Scene* scene) {
        label(scene, "PLAY 开始 坦克防御", 36, {320, 800});
        label(scene, "Gold 1234567890", 24, {320, 600})->setColor({255, 200, 40});
        Label* faded = label(scene, "坦克防御战斗现在开始", 30, {320, 400});
        faded->setOpacity(140);
        label(scene, "HP 99", 18, {200, 200})->setRotation(30);
        label(scene, "x2.5", 20, {450, 200})->setScale(2.5f);
    }

    // Additive and multiplying blends, one the renderer composites itself,
    // a clip and a render target shown through its own sprite.
    void blends(Scene* scene) {
        textures_.push_back(renderer_->createTexture(opaquePattern(640, 960)));
        Sprite* ground = Sprite::createWithTexture(textures_.back().get());
        ground->setPosition(320, 480);
        scene->addChild(ground);
        const BlendFunc blends[] = {BlendFunc::additive(),
                                    {BlendFactor::DstColor, BlendFactor::Zero},
                                    {BlendFactor::One, BlendFactor::OneMinusSrcAlpha},
                                    {BlendFactor::DstColor, BlendFactor::One},
                                    {BlendFactor::OneMinusDstColor, BlendFactor::One}};
        for (int i = 0; i < 5; ++i) {
            Sprite* s =
                unit(scene, {200, 120, 255, 255}, i, {100.0f + i * 110, 800}, i * 20.0f, 1.5f);
            s->setBlendFunc(blends[i]);
        }
        ClipNode* clip = ClipNode::create({100, 450, 300, 150});
        scene->addChild(clip);
        for (int i = 0; i < 6; ++i)
            unit(clip, {80, 255, 200, 255}, i, {90.0f + i * 60, 520}, i * 30.0f, 1.4f);
        RenderTexture* target = RenderTexture::create(200, 160);
        ASSERT_TRUE(target);
        target->setPosition(400, 200);
        scene->addChild(target);
        Ptr<Node> content(Node::create());
        for (int i = 0; i < 4; ++i)
            unit(content.get(), {255, 255, 100, 255}, i, {30.0f + i * 45, 80}, i * 25.0f, 1);
        target->beginWithClear({20, 40, 60, 200});
        target->drawNode(content.get());
        target->end();
    }

  protected:
    std::vector<std::pair<Color4B, Texture*>> atlases_;
    std::vector<Ptr<SpriteFrame>> frames_;
    MotionStreak* streak_ = nullptr;
    int flight_ = 0;
};

TEST_F(PictureChecksumTest, EveryPictureIsTheOneLastFoundRight) {
    struct Case {
        const char* name;
        Size frame, design;
        std::function<void(PictureChecksumTest&, Scene*)> build;
        int frames;
        uint64_t checksum;
    };
    const Case cases[] = {
        {"battle", {640, 1136}, {640, 1136}, &PictureChecksumTest::battle, 40, 0xab49da09f5b8e9e9},
        {"tints", {640, 960}, {640, 960}, &PictureChecksumTest::tints, 1, 0x50ae86b5bf443a33},
        {"turns", {640, 960}, {640, 960}, &PictureChecksumTest::turns, 1, 0xe62ebb1310d9700b},
        {"flips", {640, 960}, {640, 960}, &PictureChecksumTest::flips, 1, 0xabddf40a3e22fb90},
        {"scaled", {1080, 1920}, {640, 960}, &PictureChecksumTest::scaled, 1, 0x2cf8c9acefb4a0ee},
        {"labels", {720, 1280}, {640, 960}, &PictureChecksumTest::labels, 1, 0x7eb1ce93539146ef},
        {"blends", {640, 960}, {640, 960}, &PictureChecksumTest::blends, 1, 0x4a6bbf8160e8442d},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case has a renderer of its own, and its own textures in it.
        atlases_.clear();
        frames_.clear();
        textures_.clear();
        useFrame(c.frame, c.design);
        Random::visual().setSeed(11);
        streak_ = nullptr;
        flight_ = 0;
        Scene* scene = Scene::create();
        c.build(*this, scene);
        if (streak_) {
            MotionStreak* streak = streak_;
            scene->schedule("fly", [this, streak](float) {
                const float turn = ++flight_ * 0.07f;
                streak->setPosition(Vec2{220, 820} + Vec2{std::cos(turn), std::sin(turn)} * 140);
            });
        }
        drawFrames(scene, c.frames);
        const uint64_t sum = fnv1a(frame_);
        if (sum == c.checksum) continue;
        const std::string saved = (std::filesystem::temp_directory_path() /
                                   (std::string("ta_picture_") + c.name + ".png"))
                                      .string();
        renderer_->savePng(saved);
        ADD_FAILURE() << c.name << " drew another picture: checksum 0x" << std::hex << sum
                      << ", saved as " << saved;
    }
}

}  // namespace
}  // namespace media_test
