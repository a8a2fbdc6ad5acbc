/*
 * Paints buttons, panels and window frames straight onto a cairo context, with the origin at the
 * piece's top left corner. A frame suffix goes through stateOf to a State, which buttonPlate turns
 * into colours, an offset and line strengths before it draws. Layers go down from back to front,
 * so moving a call changes what covers what.
 */
#include "art/UiKit.h"

#include <algorithm>
#include <cmath>

#include "art/Vehicle.h"

namespace gen::art {

// Suffixes without a case of their own, such as 0 or 2, give Normal.
State stateOf(int suffix) {
    switch (suffix) {
        case 1:
            return State::Pressed;
        case 3:
            return State::Selected;
        case 4:
            return State::Disabled;
        default:
            return State::Normal;
    }
}

void buttonPlate(cairo_t* cr, double w, double h, State s, const ButtonStyle& style) {
    Rgb body = style.body, rim = style.rim;
    double drop = 0;
    switch (s) {
        case State::Pressed:
            body = darker(body, 0.25);
            rim = rgb(109, 207, 246);
            drop = 1.5;
            break;
        case State::Selected:
            body = lighter(mix(body, rgb(30, 90, 130), 0.5), 0.05);
            rim = rgb(120, 230, 255);
            break;
        case State::Disabled:
            body = grey(darker(body, 0.2), 0.85);
            rim = grey(darker(rim, 0.45), 0.9);
            break;
        default:
            break;
    }
    // Held to 30% of the shorter side: a 200 by 30 plate with corner 12 gets 9.
    double c = std::min(style.corner, std::min(w, h) * 0.3);
    // Shadow
    chamfer(cr, 2, 3, w - 4, h - 4, c);
    fillPath(cr, {0, 0, 0}, s == State::Pressed ? 0.2 : 0.45);
    double y = 1 + drop;
    // Leaves room for the press: the bottom edge sits at h - 4, or at h - 2.5 when pressed.
    double bh = h - 5;
    chamfer(cr, 1, y, w - 2, bh, c);
    // The stops at 0.48 and 0.52 nearly touch, which puts a crease across the middle of the plate.
    Pattern p = linear(0, y, 0, y + bh,
                       {{0, lighter(body, 0.25)},
                        {0.48, body},
                        {0.52, darker(body, 0.12)},
                        {1, darker(body, 0.35)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, darker(rim, 0.5), 2.0);
    chamfer(cr, 4, y + 3, w - 8, bh - 6, std::max(2.0, c - 3));
    strokePath(cr, rim, s == State::Selected ? 2.4 : 1.6, s == State::Disabled ? 0.5 : 0.95);
    // The rim's outline again, wide and faint, as a glow.
    if (s == State::Selected) {
        chamfer(cr, 4, y + 3, w - 8, bh - 6, std::max(2.0, c - 3));
        strokePath(cr, rim, 6, 0.25);
    }
    if (s != State::Disabled)
        gloss(cr, 4, y + 3, w - 8, bh * 0.5, c * 0.6, s == State::Pressed ? 0.08 : 0.18);
    // Little corner studs.
    for (double sx : {c * 0.9 + 2, w - c * 0.9 - 2})
        for (double sy : {y + bh * 0.5}) {
            (void)sy;
            // At height 60 a plate 181 wide gets studs, one 180 wide does not.
            if (w > 3 * h)
                rivet(cr, sx, y + bh * 0.5, std::min(3.0, h * 0.05),
                      s == State::Disabled ? rgb(90, 90, 90) : rim);
        }
}

void panel(cairo_t* cr, double w, double h, Rgb body, double alpha, Rgb rim, double corner) {
    roundRect(cr, 1, 1, w - 2, h - 2, corner);
    Pattern p = linear(0, 0, 0, h, {{0, lighter(body, 0.1), alpha}, {1, darker(body, 0.2), alpha}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, rim, 2, 0.9);
    // The radius shrinks by the same 3 units as the inset, so both curves stay parallel.
    roundRect(cr, 4, 4, w - 8, h - 8, std::max(1.0, corner - 3));
    strokePath(cr, lighter(rim, 0.3), 0.8, 0.35);
}

void windowFrame(cairo_t* cr, double w, double h, double b) {
    chamfer(cr, 1, 1, w - 2, h - 2, b * 1.2);
    Pattern metal =
        linear(0, 0, w, h, {{0, rgb(96, 104, 114)}, {0.5, rgb(58, 64, 74)}, {1, rgb(40, 44, 52)}});
    setSource(cr, metal);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(20, 22, 26), 2);
    chamfer(cr, b, b, w - 2 * b, h - 2 * b, b * 0.8);
    // The metal also lies under the pane, so at 0.94 a little of it shows through.
    Pattern inner =
        linear(0, b, 0, h - b, {{0, rgb(18, 30, 44), 0.94}, {1, rgb(10, 16, 26), 0.94}});
    setSource(cr, inner);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(214, 180, 110), 1.6);
    for (double x : {b * 0.5, w - b * 0.5})
        for (double y : {b * 0.5, h - b * 0.5}) rivet(cr, x, y, b * 0.22, rgb(170, 170, 175));
}

}  // namespace gen::art
