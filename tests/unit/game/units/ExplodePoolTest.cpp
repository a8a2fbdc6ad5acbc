// Explosions that have played come back from the battle's pool for the next
// ones: a kept one must start as a new one would, with nothing left over from
// the caller that set up its last life.

#include <gtest/gtest.h>

#include "game/units/Explode.h"
#include "tests/unit/game/units/UnitFixture.h"

namespace {

using engine::Vec2;

class ExplodePoolTest : public UnitFixture {
  protected:
    // An explosion on the unit layer, dressed the way the heaviest callers
    // dress theirs, played until it removes itself.
    void playDressed(Explode* e) {
        e->setPosition({120, 300});
        e->setScale(2.5f);
        e->setColor({255, 40, 40});
        e->setOpacity(90);
        e->setBlendFunc(engine::BlendFunc::additive());
        e->setFlippedX(true);
        e->setTag(77);
        e->setVisible(false);
        b.map->unitLayer()->addChild(e, 9);
        run(kFrames + 5);
    }
    static constexpr int kFrames = 20;
};

TEST_F(ExplodePoolTest, AKeptExplosionStartsAsANewOneWould) {
    GameAi& ai = *b.director;
    Explode* first = Explode::explodeWithName("explode_C", kFrames, &ai, true);
    ASSERT_NE(first, nullptr);
    const Explode* firstAddress = first;
    playDressed(first);
    ASSERT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(ai.effectList.contains(first));
    ASSERT_EQ(ai.explosions.size(), 1);

    Explode* again = Explode::explodeWithName("explode_A", 16, &ai, true);
    Explode* fresh = Explode::explodeWithName("explode_A", 16, &ai, true);  // the pool is empty
    ASSERT_NE(again, nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(again, firstAddress);
    EXPECT_EQ(ai.explosions.size(), 0);

    EXPECT_EQ(again->name(), "explode_A");
    EXPECT_EQ(again->frameCount(), 16);
    EXPECT_TRUE(again->isRegistered());
    EXPECT_EQ(again->parent(), nullptr);
    EXPECT_EQ(again->numberOfRunningActions(), 0);
    EXPECT_EQ(again->position(), fresh->position());
    EXPECT_EQ(again->anchorPoint(), fresh->anchorPoint());
    EXPECT_EQ(again->contentSize(), fresh->contentSize());
    EXPECT_EQ(again->scaleX(), fresh->scaleX());
    EXPECT_EQ(again->scaleY(), fresh->scaleY());
    EXPECT_EQ(again->color(), fresh->color());
    EXPECT_EQ(again->opacity(), fresh->opacity());
    EXPECT_EQ(again->isVisible(), fresh->isVisible());
    EXPECT_EQ(again->isFlippedX(), fresh->isFlippedX());
    EXPECT_EQ(again->tag(), fresh->tag());
    EXPECT_EQ(again->zOrder(), fresh->zOrder());
    EXPECT_TRUE(again->blendFunc() == fresh->blendFunc());
    EXPECT_EQ(again->textureRect(), fresh->textureRect());
    EXPECT_EQ(again->texture(), fresh->texture());

    // And it plays its new life through, from the start: listed while it
    // plays its 16 frames, then gone.
    b.map->unitLayer()->addChild(again);
    EXPECT_TRUE(ai.effectList.contains(again));
    EXPECT_EQ(again->numberOfRunningActions(), 1);
    run(10);
    EXPECT_EQ(again->parent(), b.map->unitLayer());
    run(16 + 5 - 10);
    EXPECT_EQ(again->parent(), nullptr);
    EXPECT_FALSE(ai.effectList.contains(again));
}

TEST_F(ExplodePoolTest, AnExplosionSomeoneStillHoldsIsNotKept) {
    GameAi& ai = *b.director;
    engine::Ptr<Explode> held(Explode::explodeWithName("explode_A", 16, &ai, true));
    ASSERT_NE(held, nullptr);
    b.map->unitLayer()->addChild(held.get());
    run(16 + 5);
    ASSERT_EQ(held->parent(), nullptr);
    EXPECT_EQ(ai.explosions.size(), 0);
    Explode* next = Explode::explodeWithName("explode_A", 16, &ai, true);
    EXPECT_NE(next, held.get());
    EXPECT_EQ(held->name(), "explode_A");
}

}  // namespace
