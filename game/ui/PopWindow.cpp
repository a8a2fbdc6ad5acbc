/*
 * Runs a modal window from opening to removal and carries events from the posting thread to the
 * main one. onEnter builds the backdrop and content layer and starts the tick; queue() then fills
 * events_ under eventsLock_, and eventLoop takes one entry per tick and hands it to onEventCome.
 * Closing goes through closeCall, which fades the backdrop, and then layerClosed, which calls the
 * close callback and takes the window out of the tree. closing_ and closed_ turn repeated calls of
 * these steps into no-ops, and onExit stops the tick and empties the queue.
 */
#include "game/ui/PopWindow.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "game/ui/ClickSound.h"
#include "game/ui/EventCenter.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Globals.h"

using namespace engine;

namespace {

constexpr float kShrinkScale = 0.7f;
constexpr float kShrinkTime = 0.1f;

// The event center posts the host's dictionaries (or nothing) as event data.
Ref* asObject(void* data) {
    return static_cast<EventDictionary*>(data);
}

}  // namespace

PopWindow* PopWindow::initWithSEL(Ref* target, WindowCallback actionCallback,
                                  WindowCallback closeCallback, Color4B dimColor) {
    return build<PopWindow>(target, actionCallback, closeCallback, dimColor);
}

PopWindow::PopWindow() = default;

PopWindow::~PopWindow() {
    discardQueue();
}

bool PopWindow::init() {
    return true;
}

void PopWindow::registerEvent(int eventId) {
    EventCenter::instance()->registerListener(eventId, this, &PopWindow::eventHandler);
}

void PopWindow::eventHandler(int eventId, void* data) {
    queue(eventId, data);
}

void PopWindow::queue(int eventId, void* data) {
    // The reference is taken before the entry is visible to the main thread, which could otherwise
    // handle and release the data first. Null data is queued without one.
    if (Ref* object = asObject(data)) object->retain();
    std::lock_guard<std::mutex> lock(eventsLock_);
    events_.push_back({eventId, data});
}

void PopWindow::eventLoop(float) {
    std::unique_lock<std::mutex> lock(eventsLock_, std::try_to_lock);
    // A poster holding the lock costs this tick, never the frame.
    if (!lock.owns_lock() || events_.empty()) return;
    Entry entry = events_.front();
    events_.pop_front();
    // Handled after unlocking: a handler may close or remove its window, or
    // call the event center, whose posting thread may be waiting on this lock.
    lock.unlock();
    // The handler may remove the window and with it the tree's reference; keep holds the object
    // until onEventCome has returned.
    Ptr<PopWindow> keep(this);
    onEventCome(entry.eventId, entry.data);
    if (Ref* object = asObject(entry.data)) object->release();
}

void PopWindow::discardQueue() {
    // The entries are swapped into a local queue so that the releases run without the lock: a
    // destructor they set off can neither hold up a poster nor meet the lock again.
    std::deque<Entry> dropped;
    {
        std::lock_guard<std::mutex> lock(eventsLock_);
        dropped.swap(events_);
    }
    for (const Entry& entry : dropped) {
        if (Ref* object = asObject(entry.data)) object->release();
    }
}

size_t PopWindow::queuedEvents() const {
    std::lock_guard<std::mutex> lock(eventsLock_);
    return events_.size();
}

void PopWindow::onEventCome(int eventId, void*) {
    if (eventId == kBackKeyEvent) onKeyPadEvent(0);
}

void PopWindow::onKeyPadEvent(int code) {
    if (code != 0 || closing_) return;
    ClickSound::play();
    closeCall();
}

void PopWindow::callTarget(WindowCallback callback) {
    if (target_ && callback) (target_->*callback)();
}

void PopWindow::actionCall() {
    // Comes before the closing_ test, so a delayed run is dropped even when this call then does
    // nothing.
    cancelStep(Step::Action);
    // A second tap on OK while the window fades must not act twice.
    if (closing_) return;
    callTarget(action_);
}

void PopWindow::closeCall() {
    cancelStep(Step::Close);
    if (closing_) return;
    closing_ = true;
    // The backdrop exists only once onEnter has run addDim. A window closed before that has
    // nothing to fade and finishes at once.
    if (!dimItem_) {
        layerClosed();
        return;
    }
    dimItem_->runAction(Sequence::create(
        {FadeTo::create(kDimFade, 0), CallFunc::create(this, &PopWindow::layerClosed)}));
}

void PopWindow::layerClosed() {
    cancelStep(Step::Closed);
    if (closed_) return;
    // Set before the callback, so a callback that leads back here returns at once. The callback
    // may also remove the window itself; keep leaves a live object for removeFromParent.
    closed_ = true;
    Ptr<PopWindow> keep(this);
    callTarget(close_);
    removeFromParent(true);
}

const char* PopWindow::stepKey(Step step) {
    switch (step) {
        case Step::Action:
            return "PopWindow::actionCall";
        case Step::Close:
            return "PopWindow::closeCall";
        case Step::Closed:
            return "PopWindow::layerClosed";
    }
    return "";
}

void PopWindow::scheduleStep(Step step, float delay) {
    // The key is the string cancelStep passes to unschedule, one per step, which is how a direct
    // call finds the delayed run. The steps are virtual, so a subclass's override is what runs.
    scheduleOnce(
        stepKey(step),
        [this, step](float) {
            switch (step) {
                case Step::Action:
                    actionCall();
                    break;
                case Step::Close:
                    closeCall();
                    break;
                case Step::Closed:
                    layerClosed();
                    break;
            }
        },
        delay);
}

