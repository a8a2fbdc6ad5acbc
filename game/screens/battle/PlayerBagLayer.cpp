/*
 * Runs the bar of tank and bomb buttons shown both at home and in battle, with the gold and gem
 * counters above a mirrored console. Stored levels are repaired before any of it is built, because
 * icons, prices and limits are looked up by them. Each button is a child of the bar and also held
 * in a list, and its tag carries its kind, which is how presses and later refreshes find their way
 * back. The bar slides up into place, joins the window stack there and answers the back key only
 * while it is on top.
 */
#include "game/screens/battle/PlayerBagLayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/battle/BagTables.h"
#include "game/data/Data.h"
#include "game/data/LevelRepair.h"
#include "game/screens/battle/PlayerBagParts.h"
#include "game/screens/battle/Tutorial.h"
#include "game/shell/LoadingScene.h"
#include "game/ui/Button.h"
#include "game/ui/ClickSound.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Globals.h"
#include "game/ui/Texts.h"
#include "game/ui/TipWindow.h"
#include "game/units/BattleSound.h"

using namespace engine;
using namespace player_bag;

PlayerBagLayer::~PlayerBagLayer() = default;

// Builds the row in a fixed order: levels first, since the counters and buttons read them, and
// bombs after tanks, since the bomb tour waits if a new tank's tip is already up. The bar's origin
// is at the middle of the window, so children use -0.5 to 0.5 of the width.
bool PlayerBagLayer::initRow() {
    setTag(kTag);
    repairLevels();
    buildBackground();
    buildCounters();
    buildTankButtons();
    if (Data::LOAD(KEY_BOMBS_UNLOCKED) != 0) buildBombButtons();
    setPosition(0.5f * window().width, kCreatedY);
    return true;
}

// Stored levels outside their tables are put back in range before anything reads them.
void PlayerBagLayer::repairLevels() {
    // Ties the level limits used here to those the repair uses: if one table grows without the
    // other, the build stops.
    static_assert(kMaxGoldLevel == kStoredCapacityLevels.highest &&
                  kTankLevels == kStoredTankLevels.highest);
    // Written to disk only when a level was really changed.
    if (repairStoredLevels()) flush();
}

void PlayerBagLayer::buildBackground() {
    const float w = window().width;
    if (Sprite* right = Sprite::createWithSpriteFrameName("dijia.png")) {
        // Hung by its right edge half a point past the centre, this piece covers the left side,
        // whatever its name says. The mirrored one below starts half a point before the centre, so
        // the two overlap by one point and leave no seam.
        right->setAnchorPoint({1, 0.5f});
        right->setPosition(0.5f, -17);
        addChild(right);
        consoleHalves_[0] = right;
    }
    if (Sprite* left = Sprite::createWithSpriteFrameName("dijia.png")) {
        left->setAnchorPoint({1, 0.5f});
        left->setScaleX(-1);
        left->setPosition(-0.5f, -17);
        addChild(left);
        consoleHalves_[1] = left;
    }
    if (Sprite* plate = Sprite::createWithSpriteFrameName("numBackground.png")) {
        plate->setPosition(kNumBackgroundX * w, kCounterY);
        addChild(plate);
    }
    if (Sprite* left = Sprite::createWithSpriteFrameName("dijia2.png")) {
        left->setAnchorPoint({0, 0.5f});
        left->setPosition(-0.5f * w, -10);
        addChild(left, -1);
    }
    if (Sprite* right = Sprite::createWithSpriteFrameName("dijia2.png")) {
        right->setAnchorPoint({0, 0.5f});
        // The same picture mirrored about its anchor, so it reaches inwards from the window's
        // right edge.
        right->setScaleX(-1);
        right->setPosition(0.5f * w, -10);
        addChild(right, -1);
    }
}

