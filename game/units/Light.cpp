/*
 * Lays a beam's segments once, when it enters the field, and afterwards only derives their look
 * from the elapsed time. onEnter() measures the way to the target and fills the segment list,
 * update() advances the clock and ends the beam, and draw() moves one shared sprite through the
 * list. The target is read only on entering, so the beam does not follow one that moves later.
 */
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
    // Anchored at the middle of its lower edge, the beam turns about the point it is fired from.
    setAnchorPoint({0.5f, 0});
    frame_ = frameName;
    target_ = target;
    colour_ = colour;
    return true;
}

void Light::onEnter() {
    engine::Sprite::onEnter();
    setOpacity(0);
    // Both ends are taken to world space because the target may hang under another parent than the
    // beam.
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
    // Segments step on by at least 0.24 of the frame's height: room for the
    // most the beam can lay, made at once.
    if (stamp_ && size.height > 0) {
        laid_.reserve(static_cast<size_t>(v.length() / (size.height * 0.24f)) + 2);
    }
    // A frame without height would never reach the target.
    while (stamp_ && size.height > 0 && v.lengthSquared() > g * g) {
        // The scale runs from 0.6 to 1.3, and the next segment starts 0.4 of the scaled height
        // further on. With a frame 40 high and a scale of 1, the first segment lies at 20 and the
        // second at 36.
        const float s = static_cast<float>(0.6 + random.uniform() * 0.7);
        const float life = static_cast<float>(kSegmentStagger * static_cast<float>(laid_.size()) +
                                              random.uniform() * 0.1);
        const float spin = static_cast<float>(random.uniform() * 1000 + 1);
        // Whole turns are dropped, leaving an angle from -180 to 180: a spin of 700 becomes -20.
        laid_.push_back({{size.width * 0.5f, g}, s, life, std::remainder(spin, 360.0f)});
        g += size.height * s * 0.4f;
    }
    elapsed_ = 0;
    asLaid_ = true;
    scheduleUpdate();
}

void Light::update(float dt) {
    elapsed_ += dt;
    asLaid_ = false;
    // Time is allotted by count, so 25 segments give the beam one second; a beam with no segments
    // ends on its first update.
    if (elapsed_ >= kSegmentStagger * static_cast<float>(laid_.size())) anmEnd();
}

void Light::draw(engine::Renderer& renderer, const engine::RenderState& state) {
    engine::Sprite::draw(renderer, state);
    if (!stamp_) return;
    for (const Segment& seg : laid_) {
        // Each segment shrinks, fades and turns over its own duration.
        const float t = asLaid_            ? 0.0f
                        : seg.duration > 0 ? std::min(1.0f, elapsed_ / seg.duration)
                                           : 1.0f;
        stamp_->setPosition(seg.position);
        stamp_->setScale(seg.scale * (1 - t));
        stamp_->setRotation(asLaid_ ? 0.0f : seg.turn * t);
        stamp_->setOpacity(static_cast<uint8_t>(255 * (1 - t)));
        stamp_->visit(renderer, state);
    }
}

void Light::anmEnd() {
    // Removal from the parent may drop the last reference, so the beam holds itself until the call
    // returns.
    engine::Ptr<Light> keep(this);
    unscheduleUpdate();
    removeFromParent(true);
}
