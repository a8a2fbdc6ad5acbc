// Tags, pausing with the node, clean-up, and actions that remove their own node.

#include <functional>
#include <string>
#include <vector>

#include "ActionFixture.h"

namespace actiontest {
namespace {

using namespace engine;

TEST_F(ActionFixture, StopByTagStopsOnlyThatAction) {
    node->setPosition(0, 0);
    Action* move = MoveBy::create(1, {30, 0});
    move->setTag(7);
    node->runAction(move);
    node->runAction(FadeTo::create(1, 0))->setTag(8);
    frames(3);
    EXPECT_EQ(node->getActionByTag(7), move);
    node->stopActionByTag(7);
    node->stopActionByTag(12345);  // nothing with that tag: nothing happens
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_NE(node->getActionByTag(8), nullptr);
    float x = node->position().x;
    frames(3);
    EXPECT_EQ(node->position().x, x);
    EXPECT_EQ(node->opacity(), 255 * 24 / 30);
}

TEST_F(ActionFixture, RestartingATaggedMoveEveryFrameKeepsOne) {
    // A build slot re-aims its node: stop the tagged move and run a new one.
    for (int frame = 0; frame < 20; ++frame) {
        node->stopActionByTag(9999);
        node->runAction(EaseExponentialOut::create(MoveTo::create(0.4f, {frame * 10.0f, 0})))
            ->setTag(9999);
        frames(1);
        ASSERT_EQ(node->numberOfRunningActions(), 1);
    }
    EXPECT_EQ(framesUntilIdle(*node), 11);  // the last one has had its first frame
    EXPECT_EQ(node->position(), Vec2(190, 0));
}

TEST_F(ActionFixture, PauseHoldsActionsWithTheNodeUntilResumed) {
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(0.2f, {60, 0}));
    frames(3);
    node->pauseSchedulerAndActions();
    // Added while paused, stopped and added again: the pause holds throughout.
    node->runAction(FadeTo::create(0.1f, 0));
    node->stopAllActions();
    node->runAction(MoveBy::create(0.2f, {60, 0}));
    frames(10);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_EQ(node->opacity(), 255);
    node->resumeSchedulerAndActions();
    EXPECT_EQ(framesUntilIdle(*node), 6);
    EXPECT_NEAR(node->position().x, 90, 1e-3);
}

TEST_F(ActionFixture, ActionsOfANodeOutsideTheSceneWait) {
    Ptr<Node> loose = Node::create();
    loose->runAction(MoveBy::create(0.1f, {30, 0}));
    frames(5);
    EXPECT_EQ(loose->position().x, 0);
    scene->addChild(loose.get());
    frames(3);
    EXPECT_EQ(loose->position().x, 30);
}

TEST_F(ActionFixture, RemovingANodeWithCleanupStopsItsActions) {
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(0.2f, {60, 0}));
    frames(3);
    node->removeFromParent(true);
    scene->addChild(node.get());
    frames(10);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_EQ(node->numberOfRunningActions(), 0);

    // Without clean-up they wait off stage and go on when it is back.
    node->runAction(MoveBy::create(0.2f, {60, 0}));
    frames(3);
    node->removeFromParent(false);
    frames(10);
    EXPECT_NEAR(node->position().x, 60, 1e-3);
    scene->addChild(node.get());
    frames(3);
    EXPECT_NEAR(node->position().x, 90, 1e-3);
}

// A node whose destruction is observable; only its parent holds it.
struct Watched : Node {
    explicit Watched(bool* gone) : gone_(gone) {}
    ~Watched() override { *gone_ = true; }
    bool* gone_;
};

struct SelfRemoval {
    const char* how;
    // Wraps the step that removes the node; `after` must never run.
    std::function<Action*(FiniteTimeAction* removal, FiniteTimeAction* after)> wrap;
};

class RemovesItsOwnNode : public ActionFixture,
                          public ::testing::WithParamInterface<SelfRemoval> {};

