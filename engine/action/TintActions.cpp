/*
 * Blends a node's colour channel by channel from the one it has at the start to an end colour,
 * which is either given or computed from that start.
 */
#include "engine/action/TintActions.h"

#include <algorithm>

#include "engine/action/Lerp.h"
#include "engine/scene/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, Color3B color) {
    return makeAutoreleased<TintTo>(duration, color);
}

TintTo::TintTo(float duration, Color3B color) : IntervalAction(duration), end_(color) {}

void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->color();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor({lerp::channel(start_.r, end_.r, t), lerp::channel(start_.g, end_.g, t),
                       lerp::channel(start_.b, end_.b, t)});
}

TintBy* TintBy::create(float duration, int16_t red, int16_t green, int16_t blue) {
    return makeAutoreleased<TintBy>(duration, red, green, blue);
}

// The base's end colour is a placeholder until startWithTarget computes the real one.
TintBy::TintBy(float duration, int16_t red, int16_t green, int16_t blue)
    : TintTo(duration, {}), red_(red), green_(green), blue_(blue) {}

void TintBy::startWithTarget(Node* target) {
    TintTo::startWithTarget(target);
    auto add = [](uint8_t from, int16_t by) {
        // The sum is an int, so it is clamped before narrowing and cannot wrap: 250 + 20 gives
        // 255, and 10 - 30 gives 0.
        return static_cast<uint8_t>(std::clamp(from + by, 0, 255));
    };
    end_ = {add(start_.r, red_), add(start_.g, green_), add(start_.b, blue_)};
}

}  // namespace engine
