/*
 * Checks how observers, keyed by an address and a name, are called when that name is posted.
 * Callbacks run in the order they were added and receive the object passed to post. The tests also
 * change the observer list and drop the posted object from inside callbacks. Most use a center of
 * their own, but the last needs the shared one, because that is where a destroyed node removes
 * itself.
 */
#include "engine/core/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace {

using engine::NotificationCenter;
using engine::Ref;

TEST(NotificationCenter, PostsByNameInOrderAddedWithTheObject) {
    NotificationCenter c;
    int a = 0, b = 0;
    std::vector<std::string> log;
    engine::Ptr<Ref> payload = engine::Ptr<Ref>::adopt(new Ref);
    c.addObserver(&a, "e-num-changed",
                  [&](Ref* o) { log.push_back(o == payload.get() ? "a+" : "a"); });
    c.addObserver(&b, "e-num-changed", [&](Ref* o) { log.push_back("b"); });
    // The same address and name are already registered, so this call is ignored and the first
    // callback stays.
    c.addObserver(&b, "e-num-changed", [&](Ref* o) { log.push_back("b twice"); });
    c.addObserver(&b, "other", [&](Ref* o) { log.push_back("other"); });
    c.post("e-num-changed", payload.get());
    c.post("nobody-listens");
    EXPECT_EQ(log, (std::vector<std::string>{"a+", "b"}));

    c.removeObserver(&a, "e-num-changed");
    c.removeAllObservers(&b);
    log.clear();
    c.post("e-num-changed");
    c.post("other");
    EXPECT_TRUE(log.empty());
}

TEST(NotificationCenter, ObserversChangedDuringAPost) {
    NotificationCenter c;
    int self = 0, victim = 0, adder = 0, added = 0;
    std::vector<std::string> log;
    c.addObserver(&self, "n", [&](Ref*) {
        log.push_back("self");
        c.removeObserver(&self, "n");
    });
    c.addObserver(&adder, "n", [&](Ref*) {
        log.push_back("adder");
        c.addObserver(&added, "n", [&](Ref*) { log.push_back("added"); });
        c.removeAllObservers(&victim);
    });
    c.addObserver(&victim, "n", [&](Ref*) { log.push_back("victim"); });
    c.post("n");
    c.post("n");
    // The first post runs self and adder; victim is removed before its turn and added has to wait.
    // The second runs adder, whose repeated registration is ignored, then added once.
    EXPECT_EQ(log, (std::vector<std::string>{"self", "adder", "adder", "added"}));
}

struct Watched : Ref {
    explicit Watched(bool& g) : gone(g) {}
    ~Watched() override { gone = true; }
    bool& gone;
};

TEST(NotificationCenter, TheObjectOutlivesAnObserverDroppingItAndNodesLeaveWhenDestroyed) {
    NotificationCenter& c = NotificationCenter::instance();
    int first = 0, second = 0;
    bool gone = false, aliveForSecond = false;
    Watched* object = new Watched(gone);
    // This releases the only reference the test holds, so the object survives until the second
    // observer only because post keeps its own.
    c.addObserver(&first, "drop", [&](Ref*) { object->release(); });  // the last other owner
    c.addObserver(&second, "drop", [&](Ref* o) { aliveForSecond = !gone && o == object; });
    c.post("drop", object);
    EXPECT_TRUE(aliveForSecond);
    EXPECT_TRUE(gone);
    // The shared center outlives this test and the callbacks refer to its locals, so they must be
    // removed here.
    c.removeAllObservers(&first);
    c.removeAllObservers(&second);

    int calls = 0;
    const void* address = nullptr;
    {
        auto node = engine::Ptr<engine::Node>::adopt(new engine::Node);
        address = node.get();
        c.addObserver(address, "gone", [&](Ref*) { ++calls; });
        c.post("gone");
    }
    // The address serves only as a key here; the node behind it is gone.
    EXPECT_FALSE(c.hasObserver(address, "gone"));
    c.post("gone");
    EXPECT_EQ(calls, 1);
}

}  // namespace
