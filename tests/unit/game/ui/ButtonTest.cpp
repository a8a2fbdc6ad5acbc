// Buttons driven through the touch dispatcher: the 20-point drag rule, the
// frames each state shows, disabled and missing frames, and registration
// across scene exit and entry.

#include "WidgetFixture.h"
#include "game/ui/Button.h"

namespace widget_test {
namespace {

// Fixture with one button image per state. Tests tell the states apart by asking which frame the
// button displays, and count clicks through senders_.
class ButtonTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        normal_ = addFrame("n.png", 40, 40, {255, 0, 0, 255});
        pressed_ = addFrame("p.png", 40, 40, {0, 255, 0, 255});
        selected_ = addFrame("s.png", 40, 40, {0, 0, 255, 255});
        disabled_ = addFrame("d.png", 40, 40, {90, 90, 90, 255});
    }

    // A 40 x 40 button centred on (100, 100).
    Button* addButton(const std::string& pressed = "p.png", const std::string& selected = "s.png",
                      const std::string& disabled = "d.png") {
        // The callback captures the fixture and stores the sender, so a test can check both how
        // often the button fired and that it passed itself.
        Button* button =
            Button::buttonWithSpriteFrameName("n.png", pressed, selected, disabled,
                                              [this](Node* sender) { senders_.push_back(sender); });
        EXPECT_NE(button, nullptr);
        button->setPosition(100, 100);
        scene_->addChild(button);
        return button;
    }

    SpriteFrame *normal_, *pressed_, *selected_, *disabled_;
    std::vector<Node*> senders_;
};

// Each path is a whole gesture: the first point is the touch down, and the finger lifts at the
// last one. The button covers 80 to 120 on both axes, so (115, 100) starts inside it and (125,
// 100) beside it.
TEST_F(ButtonTest, FiresOnlyWhenTheFingerStayedWithinTwentyPoints) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;
        bool fires;
    };
    // The distance is measured in a straight line from where the finger went down, and 20 itself
    // still counts. From (100, 100) to (115, 120) is 15 across and 20 up, which makes 25, so it
    // does not fire. Going too far once is final: coming back over the button does not arm it
    // again.
    const std::vector<Case> cases = {
        {"tap", {{100, 100}}, true},
        {"dragged out by 15 and released outside", {{115, 100}, {130, 100}}, true},
        {"dragged exactly 20", {{100, 100}, {100, 120}}, true},
        {"dragged 21 and back over the button", {{100, 100}, {121, 100}, {100, 100}}, false},
        {"dragged 25 diagonally", {{100, 100}, {115, 120}}, false},
        {"went down beside the button", {{125, 100}, {115, 100}}, false},
    };
    Button* button = addButton();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        senders_.clear();
        gesture(c.path);
        EXPECT_EQ(senders_.size(), c.fires ? 1u : 0u);
        if (c.fires) {
            EXPECT_EQ(senders_.front(), button);
        }
        // Fired or not, a finished gesture must leave nothing behind, because the next case reuses
        // the same button.
        EXPECT_FALSE(button->isArmed());
        EXPECT_TRUE(button->isFrameDisplayed(normal_));
    }
}

TEST_F(ButtonTest, ShowsPressedWhileHeldAndNormalOnceDraggedOut) {
    Button* button = addButton();
    down(115, 100);
    EXPECT_TRUE(button->isArmed());
    EXPECT_TRUE(button->isFrameDisplayed(pressed_));
    // 119 is still inside the right edge at 120, so the pressed frame stays.
    move(119, 100);
    EXPECT_TRUE(button->isFrameDisplayed(pressed_));
    move(125, 100);  // outside, but still within 20 points: armed
    EXPECT_TRUE(button->isFrameDisplayed(normal_));
    EXPECT_TRUE(button->isArmed());
    // 136 is 21 points from the touch down at 115, one more than allowed, so the button disarms
    // before the finger lifts.
    move(136, 100);
    EXPECT_FALSE(button->isArmed());
    up(136, 100);
    EXPECT_TRUE(senders_.empty());
}

TEST_F(ButtonTest, SelectedButtonKeepsItsFrameWhilePressed) {
    Button* button = addButton();
    button->setSelected(true);
    EXPECT_TRUE(button->getSelected());
    EXPECT_TRUE(button->isFrameDisplayed(selected_));
    down(100, 100);
    EXPECT_TRUE(button->isFrameDisplayed(selected_));
    // Leaving the button while selected must bring back the selected frame, not the normal one.
    move(130, 100);
    up(130, 100);
    EXPECT_TRUE(button->isFrameDisplayed(selected_));
    button->setSelected(false);
    EXPECT_TRUE(button->isFrameDisplayed(normal_));
}

