#include "game/ui/ScrollLayerEx.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Easing.h"
#include "engine/action/MoveActions.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Director.h"
#include "game/ui/GestureClock.h"
#include "game/ui/Globals.h"

using namespace engine;

namespace {

// The first page's y in the container.
constexpr float kFirstPageY = 128;
// A gesture of at least this many clock units is a slow drag, measured by
// page size; a shorter one is a flick, measured by its speed.
constexpr long kSlowGesture = 500;
// Clock differences are divided by this, so the 500-unit limit above equals 100000 ticks of
// clock_.
constexpr long kClockUnit = 200;
constexpr float kMinDuration = 0.4f;
constexpr float kMaxDuration = 3.0f;

Size visibleSize() {
    return Director::instance().designSize();
}

}  // namespace

ScrollLayerEx* ScrollLayerEx::layerWithLayers(const std::vector<Layer*>& pages, float offset,
                                              int clipX, int clipY, int clipWidth, int clipHeight,
                                              bool vertical, int pageSize) {
    auto* layer = new ScrollLayerEx();
    if (!layer->initWithLayers(pages, offset, clipX, clipY, clipWidth, clipHeight, vertical,
                               pageSize)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ScrollLayerEx::ScrollLayerEx() = default;

bool ScrollLayerEx::initWithLayers(const std::vector<Layer*>& pages, float offset, int clipX,
                                   int clipY, int clipWidth, int clipHeight, bool vertical,
                                   int pageSize) {
    // Checked before anything is attached, so a failed init has adopted none of the pages.
    for (Layer* page : pages) {
        if (!page) return false;
    }
    clipX_ = clipX;
    clipY_ = clipY;
    clipWidth_ = clipWidth;
    clipHeight_ = clipHeight;
    container_ = Layer::create();
    addChild(container_);
    vertical_ = vertical;
    pageSize_ = pageSize;
    // Shares touches with the buttons on its pages until a screen takes them
    // over.
    setTouchPriority(kCreatedPriority);
    setSwallowsTouches(false);
    // The base version is called by name because this class's override would set priority 0 and
    // swallowing, undoing the two lines above.
    Layer::setTouchEnabled(true);
    currentPage_ = 1;

    Size visible = visibleSize();
    horizontalStep_ = visible.width - offset;
    // Negative, so later pages lie lower: with a height of 960 and an offset of 860 the step is
    // -100, and the pages sit at y 128, 28, -72.
    verticalStep_ = -(visible.height - offset);
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i]->setPosition(pages[i]->position().x,
                              kFirstPageY + static_cast<float>(i) * verticalStep_);
        container_->addChild(pages[i]);
    }
    pageCount_ = static_cast<int>(pages.size());
    setTouchRange(0, visible.width, visible.height, 0);
    return true;
}

// Mind the order: the upper y limit comes before the lower one.
void ScrollLayerEx::setTouchRange(float minX, float maxX, float maxY, float minY) {
    minX_ = minX;
    maxX_ = maxX;
    maxY_ = maxY;
    minY_ = minY;
}

// Disabling leaves the priority and swallowing as they were.
void ScrollLayerEx::setTouchEnabled(bool enabled) {
    if (enabled) {
        setTouchPriority(0);
        setSwallowsTouches(true);
    }
    Layer::setTouchEnabled(enabled);
}

// The edges count as inside. This range is separate from the clip rectangle, so changing one does
// not change the other.
bool ScrollLayerEx::inTouchRange(Vec2 p) const {
    return !(p.x < minX_ || p.x > maxX_ || p.y < minY_ || p.y > maxY_);
}

bool ScrollLayerEx::showsPoint(Vec2 worldPoint) const {
    const Vec2 origin =
        convertToWorldSpace({static_cast<float>(clipX_), static_cast<float>(clipY_)});
    return worldPoint.x >= origin.x && worldPoint.y >= origin.y &&
           worldPoint.x <= origin.x + static_cast<float>(clipWidth_) &&
           worldPoint.y <= origin.y + static_cast<float>(clipHeight_);
}

void ScrollLayerEx::onEnter() {
    Layer::onEnter();
    wheelListener_ = Director::instance().keyDispatcher().add(
        {nullptr, [this](Vec2 point, float notches) { wheelTurned(point, notches); }});
}

void ScrollLayerEx::onExit() {
    Director::instance().keyDispatcher().remove(wheelListener_);
    wheelListener_ = 0;
    Layer::onExit();
}

// A notch away from the player shows the page above, towards the player the
// page below, as a drag of one page would; only a list in front turns.
void ScrollLayerEx::wheelTurned(Vec2 point, float notches) {
    if (!isTouchEnabled() || !inTouchRange(point) || !showsPoint(point)) return;
    for (const Node* n = this; n; n = n->parent()) {
        if (!n->isVisible()) return;
    }
    if (const Node* top = Globals::instance()->topWin()) {
        const Node* n = this;
        while (n && n != top) n = n->parent();
        if (!n) return;
    }
    const int target =
        std::clamp(currentPage_ - static_cast<int>(std::lround(notches)), 1, lastPage());
    if (target != currentPage_) moveToPage(target, kWheelDuration, 0);
}

