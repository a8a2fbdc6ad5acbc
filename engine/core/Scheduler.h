#pragma once
// Calls per-frame updates and timers. Time is frames: the director passes the
// fixed frame interval (1/30 s) each tick, so a timer of interval 0.1 s fires
// every third frame, both in a window and headless.
//
// Updates run in priority order (lower first, then in the order added). Timers
// are keyed per target; a timer with repeat R runs R + 1 times (kRepeatForever
// for ever), first after `delay` (or after one interval when delay is 0), then
// every interval; a callback gets the game time since its previous run. A timer
// runs at most once a frame. Callbacks may schedule, unschedule or pause anything,
// themselves included: removals take effect at once, additions from the next tick.
// Targets are not retained; a node unschedules itself when it is destroyed.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Scheduler {
  public:
    using Callback = std::function<void(float dt)>;
    // A plain call for the per-frame update of objects that have their own
    // update method: no std::function between the tick and the target.
    using UpdateCall = void (*)(void* target, float dt);
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void update(float dt);

    // Per-frame update of a target; scheduling it again changes nothing.
    void scheduleUpdate(const void* target, int priority, bool paused, Callback callback);
    void scheduleUpdate(void* target, int priority, bool paused, UpdateCall call);
    void unscheduleUpdate(const void* target);

    // Scheduling an existing key again only updates its interval.
    void schedule(const void* target, const std::string& key, Callback callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0, bool paused = false);
    void unschedule(const void* target, const std::string& key);
    bool isScheduled(const void* target, const std::string& key) const;
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Seconds of game time passed through update() so far.
    double elapsedTime() const { return elapsed_; }

  private:
    struct UpdateEntry;
    struct Timer;
    struct TargetTimers;

    TargetTimers* timersFor(const void* target) const;
    void tickTimer(Timer& timer, float dt);
    void sweep();
    void sweepTarget(const void* target);

    void addUpdate(const void* target, int priority, bool paused, Callback callback,
                   UpdateCall call, void* self);
    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    std::unique_ptr<UpdateEntry> newUpdateEntry();
    void recycle(std::unique_ptr<UpdateEntry> entry);
    void markPaused(const void* target);
    void unmarkPaused(const void* target);

    std::vector<std::unique_ptr<UpdateEntry>> updates_;         // by priority, then as added
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates_;  // added during a tick
    std::unordered_map<const void*, std::unique_ptr<TargetTimers>> timers_;
    std::vector<const void*> timerOrder_;  // targets in the order they first scheduled
    std::unordered_map<const void*, bool> paused_;
    std::unordered_map<const void*, UpdateEntry*> withUpdate_;  // each target's live update
    // Entries of updates gone, kept for the next ones: nodes come and go by
    // the dozen each second.
    static constexpr size_t kSpares = 256;
    std::vector<std::unique_ptr<UpdateEntry>> spareUpdates_;
    bool updating_ = false;
    // Entries in updates_ marked removed and not yet dropped.
    size_t removedUpdates_ = 0;
    // A timer was marked removed or scheduled during a tick since the last sweep.
    bool timersChanged_ = false;
    double elapsed_ = 0;
    uint64_t nextSerial_ = 0;
};

}  // namespace engine
