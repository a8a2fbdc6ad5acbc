// One tutorial tip and its mask: which touches pass, where the hole lies,
// how a tap ends a tip and calls its target once, and what the arrow and the
// text box look like.

#include <gtest/gtest.h>

#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "game/screens/battle/TutorialMask.h"
#include "tests/unit/game/screens/battle/TutorialFixture.h"

namespace {

// Something under the tip: it claims every touch it sees.
struct Below : engine::TouchHandler {
    int began = 0, ended = 0;
    bool touchBegan(const engine::Touch&) override {
        ++began;
        // Claiming the touch is what makes the dispatcher send its end here too, so ended can be
        // counted.
        return true;
    }
    void touchEnded(const engine::Touch&) override { ++ended; }
};

// Runs single tips in an otherwise empty scene, with below_ counting the touches that get past
// them. The callback that addTip passes records how often it ran, for which node, and whether that
// node was still in the scene.
class TutorialTipTest : public TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_.get());
        tick();
        touches().addHandler(&below_, 0, true);
    }
    void TearDown() override {
        // The dispatcher knows below_ by its address, so it must be taken out before the fixture
        // that owns it is destroyed.
        touches().removeHandler(&below_);
        TutorialTest::TearDown();
    }

    // A tip framing (60..140, 170..230); its hole is (66..146, 164..224).
    Tutorial* addTip(bool tapToContinue, bool swallow) {
        Tutorial* tip = Tutorial::create(
            {100, 200}, {80, 60}, ARROW_TOP, scene_.get(),
            [this](engine::Node* ended) {
                ++calls_;
                calledWith_ = ended;
                hadParentAtCall_ = ended->parent() != nullptr;
            },
            tapToContinue, swallow);
        scene_->addChild(tip, 99, 1920);
        // The tip enters the scene and can take touches before the test taps.
        tick();
        return tip;
    }

    Below below_;
    int calls_ = 0;
    engine::Node* calledWith_ = nullptr;
    // Starts true so that a callback that never ran cannot pass for one that ran after the tip was
    // removed.
    bool hadParentAtCall_ = true;
};

