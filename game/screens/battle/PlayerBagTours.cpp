// The build bar's tutorial tips: the new-tank tip, the upgrade-panel tour and
// the special-weapon tour.

#include "game/screens/battle/PlayerBagLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSliceSprite.h"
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
// Raised over a panel, the new-tank text stands this far into the panel's top, on its rim.
constexpr float kPanelRimCovered = 8;
constexpr int kBombPlusOne = 3;
constexpr float kBombGlowScale = 0.4f;
// Fractions of the button's size, not points: a button of 100 by 100 gets the glow at (50, 22).
constexpr Vec2 kBombGlowAt{0.5f, 0.22f};
// In the battle bar this moves the arrow tip's text from (430, 216) to (450, 200), while the box
// behind it stays.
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
// In a tall window the frame and the text of a row rise by the same amount: 44 in the first row
// (350 to 394, 610 to 654), 162 in the last (906 to 1068, 776 to 938). Keep the two differences
// equal when changing a row, or the text drifts away from its frame.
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
// The centres are 174 apart and the frames 170 wide, so neighbouring frames leave 4 points between
// them. Only the last row swallows: its tap stops at the tip, and picking a weapon is left to
// tutorial_bomb_4.
constexpr std::array<BombRow, 3> kBombTour{{
    {{168, 70}, TEXT_TUTORIAL_BOMB_1, false},
    {{342, 70}, TEXT_TUTORIAL_BOMB_2, false},
    {{516, 70}, TEXT_TUTORIAL_BOMB_3, true},
}};

// One tap-to-continue tip of the bar.
struct BarTip {
    // In window points, because Tutorial compares its hole with the touch location directly,
    // without converting it to the bar's space.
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
    // One test decides both heights, so frame and text come from the same column: the second row
    // gives 652 and 850 at a window height of 1136, but 572 and 770 at 960.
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

// Where a bar tip's origin lies in the bar: tips stand at (-W / 2, kTipBarY).
Vec2 barTipOrigin() {
    return {-0.5f * window().width, kTipBarY};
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
    bar->steerArrowOffCounters(tip, barTipOrigin());
    return tip;
}

// The arrow picture is 44 x 56 and bobs 7 along its length; it keeps a few
// points from the counters' ink.
constexpr float kArrowHalfWidth = 22;
constexpr float kArrowHalfLength = 28 + Tutorial::kArrowBob;
constexpr float kCounterClearance = 4;
constexpr float kCounterRowHalfHeight = 24;

struct Span {
    float from, to;
};

// How wide a text is in a face, at a size.
float textWidth(const std::string& text, const std::string& font, float size) {
    Label* probe = Label::create(text, font, size);
    return probe ? probe->contentSize().width : 0;
}

Span across(const Node* node) {
    const float half = 0.5f * node->contentSize().width * std::abs(node->scaleX());
    return {node->position().x - half, node->position().x + half};
}

}  // namespace