// Gives the rectangle, in world coordinates, that the console is certain to hide completely, or an
// empty one whenever that is in doubt. A result that is too small costs nothing in correctness;
// one too large would claim cover that is not there.
Rect PlayerBagLayer::coveredRect() const {
    if (!parent()) return {};
    // One hidden ancestor hides the bar as well, so the whole chain up to the root is checked.
    for (const Node* n = this; n; n = n->parent()) {
        if (!n->isVisible()) return {};
    }
    float minX[2], maxX[2];
    // Height starts unbounded and shrinks to what both halves share. The horizontal ranges are
    // kept apart, because they have to be joined, not intersected.
    float minY = -std::numeric_limits<float>::max(), maxY = std::numeric_limits<float>::max();
    for (int i = 0; i < 2; ++i) {
        const Sprite* half = consoleHalves_[i];
        // Any of these lets the background show through: a half that is missing, detached, hidden,
        // without texture, partly faded or blended in another way.
        if (!half || half->parent() != this || !half->isVisible() || !half->texture() ||
            half->displayedOpacity() != 255 || half->blendFunc() != BlendFunc::normal())
            return {};
        const AffineTransform t = half->nodeToWorldTransform();
        // A turned or slanted half would not fill its bounding box.
        if (!t.isAxisAligned()) return {};
        const Vec2 a = t.apply({0, 0});
        // Only the lowest kConsoleOpaqueRows of the picture count as solid. The min and max that
        // follow are needed because the mirrored half's corners come out with left and right
        // swapped.
        const Vec2 b = t.apply({half->contentSize().width, float(kConsoleOpaqueRows)});
        minX[i] = std::min(a.x, b.x), maxX[i] = std::max(a.x, b.x);
        minY = std::max(minY, std::min(a.y, b.y)), maxY = std::min(maxY, std::max(a.y, b.y));
    }
    const int lo = minX[0] <= minX[1] ? 0 : 1, hi = 1 - lo;
    // Halves that just touch still pass; only a real gap between them fails.
    if (minX[hi] > maxX[lo]) return {};  // the halves apart
    // Three pixels in from each edge, so no renderer's rounding takes in one it does not cover.
    const float scale = Director::instance().contentScale();
    // At a scale of 1 the margin is 3 points; at 2 it would be 1.5 and is raised to 2. The lower
    // bound on the scale avoids a division by zero.
    const float margin = std::max(2.0f, 3.0f / std::max(scale, 1e-3f));
    const float x0 = minX[lo] + margin, x1 = std::max(maxX[lo], maxX[hi]) - margin;
    const float y0 = minY + margin, y1 = maxY - margin;
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

void PlayerBagLayer::buildCounters() {
    goldIcon_ = Sprite::createWithSpriteFrameName("icon_stone.png");
    // The resting place is recorded even if the picture is missing; the gem label below is
    // positioned from its icon's.
    goldIconHome_ = {kGoldIconX, kCounterY};
    if (goldIcon_) {
        goldIcon_->setPosition(goldIconHome_);
        addChild(goldIcon_, 1, kGoldIconTag);
    }
    gemIcon_ = Sprite::createWithSpriteFrameName("icon_gem.png");
    gemIconHome_ = {kGemIconX, kCounterY};
    if (gemIcon_) {
        gemIcon_->setPosition(gemIconHome_);
        addChild(gemIcon_, 1, kGemIconTag);
    }
    goldLabel_ = digitLabel(number(getCurrentMoney()), 26, {200, 48}, TextAlignment::Right);
    // The amount ends at kGoldRightX and the maximum starts 20 points further on. The slash fills
    // exactly that gap, a box 20 points wide centred at +10, so numbers of any length grow away
    // from it.
    goldLabel_->setAnchorPoint({1, 0.5f});
    goldLabel_->setPosition(kGoldRightX, kCounterY);
    addChild(goldLabel_, 1);
    // The digit face has no slash.
    slashLabel_ = Label::create("/", GameFonts::kBold, 26, {20, 48}, TextAlignment::Center,
                                VerticalTextAlignment::Center);
    slashLabel_->setPosition(kGoldRightX + 10, kCounterY);
    addChild(slashLabel_, 1);
    maxLabel_ = digitLabel(number(getMaxMoney()), 24, {300, 48}, TextAlignment::Left);
    maxLabel_->setAnchorPoint({0, 0.5f});
    maxLabel_->setPosition(kGoldRightX + 20, kCounterY);
    addChild(maxLabel_, 1);
    // Remembers the number on display, separately from the stored one.
    shownGems_ = Data::LOAD(KEY_GEMS);
    gemLabel_ = digitLabel(number(shownGems_), 24, {300, 48}, TextAlignment::Left);
    gemLabel_->setAnchorPoint({0, 0.5f});
    gemLabel_->setPosition(gemIconHome_.x + 24, kCounterY);
    addChild(gemLabel_, 1);
}

// Places each kind by its number, so one whose button cannot be made leaves its slot empty instead
// of shifting the others. The spacing depends on whether bombs share the row.
void PlayerBagLayer::buildTankButtons() {
    const float step = Data::LOAD(KEY_BOMBS_UNLOCKED) != 0 ? kTankStepWithBombs : kTankStep;
    for (int kind = 1; kind <= kTankKinds; ++kind) {
        Button* button = makeTankButton(kind, kTankStartX * window().width + kind * step);
        if (!button) continue;
        tankButtons_.emplace_back(button);
        // Only the first new tank is announced; the others keep their marks.
        if (Data::GET_HAVE_PLAIN(kind) && Data::GET_PLAIN_IS_NEW(kind) && !getChildByTag(kTipTag))
            showNewTankTip(button);
    }
}

// Makes one slot, with its kind as the tag. A tank not yet owned gets a lock and returns early, so
// it has neither price nor new mark, and code that looks for those children must expect null.
Button* PlayerBagLayer::makeTankButton(int kind, float x) {
    Button* button =
        Button::buttonWithSpriteFrameName("bt_plain_0.png", "bt_plain_1.png", "bt_plain_3.png",
                                          "bt_plain_4.png", this, &PlayerBagLayer::selectItem);
    if (!button) return nullptr;
    button->setTag(kind);
    button->setPosition(x, kButtonY);
    addChild(button, 2);
    const Size size = button->contentSize();
    const bool owned = Data::GET_HAVE_PLAIN(kind);
    const int level = tankLevel(kind);
    if (!owned) {
        if (Sprite* lock = Sprite::createWithSpriteFrameName("icon_lock.png")) {
            lock->setPosition(kTankIconAt.x * size.width, kTankIconAt.y * size.height);
            button->addChild(lock, 1, kIconTag);
        }
        // A tank the player does not own can be looked at at home, never ordered.
        if (type_ == BAG_BATTLE) button->setDisabled(false);
        return button;
    }
    placeTankIcon(button, kind, level);
    Label* cost = digitLabel(number(static_cast<int>(tankCost(kind, level))), 22, {size.width, 24},
                             TextAlignment::Center);
    // Up from the slot's bottom rim, so the price reads on the slot's face.
    cost->setPosition(0.5f * size.width, kCostY);
    button->addChild(cost, 2, kCostTag);
    if (Data::GET_PLAIN_IS_NEW(kind)) {
        if (Sprite* mark = Sprite::createWithSpriteFrameName(Texts::newBadgeFrame())) {
            // The mark stands on its place by its bottom edge: centred there it would sit
            // on the cost, which the player needs to read; above it, it only laps the
            // foot of the tank's picture.
            mark->setAnchorPoint({0.5f, 0});
            mark->setPosition(kNewMarkAt.x * size.width, kNewMarkAt.y * size.height);
            button->addChild(mark, 3, kNewTag);
        }
    }
    return button;
}

// Removes the old picture first, so it serves both the first build and a level change. The lock
// uses the same tag and would be replaced too.
void PlayerBagLayer::placeTankIcon(Button* button, int kind, int level) {
    button->removeChildByTag(kIconTag);
    if (Sprite* icon = Globals::getPlainIcon(kind, level, kTankIconBox)) {
        const Size size = button->contentSize();
        icon->setPosition(kTankIconAt.x * size.width, kTankIconAt.y * size.height);
        button->addChild(icon, 1, kIconTag);
    }
}

// Brings an owned tank's picture and price up to its current level without rebuilding the row.
void PlayerBagLayer::showTankLevel(int kind) {
    Button* button = tankButton(kind);
    if (!button || !Data::GET_HAVE_PLAIN(kind)) return;
    const int level = tankLevel(kind);
    placeTankIcon(button, kind, level);
    if (auto* cost = dynamic_cast<Label*>(button->getChildByTag(kCostTag)))
        cost->setString(number(static_cast<int>(tankCost(kind, level))));
}

void PlayerBagLayer::buildBombButtons() {
    for (int kind = 1; kind <= kBombKinds; ++kind) {
        Button* button = makeBombButton(kind, kBombStartX * window().width + kBombStep * kind);
        if (button) bombButtons_.emplace_back(button);
    }
    Button* arrow = Button::buttonWithSpriteFrameName(
        "bt_arrow_0.png", "bt_arrow_1.png", "", "bt_arrow_4.png", this, &PlayerBagLayer::btnsAnm);
    if (arrow) {
        arrow->setPosition(kArrowAt.x * window().width, kArrowAt.y);
        addChild(arrow, 2, kArrowTag);
    }
    // Once tutorial 3 is done there is no tour. Otherwise it starts now, or is only marked as
    // waiting when a new tank's tip is on the bar, so the two never show together.
    if (Data::GET_HAVE_TUTORIAL(3)) return;
    if (getChildByTag(kTipTag)) {
        bombTourWaiting_ = true;
    } else {
        startBombTour();
    }
}

Button* PlayerBagLayer::makeBombButton(int kind, float x) {
    Button* button =
        Button::buttonWithSpriteFrameName("bt_bomb_0.png", "bt_bomb_1.png", "bt_bomb_3.png",
                                          "bt_bomb_4.png", this, &PlayerBagLayer::selectBomb);
    if (!button) return nullptr;
    // The offset keeps bomb tags apart from tank tags, which are the bare kinds; selectBomb takes
    // it off again.
    button->setTag(kBombTagBase + kind);
    button->setPosition(x, kButtonY);
    addChild(button, 2);
    const Size size = button->contentSize();
    // A bomb still at level 0 is drawn with the picture of level 1.
    placeBombIcon(button, kind, std::max(bombLevel(kind), 1));
    Label* qty = Label::create(Texts::get(TEXT_BAG_QTY), GameFonts::kBold, 18, {70, 24},
                               TextAlignment::Center, VerticalTextAlignment::Center);
    qty->setPosition(kQtyAt.x * size.width, kQtyAt.y * size.height);
    button->addChild(qty, 2, kQtyTag);
    Label* count = digitLabel(number(bombCount(kind)), 24, {70, 28}, TextAlignment::Center);
    count->setPosition(kCountAt.x * size.width, kCountAt.y * size.height);
    button->addChild(count, 2, kCountTag);
    return button;
}

void PlayerBagLayer::placeBombIcon(Button* button, int kind, int level) {
    button->removeChildByTag(kBombIconTag);
    if (Sprite* icon = Sprite::createWithSpriteFrameName(Globals::getBombFile(kind, level))) {
        const Size size = button->contentSize();
        // Shrinks a tall picture to 0.7 of the button's height and never enlarges one: on a
        // 100-point button a 140-point picture is halved, a 50-point one keeps its size.
        const float fit = std::min(1.0f, 0.7f * size.height / icon->contentSize().height);
        icon->setScale(fit);
        icon->setPosition(kBombIconAt.x * size.width, kBombIconAt.y * size.height);
        button->addChild(icon, 1, kBombIconTag);
    }
}

// Refreshes picture and capacity after a level change; a button without a capacity label just gets
// the picture.
void PlayerBagLayer::showBombLevel(int kind, int capacity) {
    Button* button = bombButton(kind);
    if (!button) return;
    placeBombIcon(button, kind, std::max(bombLevel(kind), 1));
    if (auto* label = dynamic_cast<Label*>(button->getChildByTag(kCapacityTag)))
        label->setString(std::string("/").append(number(capacity)));
}

void PlayerBagLayer::showBombCount(int kind) {
    Button* button = bombButton(kind);
    if (!button) return;
    if (auto* label = dynamic_cast<Label*>(button->getChildByTag(kCountTag)))
        label->setString(number(bombCount(kind)));
}

// --- scene exit ---

void PlayerBagLayer::onExit() {
    // Comes before the lists are cleared, because setTouchEnabled reaches the buttons through
    // them.
    setTouchEnabled(false);
    tankButtons_.clear();
    bombButtons_.clear();
    Layer::onExit();
}

// Passes the setting on to each button, since switching the layer alone is not relied on to stop
// them. With empty lists or no aid menu it does only the layer's part.
void PlayerBagLayer::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    for (const auto& b : tankButtons_) b->setTouchEnabled(enabled);
    for (const auto& b : bombButtons_) b->setTouchEnabled(enabled);
    if (aidMenu_) aidMenu_->setEnabled(enabled);
}

