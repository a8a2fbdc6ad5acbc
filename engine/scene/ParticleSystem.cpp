/*
 * Emits, moves and draws the particles of one effect. Each update first ages and moves the living
 * particles, then emits new ones from the rate, and last checks whether the system has ended and
 * may leave its parent. A particle draws its random values once, at birth, and stores them as
 * start values and changes per second, so moving it is plain addition. Its birth point is kept in
 * the space chosen by the position type and brought back into node space when drawn, which decides
 * whether it trails behind a moving emitter.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/PropertyList.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {

// A value drawn from [base - variance, base + variance].
float vary(float base, float variance) {
    // Zero variance takes no number from the random stream, so which variances are set affects the
    // values drawn after it.
    if (variance == 0) return base;
    return base + variance * static_cast<float>(Random::visual().range(-1, 1));
}

Color4F varyColor(Color4F base, Color4F variance) {
    auto channel = [](float b, float v) { return std::clamp(vary(b, v), 0.0f, 1.0f); };
    Color4F c;
    c.r = channel(base.r, variance.r);
    c.g = channel(base.g, variance.g);
    c.b = channel(base.b, variance.b);
    c.a = channel(base.a, variance.a);
    return c;
}

// Life must be above zero; addParticle turns away other values before it divides.
Color4F perSecond(Color4F from, Color4F to, float life) {
    return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life,
            (to.a - from.a) / life};
}

// The clamp is needed because colours can drift slightly outside 0 to 1 as they advance. Adding
// 0.5 rounds to nearest: 0.5 at scale 255 gives 128, and 1 gives 255 without overflow.
uint8_t toByte(float unit, uint8_t scale) {
    return static_cast<uint8_t>(std::clamp(unit, 0.0f, 1.0f) * scale + 0.5f);
}

// Emission owed by a rate over many frames must not lose a particle to
// rounding (1/30 s steps do not add up exactly).
constexpr double kRoundingSlack = 1e-6;

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& fileName) {
    std::string path = AssetPaths::resolve(fileName);
    PropertyList plist;
    ParticleConfig config;
    if (!PropertyList::parseFile(path, plist) || !ParticleConfig::fromPropertyList(plist, config)) {
        ENGINE_LOG_WARN("particle file %s cannot be read", fileName.c_str());
        return nullptr;
    }
    Texture* texture = nullptr;
    if (!config.textureFileName.empty()) {
        // The image name is relative to the particle file, so it is joined to the folder of the
        // resolved path, not of the name passed in.
        texture =
            TextureCache::instance().addImage(AssetPaths::folderOf(path) + config.textureFileName);
    }
    return createWithConfig(config, texture);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture* texture) {
    ParticleSystem* system = makeAutoreleased<ParticleSystem>();
    system->config_ = config;
    system->texture_ = texture;
    // A config built in code may hold a negative limit, which would become a huge size if passed
    // to reserve unclamped.
    system->particles_.reserve(std::max(0, config.totalParticles));
    return system;
}

ParticleSystem::ParticleSystem() = default;

void ParticleSystem::setBlendAdditive(bool additive) {
    config_.blend = additive ? BlendFunc::additive() : BlendFunc::normal();
}

void ParticleSystem::setTotalParticles(int count) {
    config_.totalParticles = std::max(0, count);
    // This cuts the end of the array, which is not sorted by age because update fills gaps with
    // the last particle.
    if (particleCount() > config_.totalParticles) particles_.resize(config_.totalParticles);
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitDebt_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    particles_.clear();
}

// --------------------------------------------------------------- simulation

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Here rather than at creation: a system removed with cleanup and added
    // again must still run.
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            advance(p, dt);
            ++i;
        } else {
            // The last particle fills the gap, which avoids shifting the rest but changes the
            // drawing order. The index stays put so that the moved particle is also aged in this
            // update.
            p = particles_.back();
            particles_.pop_back();
        }
    }
    if (active_) {
        // Emitting after the loop means new particles are first aged in the next update. The frame
        // that reaches the duration still emits its full share, and a duration of 0 emits for one
        // frame.
        emit(dt);
        elapsed_ += dt;
        if (config_.duration >= 0 && elapsed_ >= config_.duration - kRoundingSlack) stopSystem();
    }
    // Last thing: removing may destroy this node.
    if (!active_ && particles_.empty() && autoRemove_ && parent()) removeFromParent();
}

void ParticleSystem::emit(float dt) {
    if (config_.emissionRate <= 0) return;
    // The fraction carries over between frames: at 10 per second and 1/60 s steps the debt grows
    // by about 0.167, so one particle is born every sixth frame.
    emitDebt_ += static_cast<double>(config_.emissionRate) * dt;
    int owed = static_cast<int>(std::floor(emitDebt_ + kRoundingSlack));
    // The slack can count a particle slightly early, as with a debt of 0.9999995, and the clamp
    // keeps the remainder from going negative.
    emitDebt_ = std::max(0.0, emitDebt_ - owed);
    if (owed == 0) return;
    Vec2 origin = birthOrigin();
    for (int i = 0; i < owed && !isFull(); ++i) addParticle(origin);
    // What did not fit is lost, not saved up for a burst when space frees.
    if (isFull()) emitDebt_ = 0;
}

void ParticleSystem::addParticle(Vec2 origin) {
    const ParticleConfig& c = config_;
    float life = vary(c.life, c.lifeVariance);
    // A variance larger than the life can give zero or less. Such a particle is skipped, though it
    // still counts as emitted, and the divisions below rely on a positive life.
    if (life <= 0) return;

    Particle p;
    p.timeToLive = life;
    p.origin = origin;
    p.position = {vary(0, c.sourcePositionVariance.x), vary(0, c.sourcePositionVariance.y)};

    p.color = varyColor(c.startColor, c.startColorVariance);
    // The slope runs from this particle's own start to its own drawn end: alpha going from 1 to 0
    // over 2 seconds changes by -0.5 per second.
    p.deltaColor = perSecond(p.color, varyColor(c.endColor, c.endColorVariance), life);

    p.size = std::max(0.0f, vary(c.startSize, c.startSizeVariance));
    // The marker is compared exactly and makes the end size variance irrelevant. Other negative
    // end sizes are clamped, so the particle shrinks to nothing.
    float endSize = c.endSize == ParticleConfig::kStartSizeEqualsEndSize
                        ? p.size
                        : std::max(0.0f, vary(c.endSize, c.endSizeVariance));
    p.deltaSize = (endSize - p.size) / life;

    p.spin = vary(c.startSpin, c.startSpinVariance);
    p.deltaSpin = (vary(c.endSpin, c.endSpinVariance) - p.spin) / life;

    float angle = degreesToRadians(vary(c.angle, c.angleVariance));
    if (c.mode == EmitterMode::Gravity) {
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * vary(c.speed, c.speedVariance);
        p.radialAccel = vary(c.radialAccel, c.radialAccelVariance);
        p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVariance);
    } else {
        p.radius = vary(c.startRadius, c.startRadiusVariance);
        p.deltaRadius = (vary(c.endRadius, c.endRadiusVariance) - p.radius) / life;
        p.angle = angle;
        // Held in radians per second whatever the field's name says, since advance adds it
        // straight to an angle in radians.
        p.degreesPerSecond = degreesToRadians(vary(c.rotatePerSecond, c.rotatePerSecondVariance));
        // Replaces the offset drawn earlier, so the source position variance has no effect in
        // radius mode.
        p.position = Vec2{std::cos(angle), std::sin(angle)} * p.radius;
    }
    particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (config_.mode == EmitterMode::Gravity) {
        Vec2 radial = p.position.normalized();
        Vec2 tangential{-radial.y, radial.x};  // a quarter turn counter-clockwise
        // Radial and tangential directions are taken around the birth origin, as position is the
        // offset from it. Gravity is read from the config at each step, so changing it also bends
        // the paths of living particles, while the two accelerations were fixed at birth.
        Vec2 accel = config_.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
        // Velocity changes before position, so the new speed counts at once: from rest under
        // gravity -100, a 0.1 s step gives speed -10 and a move of -1.
        p.velocity += accel * dt;
        p.position += p.velocity * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.position = Vec2{std::cos(p.angle), std::sin(p.angle)} * p.radius;
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.spin += p.deltaSpin * dt;
}

// ------------------------------------------------------------------ spaces

// The emitter's point in the space the position type keeps particles in.
Vec2 ParticleSystem::birthOrigin() const {
    switch (config_.positionType) {
        case ParticlePositionType::Free:
            return nodeToWorldTransform().apply(config_.sourcePosition);
        case ParticlePositionType::Relative:
            return nodeToParentTransform().apply(config_.sourcePosition);
        case ParticlePositionType::Grouped:
            break;
    }
    return config_.sourcePosition;
}

// From that space back into the node's, as the node stands now.
AffineTransform ParticleSystem::originToNode() const {
    // Must mirror birthOrigin case by case. In the Free case, a particle born at world x 100 by an
    // unscaled emitter now at 150 gets node x -50, so it still draws at 100.
    switch (config_.positionType) {
        case ParticlePositionType::Free:
            return worldToNodeTransform();
        case ParticlePositionType::Relative:
            return parentToNodeTransform();
        case ParticlePositionType::Grouped:
            break;
    }
    return AffineTransform::identity();
}

Vec2 ParticleSystem::particleNodePosition(int index) const {
    const Particle& p = particles_[index];
    // Only the origin goes through the transform; the offset is already in node units, so the
    // node's present scale and rotation apply to it in every position type.
    return originToNode().apply(p.origin) + p.position;
}

Vec2 ParticleSystem::particleWorldPosition(int index) const {
    return nodeToWorldTransform().apply(particleNodePosition(index));
}

// ----------------------------------------------------------------- drawing

void ParticleSystem::draw(Renderer& renderer, const RenderState& state) {
    if (particles_.empty()) return;
    vertices_.clear();
    indices_.clear();
    AffineTransform toNode = originToNode();
    Color4B tint{state.color.r, state.color.g, state.color.b, state.opacity};
    for (const Particle& p : particles_) {
        appendQuad(p, toNode.apply(p.origin) + p.position, state.transform, tint);
    }
    // Particles with no size or no alpha add no quad, so there may be nothing to draw even while
    // some are alive.
    if (indices_.empty()) return;
    renderer.drawTriangles(texture_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()), config_.blend);
}

void ParticleSystem::appendQuad(const Particle& p, Vec2 at, const AffineTransform& toDesign,
                                Color4B tint) {
    float half = p.size * 0.5f;
    if (half <= 0) return;
    Color4B color{toByte(p.color.r, tint.r), toByte(p.color.g, tint.g), toByte(p.color.b, tint.b),
                  toByte(p.color.a, tint.a)};
    if (color.a == 0) return;
    float turn = -degreesToRadians(p.spin);  // spin is clockwise
    // Sine and cosine already include the half size, so each corner is a turned (±half, ±half).
    // With size 10 and no spin they are 5 and 0, giving corners from (-5, -5) to (5, 5).
    float cs = std::cos(turn) * half, sn = std::sin(turn) * half;
    // Corners counter-clockwise from the bottom left; texture rows run top down.
    const Vec2 offsets[4] = {
        {-cs + sn, -sn - cs}, {cs + sn, sn - cs}, {cs - sn, sn + cs}, {-cs - sn, -sn + cs}};
    const Vec2 texCoords[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back({toDesign.apply(at + offsets[i]), texCoords[i], color});
    }
    // Two triangles share the diagonal from corner 0 to corner 2. The base shifts them to this
    // quad's own vertices: the second quad uses 4, 5, 6 and 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

}  // namespace engine