TEST_F(ButtonTest, DisabledButtonShowsItsFrameAndIgnoresTouches) {
    Button* button = addButton();
    // The argument works as an enabled flag: false turns the button off and true turns it on.
    // getDisabled returns the same flag, so it reads false while the button ignores touches.
    button->setDisabled(false);
    EXPECT_FALSE(button->getDisabled());
    EXPECT_TRUE(button->isFrameDisplayed(disabled_));
    gesture({{100, 100}});
    EXPECT_TRUE(senders_.empty());
    EXPECT_TRUE(button->isFrameDisplayed(disabled_));
    // Deselecting a disabled button leaves it looking disabled.
    button->setSelected(false);
    EXPECT_TRUE(button->isFrameDisplayed(disabled_));

    button->setDisabled(true);
    EXPECT_TRUE(button->getDisabled());
    EXPECT_TRUE(button->isFrameDisplayed(normal_));
    gesture({{100, 100}});
    EXPECT_EQ(senders_.size(), 1u);
}

TEST_F(ButtonTest, DisabledUnderTheFingerDoesNotFire) {
    Button* button = addButton();
    down(100, 100);
    // The button is armed at this point, so turning it off has to stop the click that the lift
    // would otherwise cause.
    button->setDisabled(false);
    up(100, 100);
    EXPECT_TRUE(senders_.empty());
    EXPECT_TRUE(button->isFrameDisplayed(disabled_));
}

TEST_F(ButtonTest, CancelledTouchNeverFiresAndLeavesTheRestingFrame) {
    Button* plain = addButton();
    down(100, 100);
    cancel();
    EXPECT_TRUE(senders_.empty());
    EXPECT_TRUE(plain->isFrameDisplayed(normal_));

    plain->setSelected(true);
    down(100, 100);
    // The drag shows the resting frame already; the cancel after it must not change that or fall
    // back to the normal frame.
    move(130, 100);
    cancel();
    EXPECT_TRUE(plain->isFrameDisplayed(selected_));
}

TEST_F(ButtonTest, IgnoresTouchesOutsideItsTouchRange) {
    Button* button = addButton();
    // The last two arguments bound y from above and below. The button covers y 80 to 120, so a
    // touch at 98 hits the button but lies above the limit of 95, while 92 passes both tests.
    button->setTouchRange(0, 640, 95, 0);  // cuts through the button's top half
    gesture({{100, 98}});
    EXPECT_TRUE(senders_.empty());
    gesture({{100, 92}});
    EXPECT_EQ(senders_.size(), 1u);
    EXPECT_TRUE(button->isFrameDisplayed(normal_));
}

TEST_F(ButtonTest, MissingFramesLeaveTheCurrentFrame) {
    // Only the normal frame is required. An empty name and a name not in the cache are treated
    // alike: the button is still made, and that state keeps whatever frame was showing.
    Button* button = addButton("", "absent.png", "");
    down(100, 100);
    EXPECT_TRUE(button->isFrameDisplayed(normal_));
    up(100, 100);
    EXPECT_EQ(senders_.size(), 1u);
    button->setSelected(true);
    EXPECT_TRUE(button->isFrameDisplayed(normal_));
    button->setDisabled(false);
    EXPECT_TRUE(button->isFrameDisplayed(normal_));
    // The button looks normal but is still turned off, so the count stays at the one click from
    // before.
    gesture({{100, 100}});
    EXPECT_EQ(senders_.size(), 1u);

    EXPECT_EQ(Button::buttonWithSpriteFrameName("absent.png", "p.png", "s.png", "d.png", nullptr),
              nullptr);
}

TEST_F(ButtonTest, TouchableAgainAfterLeavingAndReenteringTheScene) {
    // The Ptr keeps the button alive while it has no parent; without it, removal could drop the
    // last reference.
    Ptr<Button> button = addButton();
    EXPECT_TRUE(button->getTouchEnabled());
    button->removeFromParent();
    // Leaving the scene unregisters the button from the dispatcher, and adding it back registers
    // it again without any call from the test.
    EXPECT_FALSE(touches().hasHandler(button.get()));
    gesture({{100, 100}});
    EXPECT_TRUE(senders_.empty());

    scene_->addChild(button.get());
    gesture({{100, 100}});
    EXPECT_EQ(senders_.size(), 1u);
}

TEST_F(ButtonTest, SharesTouchesWithHandlersAfterIt) {
    struct Below : TouchHandler {
        int began = 0;
        // Counts the touch and then returns true to claim it, so the test shows that two claiming
        // handlers both get the same touch.
        bool touchBegan(const Touch&) override { return ++began, true; }
    } below;
    touches().addHandler(&below, 0, true);
    addButton();
    gesture({{100, 100}});
    EXPECT_EQ(senders_.size(), 1u);
    EXPECT_EQ(below.began, 1);
    // The handler lives on the stack, so the dispatcher must forget it before the test returns.
    touches().removeHandler(&below);
}

}  // namespace
}  // namespace widget_test
