/*
 * Draws single map pieces with cairo at the places, sizes and seeds the caller hands in. Roads and
 * rivers trace a Winding anew for each stroke and send their loose details through wrapped, so
 * they meet across the top and bottom edges. Trees, pines, rocks and tufts don't wrap themselves:
 * the caller repeats them at the shifted heights with the same seed. Trees, pines and rocks also
 * fill shadow shapes into a second context, which the caller casts beneath the finished pieces.
 */
#include "art/MapPieces.h"

#include <algorithm>
#include <cmath>

#include "core/Rng.h"

namespace gen::art::map {

// A feature at y = 950 is also drawn at -10, so what the bottom edge cuts off shows at the top. fn
// runs for all three heights, however far outside they fall, so random values must be drawn before
// the call or the copies would differ.
void wrapped(double y, const std::function<void(double)>& fn) {
    for (double shift : {-double(kH), 0.0, double(kH)}) fn(y + shift);
}

// The sines make one and three full turns over kH, so at(y + kH) equals at(y) and the line tiles
// in both place and slope. Any further wave needs a whole number of turns too.
double Winding::at(double y) const {
    return x + amp1 * std::sin(2 * M_PI * y / kH) + amp3 * std::sin(6 * M_PI * y / kH);
}

// It runs a little past both edges, so its ends, cut by the picture's edge, meet its other end.
void Winding::path(cairo_t* cr, double offset) const {
    constexpr int kOver = 64;
    // offset shifts the line along x, not square to it, so a shifted line tiles as well.
    for (int y = -kOver; y <= kH + kOver; y += 6) {
        if (y == -kOver)
            cairo_move_to(cr, at(y) + offset, y);
        else
            cairo_line_to(cr, at(y) + offset, y);
    }
}

void road(cairo_t* cr, const Winding& w, double width, Rgb surface, uint64_t seed) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    w.path(cr);
    strokePath(cr, darker(surface, 0.35), width + 16, 0.25);  // trodden verge
    w.path(cr);
    strokePath(cr, darker(surface, 0.3), width + 5, 0.9);  // edge
    w.path(cr);
    strokePath(cr, surface, width, 1.0);
    w.path(cr);
    strokePath(cr, lighter(surface, 0.12), width * 0.35, 0.5);  // the crown, worn pale
    for (double side : {-0.27, 0.27}) {                         // wheel ruts
        w.path(cr, side * width);
        // The floor keeps ruts visible on narrow roads: a width of 22 would give 1.98 and gets 2.
        strokePath(cr, darker(surface, 0.28), std::max(2.0, width * 0.09), 0.6);
    }
    // Worn patches and stones along it.
    Rng rng(seed);
    for (int i = 0; i < 70; ++i) {
        double y = rng.range(0, kH), off = rng.range(-0.45, 0.45) * width;
        double r = rng.range(1.0, 3.2);
        bool dark = rng.uniform() < 0.6;
        wrapped(y, [&](double yy) {
            ellipse(cr, w.at(yy) + off, yy, r * 1.4, r);
            fillPath(cr, dark ? darker(surface, 0.3) : lighter(surface, 0.25), 0.55);
        });
    }
}

// Strokes go from widest to narrowest, each leaving a rim of the last: for width 58 the mud is 84
// wide and the bank 70, so 7 of mud and 6 of bank show on each side.
void river(cairo_t* cr, const Winding& w, double width, Rgb bank, Rgb water, uint64_t seed) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    w.path(cr);
    strokePath(cr, darker(bank, 0.2), width + 26, 0.5);  // wet mud
    w.path(cr);
    strokePath(cr, bank, width + 12, 1.0);
    w.path(cr);
    strokePath(cr, water, width, 1.0);
    w.path(cr, 2);
    strokePath(cr, darker(water, 0.35), width * 0.55, 0.8);  // deep channel
    w.path(cr, -width * 0.36);                               // the lit bank's reflection
    strokePath(cr, lighter(water, 0.35), 2.5, 0.45);
    Rng rng(seed);
    for (int i = 0; i < 46; ++i) {  // ripples and glints
        double y = rng.range(0, kH), off = rng.range(-0.35, 0.35) * width;
        double len = rng.range(5, 12);
        wrapped(y, [&](double yy) {
            double x = w.at(yy) + off;
            cairo_move_to(cr, x - len / 2, yy);
            cairo_curve_to(cr, x - len / 4, yy - 2, x + len / 4, yy - 2, x + len / 2, yy);
            strokePath(cr, lighter(water, 0.55), 1.2, 0.55);
        });
    }
}

