// The pieces the battlefields are built from: winding roads and rivers, tree clusters,
// rocks, lakes, buildings, craters. Every piece is lit from the top left and puts its cast
// shadow into a ShadowLayer the map lays down before the pieces themselves. Pieces near the
// top or bottom edge are drawn again one map height away (wrapped), so the map tiles.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "art/Style.h"
#include "core/Paint.h"

namespace gen::art::map {

constexpr int kW = 640, kH = 960;

// Calls fn(y) for y and its copies one map height above and below.
void wrapped(double y, const std::function<void(double)>& fn);

// A path the full height whose sideways wave has whole periods over the map, so it tiles.
struct Winding {
    double x, amp1, amp3;
    double at(double y) const;  // its centre line's x at height y
    void path(cairo_t* cr, double offset = 0) const;
};

// A dirt, gravel or packed-snow road: a soft verge, a darker edge, the surface, two wheel
// ruts and worn spots.
void road(cairo_t* cr, const Winding& w, double width, Rgb surface, uint64_t seed);
// A river or stream: muddy banks, deep water in the middle, ripples and glints.
void river(cairo_t* cr, const Winding& w, double width, Rgb bank, Rgb water, uint64_t seed);

// A clump of two to five tree crowns round (x, y); `shadows` takes their shadow.
void treeCluster(cairo_t* cr, cairo_t* shadows, double x, double y, double r, Rgb leaf,
                 uint64_t seed);
// One crown: an irregular disc lit from the top left with leafy highlights.
void crown(cairo_t* cr, double x, double y, double r, Rgb leaf, uint64_t seed);
// A pine seen from above (a star of branches), snow on its lit side when `snow`.
void pine(cairo_t* cr, cairo_t* shadows, double x, double y, double r, Rgb needles, bool snow);
// A rock with a lit top-left face and a shaded one, `cap` coloured on its top (snow, sand).
void rock(cairo_t* cr, cairo_t* shadows, double x, double y, double r, Rgb stone, uint64_t seed,
          const Rgb* cap = nullptr);
// Small tufts of grass or reeds: a few short strokes from one root.
void tuft(cairo_t* cr, double x, double y, double len, Rgb c, uint64_t seed);

}  // namespace gen::art::map
