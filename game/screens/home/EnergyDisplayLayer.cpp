/*
 * Draws the energy gauge and keeps it in step with EnergyManager while the layer is on stage. The
 * count and bar are read again from the store on each number notice, while the timer is worked out
 * once from the saved restore time and then counted down locally in left_. onEnter refreshes both
 * before it subscribes and onExit unsubscribes, so a change missed off stage is picked up at the
 * next entry. init has to run first, because the refresh uses the labels without a null check.
 */
#include "game/screens/home/EnergyDisplayLayer.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/data/Data.h"
#include "game/shell/AllValue.h"
#include "game/shell/EnergyManager.h"
#include "game/ui/Util.h"

namespace {

constexpr engine::Color3B kLowColor{255, 0, 0};
constexpr engine::Color3B kBarColor{255, 255, 255};
// "100 / 100" centred at x 105 of the gauge stays clear of its right rim.
constexpr float kCountSize = 15;
constexpr float kRimClear = 10;
constexpr const char* kTickKey = "updateTime";
constexpr const char* kNotices[] = {EnergyManager::kNumChanged, EnergyManager::kRestoreStart,
                                    EnergyManager::kRestoreCancel};

// Cuts the fraction off, so 59.9 reads 00:59 and 125 reads 02:05. Minutes are not folded into
// hours: 3600 reads 60:00.
std::string clock(float seconds) {
    const int whole = static_cast<int>(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

}  // namespace

bool EnergyDisplayLayer::init() {
    setName("EnergyDisplayLayer");
    addBackground();
    addGauge();
    addLabels();
    return true;
}

void EnergyDisplayLayer::addBackground() {
    engine::Sprite* left = engine::Sprite::create("img/energy_bg.png");
    engine::Sprite* right = engine::Sprite::create("img/energy_bg.png");
    if (!left || !right) return;
    const engine::Size half = left->contentSize();
    // Has to be set before addGauge runs, which centres the frame on this height.
    setContentSize({half.width * 2, half.height});
    // Both anchored at their right edge on the middle: the mirrored copy
    // extends to the right of the seam.
    for (engine::Sprite* side : {left, right}) {
        side->setAnchorPoint({1, 0.5f});
        side->setPosition(half.width, half.height / 2);
        addChild(side);
    }
    right->setFlippedX(true);
    right->setAnchorPoint({0, 0.5f});
}

void EnergyDisplayLayer::addGauge() {
    engine::Sprite* frame = engine::Sprite::create("img/energy_boxbg.png");
    // gaugeFrame_ then stays null; addLabels hangs the labels on the layer itself and fitCount
    // does nothing.
    if (!frame) return;
    frame->setAnchorPoint({0, 0.5f});
    frame->setPosition(26, contentSize().height / 2 - 2);
    addChild(frame);
    gaugeFrame_ = frame;
    const float middle = frame->contentSize().height / 2;
    if (engine::Sprite* fill = engine::Sprite::create("img/energy_box.png")) {
        bar_ = engine::ProgressTimer::create(fill);
        bar_->setType(engine::ProgressTimer::Type::Bar);
        // A midpoint at the left edge and a change rate along x only make the bar grow from left
        // to right.
        bar_->setMidpoint({0, 0.5f});
        bar_->setBarChangeRate({1, 0});
        bar_->setAnchorPoint({0, 0.5f});
        bar_->setPosition(10, middle);
        frame->addChild(bar_);
    }
    if (engine::Sprite* icon = engine::Sprite::create("img/energy_icon.png")) {
        icon->setPosition(16, middle);
        frame->addChild(icon);
    }
}

void EnergyDisplayLayer::addLabels() {
    const float middle =
        (gaugeFrame_ ? gaugeFrame_->contentSize().height : contentSize().height) / 2 - 2;
    engine::Node* parent = gaugeFrame_ ? gaugeFrame_ : static_cast<engine::Node*>(this);
    const std::string font = AllValue::digitFont();
    countLabel_ = engine::Label::create("0/" + std::to_string(EnergyManager::kMaxEnergy), font,
                                        kCountSize, {}, engine::TextAlignment::Center,
                                        engine::VerticalTextAlignment::Center);
    countLabel_->setPosition(105, middle);
    parent->addChild(countLabel_);
    timerLabel_ = engine::Label::create("00:00", font, 12, {}, engine::TextAlignment::Center,
                                        engine::VerticalTextAlignment::Center);
    timerLabel_->setPosition(208, middle);
    parent->addChild(timerLabel_);
}

void EnergyDisplayLayer::onEnter() {
    engine::Node::onEnter();
    refreshCount();
    restartCountdown();
    for (const char* name : kNotices) {
        engine::NotificationCenter::instance().addObserver(this, name,
                                                           &EnergyDisplayLayer::onLocalPush);
    }
}

void EnergyDisplayLayer::onExit() {
    for (const char* name : kNotices)
        engine::NotificationCenter::instance().removeObserver(this, name);
    engine::Node::onExit();
}

// The count stands centred at x 105 of the gauge: a face wider than the one
// its size was chosen for shrinks it, so it stays clear of the gauge's rim.
void EnergyDisplayLayer::fitCount() {
    if (!gaugeFrame_) return;
    // The label is centred, so the free space from its middle to the rim counts twice. A frame 200
    // wide leaves 2 * (200 - 105 - 10) = 170, and a text 212.5 wide is scaled to 0.8.
    const float room =
        2 * (gaugeFrame_->contentSize().width - countLabel_->position().x - kRimClear);
    const float width = countLabel_->contentSize().width;
    countLabel_->setScale(width > room && width > 0 ? room / width : 1.0f);
}

void EnergyDisplayLayer::refreshCount() {
    const int energy = EnergyManager::energy();
    countLabel_->setString(std::to_string(energy) + " / " +
                           std::to_string(EnergyManager::kMaxEnergy));
    // Measured after the new text is set, since the scale depends on its width.
    fitCount();
    if (!bar_) return;
    // The energy count is passed on as a percentage unchanged, which holds only while the maximum
    // is 100. A count of 30 is still red, 31 is not.
    bar_->setPercentage(static_cast<float>(energy));
    bar_->sprite()->setColor(bar_->percentage() <= kLowPercentage ? kLowColor : kBarColor);
}

void EnergyDisplayLayer::restartCountdown() {
    // The old tick goes first and the time is zeroed, so every path that schedules nothing ends up
    // showing 00:00.
    stopCountdown();
    left_ = 0;
    if (EnergyManager::getInstance()->isRestoreScheduled()) {
        const double now = Util::getDateTime();
        const double ref = Data::LOAD_DOUBLE(KEY_ENERGY_RESTORE_TIME);
        // A restore time later than the clock, as after the clock was set back, gives no
        // countdown.
        if (ref <= now) {
            const double period = EnergyManager::kRestorePeriod;
            // fmod drops the periods already completed. With a period of 300 and a start 700
            // seconds ago, 100 seconds of the current one are gone and 200 are left. On an exact
            // multiple the full period is left, never 0.
            left_ = static_cast<float>(period - std::fmod(now - ref, period));
            const int ticks = static_cast<int>(left_);
            // Keeps ticks - 1 from wrapping to a huge unsigned value when less than a second is
            // left.
            if (ticks > 0) {
                schedule(
                    kTickKey, [this](float dt) { updateTime(dt); }, 1.0f,
                    static_cast<unsigned>(ticks - 1));
            }
        }
    }
    showLeft();
}

void EnergyDisplayLayer::stopCountdown() {
    unschedule(kTickKey);
}

void EnergyDisplayLayer::showLeft() {
    timerLabel_->setString(clock(left_));
}

// Takes one second off for each call and ignores the measured interval. At zero the timer stops
// and stays at 00:00 until a restore start notice or a new entry works it out again.
void EnergyDisplayLayer::updateTime(float) {
    left_ -= 1;
    if (left_ <= 0) {
        left_ = 0;
        stopCountdown();
    }
    showLeft();
}

void EnergyDisplayLayer::onLocalPush(engine::Ref* object) {
    auto* notice = dynamic_cast<EnergyManager::Notice*>(object);
    if (!notice) return;
    // Held as a std::string so that the comparisons below go by text and not by pointer.
    const std::string name = notice->valueFor("name");
    if (name == EnergyManager::kNumChanged) {
        refreshCount();
    } else if (name == EnergyManager::kRestoreStart) {
        restartCountdown();
        const int whole = static_cast<int>(left_);
        ENGINE_LOG_INFO("R in %02d:%02d", whole / 60, whole % 60);
    } else if (name == EnergyManager::kRestoreCancel) {
        stopCountdown();
        left_ = 0;
        showLeft();
    }
}
