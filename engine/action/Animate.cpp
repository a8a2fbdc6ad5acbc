/*
 * Turns the progress of an interval action into a frame index, and hands the sprite a new frame
 * only when that index changes.
 */
#include "engine/action/Animate.h"

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    return animation ? makeAutoreleased<Animate>(animation) : nullptr;
}

Animate::Animate(Animation* animation)
    : IntervalAction(animation->duration()), animation_(animation) {}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    original_ = sprite_ && animation_->restoresOriginalFrame() ? sprite_->spriteFrame() : nullptr;
    shown_ = -1;
}

void Animate::update(float t) {
    const auto& frames = animation_->frames();
    if (!sprite_ || frames.empty()) return;
    int count = static_cast<int>(frames.size());
    int total = count * static_cast<int>(std::max(1u, animation_->loops()));
    // With 4 frames and 2 loops, t = 0.6 gives step 4, which is frame 0 of the second loop. The
    // min keeps t = 1 on the last frame; step 8 would wrap round to frame 0.
    int step = std::min(static_cast<int>(t * total), total - 1);
    int index = step % count;
    if (index == shown_) return;
    shown_ = index;
    sprite_->setSpriteFrame(frames[index].get());
}

void Animate::stop() {
    if (sprite_ && original_) sprite_->setSpriteFrame(original_.get());
    sprite_ = nullptr;
    IntervalAction::stop();
}

}  // namespace engine