// Null when the button could not be made or the lists were cleared on exit, so callers have to
// check.
Button* PlayerBagLayer::tankButton(int kind) const {
    for (const auto& b : tankButtons_)
        if (b->tag() == kind) return b.get();
    return nullptr;
}

Button* PlayerBagLayer::bombButton(int kind) const {
    for (const auto& b : bombButtons_)
        if (b->tag() == kBombTagBase + kind) return b.get();
    return nullptr;
}

// --- presses ---

void PlayerBagLayer::selectItem(Node* node) {
    auto* button = dynamic_cast<Button*>(node);
    if (!button) return;
    const int kind = button->tag();
    // The first press on a new tank hides its mark and saves that at once, so it does not come
    // back; later presses skip the disk write.
    if (Data::GET_PLAIN_IS_NEW(kind)) {
        if (Node* mark = button->getChildByTag(kNewTag)) mark->setVisible(false);
        Data::SET_PLAIN_IS_NEW(kind, false);
        flush();
    }
    pressTank(button, kind);
}

void PlayerBagLayer::selectBomb(Node* node) {
    if (auto* button = dynamic_cast<Button*>(node)) pressBomb(button, button->tag() - kBombTagBase);
}

void PlayerBagLayer::deselectAll() {
    for (const auto& b : tankButtons_) b->setSelected(false);
    for (const auto& b : bombButtons_) b->setSelected(false);
}

