/*
 * Adapts the SDL window to the host interface by pulling window events and rewriting them as host
 * events. Events the host has no use for are swallowed here, so a caller draining the queue sees
 * only ones it can act on.
 */
#include "engine/backend/sdl/SdlHostWindow.h"

namespace engine {

namespace {

using Host = HostEvent::Type;
using Window = WindowEvent::Type;

// Resizes are handled inside the window (it keeps the director's frame size).
bool translate(const WindowEvent& in, HostEvent& out) {
    switch (in.type) {
        case Window::TouchDown:
            out.type = Host::TouchDown;
            break;
        case Window::TouchMove:
            out.type = Host::TouchMove;
            break;
        case Window::TouchUp:
            out.type = Host::TouchUp;
            break;
        case Window::Back:
            out.type = Host::Back;
            break;
        case Window::Key:
            out.type = Host::Key;
            break;
        case Window::Wheel:
            out.type = Host::Wheel;
            break;
        case Window::Background:
            out.type = Host::Background;
            break;
        case Window::Foreground:
            out.type = Host::Foreground;
            break;
        case Window::FocusLost:
            out.type = Host::FocusLost;
            break;
        case Window::Quit:
            out.type = Host::Quit;
            break;
        case Window::DeviceReset:
            out.type = Host::DeviceReset;
            break;
        case Window::Resized:
            // False makes poll go on to the next event instead of ending the drain.
            return false;
    }
    // Copied whatever the type; the receiver reads the fields its type uses. The position is in
    // window pixels, hence inDesignPoints is false, and all touches share id 0.
    out.position = in.pixel;
    out.key = in.key;
    out.wheel = in.wheel;
    out.inDesignPoints = false;
    out.touchId = 0;
    return true;
}

}  // namespace

SdlHostWindow::SdlHostWindow(std::unique_ptr<SdlWindow> window) : window_(std::move(window)) {}

bool SdlHostWindow::poll(HostEvent& event) {
    WindowEvent in;
    // Skipped events don't end the loop, so false means the window's queue is empty.
    while (window_->pollEvent(in)) {
        if (translate(in, event)) return true;
    }
    return false;
}

Renderer* SdlHostWindow::renderer() {
    return &window_->renderer();
}

}  // namespace engine
