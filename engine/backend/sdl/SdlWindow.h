#pragma once
// The desktop window: resizable and high-DPI aware, drawing through an SDL
// renderer (accelerated when the machine has one, software otherwise) in
// drawable pixels. It keeps the director's frame size equal to the drawable
// size, so the design area stays scaled uniformly with borders, and turns
// SDL's events into WindowEvents. Presenting does not wait for vsync; the
// main loop paces the frames. On Android the same window fills the screen.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/WindowEvent.h"

namespace engine {

class SdlWindow {
  public:
    // Null (one log line) if there is no video device or no renderer.
    static std::unique_ptr<SdlWindow> create(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The next event, if any; never blocks.
    bool pollEvent(WindowEvent& event);
    void present();
    SdlRenderer& renderer() { return *renderer_; }
    Size drawableSize() const;
    SDL_Window* sdlWindow() const { return window_; }
    // Makes the renderer and every texture again after the device was lost
    // (SDL reports it, and pollEvent does this itself); false when a texture
    // could not be remade.
    bool resetDevice();

  private:
    SdlWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer);
    bool translate(const SDL_Event& in, WindowEvent& out);
    bool touch(WindowEvent::Type type, Vec2 pixel, WindowEvent& out) const;
    bool toBackground(WindowEvent& out);
    bool toForeground(WindowEvent& out);
    Vec2 windowToPixel(float x, float y) const;
    void updateFrameSize();

    SDL_Window* window_;
    std::unique_ptr<SdlRenderer> renderer_;
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool background_ = false;
};

}  // namespace engine
