// The paged list driven through the touch dispatcher, gestures timed in input
// frames: page layout, dragging, the 20-point snap rule, the page a release
// lands on and how long it takes, easings, clipping, and buttons on pages.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "WidgetFixture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/ui/Button.h"
#include "game/ui/ScrollLayerEx.h"

namespace widget_test {
namespace {

// 960 − 805: one page step, as in the help window.
constexpr float kOffset = 805;
// The container's y when page n is at rest is (n − 1) × 155, so page 3 rests at 310.
constexpr float kStep = 155;
constexpr int kPageSize = 150;
constexpr int kPages = 11;  // the last page a release reaches is 11 − 4 = 7

class ScrollLayerExTest : public WidgetTest {
  protected:
    ScrollLayerEx* addList(int pages = kPages, Rect clip = {0, 0, 640, 960}) {
        std::vector<Layer*> layers;
        for (int i = 0; i < pages; ++i) layers.push_back(Layer::create());
        pages_ = layers;
        ScrollLayerEx* list = ScrollLayerEx::layerWithLayers(
            layers, kOffset, static_cast<int>(clip.minX()), static_cast<int>(clip.minY()),
            static_cast<int>(clip.size.width), static_cast<int>(clip.size.height), true, kPageSize);
        EXPECT_NE(list, nullptr);
        scene_->addChild(list);
        return list;
    }

    // Down, a move to the release point, then up `frames` input frames later
    // (each 50 units of 200 processor ticks).
    void swipe(float fromY, float toY, uint64_t frames) {
        const uint64_t start = touches().inputTime();
        down(320, fromY);
        move(320, toY);
        touches().setInputTime(start + frames);
        up(320, toY);
    }

    static float containerY(const ScrollLayerEx* list) {
        return list->getContainer()->position().y;
    }
    // Gives 1 while a scroll is under way and 0 once the container is at rest or was never set
    // moving.
    static int running(const ScrollLayerEx* list) {
        return list->getContainer()->numberOfRunningActions();
    }

