// Particle systems without pixels: reading particle files, emission against
// the rate and the limit, duration, stopping and auto-removal, motion in both
// emitter modes, the three position types, and replay from the visual seed.

#include <cmath>

#include "FxFixture.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/PropertyList.h"
#include "tests/unit/support/TempDir.h"

namespace fx_test {
namespace {

using testing_support::TempDir;
using testing_support::writeFile;

// Supplies the XML header and root dictionary, so a test writes only its key and value pairs.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body +
           "</dict>\n</plist>\n";
}

TEST_F(FxTest, ParticleFileLoadsIntoTheConfig) {
    TempDir dir;
    writeFile(dir.file("spark.plist"), plist(R"(
  <key>emitterType</key><integer>1</integer>
  <key>maxParticles</key><integer>40</integer>
  <key>duration</key><real>0.5</real>
  <key>particleLifespan</key><real>0.8</real>
  <key>particleLifespanVariance</key><real>0.2</real>
  <key>angle</key><real>90</real>
  <key>angleVariance</key><real>15</real>
  <key>sourcePositionx</key><real>3</real>
  <key>sourcePositiony</key><real>-4</real>
  <key>sourcePositionVariancey</key><real>6</real>
  <key>gravityy</key><real>-120</real>
  <key>speed</key><real>75</real>
  <key>tangentialAcceleration</key><real>9</real>
  <key>maxRadius</key><real>50</real>
  <key>minRadius</key><real>5</real>
  <key>rotatePerSecond</key><real>180</real>
  <key>startColorRed</key><real>0.25</real>
  <key>startColorAlpha</key><real>0.5</real>
  <key>finishColorGreen</key><real>0.75</real>
  <key>finishColorVarianceBlue</key><real>0.1</real>
  <key>startParticleSize</key><real>32</real>
  <key>finishParticleSize</key><real>-1</real>
  <key>rotationEnd</key><real>270</real>
  <key>blendFuncSource</key><integer>770</integer>
  <key>blendFuncDestination</key><integer>1</integer>
  <key>positionType</key><integer>2</integer>
  <key>textureFileName</key><string>fire.png</string>
)"));
    setLogSink([](LogLevel, const std::string&) {});  // the texture is absent here
    Ptr<ParticleSystem> system = ParticleSystem::create(dir.file("spark.plist"));
    setLogSink({});
    ASSERT_TRUE(system);
    const ParticleConfig& c = system->config();
    EXPECT_EQ(c.mode, EmitterMode::Radius);
    EXPECT_EQ(c.totalParticles, 40);
    // The file gives no rate, so it is derived: 40 particles over a life of 0.8 s make 50 a
    // second.
    EXPECT_FLOAT_EQ(c.emissionRate, 40 / 0.8f);  // absent: limit over life
    EXPECT_FLOAT_EQ(c.duration, 0.5f);
    EXPECT_FLOAT_EQ(c.life, 0.8f);
    EXPECT_FLOAT_EQ(c.lifeVariance, 0.2f);
    EXPECT_FLOAT_EQ(c.angle, 90);
    EXPECT_FLOAT_EQ(c.angleVariance, 15);
    EXPECT_EQ(c.sourcePosition, (Vec2{3, -4}));
    // The file gives only the y variance; an axis without a key stays at 0, as gravity's x does
    // below.
    EXPECT_EQ(c.sourcePositionVariance, (Vec2{0, 6}));
    EXPECT_EQ(c.gravity, (Vec2{0, -120}));
    EXPECT_FLOAT_EQ(c.speed, 75);
    EXPECT_FLOAT_EQ(c.tangentialAccel, 9);
    EXPECT_FLOAT_EQ(c.startRadius, 50);
    EXPECT_FLOAT_EQ(c.endRadius, 5);
    EXPECT_FLOAT_EQ(c.rotatePerSecond, 180);
    // Channels missing from the file keep their defaults: the start colour is opaque white and the
    // end colour transparent white, so only the keys given differ here and in the next check.
    EXPECT_EQ(c.startColor, (Color4F{0.25f, 1, 1, 0.5f}));
    EXPECT_EQ(c.endColor, (Color4F{1, 0.75f, 1, 0}));
    EXPECT_EQ(c.endColorVariance, (Color4F{0, 0, 0.1f, 0}));
    EXPECT_FLOAT_EQ(c.startSize, 32);
    // The -1 in the file is not a size but the marker for "end as large as it started", and it
    // must come through loading unchanged.
    EXPECT_FLOAT_EQ(c.endSize, ParticleConfig::kStartSizeEqualsEndSize);
    EXPECT_FLOAT_EQ(c.endSpin, 270);
    EXPECT_EQ(c.blend, BlendFunc::additive());
    EXPECT_EQ(c.positionType, ParticlePositionType::Grouped);
    EXPECT_EQ(c.textureFileName, "fire.png");
    EXPECT_TRUE(system->isActive());

    std::string logged;
    setLogSink([&](LogLevel, const std::string& line) { logged += line; });
    // Cut off after a key, so parsing itself fails; the next path fails earlier, at opening the
    // file. Both must give null, but only the absent file's name is looked for in the log.
    writeFile(dir.file("broken.plist"), "<plist><dict><key>maxParticles</key>");
    EXPECT_EQ(ParticleSystem::create(dir.file("broken.plist")), nullptr);
    EXPECT_EQ(ParticleSystem::create(dir.file("absent.plist")), nullptr);
    // The sink holds a reference to the local string, so it has to be replaced before the test
    // returns.
    setLogSink({});
    EXPECT_NE(logged.find("absent.plist"), std::string::npos);
}

// Files written for premultiplied images say "one" where our straight-alpha
// textures need the source alpha; the rest pass through.
TEST_F(FxTest, BlendPairsFromFilesSuitStraightAlpha) {
    struct Case {
        int src, dst;
        BlendFunc expected;
    };
    // A source of 1 gives the same result as 770 when the destination is 771 or 1, but stays a
    // plain copy when it is 0. The last pair matches nothing known and falls back to normal
    // blending.
    const Case cases[] = {
        {770, 771, BlendFunc::normal()}, {1, 771, BlendFunc::normal()},
        {770, 1, BlendFunc::additive()}, {1, 1, BlendFunc::additive()},
        {1, 0, BlendFunc::copy()},       {772, 0, BlendFunc::maskedByDestination()},
        {5, 9, BlendFunc::normal()},
    };
    for (const Case& c : cases) {
        PropertyList list;
        ASSERT_TRUE(PropertyList::parse(
            plist("<key>blendFuncSource</key><integer>" + std::to_string(c.src) +
                  "</integer><key>blendFuncDestination</key><integer>" + std::to_string(c.dst) +
                  "</integer>"),
            list));
        ParticleConfig config;
        // The list holds nothing but the two blend keys, so this also requires that every other
        // key be optional.
        ASSERT_TRUE(ParticleConfig::fromPropertyList(list, config));
        EXPECT_EQ(config.blend, c.expected) << c.src << "/" << c.dst;
    }
}

TEST_F(FxTest, EmissionFollowsTheRateUpToTheLimit) {
    struct Case {
        float rate;
        int total, frames, expected;
    };
    // At 30 frames a second the count is rate * frames / 30: 45 * 20 / 30 = 30, and 7 * 90 / 30 =
    // 21. A rate of 7 earns under a quarter of a particle per frame, so the fraction must carry
    // over between frames. The last case would reach 33 but stops at its limit of 5.
    const Case cases[] = {
        {30, 1000, 30, 30}, {45, 1000, 20, 30}, {10, 1000, 30, 10},
        {100, 1000, 3, 10}, {7, 1000, 90, 21},  {100, 5, 10, 5},
    };
    for (const Case& c : cases) {
        ParticleSystem* system = addSystem(stillConfig(c.total, c.rate));
        tick(c.frames);
        EXPECT_EQ(system->particleCount(), c.expected) << c.rate << "/s for " << c.frames;
        system->removeFromParent();
    }
}

TEST_F(FxTest, OneDrawCallForAWholeSystem) {
    // 300 a second for 10 frames puts 100 particles on screen, below the limit of 200, and all
    // must share one batch.
    addSystem(stillConfig(200, 300));
    tick(10);
    EXPECT_EQ(renderer_.drawCallCount(), 1);
}

TEST_F(FxTest, FiniteDurationStopsAndAutoRemoveWaitsForTheLastParticle) {
    struct Case {
        bool stopByHand, autoRemove;
    };
    for (const Case& c : {Case{false, true}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "stop " << c.stopByHand << " auto " << c.autoRemove);
        ParticleConfig config = stillConfig(100, 30);
        // At 12 frames, a life is shorter than the 15 frames of emission but long enough that some
        // particles remain when emission ends. The 30 frames ticked later outlast them all.
        config.life = 0.4f;
        // With an endless duration, only the call to stopSystem can end emission in the by-hand
        // case.
        config.duration = c.stopByHand ? ParticleConfig::kDurationForever : 0.5f;
        // Held by a Ptr because auto-removal detaches the system from the scene during the second
        // tick, and the checks after it still read the system.
        Ptr<ParticleSystem> system = addSystem(config);
        system->setAutoRemoveOnFinish(c.autoRemove);

        tick(15);  // 0.5 s
        if (c.stopByHand) {
            EXPECT_TRUE(system->isActive());
            system->stopSystem();
        }
        // Stopping ends emission only; the particles already born live on, and the system must
        // keep its parent until they are gone.
        EXPECT_FALSE(system->isActive());
        int emitted = system->particleCount();
        EXPECT_GT(emitted, 0);
        EXPECT_EQ(system->parent(), scene_.get()) << "removed while particles live";

        tick(30);
        EXPECT_EQ(system->particleCount(), 0);
        // Compares two truths: the system still has a parent exactly when auto-removal is off.
        EXPECT_EQ(system->parent() != nullptr, !c.autoRemove);
        system->removeFromParent();
    }
}

TEST_F(FxTest, ResetStartsOverAfterAStop) {
    ParticleConfig config = stillConfig(100, 30);
    config.duration = 0.2f;
    ParticleSystem* system = addSystem(config);
    tick(10);
    EXPECT_FALSE(system->isActive());
    // 0.2 s is 6 frames, each emitting one particle at 30 a second; the other 4 frames add none.
    EXPECT_EQ(system->particleCount(), 6);
    // Reset must clear the live particles and also the elapsed time, or the spent duration would
    // end emission again at once.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->particleCount(), 0);
    tick(3);
    EXPECT_EQ(system->particleCount(), 3);
}

// One particle, then a second of frames: its place against the closed form
// (the per-frame steps of 1/30 s allow a small lead).
TEST_F(FxTest, ParticlesMoveByTheirModesLaws) {
    struct Case {
        const char* name;
        ParticleConfig config;
        Vec2 expected;
        float tolerance;
    };
    // After one second x = 60 * 1 and y = -90 / 2 = -45. Adding gravity to the velocity before
    // each of 30 moves would give -90 / 900 * 465 = -46.5, which is 1.5 past the exact value and
    // explains a tolerance of 1.6.
    ParticleConfig thrown = stillConfig(1, 30);
    thrown.speed = 60;
    thrown.gravity = {0, -90};
    ParticleConfig pushed = stillConfig(1, 30);
    pushed.speed = 30;
    pushed.radialAccel = 60;  // outward, here along the flight: x = 30 t + 30 t^2
    ParticleConfig circling = stillConfig(1, 30);
    circling.mode = EmitterMode::Radius;
    // Equal radii hold the distance at 50, so a quarter turn in one second leads from (50, 0) to
    // (0, 50).
    circling.startRadius = circling.endRadius = 50;
    circling.rotatePerSecond = 90;
    ParticleConfig shrinking = circling;
    shrinking.life = 2;
    shrinking.endRadius = 0;  // 25 points a second inward
    shrinking.rotatePerSecond = 0;
    const Case cases[] = {
        {"thrown", thrown, {60, -45}, 1.6f},
        {"pushed", pushed, {60, 0}, 1.6f},
        {"circling", circling, {0, 50}, 0.5f},
        {"shrinking", shrinking, {25, 0}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem* system = addSystem(c.config);
        system->setPosition(200, 300);
        // With a limit of 1, this frame fills the system, and no second particle can appear while
        // the first lives, so index 0 stays the same particle below.
        tick();  // emits
        ASSERT_EQ(system->particleCount(), 1);
        tick(30);
        Vec2 at = system->particleWorldPosition(0) - Vec2{200, 300};
        EXPECT_NEAR(at.x, c.expected.x, c.tolerance);
        EXPECT_NEAR(at.y, c.expected.y, c.tolerance);
        system->removeFromParent();
    }
}

TEST_F(FxTest, PositionTypeDecidesWhoParticlesFollow) {
    struct Case {
        ParticlePositionType type;
        Vec2 expected;  // world position of a particle born at (110, 100)
    };
    // The emitter moves 50 right inside its holder; the holder moves 100 up.
    const Case cases[] = {
        {ParticlePositionType::Free, {110, 100}},
        {ParticlePositionType::Relative, {110, 200}},
        {ParticlePositionType::Grouped, {160, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Node* holder = Node::create();
        holder->setPosition(100, 100);
        scene_->addChild(holder);
        ParticleConfig config = stillConfig(10, 30);
        config.positionType = c.type;
        ParticleSystem* system = addSystem(config, holder);
        system->setPosition(10, 0);
        tick(3);
        // Stopped before anything moves; otherwise the last tick would add a fourth particle, born
        // at the new place.
        system->stopSystem();
        system->setPosition(60, 0);
        holder->setPosition(100, 200);
        tick();
        ASSERT_EQ(system->particleCount(), 3);
        for (int i = 0; i < 3; ++i) {
            Vec2 at = system->particleWorldPosition(i);
            EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
            EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
        }
        holder->removeFromParent();
    }
}

TEST_F(FxTest, TheVisualSeedReplaysParticlesAndLeavesGameRandomAlone) {
    ParticleConfig config = stillConfig(50, 60);
    // With the variance, a life can be as short as 0.5 s, or 15 frames, so the 20 frames of a run
    // can include deaths as well as births. At most 40 particles are emitted, below the limit of
    // 50.
    config.life = 1;
    config.lifeVariance = 0.5f;
    config.speed = 40;
    config.speedVariance = 30;
    config.angleVariance = 180;
    config.startColorVariance = {0.5f, 0.5f, 0.5f, 0.2f};
    config.startSizeVariance = 4;
    config.sourcePositionVariance = {10, 10};

    struct Snapshot {
        std::vector<float> values;
        // Compares the floats exactly, without tolerance: a replay has to repeat the same
        // arithmetic in the same particle order.
        bool operator==(const Snapshot&) const = default;
    };
    auto runWithSeed = [&](uint64_t seed) {
        // Seeded before the system exists, so that whatever it draws from the visual generator, at
        // creation or later, comes from the known start.
        Random::visual().setSeed(seed);
        ParticleSystem* system = addSystem(config);
        tick(20);
        Snapshot s;
        for (int i = 0; i < system->particleCount(); ++i) {
            const auto& p = system->particle(i);
            Vec2 at = system->particleWorldPosition(i);
            s.values.insert(s.values.end(), {at.x, at.y, p.color.r, p.size, p.timeToLive});
        }
        system->removeFromParent();
        return s;
    };
    // A copy of the generator's state, not a reference. Drawing one number from each copy at the
    // end compares the states without advancing the shared generator.
    Random gameBefore = Random::game();
    Snapshot first = runWithSeed(7);
    Snapshot again = runWithSeed(7);
    Snapshot other = runWithSeed(8);
    Random gameAfter = Random::game();
    // Two empty snapshots would compare equal and make the replay check below meaningless.
    EXPECT_FALSE(first.values.empty());
    EXPECT_TRUE(first == again);
    EXPECT_FALSE(first == other);
    EXPECT_EQ(gameBefore.next32(), gameAfter.next32());
}

TEST_F(FxTest, ShrinkingTheLimitDropsParticles) {
    ParticleSystem* system = addSystem(stillConfig(100, 300));
    tick(3);
    EXPECT_EQ(system->particleCount(), 30);
    // The drop from 30 to 12 must show at once, without a tick. The 3 frames after it would emit
    // 30 more, so they check that the new limit also holds back emission.
    system->setTotalParticles(12);
    EXPECT_EQ(system->particleCount(), 12);
    tick(3);
    EXPECT_EQ(system->particleCount(), 12);
}

}  // namespace
}  // namespace fx_test
