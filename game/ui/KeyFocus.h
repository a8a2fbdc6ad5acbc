#pragma once
// Playing with the keyboard or a game controller: the arrow keys (the d-pad,
// the stick) move a focus ring over the buttons of the screen in front, and
// Enter (A) presses the one in the ring by tapping its centre, so the button
// does exactly what a finger on it would do, windows on top and tutorial
// masks included. The buttons in front are those of the topmost window, when
// one is open, else the whole screen's: visible, enabled items of enabled
// menus and the game's own touch-enabled buttons (the tank buttons, the stage
// and medal lists), their centre on the screen (and inside a list's view).
//
// An arrow moves to the nearest button whose centre lies that way, the
// distance across the arrow counting double, so the ring follows rows and
// columns. The first arrow or Enter only shows the ring, on the topmost,
// leftmost button. The ring is drawn over everything and moves nothing; it
// lives in the running scene, so a new screen starts without focus.

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/KeyDispatcher.h"

namespace engine {
class Node;
}  // namespace engine

class KeyFocus {
  public:
    // Above every window and tip the game opens.
    static constexpr int kRingZ = 100000;
    static constexpr int kRingTag = 0x4b46;  // "KF"
    // The touch id of a press, apart from the mouse's and a finger's.
    static constexpr int kPressTouchId = 77;

    // Starts listening to the director's keys; again after a director reset.
    static void attach();
    // What a key does; true when it was one of focus's keys.
    static bool keyPressed(engine::Key key);
    // The buttons in front now, in reading order (top to bottom, then left to right).
    static std::vector<engine::Node*> buttonsInFront();
    // The button in the ring on the running screen, if any.
    static engine::Node* focused();

  private:
    static void move(engine::Vec2 direction);
    static void press();
    static void focus(engine::Node* item);
};
