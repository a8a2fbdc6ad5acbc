// The window base: the window stack and the back key, closing once, touches
// kept from what lies beneath, and the event queue fed from another thread.

#include "game/ui/PopWindow.h"

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "engine/scene/Menu.h"
#include "game/ui/EventCenter.h"
#include "game/ui/Globals.h"
#include "tests/unit/game/ui/WindowFixture.h"

namespace window_test {
namespace {

using engine::Ptr;

// Records what reaches it on the main thread; optionally removes itself at
// once from its handler, which a window may do.
class Listening : public PopWindow {
  public:
    // Holds one call to onEventCome. The frame number lets a test measure how far apart two
    // deliveries came, and the thread id shows on which thread the handler ran.
    struct Delivery {
        int eventId;
        void* data;
        std::thread::id thread;
        uint64_t frame;
    };
    static Listening* create(engine::Ref* target, WindowCallback close) {
        return build<Listening>(target, nullptr, close, kDefaultDim);
    }
    // The delivery is stored before onEvent runs, because onEvent may take the window off the
    // screen. With onEvent set, the base handler is skipped, so nothing more is done to a window
    // that has just left.
    void onEventCome(int eventId, void* data) override {
        deliveries.push_back(
            {eventId, data, std::this_thread::get_id(), engine::Director::instance().frameCount()});
        if (onEvent) {
            onEvent();
            return;
        }
        PopWindow::onEventCome(eventId, data);
    }
    std::vector<Delivery> deliveries;
    std::function<void()> onEvent;
};

class PopWindowTest : public WindowFixture {
  protected:
    // Opens a plain base window wired to the shared receiver_, so closes and actions add up over
    // all the windows of one test.
    PopWindow* window() {
        return open(PopWindow::initWithSEL(receiver_.get(), onAction_, onClose_));
    }
};

// The window stack decides who gets the back key. A window that is already closing must neither
// close again nor let the key fall through to the one below.
TEST_F(PopWindowTest, OnlyTheTopWindowAnswersTheBackKeyAndEachClosesOnce) {
    Globals* globals = Globals::instance();
    PopWindow* below = window();
    PopWindow* above = window();
    ASSERT_EQ(globals->winCount(), 2);
    EXPECT_EQ(globals->topWin(), above);

    back();
    back();  // pressed twice quickly: still one close
    // Four ticks are short enough to leave the upper window in its fade, the state in which a
    // further closeCall() has to be ignored.
    tick(4);
    EXPECT_TRUE(above->isClosing());
    EXPECT_FALSE(below->isClosing());
    above->closeCall();  // during the fade: ignored
    settle();
    EXPECT_EQ(receiver_->closes, 1);
    EXPECT_EQ(globals->topWin(), below);

    // Only now is the lower window on top, so this press reaches it and brings the total from 1 to
    // 2.
    back();
    settle();
    EXPECT_EQ(receiver_->closes, 2);
    EXPECT_EQ(globals->winCount(), 0);
    EXPECT_EQ(scene_->childCount(), 0);
}

// A step can be run directly while the same step is still waiting on its timer. Whichever comes
// first does the work and the other must do nothing, or the receiver's callback would run twice.
TEST_F(PopWindowTest, ADelayedCloseAndADirectOneRunTheCloseCallbackOnce) {
    PopWindow* popup = window();
    popup->scheduleStep(PopWindow::Step::Closed, 0.1f);
    popup->layerClosed();
    settle();
    EXPECT_EQ(receiver_->closes, 1);

    PopWindow* action = window();
    action->scheduleStep(PopWindow::Step::Action, 0.1f);
    action->actionCall();
    settle();
    EXPECT_EQ(receiver_->actions, 1);
    EXPECT_FALSE(action->isClosing());  // the base window stays open after its action
}

// Closing has to remove that very window from the stack. Simply dropping the top entry would
// remove the newer window and leave topWin() at one that is gone.
TEST_F(PopWindowTest, AWindowClosingBeneathANewerOneLeavesTheNewerOneOnTop) {
    PopWindow* older = window();
    PopWindow* newer = window();
    older->closeCall();
    settle();
    EXPECT_EQ(Globals::instance()->topWin(), newer);
    EXPECT_EQ(Globals::instance()->winCount(), 1);
    back();
    settle();
    EXPECT_FALSE(onScreen(newer));
}

// The first tap shows that the item beneath does react, so an unchanged count later can only come
// from the open window. The three points lie in different parts of the 640 by 960 area, two of
// them near opposite corners.
TEST_F(PopWindowTest, TouchesBeneathAnOpenWindowAreSwallowed) {
    int pressed = 0;
    engine::MenuItem* beneath = engine::MenuItem::create([&](engine::Node*) { ++pressed; });
    beneath->setContentSize({640, 960});
    scene_->addChild(engine::Menu::create({beneath}));
    tap(100, 100);
    ASSERT_EQ(pressed, 1);

    PopWindow* popup = window();
    for (engine::Vec2 p : {engine::Vec2{100, 100}, {5, 955}, {635, 5}}) tap(p.x, p.y);
    EXPECT_EQ(pressed, 1);
    popup->closeCall();
    settle();
    tap(100, 100);
    EXPECT_EQ(pressed, 2);
}

TEST_F(PopWindowTest, EventsFromAnotherThreadArriveOnePerTickOnTheMainThread) {
    constexpr int kEvent = 4242;
    Listening* listener = open(Listening::create(receiver_.get(), onClose_));
    listener->registerEvent(kEvent);
    std::vector<Ptr<EventDictionary>> sent;
    // adopt() takes over the reference that new created, so each count starts at 1 and rises to 2
    // once the queue holds the dictionary too.
    for (int i = 0; i < 3; ++i) sent.push_back(Ptr<EventDictionary>::adopt(new EventDictionary));

    std::thread poster([&] {
        for (auto& data : sent) EventCenter::instance()->notifyListeners(kEvent, data.get());
    });
    // Joining before any tick means all three posts are in and none has been delivered, which
    // makes the queue length exactly 3.
    poster.join();
    EXPECT_EQ(listener->queuedEvents(), 3u);
    for (auto& data : sent) EXPECT_EQ(data->referenceCount(), 2);  // the queue holds each

    // At one delivery every 3 frames the third is due by about the ninth tick, so 12 leaves some
    // room.
    tick(12);
    // The listener is taken out before the ASSERT below, which returns at once on failure and
    // would otherwise leave it registered in the shared event center.
    EventCenter::instance()->removeListener(kEvent, listener);
    ASSERT_EQ(listener->deliveries.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(listener->deliveries[i].eventId, kEvent);
        EXPECT_EQ(listener->deliveries[i].data, sent[i].get());
        EXPECT_EQ(listener->deliveries[i].thread, std::this_thread::get_id());
        EXPECT_EQ(sent[i]->referenceCount(), 1);
        if (i > 0) {
            // 0.1 s apart at 30 frames per second.
            EXPECT_EQ(listener->deliveries[i].frame - listener->deliveries[i - 1].frame, 3u);
        }
    }
    // onEvent is not set here, so the base handler saw all three events too, and an event id it
    // does not know must not close the window.
    EXPECT_FALSE(listener->isClosing());
}

// The same dictionary is queued twice and counted once per entry: 1 + 2 = 3. Leaving the scene
// must give both references back without calling the handler.
TEST_F(PopWindowTest, EventsStillQueuedWhenTheWindowLeavesAreDroppedWithTheirData) {
    Listening* listener = open(Listening::create(nullptr, nullptr));
    Ptr<EventDictionary> data = Ptr<EventDictionary>::adopt(new EventDictionary);
    listener->eventHandler(1, data.get());
    listener->eventHandler(2, data.get());
    EXPECT_EQ(data->referenceCount(), 3);
    listener->removeFromParent();
    EXPECT_EQ(data->referenceCount(), 1);
    EXPECT_TRUE(listener->deliveries.empty());
}

// The main thread enters the event center from inside a delivery while the poster enters the
// window's queue from inside the event center. If each held its own lock while waiting for the
// other's, this test would hang instead of failing.
TEST_F(PopWindowTest, AHandlerMayRemoveItsWindowAndLeaveTheEventCenterWhileTheHostPosts) {
    constexpr int kEvent = 4343;
    Listening* listener = open(Listening::create(receiver_.get(), onClose_));
    listener->registerEvent(kEvent);
    // The lambda keeps a plain pointer, since a counted one stored inside the window itself would
    // form a cycle and keep it alive for good.
    listener->onEvent = [listener] {
        // What a closing window does; the host thread may be inside the
        // event center at the same moment, waiting for the window's queue.
        EventCenter::instance()->removeListener(kEvent, listener);
        listener->removeFromParent();
    };
    // removeFromParent() gives up the scene's reference during the handler, so this one keeps the
    // window alive for the checks at the end.
    Ptr<Listening> keep(listener);
    std::atomic<bool> stop{false};
    std::thread poster([&] {
        while (!stop) {
            EventCenter::instance()->notifyListeners(kEvent, nullptr);
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < 60 && listener->deliveries.empty(); ++i) tick();
    stop = true;
    poster.join();
    // The poster may have queued many events by now, yet only one arrives: leaving drops the rest
    // and stops the timer that would deliver them.
    ASSERT_EQ(listener->deliveries.size(), 1u);
    EXPECT_FALSE(onScreen(listener));
    EXPECT_FALSE(EventCenter::instance()->hasListeners(kEvent));
    EXPECT_EQ(listener->queuedEvents(), 0u);
    EXPECT_EQ(Globals::instance()->winCount(), 0);
}

}  // namespace
}  // namespace window_test
