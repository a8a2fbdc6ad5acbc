// The quit-signal wrapper stands between the main loop and the real window,
// so anything it does not pass on is silently lost: a paced frame that is
// never finished before its wait shows up as uneven presents.
#include <gtest/gtest.h>

#include "host/desktop/QuitSignals.h"

namespace {

class RecordingWindow : public engine::HostWindow {
  public:
    bool poll(engine::HostEvent&) override { return false; }
    engine::Renderer* renderer() override { return nullptr; }
    void present() override { ++presents; }
    void finishDrawing() override { ++finishes; }
    bool paced() const override { return pacedAnswer; }
    bool drawsOnlyWhenAsked() const override { return onlyWhenAsked; }

    int presents = 0, finishes = 0;
    bool pacedAnswer = false, onlyWhenAsked = false;
};

}  // namespace

TEST(SignalAwareWindow, PassesEveryFrameCallAndAnswerToTheWindowItWraps) {
    for (bool answer : {false, true}) {
        RecordingWindow inner;
        inner.pacedAnswer = answer;
        inner.onlyWhenAsked = !answer;
        host::SignalAwareWindow window(inner);
        window.finishDrawing();
        window.present();
        window.present();
        EXPECT_EQ(inner.finishes, 1);
        EXPECT_EQ(inner.presents, 2);
        EXPECT_EQ(window.paced(), answer);
        EXPECT_EQ(window.drawsOnlyWhenAsked(), !answer);
    }
}
