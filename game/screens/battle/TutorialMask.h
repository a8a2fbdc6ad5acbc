#pragma once
// An invisible layer that swallows every touch beginning outside one
// rectangle, so that while a tutorial tip waits only its framed spot can be
// touched. A tip carries one over its own hole; the battle map puts a full one
// (an empty rectangle) over the scene while the field moves between two steps.
// It sees touches before the tips and before every button.

#include <functional>

#include "engine/scene/Layer.h"

class TutorialMask : public engine::Layer {
  public:
    static constexpr int kTouchPriority = -138;

    // The rectangle, in window points; touches strictly inside pass.
    static TutorialMask* maskWithRange(int left, int top, int right, int bottom);
    virtual bool initMaskWithRange(int left, int top, int right, int bottom);

    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    bool letsThrough(engine::Vec2 point) const;

    // Called when a touch it swallowed ends: a tip that only waits for time
    // uses it to end at a tap anywhere.
    void setOnSwallowedTap(std::function<void()> onTap) { onSwallowedTap_ = std::move(onTap); }

    int left() const { return left_; }
    int top() const { return top_; }
    int right() const { return right_; }
    int bottom() const { return bottom_; }

  private:
    std::function<void()> onSwallowedTap_;
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};