// The counters' ink on their row, from left to right: the gold icon, the gold
// digits (as wide as the capacity, the most they can show), the slash, the
// capacity, the gem icon and the gems with room for one digit more.
Vec2 PlayerBagLayer::arrowSpotClearOfCounters(Vec2 spot) const {
    if (std::abs(spot.y - kCounterY) >= kArrowHalfLength + kCounterRowHalfHeight) return spot;
    std::vector<Span> taken;
    if (goldIcon_) taken.push_back(across(goldIcon_));
    if (gemIcon_) taken.push_back(across(gemIcon_));
    if (goldLabel_) {
        const float digits =
            textWidth(number(getMaxMoney()), goldLabel_->fontName(), goldLabel_->fontSize());
        taken.push_back({kGoldRightX - digits, kGoldRightX});
    }
    if (slashLabel_) {
        const float half = 0.5f * textWidth(slashLabel_->string(), slashLabel_->fontName(),
                                            slashLabel_->fontSize());
        taken.push_back({slashLabel_->position().x - half, slashLabel_->position().x + half});
    }
    for (const Label* label : {maxLabel_, gemLabel_}) {
        if (!label) continue;
        const std::string text = label == gemLabel_ ? label->string() + "0" : label->string();
        const float left = label->position().x;
        taken.push_back({left, left + textWidth(text, label->fontName(), label->fontSize())});
    }
    const float half = kArrowHalfWidth + kCounterClearance;
    const auto clear = [&](float x) {
        return std::none_of(taken.begin(), taken.end(),
                            [&](const Span& s) { return x + half > s.from && x - half < s.to; });
    };
    if (clear(spot.x)) return spot;
    // The clear stretches between the counters and the window's edges; an arrow
    // stands in the middle of one between two counters, or as near its place as
    // it can at an edge.
    std::sort(taken.begin(), taken.end(),
              [](const Span& a, const Span& b) { return a.from < b.from; });
    const float edge = 0.5f * window().width;
    std::vector<float> spots;
    float from = -edge;
    for (size_t i = 0; i <= taken.size(); ++i) {
        const float to = i < taken.size() ? taken[i].from : edge;
        if (to - from >= 2 * half) {
            const bool inner = i > 0 && i < taken.size();
            spots.push_back(inner ? 0.5f * (from + to)
                                  : std::clamp(spot.x, from + half, to - half));
        }
        if (i < taken.size()) from = std::max(from, taken[i].to);
    }
    if (spots.empty()) return spot;
    const float nearest = *std::min_element(spots.begin(), spots.end(), [&](float a, float b) {
        return std::abs(a - spot.x) < std::abs(b - spot.x);
    });
    return {nearest, spot.y};
}

void PlayerBagLayer::steerArrowOffCounters(Tutorial* tip, Vec2 tipOrigin) const {
    if (!tip || !tip->arrow() || !tip->arrow()->isVisible()) return;
    const Vec2 spot = tip->arrowSpot() + tipOrigin;
    const Vec2 clear = arrowSpotClearOfCounters(spot);
    if (clear.x != spot.x || clear.y != spot.y) tip->pointArrowFrom(clear - tipOrigin);
}

// In a window 640 wide the tip stands at (-320, -120) in the bar, which makes its own coordinates
// window points. Without this shift the drawn frame would part from the spot that takes the tap. A
// null tip from a failed create is accepted and adds nothing.
void PlayerBagLayer::addBarTip(Node* tip) {
    if (!tip) return;
    tip->setPosition(-0.5f * window().width, kTipBarY);
    addChild(tip, kTipZ, kTipTag);
}

// A tapped tip detaches itself before its step runs, so the steps that call this clear only what
// else still carries the tag.
void PlayerBagLayer::removeBarTip() {
    removeChildByTag(kTipTag);
}

// The frame lies on the button; the same tap selects the tank and clears its mark.
void PlayerBagLayer::showNewTankTip(Button* button) {
    tutorialStepOpen_ = true;
    const Vec2 b = button->position();
    const std::string text = std::string(Texts::get(TEXT_TUTORIAL_NEW_TANK)) + "\n" +
                             Texts::get(static_cast<TextId>(TEXT_HELP_TANK_1 + button->tag() - 1));
    Tutorial* tip = makeBarTip({{b.x + 0.5f * window().width, b.y + kNewTankTipAbove.y},
                                kNewTankFrame,
                                ARROW_TOP,
                                text,
                                kNewTankText,
                                {kNewTankTextX, b.y + kNewTankTextAbove},
                                kNewTankTipColour,
                                false},
                               this, &PlayerBagLayer::censorTutorial);
    newTankTip_ = tip;
    addBarTip(tip);
}

void PlayerBagLayer::raiseNewTankTextOver(const Node& panel, Rect box) {
    const Ptr<Node> shown = std::move(newTankTip_);
    newTankTip_ = nullptr;
    auto* tip = dynamic_cast<Tutorial*>(shown.get());
    if (!tip || tip->parent() != this || !tip->textBox() || box.size.height <= 0) return;
    const Vec2 top = tip->convertToNodeSpace(
        panel.convertToWorldSpace({box.midX(), box.maxY() - kPanelRimCovered}));
    const Vec2 at = tip->textBox()->position();
    tip->moveTextBox({at.x, top.y + 0.5f * tip->textBox()->contentSize().height});
}

