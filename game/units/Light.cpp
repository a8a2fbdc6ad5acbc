#include "game/units/Light.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "game/units/Move.h"

Light* Light::lightWithPoint(const std::string& frameName, engine::Node* target,
                             engine::Color3B colour) {
    Light* l = new Light();
    if (!l->initWithPoint(frameName, target, colour)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool Light::initWithPoint(const std::string& frameName, engine::Node* target,
                          engine::Color3B colour) {
    if (!target || !setSpriteFrame(frameName)) return false;
    setAnchorPoint({0.5f, 0});
    frame_ = frameName;
    target_ = target;
    colour_ = colour;
    return true;
}

void Light::onEnter() {
    engine::Sprite::onEnter();
    setOpacity(0);
    const engine::Vec2 from = parent() ? parent()->convertToWorldSpace(position()) : position();
    const engine::Vec2 to = target_->parent()
                                ? target_->parent()->convertToWorldSpace(target_->position())
                                : target_->position();
    const engine::Vec2 v = to - from;
    setRotation(Move::headingTo({0, 0}, v));
    const engine::Size size = contentSize();
    float g = static_cast<float>(static_cast<int>(size.height * 0.5f));
    auto& random = engine::Random::visual();
    // A frame without height would never reach the target.
    while (size.height > 0 && v.lengthSquared() > g * g) {
        engine::Sprite* segment = engine::Sprite::createWithSpriteFrameName(frame_);
        if (!segment) break;
        const float s = static_cast<float>(0.6 + random.uniform() * 0.7);
        segment->setScale(s);
        segment->setPosition(size.width * 0.5f, g);
        segment->setBlendFunc(engine::BlendFunc::additive());
        segment->setColor(colour_);
        addChild(segment, 0, segments_);
        const float life = static_cast<float>(kSegmentStagger * segments_ + random.uniform() * 0.1);
        const float spin = static_cast<float>(random.uniform() * 1000 + 1);
        segment->runAction(engine::Spawn::create({engine::ScaleTo::create(life, 0),
                                                  engine::FadeTo::create(life, 0),
                                                  engine::RotateTo::create(life, spin)}));
        ++segments_;
        g += size.height * s * 0.4f;
    }
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kSegmentStagger * static_cast<float>(segments_)),
         engine::CallFunc::create(this, &Light::anmEnd)}));
}

void Light::anmEnd() {
    engine::Ptr<Light> keep(this);
    removeFromParent(true);
}