// --- the page of weapon buttons ---

void PlayerBagLayer::btnsAnm(Node* node) {
    auto* arrow = dynamic_cast<Button*>(node);
    if (!arrow) return;
    float shift = kPageShift * window().width;
    if (arrow->position().x > kPageFlipX) shift = -shift;
    const auto slide = [shift](Node* n) {
        // The target is counted from where the button stands now, so each needs its own action.
        const Vec2 p = n->position();
        return EaseBackOut::create(MoveTo::create(0.35f, {p.x + shift, p.y}));
    };
    for (const auto& b : tankButtons_) b->runAction(slide(b.get()));
    for (const auto& b : bombButtons_) b->runAction(slide(b.get()));
    // A press in mid-slide would add the shift to half-way positions and leave the row out of
    // line. The arrow works again once its own slide, as long as the others', has ended.
    arrow->setTouchEnabled(false);
    arrow->runAction(Sequence::create(
        {slide(arrow), CallFuncN::create(this, &PlayerBagLayer::btnsAnmCompleted)}));
    playBattleEffect("sound/btSound_3.wav");
}

void PlayerBagLayer::btnsAnmCompleted(Node* node) {
    if (auto* arrow = dynamic_cast<Button*>(node)) arrow->setTouchEnabled(true);
}

// --- sliding in and out ---

