#pragma once
// The desktop window: resizable and high-DPI aware, drawing through an SDL
// renderer (accelerated when the machine has one, software otherwise) in
// drawable pixels. It keeps the director's frame size equal to the drawable
// size, so the design area stays scaled uniformly with borders, and turns
// SDL's events into WindowEvents. Presenting does not wait for vsync; the
// main loop paces the frames. F11 switches between the window and the whole
// screen; the window's place and size are kept for the next start. On Android
// the same window fills the screen.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/WindowEvent.h"

namespace engine {

// Where a window stands on the desktop and how big it is, in window units.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowPlace&) const = default;
};

class SdlWindow {
  public:
    // Null (one log line) if there is no video device or no renderer. A
    // position off every display is replaced by the centre of the first.
    static std::unique_ptr<SdlWindow> create(const std::string& title, int width, int height,
                                             const WindowPlace* place = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The next event, if any; never blocks.
    bool pollEvent(WindowEvent& event);
    void present();
    // Waits until the renderer has drawn everything sent to it so far.
    void finishDrawing();
    SdlRenderer& renderer() { return *renderer_; }
    Size drawableSize() const;
    SDL_Window* sdlWindow() const { return window_; }
    void toggleFullscreen();
    bool isFullscreen() const;
    // The last place the window had while not on the whole screen.
    WindowPlace windowedPlace() const { return windowed_; }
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
    void noteWindowedPlace();
    bool key(SDL_Keycode code, WindowEvent& out);

    SDL_Window* window_;
    std::unique_ptr<SdlRenderer> renderer_;
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool background_ = false;
    WindowPlace windowed_;
};

}  // namespace engine
