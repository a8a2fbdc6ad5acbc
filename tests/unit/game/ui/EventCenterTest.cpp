/*
 * Tests the process-wide event center, which maps event ids to listeners and calls them on the
 * posting thread. Registering a target retains it and removing it releases it, so many checks read
 * reference counts. Delivery runs under a lock, which shapes the later tests: the last release has
 * to happen outside it, calls made from within a listener are refused, and threads may post and
 * register at once. Tests remove what they register, since the center outlives them.
 */
#include "game/ui/EventCenter.h"

#include <gtest/gtest.h>

#include <latch>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

// Each test uses its own ids: the event center is one per process.
struct Probe : engine::Ref {
    // Probes given the same order vector append their names to one list, which shows the order of
    // delivery across targets. With null only the probe's own events are kept.
    explicit Probe(std::string probeName = {}, std::vector<std::string>* probeOrder = nullptr)
        : name(std::move(probeName)), order(probeOrder) {}
    void onEvent(int eventId, void* data) {
        events.push_back({eventId, data});
        if (order) order->push_back(name);
    }
    std::string name;
    std::vector<std::string>* order;
    std::vector<std::pair<int, void*>> events;
};

EventCenter& center() {
    return *EventCenter::instance();
}

TEST(EventCenter, DeliversOncePerTargetInRegistrationOrderToItsIdOnly) {
    std::vector<std::string> order;
    Probe a("a", &order), b("b", &order), c("c", &order);
    center().registerListener(1001, &a, &Probe::onEvent);
    center().registerListener(1001, &b, &Probe::onEvent);
    center().registerListener(1001, &a, &Probe::onEvent);  // twice: still one listener
    center().registerListener(1002, &c, &Probe::onEvent);

    // The payload's address is what gets compared later: the center hands the pointer through
    // untouched.
    int payload = 7;
    center().notifyListeners(1001, &payload);
    center().notifyListeners(1003, &payload);  // nobody listens

    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(a.events.size(), 1u);
    EXPECT_EQ(a.events[0], (std::pair<int, void*>{1001, &payload}));
    EXPECT_TRUE(c.events.empty());
    EXPECT_FALSE(center().hasListeners(1003));

    // These probes are stack objects in a center that outlives them, so each must be removed
    // before the test ends.
    for (Probe* p : {&a, &b}) center().removeListener(1001, p);
    center().removeListener(1002, &c);
}

TEST(EventCenter, RetainsTargetsWhileRegisteredAndDropsEmptyIds) {
    Probe a, b;
    center().registerListener(1011, &a, &Probe::onEvent);
    center().registerListener(1011, &a, &Probe::onEvent);
    center().registerListener(1011, &b, &Probe::onEvent);
    center().registerListener(1012, &a, &Probe::onEvent);
    // One reference from the test itself, one for id 1011 and one for id 1012. The repeated
    // registration under 1011 adds none.
    EXPECT_EQ(a.referenceCount(), 3);
    EXPECT_EQ(center().listenerCount(1011), 2u);

    center().removeListener(1011, &a);
    center().removeListener(1011, &a);  // no longer there: nothing happens
    center().removeListener(1099, &a);  // unknown id
    // Only the first removal released a reference, so 3 becomes 2; the repeated one and the
    // unknown id must not release again.
    EXPECT_EQ(a.referenceCount(), 2);
    EXPECT_TRUE(center().hasListeners(1011));

    center().removeListener(1011, &b);
    EXPECT_EQ(b.referenceCount(), 1);
    EXPECT_FALSE(center().hasListeners(1011));

    // An id whose last listener has gone can be used again, and the event reaches only the new
    // listener, not the removed one.
    center().registerListener(1011, &b, &Probe::onEvent);
    center().notifyListeners(1011, nullptr);
    EXPECT_EQ(b.events.size(), 1u);
    EXPECT_TRUE(a.events.empty());

    center().removeListener(1011, &b);
    center().removeListener(1012, &a);
    EXPECT_EQ(a.referenceCount(), 1);
}

// Held only by the event center; its destructor unregisters its other id, as
// a window that cleans up after itself would.
struct SelfCleaning : engine::Ref {
    explicit SelfCleaning(bool* destroyedFlag) : destroyed(destroyedFlag) {}
    ~SelfCleaning() override {
        // Nothing was registered under 1022, but the call still goes into the center, which is
        // what makes a release under its lock fail.
        EventCenter::instance()->removeListener(1022, this);
        *destroyed = true;
    }
    void onEvent(int, void*) {}
    bool* destroyed;
};

