/*
 * Draws two streak copies through a mask into a render target and shows that target as the
 * sprite's own texture. Creation already draws one picture, so the sprite is filled before any
 * run. From startRun on, each update shifts both streaks and redraws; endRun pauses this, and
 * leaving the scene ends it.
 */
#include "game/ui/MaskSprite.h"

#include "engine/core/Director.h"

using namespace engine;

MaskSprite* MaskSprite::maskWithFrameName(const std::string& streakFrame,
                                          const std::string& maskFrame) {
    auto* sprite = new MaskSprite();
    if (!sprite->initWithFrameName(streakFrame, maskFrame)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool MaskSprite::initWithFrameName(const std::string& streakFrame, const std::string& maskFrame) {
    streakA_ = Sprite::createWithSpriteFrameName(streakFrame);
    streakB_ = Sprite::createWithSpriteFrameName(streakFrame);
    mask_ = Sprite::createWithSpriteFrameName(maskFrame);
    if (!streakA_ || !streakB_ || !mask_) return false;
    streakB_->setScaleX(-streakB_->scaleX());
    maskSize_ = mask_->contentSize();
    target_ = RenderTexture::create(static_cast<int>(maskSize_.width),
                                    static_cast<int>(maskSize_.height));
    if (!target_) return false;

    Size streak = streakA_->contentSize();
    mask_->setPosition(maskSize_.width / 2, maskSize_.height / 2);
    streakA_->setPosition(streak.width / 2, streak.height / 2);
    // With mask and streak both 100 wide, A starts at 50 and B at -50, edge to edge.
    streakB_->setPosition(-maskSize_.width / 2, streakA_->position().y);

    // The mask lays down its alpha; the streaks then keep only what falls on it.
    mask_->setBlendFunc(BlendFunc::copy());
    streakA_->setBlendFunc(BlendFunc::maskedByDestination());
    streakB_->setBlendFunc(BlendFunc::maskedByDestination());

    updateTexture();
    return true;
}

void MaskSprite::updateTexture() {
    // Cleared first: a trimmed mask frame does not cover the whole target.
    target_->beginWithClear({0, 0, 0, 0});
    // The mask has to go first, as the streaks blend against the alpha already in the target.
    target_->drawNode(mask_.get());
    target_->drawNode(streakA_.get());
    target_->drawNode(streakB_.get());
    target_->end();
    setTexture(target_->texture());
    setFlippedY(true);
}

void MaskSprite::advance(Sprite* streak) const {
    float x = streak->position().x + 1;
    // For a mask 100 wide, a streak reaching 150 goes back to -50, so a lap takes 200 updates.
    if (x >= maskSize_.width * 1.5f) x = -maskSize_.width / 2;
    streak->setPosition(x, streak->position().y);
}

// dt is not used, so the speed follows the frame rate.
void MaskSprite::update(float dt) {
    advance(streakA_.get());
    advance(streakB_.get());
    updateTexture();
}

void MaskSprite::startRun() {
    if (!scheduled_) {
        scheduleUpdate(0);
        scheduled_ = true;
    } else {
        Director::instance().scheduler().resumeTarget(static_cast<Node*>(this));
    }
}

void MaskSprite::endRun() {
    Director::instance().scheduler().pauseTarget(static_cast<Node*>(this));
}

void MaskSprite::onExit() {
    // The objects stay until the sprite goes, so it can enter a scene again.
    if (scheduled_) unscheduleUpdate();
    // Cleared so that startRun after a new entry schedules again instead of resuming an update
    // that is gone.
    scheduled_ = false;
    Sprite::onExit();
}
