#include "game/units/NumTip.h"

#include <cstdio>

#include "game/shell/AllValue.h"
#include "game/units/BattleTweens.h"
#include "game/units/UnitArt.h"

namespace {
constexpr engine::Color3B kNegative{255, 100, 100};
constexpr engine::Color3B kDefaultPositive{255, 255, 0};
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
    const auto size = unitFrameSize("gemTip_box.png");
    if (!size) return false;
    setContentSize(*size);
    setAnchorPoint({0.5f, 0.5f});
    char text[16];
    std::snprintf(text, sizeof text, value < 1 ? "%d" : "+%d", value);
    text_ = text;
    textColour_ = value < 1 ? kNegative : (useColour ? colour : kDefaultPositive);
    font_ = AllValue::digitFont();
    return true;
}

void NumTip::onEnter() {
    engine::Node::onEnter();
    setOpacity(0);
    const engine::Vec2 home = position();
    setPosition(home + engine::Vec2{0, kDrop});
    runAction(EasedMoveTo::create(kDropTime, home, Ease::BackOut));
    runAction(CallAfter::create(kDropTime, [this] { setOpacity(255); }));
    runAction(CallAfter::create(kLifetime, [this] {
        engine::Ptr<NumTip> keep(this);
        removeFromParent(true);
    }));
}