TEST(EventCenter, LastReleaseRunsOutsideTheLock) {
    bool destroyed = false;
    auto* target = new SelfCleaning(&destroyed);
    center().registerListener(1021, target, &SelfCleaning::onEvent);
    // Gives up the creating reference, so the center now holds the only one and the next removal
    // destroys the target.
    target->release();
    ASSERT_FALSE(destroyed);
    center().removeListener(1021, target);  // would deadlock if released under the mutex
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(center().hasListeners(1021));
}

struct Reentrant : engine::Ref {
    void onEvent(int, void*) {
        // Both calls come while the center is delivering 1031. The registration must leave no
        // trace, and the nested post must not reach this listener, or it would call itself without
        // end.
        EventCenter::instance()->registerListener(1032, this, &Reentrant::onEvent);
        EventCenter::instance()->notifyListeners(1031, nullptr);
        ++calls;
    }
    int calls = 0;
};

TEST(EventCenter, ListenerCallingBackInIsRefusedInsteadOfDeadlocking) {
    Reentrant target;
    center().registerListener(1031, &target, &Reentrant::onEvent);
    center().notifyListeners(1031, nullptr);
    // One call means the outer post arrived and the nested one was dropped, not queued for later.
    EXPECT_EQ(target.calls, 1);
    EXPECT_FALSE(center().hasListeners(1032));
    center().removeListener(1031, &target);
    center().notifyListeners(1031, nullptr);  // the lock was given back
    EXPECT_EQ(target.calls, 1);
}

// Records which thread delivered each numbered post.
struct Recorder : engine::Ref {
    // The maps and the flag have no lock of their own; they rely on the center delivering one
    // event at a time. The data points to a variable on the poster's stack, valid because
    // notifyListeners returns only after delivery.
    void onEvent(int, void* data) {
        const auto* post = static_cast<const std::pair<std::thread::id, int>*>(data);
        seen[post->first].push_back(post->second);
        deliveredOnPoster = deliveredOnPoster && post->first == std::this_thread::get_id();
    }
    std::map<std::thread::id, std::vector<int>> seen;
    bool deliveredOnPoster = true;
};

TEST(EventCenter, StaysConsistentUnderConcurrentPostingRegisteringAndRemoving) {
    constexpr int kId = 1041, kPosters = 3, kChurners = 3, kPosts = 2000, kRounds = 2000;
    Recorder steady;
    center().registerListener(kId, &steady, &Recorder::onEvent);
    Probe shared;  // every churner registers it too; it must stay one listener

    std::vector<std::thread> threads;
    // Sized once and never grown, so the addresses the center holds stay valid.
    std::vector<Probe> churned(kChurners);
    // Counts all six threads, so none starts its loop until the others are ready and the work
    // really overlaps.
    std::latch start(kPosters + kChurners);
    for (int t = 0; t < kPosters; ++t) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            for (int i = 0; i < kPosts; ++i) {
                std::pair<std::thread::id, int> post{std::this_thread::get_id(), i};
                EventCenter::instance()->notifyListeners(kId, &post);
            }
        });
    }
    for (int t = 0; t < kChurners; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < kRounds; ++i) {
                // Each churner adds and removes its own probe every round, so none of those stays.
                // The shared probe is added 6000 times in total and not removed here.
                center().registerListener(kId, &churned[t], &Probe::onEvent);
                center().registerListener(kId, &shared, &Probe::onEvent);
                center().removeListener(kId, &churned[t]);
            }
        });
    }
    for (auto& thread : threads) thread.join();

    ASSERT_EQ(steady.seen.size(), static_cast<size_t>(kPosters));
    std::vector<int> expected(kPosts);
    for (int i = 0; i < kPosts; ++i) expected[i] = i;
    // Each poster's numbers must arrive as 0 to 1999 in order: none lost, doubled or swapped, even
    // while the listener list changes.
    for (const auto& [poster, numbers] : steady.seen) EXPECT_EQ(numbers, expected);
    EXPECT_TRUE(steady.deliveredOnPoster);

    // Only steady and shared remain. The shared probe has two references, the test's own and a
    // single one from the center.
    EXPECT_EQ(center().listenerCount(kId), 2u);
    EXPECT_EQ(shared.referenceCount(), 2);
    for (const Probe& p : churned) EXPECT_EQ(p.referenceCount(), 1);
    // The shared probe joins at some point during the posting, so it can miss early events but
    // never see more than 3 x 2000.
    EXPECT_LE(shared.events.size(), static_cast<size_t>(kPosters * kPosts));

    center().removeListener(kId, &shared);
    center().removeListener(kId, &steady);
    EXPECT_FALSE(center().hasListeners(kId));
}

}  // namespace