TEST_F(TutorialTipTest, TheMaskLetsThroughOnlyTouchesStrictlyInsideItsRectangle) {
    // The order is left, top, right, bottom, with y growing upwards: x from 10 to 30 and y from 20
    // to 50.
    TutorialMask* mask = TutorialMask::maskWithRange(10, 50, 30, 20);
    scene_->addChild(mask);
    tick();
    struct Case {
        engine::Vec2 at;
        bool passes;
    };
    // One point inside a corner, such as (11, 21), passes, while a point on any of the four edges
    // does not.
    const Case cases[] = {
        {{20, 35}, true},  {{11, 21}, true},  {{29, 49}, true},  {{10, 35}, false},
        {{30, 35}, false}, {{20, 20}, false}, {{20, 50}, false}, {{200, 300}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        const int before = below_.began;
        tapAt(c.at);
        EXPECT_EQ(below_.began - before, c.passes ? 1 : 0);
    }
    // An empty rectangle, the full mask, swallows everything.
    mask->removeFromParent();
    // No point lies strictly between 0 and 0, so the same rule that opens a hole leaves none here.
    scene_->addChild(TutorialMask::maskWithRange(0, 0, 0, 0));
    tick();
    const int before = below_.began;
    for (engine::Vec2 at : {engine::Vec2{0, 0}, engine::Vec2{320, 480}}) tapAt(at);
    EXPECT_EQ(below_.began, before);
}

TEST_F(TutorialTipTest, TheHoleIsTheFrameMovedSixRightAndSixDown) {
    Tutorial* tip = addTip(true, false);
    // The frame spans 60 to 140 across and 170 to 230 up, so the hole is 60 + 6, 230 - 6, 140 + 6
    // and 170 - 6. The drawn frame itself stays where it was asked to be.
    EXPECT_EQ(tip->hole(), (Tutorial::Hole{66, 224, 146, 164}));
    EXPECT_EQ(tip->frame()->contentSize(), (engine::Size{80, 60}));
    EXPECT_EQ(tip->frame()->position(), (engine::Vec2{100, 200}));
    tip->removeFromParent();
    struct Case {
        const char* where;
        engine::Vec2 at;
        bool ends;
    };
    // The offset shows in the narrow strips: x = 63 is within the frame but left of the hole at
    // 66, while x = 145 is past the frame at 140 but still short of 146.
    const Case cases[] = {
        {"inside the frame's left edge", {63, 200}, false},
        {"inside the frame's top edge", {100, 227}, false},
        {"on the hole's left edge", {66, 200}, false},
        {"beyond the frame's right edge", {145, 200}, true},
        {"beyond the frame's bottom edge", {100, 165}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        engine::Ptr<Tutorial> t(addTip(true, false));  // held: an ended tip is let go
        tapAt(c.at);
        EXPECT_EQ(t->parent() == nullptr, c.ends);
        // A tip that did not end would keep its mask on the screen and block the next case's tap.
        if (t->parent()) t->removeFromParent();
    }
}

TEST_F(TutorialTipTest, ATapInsideEndsTheTipThenCallsTheTargetOnceAndPressesWhatIsBelow) {
    Tutorial* tip = addTip(true, false);
    // The scene lets go of the tip when it ends, and the checks after the tap still read it.
    engine::Ptr<Tutorial> keep(tip);
    tapAt({100, 200});
    EXPECT_EQ(tip->parent(), nullptr);
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(calledWith_, tip);
    EXPECT_FALSE(hadParentAtCall_) << "the callback runs after the tip is gone";
    EXPECT_EQ(below_.ended, 1) << "without swallow the same tap reaches what lies below";
    EXPECT_FALSE(touches().hasHandler(tip));
    // The spot is the same, but the tip no longer handles touches, so the count must stay at 1.
    tapAt({100, 200});
    EXPECT_EQ(calls_, 1);
}

TEST_F(TutorialTipTest, OnlyATouchThatBeginsAndEndsInsideEndsATapToContinueTip) {
    Tutorial* tip = addTip(true, true);
    swipe({20, 20}, {100, 200});  // begins outside: the mask takes it
    // Begins inside the hole but ends far outside it, which must not count as a tap.
    swipe({100, 200}, {300, 400});
    EXPECT_EQ(tip->parent(), scene_.get());
    EXPECT_EQ(calls_, 0);
    EXPECT_EQ(below_.began, 0) << "a swallowing tip keeps its taps";
    tip->removeFromParent();

    Tutorial* waits = addTip(false, false);
    tapAt({100, 200});
    EXPECT_EQ(waits->parent(), scene_.get()) << "without tap-to-continue a tap only passes";
    // The count runs over the whole test; the swallowing tip above added nothing, so this one tap
    // makes it 1.
    EXPECT_EQ(below_.began, 1);
}

TEST_F(TutorialTipTest, TheArrowStandsOnItsSideTurnedAndBobsSevenPointsAlongOneAxis) {
    struct Case {
        ArrowPosType side;
        engine::Vec2 at;
        float rotation;
        bool alongX;
    };
    // The arrow stands 19 points beyond the frame's edge: 100 - 40 - 19 = 41 on the left and 200 +
    // 30 + 19 = 249 on top. Unturned it belongs on top, and the other sides rotate it.
    const Case cases[] = {
        {ARROW_LEFT, {41, 200}, -90, true},
        {ARROW_TOP, {100, 249}, 0, false},
        {ARROW_RIGHT, {159, 200}, 90, true},
        {ARROW_BOTTOM, {100, 151}, 180, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        Tutorial* tip =
            Tutorial::create({100, 200}, {80, 60}, c.side, nullptr, nullptr, true, false);
        scene_->addChild(tip);
        EXPECT_EQ(tip->arrow()->position(), c.at);
        EXPECT_FLOAT_EQ(tip->arrow()->rotation(), c.rotation);
        float lowest = 1e9f, highest = -1e9f;
        for (int i = 0; i < 31; ++i) {
            tick();
            const engine::Vec2 p = tip->arrow()->position();
            // The axis across the bob must not drift in any frame; only the other one is tracked
            // for its extremes.
            EXPECT_FLOAT_EQ(c.alongX ? p.y : p.x, c.alongX ? c.at.y : c.at.x);
            lowest = std::min(lowest, c.alongX ? p.x : p.y);
            highest = std::max(highest, c.alongX ? p.x : p.y);
        }
        EXPECT_NEAR(lowest, (c.alongX ? c.at.x : c.at.y) - 7, 0.01);
        // On the left side the arrow swings between 34 and 48. The frames only sample the
        // movement, so the highest one seen may fall a little short of the turning point.
        EXPECT_NEAR(highest, (c.alongX ? c.at.x : c.at.y) + 7, 0.3);
        tip->removeFromParent();
    }
}

TEST_F(TutorialTipTest, TheTextBoxHoldsItsLabelFortyPointsSmallerAndOnlyTheLabelMoves) {
    Tutorial* tip =
        Tutorial::create({100, 200}, {80, 60}, ARROW_TOP, nullptr, nullptr, true, false);
    tip->setString("Hello", {320, 110}, engine::TextAlignment::Left, "Arial-BoldMT", 24, {180, 286},
                   {0, 255, 255});
    engine::Label* label = tip->label();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->string(), "Hello");
    // The box is 320 by 110, and the label loses 40 each way: 280 by 70.
    EXPECT_EQ(label->dimensions(), (engine::Size{280, 70}));
    EXPECT_EQ(label->color(), (engine::Color3B{0, 255, 255}));
    EXPECT_EQ(label->position(), (engine::Vec2{180, 286}));
    // The arguments are an offset, not a place: 180 + 20 = 200 and 286 - 16 = 270. The box found
    // below must still be at (180, 286).
    tip->setStringPos(20, -16);
    EXPECT_EQ(label->position(), (engine::Vec2{200, 270}));
    bool boxFound = false;
    for (const auto& child : tip->children()) {
        auto* box = dynamic_cast<engine::NineSliceSprite*>(child.get());
        // The tip's frame can match the same cast, so it is skipped to leave the text box.
        if (box && box != tip->frame()) {
            boxFound = true;
            EXPECT_EQ(box->contentSize(), (engine::Size{320, 110}));
            EXPECT_EQ(box->position(), (engine::Vec2{180, 286}));
        }
    }
    EXPECT_TRUE(boxFound);
}

TEST_F(TutorialTipTest, ATipClosesTheBarsBackKeyQuestionWhenItEnters) {
    // A bare layer with the question's tag is enough, since the tip finds what to close by tag in
    // the scene it enters.
    scene_->addChild(engine::Layer::create(), 0, Tutorial::kBackTipTag);
    addTip(true, false);
    EXPECT_EQ(scene_->getChildByTag(Tutorial::kBackTipTag), nullptr);
}

}  // namespace
