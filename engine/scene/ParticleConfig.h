#pragma once
// Everything that shapes a particle effect, as a particle file stores it: how
// particles are emitted, how they move (gravity or radius mode) and how they
// look over their life. ParticleSystem reads one of these from a plist and
// lets code change any part of it afterwards (the game recolours effects).
// Variances are half-widths: a value v with variance w is drawn from [v-w, v+w].

#include <string>

#include "engine/backend/BlendFunc.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class PropertyList;

enum class EmitterMode { Gravity = 0, Radius = 1 };

// Where particles live once emitted. Free: they stay where they were emitted in
// the world when the emitter moves. Relative: they follow the emitter's parent.
// Grouped: they move with the emitter itself.
enum class ParticlePositionType { Free = 0, Relative = 1, Grouped = 2 };

struct ParticleConfig {
    // A finish size of this value keeps each particle at its start size.
    static constexpr float kStartSizeEqualsEndSize = -1;
    // A duration of this value (or any negative one) emits for ever.
    static constexpr float kDurationForever = -1;

    EmitterMode mode = EmitterMode::Gravity;
    int totalParticles = 0;
    float emissionRate = 0;  // particles per second
    float duration = kDurationForever;

    float life = 1, lifeVariance = 0;             // seconds
    float angle = 0, angleVariance = 0;           // degrees, counter-clockwise from +x
    Vec2 sourcePosition, sourcePositionVariance;  // emitter offset, points
    float startSize = 0, startSizeVariance = 0;   // points
    float endSize = kStartSizeEqualsEndSize, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0;  // degrees, clockwise
    float endSpin = 0, endSpinVariance = 0;
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F endColor, endColorVariance{0, 0, 0, 0};

    // Gravity mode.
    Vec2 gravity;                        // points per second squared
    float speed = 0, speedVariance = 0;  // points per second
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;

    // Radius mode.
    float startRadius = 0, startRadiusVariance = 0;  // points
    float endRadius = 0, endRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;  // degrees

    BlendFunc blend = BlendFunc::normal();
    ParticlePositionType positionType = ParticlePositionType::Free;
    std::string textureFileName;  // as written in the file, relative to its folder

    // Reads a particle file's dictionary; false (config untouched) if it is not one.
    static bool fromPropertyList(const PropertyList& plist, ParticleConfig& out);
};

}  // namespace engine
