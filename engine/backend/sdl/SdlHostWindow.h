#pragma once
// The SDL window as the main loop sees it, on the desktop and on Android
// alike: SDL's window and app events turned into host events, frames drawn by
// the window's renderer and paced to the clock.

#include <memory>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/HostWindow.h"

namespace engine {

class SdlHostWindow : public HostWindow {
  public:
    explicit SdlHostWindow(std::unique_ptr<SdlWindow> window);

    bool poll(HostEvent& event) override;
    Renderer* renderer() override;
    void present() override { window_->present(); }
    void finishDrawing() override { window_->finishDrawing(); }
    bool paced() const override { return true; }

    SdlWindow& window() { return *window_; }

  private:
    std::unique_ptr<SdlWindow> window_;
};

}  // namespace engine