Size PopWindow::visibleSize() {
    return Director::instance().designSize();
}

bool PopWindow::isTall() {
    return visibleSize().height >= 1136;
}

MenuItemSprite* PopWindow::imageItem(const char* normalFrame, const char* selectedFrame,
                                     std::function<void(Node*)> callback) {
    MenuItemSprite* item = MenuItemSprite::create(Sprite::createWithSpriteFrameName(normalFrame),
                                                  Sprite::createWithSpriteFrameName(selectedFrame),
                                                  nullptr, std::move(callback));
    if (item) item->setMinimumHitSize(TouchTargets::kMinimum);
    return item;
}

NineSliceSprite* PopWindow::windowBox(Size size, Vec2 top) {
    NineSliceSprite* box = NineSliceSprite::create("img/windowBox.png");
    if (!box) return nullptr;
    box->setPreferredSize(size);
    box->setAnchorPoint({0.5f, 1});
    box->setPosition(top);
    return box;
}

MenuItemSprite* PopWindow::cornerBackItem(std::function<void(Node*)> callback) {
    MenuItemSprite* item = imageItem("back_0.png", "back_1.png", std::move(callback));
    if (item) item->setPosition(topRightCorner(item->contentSize()));
    return item;
}

Vec2 PopWindow::topRightCorner(Size item) {
    const Size size = visibleSize();
    return {size.width - item.width / 2 + 4, size.height - item.height / 2 + 4};
}

Vec2 PopWindow::faceTopRight(Size item, Size box) {
    constexpr float kGap = 6;
    // For an item placed by its centre: a 40 x 40 item on a 400 x 300 box gets (350, 250), since
    // 400 - 24 - 6 - 20 = 350, leaving 30 points between its right edge and the box's.
    return {box.width - kFrameRim - kGap - item.width / 2,
            box.height - kFrameRim - kGap - item.height / 2};
}

Vec2 PopWindow::insideTopRight(Size item, const Node& box) {
    const Size size = box.contentSize();
    const Vec2 anchor = box.anchorPoint();
    // Steps back from the anchor to the bottom-left corner: a 400 x 300 box anchored at (0.5, 1)
    // and placed at (320, 800) starts at (120, 500).
    const Vec2 origin{box.position().x - anchor.x * size.width,
                      box.position().y - anchor.y * size.height};
    return origin + faceTopRight(item, size);
}

namespace {

FiniteTimeAction* eased(PopWindow::SlideEase ease, FiniteTimeAction* move) {
    switch (ease) {
        case PopWindow::SlideEase::BackOut:
            return EaseBackOut::create(move);
        case PopWindow::SlideEase::SineIn:
            return EaseSineIn::create(move);
        case PopWindow::SlideEase::ExponentialOut:
            break;
    }
    return EaseExponentialOut::create(move);
}

}  // namespace

void PopWindow::slideContentIn(const Slide& slide, FiniteTimeAction* then) {
    if (!content_) return;
    content_->setPosition(0, visibleSize().height * slide.share);
    FiniteTimeAction* move = eased(slide.ease, MoveTo::create(slide.seconds, {0, 0}));
    content_->runAction(then ? Sequence::create({move, then}) : move);
}

void PopWindow::slideContentOut(const Slide& slide) {
    if (!content_) return;
    content_->runAction(
        eased(slide.ease, MoveTo::create(slide.seconds, {0, visibleSize().height * slide.share})));
}

void PopWindow::shrinkAndClose(Node* node) {
    cancelStep(Step::Close);
    if (closing_) return;
    if (node)
        node->runAction(Sequence::create(
            {EaseSineIn::create(ScaleTo::create(kShrinkTime, kShrinkScale)), Hide::create()}));
    // The qualified call skips overrides, so a subclass whose closeCall calls shrinkAndClose does
    // not come back here without end.
    PopWindow::closeCall();
    ClickSound::play();
}

void PopWindow::addDim() {
    ColorLayer* normal = ColorLayer::create(dimColor_);
    normal->setOpacity(0);
    ColorLayer* selected = ColorLayer::create(dimColor_);
    selected->setOpacity(kDimOpacity);
    dimItem_ = MenuItemSprite::create(normal, selected);
    // Fading the item out on close fades whichever image shows.
    dimItem_->setCascadeOpacity(true);
    normal->runAction(FadeTo::create(kDimFade, kDimOpacity));
    // Like every menu it takes touches at -128 and swallows them, and it
    // covers the screen: nothing beneath the window is touched.
    dimMenu_ = Menu::create({dimItem_});
    addChild(dimMenu_, kDimZOrder);
}

void PopWindow::onEnter() {
    Globals::instance()->pushWin(this);
    closing_ = false;
    addDim();
    content_ = Layer::create();
    addChild(content_, 0);
    setBackKeyEnabled(true);
    schedule(&PopWindow::eventLoop, kEventInterval);
    Layer::onEnter();
}

void PopWindow::onExit() {
    // Its own place, which is the top unless a window opened above it.
    Globals::instance()->removeWin(this);
    setBackKeyEnabled(false);
    unschedule(&PopWindow::eventLoop);
    // With the tick stopped nothing would handle the entries still waiting, so their references
    // are given back here.
    discardQueue();
    Layer::onExit();
}

void PopWindow::backKeyPressed() {
    // Queued rather than acted on, so the key takes its turn behind events posted earlier and
    // reaches onEventCome on a tick.
    if (Globals::instance()->topWin() != this) return;
    queue(kBackKeyEvent, nullptr);
}
