#include "engine/core/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/Director.h"
#include "engine/core/FrameInput.h"
#include "engine/core/FrameTiming.h"
#include "engine/core/HostWindow.h"
#include "engine/core/NotificationCenter.h"

namespace engine {

MainLoop::Clock MainLoop::Clock::system() {
    using SteadyClock = std::chrono::steady_clock;
    auto toSeconds = [](SteadyClock::duration d) {
        return std::chrono::duration<double>(d).count();
    };
    return {[toSeconds] { return toSeconds(SteadyClock::now().time_since_epoch()); },
            [](double until) {
                // The deadline is in seconds since the steady clock's own epoch, the scale now()
                // reports. Fractional seconds do not convert to clock ticks implicitly, hence the
                // cast.
                auto at = SteadyClock::time_point(std::chrono::duration_cast<SteadyClock::duration>(
                    std::chrono::duration<double>(until)));
                std::this_thread::sleep_until(at);
            }};
}

MainLoop::MainLoop(HostWindow& window) : MainLoop(window, Director::instance()) {}

MainLoop::MainLoop(HostWindow& window, Director& director)
    : window_(window), director_(director), clock_(Clock::system()) {}

void MainLoop::setLifecycle(std::function<void()> toBackground,
                            std::function<void()> toForeground) {
    toBackground_ = std::move(toBackground);
    toForeground_ = std::move(toForeground);
}

uint64_t MainLoop::run() {
    while (step()) {
    }
    return framesRun_;
}

bool MainLoop::step() {
    if (finished()) return false;
    // Stopped, even an unpaced loop waits: nothing runs until an event comes.
    if (!director_.isAnimating()) waitForFrameTime();
    // Taken after any wait above, so that sleeping does not count as work. Without timing the
    // clock is not read.
    const double workStart = timing_ ? clock_.now() : 0;
    pollEvents();
    if (director_.hasEnded()) return false;
    if (director_.isAnimating()) {
        runFrame(workStart);
    } else {
        ++idlePasses_;
    }
    return !finished();
}

bool MainLoop::finished() const {
    // Passes spent stopped do not use up the limit, since they leave framesRun_ alone.
    return director_.hasEnded() || (frameLimit_ > 0 && framesRun_ >= frameLimit_);
}

void MainLoop::waitForFrameTime() {
    double interval = director_.frameInterval();
    double now = clock_.now();
    // A negative deadline means none is set yet, so this call returns at once and the next one is
    // due an interval later. At 1/30 s the lag limit is about 0.167 s: a deadline missed by 0.1 s
    // stays on the old beat and the following frames catch up without sleeping, while one missed
    // by 0.2 s restarts from now.
    if (nextFrameAt_ < 0 || now - nextFrameAt_ > kMaxLagFrames * interval) {
        nextFrameAt_ = now;
    } else if (nextFrameAt_ > now) {
        clock_.sleepUntil(nextFrameAt_);
    }
    nextFrameAt_ += interval;
}

// A finger and a replayed script act in shown frames, so a gesture takes as
// many frames at 2x or 4x as at 1x; the built-in player acts in fixed steps.
// Each stamps its touches with its own clock.
void MainLoop::pollEvents() {
    HostEvent event;
    director_.touchDispatcher().setInputTime(inputFrame());
    while (window_.poll(event)) handle(event);
    if (input_) {
        while (input_->poll(inputFrame(), event)) handle(event);
    }
    pollStepInput();
}

void MainLoop::pollStepInput() {
    if (!stepInput_) return;
    HostEvent event;
    director_.touchDispatcher().setInputTime(stepsRun_);
    while (stepInput_->poll(stepsRun_, event)) handle(event);
}

void MainLoop::handle(const HostEvent& event) {
    using Type = HostEvent::Type;
    TouchDispatcher& touches = director_.touchDispatcher();
    Vec2 point = event.inDesignPoints ? event.position : director_.pixelToDesign(event.position);
    switch (event.type) {
        case Type::TouchDown:
            touches.touchDown(event.touchId, point);
            break;
        case Type::TouchMove:
            touches.touchMove(event.touchId, point);
            break;
        case Type::TouchUp:
            touches.touchUp(event.touchId, point);
            break;
        case Type::TouchCancel:
            touches.touchCancel(event.touchId);
            break;
        case Type::Back:
            director_.backKeyDispatcher().dispatch();
            break;
        case Type::Quit:
            director_.end();
            break;
        case Type::Key:
            director_.keyDispatcher().keyPressed(event.key);
            break;
        case Type::Wheel:
            director_.keyDispatcher().wheelTurned(point, event.wheel);
            break;
        case Type::Background:
            touches.cancelAll();
            toBackground_ ? toBackground_() : director_.stopAnimation();
            break;
        case Type::Foreground:
            // Time in the background is not game time: pacing starts afresh.
            nextFrameAt_ = -1;
            if (timing_) timing_->forgetLastPresent();
            toForeground_ ? toForeground_() : director_.startAnimation();
            break;
        case Type::FocusLost:
            if (lostFocus_) lostFocus_();
            break;
        case Type::DeviceReset:
            // The window has made every texture again; what screens drew into
            // one themselves is theirs to draw again.
            NotificationCenter::instance().post(kDeviceRestored);
            break;
    }
}

bool MainLoop::drawsFrame() const {
    if (!window_.drawsOnlyWhenAsked()) return true;
    // Without an input such a window draws nothing, though its frames are still presented and
    // counted.
    return input_ && input_->wantsDrawn(inputFrame());
}

void MainLoop::runFrame(double workStart) {
    runSteps();
    // Drawing never changes the game, so an unwatched frame skips the walk.
    director_.draw(drawsFrame() ? window_.renderer() : nullptr);
    // A paced frame is worked out first and shown on its deadline, so the
    // presents keep the beat however long each frame's work took.
    if (window_.paced()) window_.finishDrawing();
    const double worked = timing_ ? clock_.now() : 0;
    if (window_.paced()) waitForFrameTime();
    const double presentStart = timing_ ? clock_.now() : 0;
    window_.present();
    if (timing_) {
        const double presented = clock_.now();
        // Leaves out the wait between the two spans: work from 0 to 10 ms, then a present from 33
        // to 35 ms, counts as 12 ms.
        timing_->addFrame(worked - workStart + presented - presentStart, presented);
    }
    // Must come before the count goes up, so the input hears the same frame number its events were
    // polled with.
    if (input_) input_->frameDrawn(inputFrame());
    ++framesRun_;
}

// The count is read again after every step: a battle that ends mid-frame
// goes back to one step at once.
void MainLoop::runSteps() {
    for (int step = 0; step < director_.stepsPerFrame(); ++step) {
        if (step > 0) {
            pollStepInput();
            // Input polled between steps can end or stop the game. The remaining steps are then
            // dropped, but the frame is still drawn, presented and counted.
            if (director_.hasEnded() || !director_.isAnimating()) return;
        }
        director_.advance();
        ++stepsRun_;
        if (director_.hasEnded()) return;
    }
}

}  // namespace engine
