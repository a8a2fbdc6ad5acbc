#include "game/units/Light.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/SpriteFrameCache.h"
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
    // Every segment shows the same frame: look it up once.
    engine::Ptr<engine::SpriteFrame> frame =
        engine::SpriteFrameCache::instance().spriteFrameByName(frame_);
    // A frame without height would never reach the target.
    while (frame && size.height > 0 && v.lengthSquared() > g * g) {
        engine::Sprite* segment = engine::Sprite::createWithSpriteFrame(frame.get());
        if (!segment) break;
        const float s = static_cast<float>(0.6 + random.uniform() * 0.7);
        segment->setScale(s);
        segment->setPosition(size.width * 0.5f, g);
        segment->setBlendFunc(engine::BlendFunc::additive());
        segment->setColor(colour_);
        addChild(segment, 0, segments_);
        const float life = static_cast<float>(kSegmentStagger * segments_ + random.uniform() * 0.1);
        const float spin = static_cast<float>(random.uniform() * 1000 + 1);
        fading_.push_back({segment, s, life, std::remainder(spin, 360.0f)});
        ++segments_;
        g += size.height * s * 0.4f;
    }
    elapsed_ = 0;
    scheduleUpdate();
}

void Light::update(float dt) {
    elapsed_ += dt;
    for (const Segment& seg : fading_) {
        const float t = seg.duration > 0 ? std::min(1.0f, elapsed_ / seg.duration) : 1.0f;
        seg.sprite->setScale(seg.scale * (1 - t));
        seg.sprite->setOpacity(static_cast<uint8_t>(255 * (1 - t)));
        seg.sprite->setRotation(seg.turn * t);
    }
    if (elapsed_ >= kSegmentStagger * static_cast<float>(segments_)) anmEnd();
}

void Light::anmEnd() {
    engine::Ptr<Light> keep(this);
    unscheduleUpdate();
    fading_.clear();
    removeFromParent(true);
}