TEST_P(RemovesItsOwnNode, StopsEverythingOfTheNodeWithoutCrashing) {
    for (bool byCallback : {false, true}) {
        SCOPED_TRACE(std::string(GetParam().how) +
                     (byCallback ? ", call-function" : ", remove-self"));
        bool gone = false, ranAfter = false;
        Watched* watched = makeAutoreleased<Watched>(&gone);
        scene->addChild(watched);
        FiniteTimeAction* removal = byCallback ? static_cast<FiniteTimeAction*>(CallFuncN::create(
                                                     [](Node* n) { n->removeFromParent(true); }))
                                               : RemoveSelf::create();
        FiniteTimeAction* after = CallFunc::create([&] { ranAfter = true; });
        watched->runAction(GetParam().wrap(removal, after));
        // A second action of the node, due in the same frame, must not run either.
        watched->runAction(Sequence::create(
            {DelayTime::create(0.1f), CallFunc::create([&] { ranAfter = true; })}));
        AutoreleasePool::instance().drain();  // now only the scene holds it
        frames(8);
        EXPECT_TRUE(gone);
        EXPECT_FALSE(ranAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wrappers, RemovesItsOwnNode,
    ::testing::Values(
        SelfRemoval{"sequence",
                    [](auto* removal, auto* after) {
                        return Sequence::create({MoveBy::create(0.1f, {1, 0}), removal, after});
                    }},
        SelfRemoval{"spawn",
                    [](auto* removal, auto* after) {
                        return Spawn::create({Sequence::create({DelayTime::create(0.1f), removal}),
                                              Sequence::create({DelayTime::create(0.1f), after})});
                    }},
        SelfRemoval{"repeat",
                    [](auto* removal, auto* after) {
                        return Repeat::create(
                            Sequence::create({DelayTime::create(0.1f), removal, after}), 3);
                    }},
        SelfRemoval{"repeat forever",
                    [](auto* removal, auto* after) {
                        return RepeatForever::create(
                            Sequence::create({DelayTime::create(0.1f), removal, after}));
                    }},
        SelfRemoval{"eased sequence",
                    [](auto* removal, auto* after) {
                        return EaseSineOut::create(
                            Sequence::create({MoveBy::create(0.1f, {1, 0}), removal, after}));
                    }}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

// Many nodes whose actions start, finish, pause and go with their node, so
// that records are forgotten and made again all the time: each node still
// runs exactly its own moves, and nothing is left running or paused.
TEST_F(ActionFixture, ManyNodesComingAndGoingRunExactlyTheirOwnMoves) {
    constexpr int kNodes = 30;
    constexpr float kFrame = 1.0f / 30.0f;
    std::vector<Ptr<Node>> nodes;
    std::vector<float> moved(kNodes, 0);
    const auto fresh = [&](int i) {
        nodes[static_cast<size_t>(i)] = Node::create();
        nodes[static_cast<size_t>(i)]->setPosition(0, 0);
        scene->addChild(nodes[static_cast<size_t>(i)].get());
        moved[static_cast<size_t>(i)] = 0;
    };
    nodes.resize(kNodes);
    for (int i = 0; i < kNodes; ++i) fresh(i);
    for (int frame = 0; frame < 90; ++frame) {
        for (int i = 0; i < kNodes; ++i) {
            Node& n = *nodes[static_cast<size_t>(i)];
            if ((i + frame) % 7 == 0) {
                n.runAction(MoveBy::create(2 * kFrame, {1, 0}));
                moved[static_cast<size_t>(i)] += 1;
            }
            if ((3 * i + frame) % 11 == 0) n.pauseSchedulerAndActions();
            if ((3 * i + frame) % 11 == 5) n.resumeSchedulerAndActions();
        }
        if (frame % 15 == 14) {
            const int gone = frame % kNodes;
            nodes[static_cast<size_t>(gone)]->removeFromParent(true);
            fresh(gone);
        }
        frames(1);
    }
    for (auto& n : nodes) n->resumeSchedulerAndActions();
    frames(10);
    for (int i = 0; i < kNodes; ++i) {
        SCOPED_TRACE(i);
        Node& n = *nodes[static_cast<size_t>(i)];
        EXPECT_NEAR(n.position().x, moved[static_cast<size_t>(i)], 1e-3);
        EXPECT_EQ(n.numberOfRunningActions(), 0);
        EXPECT_FALSE(director().actionManager().isTargetPaused(&n));
    }
}

TEST_F(ActionFixture, ACallbackMayRemoveANodeWhoseActionsAreDueNext) {
    bool gone = false;
    Watched* sibling = makeAutoreleased<Watched>(&gone);
    scene->addChild(sibling);
    node->runAction(CallFunc::create([sibling] { sibling->removeFromParent(true); }));
    sibling->runAction(MoveBy::create(0.1f, {1, 0}));
    AutoreleasePool::instance().drain();
    frames(3);
    EXPECT_TRUE(gone);
}

}  // namespace
}  // namespace actiontest
