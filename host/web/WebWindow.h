#pragma once
// The SDL window as the page's frame loop sees it: the browser shows a frame
// when the animation frame that drew it returns, so the main loop neither
// waits for deadlines nor forces the drawing to finish (WebPacer keeps time).

#include <memory>

#include "engine/backend/sdl/SdlWindow.h"

namespace host {

class WebWindow : public engine::HostWindow {
  public:
    explicit WebWindow(std::unique_ptr<engine::SdlWindow> window) : window_(std::move(window)) {}

    bool poll(engine::HostEvent& event) override { return window_->poll(event); }
    engine::Renderer* renderer() override { return window_->renderer(); }
    void present() override { window_->present(); }
    bool paced() const override { return false; }

    engine::SdlWindow& window() { return *window_; }

  private:
    std::unique_ptr<engine::SdlWindow> window_;
};

}  // namespace host
