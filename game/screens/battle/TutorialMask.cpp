#include "game/screens/battle/TutorialMask.h"

#include "engine/base/Ref.h"

TutorialMask* TutorialMask::maskWithRange(int left, int top, int right, int bottom) {
    return engine::autoreleasedIfInit(new TutorialMask(), [&](auto& mask) {
        return mask.initMaskWithRange(left, top, right, bottom);
    });
}

bool TutorialMask::initMaskWithRange(int left, int top, int right, int bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool TutorialMask::letsThrough(engine::Vec2 p) const {
    // Edges count as outside, so an empty rectangle such as 0, 0, 0, 0 lets nothing through.
    return static_cast<float>(left_) < p.x && p.x < static_cast<float>(right_) &&
           static_cast<float>(bottom_) < p.y && p.y < static_cast<float>(top_);
}

// Claiming a touch is what swallows it; one inside the rectangle is left alone.
bool TutorialMask::touchBegan(const engine::Touch& touch) {
    return !letsThrough(touch.location);
}

void TutorialMask::touchEnded(const engine::Touch& /*touch*/) {
    // Copied first: the call may remove this mask with its tip.
    if (std::function<void()> onTap = onSwallowedTap_) onTap();
}
