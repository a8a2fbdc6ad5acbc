#include "game/units/Explode.h"

#include <string>

#include "engine/action/Actions.h"
#include "engine/action/Animate.h"
#include "engine/action/AnimationCache.h"
#include "engine/base/Random.h"
#include "game/units/UnitDirector.h"

Explode* Explode::explodeWithName(const std::string& name, int frameCount, UnitDirector* director,
                                  bool registered) {
    if (engine::Ptr<Explode> kept = director ? director->explosions.take() : nullptr) {
        kept->startAfresh();
        if (!kept->initWithName(name, frameCount, director, registered)) return nullptr;
        // Handed out as a new one is: held by this frame's autorelease pool.
        kept->retain();
        kept->autorelease();
        return kept.get();
    }
    return engine::autoreleasedIfInit(new Explode(), [&](auto& e) {
        return e.initWithName(name, frameCount, director, registered);
    });
}

void Explode::startAfresh() {
    setPosition({0, 0});
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(false);
    setScale(1);
    setRotation(0);
    setVisible(true);
    setOpacity(255);
    setColor({});
    setCascadeOpacity(false);
    setCascadeColor(false);
    setTag(kNoTag);
    setZOrder(0);
    setName({});
    setBlendFunc(engine::BlendFunc::normal());
    setFlippedX(false);
    setFlippedY(false);
    clearTileGrid();
}

engine::Ptr<Explode> ExplodePool::take() {
    if (kept_.empty()) return nullptr;
    engine::Ptr<Explode> explosion = std::move(kept_.back());
    kept_.pop_back();
    return explosion;
}

void ExplodePool::give(Explode* explosion) {
    if (explosion && kept_.size() < kLimit) kept_.emplace_back(explosion);
}

bool Explode::initWithName(const std::string& name, int frameCount, UnitDirector* director,
                           bool registered) {
    if (!director || !setSpriteFrame(name + "_1.png")) return false;
    if (name != name_ || frameCount != frameCount_) play_ = nullptr;
    name_ = name;
    frameCount_ = frameCount;
    director_ = director;
    registered_ = registered;
    setRotation(static_cast<float>(director->visualRandom().range(0, 360)));
    return true;
}

void Explode::onEnter() {
    engine::Sprite::onEnter();
    if (registered_ && director_) director_->effectList.add(this);
    // A kept explosion plays its last run again (started afresh, as a new one
    // would be), unless that run is still going.
    if (!play_ || play_->target()) {
        play_ = engine::Sequence::create({engine::Animate::create(sharedAnimation()),
                                          engine::CallFunc::create(this, &Explode::anmEnd)});
    }
    runAction(play_.get());
}

// Explosions come by the dozen each second: each kind's frame list is built
// once and shared.
engine::Animation* Explode::sharedAnimation() const {
    auto& cache = engine::AnimationCache::instance();
    const std::string key = name_ + "#" + std::to_string(frameCount_);
    if (engine::Animation* kept = cache.animationByName(key)) return kept;
    engine::Animation* animation = engine::Animation::create({}, kFrameTime);
    for (int i = 1; i <= frameCount_; ++i) {
        animation->addSpriteFrameWithName(name_ + "_" + std::to_string(i) + ".png");
    }
    cache.addAnimation(animation, key);
    return animation;
}

void Explode::anmEnd() {
    engine::Ptr<Explode> keep(this);
    if (registered_ && director_) director_->effectList.remove(this);
    removeFromParent(true);
    // Held by nothing but `keep`: the battle keeps it for a later explosion.
    if (director_ && referenceCount() == 1) director_->explosions.give(this);
}