void PlayerBagLayer::censorTutorial(Node* /*tip*/) {
    tutorialStepOpen_ = true;
    // Slot 2 is set once the upgrade tour has reached its last tip. With no tour left to show, the
    // open flag drops, unless a waiting weapon tour starts at once and raises it again.
    if (Data::GET_HAVE_TUTORIAL(2)) {
        tutorialStepOpen_ = false;
        if (bombTourWaiting_) startBombTour();
        return;
    }
    addBarTip(makeBarTip(tourTip(kUpgradeTour[0]), this, &PlayerBagLayer::tutorial_2));
}

// Each step puts up the next tip and names the step after it as that tip's callback, so the tour
// advances by one tip per tap.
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
    // The waiting flag is read while the tip is built, to choose its callback, and again at the
    // tap in bombTourAfterOthers, since it may have been cleared in between.
    addBarTip(makeBarTip(tourTip(kUpgradeTour[3]), this,
                         bombTourWaiting_ ? &PlayerBagLayer::bombTourAfterOthers : nullptr));
    // Saved as soon as the last tip is up, not at its tap, so leaving the game at this point does
    // not bring the tour back.
    Data::SET_HAVE_TUTORIAL(2, true);
    flush();
    tutorialStepOpen_ = false;
}

void PlayerBagLayer::bombTourAfterOthers(Node* /*tip*/) {
    if (bombTourWaiting_) startBombTour();
}

// The first tap on the page arrow also slides the weapon page in.
void PlayerBagLayer::startBombTour() {
    // Cleared first, so a callback still pending in bombTourAfterOthers cannot start the tour a
    // second time.
    bombTourWaiting_ = false;
    tutorialStepOpen_ = true;
    // Built without makeBarTip because the text may still be shifted. Swallow is false so that the
    // tap also reaches the page arrow, which brings in the buttons the next tips point at.
    Tutorial* tip = Tutorial::create(kBombArrowTipAt, kBombArrowFrame, ARROW_LEFT, this,
                                     &PlayerBagLayer::tutorial_bomb_1, true, false);
    if (!tip) return;
    tip->setString(Texts::get(TEXT_TUTORIAL_BOMB_ARROW), kBombArrowText, TextAlignment::Left,
                   GameFonts::kBold, kTipFontSize, kBombArrowTextAt, kTipColour);
    // Must follow setString: setStringPos looks the label up by its tag and does nothing before it
    // exists.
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
    // Slot 3 is set only here, so a weapon tour broken off earlier is not recorded as done by
    // these steps.
    Data::SET_HAVE_TUTORIAL(3, true);
    const int count = saturatingAdd(bombCount(1), kBombPlusOne);
    // Stored and flushed before the button is looked up, so the gift is kept even when the bar has
    // no such button and the step returns early. A count of 2 is saved as 5.
    Data::SET_BOMB_COUNT(1, count);
    flush();
    tutorialStepOpen_ = false;
    auto* button = dynamic_cast<Button*>(getChildByTag(kBombTagBase + 1));
    if (!button) return;
    // The label on the button is rewritten by hand to match the count just saved.
    if (auto* label = dynamic_cast<Label*>(button->getChildByTag(kCountTag)))
        label->setString(number(count));
    if (ParticleSystem* glow = ParticleSystem::create("plist/upgrade_bt_effect.plist")) {
        const Size size = button->contentSize();
        glow->setPosition(kBombGlowAt.x * size.width, kBombGlowAt.y * size.height);
        glow->setScale(kBombGlowScale);
        glow->setAutoRemoveOnFinish(true);
        // As a child of the button the glow moves with it, and it removes itself when its
        // particles are done.
        button->addChild(glow);
    }
    selectBomb(button);
}
