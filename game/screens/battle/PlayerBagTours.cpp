// The build bar's tutorial tips: the new-tank tip, the upgrade-panel tour and
// the special-weapon tour.

#include "game/screens/battle/PlayerBagLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/data/Data.h"
#include "game/data/Saturating.h"
#include "game/screens/battle/PlayerBagParts.h"
#include "game/screens/battle/Tutorial.h"
#include "game/ui/Button.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Texts.h"

using namespace engine;
using namespace player_bag;

// --- tutorial tips ---

namespace {

constexpr float kTipFontSize = 24;
constexpr float kTallHeight = 1136;
const Color3B kTipColour{0, 255, 255};
const Color3B kNewTankTipColour{200, 200, 150};
const Color3B kBombTipColour{215, 165, 127};
// Bar tips stand here in the bar, which puts their origin at the window's
// when the bar is raised; their coordinates are window points.
constexpr float kTipBarY = -120;
constexpr Vec2 kNewTankTipAbove{0, 120};
constexpr Size kNewTankFrame{102, 132};
constexpr Size kNewTankText{520, 220};
constexpr float kNewTankTextX = 320;
constexpr float kNewTankTextAbove = 360;
constexpr int kBombPlusOne = 3;
constexpr float kBombGlowScale = 0.4f;
constexpr Vec2 kBombGlowAt{0.5f, 0.22f};
constexpr Vec2 kBombTextShiftInBattle{20, -16};

// One row of the upgrade-panel tour; y values for short and tall windows.
struct TourRow {
    float x, y, yTall;
    Size size;
    ArrowPosType arrow;
    TextId text;
    Size textSize;
    float textX, textY, textYTall;
};
constexpr std::array<TourRow, 4> kUpgradeTour{{
    {320, 350, 394, {540, 272}, ARROW_TOP, TEXT_TUTORIAL_UPGRADE_1, {520, 200}, 320, 610, 654},
    {320, 572, 652, {530, 190}, ARROW_TOP, TEXT_TUTORIAL_UPGRADE_2, {520, 160}, 320, 770, 850},
    {320, 748, 856, {520, 188}, ARROW_BOTTOM, TEXT_TUTORIAL_UPGRADE_3, {520, 160}, 320, 510, 618},
    {512, 906, 1068, {190, 96}, ARROW_LEFT, TEXT_TUTORIAL_UPGRADE_4, {280, 155}, 462, 776, 938},
}};

// The special-weapon tour: the page arrow, then each weapon button of the slid-in page.
struct BombRow {
    Vec2 at;
    TextId text;
    bool swallow;
};
constexpr Vec2 kBombArrowTipAt{606, 68};
constexpr Size kBombArrowFrame{80, 128};
constexpr Size kBombArrowText{400, 155};
// Raised above the gold and gem counters, which the bar shows right under it.
constexpr Vec2 kBombArrowTextAt{430, 300};
constexpr Size kBombFrame{170, 124};
constexpr Size kBombText{520, 200};
constexpr Vec2 kBombTextAt{320, 320};
constexpr std::array<BombRow, 3> kBombTour{{
    {{168, 70}, TEXT_TUTORIAL_BOMB_1, false},
    {{342, 70}, TEXT_TUTORIAL_BOMB_2, false},
    {{516, 70}, TEXT_TUTORIAL_BOMB_3, true},
}};

// One tap-to-continue tip of the bar.
struct BarTip {
    Vec2 at;
    Size size;
    ArrowPosType arrow;
    std::string text;
    Size textSize;
    Vec2 textAt;
    Color3B colour;
    bool swallow;
};

BarTip tourTip(const TourRow& row) {
    const bool tall = window().height >= kTallHeight;
    return {{row.x, tall ? row.yTall : row.y},
            row.size,
            row.arrow,
            Texts::get(row.text),
            row.textSize,
            {row.textX, tall ? row.textYTall : row.textY},
            kTipColour,
            true};
}

BarTip bombTip(const BombRow& row) {
    return {row.at,    kBombFrame,  ARROW_TOP,      Texts::get(row.text),
            kBombText, kBombTextAt, kBombTipColour, row.swallow};
}

// A null step: the tap only ends the tip.
Tutorial* makeBarTip(const BarTip& plan, PlayerBagLayer* bar, void (PlayerBagLayer::*step)(Node*)) {
    Tutorial* tip =
        step ? Tutorial::create(plan.at, plan.size, plan.arrow, bar, step, true, plan.swallow)
             : Tutorial::create(plan.at, plan.size, plan.arrow, nullptr, nullptr, true,
                                plan.swallow);
    if (!tip) return nullptr;
    tip->setString(plan.text, plan.textSize, TextAlignment::Left, GameFonts::kBold, kTipFontSize,
                   plan.textAt, plan.colour);
    return tip;
}

}  // namespace

void PlayerBagLayer::addBarTip(Node* tip) {
    if (!tip) return;
    tip->setPosition(-0.5f * window().width, kTipBarY);
    addChild(tip, kTipZ, kTipTag);
}

void PlayerBagLayer::removeBarTip() {
    removeChildByTag(kTipTag);
}

