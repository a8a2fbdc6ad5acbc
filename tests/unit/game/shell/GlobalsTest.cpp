/*
 * Exercises the window stack, the support counts and the frame names of Globals. The stack and the
 * counts live in one shared instance, so the fixture empties the stack after each test. Support
 * changes go to the save store at once, and the tests compare the store with the counts kept in
 * memory.
 */
#include "game/ui/Globals.h"

#include "engine/scene/Node.h"
#include "tests/unit/game/data/SaveFixture.h"

namespace {

using engine::Node;

class GlobalsTest : public SaveFixture {
  protected:
    // The stack lets go of its windows through the autorelease pool, so the pool is drained as
    // well to bring those releases about now.
    void TearDown() override {
        Globals::instance()->cleanWinStack();
        engine::AutoreleasePool::instance().drain();
    }
};

TEST_F(GlobalsTest, WindowStackRetainsWhileOnTopAndReleasesLater) {
    Globals* g = Globals::instance();
    EXPECT_EQ(g->topWin(), nullptr);
    // A null window is ignored and leaves the stack empty.
    g->pushWin(nullptr);
    EXPECT_EQ(g->winCount(), 0);

    // A new node starts with one reference, owned by this test, and pushing it adds the second.
    // The releases at the end give back the test's own.
    Node* a = new Node;
    Node* b = new Node;
    g->pushWin(a);
    g->pushWin(b);
    EXPECT_EQ(g->topWin(), b);
    EXPECT_EQ(b->referenceCount(), 2);

    g->popWin();
    EXPECT_EQ(g->topWin(), a);
    // The stack's reference goes with the frame's pool, not at once.
    EXPECT_EQ(b->referenceCount(), 2);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(b->referenceCount(), 1);

    g->cleanWinStack();
    EXPECT_EQ(g->topWin(), nullptr);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(a->referenceCount(), 1);
    a->release();
    b->release();
}

TEST_F(GlobalsTest, SupportsWriteThroughAndRefuseWhatTheyCannotDo) {
    Globals* g = Globals::instance();
    Data::SAVE(KEY_AID_SUPER_PLAIN, "2");
    Data::SAVE(KEY_AID_MISSILE, "0");
    Data::SAVE(KEY_AID_FREEZE, "5");
    ASSERT_TRUE(g->loadSupports());

    EXPECT_FALSE(g->subSupportBy(1, 1));  // none left: nothing stored
    EXPECT_EQ(Data::LOAD(KEY_AID_MISSILE), 0);
    EXPECT_EQ(g->supportCount(1), 0);

    // Taking exactly what is left is allowed and stores 0.
    EXPECT_TRUE(g->subSupportBy(0, 2));
    EXPECT_EQ(Data::LOAD(KEY_AID_SUPER_PLAIN), 0);
    EXPECT_TRUE(g->addSupportBy(2, 3));
    EXPECT_EQ(Data::LOAD(KEY_AID_FREEZE), 8);
    EXPECT_EQ(g->supportCount(2), 8);

    for (int index : {-1, 3}) {
        EXPECT_FALSE(g->addSupportBy(index, 1));
        // A bad index is refused even when the amount is zero.
        EXPECT_FALSE(g->subSupportBy(index, 0));
    }

    // Cleaning only marks the counts stale; the next load reads the store again.
    g->cleanSupports();
    EXPECT_FALSE(g->supportsLoaded());
    EXPECT_EQ(g->supportCount(2), 8);
}

TEST_F(GlobalsTest, FrameNames) {
    EXPECT_EQ(Globals::getPlainName(3, 12), "t_3_12.png");
    EXPECT_EQ(Globals::getPlainCannon(2, 7), "");
    EXPECT_EQ(Globals::getPlainCannon(6, 15), "c_6_15.png");
    EXPECT_EQ(Globals::getBombFile(1, 4), "bomb_1_4.png");
}

}  // namespace
