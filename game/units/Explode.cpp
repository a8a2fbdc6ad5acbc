#include "game/units/Explode.h"

#include "engine/base/Random.h"
#include "game/battle/GameAi.h"
#include "game/units/BattleTweens.h"
#include "game/units/UnitArt.h"

Explode* Explode::explodeWithName(const std::string& name, int frameCount, GameAi* director,
                                  bool registered) {
    Explode* e = new Explode();
    if (!e->initWithName(name, frameCount, director, registered)) {
        delete e;
        return nullptr;
    }
    e->autorelease();
    return e;
}

bool Explode::initWithName(const std::string& name, int frameCount, GameAi* director,
                           bool registered) {
    frame_ = name + "_1.png";
    const auto size = unitFrameSize(frame_);
    if (!size) return false;
    setContentSize(*size);
    setAnchorPoint({0.5f, 0.5f});
    name_ = name;
    frameCount_ = frameCount;
    director_ = director;
    registered_ = registered;
    setRotation(static_cast<float>(engine::Random::visual().range(0, 360)));
    return true;
}

void Explode::onEnter() {
    engine::Node::onEnter();
    if (registered_ && director_) director_->effectList.add(this);
    // Stand-in for the frame animation: the same length, then the same end.
    runAction(
        CallAfter::create(kFrameTime * static_cast<float>(frameCount_), [this] { anmEnd(); }));
}

void Explode::anmEnd() {
    engine::Ptr<Explode> keep(this);
    if (registered_ && director_) director_->effectList.remove(this);
    removeFromParent(true);
}
