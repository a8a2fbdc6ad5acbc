#pragma once
// A sprite button with four frames (normal, pressed, selected, disabled) and
// its own touch handling, for lists and panels where a menu does not fit: the
// stage list and the medal entries use it inside a scrolling list, which is
// why it never swallows touches and only fires when the finger stayed within
// 20 points of where it went down (a drag scrolls the list instead).

#include <functional>
#include <string>

#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Sprite.h"

class Button : public engine::Sprite, public engine::TouchHandler {
  public:
    using Callback = std::function<void(engine::Node* sender)>;

    // A finger that moves further than this from where it went down no longer
    // presses the button.
    static constexpr float kDragLimit = 20;
    static constexpr int kTouchPriority = -128;

    // Frames come from the sprite-frame cache; any but the normal one may be
    // missing. Null when the normal frame is missing.
    static Button* buttonWithSpriteFrameName(const std::string& normal, const std::string& pressed,
                                             const std::string& selected,
                                             const std::string& disabled, Callback callback);
    // The target is not retained.
    template <class T>
    static Button* buttonWithSpriteFrameName(const std::string& normal, const std::string& pressed,
                                             const std::string& selected,
                                             const std::string& disabled, T* target,
                                             void (T::*callback)(engine::Node*)) {
        return buttonWithSpriteFrameName(
            normal, pressed, selected, disabled,
            [target, callback](engine::Node* sender) { (target->*callback)(sender); });
    }

    Button() = default;
    ~Button() override;

    bool touchBegan(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

    virtual void setSelected(bool selected);
    // The argument is the usable state: setDisabled(false) disables the button.
    virtual void setDisabled(bool usable);
    virtual bool getSelected() const { return selected_; }
    virtual bool getDisabled() const { return usable_; }
    virtual void setTouchEnabled(bool enabled);
    virtual bool getTouchEnabled() const { return touchEnabled_; }
    // Screen rectangle (design points) outside which touches are ignored.
    virtual void setTouchRange(float minX, float maxX, float maxY, float minY);

    bool isArmed() const { return armed_; }
    // Where touches land, in world points: the button's box, grown about its
    // centre to a finger's size where the picture is smaller.
    engine::Rect hitRect() const;

    void onEnter() override;
    void onExit() override;

  private:
    bool initWithFrames(const std::string& normal, const std::string& pressed,
                        const std::string& selected, const std::string& disabled,
                        Callback callback);
    bool containsTouch(const engine::Touch& touch) const;
    bool inTouchRange(engine::Vec2 point) const;
    void show(engine::SpriteFrame* frame);
    // The frame a button at rest shows for its flags.
    void showRestingFrame();
    void trackMove(const engine::Touch& touch);

    Callback callback_;
    bool armed_ = false;
    bool usable_ = true;
    bool selected_ = false;
    bool touchEnabled_ = false;
    engine::Vec2 touchStart_;
    engine::Ptr<engine::SpriteFrame> normalFrame_;
    engine::Ptr<engine::SpriteFrame> pressedFrame_;
    engine::Ptr<engine::SpriteFrame> selectedFrame_;
    engine::Ptr<engine::SpriteFrame> disabledFrame_;
    float minX_ = 0, maxX_ = 640, maxY_ = 960, minY_ = 0;
};
