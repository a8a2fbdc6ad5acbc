#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Accumulated frame intervals drift below exact multiples (3 x 1/30 < 0.1);
// anything within this much of the goal counts as reached.
constexpr double kTimeEpsilon = 1e-4;
}  // namespace

struct Scheduler::UpdateEntry {
    const void* target;
    int priority;
    uint64_t serial;
    Callback callback;
    UpdateCall call = nullptr;  // with `self`, instead of the callback
    void* self = nullptr;
    bool removed = false;
    bool paused = false;  // mirrors paused_ for the target
};

struct Scheduler::Timer {
    std::string key;
    Callback callback;
    double interval;
    unsigned repeat;
    double delay;
    double elapsed = 0;
    unsigned timesRun = 0;
    bool removed = false;
    bool fresh = false;  // scheduled during the current tick: waits for the next one
};

struct Scheduler::TargetTimers {
    std::vector<std::shared_ptr<Timer>> timers;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

std::unique_ptr<Scheduler::UpdateEntry> Scheduler::newUpdateEntry() {
    if (spareUpdates_.empty()) return std::make_unique<UpdateEntry>();
    std::unique_ptr<UpdateEntry> entry = std::move(spareUpdates_.back());
    spareUpdates_.pop_back();
    return entry;
}

void Scheduler::recycle(std::unique_ptr<UpdateEntry> entry) {
    // What the callback holds goes now, as it would with the entry.
    entry->callback = nullptr;
    if (spareUpdates_.size() < kSpares) spareUpdates_.push_back(std::move(entry));
}

void Scheduler::markPaused(const void* target) {
    paused_.emplace(target, true);
}

void Scheduler::unmarkPaused(const void* target) {
    paused_.erase(target);
}

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, Callback callback) {
    addUpdate(target, priority, paused, std::move(callback), nullptr, nullptr);
}

