#include "game/units/Light.h"

#include "engine/base/Random.h"
#include "game/units/BattleTweens.h"
#include "game/units/Move.h"
#include "game/units/UnitArt.h"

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
    const auto size = unitFrameSize(frameName);
    if (!size || !target) return false;
    setContentSize(*size);
    setAnchorPoint({0.5f, 0});
    frame_ = frameName;
    target_ = target;
    colour_ = colour;
    return true;
}

void Light::onEnter() {
    engine::Node::onEnter();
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
        const float s = static_cast<float>(0.6 + random.uniform() * 0.7);
        engine::Node* segment = engine::Node::create();
        segment->setContentSize(size);
        segment->setAnchorPoint({0.5f, 0.5f});
        segment->setScale(s);
        segment->setPosition(size.width * 0.5f, g);
        segment->setColor(colour_);
        addChild(segment, 0, segments_);
        // Stand-in for the segment's shrink, fade and spin: it goes when they would end.
        const float life = static_cast<float>(kSegmentStagger * segments_ + random.uniform() * 0.1);
        segment->runAction(CallAfter::create(life, [segment] { segment->setVisible(false); }));
        ++segments_;
        g += size.height * s * 0.4f;
    }
    runAction(
        CallAfter::create(kSegmentStagger * static_cast<float>(segments_), [this] { anmEnd(); }));
}

void Light::anmEnd() {
    engine::Ptr<Light> keep(this);
    removeFromParent(true);
}
