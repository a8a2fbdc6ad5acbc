// When actions finish, in frames of 1/30 s, and what they show on the way.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ActionFixture.h"

namespace actiontest {
namespace {

using namespace engine;

using Make = std::function<Action*()>;

// An instant step without effect, for cases where only the timing counts. The return type is the
// base class so that it fits into the braced lists of Sequence and Spawn.
FiniteTimeAction* nothing() {
    return CallFunc::create([] {});
}

// Holds a function that makes the action, not the action itself: the table is built before any
// fixture exists, while the action is created inside the test body.
struct FrameCase {
    const char* what;
    Make make;
    // Counted from 1, the first frame after runAction: 0.2 s at 30 frames a second gives 6.
    int lastFrame;  // the frame whose step finishes the action
};

class FrameTable : public ActionFixture, public ::testing::WithParamInterface<FrameCase> {};

// An action that never finishes fails here instead of hanging, because framesUntilIdle gives up at
// its limit and returns -1.
TEST_P(FrameTable, FinishesOnItsFrame) {
    node->runAction(GetParam().make());
    EXPECT_EQ(framesUntilIdle(*node), GetParam().lastFrame) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Actions, FrameTable,
    ::testing::Values(
        FrameCase{"move 0.2 s",
                  [] {
                      return MoveBy::create(0.2f, {60, 0});
                  },
                  6},
        FrameCase{"scale 0.35 s: 10.5 frames round up", [] { return ScaleTo::create(0.35f, 2); },
                  11},
        FrameCase{"zero-length move",
                  [] {
                      // No duration still costs one step, since the action is only carried out
                      // when the next frame runs.
                      return MoveTo::create(0, {5, 5});
                  },
                  1},
        FrameCase{"call-function", [] { return nothing(); }, 1},
        FrameCase{"delay 1 s", [] { return DelayTime::create(1); }, 30},
        FrameCase{"eased 0.2 s", [] { return EaseSineIn::create(ScaleTo::create(0.2f, 1)); }, 6},
        FrameCase{
            "sequence 0.35 + 0.35 carries the half frame",
            [] {
                // Together 0.7 s, which is 21 frames. Rounding each part up by itself would give
                // 11 + 11 = 22.
                return Sequence::create({ScaleTo::create(0.35f, 2), MoveBy::create(0.35f, {1, 0})});
            },
            21},
        FrameCase{"sequence of five 0.2 s",
                  [] {
                      std::vector<FiniteTimeAction*> parts;
                      for (int i = 0; i < 5; ++i) parts.push_back(MoveBy::create(0.2f, {1, 0}));
                      return Sequence::create(parts);
                  },
                  30},
        FrameCase{"three 0.05 s parts: 4.5 frames",
                  [] {
                      // Rounding happens once, at the end: 4.5 frames become 5, whereas three
                      // parts of 1.5 frames rounded up separately would take 6.
                      return Sequence::create({DelayTime::create(0.05f), DelayTime::create(0.05f),
                                               DelayTime::create(0.05f)});
                  },
                  5},
        FrameCase{"delay, scale, call-function",
                  [] {
                      // 0.6 s and 0.2 s are 18 + 6 frames; the callback adds no time and runs in
                      // frame 24 too.
                      return Sequence::create(
                          {DelayTime::create(0.6f), ScaleTo::create(0.2f, 1), nothing()});
                  },
                  24},
        FrameCase{"instants only",
                  [] {
                      return Sequence::create({nothing(), Show::create()});
                  },
                  1},
        FrameCase{"spawn lasts as long as its longest part",
                  [] {
                      // The fade decides: 0.5 s is 15 frames, although the move is done after 6
                      // and the callback after 1.
                      return Spawn::create(
                          {MoveBy::create(0.2f, {1, 0}), FadeTo::create(0.5f, 0), nothing()});
                  },
                  15},
        FrameCase{"repeat 3 x 0.1 s", [] { return Repeat::create(DelayTime::create(0.1f), 3); }, 9},
        FrameCase{"repeat 4 x 0.35 s", [] { return Repeat::create(ScaleBy::create(0.35f, 1), 4); },
                  42},
        FrameCase{"blink 6 times in 3 s", [] { return Blink::create(3, 6); }, 90}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

TEST_F(ActionFixture, MoveAdvancesOneFrameAStepAndLandsExactly) {
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(0.2f, {60, 0}));
    for (int frame = 1; frame <= 6; ++frame) {
        frames(1);
        EXPECT_NEAR(node->position().x, 10.0f * frame, 1e-3) << "frame " << frame;
    }
    // Compared exactly, unlike the steps on the way: the end must be the target itself, not a sum
    // of rounded steps.
    EXPECT_EQ(node->position(), Vec2(60, 0));
}

TEST_F(ActionFixture, SequenceHandsTheRestOfAFrameToTheNextPart) {
    node->setPosition(0, 0);
    node->runAction(
        Sequence::create({MoveBy::create(0.35f, {105, 0}), MoveBy::create(0.35f, {0, 105})}));
    // 105 points in 10.5 frames is 10 a frame, so ten frames reach 100 and the second move has not
    // begun.
    frames(10);
    EXPECT_NEAR(node->position().x, 100, 1e-3);
    EXPECT_EQ(node->position().y, 0);
    // Frame 11 ends the first part at 0.35 s and runs the second for the
    // remaining half frame (5 of its 105 points).
    frames(1);
    EXPECT_EQ(node->position().x, 105);
    EXPECT_NEAR(node->position().y, 5, 1e-3);
    // The half frame carried over gave 5 points, and nine full frames add 90. Frame 21 brings the
    // last 10.
    frames(9);
    EXPECT_NEAR(node->position().y, 95, 1e-3);
    frames(1);
    EXPECT_EQ(node->position(), Vec2(105, 105));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionFixture, InstantPartsRunInTheFrameTheyAreReachedInOrder) {
    int frame = 0;
    std::vector<std::string> calls;
    auto note = [&](const char* what) {
        // The label is a parameter of note and is gone when the callback runs, so it is copied;
        // calls and frame are shared by reference, so that the callback records the frame it runs
        // in.
        return CallFunc::create([&, what] { calls.push_back(what + std::to_string(frame)); });
    };
    node->runAction(Sequence::create({note("a@"), DelayTime::create(0.1f), note("b@"),
                                      Spawn::create({note("c@"), note("d@")}), note("e@"),
                                      DelayTime::create(0.1f), note("f@")}));
    // The loop uses the captured variable itself, which is therefore set before each tick.
    for (frame = 1; frame <= 8; ++frame) frames(1);
    // The first callback takes no time, so the delay uses all of frame 1 and ends in frame 3, not
    // 4. The second delay takes frames 4 to 6.
    EXPECT_EQ(calls, (std::vector<std::string>{"a@1", "b@3", "c@3", "d@3", "e@3", "f@6"}));
}

// A screen whose callbacks are member functions, as the game writes them.
struct Screen {
    void anmEnd() { calls.push_back("anmEnd"); }
    // The cast down from Ref is valid because the sender is the node running the action.
    void removeThis(Ref* sender) { senders.push_back(static_cast<Node*>(sender)); }
    void withData(Node* sender, void* data) {
        senders.push_back(sender);
        payload = data;
    }
    std::vector<std::string> calls;
    std::vector<Node*> senders;
    void* payload = nullptr;
};

TEST_F(ActionFixture, CallFunctionsGetTheNodeAndData) {
    Screen screen;
    int data = 0;
    Node* seen = nullptr;
    node->runAction(Sequence::create({CallFunc::create(&screen, &Screen::anmEnd),
                                      CallFuncN::create(&screen, &Screen::removeThis),
                                      CallFuncND::create(&screen, &Screen::withData, &data),
                                      CallFuncN::create([&](Node* n) { seen = n; })}));
    // All four parts are instant, so a single frame runs the whole sequence.
    frames(1);
    EXPECT_EQ(screen.calls, std::vector<std::string>{"anmEnd"});
    EXPECT_EQ(screen.senders, (std::vector<Node*>{node.get(), node.get()}));
    EXPECT_EQ(screen.payload, &data);
    EXPECT_EQ(seen, node.get());
}

TEST_F(ActionFixture, CallbackChainAdvancesSixFramesALink) {
    // The title buttons: after 0.6 s each scales open in 0.2 s, the next one
    // starting when the previous ends.
    std::vector<Ptr<Node>> buttons;
    for (int i = 0; i < 4; ++i) {
        buttons.emplace_back(Node::create());
        buttons.back()->setScale(1, 0);
        scene->addChild(buttons.back().get());
    }
    int frame = 0;
    std::vector<int> opened;
    // The function calls itself through a reference, so it has to outlive the frames in which the
    // callbacks fire. The index is copied into each callback, giving each link its own.
    std::function<void(size_t)> open = [&](size_t i) {
        // Past the last button the chain simply ends.
        if (i == buttons.size()) return;
        buttons[i]->runAction(Sequence::create(
            {EaseSineIn::create(ScaleTo::create(0.2f, 1.0f, 0.82f)), CallFunc::create([&, i] {
                 opened.push_back(frame);
                 open(i + 1);
             })}));
    };
    node->runAction(
        Sequence::create({DelayTime::create(0.6f), CallFunc::create([&] { open(0); })}));
    for (frame = 1; frame <= 45; ++frame) {
        frames(1);
        // The first button's callback gave this one its action during frame 24, but its first step
        // comes in frame 25.
        if (frame == 24) {
            EXPECT_EQ(buttons[1]->scaleY(), 0) << "starts the frame after";
        }
        if (frame == 27) {  // half way through its 0.2 s
            EXPECT_NEAR(buttons[1]->scaleY(), 0.82f * easing::sineIn(0.5f), 1e-4);
        }
    }
    // The delay ends in frame 18, so the first button scales in frames 19 to 24, and each further
    // link adds 6.
    EXPECT_EQ(opened, (std::vector<int>{24, 30, 36, 42}));
    for (auto& button : buttons) EXPECT_EQ(button->scaleY(), 0.82f);
}

TEST_F(ActionFixture, ActionRunDuringAPassStartsNextPassOnAnyNode) {
    // The other node already has actions, listed after this one.
    Ptr<Node> other = Node::create();
    scene->addChild(other.get());
    node->runAction(Sequence::create({nothing(), CallFunc::create([&] {
                                          other->runAction(MoveBy::create(0.1f, {30, 0}));
                                      })}));
    // This keeps the other node's list occupied, so the new move joins a list that the same pass
    // has yet to reach.
    other->runAction(DelayTime::create(10));
    frames(1);
    // Still at 0, so the move took no step in the frame that added it; its 0.1 s fills the next
    // three.
    EXPECT_EQ(other->position().x, 0);
    frames(3);
    EXPECT_EQ(other->position().x, 30);
}

TEST_F(ActionFixture, RepeatRestartsFromWhereTheRoundLeftTheNode) {
    int rounds = 0;
    node->setPosition(0, 0);
    // Three rounds of 10 reach 30 only if each round takes the node's current position as its
    // start; going back to the first start would end at 10.
    node->runAction(Repeat::create(
        Sequence::create({MoveBy::create(0.1f, {10, 0}), CallFunc::create([&] { ++rounds; })}), 3));
    EXPECT_EQ(framesUntilIdle(*node), 9);
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(node->position(), Vec2(30, 0));

    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 4));
    // Rounds without duration use up no time, so all four fit into one frame.
    frames(1);
    EXPECT_EQ(calls, 4);
}

TEST_F(ActionFixture, RepeatForeverKeepsItsPeriodOverLongRuns) {
    // 0.35 s is 10.5 frames: round k ends in frame ceil(10.5 k), for ever.
    std::vector<int> ends;
    int frame = 0;
    node->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(0.35f), CallFunc::create([&] { ends.push_back(frame); })})));
    // The floating logo: 3 s down, 3 s back up.
    Ptr<Node> logo = Node::create();
    logo->setPosition(320, 816);
    scene->addChild(logo.get());
    logo->runAction(RepeatForever::create(
        Sequence::create({MoveTo::create(3, {320, 797}), MoveTo::create(3, {320, 816})})));

    for (frame = 1; frame <= 36000; ++frame) {
        frames(1);
        if (frame % 90 == 0) {
            // Each leg lasts 90 frames, so odd multiples of 90 find the logo down at 797 and even
            // ones back at 816. The exact comparison would show any drift over the 400 checks.
            ASSERT_EQ(logo->position(), Vec2(320, frame % 180 == 0 ? 816 : 797))
                << "frame " << frame;
        }
    }
    ASSERT_EQ(ends.size(), 3428u);  // 36000 / 10.5, rounded down
    for (size_t k = 1; k <= ends.size(); ++k) {
        // The half frame must carry from round to round: the first rounds end in frames 11, 21 and
        // 32. Restarting each round on a whole frame would give 11, 22 and 33.
        ASSERT_EQ(ends[k - 1], static_cast<int>(std::ceil(10.5 * k))) << "round " << k;
    }
}

}  // namespace
}  // namespace actiontest
