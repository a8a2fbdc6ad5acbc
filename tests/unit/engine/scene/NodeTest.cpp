/*
 * Checks a node's child order, removal, transforms, timers and entry into a scene. The first three
 * tests use nodes alone and drain the autorelease pool themselves at the end. The last two run a
 * scene through the shared director, so they start a new context before and after, leaving no
 * scene behind for the next test.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Node;
using engine::Ptr;
using engine::Vec2;

std::vector<int> tagsInOrder(Node& parent) {
    std::vector<int> tags;
    for (auto& child : parent.children()) tags.push_back(child->tag());
    return tags;
}

TEST(Node, ChildrenSortByZThenInsertionAndReorderMovesToEnd) {
    Ptr<Node> root = Node::create();
    root->addChild(Node::create(), 5, 1);
    root->addChild(Node::create(), -1, 2);
    root->addChild(Node::create(), 5, 3);
    root->addChild(Node::create(), 0, 4);
    // Tags 1 and 3 share z 5 and keep the order they were added in, after z -1 and z 0.
    EXPECT_EQ(tagsInOrder(*root), (std::vector<int>{2, 4, 1, 3}));
    // The z stays 5, yet the call still matters: tag 1 goes behind tag 3, its equal.
    root->reorderChild(root->getChildByTag(1), 5);
    EXPECT_EQ(tagsInOrder(*root), (std::vector<int>{2, 4, 3, 1}));
    root->removeChildByTag(4);
    EXPECT_EQ(tagsInOrder(*root), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(root->getChildByTag(4), nullptr);
    engine::AutoreleasePool::instance().drain();
}

// Removal leaves holes that are swept later; a parent that is never drawn
// (headless) must neither grow without bound nor lose track of its children.
TEST(Node, ChurnOfChildrenKeepsOrderCountAndRemovalsExact) {
    Ptr<Node> root = Node::create();
    std::vector<Ptr<Node>> kept;
    for (int round = 0; round < 200; ++round) {
        Node* stays = Node::create();
        // Tags from 10000 up cannot clash with the short-lived children's 0 to 4, so the removals
        // by tag below never hit a node that stays.
        root->addChild(stays, round % 3, 10000 + round);
        kept.emplace_back(stays);
        for (int i = 0; i < 5; ++i) root->addChild(Node::create(), 0, i);
        // Tags 4, 2 and 0 go through the parent, then 1 and 3 through the child itself, so both
        // ways of removal leave gaps among the children.
        for (int i = 4; i >= 0; i -= 2) root->removeChildByTag(i);
        for (int i = 1; i < 5; i += 2) root->getChildByTag(i)->removeFromParent(true);
        // True in rounds 7, 57, 107 and 157, so 196 of the 200 nodes remain at the end.
        if (round % 50 == 7) {
            kept.front()->removeFromParent(true);
            kept.erase(kept.begin());
        }
    }
    EXPECT_EQ(root->childCount(), static_cast<int>(kept.size()));
    ASSERT_EQ(root->children().size(), kept.size());
    // Below the lowest z in use, 0, so the first child passes the order check.
    int lastZ = -1;
    for (auto& child : root->children()) {
        EXPECT_EQ(child->parent(), root.get());
        EXPECT_LE(lastZ, child->zOrder());
        lastZ = child->zOrder();
    }
    for (auto& node : kept) node->removeFromParent(true);
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_TRUE(root->children().empty());
    engine::AutoreleasePool::instance().drain();
}

TEST(Node, TransformsPlaceAnchorScaleAndClockwiseRotation) {
    Ptr<Node> parent = Node::create();
    parent->setPosition(100, 200);
    Ptr<Node> child = Node::create();
    child->setContentSize({20, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 0);
    parent->addChild(child.get());

    // The anchor sits on the position.
    Vec2 centre = child->convertToWorldSpace({10, 5});
    // The point (10, 5) is the middle of the 20 by 10 child, hence its anchor: 100 + 10 across and
    // 200 + 0 up.
    EXPECT_NEAR(centre.x, 110, 1e-4);
    EXPECT_NEAR(centre.y, 200, 1e-4);

    // 90 degrees clockwise turns the node's +x (right) into world -y (down).
    child->setRotation(90);
    child->setScale(2);
    Vec2 right = child->convertToWorldSpace({20, 5});
    // The point (20, 5) lies 10 to the right of the anchor; scaled by 2 and turned clockwise it
    // lies 20 below it, at 200 - 20 = 180.
    EXPECT_NEAR(right.x, 110, 1e-3);
    EXPECT_NEAR(right.y, 180, 1e-3);
    Vec2 back = child->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 20, 1e-3);
    EXPECT_NEAR(back.y, 5, 1e-3);
    engine::AutoreleasePool::instance().drain();
}

TEST(Node, TimersRunOnlyInRunningSceneAndStopOnCleanup) {
    auto& director = engine::Director::instance();
    director.startNewContext();
    Ptr<engine::Scene> scene = engine::Scene::create();
    Ptr<Node> node = Node::create();
    int fired = 0;
    // Scheduled before the node has a parent: the timer must wait, and the tick below must not
    // fire it.
    node->schedule(
        "tick", [&](float) { ++fired; }, 0.1f);
    director.tick(nullptr);
    EXPECT_EQ(fired, 0);  // not in a scene yet: paused

    scene->addChild(node.get());
    director.runWithScene(scene.get());
    for (int i = 0; i < 6; ++i) director.tick(nullptr);
    EXPECT_EQ(fired, 1);  // 0.1 s is three frames, counted from entering the scene
    // The test still holds the node through its Ptr, so the count stops because the removal ended
    // the timer, not because the node was destroyed.
    node->removeFromParent(true);
    for (int i = 0; i < 10; ++i) director.tick(nullptr);
    EXPECT_EQ(fired, 1);
    director.startNewContext();
}

}  // namespace

namespace {

// A node that adds a sibling when it enters, as a unit adding its life bar does.
class AddsSiblingOnEnter : public engine::Node {
  public:
    int siblingsEntered = 0;
    void onEnter() override {
        Node::onEnter();
        auto* sibling = new CountingNode(&siblingsEntered);
        parent()->addChild(sibling);
        // The parent holds the sibling from here on; this gives up the reference that came with
        // new.
        sibling->release();
    }

  private:
    class CountingNode : public engine::Node {
      public:
        explicit CountingNode(int* count) : count_(count) {}
        void onEnter() override {
            Node::onEnter();
            ++*count_;
        }

      private:
        // Points into the AddsSiblingOnEnter node that made this one, which must therefore still
        // be alive when this node enters.
        int* count_;
    };
};

TEST(Node, ChildAddingSiblingsWhileEnteringEntersEachOnce) {
    auto& director = engine::Director::instance();
    director.startNewContext();
    Ptr<engine::Scene> scene = engine::Scene::create();
    Ptr<Node> holder = Node::create();
    auto* adder = new AddsSiblingOnEnter;
    for (int i = 0; i < 8; ++i) holder->addChild(Node::create());
    holder->addChild(adder);
    scene->addChild(holder.get());
    director.runWithScene(scene.get());
    director.tick(nullptr);
    // The sibling joins the holder while the holder's children are entering, so it could be missed
    // or entered twice; exactly 1 rules out both.
    EXPECT_EQ(adder->siblingsEntered, 1);
    // Eight plain children, the adder and the one sibling it added.
    EXPECT_EQ(holder->childCount(), 10);
    // The test's own reference from new is kept until here, so reading siblingsEntered above is
    // valid whatever the scene does.
    adder->release();
    director.startNewContext();
}

}  // namespace
