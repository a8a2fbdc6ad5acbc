// Special weapons at levels 1..10: the Super bomb (a heavy missile), the Laser shooter (a
// satellite that splits into halves A and B, which fly apart and project the beam) and the
// Magnetic vortex (a spinning field generator); plus the target marker shown where a
// weapon will strike. Higher levels add trim, brighter cores and more fins.
#include <cmath>

#include "art/Families.h"
#include "art/Vehicle.h"
#include "game/art/UnitArt.h"

namespace gen::art {

namespace {

Rgb levelTrim(int level) {
    return level >= 8 ? rgb(255, 210, 70) : level >= 4 ? rgb(220, 225, 235) : rgb(200, 120, 70);
}

void superBomb(cairo_t* cr, double w, double h, int level) {
    double cx = w / 2, bw = w * 0.46;
    Rgb body = rgb(70, 90, 60);
    if (level >= 5) body = rgb(60, 70, 90);
    // fins
    int fins = level >= 6 ? 3 : 2;
    for (int i = 0; i < fins; ++i) {
        double spread = bw * (0.85 + 0.2 * i);
        polygon(cr, {{cx - spread, h * 0.98},
                     {cx - bw / 2, h * (0.68 - 0.06 * i)},
                     {cx + bw / 2, h * (0.68 - 0.06 * i)},
                     {cx + spread, h * 0.98}});
        fillStroke(cr, darker(body, 0.2 + 0.1 * i), darker(body, 0.6), 0.8);
    }
    roundRect(cr, cx - bw / 2, h * 0.16, bw, h * 0.78, bw * 0.45);
    Pattern p =
        linear(cx - bw / 2, 0, cx + bw / 2, 0,
               {{0, darker(body, 0.3)}, {0.35, lighter(body, 0.4)}, {1, darker(body, 0.5)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, darker(body, 0.7), 1);
    polygon(cr, {{cx - bw / 2 + 0.5, h * 0.22}, {cx, h * 0.02}, {cx + bw / 2 - 0.5, h * 0.22}});
    Pattern tip = linear(cx - bw / 2, 0, cx + bw / 2, 0,
                         {{0, rgb(150, 30, 20)}, {0.4, rgb(255, 110, 80)}, {1, rgb(120, 20, 10)}});
    setSource(cr, tip);
    cairo_fill(cr);
    for (int i = 0; i < 2; ++i) {
        cairo_rectangle(cr, cx - bw / 2, h * (0.34 + 0.1 * i), bw, h * 0.035);
        fillPath(cr, levelTrim(level));
    }
    cairo_save(cr);
    cairo_rectangle(cr, cx - bw / 2, h * 0.56, bw, h * 0.1);
    cairo_clip(cr);
    hazard(cr, cx - bw / 2, h * 0.56, bw, h * 0.1, 3, rgb(240, 190, 40), rgb(30, 30, 30));
    cairo_restore(cr);
    if (level >= 3) {
        int pips = (level - 1) % 3 + 1;
        for (int i = 0; i < pips; ++i)
            glow(cr, cx, h * (0.74 + i * 0.05), 2.2, rgb(255, 80, 50), 1.0);
    }
}

// Half A is the left half of the satellite, half B the right; each reads on its own too.
// The emitter sits on top, on the half's centre line: at the field's edges the halves
// turn a quarter (A clockwise, B the other way), and the emitter then faces the beam.
void shooterHalf(cairo_t* cr, double w, double h, int level, bool left) {
    cairo_save(cr);
    if (!left) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    Rgb body = rgb(180, 186, 196);
    // Solar wing on the outer side.
    cairo_rectangle(cr, 1, h * 0.36, w * 0.36, h * 0.4);
    Pattern panel =
        linear(0, h * 0.36, 0, h * 0.76, {{0, rgb(40, 80, 160)}, {1, rgb(20, 40, 100)}});
    setSource(cr, panel);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(200, 210, 230), 1);
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, 1 + i * w * 0.12, h * 0.36);
        cairo_line_to(cr, 1 + i * w * 0.12, h * 0.76);
        strokePath(cr, rgb(120, 160, 230), 0.6);
    }
    // Half body ending on the split line.
    polygon(cr, {{w * 0.34, h * 0.26}, {w, h * 0.2}, {w, h * 0.96}, {w * 0.34, h * 0.9}});
    shadeHull(cr, body, w * 0.34, 0, w, h, 1.2);
    // Emitter housing on the centre line, its lens pointing up.
    roundRect(cr, w * 0.18, h * 0.07, w * 0.64, h * 0.21, w * 0.14);
    fillStroke(cr, darker(body, 0.35), darker(body, 0.7), 1);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    Rgb lens = level >= 8 ? rgb(255, 90, 220) : level >= 4 ? rgb(255, 120, 120) : rgb(90, 200, 255);
    glow(cr, w * 0.5, h * 0.08, w * 0.45, lens, 0.9);
    circle(cr, w * 0.5, h * 0.09, w * 0.17);
    fillPath(cr, {1, 1, 1});
    cairo_restore(cr);
    for (int i = 0; i < 3; ++i) rivet(cr, w * 0.68, h * (0.42 + i * 0.16), 1.5, rgb(140, 140, 150));
    cairo_rectangle(cr, w * 0.36, h * 0.84, w * 0.64, 2.5);
    fillPath(cr, levelTrim(level));
    cairo_restore(cr);
}

void shooterWhole(cairo_t* cr, double w, double h, int level) {
    cairo_save(cr);
    shooterHalf(cr, w / 2, h, level, true);
    cairo_translate(cr, w / 2, 0);
    shooterHalf(cr, w / 2, h, level, false);
    cairo_restore(cr);
}

void vortex(cairo_t* cr, double w, double h, int level) {
    double cx = w / 2, cy = h / 2, r = w / 2 - 2;
    Rgb field = level >= 8 ? rgb(255, 80, 200) : level >= 4 ? rgb(170, 90, 255) : rgb(90, 150, 255);
    glow(cr, cx, cy, r, field, 0.8);
    circle(cr, cx, cy, r * 0.78);
    Pattern ring =
        radialAt(cx - r * 0.3, cy - r * 0.3, 1, cx, cy, r * 0.8,
                 {{0, rgb(200, 205, 215)}, {0.8, rgb(90, 95, 110)}, {1, rgb(50, 52, 60)}});
    setSource(cr, ring);
    cairo_fill(cr);
    int arms = 3 + level / 4;
    for (int i = 0; i < arms; ++i) {
        double a = 2 * M_PI * i / arms;
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5,
                       cx + std::cos(a + 0.9) * r * 0.7, cy + std::sin(a + 0.9) * r * 0.7,
                       cx + std::cos(a + 1.6) * r * 0.72, cy + std::sin(a + 1.6) * r * 0.72);
        strokePath(cr, lighter(field, 0.4), 2.2, 0.9);
    }
    circle(cr, cx, cy, r * 0.22);
    Pattern core =
        radial(cx, cy, 0, r * 0.22, {{0, {1, 1, 1}}, {0.6, lighter(field, 0.3)}, {1, field}});
    setSource(cr, core);
    cairo_fill(cr);
    circle(cr, cx, cy, r * 0.78);
    strokePath(cr, levelTrim(level), 1.5);
}

