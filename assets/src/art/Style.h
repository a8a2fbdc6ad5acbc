// The house style every picture follows (docs/art.md says it in words):
//  - Light comes from the top left. Lit faces lean toward white, faces turned away toward
//    black; cast shadows fall down and to the right (kShadowDx, kShadowDy), soft-edged.
//  - Everything that stands on the ground casts a soft shadow. Units, which the battle
//    turns every way, carry a contact shadow all round instead, so it never points wrong.
//  - Each map has its own palette; its ground is never a flat fill: two scales of noise,
//    then a fine grain over the finished picture.
//  - Outlines are one weight (kOutline) in a darker shade of the fill, never pure black.
//  - A unit's side reads from its edge: a thin ring in its side's colour (kPlayerEdge,
//    kEnemyEdge) between its own outline and its contact shadow.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "core/Paint.h"
#include "core/Plan.h"

namespace gen::art {

constexpr double kShadowDx = 5, kShadowDy = 6;  // cast shadows, on a 640-point-wide field
constexpr double kOutline = 1.2;
const Rgb kPlayerEdge = {0.16, 0.80, 1.0};  // bright cyan: the player's units
const Rgb kEnemyEdge = {1.0, 0.26, 0.16};   // signal red: the enemy's

// Soft shadows for one layer of a picture: the shapes are drawn into the layer in black,
// then the layer is blurred and laid onto the picture at the shadow offset. With `wrapY`
// the blur runs round the top and bottom edges, so a tiling picture stays tiling.
class ShadowLayer {
  public:
    ShadowLayer(int w, int h);
    ~ShadowLayer();
    ShadowLayer(const ShadowLayer&) = delete;
    ShadowLayer& operator=(const ShadowLayer&) = delete;
    cairo_t* cr() const { return cr_; }
    void cast(cairo_t* target, double radius, double alpha, bool wrapY, double dx = kShadowDx,
              double dy = kShadowDy);

  private:
    int w_, h_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Blurs an A8 or ARGB32 image surface in place (three box passes, about a Gaussian of
// radius r); rows wrap round when wrapY, columns are clamped at the sides.
void blurSurface(cairo_surface_t* s, double radius, bool wrapY);

// An irregular closed blob round (x, y): a circle of radius r whose edge wanders by up to
// `wobble` of r, squeezed vertically by `aspect`. The same seed gives the same blob.
void blobPath(cairo_t* cr, double x, double y, double r, double wobble, double aspect,
              uint64_t seed);

// Fine grain over the whole picture: each pixel lightened or darkened a little by its own
// hash. Tiles trivially (no pixel depends on another).
void grain(cairo_t* cr, int w, int h, double amount, unsigned seed);

// A unit frame as it stands on the battlefield: the drawing with a ring of `edge` round its
// silhouette and a soft contact shadow round that.
FramePlan standing(FramePlan frame, Rgb edge);

}  // namespace gen::art