void crown(cairo_t* cr, double x, double y, double r, Rgb leaf, uint64_t seed) {
    blobPath(cr, x, y, r, 0.35, 1.0, seed);
    Pattern p = radialAt(x - r * 0.4, y - r * 0.45, r * 0.1, x, y, r * 1.1,
                         {{0, lighter(leaf, 0.32)}, {0.55, leaf}, {1, darker(leaf, 0.45)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, darker(leaf, 0.55), kOutline, 0.8);
    // Leaf clumps: lit ones toward the light, shaded ones away from it.
    Rng rng(seed ^ 0x5EEDull);
    for (int i = 0; i < 9; ++i) {
        double a = rng.range(0, 2 * M_PI), d = rng.range(0.2, 0.7) * r;
        double cx = x + std::cos(a) * d, cy = y + std::sin(a) * d;
        // y grows downward, so a = 0 (right) gives -1 and is shaded, while a = pi (left) gives 1
        // and is lit.
        double lit = -(std::cos(a) + std::sin(a));  // > 0 on the top-left half
        circle(cr, cx, cy, r * rng.range(0.14, 0.24));
        fillPath(cr, lit > 0 ? lighter(leaf, 0.28) : darker(leaf, 0.3), 0.55);
    }
}

void treeCluster(cairo_t* cr, cairo_t* shadows, double x, double y, double r, Rgb leaf,
                 uint64_t seed) {
    Rng rng(seed);
    // At most five crowns, the size of the array below; raise both together.
    int n = 2 + rng.below(4);
    struct C {
        double x, y, r;
        uint64_t s;
        double tint;
    };
    C crowns[5];
    for (int i = 0; i < n; ++i) {
        // The first crown stands exactly at (x, y), the others around it. Each crown's seed and
        // tint are stored with it, so the later sort changes only the drawing order, not the
        // looks.
        double a = rng.range(0, 2 * M_PI), d = i == 0 ? 0 : rng.range(0.6, 1.1) * r;
        crowns[i] = {x + std::cos(a) * d, y + std::sin(a) * d * 0.8, r * rng.range(0.6, 0.95),
                     rng.next(), rng.range(-0.1, 0.12)};
    }
    for (int i = 0; i < n; ++i) {
        circle(shadows, crowns[i].x, crowns[i].y, crowns[i].r * 1.05);
        cairo_fill(shadows);
    }
    // The back crowns first, so the front one (lowest on screen) sits on top.
    std::sort(crowns, crowns + n, [](const C& a, const C& b) { return a.y < b.y; });
    for (int i = 0; i < n; ++i) {
        // A tint of -0.1 darkens by 0.1.
        Rgb c = crowns[i].tint > 0 ? lighter(leaf, crowns[i].tint) : darker(leaf, -crowns[i].tint);
        crown(cr, crowns[i].x, crowns[i].y, crowns[i].r, c, crowns[i].s);
    }
}

void pine(cairo_t* cr, cairo_t* shadows, double x, double y, double r, Rgb needles, bool snow) {
    star(shadows, x, y, r, r * 0.55, 8);
    cairo_fill(shadows);
    for (int layer = 0; layer < 3; ++layer) {
        double k = 1 - layer * 0.3;
        star(cr, x, y, r * k, r * k * 0.55, 8, layer * 0.2);
        fillPath(cr, layer == 0 ? darker(needles, 0.25) : lighter(needles, layer * 0.1));
    }
    if (snow) {
        // A clip can only shrink until the state is restored; without this pair, everything drawn
        // afterwards would be cut to this star.
        cairo_save(cr);
        star(cr, x, y, r * 0.95, r * 0.5, 8);
        cairo_clip(cr);
        circle(cr, x - r * 0.35, y - r * 0.35, r * 0.62);
        fillPath(cr, rgb(244, 248, 252), 0.85);
        cairo_restore(cr);
    }
    circle(cr, x, y, r * 0.12);
    fillPath(cr, rgb(80, 60, 40));
}

void rock(cairo_t* cr, cairo_t* shadows, double x, double y, double r, Rgb stone, uint64_t seed,
          const Rgb* cap) {
    blobPath(shadows, x, y, r, 0.25, 0.8, seed);
    cairo_fill(shadows);
    // Same shape arguments and seed as the shadow, so the two outlines match.
    blobPath(cr, x, y, r, 0.25, 0.8, seed);
    Pattern p = linear(x - r, y - r, x + r, y + r,
                       {{0, lighter(stone, 0.35)}, {0.5, stone}, {1, darker(stone, 0.45)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, darker(stone, 0.55), kOutline);
    // A ridge between the lit and the shaded face.
    cairo_move_to(cr, x - r * 0.55, y + r * 0.25);
    cairo_line_to(cr, x + r * 0.05, y - r * 0.05);
    cairo_line_to(cr, x + r * 0.4, y - r * 0.5);
    strokePath(cr, darker(stone, 0.3), 0.9, 0.7);
    if (cap) {
        blobPath(cr, x - r * 0.2, y - r * 0.22, r * 0.6, 0.3, 0.7, seed + 1);
        fillPath(cr, *cap, 0.9);
    }
}

void tuft(cairo_t* cr, double x, double y, double len, Rgb c, uint64_t seed) {
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) {
        // -pi/2 points up the screen; 0.8 radians is about 46 degrees, so a blade of length 8
        // rises at least 5.6.
        double a = -M_PI / 2 + rng.range(-0.8, 0.8);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len);
        strokePath(cr, i % 2 ? lighter(c, 0.25) : c, 1.0, 0.8);
    }
}

}  // namespace gen::art::map
