/*
 * Builds top-down vehicles out of separate pieces, each drawn on the caller's cairo context around
 * the vehicle's centre. Most pieces lay their own path, fill it with a gradient made from one base
 * colour and outline it in a darker shade; shadeHull instead works on a path the caller has
 * already laid. The pieces share no data, so the order of the calls alone decides what lies on
 * top.
 */
#include "art/Vehicle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gen::art {

// The pattern must take exactly one int. Text beyond 95 characters is cut off, since snprintf
// keeps the last byte of the buffer for the terminator.
std::string fmt(const char* pattern, int a) {
    char buf[96];
    std::snprintf(buf, sizeof buf, pattern, a);
    return buf;
}

// As above, but the pattern must take two ints, in the order a, b.
std::string fmt(const char* pattern, int a, int b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, pattern, a, b);
    return buf;
}

void track(cairo_t* cr, double x, double w, double hl, Rgb tread) {
    roundRect(cr, x, -hl, w, hl * 2, std::min(3.0, w / 2));
    Pattern body =
        linear(x, 0, x + w, 0,
               {{0, darker(tread, 0.35)}, {0.45, lighter(tread, 0.12)}, {1, darker(tread, 0.45)}});
    setSource(cr, body);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // Tread plates.
    double step = std::max(3.0, w * 0.38);
    // The floor of 3 on step keeps this loop moving even for a very narrow track. The last plate
    // can start just short of hl and run past it; the clip trims it.
    for (double y = -hl + 1.5; y < hl; y += step) {
        cairo_rectangle(cr, x, y, w, step * 0.42);
        setColor(cr, darker(tread, 0.6), 0.8);
        cairo_fill(cr);
        cairo_rectangle(cr, x + w * 0.2, y + step * 0.5, w * 0.6, 0.8);
        setColor(cr, lighter(tread, 0.35), 0.5);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    strokePath(cr, darker(tread, 0.8), 1.0);
}

// Draws two tyres on each side: side picks left or right, i picks front or rear.
void wheels(cairo_t* cr, double hw, double hl, double r, Rgb tyre) {
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 2; ++i) {
            // With hl 20 and r 5 the centre is 13.5 from the middle and the tyre ends at 18.5,
            // inside the hull length.
            double y = (i == 0 ? -1 : 1) * (hl - r * 1.3);
            // 0.55 r is half the tyre's width, so its outer face lies exactly at hw.
            double x = side * (hw - r * 0.55);
            roundRect(cr, x - r * 0.55, y - r, r * 1.1, r * 2, r * 0.4);
            Pattern p = linear(
                x - r, 0, x + r, 0,
                {{0, darker(tyre, 0.4)}, {0.5, lighter(tyre, 0.15)}, {1, darker(tyre, 0.5)}});
            setSource(cr, p);
            cairo_fill_preserve(cr);
            strokePath(cr, darker(tyre, 0.8), 0.8);
            for (int k = -2; k <= 2; ++k) {
                cairo_rectangle(cr, x - r * 0.5, y + k * r * 0.38 - 0.4, r, 0.8);
                setColor(cr, darker(tyre, 0.7), 0.8);
                cairo_fill(cr);
            }
        }
}

void shadeHull(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1, double rim) {
    // The axis ends at 40% of y1, which tilts the light: a box from (-10, -20) to (10, 20) is
    // shaded from its top left corner to (10, 8).
    Pattern body = linear(x0, y0, x1, y1 * 0.4,
                          {{0, lighter(base, 0.32)}, {0.45, base}, {1, darker(base, 0.35)}});
    setSource(cr, body);
    cairo_fill_preserve(cr);
    strokePath(cr, darker(base, 0.65), rim);
}

