#pragma once
// A node that emits and draws particles: fire, sparks, beams and glows. Its
// shape comes from a particle file (see ParticleConfig) and may be changed in
// code afterwards. Particles advance in the node's scheduled update, one fixed
// frame at a time, and draw as one batch of textured quads in a single call.
//
// The emitter sits at the node's origin (plus the file's source offset), so
// setPosition moves it; scale and rotation of the node apply to the drawing.
// Every random choice draws from Random::visual(): an effect never changes
// what happens in a battle. A system with a finite duration stops emitting
// by itself; with auto-remove on it leaves its parent once its last particle
// has died, as does one stopped by stopSystem().

#include <string>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleConfig.h"

namespace engine {

class ParticleSystem : public Node {
  public:
    // One living particle. `position` is its offset from where it was born,
    // in the node's units; `origin` is the emitter's point at its birth, kept
    // in the space its position type follows (world, parent or the node).
    struct Particle {
        Vec2 position;
        Vec2 origin;
        Color4F color;
        Color4F deltaColor;  // per second
        float size = 0, deltaSize = 0;
        float spin = 0, deltaSpin = 0;  // degrees clockwise
        float timeToLive = 0;
        // Gravity mode.
        Vec2 velocity;
        float radialAccel = 0, tangentialAccel = 0;
        // Radius mode.
        float angle = 0, degreesPerSecond = 0;
        float radius = 0, deltaRadius = 0;
    };

    // A particle file by asset name or path; null (one log line) when it cannot be read.
    static ParticleSystem* create(const std::string& fileName);
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture* texture);

    ParticleSystem();

    // The whole shape; changes apply to particles emitted afterwards.
    ParticleConfig& config() { return config_; }
    const ParticleConfig& config() const { return config_; }

    // The settings code changes most, as shortcuts into config().
    void setStartColor(Color4F color) { config_.startColor = color; }
    void setStartColorVariance(Color4F color) { config_.startColorVariance = color; }
    void setEndColor(Color4F color) { config_.endColor = color; }
    void setEndColorVariance(Color4F color) { config_.endColorVariance = color; }
    void setPositionType(ParticlePositionType type) { config_.positionType = type; }
    ParticlePositionType positionType() const { return config_.positionType; }
    void setDuration(float seconds) { config_.duration = seconds; }
    void setEmissionRate(float perSecond) { config_.emissionRate = perSecond; }
    void setBlendFunc(BlendFunc blend) { config_.blend = blend; }
    BlendFunc blendFunc() const { return config_.blend; }
    void setBlendAdditive(bool additive);
    // Changing the limit drops the particles beyond it.
    void setTotalParticles(int count);
    int totalParticles() const { return config_.totalParticles; }

    Texture* texture() const { return texture_.get(); }
    // Null draws plain coloured squares.
    void setTexture(Texture* texture) { texture_ = texture; }

    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }

    // Stops emitting; living particles finish their lives.
    void stopSystem();
    // Kills every particle and starts emitting again from the beginning.
    void resetSystem();
    bool isActive() const { return active_; }
    bool isFull() const { return particleCount() >= config_.totalParticles; }
    // Seconds emitted since the start or the last reset.
    float elapsed() const { return elapsed_; }

    int particleCount() const { return static_cast<int>(particles_.size()); }
    const Particle& particle(int index) const { return particles_[index]; }
    // Where a particle is drawn, in the node's space and in world space.
    Vec2 particleNodePosition(int index) const;
    Vec2 particleWorldPosition(int index) const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const RenderState& state) override;

  private:
    void emit(float dt);
    void addParticle(Vec2 origin);
    void advance(Particle& p, float dt) const;
    Vec2 birthOrigin() const;
    AffineTransform originToNode() const;
    void appendQuad(const Particle& p, Vec2 at, const AffineTransform& toDesign, Color4B tint);

    ParticleConfig config_;
    Ptr<Texture> texture_;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    double emitDebt_ = 0;  // particles owed to the rate, fractional
    // Kept between frames so drawing allocates nothing once warm.
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
