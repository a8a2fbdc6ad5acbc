/*
 * Builds the strip along the top of the battle, with both life bars, the pause button and the
 * speed button, and sets how fast the battle runs. The pause button, the Space key and the two app
 * events all lead to pauseGame, which stops the director and opens the options window. The chosen
 * speed lives in speed_, and applySpeed passes on the steps per frame it gives for the current
 * held state. Update repeats that every frame, so a pause or an end that came from elsewhere is
 * noticed too. What onEnter registers, onExit takes back.
 */
#include "game/screens/battle/BattleLayer.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/battle/GameAi.h"
#include "game/screens/battle/MiniMap.h"
#include "game/screens/battle/OptionLayer.h"
#include "game/screens/battle/PlayerBagLayer.h"
#include "game/shell/AppEvents.h"
#include "game/ui/ClickSound.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Globals.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/PopWindow.h"
#include "game/ui/Texts.h"

using namespace engine;

namespace {
constexpr float kIconShare = 0.445f;     // of the box width, from its centre
constexpr float kLifeBoxShare = 0.255f;  // the same for the life frames
constexpr float kRowLift = 6;            // icons and bars sit above the box's centre
constexpr Vec2 kBarInset{1, 1};
constexpr Color3B kPauseNormal{240, 210, 0};
constexpr Color3B kPausePressed{109, 207, 0};
constexpr Size kPauseTextBox{200, 28};
constexpr float kPauseFontSize = 22;
constexpr Vec2 kPauseTextOffset{0, 2};
constexpr Vec2 kPauseScaleEnglish{0.8f, 1};
constexpr Vec2 kPauseScaleChinese{1.2f, 1};
// The speed button: a smaller pause plate under the far end of the enemy's life bar,
// beside the field rather than over the enemy headquarters.
constexpr float kSpeedScale = 0.7f;
constexpr Vec2 kSpeedOffset{262, -50};  // from the pause button
constexpr Size kSpeedTextBox{110, 34};
constexpr float kSpeedFontSize = 26;
constexpr int kOptionsZ = 99;
constexpr Color4B kOptionsDim{0, 0, 0, 255};

Node* runningChild(int tag) {
    Scene* scene = Director::instance().runningScene();
    return scene ? scene->getChildByTag(tag) : nullptr;
}

}  // namespace

BattleLayer* BattleLayer::layer(GameAi* director) {
    auto* hud = makeAutoreleased<BattleLayer>(director);
    return hud->init() ? hud : nullptr;
}

bool BattleLayer::init() {
    setName("BattleLayer");
    setTag(kTag);
    const Size w = Director::instance().designSize();
    box_ = Sprite::createWithSpriteFrameName("battle_box.png");
    if (!box_) return false;
    const Size b = box_->contentSize();
    const Vec2 at{0.5f * w.width, w.height - 0.5f * b.height};
    box_->setPosition(at);
    addChild(box_);
    // In a window 640 wide with a box 600 wide, the centre is at 320, the life frames at 167 and
    // 473 and the icons at 53 and 587.
    const Vec2 leftLife{at.x - kLifeBoxShare * b.width, at.y + kRowLift};
    const Vec2 rightLife{at.x + kLifeBoxShare * b.width, at.y + kRowLift};
    if (!addAt("icon_plain.png", {at.x - kIconShare * b.width, at.y + kRowLift}) ||
        !addAt("icon_enemy.png", {at.x + kIconShare * b.width, at.y + kRowLift}) ||
        !addAt("battle_lifeBox.png", leftLife) || !addAt("battle_lifeBox.png", rightLife))
        return false;
    playerBar_ = addBar("battle_life_plain.png", leftLife, {0, 0.5f});
    enemyBar_ = addBar("battle_life_enemy.png", rightLife, {1, 0.5f});
    // The order matters: the speed button is placed from the pause button and joins the menu that
    // addPauseButton makes.
    if (!playerBar_ || !enemyBar_ || !addPauseButton() || !addSpeedButton()) return false;
    // The box touches the top edge, so lifting the layer by the box's height puts it just outside
    // the window, from where it slides in.
    setPosition(0, b.height);
    runAction(MoveTo::create(kSlideTime, {0, 0}));
    return true;
}

