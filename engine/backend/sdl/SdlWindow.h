#pragma once
// The SDL window as the main loop sees it, on the desktop and on Android
// alike: resizable and high-DPI aware, drawing through an SDL renderer
// (accelerated when the machine has one, software otherwise) in drawable
// pixels, and turning SDL's window and app events into host events. It keeps
// the director's frame size equal to the drawable size, so the design area
// stays scaled uniformly with borders. On the desktop it opens sized to the
// display (WindowFit.h), with a smallest size and its icon. Presenting does
// not wait for vsync; the main loop paces the frames. F11 switches between the
// window and the whole screen; the window's place and size are kept for the
// next start. On Android the same window fills the screen.
//
// SDL's own types are only named here, so the hosts that hold a window never
// see SDL's headers.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl/WindowFit.h"
#include "engine/core/HostWindow.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlControllers;
class SdlRenderer;

// What a desktop program asks of its window.
struct WindowRequest {
    Size design{640, 960};  // the aspect of a first window
    // A size asked for in so many words: taken as it is, centred.
    std::optional<Size> exactSize;
    // Where the last window stood; kept as far as it fits the display.
    std::optional<WindowPlace> remembered;
    std::string iconFile;  // a PNG for the title bar and task list; empty: none
};

class SdlWindow : public HostWindow {
  public:
    // Null (one log line) if there is no video device or no renderer. A
    // position off every display is replaced by the centre of the first.
    static std::unique_ptr<SdlWindow> create(const std::string& title, int width, int height,
                                             const WindowPlace* place = nullptr);
    // The desktop's window, sized to its display. Null when it cannot open;
    // `noDisplay` is then set when the only video SDL found draws where no
    // one sees it (its offscreen or dummy driver) and no one chose that
    // driver (SDL_VIDEODRIVER).
    static std::unique_ptr<SdlWindow> open(const std::string& title, const WindowRequest& request,
                                           bool* noDisplay = nullptr);
    // The desktop window's game controllers (open() starts them); null elsewhere.
    SdlControllers* controllers() { return controllers_.get(); }
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The next event, if any; never blocks. Resizes are the window's own
    // business (it keeps the director's frame size) and are not reported.
    bool poll(HostEvent& event) override;
    Renderer* renderer() override;
    void present() override;
    // Waits until the renderer has drawn everything sent to it so far.
    void finishDrawing() override;
    bool paced() const override { return true; }
    SdlRenderer& sdlRenderer();
    Size drawableSize() const;
    SDL_Window* sdlWindow() const { return window_; }
    void toggleFullscreen();
    bool isFullscreen() const;
    // The last place the window had while not on the whole screen.
    WindowPlace windowedPlace() const { return windowed_; }
    // The windowed place, and whether the window covers the whole screen now.
    WindowPlace placeToRemember() const;
    // The usable area (the screen less panels and docks) of the display
    // holding `corner`, else of the first display.
    static WindowPlace usableArea(const WindowPlace* corner = nullptr);
    // False (one log line) when the file is no picture.
    bool setIcon(const std::string& pngFile);
    // Makes the renderer and every texture again after the device was lost
    // (SDL reports it, and poll does this itself); false when a texture
    // could not be remade.
    bool resetDevice();

  private:
    SdlWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer);
    bool translate(const SDL_Event& in, HostEvent& out);
    bool toBackground(HostEvent& out);
    bool toForeground(HostEvent& out);
    Vec2 windowToPixel(float x, float y) const;
    void updateFrameSize();
    void noteWindowedPlace();
    bool key(int32_t code, HostEvent& out);  // an SDL_Keycode

    SDL_Window* window_;
    std::unique_ptr<SdlRenderer> renderer_;
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    int64_t finger_ = 0;  // an SDL_FingerID
    bool background_ = false;
    WindowPlace windowed_;
    // The desktop's game controllers, and with them the arrows and Enter; none on a phone.
    std::unique_ptr<SdlControllers> controllers_;
};

}  // namespace engine