void targetMarker(cairo_t* cr, double w, double h) {
    double cx = w / 2, cy = h / 2, r = w / 2 - 3;
    Rgb red = rgb(255, 60, 40);
    circle(cr, cx, cy, r);
    strokePath(cr, red, 2.5, 0.95);
    circle(cr, cx, cy, r * 0.55);
    strokePath(cr, red, 1.5, 0.8);
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.35, cy + std::sin(a) * r * 0.35);
        cairo_line_to(cr, cx + std::cos(a) * (r + 2), cy + std::sin(a) * (r + 2));
        strokePath(cr, red, 2.5);
    }
    glow(cr, cx, cy, r * 0.3, red, 0.8);
    circle(cr, cx, cy, 2.2);
    fillPath(cr, {1, 1, 1});
}

}  // namespace

std::vector<FramePlan> bombFrames() {
    std::vector<FramePlan> out;
    for (int level = 1; level <= kBombLevels; ++level) {
        double g = 1.0 + (level - 1) * 0.03;
        out.push_back({bombFrame(1, level), int(30 * g), int(76 * g),
                       [level](cairo_t* cr, double w, double h) { superBomb(cr, w, h, level); }});
        out.push_back(
            {bombFrame(2, level), int(64 * g), int(60 * g),
             [level](cairo_t* cr, double w, double h) { shooterWhole(cr, w, h, level); }});
        out.push_back(
            {bombHalfFrame(2, level, 'A'), int(32 * g), int(60 * g),
             [level](cairo_t* cr, double w, double h) { shooterHalf(cr, w, h, level, true); }});
        out.push_back(
            {bombHalfFrame(2, level, 'B'), int(32 * g), int(60 * g),
             [level](cairo_t* cr, double w, double h) { shooterHalf(cr, w, h, level, false); }});
        out.push_back({bombFrame(3, level), int(60 * g), int(60 * g),
                       [level](cairo_t* cr, double w, double h) { vortex(cr, w, h, level); }});
    }
    out.push_back({"targetPosition.png", 64, 64, targetMarker});
    return out;
}

}  // namespace gen::art
