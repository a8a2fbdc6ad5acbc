// Motion streaks without pixels: a trail that keeps moving stays bounded, one
// that stops fades to nothing, and the minimum segment thins the points.

#include <cmath>

#include "FxFixture.h"
#include "engine/scene/MotionStreak.h"

namespace fx_test {
namespace {

MotionStreak* addStreak(Scene* scene, float fade, float minSegment) {
    MotionStreak* streak =
        MotionStreak::createWithTexture(fade, minSegment, 8, {155, 155, 155}, nullptr);
    scene->addChild(streak);
    return streak;
}

TEST_F(FxTest, StreakStaysBoundedWhileMovingAndFadesOutWhenStill) {
    MotionStreak* streak = addStreak(scene_.get(), 0.4f, 4);
    int bound = 2 * (static_cast<int>(std::ceil(0.4f * 30)) + 2);
    int most = 0;
    Vec2 at;
    for (int frame = 0; frame < 3000; ++frame) {
        float turn = frame * 0.05f;
        at = {320 + 200 * std::cos(turn), 480 + 200 * std::sin(turn)};  // 10 points a frame
        streak->setPosition(at);
        tick();
        most = std::max(most, streak->vertexCount());
        // One call for the whole ribbon once it has two points.
        ASSERT_EQ(renderer_.drawCallCount(), frame > 0 ? 1 : 0) << "frame " << frame;
    }
    EXPECT_GT(most, 10);
    EXPECT_LE(most, bound);

    tick(13);  // just over 0.4 s standing still
    EXPECT_EQ(streak->pointCount(), 0);
    EXPECT_EQ(streak->vertexCount(), 0);
    EXPECT_EQ(renderer_.drawCallCount(), 0);
    EXPECT_EQ(streak->position(), at);
}

TEST_F(FxTest, StreakLaysPointsOnlyEveryMinimumSegment) {
    struct Case {
        float step, minSegment;
        int points;  // after 10 frames of fade 1 s
    };
    const Case cases[] = {{1, 4, 3}, {5, 4, 10}, {1, 0.5f, 10}};
    for (const Case& c : cases) {
        MotionStreak* streak = addStreak(scene_.get(), 1, c.minSegment);
        for (int frame = 0; frame < 10; ++frame) {
            streak->setPosition(100 + c.step * frame, 100);
            tick();
        }
        EXPECT_EQ(streak->pointCount(), c.points) << c.step << " per frame, min " << c.minSegment;
        streak->removeFromParent();
    }
}

}  // namespace
}  // namespace fx_test
