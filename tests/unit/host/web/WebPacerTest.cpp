#include "host/web/WebPacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kInterval = 1.0 / 30;

// Frames run over `seconds` of animation frames at `hz`, each a little late
// or early by `jitter` in turn.
int framesRun(double hz, double seconds, double jitter = 0) {
    host::WebPacer pacer(kInterval);
    int frames = 0;
    const int callbacks = static_cast<int>(std::lround(hz * seconds));
    for (int i = 0; i < callbacks; ++i) {
        const double wobble = (i % 2 == 0 ? jitter : -jitter);
        if (pacer.due(i / hz + wobble)) ++frames;
    }
    return frames;
}

TEST(WebPacer, ThirtyFramesASecondWhateverTheDisplaysRate) {
    struct Case {
        double hz;
        double jitter;
    };
    for (Case c : {Case{30, 0}, Case{60, 0}, Case{60, 0.002}, Case{75, 0}, Case{120, 0.001},
                   Case{144, 0}, Case{240, 0}}) {
        const int frames = framesRun(c.hz, 10, c.jitter);
        EXPECT_NEAR(frames, 300, 1) << c.hz << " Hz, jitter " << c.jitter;
    }
}

TEST(WebPacer, ADisplaySlowerThanTheGameRunsAFrameEachTime) {
    EXPECT_EQ(framesRun(20, 10), 200);
}

TEST(WebPacer, AfterAStallTheCountStartsAfreshInsteadOfRacing) {
    host::WebPacer pacer(kInterval);
    EXPECT_TRUE(pacer.due(0));
    EXPECT_FALSE(pacer.due(0.016));
    // The page was hidden for a minute: one frame, then the normal beat.
    EXPECT_TRUE(pacer.due(60));
    EXPECT_FALSE(pacer.due(60.017));
    EXPECT_TRUE(pacer.due(60.034));
    // A short hitch of three frames is made up, one frame per callback.
    EXPECT_TRUE(pacer.due(60.034 + 3 * kInterval));
    EXPECT_TRUE(pacer.due(60.034 + 3 * kInterval + 0.001));
}

}  // namespace
