// Headquarters. Each base is drawn as its left half ("base_1a", "e_base_1a"): the game
// places the frame twice, the second mirrored, so the right edge of the frame is the
// base's centre line. Decorations: the player's radar array, the enemy's foundation slab
// and the player's concrete apron ("base_back"), drawn on the ground below the bases.
#include <cmath>

#include "art/Families.h"
#include "art/Vehicle.h"
#include "core/Rng.h"

namespace gen::art {

namespace {

const Rgb kConcrete = rgb(150, 150, 142);
const Rgb kBlue = rgb(60, 110, 170);
const Rgb kEnemyDark = rgb(58, 44, 48);
const Rgb kRed = rgb(255, 60, 40);

// Where each body sits inside its frame. The frames keep their sizes (the game takes a
// unit's reach and spacing from them); the drawing sits where the battle shows the base:
// the player's low bunker along the bottom of its frame, just above the build bar and
// inside the first tutorial's base frame; the enemy fortress in the top half of its frame,
// inside the frame that points it out at the far end of the field.
constexpr double kPlayerTop = 122, kPlayerBottom = 188;
constexpr double kEnemyTop = 6, kEnemyBottom = 100;

// The player's HQ half: walls, a blue armoured roof, half a landing pad at the centre line.
void playerHalf(cairo_t* cr, double w, double) {
    const double c = w, top = kPlayerTop, bottom = kPlayerBottom, mid = (top + bottom) / 2;
    // Outer wall with bastions at the corner.
    polygon(cr, {{c, bottom}, {16, bottom}, {2, bottom - 14}, {2, top + 14}, {16, top}, {c, top}});
    shadeHull(cr, kConcrete, 0, top, c, bottom, 2.0);
    for (double x = 24; x < c - 6; x += 16) {  // crenels along the rear wall
        cairo_rectangle(cr, x, top - 5, 9, 7);
        fillStroke(cr, lighter(kConcrete, 0.1), darker(kConcrete, 0.5), 1.0);
    }
    // Inner roof.
    chamfer(cr, 22, top + 10, c - 22 + 10, bottom - top - 24, 9);
    shadeHull(cr, kBlue, 22, top + 10, c, bottom - 14, 1.6);
    for (int i = 1; i < 4; ++i) {
        double y = top + 10 + i * (bottom - top - 24) / 4.0;
        cairo_move_to(cr, 28, y);
        cairo_line_to(cr, c - 30, y);
        strokePath(cr, darker(kBlue, 0.45), 1.0);
    }
    // Half landing pad on the centre line.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, c, bottom);
    cairo_clip(cr);
    circle(cr, c, mid - 2, 24);
    fillStroke(cr, rgb(54, 60, 66), rgb(240, 200, 60), 3);
    circle(cr, c, mid - 2, 16);
    strokePath(cr, rgb(240, 240, 240), 1.5, 0.8);
    cairo_rectangle(cr, c - 9, mid - 10, 3, 16);
    cairo_rectangle(cr, c - 9, mid - 3.5, 9, 3);
    fillPath(cr, rgb(240, 240, 240));
    cairo_restore(cr);
    // Corner turrets, front and rear.
    for (double y : {top + 12, bottom - 14}) {
        circle(cr, 15, y, 10);
        shadeHull(cr, darker(kConcrete, 0.1), 5, y - 10, 25, y + 10, 1.4);
        barrel(cr, 15, y, y - 22, 3.5, rgb(110, 115, 120), true);
        circle(cr, 15, y, 4.5);
        fillPath(cr, kBlue);
    }
    for (int i = 0; i < 3; ++i) glow(cr, 44 + i * 34, bottom - 3, 4.5, rgb(120, 200, 255), 0.9);
    // Sandbags along the front.
    for (int i = 0; i < 6; ++i) {
        roundRect(cr, 30 + i * 22, bottom - 8, 20, 7, 3.5);
        fillStroke(cr, rgb(170, 150, 110), rgb(110, 95, 70), 1);
    }
}

void enemyHalf(cairo_t* cr, double w, double) {
    const double c = w, top = kEnemyTop, bottom = kEnemyBottom, mid = (top + bottom) / 2;
    polygon(cr, {{c, top}, {40, top}, {4, top + 28}, {4, bottom - 24}, {30, bottom}, {c, bottom}});
    shadeHull(cr, kEnemyDark, 0, top, c, bottom, 2.2);
    for (int i = 0; i < 3; ++i) {  // spikes on the flank
        double y = top + 24 + i * (bottom - top - 48) / 2.0;
        polygon(cr, {{4, y - 7}, {-2, y}, {4, y + 7}});
        fillPath(cr, rgb(120, 110, 110));
    }
    chamfer(cr, 30, top + 16, c - 30 + 10, bottom - top - 32, 12);
    shadeHull(cr, rgb(86, 40, 44), 30, top + 16, c, bottom - 16, 1.6);
    for (int i = 0; i < 4; ++i) {
        double y = top + 24 + i * (bottom - top - 48) / 3.0;
        polygon(cr, {{40, y}, {c - 34, y + 5}, {c - 34, y + 8}, {40, y + 3}});
        fillPath(cr, darker(kEnemyDark, 0.4), 0.8);
    }
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, c, bottom + 4);
    cairo_clip(cr);
    glow(cr, c, mid, 44, kRed, 0.9);
    circle(cr, c, mid, 26);
    fillStroke(cr, rgb(40, 10, 12), rgb(255, 90, 60), 3);
    star(cr, c, mid, 19, 8, 6);
    fillPath(cr, kRed);
    cairo_restore(cr);
    // Gun towers at the corners, pointing down the field.
    for (double y : {top + 22, bottom - 20}) {
        circle(cr, 28, y, 12);
        shadeHull(cr, rgb(70, 60, 64), 16, y - 12, 40, y + 12, 1.4);
        barrel(cr, 28, y, y + 24, 4, rgb(100, 100, 104), true);
        glow(cr, 28, y, 5, kRed, 0.9);
    }
    for (int i = 0; i < 3; ++i) glow(cr, 64 + i * 32, top + 4, 4.5, kRed, 0.9);
}

// The radar yard right behind the bunker: its frame stands on the base's position moved
// up, so the yard is drawn along the bottom of the frame, where the bunker's rear wall is.
void radarArray(cairo_t* cr, double w, double h) {
    const double yard = h - 86;
    chamfer(cr, 18, yard, w - 36, h - yard - 2, 10);
    shadeHull(cr, darker(kConcrete, 0.2), 18, yard, w - 18, h, 1.2);
    cairo_rectangle(cr, w / 2 - 14, h - 14, 28, 14);  // the passage to the bunker
    fillPath(cr, darker(kConcrete, 0.35));
    for (int s = -1; s <= 1; s += 2) {
        double x = w / 2 + s * w * 0.28, y = yard + 34;
        cairo_move_to(cr, x, y + 26);
        cairo_line_to(cr, x, y);
        strokePath(cr, rgb(120, 124, 130), 3);
        ellipse(cr, x, y, 22, 12);
        Pattern p =
            radialAt(x - 6, y - 4, 2, x, y, 24, {{0, rgb(240, 244, 250)}, {1, rgb(130, 140, 150)}});
        setSource(cr, p);
        cairo_fill_preserve(cr);
        strokePath(cr, rgb(70, 74, 80), 1.2);
        circle(cr, x, y, 3);
        fillPath(cr, rgb(80, 80, 80));
    }
    cairo_move_to(cr, w / 2, yard + 40);
    cairo_line_to(cr, w / 2, yard - 34);
    strokePath(cr, rgb(150, 150, 156), 2.5);
    glow(cr, w / 2, yard - 34, 6, rgb(255, 80, 60), 1.0);
    polygon(cr, {{w / 2 + 1, yard - 30}, {w / 2 + 26, yard - 24}, {w / 2 + 1, yard - 16}});
    fillPath(cr, rgb(70, 140, 230));
}

// The fortress stands on the top of this slab (both share the base's position); below it
// a ramp runs out toward the field.
void enemySlab(cairo_t* cr, double w, double h) {
    const double slab = kEnemyBottom + 24;
    cairo_move_to(cr, w / 2 - 70, slab - 4);
    cairo_line_to(cr, w / 2 + 70, slab - 4);
    cairo_line_to(cr, w / 2 + 46, h - 6);
    cairo_line_to(cr, w / 2 - 46, h - 6);
    cairo_close_path(cr);
    Pattern ramp = linear(0, slab, 0, h, {{0, rgb(44, 38, 40)}, {1, rgb(44, 38, 40), 0.0}});
    setSource(cr, ramp);
    cairo_fill(cr);
    for (double y = slab + 10; y < h - 20; y += 22) {
        double k = (y - slab) / (h - slab);
        cairo_move_to(cr, w / 2 - 64 + 22 * k, y);
        cairo_line_to(cr, w / 2 + 64 - 22 * k, y);
        strokePath(cr, rgb(255, 80, 60), 2, 0.5 * (1 - k));
    }
    chamfer(cr, 4, 2, w - 8, slab, 28);
    Pattern p = linear(0, 0, 0, slab, {{0, rgb(44, 38, 40)}, {1, rgb(30, 26, 28)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(90, 40, 40), 3);
    cairo_save(cr);
    chamfer(cr, 12, 10, w - 24, slab - 16, 22);
    cairo_clip(cr);
    for (double x = 14; x < w; x += 36) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, slab);
    }
    for (double y = 14; y < slab; y += 36) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    strokePath(cr, rgb(70, 56, 58), 1);
    cairo_restore(cr);
    for (double x : {14.0, w - 14})
        for (double y : {14.0, slab - 10}) glow(cr, x, y, 7, kRed, 0.9);
}

void apron(cairo_t* cr, double w, double h) {
    // Concrete slabs fading out toward the top so the map shows through.
    cairo_push_group(cr);
    setColor(cr, rgb(112, 114, 110));
    cairo_paint(cr);
    Rng rng = Rng::named("base_back");
    for (double y = 0; y < h; y += 40)
        for (double x = (int(y / 40) % 2) * -32; x < w; x += 64) {
            cairo_rectangle(cr, x + 1, y + 1, 62, 38);
            double t = rng.range(-0.08, 0.08);
            fillPath(cr, t > 0 ? lighter(rgb(112, 114, 110), t) : darker(rgb(112, 114, 110), -t));
        }
    // Road markings leading up the field.
    for (double y = 10; y < h; y += 46) {
        cairo_rectangle(cr, w / 2 - 4, y, 8, 24);
        fillPath(cr, rgb(240, 210, 70), 0.9);
    }
    hazard(cr, 0, h - 16, w, 12, 12, rgb(230, 180, 40), rgb(40, 36, 30));
    cairo_pop_group_to_source(cr);
    Pattern fade =
        linear(0, 0, 0, h, {{0, {0, 0, 0}, 0.0}, {0.35, {0, 0, 0}, 0.85}, {1, {0, 0, 0}, 1.0}});
    cairo_mask(cr, fade.get());
}

}  // namespace

std::vector<FramePlan> baseFrames() {
    return {
        {"base_1a.png", 160, 190, playerHalf}, {"e_base_1a.png", 170, 200, enemyHalf},
        {"base_1b.png", 220, 230, radarArray}, {"e_base_1b.png", 380, 240, enemySlab},
        {"base_back.png", 640, 340, apron},
    };
}

}  // namespace gen::art