void Scheduler::addUpdate(const void* target, int priority, bool paused, Callback callback,
                          UpdateCall call, void* self) {
    if (withUpdate_.count(target)) return;
    std::unique_ptr<UpdateEntry> entry = newUpdateEntry();
    *entry = UpdateEntry{target, priority, nextSerial_++, std::move(callback), call, self};
    withUpdate_.emplace(target, entry.get());
    if (paused) markPaused(target);
    entry->paused = isTargetPaused(target);
    // The list a tick walks stays as it is; what a tick adds joins after it.
    if (updating_) {
        pendingUpdates_.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, UpdateCall call) {
    addUpdate(target, priority, paused, Callback{}, call, target);
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry) {
    auto at = std::upper_bound(updates_.begin(), updates_.end(), entry->priority,
                               [](int priority, auto& e) { return priority < e->priority; });
    updates_.insert(at, std::move(entry));
}

// The entry is only marked: the sweep that ends the next tick drops it.
void Scheduler::unscheduleUpdate(const void* target) {
    auto found = withUpdate_.find(target);
    if (found == withUpdate_.end()) return;
    found->second->removed = true;
    ++removedUpdates_;
    withUpdate_.erase(found);
}

Scheduler::TargetTimers* Scheduler::timersFor(const void* target) const {
    auto it = timers_.find(target);
    return it == timers_.end() ? nullptr : it->second.get();
}

void Scheduler::schedule(const void* target, const std::string& key, Callback callback,
                         float interval, unsigned repeat, float delay, bool paused) {
    TargetTimers* list = timersFor(target);
    if (!list) {
        list = (timers_[target] = std::make_unique<TargetTimers>()).get();
        timerOrder_.push_back(target);
    }
    for (auto& timer : list->timers) {
        if (timer->key == key && !timer->removed) {
            timer->interval = interval;
            return;
        }
    }
    auto timer = std::make_shared<Timer>();
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    timer->fresh = updating_;
    timersChanged_ = true;
    list->timers.push_back(std::move(timer));
    if (paused) markPaused(target);
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    if (TargetTimers* list = timersFor(target)) {
        for (auto& timer : list->timers) {
            if (timer->key == key) timer->removed = timersChanged_ = true;
        }
    }
    if (!updating_) sweepTarget(target);
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    if (TargetTimers* list = timersFor(target)) {
        for (auto& timer : list->timers) {
            if (timer->key == key && !timer->removed) return true;
        }
    }
    return false;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    TargetTimers* list = timersFor(target);
    if (list) {
        for (auto& timer : list->timers) timer->removed = timersChanged_ = true;
    }
    unscheduleUpdate(target);
    unmarkPaused(target);
    if (!updating_ && list) sweepTarget(target);
}

void Scheduler::unscheduleAll() {
    for (auto& [target, list] : timers_) {
        for (auto& timer : list->timers) timer->removed = timersChanged_ = true;
    }
    for (auto& entry : updates_) entry->removed = true;
    removedUpdates_ = updates_.size();
    for (auto& entry : pendingUpdates_) entry->removed = true;
    withUpdate_.clear();
    paused_.clear();
    if (!updating_) sweep();
}

void Scheduler::pauseTarget(const void* target) {
    markPaused(target);
    if (auto found = withUpdate_.find(target); found != withUpdate_.end()) {
        found->second->paused = true;
    }
}

void Scheduler::resumeTarget(const void* target) {
    unmarkPaused(target);
    if (auto found = withUpdate_.find(target); found != withUpdate_.end()) {
        found->second->paused = false;
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    return paused_.count(target) != 0;
}

void Scheduler::tickTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    // The first run waits for the delay when there is one, else for one interval.
    double goal = timer.timesRun == 0 && timer.delay > 0 ? timer.delay : timer.interval;
    if (timer.elapsed + kTimeEpsilon < goal) return;
    // The callback gets the time since its previous run: one frame for an
    // every-frame timer, about the interval otherwise.
    double sinceLastRun = timer.elapsed;
    timer.elapsed = std::max(0.0, timer.elapsed - goal);
    if (timer.elapsed < kTimeEpsilon) timer.elapsed = 0;
    // A timer runs at most once a frame; intervals shorter than a frame must not
    // pile up a debt that would keep firing it after the interval grows.
    if (timer.elapsed > timer.interval) timer.elapsed = timer.interval;
    ++timer.timesRun;
    bool last = timer.repeat != kRepeatForever && timer.timesRun > timer.repeat;
    if (last) timer.removed = timersChanged_ = true;
    // Nothing is freed during a tick, so the timer outlives a callback that unschedules it.
    timer.callback(static_cast<float>(sinceLastRun));
}

void Scheduler::update(float dt) {
    updating_ = true;
    elapsed_ += dt;

    // Entries added during the tick wait in pendingUpdates_ for the next one,
    // and none is freed before the sweep, so the list is walked as it stands.
    for (size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry& entry = *updates_[i];
        if (entry.removed || entry.paused) continue;
        if (entry.call) {
            entry.call(entry.self, dt);
        } else {
            entry.callback(dt);
        }
    }

    // Nothing is freed during a tick either: a callback that unschedules only
    // marks, and what it schedules is appended. So the targets and timers
    // there were when the tick began are walked by index, in place.
    const size_t targets = timerOrder_.size();
    for (size_t t = 0; t < targets; ++t) {
        const void* target = timerOrder_[t];
        TargetTimers* list = timersFor(target);
        if (!list || isTargetPaused(target)) continue;
        const size_t count = list->timers.size();
        for (size_t i = 0; i < count; ++i) {
            Timer& timer = *list->timers[i];
            if (timer.removed || timer.fresh || isTargetPaused(target)) continue;
            tickTimer(timer, dt);
        }
    }

    updating_ = false;
    sweep();
}

// Outside a tick only the target just changed can hold removed timers: the
// others were swept at the end of the last tick or when they were changed.
void Scheduler::sweepTarget(const void* target) {
    auto found = timers_.find(target);
    if (found == timers_.end()) return;
    std::erase_if(found->second->timers, [](auto& timer) { return timer->removed; });
    if (found->second->timers.empty()) {
        timers_.erase(found);
        std::erase(timerOrder_, target);
    }
}

void Scheduler::sweep() {
    // A removed entry is skipped until it is dropped, so the long list of
    // updates is compacted only once a good share of it has gone.
    if (removedUpdates_ > 0 && removedUpdates_ >= updates_.size() / 8) {
        size_t kept = 0;
        for (auto& entry : updates_) {
            if (entry->removed) {
                recycle(std::move(entry));
                continue;
            }
            updates_[kept++] = std::move(entry);
        }
        updates_.resize(kept);
        removedUpdates_ = 0;
    }
    auto pending = std::move(pendingUpdates_);
    pendingUpdates_.clear();
    for (auto& entry : pending) {
        if (entry->removed) {
            recycle(std::move(entry));
        } else {
            insertUpdate(std::move(entry));
        }
    }
    if (!timersChanged_) return;
    timersChanged_ = false;
    for (auto it = timerOrder_.begin(); it != timerOrder_.end();) {
        auto found = timers_.find(*it);
        auto& timers = found->second->timers;
        std::erase_if(timers, [](auto& timer) { return timer->removed; });
        for (auto& timer : timers) timer->fresh = false;
        if (timers.empty()) {
            timers_.erase(found);
            it = timerOrder_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
