/*
 * Turns a particle file's dictionary into a ParticleConfig. Numbers are looked up by key with a
 * fallback for each, so a sparse file still gives a complete effect, and helpers assemble the
 * colours, the blend function and the position type. The result is built in a local and moved to
 * the caller at the end. Loading the texture is left to the caller, which gets only its name.
 */
#include "engine/scene/ParticleConfig.h"

#include <algorithm>

#include "engine/scene/PropertyList.h"

namespace engine {

namespace {

// Each channel falls back by itself: with prefix "startColor", a file holding only "startColorRed"
// still gets green, blue and alpha from the fallback.
Color4F colorFrom(const PropertyList& plist, const std::string& prefix, Color4F fallback) {
    auto part = [&](const char* name, float fallbackPart) {
        return static_cast<float>(plist.numberFor(prefix + name, fallbackPart));
    };
    return {part("Red", fallback.r), part("Green", fallback.g), part("Blue", fallback.b),
            part("Alpha", fallback.a)};
}

ParticlePositionType positionTypeFrom(int value) {
    switch (value) {
        case 1:
            return ParticlePositionType::Relative;
        case 2:
            return ParticlePositionType::Grouped;
        default:
            return ParticlePositionType::Free;
    }
}

// Particle files are written for images with premultiplied alpha, where a
// source factor of one means "the image already carries its alpha". Our
// textures and vertex colours are straight, so the same look (and particles
// that really fade out) needs the source alpha as the factor.
BlendFunc blendFrom(const PropertyList& plist) {
    int src = static_cast<int>(plist.numberFor("blendFuncSource", 770));
    int dst = static_cast<int>(plist.numberFor("blendFuncDestination", 771));
    BlendFunc blend = BlendFunc::fromNumbers(src, dst);
    // One with a destination of Zero stays as it is, because that pair overwrites what lies
    // beneath instead of blending with it.
    if (blend.src == BlendFactor::One && blend.dst != BlendFactor::Zero) {
        blend.src = BlendFactor::SrcAlpha;
    }
    return blend;
}

}  // namespace

bool ParticleConfig::fromPropertyList(const PropertyList& plist, ParticleConfig& out) {
    if (!plist.isDictionary()) return false;
    auto num = [&](const char* key, double fallback = 0) {
        return static_cast<float>(plist.numberFor(key, fallback));
    };
    ParticleConfig c;
    // Any value other than 1, a missing one included, means gravity mode.
    c.mode = num("emitterType") == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    c.totalParticles = std::max(0, static_cast<int>(num("maxParticles")));
    c.duration = num("duration", kDurationForever);
    c.life = std::max(0.0f, num("particleLifespan", 1));
    c.lifeVariance = num("particleLifespanVariance");
    // The default rate replaces particles as fast as they die at the limit: 100 particles living 2
    // seconds give 50 per second. A life of zero gives rate 0 instead of a division by zero.
    float defaultRate = c.life > 0 ? c.totalParticles / c.life : 0;
    c.emissionRate = std::max(0.0f, num("emissionRate", defaultRate));

    c.angle = num("angle");
    c.angleVariance = num("angleVariance");
    c.sourcePosition = {num("sourcePositionx"), num("sourcePositiony")};
    c.sourcePositionVariance = {num("sourcePositionVariancex"), num("sourcePositionVariancey")};
    c.startSize = num("startParticleSize");
    c.startSizeVariance = num("startParticleSizeVariance");
    // Without this key the particles keep their start size; falling back to 0 would make them
    // shrink away.
    c.endSize = num("finishParticleSize", kStartSizeEqualsEndSize);
    c.endSizeVariance = num("finishParticleSizeVariance");
    c.startSpin = num("rotationStart");
    c.startSpinVariance = num("rotationStartVariance");
    c.endSpin = num("rotationEnd");
    c.endSpinVariance = num("rotationEndVariance");
    c.startColor = colorFrom(plist, "startColor", {1, 1, 1, 1});
    c.startColorVariance = colorFrom(plist, "startColorVariance", {0, 0, 0, 0});
    // The fallback end is white with zero alpha, so an effect without finish colours fades out.
    c.endColor = colorFrom(plist, "finishColor", {1, 1, 1, 0});
    c.endColorVariance = colorFrom(plist, "finishColorVariance", {0, 0, 0, 0});

    // Both the gravity and the radius values are read whatever the mode, so code that switches the
    // mode later finds them filled in.
    c.gravity = {num("gravityx"), num("gravityy")};
    c.speed = num("speed");
    c.speedVariance = num("speedVariance");
    c.radialAccel = num("radialAcceleration");
    c.radialAccelVariance = num("radialAccelVariance");
    c.tangentialAccel = num("tangentialAcceleration");
    c.tangentialAccelVariance = num("tangentialAccelVariance");

    // The file's maximum radius is where a particle starts and its minimum where it ends, so with
    // max above min the particles spiral or fall inward.
    c.startRadius = num("maxRadius");
    c.startRadiusVariance = num("maxRadiusVariance");
    c.endRadius = num("minRadius");
    c.endRadiusVariance = num("minRadiusVariance");
    c.rotatePerSecond = num("rotatePerSecond");
    c.rotatePerSecondVariance = num("rotatePerSecondVariance");

    c.blend = blendFrom(plist);
    c.positionType = positionTypeFrom(static_cast<int>(num("positionType")));
    c.textureFileName = plist.stringFor("textureFileName");
    out = std::move(c);
    return true;
}

}  // namespace engine
