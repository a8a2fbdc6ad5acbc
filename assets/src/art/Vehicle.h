// Drawing pieces shared by every tracked or wheeled unit seen from above: tracks, wheels,
// hull shading, rank marks and turrets. The origin is the vehicle's centre; the front is -y.
#pragma once

#include <cairo.h>

#include <string>

#include "core/Paint.h"

namespace gen::art {

std::string fmt(const char* pattern, int a);
std::string fmt(const char* pattern, int a, int b);

// A track on the side of a hull: x..x+w, from -halfLength to +halfLength.
void track(cairo_t* cr, double x, double w, double halfLength, Rgb tread);
// Four wheels per side instead of tracks (light enemy vehicles).
void wheels(cairo_t* cr, double halfWidth, double halfLength, double r, Rgb tyre);
// Fills the current path with a hull gradient lit from the top left and outlines it.
void shadeHull(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1, double rim = 1.2);
// Slatted engine grille centred at (0, y).
void grille(cairo_t* cr, double y, double w, double h, int slats, Rgb base);
// Row of rank marks (stars) centred at (0, y): bronze, silver or gold by tier.
void rankStars(cairo_t* cr, double y, int count, int tier, double size);
// Red chevrons for enemy rank.
void chevrons(cairo_t* cr, double y, int count, double size, Rgb color);
// Round turret base with a soft highlight.
void turretDisc(cairo_t* cr, double r, Rgb base);
// A barrel from y0 (near the turret) to y1 (muzzle, y1 < y0) centred at x.
void barrel(cairo_t* cr, double x, double y0, double y1, double width, Rgb base, bool brake);
// A soft drop shadow under the next shape: offset blur imitation.
void dropShadow(cairo_t* cr, double x, double y, double w, double h, double r, double alpha);

}  // namespace gen::art
