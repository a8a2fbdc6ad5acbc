#include "game/units/Light.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "game/units/Move.h"

Light* Light::lightWithPoint(const std::string& frameName, engine::Node* target,
                             engine::Color3B colour) {
    return engine::autoreleasedIfInit(
        new Light(), [&](auto& l) { return l.initWithPoint(frameName, target, colour); });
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
    // Every segment shows the same frame: one sprite stamps them all.
    stamp_ = engine::Sprite::createWithSpriteFrameName(frame_);
    if (stamp_) {
        stamp_->setBlendFunc(engine::BlendFunc::additive());
        stamp_->setColor(colour_);
    }
    // A frame without height would never reach the target.
    while (stamp_ && size.height > 0 && v.lengthSquared() > g * g) {
        const float s = static_cast<float>(0.6 + random.uniform() * 0.7);
        const float life = static_cast<float>(kSegmentStagger * static_cast<float>(laid_.size()) +
                                              random.uniform() * 0.1);
        const float spin = static_cast<float>(random.uniform() * 1000 + 1);
        fading_.push_back(laid_.size());
        laid_.push_back({{size.width * 0.5f, g}, s, life, std::remainder(spin, 360.0f), s});
        g += size.height * s * 0.4f;
    }
    elapsed_ = 0;
    scheduleUpdate();
}

void Light::update(float dt) {
    elapsed_ += dt;
    for (size_t i = 0; i < fading_.size();) {
        Segment& seg = laid_[fading_[i]];
        const float t = seg.duration > 0 ? std::min(1.0f, elapsed_ / seg.duration) : 1.0f;
        seg.shownScale = seg.scale * (1 - t);
        seg.shownOpacity = static_cast<uint8_t>(255 * (1 - t));
        seg.shownTurn = seg.turn * t;
        if (t < 1) {
            ++i;
        } else {
            // Gone for good: the later frames would only set the same values.
            fading_[i] = fading_.back();
            fading_.pop_back();
        }
    }
    if (elapsed_ >= kSegmentStagger * static_cast<float>(laid_.size())) anmEnd();
}

void Light::draw(engine::Renderer& renderer, const engine::RenderState& state) {
    engine::Sprite::draw(renderer, state);
    if (!stamp_) return;
    for (const Segment& seg : laid_) {
        stamp_->setPosition(seg.position);
        stamp_->setScale(seg.shownScale);
        stamp_->setRotation(seg.shownTurn);
        stamp_->setOpacity(seg.shownOpacity);
        stamp_->visit(renderer, state);
    }
}

void Light::anmEnd() {
    engine::Ptr<Light> keep(this);
    unscheduleUpdate();
    fading_.clear();
    removeFromParent(true);
}
