#include "host/desktop/AutoPlayer.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "game/battle/GameAi.h"
#include "game/screens/battle/AidsPanel.h"
#include "game/screens/battle/Background.h"
#include "game/screens/battle/CreateBombTip.h"
#include "game/screens/battle/PlayerBagLayer.h"
#include "game/screens/battle/Tutorial.h"
#include "game/ui/Button.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/units/Elements.h"
#include "host/desktop/BattleSense.h"
#include "host/desktop/CampaignPlayer.h"
#include "host/desktop/ScreenButtons.h"

namespace host {

namespace {

using Type = engine::HostEvent::Type;

// Drags start here (fractions of the design height), clear of the build bar.
constexpr float kDragStart = 0.6f;
constexpr float kFrontGoal = 0.55f;
constexpr float kFrontSlack = 0.2f;
constexpr float kLongestDrag = 0.3f;
constexpr int kDragSteps = 8;
// How far from the window's origin a tip may stand and still be read.
constexpr float kTipInPlace = 1.5f;
// A weapon's prompt is waited for this long after its button was pressed.
constexpr uint64_t kPromptWait = 3 * AutoPlayer::kThinkEvery;
// The support panel grows in for 0.6 s before its buttons stand still.
constexpr uint64_t kPanelSettles = 25;
// A list is held still this many frames before the finger lifts, so it stops
// where it was dragged to instead of flinging on.
constexpr int kListHold = 12;
// Weapons land above the bar's strip (a fraction of the window height).
constexpr float kLowestDrop = 0.2f;

template <class T>
T* childOfScene(int tag) {
    engine::Scene* scene = settledScene();
    return scene ? dynamic_cast<T*>(scene->getChildByTag(tag)) : nullptr;
}

engine::Vec2 centreOf(const engine::Node& node) {
    const engine::Size size = node.contentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

}  // namespace

bool AutoPlayer::poll(uint64_t frame, engine::HostEvent& event) {
    if (campaign_) campaign_->setStep(frame);
    if (lastThought_ != frame && frame % kThinkEvery == 0 && planned_.empty()) {
        lastThought_ = frame;
        think(frame);
    }
    if (planned_.empty() || planned_.front().frame > frame) return false;
    event = planned_.front().event;
    planned_.pop_front();
    return true;
}

void AutoPlayer::think(uint64_t frame) {
    if (followTutorial(frame)) return;
    if (campaign_) {
        const ScreenStep step = campaign_->next(frame);
        if (step.kind == ScreenStep::Tap) tap(frame, step.at);
        if (step.kind == ScreenStep::Drag) drag(frame, step.at, step.to, kListHold);
        if (step.kind == ScreenStep::Quit) {
            engine::HostEvent quit;
            quit.type = Type::Quit;
            planned_.push_back({frame, quit});
        }
        if (step.kind != ScreenStep::Battle) return;
    }
    PlayerBagLayer* bar = childOfScene<PlayerBagLayer>(PlayerBagLayer::kTag);
    GameAi* director = childOfScene<GameAi>(GameAi::kTag);
    if (director && director->hasEnded()) {
        quitWhenDue(frame);
        return;
    }
    // Once the battle is decided there is nothing to play for: what it would
    // still press then would count for as long as the run goes on, which at
    // 2x or 4x is more steps than at 1x.
    if (bar && director) playBattle(frame, *director, *bar);
}

void AutoPlayer::quitWhenDue(uint64_t frame) {
    if (quitAfterBattle_ == 0) return;
    if (decidedAt_ == UINT64_MAX) decidedAt_ = frame;
    if (frame < decidedAt_ + quitAfterBattle_) return;
    engine::HostEvent quit;
    quit.type = Type::Quit;
    planned_.push_back({frame, quit});
    quitAfterBattle_ = 0;
}

void AutoPlayer::playBattle(uint64_t frame, GameAi& director, PlayerBagLayer& bar) {
    if (callOpenSupport(frame) || placeArmedWeapon(frame, director, bar)) return;
    const BattleMove move = decideBattle(senseBattle(director, bar));
    switch (move.kind) {
        case BattleMove::OrderTank:
            orderTank(frame, bar, move.which);
            return;
        case BattleMove::DropWeapon:
            armWeapon(frame, bar, move);
            return;
        case BattleMove::CallSupport:
            openSupports(frame, bar, move.which);
            return;
        case BattleMove::Wait:
            break;
    }
    if (frame >= lastDrag_ + kDragEvery) followFront(frame, director);
}

bool AutoPlayer::followTutorial(uint64_t frame) {
    if (childOfScene<engine::Node>(Background::kMaskTag)) return true;  // the field is moving
    const Tutorial* tip = childOfScene<Tutorial>(Background::kTipTag);
    if (!tip) {
        PlayerBagLayer* bar = childOfScene<PlayerBagLayer>(PlayerBagLayer::kTag);
        if (bar) tip = dynamic_cast<const Tutorial*>(bar->getChildByTag(PlayerBagLayer::kTipTag));
    }
    // A tip that takes no tap lets touches through: play on under it.
    if (!tip || !tip->tapToContinue()) return false;
    // A tip means its hole once it stands at the window's origin: a bar tip
    // is not there (nor seen) until the bar has risen.
    const engine::Vec2 origin = tip->convertToWorldSpace({0, 0});
    if (std::abs(origin.x) > kTipInPlace || std::abs(origin.y) > kTipInPlace) {
        tipSeen_ = 0;
        return true;
    }
    // By serial, not address: a new tip may be made where a gone one stood, and
    // it is read from the start like any other.
    if (tip->serial() != tipSeen_) {
        tipSeen_ = tip->serial();
        tipSeenAt_ = frame;
    }
    const Tutorial::Hole hole = tip->hole();
    // An empty hole takes no touch at all: its timer ends it. The hole is in
    // window points, as the tip compares it with touches.
    if (hole.right - hole.left < 2 || hole.top - hole.bottom < 2) return true;
    if (frame < tipSeenAt_ + kReadTip) return true;
    const engine::Vec2 middle{0.5f * static_cast<float>(hole.left + hole.right),
                              0.5f * static_cast<float>(hole.top + hole.bottom)};
    tap(frame, middle);
    ++tutorialTaps_;
    tipSeen_ = 0;
    return true;
}

bool AutoPlayer::showPage(uint64_t frame, PlayerBagLayer& bar, bool weapons) {
    const ScreenStep step = turnBarPage(bar, weapons);
    if (step.kind == ScreenStep::Tap) tap(frame, step.at);
    return step.kind != ScreenStep::Battle;
}

void AutoPlayer::orderTank(uint64_t frame, PlayerBagLayer& bar, int kind) {
    if (showPage(frame, bar, false)) return;
    Button* button = bar.tankButton(kind);
    if (!button) return;
    tap(frame, button->convertToWorldSpaceAR({0, 0}));
    ++tanksOrdered_;
}

void AutoPlayer::armWeapon(uint64_t frame, PlayerBagLayer& bar, const BattleMove& move) {
    if (showPage(frame, bar, true)) return;
    Button* button = bar.bombButton(move.which);
    if (!button || button->numberOfRunningActions() > 0) return;
    tap(frame, button->convertToWorldSpaceAR({0, 0}));
    armedWeapon_ = move.which;
    armedTarget_ = move.at;
    armedAt_ = frame;
}

// Once the prompt asks for a place, the weapon goes where its target stands
// now (the boss or the crowd may have moved since it was armed).
bool AutoPlayer::placeArmedWeapon(uint64_t frame, GameAi& director, PlayerBagLayer& bar) {
    if (armedWeapon_ == 0) return false;
    engine::Scene* scene = settledScene();
    const bool prompt =
        findNode<CreateBombTip>(scene, [](const CreateBombTip&) { return true; }) != nullptr;
    if (!prompt) {
        if (frame > armedAt_ + kPromptWait) armedWeapon_ = 0;
        return frame <= armedAt_ + kPromptWait;
    }
    const BattleSight sight = senseBattle(director, bar);
    engine::Vec2 at = sight.boss ? *sight.boss : sight.crowd ? *sight.crowd : armedTarget_;
    const float height = engine::Director::instance().designSize().height;
    at.y = std::max(at.y, kLowestDrop * height);
    tap(frame, at);
    ++weaponsDropped_;
    armedWeapon_ = 0;
    return true;
}

void AutoPlayer::openSupports(uint64_t frame, PlayerBagLayer& bar, int support) {
    engine::Menu* menu = bar.aidMenu();
    if (!menu || menu->children().empty()) return;
    tap(frame, centreOf(*menu->children().front()));
    supportWanted_ = support;
    panelOpenedAt_ = frame;
}

bool AutoPlayer::callOpenSupport(uint64_t frame) {
    auto* panel = childOfScene<AidsPanel>(AidsPanel::kTag);
    if (!panel) {
        supportWanted_ = -1;
        return false;
    }
    if (frame < panelOpenedAt_ + kPanelSettles) return true;
    engine::MenuItem* call = supportWanted_ >= 0 ? panel->callItem(supportWanted_) : nullptr;
    if (call && call->isEnabled()) {
        tap(frame, centreOf(*call));
        ++supportsCalled_;
    } else if (panel->closeItem()) {
        tap(frame, centreOf(*panel->closeItem()));  // nothing to call after all
    }
    supportWanted_ = -1;
    return true;
}

void AutoPlayer::followFront(uint64_t frame, GameAi& director) {
    if (director.plainList.size() == 0) return;
    float front = -1e9f;
    for (const auto& unit : director.plainList) {
        if (unit->dead || !unit->parent()) continue;
        front = std::max(front, unit->parent()->convertToWorldSpace(unit->position()).y);
    }
    const float height = engine::Director::instance().designSize().height;
    const float width = engine::Director::instance().designSize().width;
    if (front < -1e8f || std::abs(front - kFrontGoal * height) < kFrontSlack * height) return;

    // Dragging the field down brings what lies ahead into view.
    float shift =
        std::clamp(kFrontGoal * height - front, -kLongestDrag * height, kLongestDrag * height);
    const engine::Vec2 from{width * 0.5f, height * kDragStart};
    drag(frame, from, from + engine::Vec2{0, shift});
    lastDrag_ = frame;
}

void AutoPlayer::drag(uint64_t frame, engine::Vec2 from, engine::Vec2 to, int hold) {
    plan(frame, Type::TouchDown, from);
    for (int step = 1; step <= kDragSteps + hold; ++step) {
        plan(frame + step, Type::TouchMove,
             from + (to - from) * (static_cast<float>(step) / kDragSteps));
    }
    plan(frame + kDragSteps + hold + 1, Type::TouchUp, to);
    ++drags_;
}

void AutoPlayer::plan(uint64_t frame, Type type, engine::Vec2 point) {
    engine::HostEvent event;
    event.type = type;
    event.position = point;
    event.inDesignPoints = true;
    event.touchId = 1;
    planned_.push_back({frame, event});
}

void AutoPlayer::tap(uint64_t frame, engine::Vec2 point) {
    plan(frame, Type::TouchDown, point);
    plan(frame + 1, Type::TouchUp, point);
}

}  // namespace host
