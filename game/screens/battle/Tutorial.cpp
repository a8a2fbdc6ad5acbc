#include "game/screens/battle/Tutorial.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/screens/battle/TutorialMask.h"

using namespace engine;

namespace {

constexpr int kArrowZ = 99;

// Where the arrow stands for each ArrowPosType: the side of the frame (a unit
// step from its centre), its turn, and whether it bobs along x.
struct ArrowPlace {
    float sideX, sideY;
    float rotation;
    bool bobsAlongX;
};
// Indexed by the value of ArrowPosType, so the rows must keep the order left, top, right, bottom.
constexpr std::array<ArrowPlace, 4> kArrowPlaces{{
    {-1, 0, -90, true},
    {0, 1, 0, false},
    {1, 0, 90, true},
    {0, -1, 180, false},
}};

}  // namespace

Tutorial* Tutorial::create(Vec2 at, Size size, ArrowPosType arrow, Node* target, Callback callback,
                           bool tapToContinue, bool swallow) {
    return engine::autoreleasedIfInit(new Tutorial(), [&](auto& tip) {
        return tip.initTotorial(at, size, arrow, target, std::move(callback), tapToContinue,
                                swallow);
    });
}

bool Tutorial::initTotorial(Vec2 at, Size size, ArrowPosType arrow, Node* target, Callback callback,
                            bool tapToContinue, bool swallow) {
    target_ = target;
    callback_ = std::move(callback);
    tapToContinue_ = tapToContinue;
    frameAt_ = at;
    frame_ = NineSliceSprite::createWithSpriteFrameName("icon_tipBox.png");
    if (frame_) {
        frame_->setPreferredSize(size);
        frame_->setPosition(at);
        addChild(frame_);
    }
    placeArrow(at, size, arrow);
    hole_ = {static_cast<int>(at.x - size.width / 2 + kHoleShift),
             static_cast<int>(at.y + size.height / 2 - kHoleShift),
             static_cast<int>(at.x + size.width / 2 + kHoleShift),
             static_cast<int>(at.y - size.height / 2 - kHoleShift)};
    mask_ = TutorialMask::maskWithRange(hole_.left, hole_.top, hole_.right, hole_.bottom);
    addChild(mask_);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(swallow);
    setTouchEnabled(true);
    return true;
}

void Tutorial::placeArrow(Vec2 at, Size size, ArrowPosType arrow) {
    arrow_ = Sprite::createWithSpriteFrameName("icon_arrow.png");
    if (!arrow_) return;
    const ArrowPlace& place = kArrowPlaces[static_cast<size_t>(arrow) % kArrowPlaces.size()];
    const Vec2 from{at.x + place.sideX * (size.width / 2 + kArrowGap),
                    at.y + place.sideY * (size.height / 2 + kArrowGap)};
    arrow_->setRotation(place.rotation);
    addChild(arrow_, kArrowZ);
    bobArrow(from, place.bobsAlongX ? Vec2{1, 0} : Vec2{0, 1});
}

void Tutorial::bobArrow(Vec2 from, Vec2 axis) {
    arrowSpot_ = from;
    arrow_->stopAllActions();
    arrow_->setPosition(from);
    arrow_->runAction(RepeatForever::create(Sequence::create({
        EaseSineIn::create(MoveTo::create(kArrowBobTime, from - axis * kArrowBob)),
        EaseSineOut::create(MoveTo::create(kArrowBobTime, from + axis * kArrowBob)),
    })));
}

// The picture points down at rotation 0, and rotations turn clockwise.
void Tutorial::pointArrowFrom(Vec2 from) {
    if (!arrow_) return;
    const Vec2 toward = frameAt_ - from;
    const float length = std::hypot(toward.x, toward.y);
    if (length <= 0) return;
    const Vec2 axis{toward.x / length, toward.y / length};
    arrow_->setRotation(std::atan2(-axis.x, -axis.y) * 180.0f / std::numbers::pi_v<float>);
    bobArrow(from, axis);
}

void Tutorial::moveTextBox(Vec2 at) {
    if (textBox_) textBox_->setPosition(at);
    if (Node* label = getChildByTag(kLabelTag)) label->setPosition(at);
}

void Tutorial::setString(const std::string& text, Size size, TextAlignment alignment,
                         const std::string& fontName, float fontSize, Vec2 at, Color3B colour) {
    textBox_ = NineSliceSprite::createWithSpriteFrameName("numBackground.png");
    if (textBox_) {
        textBox_->setPreferredSize(size);
        textBox_->setPosition(at);
        addChild(textBox_);
        // The plate lets a trace of what it lies on through; a second one under
        // it keeps that from showing as ghost text behind the tip's own.
        if (NineSliceSprite* under =
                NineSliceSprite::createWithSpriteFrameName("numBackground.png")) {
            under->setPreferredSize(size);
            under->setPosition(size.width / 2, size.height / 2);
            textBox_->addChild(under, -1);
        }
    }
    Label* label = Label::create(text, fontName, fontSize, {size.width - 40, size.height - 40},
                                 alignment, VerticalTextAlignment::Center);
    label->setColor(colour);
    label->setPosition(at);
    addChild(label, 1, kLabelTag);
}

void Tutorial::setStringPos(int dx, int dy) {
    if (Node* label = getChildByTag(kLabelTag)) {
        label->setPosition(label->position() +
                           Vec2{static_cast<float>(dx), static_cast<float>(dy)});
    }
}

Label* Tutorial::label() const {
    return dynamic_cast<Label*>(getChildByTag(kLabelTag));
}

// Only the drawing goes: hole and mask stay, so the same spot still takes the tap.
void Tutorial::hideFrameAndArrow() {
    if (frame_) frame_->setVisible(false);
    if (arrow_) arrow_->setVisible(false);
}

// A tip closes the bar's back-key question: the two would fight over the touches.
void Tutorial::onEnter() {
    if (Scene* scene = Director::instance().runningScene())
        scene->removeChildByTag(kBackTipTag, true);
    Layer::onEnter();
}

bool Tutorial::inHole(Vec2 p) const {
    return static_cast<float>(hole_.left) < p.x && p.x < static_cast<float>(hole_.right) &&
           static_cast<float>(hole_.bottom) < p.y && p.y < static_cast<float>(hole_.top);
}

bool Tutorial::touchBegan(const Touch& /*touch*/) {
    // Takes every touch offered, since the finish is judged in touchEnded.
    return true;
}

void Tutorial::touchEnded(const Touch& touch) {
    if (!tapToContinue_ || !inHole(touch.location)) return;
    finish();
}

// A tip that only waits for time should not hold a player who has read it:
// the touches its mask swallows end it too.
void Tutorial::endOnAnyTap() {
    if (mask_) mask_->setOnSwallowedTap([this] { finish(); });
}

void Tutorial::finish() {
    setTouchEnabled(false);
    if (mask_) mask_->setOnSwallowedTap({});
    // The target may remove or replace what holds this tip; keep it alive for the call.
    Ptr<Tutorial> keep(this);
    removeFromParent(true);
    if (target_ && callback_) callback_(this);
}
