// The look shared by buttons, boxes and panels: chamfered steel plates with a coloured rim.
// States follow the game's frame suffixes: 0 normal, 1 pressed, 3 selected, 4 disabled.
#pragma once

#include <cairo.h>

#include "core/Paint.h"

namespace gen::art {

enum class State { Normal, Pressed, Selected, Disabled };

struct ButtonStyle {
    Rgb body = rgb(38, 58, 84);
    Rgb rim = rgb(214, 180, 110);
    double corner = 12;
};

// A button plate filling (0,0,w,h) with room for the game's label in the middle.
void buttonPlate(cairo_t* cr, double w, double h, State s, const ButtonStyle& style);
// A translucent panel (nine-slice friendly: corners within a third of each side).
void panel(cairo_t* cr, double w, double h, Rgb body, double alpha, Rgb rim, double corner);
// A window frame: dark metal border with bolts, translucent inside.
void windowFrame(cairo_t* cr, double w, double h, double border);
State stateOf(int suffix);

}  // namespace gen::art
