#include "game/units/NumTip.h"

#include <algorithm>
#include <cstdio>

#include "engine/action/Actions.h"
#include "game/shell/AllValue.h"

namespace {
constexpr engine::Color3B kNegative{255, 100, 100};
constexpr engine::Color3B kDefaultPositive{255, 255, 0};
constexpr float kFontSize = 23;
constexpr float kBoxHeight = 24;
constexpr float kDrop = 20;
constexpr float kDropTime = 0.2f;
}  // namespace

NumTip* NumTip::tipWithNum(int value, engine::Color3B colour, bool useColour) {
    NumTip* t = new NumTip();
    if (!t->initWithNum(value, colour, useColour)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool NumTip::initWithNum(int value, engine::Color3B colour, bool useColour) {
    if (!setSpriteFrame("gemTip_box.png")) return false;
    char text[16];
    std::snprintf(text, sizeof text, value < 1 ? "%d" : "+%d", value);
    const engine::Size box = contentSize();
    label_ =
        engine::Label::create(text, AllValue::digitFont(), kFontSize, {},
                              engine::TextAlignment::Center, engine::VerticalTextAlignment::Center);
    // A number never wraps: one wider than the box keeps its line and shrinks
    // to the box's width.
    const float lineWidth = label_->contentSize().width;
    label_->setDimensions({std::max(box.width, lineWidth), kBoxHeight});
    if (lineWidth > box.width) label_->setScale(box.width / lineWidth);
    label_->setColor(value < 1 ? kNegative : (useColour ? colour : kDefaultPositive));
    label_->setPosition(box.width * 0.5f, box.height * 0.5f + 1);
    addChild(label_);
    // The label fades in and out with its box.
    setCascadeOpacity(true);
    return true;
}

void NumTip::onEnter() {
    engine::Sprite::onEnter();
    setOpacity(0);
    const engine::Vec2 home = position();
    setPosition(home + engine::Vec2{0, kDrop});
    runAction(engine::Spawn::create(
        {engine::EaseBackOut::create(engine::MoveBy::create(kDropTime, {0, -kDrop})),
         engine::FadeIn::create(kDropTime)}));
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kLifetime), engine::RemoveSelf::create()}));
}
