#pragma once
// A horizontal slider for a volume from 0 to 1: a track, the filled part of
// it up to the value, and a thumb. It takes touches straight from the
// dispatcher ahead of the window's backdrop and swallows them, so dragging
// it never reaches what lies beneath. Every change of value is reported.

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}  // namespace engine

class VolumeSlider : public engine::Layer {
  public:
    static constexpr int kTouchPriority = -128;

    // Null when a frame is missing. The initial value is not reported.
    static VolumeSlider* create(const std::string& trackFrame, const std::string& fillFrame,
                                const std::string& thumbFrame, float initial,
                                std::function<void(VolumeSlider*)> changed);

    float value() const { return value_; }
    engine::Size thumbSize() const;
    // Clamped to 0..1; reports the change when it moves the value.
    void setValue(float value);

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;

  private:
    bool build(engine::Sprite* track, engine::Sprite* fill, engine::Sprite* thumb);
    float valueAt(engine::Vec2 worldPoint) const;
    void place();

    engine::Sprite* track_ = nullptr;  // children
    engine::Sprite* fill_ = nullptr;
    engine::Sprite* thumb_ = nullptr;
    float value_ = 0;
    std::function<void(VolumeSlider*)> changed_;
};
