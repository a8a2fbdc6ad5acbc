// Headquarters. Each base is drawn as its left half ("base_1a", "e_base_1a"): the game
// places the frame twice, the second mirrored, so the right edge of the frame is the
// base's centre line. Decorations: the player's radar array, the enemy's foundation slab
// and the player's concrete apron ("base_back"), drawn on the ground below the bases.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "art/Families.h"
#include "art/Style.h"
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

// A wall seen from high above: its top face catches the light, its outer face shows as a
// darker band below it. Mirrored halves are lit from straight above, so both halves agree.
void rampart(cairo_t* cr, const std::vector<std::pair<double, double>>& outline, Rgb stone,
             double face) {
    cairo_save(cr);
    cairo_translate(cr, 0, face);
    polygon(cr, outline);
    fillPath(cr, darker(stone, 0.55));
    cairo_restore(cr);
    polygon(cr, outline);
    double y0 = outline.front().second, y1 = y0;
    for (auto& p : outline) y0 = std::min(y0, p.second), y1 = std::max(y1, p.second);
    Pattern top =
        linear(0, y0, 0, y1, {{0, lighter(stone, 0.3)}, {0.5, stone}, {1, darker(stone, 0.2)}});
    setSource(cr, top);
    cairo_fill_preserve(cr);
    strokePath(cr, darker(stone, 0.6), kOutline);
}