bool BattleLayer::addAt(const char* frame, Vec2 at) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return false;
    sprite->setPosition(at);
    addChild(sprite);
    return true;
}

ProgressTimer* BattleLayer::addBar(const char* frame, Vec2 frameAt, Vec2 midpoint) {
    Sprite* image = Sprite::createWithSpriteFrameName(frame);
    if (!image) return nullptr;
    ProgressTimer* bar = ProgressTimer::create(image);
    bar->setType(ProgressTimer::Type::Bar);
    // Only the width follows the percentage. The midpoint is the end that stays put: x = 0 keeps
    // the left end of the player's bar, x = 1 the right end of the enemy's, so both empty away
    // from the pause button.
    bar->setBarChangeRate({1, 0});
    bar->setMidpoint(midpoint);
    bar->setPercentage(100);
    bar->setPosition(frameAt - kBarInset);
    addChild(bar);
    return bar;
}

bool BattleLayer::addPauseButton() {
    pauseItem_ = MenuItemSpriteEx::itemWithFrameName(
        "battle_pause_0.png", "battle_pause_1.png", "battle_pause_1.png", Texts::get(TEXT_PAUSE),
        kPauseNormal, kPausePressed, kPausePressed, kPauseTextBox, TextAlignment::Center,
        GameFonts::kBold, kPauseFontSize, [this](Node*) { pauseGame(); });
    if (!pauseItem_) return false;
    pauseItem_->setTextPositionFineTuning(kPauseTextOffset.x, kPauseTextOffset.y);
    showPauseText();
    pauseItem_->setPosition(box_->position());
    menu_ = Menu::create({pauseItem_});
    menu_->setPosition(0, 0);
    addChild(menu_);
    return true;
}

bool BattleLayer::addSpeedButton() {
    speedItem_ = MenuItemSpriteEx::itemWithFrameName(
        "battle_pause_0.png", "battle_pause_1.png", "battle_pause_1.png", Texts::get(TEXT_SPEED_1),
        kPauseNormal, kPausePressed, kPausePressed, kSpeedTextBox, TextAlignment::Center,
        GameFonts::kBold, kSpeedFontSize, [this](Node*) { cycleSpeed(); });
    if (!speedItem_) return false;
    speedItem_->setTextPositionFineTuning(kPauseTextOffset.x, kPauseTextOffset.y);
    speedItem_->setScale(kSpeedScale);
    speedItem_->setPosition(pauseItem_->position() + kSpeedOffset);
    showSpeedText();
    menu_->addChild(speedItem_);
    return true;
}

void BattleLayer::showSpeedText() {
    // Has to cover every speed that speed_ can choose: a value not listed here leaves the old text
    // on the button.
    static constexpr std::pair<int, TextId> kTexts[] = {
        {1, TEXT_SPEED_1}, {2, TEXT_SPEED_2}, {4, TEXT_SPEED_4}};
    for (auto [speed, text] : kTexts) {
        if (speed == speed_.chosen()) speedItem_->setString(Texts::get(text));
    }
}

void BattleLayer::showPauseText() {
    pauseItem_->setString(Texts::get(TEXT_PAUSE));
    const Vec2 s = Texts::language() == LAN_CHINESE ? kPauseScaleChinese : kPauseScaleEnglish;
    pauseItem_->setTextScale(s.x, s.y);
}

// Side 0 is the enemy's headquarters, any other value the player's. With 30 of 120 life left the
// bar shows 25; the cast comes before the division, which in whole numbers would give 0.
void BattleLayer::setStationProgress(int side, int maxLife, int life) {
    // A headquarters without life to lose shows an empty bar rather than NaN.
    const float percent = maxLife > 0 ? static_cast<float>(life) / maxLife * 100 : 0;
    (side == 0 ? enemyBar_ : playerBar_)->setPercentage(percent);
}

