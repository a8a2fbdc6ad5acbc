#pragma once
// The base of every modal window: a dimmed full-screen backdrop whose menu
// swallows the touches meant for what lies beneath, a content layer the
// window fills, an action and a close callback on a target that is not
// retained, and a queue of events that arrive from any thread (the event
// center, the back key) and are handled on the main thread, one per 0.1 s
// tick. While open the window sits on the window stack of `Globals`, and it
// reacts to the back key only while it is on top of that stack.
//
// Message boxes, the help and about windows, the quit confirmation and the
// windows of the home and battle screens derive from it.

#include <deque>
#include <functional>
#include <mutex>

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"

namespace engine {
class FiniteTimeAction;
class Menu;
class MenuItemSprite;
class NineSliceSprite;
}  // namespace engine

// A window callback: a member function of the target taking nothing.
using WindowCallback = void (engine::Ref::*)();

template <class T>
WindowCallback windowCallback(void (T::*method)()) {
    return static_cast<WindowCallback>(method);
}

class PopWindow : public engine::Layer {
  public:
    // The frame `windowBox` draws around its face, in points.
    static constexpr float kFrameRim = 24;
    // Queued by a window for itself when the back key reaches it on top.
    static constexpr int kBackKeyEvent = 600;
    static constexpr float kEventInterval = 0.1f;
    static constexpr uint8_t kDimOpacity = 70;
    static constexpr float kDimFade = 0.2f;
    static constexpr int kDimZOrder = -10;
    static constexpr engine::Color4B kDefaultDim{0, 0, 0, 255};

    // The windows that slide (about, help, options) move their content layer
    // down into place as they open and back up as they close: from, or to,
    // `share` of the screen height above its place, in `seconds`.
    enum class SlideEase { ExponentialOut, BackOut, SineIn };
    struct Slide {
        float share;
        float seconds;
        SlideEase ease;
    };

    static PopWindow* initWithSEL(engine::Ref* target, WindowCallback actionCallback,
                                  WindowCallback closeCallback,
                                  engine::Color4B dimColor = kDefaultDim);

    PopWindow();
    ~PopWindow() override;

    bool init();

    // Listens for an event id at the event center. The event center holds the
    // window until a subclass removes the listener, which it does when closing.
    void registerEvent(int eventId);
    // The event center's callback, on whatever thread posted: queues the
    // event and holds a reference on its data until it is handled.
    void eventHandler(int eventId, void* data);
    // One queued event, on the main thread.
    void eventLoop(float dt);
    bool isClosing() const { return closing_; }
    void close() { closeCall(); }

    virtual void layerClosed();
    virtual void onKeyPadEvent(int code);
    // Main-thread delivery of one event; subclasses take their own ids and
    // pass the rest on. The base answers the back key.
    virtual void onEventCome(int eventId, void* data);
    // Runs the action callback while the window is open (not once closing).
    virtual void actionCall();
    virtual void closeCall();

    // Runs one of the three steps after a delay; calling the step directly
    // meanwhile cancels the delayed run, so it never happens twice.
    enum class Step { Action, Close, Closed };
    void scheduleStep(Step step, float delay);

    void onEnter() override;
    void onExit() override;
    void backKeyPressed() override;

    engine::Layer* contentLayer() const { return content_; }
    engine::MenuItemSprite* dimItem() const { return dimItem_; }
    engine::Menu* dimMenu() const { return dimMenu_; }
    size_t queuedEvents() const;

    static engine::Size visibleSize();
    // Tall screens (design height 1136 or more) have their own positions.
    static bool isTall();

  protected:
    // Builds a window of a subclass the way every window factory does.
    template <class W>
    static W* build(engine::Ref* target, WindowCallback action, WindowCallback close,
                    engine::Color4B dim) {
        W* window = engine::makeAutoreleased<W>();
        if (!window->init()) return nullptr;
        window->target_ = target;
        window->action_ = action;
        window->close_ = close;
        window->dimColor_ = dim;
        return window;
    }

    // Drops a delayed run of a step; each step does so first.
    void cancelStep(Step step) { unschedule(stepKey(step)); }
    engine::Ref* target() const { return target_; }
    // For a window that hands its place, and its close callback, to another.
    WindowCallback closeCallback() const { return close_; }
    void callTarget(WindowCallback callback);

    // What the windows build themselves from.
    // A plain two-frame item: close crosses and back arrows.
    static engine::MenuItemSprite* imageItem(const char* normalFrame, const char* selectedFrame,
                                             std::function<void(engine::Node*)> callback);
    // The framed panel the windows draw on, hung from its top edge.
    static engine::NineSliceSprite* windowBox(engine::Size size, engine::Vec2 top);
    // The back arrow, placed in the screen's top-right corner.
    static engine::MenuItemSprite* cornerBackItem(std::function<void(engine::Node*)> callback);
    // Where an item of `size` sits in the screen's top-right corner.
    static engine::Vec2 topRightCorner(engine::Size size);
    // Where an item of `size` sits on a window box's face, in its top-right
    // corner clear of the frame (in the box's parent's space).
    static engine::Vec2 insideTopRight(engine::Size size, const engine::Node& box);
    // The same in the box's own space, for an item that is the box's child.
    static engine::Vec2 faceTopRight(engine::Size size, engine::Size box);
    // The close of the boxes that pop: `node` shrinks away and hides while
    // the backdrop fades, with a click. Once closing it does nothing.
    void shrinkAndClose(engine::Node* node);

    // Starts the content at its height and slides it in; `then` runs once in place.
    void slideContentIn(const Slide& slide, engine::FiniteTimeAction* then = nullptr);
    void slideContentOut(const Slide& slide);

  private:
    struct Entry {
        int eventId;
        void* data;  // an event dictionary or null; one reference held while queued
    };
    static const char* stepKey(Step step);
    void addDim();
    void queue(int eventId, void* data);
    void discardQueue();

    engine::Ref* target_ = nullptr;  // not retained
    engine::Color4B dimColor_ = kDefaultDim;
    WindowCallback action_ = nullptr;
    WindowCallback close_ = nullptr;
    engine::Layer* content_ = nullptr;  // children, held by the tree
    engine::MenuItemSprite* dimItem_ = nullptr;
    engine::Menu* dimMenu_ = nullptr;
    bool closing_ = false;
    bool closed_ = false;  // the close callback has run
    std::deque<Entry> events_;
    mutable std::mutex eventsLock_;
};
