#pragma once
// What the window reports to the main loop, already in the game's terms: one
// touch (mouse or first finger), the back key, going to the background and
// coming back, a new frame size, a rendering device that was lost and has
// been rebuilt, and the request to quit.

#include "engine/base/Geometry.h"

namespace engine {

struct WindowEvent {
    enum class Type {
        TouchDown,
        TouchMove,
        TouchUp,
        Back,
        Background,
        Foreground,
        Resized,
        DeviceReset,
        Quit
    };

    Type type = Type::Quit;
    Vec2 pixel;  // touches: drawable pixels, origin top left
    Vec2 point;  // touches: design points, origin bottom left
    Size frame;  // Resized: the new drawable size in pixels
};

}  // namespace engine
