#pragma once
// Runs the game: each frame polls the window (and any replayed input), hands
// touches and the back key to the director's dispatchers, then ticks the
// director once, which advances game time by exactly one frame interval.
// Fast-forwarding, a shown frame runs the director's steps per frame one after
// another before it draws once; input that acts on game time (the built-in
// player) is polled before every step, keyed by the step count, so it sees the
// game just as it would at one step a frame. Replayed input is keyed by shown
// frames, which go on counting, one a pass, while the app is in the
// background, so a replayed return from the background comes when it is due.
//
// In a paced window a frame is worked out as soon as the one before was shown,
// then presented at the next multiple of the interval on the wall clock; a loop
// that falls far behind (a stall, a debugger) starts counting afresh instead of
// racing to catch up. Unpaced, frames run back to back.
// While the director is stopped (the app is in the background) no frame runs,
// but events are still polled once an interval, so the loop hears the way back.
// A window no one looks at (headless) draws only the frames its input asks for.
//
// A rendering device that was lost and rebuilt (DeviceReset) is announced by
// the named notification kDeviceRestored.
//
// The loop ends on a Quit event (before that frame runs), when game code calls
// Director::end() (after the frame it was called in), or at the frame limit.

#include <cstdint>
#include <functional>

namespace engine {

class Director;
class FrameInput;
class FrameTiming;
class HostWindow;
struct HostEvent;

class MainLoop {
  public:
    // Wall time in seconds; tests drive the loop with a clock of their own.
    struct Clock {
        std::function<double()> now;
        std::function<void(double until)> sleepUntil;
        static Clock system();
    };
    // How far behind, in frames, the loop may fall before it stops catching up.
    static constexpr int kMaxLagFrames = 5;
    // Posted once the window has rebuilt a lost rendering device.
    static constexpr const char* kDeviceRestored = "event_come_to_foreground";

    explicit MainLoop(HostWindow& window);
    MainLoop(HostWindow& window, Director& director);

    // 0 runs until quit.
    void setFrameLimit(uint64_t frames) { frameLimit_ = frames; }
    void setInput(FrameInput* input) { input_ = input; }
    // Polled before every fixed step with the steps run so far.
    void setStepInput(FrameInput* input) { stepInput_ = input; }
    // Times every frame that runs into `timing` (none by default).
    void setFrameTiming(FrameTiming* timing) { timing_ = timing; }
    void setClock(Clock clock) { clock_ = std::move(clock); }
    // The app shell's reaction to going to the background and coming back. It
    // stops and starts the director itself; without it the loop does only that.
    void setLifecycle(std::function<void()> toBackground, std::function<void()> toForeground);
    // What losing the focus does; nothing by default (the frames go on).
    void setFocusLost(std::function<void()> lostFocus) { lostFocus_ = std::move(lostFocus); }

    // Runs until the loop ends; returns the frames run.
    uint64_t run();
    // One pass: wait, poll, maybe run a frame. False once the loop is over.
    bool step();
    uint64_t framesRun() const { return framesRun_; }
    uint64_t stepsRun() const { return stepsRun_; }
    // The frame replayed input is keyed by: frames run plus passes in the background.
    uint64_t inputFrame() const { return framesRun_ + idlePasses_; }

  private:
    void waitForFrameTime();
    void pollEvents();
    void handle(const HostEvent& event);
    void runFrame(double workStart);
    bool drawsFrame() const;
    void runSteps();
    void pollStepInput();
    bool finished() const;

    HostWindow& window_;
    Director& director_;
    FrameInput* input_ = nullptr;
    FrameInput* stepInput_ = nullptr;
    FrameTiming* timing_ = nullptr;
    Clock clock_;
    std::function<void()> toBackground_, toForeground_, lostFocus_;
    uint64_t frameLimit_ = 0;
    uint64_t framesRun_ = 0;
    uint64_t stepsRun_ = 0;
    uint64_t idlePasses_ = 0;
    double nextFrameAt_ = -1;
};

}  // namespace engine
