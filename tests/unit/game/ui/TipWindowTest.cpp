// The message box: each of its three buttons, pressed by a real tap, and
// what it leaves behind; the text label and moving the whole box.

#include "game/ui/TipWindow.h"

#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/NineSliceSprite.h"
#include "game/ui/Globals.h"
#include "tests/unit/game/ui/WindowFixture.h"

namespace window_test {
namespace {

class TipWindowTest : public WindowFixture {
  protected:
    TipWindow* tip(const char* text) {
        TipWindow* window = TipWindow::initWithSEL(receiver_.get(), onAction_, onClose_);
        window->setText(text);
        return open(window);
    }
    // The middle of an item on screen.
    static engine::Vec2 centre(const engine::Node* item) {
        engine::Size s = item->contentSize();
        return item->convertToWorldSpace({s.width / 2, s.height / 2});
    }
};

// All three buttons end in exactly one close callback. They differ only in the action, which OK
// runs as well as closing.
TEST_F(TipWindowTest, EachButtonClosesTheBoxAndOnlyOkRunsTheAction) {
    struct Case {
        const char* button;
        // A pointer to the getter, so one loop body can fetch a different button from each new
        // window.
        engine::MenuItem* (TipWindow::*item)() const;
        int actions;
    };
    const Case cases[] = {{"OK", &TipWindow::okItem, 1},
                          {"CANCEL", &TipWindow::cancelItem, 0},
                          {"close cross", &TipWindow::closeItem, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The receiver is shared by all three rounds, so its counts start again from zero each
        // time.
        receiver_->actions = receiver_->closes = 0;
        TipWindow* window = tip("Spend 10 energy?");
        // The button's place is read only after the opening motion, since a point taken during it
        // could miss where the button ends up.
        tick(20);  // the box has sprung open
        engine::MenuItem* item = (window->*c.item)();
        ASSERT_NE(item, nullptr);
        engine::Vec2 at = centre(item);
        tap(at.x, at.y);
        // The action runs during the tap itself, while the close callback is counted only after
        // settle(), when the fade is over.
        EXPECT_EQ(receiver_->actions, c.actions);
        EXPECT_TRUE(window->isClosing());
        tap(at.x, at.y);  // a second press while it fades changes nothing
        settle();
        EXPECT_EQ(receiver_->actions, c.actions);
        EXPECT_EQ(receiver_->closes, 1);
        EXPECT_FALSE(onScreen(window));
        // The stack has to be empty again, or the next round would open its box on top of a
        // leftover one.
        EXPECT_EQ(Globals::instance()->winCount(), 0);
    }
}

TEST_F(TipWindowTest, TextLabelOnlyWithTextAndTheWholeBoxMovesTogether) {
    TipWindow* empty = tip("");
    // textLabel() is null for a box without text, so a caller has to test it before using the
    // label.
    EXPECT_EQ(empty->textLabel(), nullptr);
    empty->closeCall();
    settle();

    TipWindow* window = tip("Not enough gems.");
    ASSERT_NE(window->textLabel(), nullptr);
    EXPECT_EQ(window->textLabel()->string(), "Not enough gems.");
    window->setTextColor({255, 0, 0});
    EXPECT_EQ(window->textLabel()->color(), (engine::Color3B{255, 0, 0}));
    const engine::Node* parts[] = {window->textLabel(), window->okItem(), window->cancelItem(),
                                   window->box(), window->closeItem()};
    // Holds the positions in the same order as parts, so the same index in both means the same
    // part.
    std::vector<engine::Vec2> before;
    for (const engine::Node* part : parts) before.push_back(part->position());
    // The arguments are an offset and not a place: 960 × 0.168 = 161.28 is added to each part's y
    // and x is unchanged. A part left out of the move would stay behind while the rest of the box
    // shifts.
    window->setTipPosition(0, 960 * 0.168f);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_FLOAT_EQ(parts[i]->position().x, before[i].x);
        EXPECT_FLOAT_EQ(parts[i]->position().y, before[i].y + 960 * 0.168f);
    }
}

}  // namespace
}  // namespace window_test
