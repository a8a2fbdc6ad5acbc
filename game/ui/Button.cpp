/*
 * Turns touches on a sprite into at most one callback per press. Entering the scene registers the
 * button with the touch dispatcher and leaving removes it. A touch that begins inside the hit area
 * arms the button, moving too far or a cancel disarms it, and the end of the touch fires only if
 * it is still armed. The usable and selected flags decide which frame is shown around these steps.
 */
#include "game/ui/Button.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/ui/GameStyle.h"

using namespace engine;

namespace {

SpriteFrame* frameNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    return SpriteFrameCache::instance().spriteFrameByName(name);
}

TouchDispatcher& touches() {
    return Director::instance().touchDispatcher();
}

}  // namespace

Button* Button::buttonWithSpriteFrameName(const std::string& normal, const std::string& pressed,
                                          const std::string& selected, const std::string& disabled,
                                          Callback callback) {
    auto* button = new Button();
    if (!button->initWithFrames(normal, pressed, selected, disabled, std::move(callback))) {
        // The new button is still owned by this function, so a failed init must release it here.
        // On success it is autoreleased, and a caller that wants to keep it must add it to a
        // parent or retain it.
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool Button::initWithFrames(const std::string& normal, const std::string& pressed,
                            const std::string& selected, const std::string& disabled,
                            Callback callback) {
    normalFrame_ = frameNamed(normal);
    if (!normalFrame_) return false;
    pressedFrame_ = frameNamed(pressed);
    selectedFrame_ = frameNamed(selected);
    disabledFrame_ = frameNamed(disabled);
    setSpriteFrame(normalFrame_.get());
    callback_ = std::move(callback);
    return true;
}

Button::~Button() {
    // Also runs for buttons that never registered or were already removed in onExit, so
    // removeHandler has to accept a handler it does not know.
    touches().removeHandler(this);
}

void Button::show(SpriteFrame* frame) {
    // A missing optional frame leaves the current picture in place, so callers need not check for
    // null.
    if (frame) setSpriteFrame(frame);
}

void Button::showRestingFrame() {
    if (!usable_) {
        show(disabledFrame_.get());
    } else if (selected_) {
        show(selectedFrame_.get());
    } else {
        show(normalFrame_.get());
    }
}

bool Button::inTouchRange(Vec2 p) const {
    return !(p.x < minX_ || p.x > maxX_ || p.y < minY_ || p.y > maxY_);
}

// Only a side shorter than the minimum grows, half on each end. A box 30 wide and 60 high gets 14
// points of width, its left edge moves 7 to the left, and its height stays 60.
Rect Button::hitRect() const {
    Rect box = nodeToWorldTransform().applyToRect({{0, 0}, contentSize()});
    const float growX = std::max(0.0f, TouchTargets::kMinimum.width - box.size.width);
    const float growY = std::max(0.0f, TouchTargets::kMinimum.height - box.size.height);
    return {box.origin.x - growX / 2, box.origin.y - growY / 2, box.size.width + growX,
            box.size.height + growY};
}

bool Button::containsTouch(const Touch& touch) const {
    return hitRect().contains(touch.location);
}

bool Button::touchBegan(const Touch& touch) {
    touchStart_ = touch.location;
    if (!inTouchRange(touch.location)) return false;
    if (!containsTouch(touch) || !usable_) return false;
    armed_ = true;
    // A selected button still arms and can fire; it just does not show the pressed frame.
    if (!selected_) show(pressedFrame_.get());
    return true;
}

void Button::trackMove(const Touch& touch) {
    // Measured from the starting point, not along the path: 12 across and 16 down is exactly 20
    // and still counts as a press. Once disarmed, moving back does not arm it again.
    if (touch.location.distance(touchStart_) > kDragLimit) armed_ = false;
}

void Button::touchMoved(const Touch& touch) {
    trackMove(touch);
    // A disabled button keeps its disabled frame; a selected one its selected frame.
    if (!containsTouch(touch) && !selected_ && usable_) show(normalFrame_.get());
}

void Button::touchCancelled(const Touch& touch) {
    // A cancelled touch never fires, and leaves neither the pressed frame nor
    // a normal frame over a selected button behind.
    armed_ = false;
    showRestingFrame();
}

void Button::touchEnded(const Touch& touch) {
    // Restored before the callback runs, so a frame the callback chooses, for example through
    // setSelected(true), is not overwritten.
    if (!selected_ && usable_) show(normalFrame_.get());
    if (!armed_) return;
    armed_ = false;
    Ptr<Button> keepAlive(this);  // the callback may remove the button
    if (callback_) callback_(this);
}

void Button::setSelected(bool selected) {
    selected_ = selected;
    if (selected) {
        show(selectedFrame_.get());
    } else if (usable_) {
        show(normalFrame_.get());
    }
}

void Button::setDisabled(bool usable) {
    usable_ = usable;
    if (usable) {
        show(normalFrame_.get());
    } else {
        armed_ = false;  // a button disabled under the finger does not fire
        show(disabledFrame_.get());
    }
}

void Button::setTouchEnabled(bool enabled) {
    // Repeated calls with the same value do nothing, which keeps the button registered at most
    // once.
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (enabled) {
        touches().addHandler(this, kTouchPriority, false);
    } else {
        armed_ = false;
        touches().removeHandler(this);
    }
}

// Mind the order: the upper y comes before the lower one. The defaults equal setTouchRange(0, 640,
// 960, 0), and the edges themselves count as inside.
void Button::setTouchRange(float minX, float maxX, float maxY, float minY) {
    minX_ = minX;
    maxX_ = maxX;
    maxY_ = maxY;
    minY_ = minY;
}

void Button::onEnter() {
    Sprite::onEnter();
    // Touch is switched on at each entry, so a setTouchEnabled(false) made before the button
    // enters the scene does not last.
    setTouchEnabled(true);
}

void Button::onExit() {
    // Clearing the flag lets the next scene entry register again.
    setTouchEnabled(false);
    Sprite::onExit();
}
