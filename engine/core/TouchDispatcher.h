#pragma once
// Hands touches to the handlers that asked for them. A touch begins at every
// handler in order until one claims it and swallows it; the claimants alone then
// see it move, end or be cancelled.
//
// Order: lower priority number first; among equal priorities the handler
// registered last goes first, since a window opened later sits above what was
// there before (and a layer registers before its children, so a child goes
// before its parent). A claimant that swallows hides the touch from everyone
// after it; one that does not lets it go on.
//
// Handlers may register or unregister while a touch is being dispatched: one
// added sees the next touch, one removed sees nothing more, and removing the
// handler being called is safe. Handlers are not retained; a handler
// unregisters before it is destroyed. While the blocker says so (a scene
// transition is running), new touches are ignored; touches already claimed
// still end, so nothing stays pressed.
//
// Every touch carries the input time of its start and of its latest event, in
// frames of the clock its input runs on (what setInputTime last said), so a
// gesture is timed the same on any machine and at any load.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// One finger, in design points with the origin bottom left.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
    uint64_t startTime = 0;  // input frame the touch began in
    uint64_t time = 0;       // input frame of this event
    // Frames from the touch's start to this event.
    uint64_t frames() const { return time - startTime; }
};

class TouchHandler {
  public:
    virtual ~TouchHandler() = default;
    // True claims the touch: this handler then sees its moves and its end.
    virtual bool touchBegan(const Touch& touch) = 0;
    virtual void touchMoved(const Touch& touch) {}
    virtual void touchEnded(const Touch& touch) {}
    virtual void touchCancelled(const Touch& touch) {}
};

class TouchDispatcher {
  public:
    TouchDispatcher() = default;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Registering a handler again only updates its priority and swallowing.
    void addHandler(TouchHandler* handler, int priority, bool swallows);
    void removeHandler(TouchHandler* handler);
    bool hasHandler(const TouchHandler* handler) const;
    void setPriority(TouchHandler* handler, int priority);
    void setSwallows(TouchHandler* handler, bool swallows);
    // Forgets every handler and every touch in flight, without calling anyone.
    void clear();

    void setBlocker(std::function<bool()> blocked) { blocked_ = std::move(blocked); }
    // The input frame the touches that follow happen in.
    void setInputTime(uint64_t frame) { now_ = frame; }
    uint64_t inputTime() const { return now_; }

    void touchDown(int id, Vec2 point);
    void touchMove(int id, Vec2 point);
    void touchUp(int id, Vec2 point);
    void touchCancel(int id);
    // Cancels every touch in flight, e.g. when the app goes to the background.
    void cancelAll();
    int touchesInFlight() const { return static_cast<int>(touches_.size()); }

  private:
    struct Entry {
        TouchHandler* handler;
        int priority;
        uint64_t serial;
        bool swallows;
        bool removed = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;
    struct ActiveTouch {
        Touch touch;
        std::vector<EntryPtr> claimants;
    };
    enum class Phase { Moved, Ended, Cancelled };

    EntryPtr find(const TouchHandler* handler) const;
    void sortEntries();
    void deliver(ActiveTouch& active, Phase phase);
    void finish(int id, Phase phase);

    std::vector<EntryPtr> entries_;  // in dispatch order
    std::map<int, ActiveTouch> touches_;
    std::function<bool()> blocked_;
    uint64_t nextSerial_ = 0;
    uint64_t now_ = 0;
};

}  // namespace engine
