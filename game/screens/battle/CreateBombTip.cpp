/*
 * Shows a text box low on the field and turns a short touch into a weapon drop. `touchBegan`
 * filters by height and stores the start point, `touchEnded` compares against it, and an accepted
 * tap goes to the director before it is counted and checked for medals.
 */
#include "game/screens/battle/CreateBombTip.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/battle/GameAi.h"
#include "game/battle/MedalAward.h"
#include "game/data/Data.h"
#include "game/screens/battle/NewMedalTip.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Texts.h"
#include "game/units/BattleSound.h"

using namespace engine;

namespace {

constexpr Vec2 kBoxAt{0.5f, 0.24f};  // of the window
constexpr float kPromptDrop = 2;
constexpr float kPromptSize = 22;
constexpr Color3B kPromptColour{50, 50, 50};
constexpr float kJumpTime = 0.4f;
constexpr float kJumpHeight = 12;
constexpr int kJumps = 2;

Size window() {
    return Director::instance().designSize();
}

}  // namespace

CreateBombTip* CreateBombTip::layer(GameAi* director, Callback callback) {
    return engine::autoreleasedIfInit(new CreateBombTip(director, callback),
                                      [&](auto& tip) { return tip.init(); });
}

CreateBombTip::CreateBombTip(GameAi* director, Callback callback)
    : director_(director), callback_(callback) {}

bool CreateBombTip::init() {
    const Size w = window();
    const Vec2 at{kBoxAt.x * w.width, kBoxAt.y * w.height};
    box_ = Sprite::create("img/createBombTip_box.png");
    // Without the picture the label still needs a box to centre in: in a window 640 wide that is
    // 512 by 64.
    const Size boxSize = box_ ? box_->contentSize() : Size{0.8f * w.width, 64};
    if (box_) {
        box_->setPosition(at);
        addChild(box_);
    }
    prompt_ = Label::create("", GameFonts::kBold, kPromptSize, boxSize, TextAlignment::Center,
                            VerticalTextAlignment::Center);
    prompt_->setColor(kPromptColour);
    prompt_->setPosition(at.x, at.y - kPromptDrop);
    addChild(prompt_);
    setString();
    // The target is the layer's current position, so it hops twice on the spot.
    runAction(JumpTo::create(kJumpTime, position(), kJumpHeight, kJumps));
    setTouchPriority(0);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void CreateBombTip::setString() {
    if (prompt_) prompt_->setString(Texts::get(TEXT_BOMB_TIP));
}

bool CreateBombTip::touchBegan(const Touch& touch) {
    beginPoint_ = touch.location;
    // In a window 960 high the limit is 182.4, so a touch at y = 182 is refused and one at 183 is
    // followed.
    return touch.location.y > kBarArea * window().height;
}

void CreateBombTip::touchEnded(const Touch& touch) {
    // The straight distance counts: a move of (10, 12) is about 15.6 and still a tap, (12, 12) is
    // about 17 and a drag.
    if ((touch.location - beginPoint_).length() >= kDragDistance) return;
    // The director removes this prompt on the way.
    Ptr<CreateBombTip> keep(this);
    if (director_) {
        // The drop comes before `cancleBomb`, which ends the placement, so the weapon is still
        // armed when the point arrives.
        if (callback_) (director_->*callback_)(this, touch.location);
        director_->cancleBomb();
    }
    // Counted before the medal tests, so the tap that reaches a goal can earn its medal at once.
    Data::ADD(KEY_BOMBS_USED, 1);
    SettingsStore::shared().flush();
    for (int medal : kBombsUsedMedals) {
        if (isMedalReached(medal)) NewMedalTip::award(medal);
    }
    playBattleEffect("sound/createBomb.wav");
}