// A soft shadow straight below a shape (the light is overhead for mirrored halves).
void shadowBelow(cairo_t* cr, const std::vector<std::pair<double, double>>& outline, double drop) {
    for (int i = 4; i >= 1; --i) {
        cairo_save(cr);
        cairo_translate(cr, 0, drop + i);
        polygon(cr, outline);
        cairo_set_line_width(cr, i * 2.5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColor(cr, {0, 0, 0}, 0.09);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void armourPlates(cairo_t* cr, double x0, double y0, double x1, double y1, double pitch, Rgb c) {
    for (double x = x0; x < x1 - 4; x += pitch) {
        double w = std::min(pitch, x1 - x) - 2;
        cairo_rectangle(cr, x + 1, y0 + 1, w, y1 - y0 - 2);
        Pattern p = linear(0, y0, 0, y1, {{0, lighter(c, 0.18)}, {1, darker(c, 0.25)}});
        setSource(cr, p);
        cairo_fill_preserve(cr);
        strokePath(cr, darker(c, 0.55), 0.9);
        for (double ry : {y0 + 4, y1 - 4}) rivet(cr, x + 4, ry, 1.1, c);
    }
}

// The player's HQ half: a low concrete bunker behind a rampart with a corner bastion and
// its gun, an armoured roof, half a landing pad on the centre line, sandbags in front.
void playerHalf(cairo_t* cr, double w, double) {
    const double c = w, top = kPlayerTop, bottom = kPlayerBottom, mid = (top + bottom) / 2;
    const std::vector<std::pair<double, double>> wall = {
        {c, bottom - 4}, {20, bottom - 4}, {2, bottom - 20}, {2, top + 16}, {18, top}, {c, top}};
    shadowBelow(cr, wall, 4);
    rampart(cr, wall, kConcrete, 5);
    // Crenels along the rear wall.
    for (double x = 26; x < c - 6; x += 16) {
        cairo_rectangle(cr, x, top - 4, 9, 6);
        fillStroke(cr, lighter(kConcrete, 0.18), darker(kConcrete, 0.5), 1.0);
    }
    // The roof: a sunken court of blue armour plates inside the rampart.
    const double rx = 26, ry = top + 11, rb = bottom - 19;
    chamfer(cr, rx, ry, c - rx + 10, rb - ry, 7);
    fillPath(cr, darker(kConcrete, 0.45));
    chamfer(cr, rx + 3, ry + 3, c - rx + 10, rb - ry - 5, 6);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillPath(cr, kBlue);
    armourPlates(cr, rx + 3, ry + 3, c, rb - 2, 22, kBlue);
    cairo_restore(cr);
    // Hatch and vents on the roof.
    circle(cr, rx + 22, ry + 12, 6);
    fillStroke(cr, darker(kBlue, 0.2), darker(kBlue, 0.6), 1);
    circle(cr, rx + 22, ry + 12, 2);
    fillPath(cr, lighter(kBlue, 0.4));
    // Half landing pad on the centre line.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, c, bottom);
    cairo_clip(cr);
    circle(cr, c, mid - 2, 25);
    fillPath(cr, {0, 0, 0}, 0.3);
    circle(cr, c, mid - 3, 24);
    fillStroke(cr, rgb(54, 60, 66), rgb(240, 200, 60), 3);
    circle(cr, c, mid - 3, 16);
    strokePath(cr, rgb(240, 240, 240), 1.5, 0.8);
    cairo_rectangle(cr, c - 9, mid - 11, 3, 16);
    cairo_rectangle(cr, c - 9, mid - 4.5, 9, 3);
    fillPath(cr, rgb(240, 240, 240));
    cairo_restore(cr);
    // The corner bastion and its gun, front and rear.
    for (double y : {top + 14, bottom - 20}) {
        std::vector<std::pair<double, double>> bastion;
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4 + M_PI / 8;
            bastion.push_back({15 + std::cos(a) * 12, y + std::sin(a) * 12});
        }
        shadowBelow(cr, bastion, 2);
        rampart(cr, bastion, darker(kConcrete, 0.05), 3);
        circle(cr, 15, y, 6.5);
        fillStroke(cr, rgb(96, 102, 110), rgb(50, 54, 60), 1);
        barrel(cr, 15, y, y - 22, 3.5, rgb(110, 115, 120), true);
        circle(cr, 15, y, 3.5);
        fillPath(cr, kBlue);
    }
    // Status lamps along the front wall.
    for (int i = 0; i < 3; ++i) {
        glow(cr, 48 + i * 34, bottom - 1, 5, rgb(120, 200, 255), 0.8);
        circle(cr, 48 + i * 34, bottom - 1, 1.5);
        fillPath(cr, rgb(230, 248, 255));
    }
    // Sandbags along the front, each lit on its top.
    for (int i = 0; i < 6; ++i) {
        double x = 30 + i * 21.5;
        roundRect(cr, x, bottom - 10, 20, 8, 4);
        Pattern bag = linear(0, bottom - 10, 0, bottom - 2,
                             {{0, rgb(200, 182, 140)}, {1, rgb(130, 112, 80)}});
        setSource(cr, bag);
        cairo_fill_preserve(cr);
        strokePath(cr, rgb(96, 82, 60), 1);
    }
}

// The enemy fortress half: a dark armoured keep behind a spiked rampart, its reactor
// glowing red at the centre line, gun towers at the corners pointing down the field.
void enemyHalf(cairo_t* cr, double w, double) {
    const double c = w, top = kEnemyTop, bottom = kEnemyBottom, mid = (top + bottom) / 2;
    const std::vector<std::pair<double, double>> wall = {
        {c, top}, {40, top}, {4, top + 28}, {4, bottom - 24}, {30, bottom - 4}, {c, bottom - 4}};
    shadowBelow(cr, wall, 4);
    rampart(cr, wall, rgb(78, 62, 66), 6);
    for (int i = 0; i < 3; ++i) {  // spikes on the flank
        double y = top + 24 + i * (bottom - top - 48) / 2.0;
        polygon(cr, {{5, y - 7}, {-2, y}, {5, y + 7}});
        Pattern sp = linear(0, y - 7, 0, y + 7, {{0, rgb(190, 180, 180)}, {1, rgb(80, 70, 72)}});
        setSource(cr, sp);
        cairo_fill(cr);
    }
    // The keep: a raised court of dark plates with red seams.
    const double kx = 30, ky = top + 15, kb = bottom - 19;
    chamfer(cr, kx, ky, c - kx + 12, kb - ky, 12);
    fillPath(cr, rgb(26, 18, 20));
    chamfer(cr, kx + 3, ky + 3, c - kx + 12, kb - ky - 5, 10);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillPath(cr, rgb(52, 44, 48));
    armourPlates(cr, kx + 3, ky + 3, c, kb - 2, 26, rgb(64, 56, 60));
    for (double y : {ky + 14.0, kb - 12.0}) {  // glowing seams
        cairo_move_to(cr, kx, y);
        cairo_line_to(cr, c, y);
        strokePath(cr, kRed, 1.2, 0.6);
    }
    cairo_restore(cr);
    // Battlements along the rear wall.
    for (double x = 48; x < c - 6; x += 18) {
        cairo_rectangle(cr, x, top - 3, 10, 7);
        fillStroke(cr, rgb(110, 92, 96), rgb(40, 30, 32), 1.0);
    }
    hazard(cr, 40, bottom - 12, c - 40, 6, 8, rgb(220, 60, 40), rgb(30, 22, 24));
    // The reactor at the centre line.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, c, bottom + 4);
    cairo_clip(cr);
    glow(cr, c, mid, 46, kRed, 0.85);
    circle(cr, c, mid, 27);
    fillStroke(cr, rgb(40, 10, 12), rgb(120, 60, 60), 4);
    circle(cr, c, mid, 24);
    strokePath(cr, rgb(255, 90, 60), 2);
    star(cr, c, mid, 19, 8, 6);
    Pattern core =
        radial(c, mid, 2, 19, {{0, rgb(255, 220, 180)}, {0.4, kRed}, {1, rgb(160, 20, 20)}});
    setSource(cr, core);
    cairo_fill(cr);
    cairo_restore(cr);
    // Gun towers at the corners, pointing down the field.
    for (double y : {top + 22, bottom - 22}) {
        std::vector<std::pair<double, double>> tower;
        for (int i = 0; i < 6; ++i) {
            double a = i * M_PI / 3;
            tower.push_back({28 + std::cos(a) * 14, y + std::sin(a) * 14});
        }
        shadowBelow(cr, tower, 2);
        rampart(cr, tower, rgb(70, 60, 64), 3);
        circle(cr, 28, y, 8);
        fillStroke(cr, rgb(60, 50, 54), rgb(30, 24, 26), 1);
        barrel(cr, 28, y, y + 24, 4, rgb(100, 100, 104), true);
        glow(cr, 28, y, 5, kRed, 0.9);
    }
    for (int i = 0; i < 3; ++i) glow(cr, 64 + i * 32, top + 4, 4.5, kRed, 0.9);
}

// The radar yard right behind the bunker: its frame stands on the base's position moved
// up, so the yard is drawn along the bottom of the frame, where the bunker's rear wall is.
// One big dish on a turntable, a lattice mast with the flag, and the signals hut.
void radarArray(cairo_t* cr, double w, double h) {
    const double yard = h - 86;
    const std::vector<std::pair<double, double>> wall = {
        {28, yard}, {w - 28, yard}, {w - 18, yard + 10}, {w - 18, h}, {18, h}, {18, yard + 10}};
    shadowBelow(cr, wall, 3);
    rampart(cr, wall, darker(kConcrete, 0.1), 4);
    chamfer(cr, 26, yard + 7, w - 52, h - yard - 7, 6);
    fillPath(cr, darker(kConcrete, 0.3));
    for (double x = 34; x < w - 30; x += 18) {  // yard slabs
        cairo_move_to(cr, x, yard + 8);
        cairo_line_to(cr, x, h);
    }
    strokePath(cr, darker(kConcrete, 0.45), 0.8);
    cairo_rectangle(cr, w / 2 - 14, h - 14, 28, 14);  // the passage to the bunker
    fillPath(cr, darker(kConcrete, 0.5));
    // The dish, tilted toward the top left, with its cast shadow down and right.
    const double dx = w * 0.33, dy = yard + 38;
    ellipse(cr, dx + kShadowDx, dy + kShadowDy, 30, 22);
    fillPath(cr, {0, 0, 0}, 0.3);
    circle(cr, dx, dy + 8, 10);
    fillStroke(cr, rgb(100, 104, 110), rgb(60, 62, 68), 1);  // turntable
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_rotate(cr, -0.5);
    ellipse(cr, 0, 0, 30, 20);
    Pattern bowl =
        radialAt(-8, -6, 2, 0, 0, 30,
                 {{0, rgb(250, 252, 255)}, {0.7, rgb(190, 198, 208)}, {1, rgb(120, 128, 140)}});
    setSource(cr, bowl);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(70, 74, 82), 1.4);
    for (double k : {0.45, 0.75}) {  // ribs
        ellipse(cr, 0, 0, 30 * k, 20 * k);
        strokePath(cr, rgb(150, 158, 168), 0.8, 0.8);
    }
    for (double a : {-2.2, -0.9, 0.6}) {  // feed struts to the horn
        cairo_move_to(cr, std::cos(a) * 28, std::sin(a) * 18);
        cairo_line_to(cr, 6, -4);
    }
    strokePath(cr, rgb(90, 94, 100), 1.2);
    circle(cr, 6, -4, 3);
    fillPath(cr, rgb(60, 62, 70));
    cairo_restore(cr);
    // The signals hut with its roof, and the mast beside it.
    const double hx = w * 0.6, hy = yard + 30;
    cairo_rectangle(cr, hx + 4, hy + 5, 40, 30);
    fillPath(cr, {0, 0, 0}, 0.3);
    bevelRect(cr, hx, hy, 40, 30, 2, rgb(90, 110, 90), 1.2);
    cairo_move_to(cr, hx + 2, hy + 15);
    cairo_line_to(cr, hx + 38, hy + 15);
    strokePath(cr, rgb(60, 76, 60), 1.2);
    const double mx = w * 0.84, my = yard + 48;
    cairo_move_to(cr, mx + 12, my - 6);
    cairo_line_to(cr, mx + 2, my - 76);
    strokePath(cr, {0, 0, 0}, 3, 0.25);  // the mast's shadow
    cairo_move_to(cr, mx, my);
    cairo_line_to(cr, mx, my - 82);
    strokePath(cr, rgb(150, 150, 156), 2.5);
    for (double y = my - 10; y > my - 80; y -= 10) {  // lattice rungs
        cairo_move_to(cr, mx - 3, y);
        cairo_line_to(cr, mx + 3, y - 5);
    }
    strokePath(cr, rgb(130, 130, 136), 1);
    glow(cr, mx, my - 82, 6, rgb(255, 80, 60), 1.0);
    polygon(cr, {{mx + 1, my - 78}, {mx + 26, my - 72}, {mx + 1, my - 64}});
    fillPath(cr, rgb(70, 140, 230));
    // Sandbag nests in the two front corners.
    for (double x : {34.0, w - 54}) {
        for (int i = 0; i < 3; ++i) {
            roundRect(cr, x + i * 6, h - 24 + (i % 2) * 4, 14, 7, 3.5);
            fillStroke(cr, rgb(180, 160, 120), rgb(110, 95, 70), 1);
        }
    }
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