void PlayerBagLayer::toFull() {
    const Size w = window();
    // At home the bar comes up again each time the home layer returns; it is on the stack once.
    Globals::instance()->removeWin(this);
    Globals::instance()->pushWin(this);
    runAction(Sequence::create({
        EaseExponentialOut::create(MoveTo::create(0.7f, {0.5f * w.width, kFullY})),
        CallFunc::create(this, &PlayerBagLayer::onLocationReady),
    }));
}

// Unlike toFull, this leaves the window stack alone and reports nothing at the end; its height is
// a share of the window's, not a number of points.
void PlayerBagLayer::toHalf() {
    const Size w = window();
    runAction(EaseBackOut::create(MoveTo::create(0.4f, {0.5f * w.width, kHalfY * w.height})));
}

// --- the back key ---

void PlayerBagLayer::backKeyPressed() {
    // The key is ignored while another window is on top, a tutorial step is open or a battle is
    // running.
    if (Globals::instance()->topWin() != this || tutorialStepOpen_ ||
        Globals::instance()->isGameRunning())
        return;
    openTip(Texts::get(TEXT_BAG_BACK_TO_MENU), kWhite, {},
            windowCallback(&PlayerBagLayer::backToHome), kBackTipTag);
}

// Runs once the player has confirmed, and goes to the main menu. Until tutorial 1 is done it opens
// a notice instead, with no confirm callback, and the scene stays.
void PlayerBagLayer::backToHome() {
    ClickSound::play();
    if (!Data::GET_HAVE_TUTORIAL(1)) {
        const Size w = window();
        openTip(Texts::get(TEXT_BAG_IN_TUTORIAL), kTutorialTipColour,
                {0.9f * w.width, 0.38f * w.height}, nullptr, Node::kNoTag);
        return;
    }
    Globals::instance()->cleanWinStack();
    Director::instance().replaceScene(
        TransitionFade::create(kToTitleFade, LoadingScene::scene(SCENE_MAIN_MENU)));
}