void grille(cairo_t* cr, double y, double w, double h, int slats, Rgb base) {
    roundRect(cr, -w / 2, y - h / 2, w, h, 1.5);
    fillPath(cr, darker(base, 0.55));
    for (int i = 0; i < slats; ++i) {
        // Each slat sits in the middle of its own band: h 12 with 4 slats puts them 1.5, 4.5, 7.5
        // and 10.5 below the top. With no slats the division is not reached.
        double sy = y - h / 2 + (i + 0.5) * h / slats;
        cairo_rectangle(cr, -w / 2 + 1.2, sy - 0.45, w - 2.4, 0.9);
        setColor(cr, lighter(base, 0.2), 0.75);
        cairo_fill(cr);
    }
}

void rankStars(cairo_t* cr, double y, int count, int tier, double size) {
    static const Rgb tiers[3] = {rgb(214, 140, 80), rgb(225, 230, 240), rgb(255, 214, 70)};
    // Tiers outside 0 to 2 take the nearest colour instead of reading past the table.
    Rgb c = tiers[std::clamp(tier, 0, 2)];
    double step = size * 2.1;
    // Three stars of size 5 are 10.5 apart and start at -10.5, so the middle one lands on 0.
    double x0 = -(count - 1) * step / 2;
    for (int i = 0; i < count; ++i) {
        star(cr, x0 + i * step, y, size, size * 0.45, 5);
        setColor(cr, c);
        cairo_fill_preserve(cr);
        strokePath(cr, darker(c, 0.6), 0.5);
    }
}

// Here y is the height of the first mark's arms, not the middle of the stack; further marks follow
// towards the rear, and their tips point that way too.
void chevrons(cairo_t* cr, double y, int count, double size, Rgb color) {
    for (int i = 0; i < count; ++i) {
        double cy = y + i * size * 0.9;
        cairo_move_to(cr, -size, cy);
        cairo_line_to(cr, 0, cy + size * 0.6);
        cairo_line_to(cr, size, cy);
        setColor(cr, color);
        cairo_set_line_width(cr, size * 0.45);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

void turretDisc(cairo_t* cr, double r, Rgb base) {
    circle(cr, 0, 0, r);
    // The small inner circle is off centre to the upper left but still wholly inside the disc,
    // which gives the highlight its side.
    Pattern p = radialAt(-r * 0.35, -r * 0.4, r * 0.1, 0, 0, r,
                         {{0, lighter(base, 0.45)}, {0.55, base}, {1, darker(base, 0.4)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, darker(base, 0.65), 1.1);
}

void barrel(cairo_t* cr, double x, double y0, double y1, double width, Rgb base, bool brake) {
    // The rectangle starts at the muzzle, so y0 - y1 is positive only while y1 is the smaller.
    cairo_rectangle(cr, x - width / 2, y1, width, y0 - y1);
    Pattern p =
        linear(x - width / 2, 0, x + width / 2, 0,
               {{0, darker(base, 0.3)}, {0.35, lighter(base, 0.35)}, {1, darker(base, 0.5)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, darker(base, 0.7), 0.8);
    // Drawn after the tube to cover its end: a barrel 4 wide gets a brake 6.8 wide and 4.8 long.
    if (brake) {
        double bw = width * 1.7, bh = std::max(3.0, width * 1.2);
        cairo_rectangle(cr, x - bw / 2, y1 - 0.5, bw, bh);
        Pattern q =
            linear(x - bw / 2, 0, x + bw / 2, 0,
                   {{0, darker(base, 0.4)}, {0.4, lighter(base, 0.25)}, {1, darker(base, 0.55)}});
        setSource(cr, q);
        cairo_fill_preserve(cr);
        strokePath(cr, darker(base, 0.75), 0.8);
    }
    // bore
    circle(cr, x, y1 + 0.9, width * 0.22);
    fillPath(cr, rgb(15, 15, 15), 0.8);
}

void dropShadow(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
    for (int i = 3; i >= 1; --i) {
        roundRect(cr, x - i, y - i + 1.5, w + 2 * i, h + 2 * i, r + i);
        // The three shapes overlap, so the middle is darkest: alpha 0.45 gives 0.15 a layer and
        // about 0.39 where all three meet.
        setColor(cr, {0, 0, 0}, alpha / 3);
        cairo_fill(cr);
    }
}

}  // namespace gen::art
