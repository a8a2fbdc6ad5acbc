#pragma once
// What the window reports to the main loop, already in the game's terms: one
// touch (mouse or first finger), the back key, the keys the game gives a
// meaning, the mouse wheel, going to the background and coming back, the
// window losing the keyboard's focus while it stays in sight, a new
// frame size, a rendering device that was lost and has been rebuilt, and the
// request to quit.

#include "engine/base/Geometry.h"
#include "engine/core/KeyDispatcher.h"

namespace engine {

struct WindowEvent {
    enum class Type {
        TouchDown,
        TouchMove,
        TouchUp,
        Back,
        Key,
        Wheel,
        Background,
        Foreground,
        FocusLost,
        Resized,
        DeviceReset,
        Quit
    };

    Type type = Type::Quit;
    Vec2 pixel;  // touches and the wheel: drawable pixels, origin top left
    Vec2 point;  // touches and the wheel: design points, origin bottom left
    Size frame;  // Resized: the new drawable size in pixels
    Key key = Key::Space;
    float wheel = 0;  // notches, > 0 turned away from the player
};

}  // namespace engine
