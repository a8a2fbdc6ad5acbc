// The app icon in parts, for the platforms that ask for its layers apart.
#pragma once

#include <cairo.h>

#include "core/Plan.h"

namespace gen::art {

DrawFn appIconDrawing();                              // the whole icon: badge and emblem
void appIconSteel(cairo_t* cr, double w, double h);   // the badge's steel over the whole box
void appIconEmblem(cairo_t* cr, double w, double h);  // the tank alone, centred in the box

}  // namespace gen::art
