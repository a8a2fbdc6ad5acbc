#include "game/units/NumTip.h"

#include <algorithm>
#include <cstdio>

#include "engine/action/Actions.h"
#include "game/shell/AllValue.h"
#include "game/ui/GameStyle.h"

namespace {
constexpr engine::Color3B kNegative{255, 100, 100};
constexpr engine::Color3B kDefaultPositive = Palette::kYellow;
constexpr float kFontSize = 23;
constexpr float kBoxHeight = 24;
constexpr float kDrop = 20;
constexpr float kDropTime = 0.2f;
// The box is drawn in greys and tinted to stand out behind whatever colour the number has:
// light behind dark numbers, dark behind light ones.
constexpr engine::Color3B kLightBox{255, 238, 178};
constexpr engine::Color3B kDarkBox{44, 48, 60};
constexpr float kIconSize = 24;
constexpr float kIconInset = 16;

bool isDark(engine::Color3B c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b < 140;
}
}  // namespace

NumTip* NumTip::tipWithNum(int value, engine::Color3B colour, bool useColour) {
    return engine::autoreleasedIfInit(
        new NumTip(), [&](auto& t) { return t.initWithNum(value, colour, useColour); });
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
    setColor(isDark(label_->color()) ? kLightBox : kDarkBox);
    // The label fades in and out with its box.
    setCascadeOpacity(true);
    return true;
}

void NumTip::setIcon(const std::string& frame) {
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
    if (!icon) return;
    const engine::Size box = contentSize(), size = icon->contentSize();
    const float longest = std::max(size.width, size.height);
    if (longest > 0) icon->setScale(kIconSize / longest);
    icon->setPosition(kIconInset, box.height * 0.5f);
    addChild(icon);
    // The number moves right by the room the icon takes on the left.
    label_->setPosition(box.width * 0.5f + kIconInset * 0.6f, label_->position().y);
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
