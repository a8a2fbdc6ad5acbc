#pragma once
// Shows part of a sprite by a percentage: as a bar growing from its midpoint
// along the axes its change rate picks (midpoint (0, 0.5) with rate (1, 0)
// fills left to right), or radially, a clockwise sweep from twelve o'clock
// around the midpoint. Reverse runs the other way. Loading bars and weapon
// cool-downs use it. The sprite's colour and opacity tint the shown part.

#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
  public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite);

    Sprite* sprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);
    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    // 0..100, clamped.
    float percentage() const { return percentage_; }
    void setPercentage(float percentage);
    Vec2 midpoint() const { return midpoint_; }
    void setMidpoint(Vec2 midpoint);
    Vec2 barChangeRate() const { return changeRate_; }
    void setBarChangeRate(Vec2 rate) { changeRate_ = rate; }
    bool isReverseDirection() const { return reverse_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }

    void draw(Renderer& renderer, const RenderState& state) override;

  private:
    // The shown part as a triangle fan in fractions of the sprite (0..1, from the bottom left).
    std::vector<Vec2> radialFan() const;
    void barRect(Vec2& from, Vec2& to) const;

    Ptr<Sprite> sprite_;  // drawn through, not a child
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace engine
