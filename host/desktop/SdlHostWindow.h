#pragma once
// The desktop window as the main loop sees it: SDL's window events turned into
// host events, frames drawn by the window's renderer and paced to the clock.

#include <memory>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/HostWindow.h"

namespace host {

class SdlHostWindow : public engine::HostWindow {
  public:
    explicit SdlHostWindow(std::unique_ptr<engine::SdlWindow> window);

    bool poll(engine::HostEvent& event) override;
    engine::Renderer* renderer() override;
    void present() override { window_->present(); }
    void finishDrawing() override { window_->finishDrawing(); }
    bool paced() const override { return true; }

    engine::SdlWindow& window() { return *window_; }

  private:
    std::unique_ptr<engine::SdlWindow> window_;
};

}  // namespace host
