/*
 * Hides the switch between two scenes behind a coloured layer that turns opaque, then clear again.
 */
#include "engine/action/TransitionFade.h"

#include "engine/action/CallFunc.h"
#include "engine/action/FadeActions.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Layer.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* incoming, Color3B color) {
    return incoming ? makeAutoreleased<TransitionFade>(duration, incoming, color) : nullptr;
}

TransitionFade::TransitionFade(float duration, Scene* incoming, Color3B color)
    : TransitionScene(duration, incoming), color_(color) {}

void TransitionFade::startEffect() {
    veil_ = ColorLayer::create({color_.r, color_.g, color_.b, 0});
    // Children are drawn after both scenes, so the veil covers them.
    addChild(veil_, 1);
    inScene()->setVisible(false);
    float half = duration() / 2;
    // The swap sits between the fades, when the veil is fully opaque. A duration of 0.3 gives two
    // fades of 0.15.
    veil_->runAction(
        Sequence::create({FadeTo::create(half, 255), CallFunc::create([this] { swapScenes(); }),
                          FadeTo::create(half, 0), CallFunc::create([this] { finish(); })}));
}

void TransitionFade::swapScenes() {
    // There is no outgoing scene if none was running.
    if (Scene* out = outScene()) out->setVisible(false);
    inScene()->setVisible(true);
}

}  // namespace engine
