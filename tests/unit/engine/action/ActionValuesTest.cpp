// Where actions leave a node, and the easing curves.

#include <functional>
#include <string>

#include "ActionFixture.h"

namespace actiontest {
namespace {

using namespace engine;

// Awkward start values, so that start + (end - start) * 1 would not round
// back to the end.
void awkwardStart(Node& node) {
    // The same numbers as kStart, from which the relative cases work out their ends, so the two
    // must change together. Scale and rotation are likewise repeated in the scale-by and rotate-by
    // rows.
    node.setPosition(0.1f, 7.7f);
    node.setScale(0.7f, 0.3f);
    node.setRotation(10.3f);
    node.setOpacity(201);
    node.setColor({250, 3, 77});
}

// One row of the table below. The action comes from a function so that it is made inside the test,
// after SetUp has put the node on a running scene, and not while the table is registered.
struct EndCase {
    const char* what;
    std::function<Action*()> make;
    std::function<void(const Node&)> expectEnd;
};

class EndValues : public ActionFixture, public ::testing::WithParamInterface<EndCase> {};

// Compares with plain equality once the node is idle, so an action has to set its end value
// outright on the last frame; interpolating with a progress of 1 could be off by a rounding step.
TEST_P(EndValues, LandExactlyOnTheLastFrame) {
    awkwardStart(*node);
    node->runAction(GetParam().make());
    ASSERT_GT(framesUntilIdle(*node), 0);
    SCOPED_TRACE(GetParam().what);
    GetParam().expectEnd(*node);
}

const Vec2 kStart{0.1f, 7.7f};

// Names use the index because gtest takes only letters, digits and underscores there, and the row
// texts contain spaces and commas.
INSTANTIATE_TEST_SUITE_P(
    Actions, EndValues,
    ::testing::Values(
        EndCase{"move to",
                [] {
                    // 0.35 s is 10.5 frames of 1/30 s, so the last frame runs past the duration
                    // and progress must stop at 1.
                    return MoveTo::create(0.35f, {0.3f, 1e5f / 3});
                },
                [](const Node& n) { EXPECT_EQ(n.position(), Vec2(0.3f, 1e5f / 3)); }},
        EndCase{"move by",
                [] {
                    return MoveBy::create(0.35f, {0.2f, -0.7f});
                },
                [](const Node& n) { EXPECT_EQ(n.position(), kStart + Vec2(0.2f, -0.7f)); }},
        EndCase{"jump to",
                [] {
                    return JumpTo::create(0.4f, {13.3f, 7.1f}, 4, 2);
                },
                [](const Node& n) { EXPECT_EQ(n.position(), Vec2(13.3f, 7.1f)); }},
        EndCase{"jump in place", [] { return JumpBy::create(0.4f, {}, 12, 2); },
                [](const Node& n) { EXPECT_EQ(n.position(), kStart); }},
        EndCase{"bezier to",
                [] {
                    return BezierTo::create(0.5f, {{-40, 30}, {-8, 90}, {20.3f, 0.7f}});
                },
                [](const Node& n) { EXPECT_EQ(n.position(), Vec2(20.3f, 0.7f)); }},
        EndCase{"scale to", [] { return ScaleTo::create(0.2f, 1.0f, 0.82f); },
                [](const Node& n) {
                    EXPECT_EQ(n.scaleX(), 1.0f);
                    EXPECT_EQ(n.scaleY(), 0.82f);
                }},
        EndCase{"scale by", [] { return ScaleBy::create(0.3f, 1.1f); },
                [](const Node& n) {
                    // One factor multiplies each axis's own start value, so the uneven scale stays
                    // uneven: about 0.77 and 0.33.
                    EXPECT_EQ(n.scaleX(), 0.7f * 1.1f);
                    EXPECT_EQ(n.scaleY(), 0.3f * 1.1f);
                }},
        EndCase{"rotate to", [] { return RotateTo::create(0.3f, 350); },
                [](const Node& n) { EXPECT_EQ(n.rotation(), 350); }},
        EndCase{"rotate by", [] { return RotateBy::create(0.3f, 1000.5f); },
                [](const Node& n) { EXPECT_EQ(n.rotation(), 10.3f + 1000.5f); }},
        EndCase{"fade to", [] { return FadeTo::create(0.3f, 70); },
                [](const Node& n) { EXPECT_EQ(n.opacity(), 70); }},
        EndCase{"fade out", [] { return FadeOut::create(0.3f); },
                [](const Node& n) { EXPECT_EQ(n.opacity(), 0); }},
        EndCase{"tint to",
                [] {
                    return TintTo::create(0.1f, {120, 120, 120});
                },
                [](const Node& n) {
                    EXPECT_EQ(n.color(), (Color3B{120, 120, 120}));
                }},
        EndCase{"tint by clamps", [] { return TintBy::create(0.1f, 300, -10, -100); },
                [](const Node& n) {
                    // From {250, 3, 77} the sums are 550, -7 and -23; the channels stop at 255 and
                    // 0 instead of wrapping round in a byte.
                    EXPECT_EQ(n.color(), (Color3B{255, 0, 0}));
                }},
        EndCase{"back-out overshoots but ends on target",
                [] {
                    return EaseBackOut::create(MoveTo::create(0.35f, {0.3f, 0.9f}));
                },
                [](const Node& n) { EXPECT_EQ(n.position(), Vec2(0.3f, 0.9f)); }},
        EndCase{"elastic-out scale",
                [] { return EaseElasticOut::create(ScaleTo::create(0.6f, 1)); },
                [](const Node& n) { EXPECT_EQ(n.scale(), 1.0f); }},
        EndCase{"eased sequence",
                [] {
                    // The easing bends the progress of the whole 0.35 s sequence. It passes the
                    // move's share, about 0.57, within two frames, and the move must still be
                    // finished at its exact end before the scaling goes on.
                    return EaseExponentialOut::create(Sequence::create(
                        {MoveTo::create(0.2f, {1.1f, 2.2f}), ScaleTo::create(0.15f, 0.9f)}));
                },
                [](const Node& n) {
                    EXPECT_EQ(n.position(), Vec2(1.1f, 2.2f));
                    EXPECT_EQ(n.scale(), 0.9f);
                }},
        EndCase{"place, hide",
                [] {
                    // Both steps take no time, so the sequence has length zero; each must still
                    // run and the action must still finish.
                    return Sequence::create({Place::create({3, 4}), Hide::create()});
                },
                [](const Node& n) {
                    EXPECT_EQ(n.position(), Vec2(3, 4));
                    EXPECT_FALSE(n.isVisible());
                }}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

TEST_F(ActionFixture, PathsOnTheWay) {
    node->setPosition(0, 0);
    // 0.4 s is 12 frames, 6 for each hop. After 3 frames x is 120 / 4 = 30 and y is at its peak of
    // 12; after 6 the first hop has landed.
    node->runAction(JumpBy::create(0.4f, {120, 0}, 12, 2));
    frames(3);  // a quarter of the time: top of the first hop
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_NEAR(node->position().y, 12, 1e-3);
    frames(3);  // between hops, back on the line
    EXPECT_NEAR(node->position().y, 0, 1e-3);

    node->setRotation(10);
    // The short way from 10 to 350 is -20 degrees, so 3 of 6 frames give 10 - 10 = 0; the long way
    // would give 180. The jump is still running but changes only the position.
    node->runAction(RotateTo::create(0.2f, 350));
    frames(3);  // the short way round: through 0, not through 180
    EXPECT_NEAR(node->rotation(), 0, 1e-3);
}

TEST_F(ActionFixture, FadeInAndOutRunTheWholeRange) {
    // Made visible at full opacity, a node still fades in from nothing.
    node->setOpacity(255);
    node->runAction(FadeIn::create(0.2f));
    frames(3);
    // 3 of 6 frames: 255 / 2 = 127.5, rounded up.
    EXPECT_EQ(node->opacity(), 128);
    frames(3);
    EXPECT_EQ(node->opacity(), 255);
    // The fade out does not start from this value but from 255: half way it gives 128, where a
    // fade from 150 would give 75.
    node->setOpacity(150);
    node->runAction(FadeOut::create(0.2f));
    frames(3);
    EXPECT_EQ(node->opacity(), 128);
}

TEST_F(ActionFixture, BlinkFlashesItsCountAndRestoresVisibility) {
    // Six blinks in 90 frames are 15 frames each. A stretch is counted at the step from visible to
    // hidden, so its length does not matter.
    node->runAction(Blink::create(3, 6));
    int hiddenStretches = 0;
    bool wasVisible = true;
    for (int frame = 1; frame <= 90; ++frame) {
        frames(1);
        if (wasVisible && !node->isVisible()) ++hiddenStretches;
        wasVisible = node->isVisible();
    }
    EXPECT_EQ(hiddenStretches, 6);
    EXPECT_TRUE(node->isVisible());

    // Stopped while hidden, it shows again; a hidden node blinks back to hidden.
    node->runAction(Blink::create(1, 2));
    // A blink is again 15 frames long and opens with its hidden part, so frame 2 falls in it.
    frames(2);
    ASSERT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
    node->setVisible(false);
    // The blink puts back the visibility it found at its start, here hidden.
    node->runAction(Blink::create(1, 2));
    framesUntilIdle(*node);
    EXPECT_FALSE(node->isVisible());
}

struct Curve {
    const char* name;
    std::function<float(float)> f;
    float quarter, half;  // values at t = 0.25 and 0.5; every curve maps 0 to 0 and 1 to 1
};

TEST(Easing, CurvesAtChosenPoints) {
    using namespace engine::easing;
    // Sine, exponential, back, elastic and bounce mirror their in and out forms, out(t) = 1 - in(1
    // - t): exponential gives 0.03125 and 0.96875 at 0.5. The rate curves do not: t^2 and t^(1/2)
    // turn 0.25 into 0.0625 and 0.5.
    const Curve curves[] = {
        {"rate in 2", [](float t) { return rateIn(t, 2); }, 0.0625f, 0.25f},
        {"rate out 2", [](float t) { return rateOut(t, 2); }, 0.5f, 0.70711f},
        {"rate in-out 2", [](float t) { return rateInOut(t, 2); }, 0.125f, 0.5f},
        {"sine in", sineIn, 0.07612f, 0.29289f},
        {"sine out", sineOut, 0.38268f, 0.70711f},
        {"sine in-out", sineInOut, 0.14645f, 0.5f},
        {"exponential in", exponentialIn, 0.0055243f, 0.03125f},
        {"exponential out", exponentialOut, 0.82322f, 0.96875f},
        {"exponential in-out", exponentialInOut, 0.015625f, 0.5f},
        {"back in", backIn, -0.064137f, -0.087698f},
        {"back out", backOut, 0.81741f, 1.087698f},
        {"back in-out", backInOut, -0.099681f, 0.5f},
        {"elastic in", [](float t) { return elasticIn(t, 0.3f); }, -0.0055243f, -0.015625f},
        {"elastic out", [](float t) { return elasticOut(t, 0.3f); }, 0.91161f, 1.015625f},
        {"elastic in-out", [](float t) { return elasticInOut(t, 0.3f); }, -0.0078125f, 0.5f},
        {"bounce in", bounceIn, 0.02734375f, 0.234375f},
        {"bounce out", bounceOut, 0.47265625f, 0.765625f},
        {"bounce in-out", bounceInOut, 0.1171875f, 0.5f},
    };
    for (const Curve& c : curves) {
        SCOPED_TRACE(c.name);
        // The bare exponential 2^(10(t - 1)) is about 0.001 at t = 0, too far off for this
        // tolerance, so the ends need care of their own. The inner points allow more because the
        // table holds rounded values.
        EXPECT_NEAR(c.f(0), 0, 1e-6);
        EXPECT_NEAR(c.f(0.25f), c.quarter, 2e-5);
        EXPECT_NEAR(c.f(0.5f), c.half, 2e-5);
        EXPECT_NEAR(c.f(1), 1, 1e-6);
    }
}

TEST_F(ActionFixture, EasedActionFollowsItsCurve) {
    node->setPosition(0, 0);
    node->runAction(EaseExponentialOut::create(MoveTo::create(0.2f, {100, 0})));
    frames(3);
    EXPECT_NEAR(node->position().x, 100 * easing::exponentialOut(0.5f), 1e-3);
    node->setScale(0.8f);
    // Half way this gives 0.8 + 0.2 * 1.0877, about 1.018.
    node->runAction(EaseBackOut::create(ScaleTo::create(0.2f, 1)));
    frames(3);
    EXPECT_GT(node->scale(), 1.0f);  // past the target before settling
}

// The one-parameter easings made without one: squares for the rate curves, a
// period of 0.3 for the elastic ones.
TEST_F(ActionFixture, ParameterEasingsHaveTheirDefaults) {
    using Make = std::function<Action*(FiniteTimeAction*)>;
    struct Case {
        const char* name;
        Make make;
        float quarter;  // the curve a quarter of the way
    };
    // The expected values come from the easing functions with the parameter spelt out, so a
    // mismatch points to a different default rather than a different curve.
    const Case cases[] = {
        {"in", [](FiniteTimeAction* a) { return EaseIn::create(a); }, easing::rateIn(0.25f, 2)},
        {"out", [](FiniteTimeAction* a) { return EaseOut::create(a); }, easing::rateOut(0.25f, 2)},
        {"in-out", [](FiniteTimeAction* a) { return EaseInOut::create(a); },
         easing::rateInOut(0.25f, 2)},
        {"elastic in", [](FiniteTimeAction* a) { return EaseElasticIn::create(a); },
         easing::elasticIn(0.25f, 0.3f)},
        {"elastic out", [](FiniteTimeAction* a) { return EaseElasticOut::create(a); },
         easing::elasticOut(0.25f, 0.3f)},
        {"elastic in-out", [](FiniteTimeAction* a) { return EaseElasticInOut::create(a); },
         easing::elasticInOut(0.25f, 0.3f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one node, and the previous move has 9 of its 12 frames to go; left
        // running, it would write the position too.
        node->stopAllActions();
        node->setPosition(0, 0);
        node->runAction(c.make(MoveTo::create(0.4f, {100, 0})));
        frames(3);
        EXPECT_NEAR(node->position().x, 100 * c.quarter, 1e-3);
    }
}

}  // namespace
}  // namespace actiontest
