// The factory ending every create with an init step shares: what init accepts
// is handed to the frame's pool, what it refuses is gone at once.

#include <gtest/gtest.h>

#include "engine/base/Ref.h"

namespace {

struct Counted : engine::Ref {
    explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
    ~Counted() override { --*alive_; }
    int* alive_;
};

TEST(AutoreleasedIfInitTest, AcceptedIsPooledRefusedIsDeletedNullIsNull) {
    int alive = 0;
    Counted* kept = engine::autoreleasedIfInit(new Counted(&alive), [](Counted&) { return true; });
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(engine::AutoreleasePool::instance().contains(kept));
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(engine::autoreleasedIfInit(new Counted(&alive), [](Counted&) { return false; }),
              nullptr);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(
        engine::autoreleasedIfInit(static_cast<Counted*>(nullptr), [](Counted&) { return true; }),
        nullptr);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(alive, 0);
}

}  // namespace