void PlayerBagLayer::openTip(const char* text, Color3B colour, Size content, WindowCallback confirm,
                             int tag) {
    Scene* scene = runningScene();
    if (!scene) return;
    TipWindow* tip = TipWindow::initWithSEL(this, confirm, nullptr);
    if (!tip) return;
    tip->setText(text);
    // Above the bar; the window builds its box and text as it enters.
    scene->addChild(tip, zOrder() + 1, tag);
    tip->setTextColor(colour);
    // A content size of zero width means the window keeps its own size.
    if (content.width > 0 && tip->box()) tip->box()->setContentSize(holdingButtons(tip, content));
}

// A box made smaller than the window's own still holds its buttons: it reaches
// down past the lowest one shown (CANCEL, below OK), by the margin it keeps above it.
Size PlayerBagLayer::holdingButtons(TipWindow* tip, Size content) {
    constexpr float kMargin = 20;
    // The box hangs from its top edge, so its position less the height is the bottom. With the top
    // at 600 and a wanted height of 300 that is 300; a 60-point button centred at 290 pulls it
    // down to 290 - 30 - 20 = 240, and the height returned is 360.
    float bottom = tip->box()->position().y - content.height;
    for (MenuItem* item : {tip->okItem(), tip->cancelItem()}) {
        if (!item || !item->isVisible()) continue;
        bottom = std::min(bottom, item->position().y - item->contentSize().height * 0.5f - kMargin);
    }
    return {content.width, tip->box()->position().y - bottom};
}
