// Effects drawn by the software renderer and probed pixel by pixel: a
// particle file's texture found beside it and its particles inked where the
// emitter stands, blending per the system, and a streak's ribbon.

#include "engine/scene/Layer.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/unit/engine/scene/MediaFixture.h"
#include "tests/unit/support/TempDir.h"

namespace media_test {
namespace {

using testing_support::TempDir;
using testing_support::writeFile;

// Matched by near, which compares only red, green and blue, so this also stands for places nothing
// was drawn on.
constexpr Color4B kBlack{0, 0, 0, 255};

class FxDrawTest : public MediaTest {
  protected:
    // Enters the scene, then runs `frames` more frames and keeps the last one's pixels.
    void run(Scene* scene, int frames) {
        Director::instance().runWithScene(scene);
        // The bound is inclusive because the first tick is the one that enters the scene:
        // run(scene, 5) ticks six times.
        for (int i = 0; i <= frames; ++i) Director::instance().tick(renderer_.get());
        // ASSERT_TRUE returns from the enclosing function only, so it needs a void helper, and a
        // failure here ends run but not the test that called it.
        ASSERT_TRUE(renderer_->readPixels(frame_));
    }

    // Standing particles of one colour and size, emitted at 30 a second.
    static ParticleConfig standing(Color4F color, float size) {
        ParticleConfig c;
        c.totalParticles = 20;
        c.emissionRate = 30;
        // Ten seconds is far longer than the few frames these tests run, so no particle dies
        // before the pixels are read.
        c.life = 10;
        c.startSize = size;
        // Equal start and end colours keep a particle's colour independent of its age, so a probe
        // can name one exact value.
        c.startColor = c.endColor = color;
        return c;
    }
};

// A white square PNG, written through a tiny software frame.
void writeWhitePng(const std::string& path) {
    auto painter = OffscreenRenderer::create(16, 16);
    ASSERT_TRUE(painter);
    painter->setViewport({16, 16}, {16, 16}, {0, 0, 16, 16});
    // The clear colour alone makes the picture: nothing is drawn between begin and end, so the 16
    // by 16 image comes out plain white.
    painter->beginFrame({255, 255, 255, 255});
    painter->endFrame();
    ASSERT_TRUE(painter->savePng(path));
}

TEST_F(FxDrawTest, ParticleFileInksItsParticlesAtTheEmitter) {
    TempDir dir;
    // The plist names its texture as a bare dot.png, so the PNG has to be in the same directory
    // before the system is created.
    writeWhitePng(dir.file("dot.png"));
    writeFile(dir.file("glow.plist"), R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>10</integer>
  <key>emissionRate</key><real>30</real>
  <key>particleLifespan</key><real>5</real>
  <key>startParticleSize</key><real>24</real>
  <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0</real>
  <key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>
  <key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>0</real>
  <key>finishColorBlue</key><real>0</real><key>finishColorAlpha</key><real>1</real>
  <key>textureFileName</key><string>dot.png</string>
</dict></plist>
)");
    ParticleSystem* system = ParticleSystem::create(dir.file("glow.plist"));
    ASSERT_TRUE(system);
    ASSERT_TRUE(system->texture());
    // Particles 24 wide centred here cover 188..212 by 288..312. The probe at (209, 291) lies near
    // a corner, so it also shows that the texture's square shape is kept, while 216 and 284 are 4
    // beyond the edge.
    system->setPosition(200, 300);
    Scene* scene = Scene::create();
    scene->addChild(system);
    run(scene, 5);
    EXPECT_TRUE(near(at(200, 300), {255, 0, 0, 255})) << at(200, 300);
    EXPECT_TRUE(near(at(209, 291), {255, 0, 0, 255})) << at(209, 291);
    EXPECT_TRUE(near(at(216, 300), kBlack)) << at(216, 300);
    EXPECT_TRUE(near(at(200, 284), kBlack)) << at(200, 284);
}

TEST_F(FxDrawTest, AdditiveBlendingBrightensWhatIsBelow) {
    struct Case {
        bool additive;
        Color4B expected;
    };
    // The particle is opaque, so normal blending replaces the grey with (100, 0, 0), while
    // additive blending sums the two: 100 + 100 = 200 in red and 0 + 100 in green and blue.
    for (const Case& c : {Case{false, {100, 0, 0, 255}}, Case{true, {200, 100, 100, 255}}}) {
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create({100, 100, 100, 255}));
        ParticleSystem* system = ParticleSystem::createWithConfig(
            standing({100 / 255.0f, 0, 0, 1}, 20), solidTexture(8, 8, {255, 255, 255, 255}));
        system->setBlendAdditive(c.additive);
        system->setPosition(320, 480);
        scene->addChild(system);
        // The frame count matters here: 200 in red means exactly one particle over the layer, and
        // a second one on the same spot would push the sum past 255.
        run(scene, 1);
        SCOPED_TRACE(c.additive ? "additive" : "normal");
        EXPECT_TRUE(near(at(320, 480), c.expected)) << at(320, 480);
        // A 20-wide particle reaches 10 from its centre, so 20 to the right the layer is
        // untouched.
        EXPECT_TRUE(near(at(340, 480), {100, 100, 100, 255})) << at(340, 480);
    }
}

TEST_F(FxDrawTest, StreakInksARibbonBehindItsHead) {
    Scene* scene = Scene::create();
    MotionStreak* streak = MotionStreak::createWithTexture(1, 2, 12, {155, 155, 155}, nullptr);
    scene->addChild(streak);
    Director::instance().runWithScene(scene);
    // The loop ticks by itself instead of using run, because the streak must move before each
    // frame. The head goes from 100 to 300, so x 280 was passed 2 frames before the end and x 120
    // 18 frames before; with a 1 s fade at 30 frames a second, an even fade from 155 leaves about
    // 145 and 62.
    for (int i = 0; i <= 20; ++i) {
        streak->setPosition(100 + 10 * i, 500);
        Director::instance().tick(renderer_.get());
    }
    ASSERT_TRUE(renderer_->readPixels(frame_));
    Color4B recent = at(280, 500), older = at(120, 500);
    EXPECT_GT(recent.r, 120) << recent;  // barely faded
    EXPECT_GT(older.r, 20) << older;
    EXPECT_LT(older.r, recent.r) << "the tail fades";
    // A stroke of 12 reaches 6 to either side of y 500, so 510 is clear of it.
    EXPECT_TRUE(near(at(280, 510), kBlack)) << "wider than the stroke";
    EXPECT_TRUE(near(at(320, 500), kBlack)) << "ahead of the head";
}

}  // namespace
}  // namespace media_test
