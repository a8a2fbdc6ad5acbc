#include "game/units/Explode.h"

#include <vector>

#include "engine/action/Actions.h"
#include "engine/action/Animate.h"
#include "engine/base/Random.h"
#include "game/battle/GameAi.h"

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
    if (!setSpriteFrame(name + "_1.png")) return false;
    name_ = name;
    frameCount_ = frameCount;
    director_ = director;
    registered_ = registered;
    setRotation(static_cast<float>(engine::Random::visual().range(0, 360)));
    return true;
}

void Explode::onEnter() {
    engine::Sprite::onEnter();
    if (registered_ && director_) director_->effectList.add(this);
    // One name buffer for all frames: explosions come by the dozen each second.
    engine::Animation* animation = engine::Animation::create({}, kFrameTime);
    std::string frame = name_ + "_";
    const size_t stem = frame.size();
    frame.reserve(stem + 8);
    for (int i = 1; i <= frameCount_; ++i) {
        frame.resize(stem);
        frame += std::to_string(i);
        frame += ".png";
        animation->addSpriteFrameWithName(frame);
    }
    runAction(engine::Sequence::create(
        {engine::Animate::create(animation), engine::CallFunc::create(this, &Explode::anmEnd)}));
}

void Explode::anmEnd() {
    engine::Ptr<Explode> keep(this);
    if (registered_ && director_) director_->effectList.remove(this);
    removeFromParent(true);
}
