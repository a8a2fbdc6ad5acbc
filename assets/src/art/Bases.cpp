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

// The player's HQ half: walls, a blue armoured roof, half a landing pad at the centre line.
void playerHalf(cairo_t* cr, double w, double h) {
    double c = w;  // centre line
    // Outer wall with a bastion at the corner.
    polygon(cr, {{c, h - 4}, {14, h - 4}, {2, h - 30}, {2, 48}, {20, 30}, {c, 30}});
    shadeHull(cr, kConcrete, 0, 30, c, h, 2.0);
    // Crenels along the wall top.
    for (double x = 10; x < c - 6; x += 16) {
        cairo_rectangle(cr, x, 24, 9, 8);
        fillStroke(cr, lighter(kConcrete, 0.1), darker(kConcrete, 0.5), 1.0);
    }
    // Inner roof.
    chamfer(cr, 22, 52, c - 22 + 10, h - 78, 14);
    shadeHull(cr, kBlue, 22, 52, c, h - 26, 1.6);
    for (int i = 0; i < 5; ++i) {
        double y = 64 + i * (h - 100) / 5.0;
        cairo_move_to(cr, 28, y);
        cairo_line_to(cr, c, y);
        strokePath(cr, darker(kBlue, 0.45), 1.0);
    }
    // Half landing pad on the centre line.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, c, h);
    cairo_clip(cr);
    circle(cr, c, h * 0.52, 38);
    fillStroke(cr, rgb(54, 60, 66), rgb(240, 200, 60), 3);
    circle(cr, c, h * 0.52, 26);
    strokePath(cr, rgb(240, 240, 240), 2, 0.8);
    cairo_rectangle(cr, c - 14, h * 0.52 - 12, 4, 24);
    cairo_rectangle(cr, c - 14, h * 0.52 - 2, 14, 4);
    fillPath(cr, rgb(240, 240, 240));
    cairo_restore(cr);
    // Bastion turret and lights.
    circle(cr, 18, h - 26, 13);
    shadeHull(cr, darker(kConcrete, 0.1), 5, h - 39, 31, h - 13, 1.4);
    barrel(cr, 18, h - 26, h - 50, 4, rgb(110, 115, 120), true);
    circle(cr, 18, h - 26, 6);
    fillPath(cr, kBlue);
    for (int i = 0; i < 3; ++i) glow(cr, 34 + i * 34, h - 10, 5, rgb(120, 200, 255), 0.9);
    // Sandbags at the foot.
    for (int i = 0; i < 6; ++i) {
        roundRect(cr, 18 + i * 22, h - 8, 20, 7, 3.5);
        fillStroke(cr, rgb(170, 150, 110), rgb(110, 95, 70), 1);
    }
}

void enemyHalf(cairo_t* cr, double w, double h) {
    double c = w;
    polygon(cr, {{c, 6}, {40, 6}, {4, 40}, {4, h - 44}, {34, h - 6}, {c, h - 6}});
    shadeHull(cr, kEnemyDark, 0, 0, c, h, 2.2);
    for (int i = 0; i < 4; ++i) {  // spikes on the flank
        double y = 50 + i * (h - 100) / 3.0;
        polygon(cr, {{4, y - 8}, {-2, y}, {4, y + 8}});
        fillPath(cr, rgb(120, 110, 110));
    }
    chamfer(cr, 26, 32, c - 26 + 10, h - 64, 16);
    shadeHull(cr, rgb(86, 40, 44), 26, 32, c, h - 32, 1.6);
    for (int i = 0; i < 6; ++i) {
        double y = 44 + i * (h - 88) / 6.0;
        polygon(cr, {{34, y}, {c, y + 6}, {c, y + 9}, {34, y + 3}});
        fillPath(cr, darker(kEnemyDark, 0.4), 0.8);
    }
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, c, h);
    cairo_clip(cr);
    glow(cr, c, h * 0.5, 54, kRed, 0.9);
    circle(cr, c, h * 0.5, 30);
    fillStroke(cr, rgb(40, 10, 12), rgb(255, 90, 60), 3);
    star(cr, c, h * 0.5, 22, 9, 6);
    fillPath(cr, kRed);
    cairo_restore(cr);
    // Gun towers at the corners.
    for (double y : {34.0, h - 40}) {
        circle(cr, 30, y, 14);
        shadeHull(cr, rgb(70, 60, 64), 16, y - 14, 44, y + 14, 1.4);
        barrel(cr, 30, y, y + 26, 4.5, rgb(100, 100, 104), true);  // pointing down the field
        glow(cr, 30, y, 6, kRed, 0.9);
    }
    for (int i = 0; i < 3; ++i) glow(cr, 60 + i * 34, 10, 5, kRed, 0.9);
}

void radarArray(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 20, h * 0.55, w - 40, h * 0.3);
    shadeHull(cr, darker(kConcrete, 0.2), 20, h * 0.55, w - 20, h * 0.85, 1.2);
    for (int s = -1; s <= 1; s += 2) {
        double x = w / 2 + s * w * 0.3;
        cairo_move_to(cr, x, h * 0.6);
        cairo_line_to(cr, x, h * 0.3);
        strokePath(cr, rgb(120, 124, 130), 3);
        ellipse(cr, x, h * 0.28, 22, 12);
        Pattern p = radialAt(x - 6, h * 0.24, 2, x, h * 0.28, 24,
                             {{0, rgb(240, 244, 250)}, {1, rgb(130, 140, 150)}});
        setSource(cr, p);
        cairo_fill_preserve(cr);
        strokePath(cr, rgb(70, 74, 80), 1.2);
        circle(cr, x, h * 0.28, 3);
        fillPath(cr, rgb(80, 80, 80));
    }
    cairo_move_to(cr, w / 2, h * 0.6);
    cairo_line_to(cr, w / 2, 6);
    strokePath(cr, rgb(150, 150, 156), 2.5);
    glow(cr, w / 2, 6, 6, rgb(255, 80, 60), 1.0);
    // flag
    polygon(cr, {{w / 2 + 1, 10}, {w / 2 + 26, 16}, {w / 2 + 1, 24}});
    fillPath(cr, rgb(70, 140, 230));
}

void enemySlab(cairo_t* cr, double w, double h) {
    chamfer(cr, 4, 4, w - 8, h - 8, 40);
    Pattern p = linear(0, 0, 0, h, {{0, rgb(44, 38, 40)}, {1, rgb(30, 26, 28)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(90, 40, 40), 3);
    cairo_save(cr);
    chamfer(cr, 14, 14, w - 28, h - 28, 32);
    cairo_clip(cr);
    for (double x = 14; x < w; x += 36) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    for (double y = 14; y < h; y += 36) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    strokePath(cr, rgb(70, 56, 58), 1);
    cairo_restore(cr);
    for (int i = 0; i < 8; ++i) {
        double a = M_PI * 2 * i / 8;
        glow(cr, w / 2 + std::cos(a) * (w / 2 - 16), h / 2 + std::sin(a) * (h / 2 - 14), 7, kRed,
             0.9);
    }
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
        {"base_1b.png", 220, 100, radarArray}, {"e_base_1b.png", 380, 240, enemySlab},
        {"base_back.png", 640, 340, apron},
    };
}

}  // namespace gen::art
