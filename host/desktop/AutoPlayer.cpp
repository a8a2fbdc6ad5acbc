#include "host/desktop/AutoPlayer.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/battle/BagTables.h"
#include "game/battle/GameAi.h"
#include "game/data/Data.h"
#include "game/screens/battle/Background.h"
#include "game/screens/battle/PlayerBagLayer.h"
#include "game/screens/battle/Tutorial.h"
#include "game/ui/Button.h"
#include "game/units/Elements.h"

namespace host {

namespace {

using Type = engine::HostEvent::Type;

constexpr int kTankKinds = 6;
// Drags start here (fractions of the design height), clear of the build bar.
constexpr float kDragStart = 0.6f;
constexpr float kFrontGoal = 0.55f;
constexpr float kFrontSlack = 0.2f;
constexpr float kLongestDrag = 0.3f;
constexpr int kDragSteps = 8;
// How far from the window's origin a tip may stand and still be read.
constexpr float kTipInPlace = 1.5f;

template <class T>
T* childOfScene(int tag) {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene || scene->isTransition()) return nullptr;
    return dynamic_cast<T*>(scene->getChildByTag(tag));
}

}  // namespace

bool AutoPlayer::poll(uint64_t frame, engine::HostEvent& event) {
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
    PlayerBagLayer* bar = childOfScene<PlayerBagLayer>(PlayerBagLayer::kTag);
    GameAi* battle = childOfScene<GameAi>(GameAi::kTag);
    // Once the battle is decided there is nothing to play for: what it would
    // still press then would count for as long as the run goes on, which at
    // 2x or 4x is more steps than at 1x.
    if (battle && battle->hasEnded() && quitAfterBattle_ > 0) {
        if (decidedAt_ == UINT64_MAX) decidedAt_ = frame;
        if (frame >= decidedAt_ + quitAfterBattle_) {
            engine::HostEvent quit;
            quit.type = Type::Quit;
            planned_.push_back({frame, quit});
            quitAfterBattle_ = 0;
        }
    }
    if (!bar || !battle || battle->hasEnded()) return;
    if (orderTank(frame, *bar)) return;
    if (frame >= lastDrag_ + kDragEvery) followFront(frame);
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
        tipSeen_ = nullptr;
        return true;
    }
    if (tip != tipSeen_) {
        tipSeen_ = tip;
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
    tipSeen_ = nullptr;
    return true;
}

// The tank buttons are one page of the bar; the weapon tour leaves the other
// page in view, so the arrow turns it back first.
bool AutoPlayer::showTankPage(uint64_t frame, PlayerBagLayer& bar) {
    Button* first = bar.tankButton(1);
    auto* arrow = dynamic_cast<Button*>(bar.getChildByTag(PlayerBagLayer::kArrowTag));
    if (!first || !arrow || first->convertToWorldSpaceAR({0, 0}).x >= 0) return false;
    if (!arrow->getTouchEnabled() || first->numberOfRunningActions() > 0) return true;
    tap(frame, arrow->convertToWorldSpaceAR({0, 0}));
    return true;
}

bool AutoPlayer::orderTank(uint64_t frame, PlayerBagLayer& bar) {
    if (showTankPage(frame, bar)) return true;
    Button* best = nullptr;
    float bestCost = -1;
    for (int kind = 1; kind <= kTankKinds; ++kind) {
        Button* button = bar.tankButton(kind);
        if (!button || !button->isVisible() || !button->getDisabled() ||
            !button->getTouchEnabled() || !Data::GET_HAVE_PLAIN(kind)) {
            continue;
        }
        float cost = tankCost(kind, Data::GET_PLAIN_LEVEL(kind));
        if (cost <= 0 || cost > bar.getCurrentMoney() || cost <= bestCost) continue;
        best = button;
        bestCost = cost;
    }
    if (!best) return false;
    tap(frame, best->convertToWorldSpaceAR({0, 0}));
    ++tanksOrdered_;
    return true;
}

void AutoPlayer::followFront(uint64_t frame) {
    GameAi* director = childOfScene<GameAi>(GameAi::kTag);
    if (!director || director->plainList.size() == 0) return;
    float front = -1e9f;
    for (const auto& unit : director->plainList) {
        if (unit->dead || !unit->parent()) continue;
        front = std::max(front, unit->parent()->convertToWorldSpace(unit->position()).y);
    }
    const float height = engine::Director::instance().designSize().height;
    const float width = engine::Director::instance().designSize().width;
    if (front < -1e8f || std::abs(front - kFrontGoal * height) < kFrontSlack * height) return;

    // Dragging the field down brings what lies ahead into view.
    float shift =
        std::clamp(kFrontGoal * height - front, -kLongestDrag * height, kLongestDrag * height);
    engine::Vec2 from{width * 0.5f, height * kDragStart};
    plan(frame, Type::TouchDown, from);
    for (int step = 1; step <= kDragSteps; ++step) {
        plan(frame + step, Type::TouchMove, from + engine::Vec2{0, shift * step / kDragSteps});
    }
    plan(frame + kDragSteps + 1, Type::TouchUp, from + engine::Vec2{0, shift});
    lastDrag_ = frame;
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
