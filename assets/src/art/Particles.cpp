// Particle files ("plist/*.plist") and their textures. Each describes an emitter in the
// keys the engine reads; the game sets scale, position and sometimes colours on top.
#include <cmath>

#include "art/Families.h"
#include "art/Vehicle.h"

namespace gen::art {

namespace {

// Emitter settings with defaults; only what differs is written per effect.
struct Emitter {
    std::string texture = "particle_fire.png";
    int type = 0;  // 0 gravity, 1 radius
    int maxParticles = 100;
    double duration = -1;
    // toPlan divides by life, so it must stay above zero. The variances here and below reach both
    // ways from their value.
    double life = 1, lifeVar = 0.3;
    // Degrees, anticlockwise from the right: 90 throws particles up and 270 down. A variance of
    // 180 covers the full circle, which leaves the angle itself without effect.
    double angle = 90, angleVar = 10;
    double speed = 60, speedVar = 20;
    double posVarX = 0, posVarY = 0;
    double gravityX = 0, gravityY = 0;
    double radialAccel = 0, tangentialAccel = 0;
    // Used by radius emitters. A particle is born at maxRadius and moves to minRadius over its
    // life while turning at rotatePerSecond, so the radius shrinks when maxRadius is the larger
    // and grows when it is the smaller.
    double maxRadius = 0, maxRadiusVar = 0, minRadius = 0, rotatePerSecond = 0;
    double start[4] = {1, 1, 1, 1}, startVar[4] = {0, 0, 0, 0};
    // Alpha ends at 0 by default, so a particle fades away instead of vanishing at full strength.
    double finish[4] = {1, 1, 1, 0}, finishVar[4] = {0, 0, 0, 0};
    double startSize = 16, startSizeVar = 4, finishSize = 4, finishSizeVar = 0;
    double spinStart = 0, spinStartVar = 0, spinEnd = 0, spinEndVar = 0;
    // Additive light can only brighten what lies behind it. Clear this for anything that has to
    // look darker than its background.
    bool additive = true;
    int positionType = 0;
};

// Flattens one emitter into the key list of its file. Both modes' keys are written whatever the
// type, so a gravity emitter still carries its radius values and a radius emitter its speed and
// gravity.
ParticlePlan toPlan(const std::string& path, const Emitter& e) {
    ParticlePlan p{path, {}};
    // The two helpers differ only in the type they store. A literal 0 given to r becomes a real
    // number, while i keeps it an integer, so choose by the kind of the key and not by how the
    // value is written.
    auto r = [&](const char* k, double v) { p.keys.push_back({k, v}); };
    auto i = [&](const char* k, int v) { p.keys.push_back({k, v}); };
    // The order must match the colour arrays, where index 0 is red and 3 is alpha, because the
    // loops below pair name and value by index.
    static const char* rgba[4] = {"Red", "Green", "Blue", "Alpha"};
    i("emitterType", e.type);
    i("maxParticles", e.maxParticles);
    // Births per second that keep about maxParticles alive at once: 28 particles living 1.6 s give
    // 17.5. For a short burst this limits the total as well: the bomb blast gets 220 / 0.9, about
    // 244 a second, so its 0.15 s releases about 37 particles, far fewer than 220.
    r("emissionRate", e.maxParticles / e.life);
    r("duration", e.duration);
    r("particleLifespan", e.life);
    r("particleLifespanVariance", e.lifeVar);
    r("angle", e.angle);
    r("angleVariance", e.angleVar);
    r("speed", e.speed);
    r("speedVariance", e.speedVar);
    r("sourcePositionx", 0);
    r("sourcePositiony", 0);
    r("sourcePositionVariancex", e.posVarX);
    r("sourcePositionVariancey", e.posVarY);
    r("gravityx", e.gravityX);
    r("gravityy", e.gravityY);
    r("radialAcceleration", e.radialAccel);
    r("radialAccelVariance", 0);
    r("tangentialAcceleration", e.tangentialAccel);
    r("tangentialAccelVariance", 0);
    r("maxRadius", e.maxRadius);
    r("maxRadiusVariance", e.maxRadiusVar);
    r("minRadius", e.minRadius);
    r("rotatePerSecond", e.rotatePerSecond);
    r("rotatePerSecondVariance", 0);
    for (int k = 0; k < 4; ++k) r((std::string("startColor") + rgba[k]).c_str(), e.start[k]);
    for (int k = 0; k < 4; ++k)
        r((std::string("startColorVariance") + rgba[k]).c_str(), e.startVar[k]);
    for (int k = 0; k < 4; ++k) r((std::string("finishColor") + rgba[k]).c_str(), e.finish[k]);
    for (int k = 0; k < 4; ++k)
        r((std::string("finishColorVariance") + rgba[k]).c_str(), e.finishVar[k]);
    r("startParticleSize", e.startSize);
    r("startParticleSizeVariance", e.startSizeVar);
    r("finishParticleSize", e.finishSize);
    r("finishParticleSizeVariance", e.finishSizeVar);
    r("rotationStart", e.spinStart);
    r("rotationStartVariance", e.spinStartVar);
    r("rotationEnd", e.spinEnd);
    r("rotationEndVariance", e.spinEndVar);
    i("blendFuncSource", 770);
    // A destination factor of 1 keeps the whole background and adds the particle to it; the other
    // value lets the particle cover the background by its alpha.
    i("blendFuncDestination", e.additive ? 1 : 771);
    i("positionType", e.positionType);
    // A bare file name, although particleImages writes the pictures under plist/, the same folder
    // as the emitter files. A new texture name needs a matching picture there.
    p.keys.push_back({"textureFileName", e.texture});
    return p;
}

// Channels run from 0 to 1, not 0 to 255, and dst must have room for four values.
void setColor4(double* dst, double r, double g, double b, double a) {
    dst[0] = r;
    dst[1] = g;
    dst[2] = b;
    dst[3] = a;
}

}  // namespace

// Each block builds a fresh Emitter, so a setting left out falls back to the struct's default and
// not to the effect before it.
std::vector<ParticlePlan> particleFiles() {
    std::vector<ParticlePlan> out;
    {  // Title ambience: embers drifting up across the screen.
        Emitter e;
        e.texture = "particle_spark.png";
        e.maxParticles = 60;
        e.life = 6;
        e.lifeVar = 2;
        e.angle = 90;
        e.angleVar = 25;
        // Slow on purpose of the long life: 12 a second over 6 s carries an ember about 72 units.
        e.speed = 12;
        e.speedVar = 6;
        // Births spread over twice the variance, here an area 340 wide and 500 tall around the
        // source.
        e.posVarX = 170;
        e.posVarY = 250;
        setColor4(e.start, 1.0, 0.6, 0.2, 0.8);
        setColor4(e.startVar, 0.0, 0.2, 0.2, 0.2);
        setColor4(e.finish, 0.6, 0.8, 1.0, 0.0);
        e.startSize = 6;
        e.startSizeVar = 3;
        e.finishSize = 2;
        // From 0 at birth to 360 give or take 180 at death, so embers make between half a turn and
        // one and a half.
        e.spinEnd = 360;
        e.spinEndVar = 180;
        out.push_back(toPlan("plist/main_effect2.plist", e));
    }
    {  // Home backdrop: slow holographic motes.
        Emitter e;
        e.texture = "particle_spark.png";
        e.maxParticles = 50;
        e.life = 5;
        e.lifeVar = 2;
        e.angleVar = 180;
        e.speed = 8;
        e.speedVar = 4;
        // An area 640 wide and 1120 tall. At 8 units a second for 5 s a mote moves about 40, so
        // the field seems to hang in place.
        e.posVarX = 320;
        e.posVarY = 560;
        setColor4(e.start, 0.4, 0.8, 1.0, 0.7);
        setColor4(e.finish, 0.6, 0.9, 1.0, 0.0);
        e.startSize = 8;
        e.finishSize = 3;
        out.push_back(toPlan("plist/missionList_effect.plist", e));
    }
    {  // Round the options gear on the home roof: a slow ring of small gold sparks circling
       // just outside its rim, in the UI kit's gold, so the gear reads as live, not burning.
        Emitter e;
        e.texture = "particle_spark.png";
        e.type = 1;
        e.maxParticles = 28;
        e.life = 1.6;
        e.lifeVar = 0.3;
        e.angleVar = 180;
        // Born between 42 and 46 from the centre and ending at 46, a spark stays on the ring. At
        // 50 degrees a second for 1.6 s it travels about 80 degrees before it fades, and the angle
        // variance of 180 spreads the births round the whole rim.
        e.maxRadius = 44;
        e.maxRadiusVar = 2;
        e.minRadius = 46;
        e.rotatePerSecond = 50;
        setColor4(e.start, 1.0, 0.86, 0.5, 0.85);
        setColor4(e.startVar, 0.0, 0.06, 0.1, 0.1);
        setColor4(e.finish, 1.0, 0.7, 0.3, 0.0);
        e.startSize = 7;
        e.startSizeVar = 2;
        e.finishSize = 2;
        out.push_back(toPlan("plist/home_fire.plist", e));
    }
    {  // A damaged headquarters: grey smoke rising and drifting.
        Emitter e;
        e.maxParticles = 40;
        e.life = 2.2;
        e.lifeVar = 0.6;
        e.angle = 90;
        e.angleVar = 14;
        e.speed = 34;
        e.speedVar = 10;
        e.posVarX = 10;
        // A sideways pull that bends the column: after 2.2 s the smoke has risen about 75 units
        // and moved about 19 to the right.
        e.gravityX = 8;
        setColor4(e.start, 0.32, 0.3, 0.28, 0.7);
        setColor4(e.startVar, 0.05, 0.05, 0.05, 0.1);
        setColor4(e.finish, 0.55, 0.55, 0.55, 0.0);
        e.startSize = 18;
        e.startSizeVar = 6;
        // Puffs grow from 18 to 56 while their alpha falls to 0, so they seem to thin out.
        e.finishSize = 56;
        e.finishSizeVar = 12;
        // Dark grey added to the picture would glow instead of dimming it, so smoke needs ordinary
        // blending.
        e.additive = false;
        out.push_back(toPlan("plist/base_smoke.plist", e));
    }
    {  // A burning headquarters: flames licking up from a breach.
        Emitter e;
        e.maxParticles = 60;
        e.life = 0.7;
        e.lifeVar = 0.2;
        e.angle = 90;
        e.angleVar = 16;
        e.speed = 46;
        e.speedVar = 14;
        e.posVarX = 9;
        e.posVarY = 3;
        setColor4(e.start, 1.0, 0.6, 0.18, 0.95);
        // Red already starts at 1 and gets no variance; alpha at 0.95 with 0.05 tops out at
        // exactly 1.
        setColor4(e.startVar, 0.0, 0.15, 0.1, 0.05);
        setColor4(e.finish, 0.8, 0.12, 0.02, 0.0);
        e.startSize = 22;
        e.startSizeVar = 6;
        e.finishSize = 6;
        out.push_back(toPlan("plist/base_fire.plist", e));
    }
    {  // Super bomb exhaust trail (grouped with the bomb).
        Emitter e;
        e.maxParticles = 80;
        e.life = 0.45;
        e.lifeVar = 0.1;
        e.angle = 270;
        e.angleVar = 12;
        e.speed = 90;
        e.speedVar = 20;
        e.posVarX = 3;
        setColor4(e.start, 1.0, 0.7, 0.25, 1.0);
        setColor4(e.finish, 0.5, 0.5, 0.5, 0.0);
        e.startSize = 18;
        // Grows while turning from orange to grey, so the tail of the trail reads as smoke. At 90
        // a second for 0.45 s it is about 40 units long.
        e.finishSize = 30;
        e.positionType = 2;
        out.push_back(toPlan("plist/bomb_fire.plist", e));
    }
    {  // Super bomb blast: a short burst in every direction.
        Emitter e;
        e.maxParticles = 220;
        e.duration = 0.15;
        e.life = 0.9;
        e.lifeVar = 0.3;
        e.angleVar = 180;
        e.speed = 220;
        e.speedVar = 90;
        // Negative pulls back towards the centre and brakes the burst. At the mean values a
        // particle would cover 198 units in 0.9 s but ends about 133 out.
        e.radialAccel = -160;
        setColor4(e.start, 1.0, 0.75, 0.3, 1.0);
        setColor4(e.startVar, 0.0, 0.2, 0.2, 0.0);
        setColor4(e.finish, 0.7, 0.15, 0.05, 0.0);
        e.startSize = 40;
        e.startSizeVar = 14;
        e.finishSize = 12;
        e.positionType = 2;
        out.push_back(toPlan("plist/bomb_1_effectB.plist", e));
    }
    {  // Laser shooter beam: a band of glow across the field (x2 scale by the game).
        Emitter e;
        e.maxParticles = 260;
        e.life = 0.35;
        e.lifeVar = 0.1;
        e.angleVar = 180;
        e.speed = 12;
        e.speedVar = 6;
        // The band comes from the spread, 340 by 12 units, not from movement: at speed 12 for 0.35
        // s a particle shifts about 4.
        e.posVarX = 170;
        e.posVarY = 6;
        setColor4(e.start, 0.0, 0.63, 1.0, 1.0);
        setColor4(e.finish, 1.0, 1.0, 1.0, 0.0);
        e.startSize = 34;
        e.startSizeVar = 10;
        e.finishSize = 10;
        e.positionType = 2;
        out.push_back(toPlan("plist/bomb_2_effectB.plist", e));
    }
    {  // Magnetic vortex: particles spiralling into the centre (radius mode).
        Emitter e;
        e.texture = "particle_spark.png";
        e.type = 1;
        e.maxParticles = 200;
        e.life = 1.2;
        e.lifeVar = 0.3;
        e.angleVar = 180;
        e.maxRadius = 160;
        e.maxRadiusVar = 20;
        e.minRadius = 0;
        // 300 degrees a second for 1.2 s is one full turn on the way in from 160 to 0. Changing
        // the life alone also changes how far the spiral winds.
        e.rotatePerSecond = 300;
        setColor4(e.start, 0.7, 0.35, 1.0, 1.0);
        setColor4(e.startVar, 0.2, 0.2, 0.0, 0.0);
        setColor4(e.finish, 0.3, 0.9, 1.0, 0.0);
        e.startSize = 14;
        e.finishSize = 4;
        e.positionType = 2;
        out.push_back(toPlan("plist/bomb_3_effect.plist", e));
    }
    {  // Upgrade preview aura: sparks rising round the tank (colour set by the game).
        Emitter e;
        e.texture = "particle_spark.png";
        e.maxParticles = 50;
        e.life = 1.2;
        e.angle = 90;
        e.angleVar = 15;
        e.speed = 80;
        e.speedVar = 20;
        e.posVarX = 60;
        e.posVarY = 4;
        // No colours are set, so the default white fading to clear stays and takes a tint without
        // shifting it.
        e.startSize = 18;
        e.finishSize = 4;
        out.push_back(toPlan("plist/plain_effect_1.plist", e));
    }
    {  // Button sparkle after buying or levelling.
        Emitter e;
        e.texture = "particle_spark.png";
        e.maxParticles = 60;
        e.duration = 0.3;
        e.life = 0.8;
        e.angleVar = 180;
        e.speed = 160;
        e.speedVar = 50;
        // Up is positive here, so this pulls down. A spark thrown straight up at 160 is about 64
        // units high after 0.8 s, having already passed its peak.
        e.gravityY = -200;
        setColor4(e.start, 1.0, 0.95, 0.5, 1.0);
        setColor4(e.finish, 1.0, 0.6, 0.1, 0.0);
        e.startSize = 24;
        e.finishSize = 4;
        e.spinEnd = 360;
        out.push_back(toPlan("plist/upgrade_bt_effect.plist", e));
    }
    {  // Tank upgrade burst: a rising fountain of light.
        Emitter e;
        e.texture = "particle_spark.png";
        e.maxParticles = 120;
        e.duration = 0.5;
        e.life = 1.0;
        e.angle = 90;
        e.angleVar = 40;
        e.speed = 200;
        e.speedVar = 60;
        // Weaker than the launch speed over the 1 s life: 200 falls to 50, so a spark of average
        // speed going straight up is still climbing when it fades, about 125 units up.
        e.gravityY = -150;
        e.posVarX = 40;
        setColor4(e.start, 0.4, 1.0, 1.0, 1.0);
        setColor4(e.finish, 1.0, 1.0, 0.4, 0.0);
        e.startSize = 20;
        e.finishSize = 4;
        out.push_back(toPlan("plist/upgrade_plain_effect.plist", e));
    }
    return out;
}

// The pictures are pure white with the shape in their alpha, so an emitter's colours show through
// unchanged.
std::vector<ImagePlan> particleImages() {
    return {
        {"plist/particle_fire.png", 32, 32,
         [](cairo_t* cr, double w, double h) {
             // Alpha reaches 0 at half the width, so the corners of the square stay clear even
             // though the paint covers the whole canvas. The radius comes from the width alone,
             // which suits a square picture.
             Pattern p = radial(w / 2, h / 2, 0, w / 2,
                                {{0, {1, 1, 1}, 1.0}, {0.4, {1, 1, 1}, 0.6}, {1, {1, 1, 1}, 0}});
             setSource(cr, p);
             cairo_paint(cr);
         }},
        {"plist/particle_spark.png", 16, 16,
         [](cairo_t* cr, double w, double h) {
             // The soft glow goes down first and the sharp star on top. The star's points reach 8
             // and its inner corners 1.6 on the 16-unit canvas, which makes thin rays.
             glow(cr, w / 2, h / 2, w / 2, {1, 1, 1}, 0.8);
             star(cr, w / 2, h / 2, w / 2, w / 10, 4);
             fillPath(cr, {1, 1, 1});
         }},
        {"plist/streak.png", 16, 32,
         [](cairo_t* cr, double w, double h) {
             // Fades across the width only and is the same along the height, so the picture can be
             // stretched or repeated lengthwise without a seam.
             Pattern p =
                 linear(0, 0, w, 0, {{0, {1, 1, 1}, 0}, {0.5, {1, 1, 1}, 1}, {1, {1, 1, 1}, 0}});
             setSource(cr, p);
             cairo_rectangle(cr, 0, 0, w, h);
             cairo_fill(cr);
         }},
    };
}

}  // namespace gen::art