bool ScrollLayerEx::touchBegan(const Touch& touch) {
    if (!inTouchRange(touch.location)) return false;
    touchStart_ = touch.location;
    container_->stopAllActions();
    return true;
}

void ScrollLayerEx::touchMoved(const Touch& touch) {
    // Measured from the current page's resting place: on page 3, with a pageStep() of 100, a
    // finger 30 above its start puts the container at y 230.
    float y =
        static_cast<float>(currentPage_ - 1) * pageStep() + (touch.location.y - touchStart_.y);
    container_->setPosition(0, y);
}

void ScrollLayerEx::touchEnded(const Touch& touch) {
    snap(touch);
}

void ScrollLayerEx::touchCancelled(const Touch& touch) {
    // Ends like a release where the finger was last, so the list never stays
    // between pages after a long drag.
    snap(touch);
}

int ScrollLayerEx::lastPage() const {
    // A list shorter than its view stays on page 1 rather than scrolling above
    // it.
    return std::max(1, pageCount_ - 4);
}

int ScrollLayerEx::targetPage(float distance, long gestureTime) const {
    double d = distance;
    double current = currentPage_;
    double raw;
    if (gestureTime >= kSlowGesture) {
        // With page size 100 on page 3, a drag of +170 gives 170 / 80 + 3 = 5.125, so page 5; -170
        // gives -170 / 130 + 3 = 1.69, so page 1.
        raw = d / (pageSize_ * (d > 0 ? 0.8 : 1.3)) + current;
    } else {
        // The shorter the flick, the further it goes: 60 points in 250 units add 60 / 20 = 3
        // pages, while 400 units add 1.875 before truncation.
        raw = d / (static_cast<double>(gestureTime) * 0.08) + current;
    }
    // Clamped before converting: a quick far flick lands far past the last page.
    double target = std::trunc(raw);
    if (target < 1) return 1;
    if (target >= pageCount_ - 3) return lastPage();
    return static_cast<int>(target);
}

float ScrollLayerEx::snapDuration(float distance, long gestureTime, int target) const {
    // Compares with the page before the move, so this must run before moveToPage updates
    // currentPage_. Staying at either end takes the shortest time.
    if ((target == 1 && currentPage_ == 1) ||
        (currentPage_ == lastPage() && target == currentPage_)) {
        return kMinDuration;
    }
    // The speed itself becomes the duration in seconds, so a faster gesture scrolls longer: 300
    // points in 200 units give 1.35 s. Zero time gives infinity, which the clamp turns into 3 s.
    double speed = std::fabs(distance / static_cast<double>(gestureTime) * 0.9);
    return static_cast<float>(std::clamp(speed, double{kMinDuration}, double{kMaxDuration}));
}

void ScrollLayerEx::snap(const Touch& touch) {
    const float distance = touch.location.y - touchStart_.y;
    if (std::fabs(distance) < kSnapDistance) return;
    long t = static_cast<long>(gesture::clockTicks(touch)) / kClockUnit;
    lastGestureTime_ = t;
    int target = targetPage(distance, t);
    moveToPage(target, snapDuration(distance, t, target), 1);
}

// The page is taken as given; targetPage has already limited it for gestures. Mode 1 overshoots a
// little and springs back, any other value glides to a stop.
void ScrollLayerEx::moveToPage(int page, float duration, int mode) {
    Vec2 to{0, static_cast<float>(page - 1) * pageStep()};
    FiniteTimeAction* move = MoveTo::create(duration, to);
    Action* eased = mode == 1 ? static_cast<Action*>(EaseBackOut::create(move))
                              : static_cast<Action*>(EaseExponentialOut::create(move));
    // A new scroll replaces one still running, or the older one would win at its
    // end.
    container_->stopAllActions();
    container_->runAction(eased);
    // Changes as the scroll starts, so a touch that interrupts it already counts from the new
    // page.
    currentPage_ = page;
}

void ScrollLayerEx::visit(Renderer& renderer, const RenderState& parentState) {
    if (!isVisible()) return;
    AffineTransform toWorld = parentState.transform * nodeToParentTransform();
    // The clip corner is given in the layer's own space and converted, so the window onto the
    // pages moves with the layer.
    Vec2 origin = toWorld.apply({static_cast<float>(clipX_), static_cast<float>(clipY_)});
    renderer.pushClip(
        Rect(origin, Size(static_cast<float>(clipWidth_), static_cast<float>(clipHeight_))));
    Layer::visit(renderer, parentState);
    // Pairs with pushClip; the early return for a hidden layer comes before both, so the clip
    // stack stays balanced.
    renderer.popClip();
}
