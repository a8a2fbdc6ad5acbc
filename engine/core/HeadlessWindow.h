#pragma once
// A window with no display, for the headless program and for tests. Events are
// queued in batches: each frame's poll drains one batch, so a test can spread
// input over frames. Draws through the renderer it is given (none by default),
// every frame or only the frames asked for, and never waits for the clock.

#include <deque>
#include <vector>

#include "engine/core/HostWindow.h"

namespace engine {

class HeadlessWindow : public HostWindow {
  public:
    explicit HeadlessWindow(Renderer* renderer = nullptr) : renderer_(renderer) {}

    // Adds a batch of events delivered together, one frame after the batch before.
    void queue(std::vector<HostEvent> batch) { batches_.push_back(std::move(batch)); }
    bool hasQueuedEvents() const { return !batches_.empty(); }
    int framesPresented() const { return presented_; }
    void setDrawsOnlyWhenAsked(bool onlyWhenAsked) { onlyWhenAsked_ = onlyWhenAsked; }

    bool poll(HostEvent& event) override;
    Renderer* renderer() override { return renderer_; }
    void present() override { ++presented_; }
    bool paced() const override { return false; }
    bool drawsOnlyWhenAsked() const override { return onlyWhenAsked_; }

  private:
    Renderer* renderer_;
    std::deque<std::vector<HostEvent>> batches_;
    size_t next_ = 0;  // in the front batch
    int presented_ = 0;
    bool onlyWhenAsked_ = false;
};

}  // namespace engine