void BattleLayer::setMenuCanTouch(bool canTouch) {
    // Reaches further than the two buttons: keyPressed and canPause read this flag too, so while
    // it is off F does nothing and neither Space nor the app events can pause the battle.
    menu_->setTouchEnabled(canTouch);
}

void BattleLayer::pauseGame() {
    if (director_) director_->pauseGame();
    Scene* scene = Director::instance().runningScene();
    if (OptionLayer* options =
            OptionLayer::initWithSEL(this, windowCallback(&BattleLayer::flushLabel),
                                     windowCallback(&BattleLayer::resumeGame), kOptionsDim);
        options && scene) {
        options->setMode(OptionLayer::kFromBattle);
        scene->addChild(options, kOptionsZ);
        pauseWindow_ = options;
    }
    applySpeed();
    ClickSound::play();
}

void BattleLayer::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
    keyListener_ =
        Director::instance().keyDispatcher().add({[this](Key key) { keyPressed(key); }, nullptr});
    // Back from the background or only looked away from, a running battle waits.
    for (const char* away : {AppEvents::kBackInForeground, AppEvents::kLostFocus}) {
        NotificationCenter::instance().addObserver(this, away, [this](Ref*) {
            // The check keeps a second notice from stacking another options window on a battle
            // that already waits.
            if (canPause()) pauseGame();
        });
    }
    applySpeed();
}

void BattleLayer::onExit() {
    Director::instance().keyDispatcher().remove(keyListener_);
    NotificationCenter::instance().removeObserver(this, AppEvents::kBackInForeground);
    NotificationCenter::instance().removeObserver(this, AppEvents::kLostFocus);
    unscheduleUpdate();
    // Steps per frame belong to the shared engine director and not to this layer, so without the
    // reset the next scene would start at the battle's speed.
    Director::instance().setStepsPerFrame(1);
    Layer::onExit();
}

void BattleLayer::update(float /*dt*/) {
    applySpeed();
}

void BattleLayer::applySpeed() {
    Director::instance().setStepsPerFrame(speed_.stepsPerFrame(isHeld()));
}

bool BattleLayer::isHeld() const {
    return !director_ || director_->hasEnded() ||
           Director::instance().scheduler().isTargetPaused(director_);
}

// The build bar is the battle's own bottom window; any window over it holds the battle.
bool BattleLayer::canPause() const {
    return !isHeld() && menu_->isTouchEnabled() &&
           !dynamic_cast<PopWindow*>(Globals::instance()->topWin());
}

void BattleLayer::cycleSpeed() {
    speed_.cycle();
    showSpeedText();
    applySpeed();
    ClickSound::play();
}

void BattleLayer::togglePause() {
    if (canPause()) {
        pauseGame();
        return;
    }
    // The battle is held or covered here. Space closes only the options window that pauseGame
    // opened, and only while it is still in the scene, on top and not already closing; any other
    // window is left alone. The static cast holds because pauseGame stores an OptionLayer there.
    auto* options = static_cast<OptionLayer*>(pauseWindow_.get());
    if (options && options->parent() && !options->isClosing() &&
        Globals::instance()->topWin() == options) {
        options->close();
    }
}

void BattleLayer::keyPressed(Key key) {
    // F does not ask whether the battle is held, so the speed can be changed during a hold as long
    // as the menu takes touches. Space makes its own checks in togglePause.
    if (key == Key::F && menu_->isTouchEnabled()) cycleSpeed();
    if (key == Key::Space) togglePause();
}

void BattleLayer::resumeGame() {
    if (director_) director_->resumeGame();
}

void BattleLayer::flushLabel() {
    showPauseText();
    showSpeedText();
    // The bar and the minimap are children of the running scene and not of this layer, so they are
    // looked up by tag; one that is absent is skipped.
    if (auto* bar = dynamic_cast<PlayerBagLayer*>(runningChild(PlayerBagLayer::kTag))) {
        bar->flushLabel();
    }
    if (auto* miniMap = dynamic_cast<MiniMap*>(runningChild(MiniMap::kTag))) {
        miniMap->setStageNameString();
    }
}
