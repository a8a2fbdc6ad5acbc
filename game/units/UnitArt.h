#pragma once
// Sizes of the unit images by frame name, and the bar nodes units carry.
//
// Stand-in: until the sprite frames of the drawing core are merged every
// frame is taken to exist with one nominal size, so no unit init fails on a
// missing frame yet.

#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

std::optional<engine::Size> unitFrameSize(const std::string& frameName);

// The life bar under (or over) a unit: a horizontal bar filled to a percentage.
// Stand-in for the engine's progress bar.
class LifeBar : public engine::Node {
  public:
    static LifeBar* create(const std::string& frameName);
    float percentage() const { return percentage_; }
    void setPercentage(float p) { percentage_ = p; }
    const std::string& frameName() const { return frame_; }

  private:
    std::string frame_;
    float percentage_ = 100;
};
