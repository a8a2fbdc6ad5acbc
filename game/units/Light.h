#pragma once
// The segmented laser beam: from where it is placed to its target, a row of
// overlapping, randomly sized segments of one frame, tinted, that shrink, fade
// and spin away one after another; the beam removes itself when they have had
// their time. Laser shots, chain lasers and enemy lasers all draw through it.
// The beam animates its segments from its own per-frame update, and draws
// them itself with one stamp sprite: a long chain beam has dozens of
// segments, and a sprite (and three actions) for each made chain frames the
// dearest of a battle.

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Sprite.h"

class Light : public engine::Sprite {
  public:
    static constexpr float kSegmentStagger = 0.04f;

    static Light* lightWithPoint(const std::string& frameName, engine::Node* target,
                                 engine::Color3B colour);
    bool initWithPoint(const std::string& frameName, engine::Node* target, engine::Color3B colour);
    void onEnter() override;
    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::RenderState& state) override;
    void anmEnd();

    int segmentCount() const { return static_cast<int>(laid_.size()); }
    engine::Color3B colour() const { return colour_; }

  private:
    struct Segment {
        engine::Vec2 position;
        float scale;
        float duration;  // seconds to vanish
        float turn;      // degrees, the short way to its final angle
    };

    std::string frame_;
    engine::Ptr<engine::Node> target_;
    engine::Color3B colour_;
    // In the order they were laid, which is the order they are drawn in.
    // How far each has vanished follows from elapsed_ alone, so it is worked
    // out only for a frame that is drawn.
    std::vector<Segment> laid_;
    // No update since the beam entered: the segments show as laid.
    bool asLaid_ = true;
    // Outside the tree: placed as each segment in turn and drawn.
    engine::Ptr<engine::Sprite> stamp_;
    float elapsed_ = 0;
};