    std::vector<Layer*> pages_;
};

// The first page sits at 128 and each later one 155 lower: 128, −27, −182 and so on down to −1422
// for the eleventh.
TEST_F(ScrollLayerExTest, PagesStackDownwardFromTheFirst) {
    ScrollLayerEx* list = addList();
    EXPECT_EQ(list->getPageCount(), kPages);
    EXPECT_EQ(list->getCurrentPage(), 1);
    for (int i = 0; i < kPages; ++i) {
        EXPECT_EQ(pages_[i]->parent(), list->getContainer());
        EXPECT_FLOAT_EQ(pages_[i]->position().y, 128 - i * kStep);
    }
}

// The drag is added to the resting place of the current page. From page 3, at 310, a finger 70
// points up gives 380, and 40 points below its start gives 270.
TEST_F(ScrollLayerExTest, ContainerFollowsTheFinger) {
    ScrollLayerEx* list = addList();
    list->moveToPage(3, 0.1f, 2);
    // 0.1 s is 3 frames at 30 per second, so the scroll has ended before the finger goes down.
    tick(3);
    down(320, 400);
    move(320, 470);
    EXPECT_FLOAT_EQ(containerY(list), 2 * kStep + 70);
    EXPECT_FLOAT_EQ(list->getContainer()->position().x, 0);
    move(320, 360);
    EXPECT_FLOAT_EQ(containerY(list), 2 * kStep - 40);
}

TEST_F(ScrollLayerExTest, ReleaseWithinTwentyPointsDoesNotSnap) {
    ScrollLayerEx* list = addList();
    for (float d : {19.0f, -19.5f}) {
        swipe(400, 400 + d, 25);
        EXPECT_FLOAT_EQ(containerY(list), d);  // left where it was dragged
        EXPECT_EQ(running(list), 0);
        EXPECT_EQ(list->getCurrentPage(), 1);
    }
    swipe(400, 420, 12);  // exactly 20 snaps
    EXPECT_EQ(running(list), 1);
}

TEST_F(ScrollLayerExTest, ReleaseLandsOnAClampedPageOverItsDuration) {
    struct Case {
        const char* name;
        int fromPage;
        float distance;
        uint64_t frames;  // each 50 units of 200 processor ticks
        int page;
        float duration;
    };
    const Case cases[] = {
        // Slow drags count pages of pageSize × 0.8 upward and × 1.3 downward.
        {"slow drag up", 1, 300, 12, 3, 0.45f},    // 300 / 120 + 1 = 3.5
        {"slow drag down", 5, -400, 12, 2, 0.6f},  // 5 − 400 / 195 = 2.9
        {"flick up", 1, 100, 4, 7, 0.45f},         // 100 / 16 + 1 = 7.25
        {"flick far up from page 1", 1, 300, 1, 7, 3.0f},
        {"flick down on page 1", 1, -100, 1, 1, 0.4f},
        {"flick down past page 1", 4, -300, 1, 1, 3.0f},
        {"flick up on the last page", 7, 100, 1, 7, 0.4f},
        // Released in the frame it began: timed as one frame.
        {"flick within a frame", 1, 30, 0, 7, 0.54f},  // 30 / 4 + 1 = 8.5; 30 / 50 × 0.9
        {"short flick", 3, 24, 2, 6, 0.4f},            // 24 / 8 + 3 = 6; 0.216 s raised to 0.4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        ScrollLayerEx* list = addList();
        if (c.fromPage != 1) {
            list->moveToPage(c.fromPage, 0.1f, 2);
            tick(3);
        }
        swipe(300, 300 + c.distance, c.frames);
        EXPECT_EQ(list->getLastGestureTime(), 50 * long(std::max<uint64_t>(c.frames, 1)));
        EXPECT_EQ(list->getCurrentPage(), c.page);
        int frames = static_cast<int>(std::ceil(c.duration * 30 - 1e-3));
        tick(frames - 1);
        EXPECT_EQ(running(list), 1);
        tick();
        EXPECT_EQ(running(list), 0);
        EXPECT_FLOAT_EQ(containerY(list), (c.page - 1) * kStep);
    }
}

// A drag of three frames, 150 ms of wall time, lands on the same page whether
// the process is idle or a busy thread beside it burns the processor: the
// processor clock, which counts every thread, would time the busy one as a
// slow drag (up to 150 ms of the spinner's) and page by distance instead.
TEST_F(ScrollLayerExTest, ADragLandsOnTheSamePageWithTheMachineBusyOrIdle) {
    int pages[2] = {};
    for (const bool busy : {false, true}) {
        restart();
        ScrollLayerEx* list = addList();
        std::atomic<bool> stop{false};
        std::thread spinner;
        if (busy)
            spinner = std::thread([&stop] {
                while (!stop.load(std::memory_order_relaxed)) {
                }
            });
        down(320, 300);
        for (int frame = 1; frame <= 3; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            tick();
            move(320, 300.0f + 40.0f * float(frame));
        }
        up(320, 420);
        stop = true;
        if (spinner.joinable()) spinner.join();
        EXPECT_EQ(list->getLastGestureTime(), 150) << busy;
        pages[busy] = list->getCurrentPage();
    }
    EXPECT_EQ(pages[0], 7);  // 120 / (150 × 0.08) + 1 = 11, the last page
    EXPECT_EQ(pages[1], pages[0]);
}

TEST_F(ScrollLayerExTest, LoweredPageCountAndShortListsStayInRange) {
    ScrollLayerEx* list = addList();
    list->setPageCount(kPages - 2);  // as a tall stage list does
    swipe(300, 800, 1);
    EXPECT_EQ(list->getCurrentPage(), 5);

    // Fewer than five pages: the list never scrolls above its first page.
    for (int pages : {1, 4, 5}) {
        SCOPED_TRACE(pages);
        restart();
        ScrollLayerEx* shortList = addList(pages);
        swipe(300, 800, 1);
        EXPECT_EQ(shortList->getCurrentPage(), 1);
        tick(90);
        EXPECT_FLOAT_EQ(containerY(shortList), 0);
    }
}

// Page 3 rests at 310. Mode 1 has to pass 311 on its way and come back, while the other modes must
// not go beyond it.
TEST_F(ScrollLayerExTest, ModeOneOvershootsAndOtherModesEaseOut) {
    struct Case {
        int mode;
        bool overshoots;
    };
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
        SCOPED_TRACE(c.mode);
        restart();
        ScrollLayerEx* list = addList();
        list->moveToPage(3, 1.0f, c.mode);
        EXPECT_EQ(list->getCurrentPage(), 3);  // at once, not at the end
        float highest = 0, atSixth = 0;
        for (int frame = 1; frame <= 30; ++frame) {
            tick();
            highest = std::max(highest, containerY(list));
            if (frame == 6) atSixth = containerY(list);
        }
        EXPECT_EQ(highest > 2 * kStep + 1, c.overshoots);
        EXPECT_FLOAT_EQ(containerY(list), 2 * kStep);
        if (!c.overshoots) {
            // Frame 6 of 30 is a fifth of the way in time, where 1 − 2^(−2) = 0.75 of the distance
            // is already covered: about 232.5 of 310 points.
            EXPECT_NEAR(atSixth, 0.75f * 2 * kStep, 1.0f);  // 1 − 2^(−10 × 0.2)
        }
    }
}

TEST_F(ScrollLayerExTest, ANewScrollOrTouchStopsTheRunningOne) {
    ScrollLayerEx* list = addList();
    list->moveToPage(7, 2.0f, 1);
    tick(5);
    list->moveToPage(2, 0.2f, 2);
    // Long enough for the first scroll to have ended as well. Had it kept running, it would have
    // pulled the container on towards page 7 at 930.
    tick(60);
    EXPECT_FLOAT_EQ(containerY(list), kStep);

    list->moveToPage(6, 1.0f, 2);
    tick(3);
    float midway = containerY(list);
    down(320, 300);
    tick(5);
    // Touching down alone freezes the container between pages. It does not jump to a resting place
    // until the finger moves or lifts.
    EXPECT_FLOAT_EQ(containerY(list), midway);
    up(320, 300);
}

TEST_F(ScrollLayerExTest, TouchRangeAndTouchEnabling) {
    ScrollLayerEx* list = addList();
    list->setTouchRange(100, 540, 800, 200);
    swipe(150, 400, 1);  // begins below the range
    EXPECT_FLOAT_EQ(containerY(list), 0);
    EXPECT_EQ(list->getCurrentPage(), 1);

    // Created sharing touches; enabled, it swallows them from handlers after it.
    struct After : TouchHandler {
        int began = 0;
        bool touchBegan(const Touch&) override { return ++began, false; }
    } after;
    touches().addHandler(&after, 10, false);
    swipe(300, 310, 1);
    EXPECT_EQ(after.began, 1);
    list->setTouchEnabled(true);
    swipe(300, 310, 1);
    EXPECT_EQ(after.began, 1);

    list->setTouchEnabled(false);
    swipe(300, 500, 1);
    EXPECT_EQ(after.began, 2);
    EXPECT_EQ(list->getCurrentPage(), 1);
    touches().removeHandler(&after);
}

TEST_F(ScrollLayerExTest, ButtonsOnPagesFireOnTapsButNotOnScrolls) {
    addFrame("entry.png", 200, 80, {200, 200, 200, 255});
    ScrollLayerEx* list = addList();
    list->setTouchEnabled(true);
    int fired = 0;
    Button* button =
        Button::buttonWithSpriteFrameName("entry.png", "", "", "", [&](Node*) { ++fired; });
    button->setPosition(320, 500 - 128);  // page 1 sits at y = 128
    pages_[0]->addChild(button);

    swipe(500, 500, 1);  // a tap
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(running(list), 0);

    swipe(500, 560, 1);  // a flick starting on the button
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(list->getCurrentPage(), 7);

    // The button moves with its page.
    list->moveToPage(2, 0.1f, 2);
    tick(3);
    gesture({{320, 500}});
    EXPECT_EQ(fired, 1);
    gesture({{320, 500 + kStep}});
    EXPECT_EQ(fired, 2);
}

// The wheel turns a page a notch, within the pages a release can reach, and
// only over the list's view.
TEST_F(ScrollLayerExTest, TheWheelTurnsPagesOverTheList) {
    ScrollLayerEx* list = addList(kPages, {0, 200, 640, 500});
    engine::KeyDispatcher& keys = engine::Director::instance().keyDispatcher();
    struct Case {
        Vec2 at;
        float notches;
        int page;
    };
    const Case cases[] = {
        {{320, 400}, -1, 2},                       // towards the player: the page below
        {{320, 400}, -3, 5}, {{320, 400}, -9, 7},  // never past the last page a release reaches
        {{320, 400}, 2, 5},                        // away: the pages above
        {{320, 100}, 2, 5},                        // below the view: nothing
        {{320, 400}, 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notches);
        keys.wheelTurned(c.at, c.notches);
        EXPECT_EQ(list->getCurrentPage(), c.page);
    }
    list->setTouchEnabled(false);
    keys.wheelTurned({320, 400}, -1);
    EXPECT_EQ(list->getCurrentPage(), 1);
}

TEST_F(ScrollLayerExTest, DrawsOnlyInsideItsClipRectangle) {
    addFrame("page.png", 640, 960, {0, 200, 0, 255});
    ScrollLayerEx* list = addList(kPages, {100, 200, 300, 400});
    Sprite* fill = Sprite::createWithSpriteFrameName("page.png");
    fill->setAnchorPoint({0, 0});
    fill->setPosition(0, -128);  // covers the screen with page 1 at y = 128
    pages_[0]->addChild(fill);
    // Shifts the clip rectangle to x 150 to 450 and y 230 to 630. The points below lie just inside
    // two opposite corners and just outside each edge. The green sprite reaches past all four
    // edges, so black there means clipped and not merely empty.
    list->setPosition(50, 30);  // the clip rectangle moves with the layer
    tick();
    const Color4B green{0, 200, 0, 255}, black{0, 0, 0, 255};
    EXPECT_TRUE(near(pixelAt(151, 231), green));
    EXPECT_TRUE(near(pixelAt(449, 629), green));
    EXPECT_TRUE(near(pixelAt(149, 300), black));
    EXPECT_TRUE(near(pixelAt(300, 229), black));
    EXPECT_TRUE(near(pixelAt(451, 300), black));
    EXPECT_TRUE(near(pixelAt(300, 631), black));

    // The last pixel is well inside the rectangle, so only hiding the layer can have turned it
    // black.
    list->setVisible(false);
    tick();
    EXPECT_TRUE(near(pixelAt(300, 400), black));
}

}  // namespace
}  // namespace widget_test
