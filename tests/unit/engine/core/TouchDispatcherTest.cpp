#include "engine/core/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Touch;
using engine::TouchDispatcher;
using engine::TouchHandler;
using engine::Vec2;

// Logs every call as "name:phase" and claims touches when told to.
struct Recorder : TouchHandler {
    Recorder(std::string n, std::vector<std::string>& l, bool c = true)
        : name(std::move(n)), log(l), claims(c) {}
    bool touchBegan(const Touch& t) override {
        log.push_back(name + ":began");
        if (onBegan) onBegan();
        return claims;
    }
    void touchMoved(const Touch& t) override {
        log.push_back(name + ":moved");
        last = t;
    }
    void touchEnded(const Touch& t) override {
        log.push_back(name + ":ended");
        last = t;
        if (onEnded) onEnded();
    }
    void touchCancelled(const Touch& t) override { log.push_back(name + ":cancelled"); }

    std::string name;
    std::vector<std::string>& log;
    bool claims;
    Touch last;
    std::function<void()> onBegan, onEnded;
};

using Log = std::vector<std::string>;

TEST(TouchDispatcher, PriorityThenNewestFirstAndSwallowingStopsTheRest) {
    TouchDispatcher d;
    Log log;
    Recorder early("early", log), late("late", log), front("front", log), back("back", log),
        passive("passive", log, false);
    d.addHandler(&early, 0, true);
    d.addHandler(&back, 10, false);
    d.addHandler(&front, -5, false);
    d.addHandler(&passive, -5, false);
    d.addHandler(&late, 0, false);

    d.touchDown(1, {10, 20});
    // passive came after front at the same priority, so it goes first; it does not
    // claim, so it hears nothing more. early swallows, so back never sees the touch.
    EXPECT_EQ(log, (Log{"passive:began", "front:began", "late:began", "early:began"}));
    log.clear();
    d.touchMove(1, {15, 25});
    d.touchUp(1, {18, 30});
    EXPECT_EQ(log, (Log{"front:moved", "late:moved", "early:moved", "front:ended", "late:ended",
                        "early:ended"}));
    EXPECT_EQ(early.last.location, Vec2(18, 30));
    EXPECT_EQ(early.last.previousLocation, Vec2(15, 25));
    EXPECT_EQ(early.last.startLocation, Vec2(10, 20));
    EXPECT_EQ(d.touchesInFlight(), 0);

    // Priority and swallowing can change after registration.
    log.clear();
    d.setSwallows(&early, false);
    d.setPriority(&back, -10);
    d.touchDown(2, {0, 0});
    EXPECT_EQ(log,
              (Log{"back:began", "passive:began", "front:began", "late:began", "early:began"}));
}

TEST(TouchDispatcher, HandlersChangedDuringDispatchTakeEffectSafely) {
    TouchDispatcher d;
    Log log;
    Recorder quitter("quitter", log), remover("remover", log), victim("victim", log),
        adder("adder", log), added("added", log), leaver("leaver", log);
    // quitter unregisters itself while claiming: it must not count as a claimant.
    quitter.onBegan = [&] { d.removeHandler(&quitter); };
    remover.onBegan = [&] { d.removeHandler(&victim); };
    adder.onBegan = [&] { d.addHandler(&added, -100, false); };
    d.addHandler(&quitter, 0, false);
    d.addHandler(&remover, 1, false);
    d.addHandler(&victim, 2, false);
    d.addHandler(&adder, 3, false);
    d.addHandler(&leaver, 4, false);

    d.touchDown(1, {});
    EXPECT_EQ(log, (Log{"quitter:began", "remover:began", "adder:began", "leaver:began"}));
    log.clear();
    d.removeHandler(&leaver);  // between began and ended: sees no more of its touch
    d.touchUp(1, {});
    EXPECT_EQ(log, (Log{"remover:ended", "adder:ended"}));

    log.clear();
    adder.onBegan = nullptr;
    d.touchDown(2, {});
    EXPECT_EQ(log, (Log{"added:began", "remover:began", "adder:began"}));
}

// A handler that is destroyed by its own touch end, as a tip removing itself does.
struct SelfDestroying : TouchHandler {
    SelfDestroying(TouchDispatcher& d, int& ends) : dispatcher(d), endCount(ends) {}
    bool touchBegan(const Touch&) override { return true; }
    void touchEnded(const Touch&) override {
        ++endCount;
        dispatcher.removeHandler(this);
        delete this;
    }
    TouchDispatcher& dispatcher;
    int& endCount;
};

TEST(TouchDispatcher, AHandlerMayUnregisterAndDestroyItselfWhileCalled) {
    TouchDispatcher d;
    Log log;
    int ends = 0;
    Recorder after("after", log);
    d.addHandler(new SelfDestroying(d, ends), 0, false);
    d.addHandler(&after, 1, false);
    d.touchDown(7, {});
    d.touchUp(7, {});
    d.touchDown(8, {});
    d.touchUp(8, {});
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log, (Log{"after:began", "after:ended", "after:began", "after:ended"}));
}

TEST(TouchDispatcher, BlockedTouchesAreIgnoredButClaimedOnesStillEnd) {
    TouchDispatcher d;
    Log log;
    Recorder r("r", log);
    bool blocked = false;
    d.setBlocker([&] { return blocked; });
    d.addHandler(&r, 0, true);
    d.touchDown(1, {});
    blocked = true;
    d.touchDown(2, {});
    d.touchUp(1, {});
    d.touchUp(2, {});
    EXPECT_EQ(log, (Log{"r:began", "r:ended"}));

    // A touch cut off (background, a lost "up") is cancelled, not ended.
    blocked = false;
    log.clear();
    d.touchDown(3, {});
    d.touchDown(3, {});
    d.cancelAll();
    EXPECT_EQ(log, (Log{"r:began", "r:cancelled", "r:began", "r:cancelled"}));
    EXPECT_EQ(d.touchesInFlight(), 0);
}

}  // namespace
