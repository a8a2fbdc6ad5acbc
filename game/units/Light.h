#pragma once
// The segmented laser beam: from where it is placed to its target, a row of
// overlapping, randomly sized segments of one frame, tinted, that shrink and
// fade one after another; the beam removes itself when the last is gone.
// Laser shots, chain lasers and enemy lasers all draw through it.

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Sprite.h"

class Light : public engine::Sprite {
  public:
    static constexpr float kSegmentStagger = 0.04f;

    static Light* lightWithPoint(const std::string& frameName, engine::Node* target,
                                 engine::Color3B colour);
    bool initWithPoint(const std::string& frameName, engine::Node* target, engine::Color3B colour);
    void onEnter() override;
    void anmEnd();

    int segmentCount() const { return segments_; }
    engine::Color3B colour() const { return colour_; }

  private:
    std::string frame_;
    engine::Ptr<engine::Node> target_;
    engine::Color3B colour_;
    int segments_ = 0;
};
