#pragma once
// What the main loop needs from the window it runs in: events since the last
// frame, a renderer to draw into, and a way to show the frame. The SDL window
// implements it for play; HeadlessWindow implements it for tests and the
// headless program.

#include "engine/base/Geometry.h"
#include "engine/core/KeyDispatcher.h"

namespace engine {

class Renderer;

struct HostEvent {
    enum class Type {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        Back,        // the back key (Escape on the desktop)
        Quit,        // the window was closed
        Background,  // minimised or hidden (a phone: the app left the screen)
        Foreground,  // back in sight
        FocusLost,   // still in sight, but the player turned to another window
        Key,         // a key the game gives a meaning (`key`)
        Wheel,       // the mouse wheel turned `wheel` notches over `position`
        // The rendering device was lost (Android re-created the surface's
        // context) and the window has already made every texture again.
        DeviceReset,
    };
    Type type = Type::Quit;
    // Touches: where, in pixels with the origin top left, or in design points
    // with the origin bottom left when `inDesignPoints` is set.
    Vec2 position;
    bool inDesignPoints = false;
    int touchId = 0;
    Key key = Key::Space;
    float wheel = 0;  // > 0 away from the player
};

class HostWindow {
  public:
    virtual ~HostWindow() = default;
    // The next pending event; false once there is none left for this frame.
    virtual bool poll(HostEvent& event) = 0;
    // Where the frame is drawn; null draws nothing.
    virtual Renderer* renderer() = 0;
    virtual void present() = 0;
    // Has the frame drawn so far really drawn, so that a present after a wait
    // only shows it. Renderers that defer their work do it here.
    virtual void finishDrawing() {}
    // True when frames must follow the wall clock (a window people look at);
    // false runs them back to back.
    virtual bool paced() const = 0;
    // True when no one looks at the frames: the scene is then walked and drawn
    // only for frames the run's input asks to see (a screenshot).
    virtual bool drawsOnlyWhenAsked() const { return false; }
};

}  // namespace engine