// The frame lies on the button; the same tap selects the tank and clears its mark.
void PlayerBagLayer::showNewTankTip(Button* button) {
    tutorialStepOpen_ = true;
    const Vec2 b = button->position();
    const std::string text = std::string(Texts::get(TEXT_TUTORIAL_NEW_TANK)) + "\n" +
                             Texts::get(static_cast<TextId>(TEXT_HELP_TANK_1 + button->tag() - 1));
    addBarTip(makeBarTip({{b.x + 0.5f * window().width, b.y + kNewTankTipAbove.y},
                          kNewTankFrame,
                          ARROW_TOP,
                          text,
                          kNewTankText,
                          {kNewTankTextX, b.y + kNewTankTextAbove},
                          kNewTankTipColour,
                          false},
                         this, &PlayerBagLayer::censorTutorial));
}

void PlayerBagLayer::censorTutorial(Node* /*tip*/) {
    tutorialStepOpen_ = true;
    if (Data::GET_HAVE_TUTORIAL(2)) {
        tutorialStepOpen_ = false;
        if (bombTourWaiting_) startBombTour();
        return;
    }
    addBarTip(makeBarTip(tourTip(kUpgradeTour[0]), this, &PlayerBagLayer::tutorial_2));
}

void PlayerBagLayer::tutorial_2(Node* /*tip*/) {
    removeBarTip();
    addBarTip(makeBarTip(tourTip(kUpgradeTour[1]), this, &PlayerBagLayer::tutorial_3));
}

void PlayerBagLayer::tutorial_3(Node* /*tip*/) {
    removeBarTip();
    addBarTip(makeBarTip(tourTip(kUpgradeTour[2]), this, &PlayerBagLayer::tutorial_4));
}

// The last tip of the tour only ends; a weapon tour that waited follows it.
void PlayerBagLayer::tutorial_4(Node* /*tip*/) {
    removeBarTip();
    addBarTip(makeBarTip(tourTip(kUpgradeTour[3]), this,
                         bombTourWaiting_ ? &PlayerBagLayer::bombTourAfterOthers : nullptr));
    Data::SET_HAVE_TUTORIAL(2, true);
    flush();
    tutorialStepOpen_ = false;
}

void PlayerBagLayer::bombTourAfterOthers(Node* /*tip*/) {
    if (bombTourWaiting_) startBombTour();
}

// The first tap on the page arrow also slides the weapon page in.
void PlayerBagLayer::startBombTour() {
    bombTourWaiting_ = false;
    tutorialStepOpen_ = true;
    Tutorial* tip = Tutorial::create(kBombArrowTipAt, kBombArrowFrame, ARROW_LEFT, this,
                                     &PlayerBagLayer::tutorial_bomb_1, true, false);
    if (!tip) return;
    tip->setString(Texts::get(TEXT_TUTORIAL_BOMB_ARROW), kBombArrowText, TextAlignment::Left,
                   GameFonts::kBold, kTipFontSize, kBombArrowTextAt, kTipColour);
    if (type_ == BAG_BATTLE)
        tip->setStringPos(static_cast<int>(kBombTextShiftInBattle.x),
                          static_cast<int>(kBombTextShiftInBattle.y));
    addBarTip(tip);
}

void PlayerBagLayer::tutorial_bomb_1(Node* /*tip*/) {
    removeBarTip();
    // A tap on the framed spot but beside the narrow arrow ends the tip without
    // pressing the arrow; the page then slides in all the same, so the tips that
    // follow show weapons and not the tank page.
    auto* arrow = dynamic_cast<Button*>(getChildByTag(kArrowTag));
    if (arrow && arrow->getTouchEnabled() && arrow->position().x > kPageFlipX) btnsAnm(arrow);
    addBarTip(makeBarTip(bombTip(kBombTour[0]), this, &PlayerBagLayer::tutorial_bomb_2));
}

void PlayerBagLayer::tutorial_bomb_2(Node* /*tip*/) {
    removeBarTip();
    addBarTip(makeBarTip(bombTip(kBombTour[1]), this, &PlayerBagLayer::tutorial_bomb_3));
}

void PlayerBagLayer::tutorial_bomb_3(Node* /*tip*/) {
    removeBarTip();
    addBarTip(makeBarTip(bombTip(kBombTour[2]), this, &PlayerBagLayer::tutorial_bomb_4));
}

// The tour's gift: three Super bombs, past the carrying capacity if need be,
// and the Super bomb picked as if its button had been pressed.
void PlayerBagLayer::tutorial_bomb_4(Node* /*tip*/) {
    Data::SET_HAVE_TUTORIAL(3, true);
    const int count = saturatingAdd(bombCount(1), kBombPlusOne);
    Data::SET_BOMB_COUNT(1, count);
    flush();
    tutorialStepOpen_ = false;
    auto* button = dynamic_cast<Button*>(getChildByTag(kBombTagBase + 1));
    if (!button) return;
    if (auto* label = dynamic_cast<Label*>(button->getChildByTag(kCountTag)))
        label->setString(number(count));
    if (ParticleSystem* glow = ParticleSystem::create("plist/upgrade_bt_effect.plist")) {
        const Size size = button->contentSize();
        glow->setPosition(kBombGlowAt.x * size.width, kBombGlowAt.y * size.height);
        glow->setScale(kBombGlowScale);
        glow->setAutoRemoveOnFinish(true);
        button->addChild(glow);
    }
    selectBomb(button);
}
