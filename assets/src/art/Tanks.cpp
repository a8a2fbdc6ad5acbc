// The player's six tank kinds at levels 1..15, seen from above and facing up. Bodies
// ("t_k_l") and cannons ("c_k_l", none for the Heavy tank, whose gun is part of its hull)
// are separate frames; a cannon frame has its pivot at the frame centre, which the game
// places on the hull centre. Kinds differ in silhouette and colour; each level grows the
// tank a little and adds, in tiers, side skirts, trim, front armour and glowing lines, plus
// rank stars (bronze 1-5, silver 6-10, gold 11-15).
#include <cmath>

#include "art/Families.h"
#include "art/Style.h"
#include "art/Vehicle.h"
#include "game/art/UnitArt.h"

namespace gen::art {

namespace {

struct Kind {
    Rgb hull;
    Rgb accent;
    double width, length;  // hull at level 1, points
};

// Entry 0 is a blank so that kind numbers 1 to 6 index the table directly.
const Kind kKinds[7] = {
    {},
    {rgb(92, 168, 64), rgb(200, 255, 120), 32, 44},   // Light: green, slim
    {rgb(206, 116, 48), rgb(255, 200, 90), 44, 50},   // Heavy: orange, wide, fixed twin gun
    {rgb(64, 160, 206), rgb(170, 240, 255), 38, 50},  // Missile: sky blue
    {rgb(222, 178, 46), rgb(255, 250, 170), 38, 50},  // Laser: gold
    {rgb(198, 60, 54), rgb(255, 160, 120), 42, 52},   // Magnetic: red
    {rgb(72, 90, 210), rgb(150, 200, 255), 48, 60},   // Super: royal blue
};

const Rgb kTread = rgb(52, 54, 58);
const Rgb kSteel = rgb(120, 126, 134);

// Level 1 gives 1.0 and level 15 gives 1.238. Hull, turret and frame sizes all scale by this, so a
// change here moves them together.
double growth(int level) {
    return 1.0 + (level - 1) * 0.017;
}

struct Dims {
    double hw, hl, tw;  // half width, half length, track width
};

// Halves suit the drawing code, which puts the origin at the hull centre. A level 1 Light tank
// gets hw 16, hl 22 and tw 7.68.
Dims dims(int kind, int level) {
    double s = growth(level);
    const Kind& k = kKinds[kind];
    return {k.width * s / 2, k.length * s / 2, k.width * s * (kind == 1 ? 0.24 : 0.26)};
}

// Hull outline by kind, between the tracks.
void hullPath(cairo_t* cr, int kind, double x0, double x1, double y0, double y1) {
    // Only builds the path and leaves painting to the caller. drawBody uses it twice, once for the
    // filled hull and once inset for the trim, so both follow the same outline.
    double w = x1 - x0, h = y1 - y0;
    switch (kind) {
        case 1:  // wedge nose
            polygon(cr, {{x0 + w * 0.22, y0},
                         {x1 - w * 0.22, y0},
                         {x1, y0 + h * 0.2},
                         {x1, y1 - 2},
                         {x1 - 2, y1},
                         {x0 + 2, y1},
                         {x0, y1 - 2},
                         {x0, y0 + h * 0.2}});
            break;
        case 2:
            chamfer(cr, x0, y0, w, h, w * 0.12);
            break;
        case 3:
            roundRect(cr, x0, y0, w, h, 3);
            break;
        case 4:
            chamfer(cr, x0, y0, w, h, w * 0.3);
            break;
        case 5:
            roundRect(cr, x0, y0, w, h, w * 0.32);
            break;
        default:
            polygon(cr, {{x0 + w * 0.15, y0},
                         {x1 - w * 0.15, y0},
                         {x1, y0 + h * 0.12},
                         {x1, y1 - h * 0.1},
                         {x1 - w * 0.1, y1},
                         {x0 + w * 0.1, y1},
                         {x0, y1 - h * 0.1},
                         {x0, y0 + h * 0.12}});
    }
}

void kindDetails(cairo_t* cr, int kind, int level, const Dims& d, double x0, double x1) {
    const Kind& k = kKinds[kind];
    // Coordinates are centred on the hull and x0 equals -x1, so a fraction of w multiplied by s =
    // -1 or 1 mirrors a detail across the middle. Negative y is toward the nose.
    double w = x1 - x0;
    switch (kind) {
        case 1:  // twin headlights and a sloped glacis
            cairo_move_to(cr, x0 + w * 0.22, -d.hl + d.hl * 0.45);
            cairo_line_to(cr, x1 - w * 0.22, -d.hl + d.hl * 0.45);
            strokePath(cr, darker(k.hull, 0.45), 1.0);
            break;
        case 2: {  // casemate with twin fixed guns reaching to the frame top
            // The guns pass the nose by 8 points times growth. bodyHeight reserves the same length
            // plus 2, so the two must change together or the muzzles get cut off.
            double gy = -d.hl - 8 * growth(level);
            double gw = 3.6 + level * 0.12;
            for (int s = -1; s <= 1; s += 2)
                barrel(cr, s * w * 0.16, -d.hl * 0.2, gy, gw, kSteel, level >= 5);
            // Drawn after the barrels so that the casemate, which spans -0.55 to 0.35 of hl, hides
            // their rear ends at -0.2.
            chamfer(cr, -w * 0.34, -d.hl * 0.55, w * 0.68, d.hl * 0.9, 4);
            shadeHull(cr, lighter(k.hull, 0.06), -w * 0.34, -d.hl * 0.55, w * 0.34, d.hl * 0.35,
                      1.0);
            circle(cr, w * 0.14, -d.hl * 0.05, 3.2);
            fillStroke(cr, darker(k.hull, 0.25), darker(k.hull, 0.7), 0.8);
            break;
        }
        case 3:  // raised missile magazine at the rear
            roundRect(cr, -w * 0.32, d.hl * 0.3, w * 0.64, d.hl * 0.42, 2);
            shadeHull(cr, darker(k.hull, 0.12), -w * 0.32, d.hl * 0.3, w * 0.32, d.hl * 0.72, 0.9);
            for (int i = 0; i < 3; ++i) {
                circle(cr, (i - 1) * w * 0.2, d.hl * 0.51, 1.8);
                fillPath(cr, rgb(230, 80, 60));
            }
            break;
        case 4:  // glowing conduits
            for (int s = -1; s <= 1; s += 2) {
                cairo_move_to(cr, s * w * 0.33, -d.hl * 0.55);
                cairo_line_to(cr, s * w * 0.33, d.hl * 0.6);
                setColor(cr, k.accent, 0.9);
                cairo_set_line_width(cr, 1.6);
                cairo_stroke(cr);
            }
            break;
        case 5:  // copper coils on the flanks
            for (int i = 0; i < 3; ++i) {
                // Three rows at -0.45, 0 and 0.45 of hl. Each coil needs its own gradient because
                // the pattern is centred on that coil's position.
                double y = -d.hl * 0.45 + i * d.hl * 0.45;
                for (int s = -1; s <= 1; s += 2) {
                    ellipse(cr, s * w * 0.36, y, w * 0.1, d.hl * 0.13);
                    Pattern p = radial(s * w * 0.36, y, 0, w * 0.12,
                                       {{0, rgb(255, 200, 130)}, {1, rgb(150, 80, 30)}});
                    setSource(cr, p);
                    cairo_fill(cr);
                }
            }
            break;
        default:  // layered armour plates and side missile pods
            for (int s = -1; s <= 1; s += 2) {
                // The rectangle starts from its left edge, so the mirrored pods need different
                // offsets: they span -0.42 to -0.22 and 0.22 to 0.42 of w, with the dots centred
                // at 0.32 on either side.
                roundRect(cr, s > 0 ? w * 0.22 : -w * 0.42, -d.hl * 0.2, w * 0.2, d.hl * 0.75, 2);
                shadeHull(cr, darker(k.hull, 0.2), 0, -d.hl * 0.2, w * 0.2, d.hl * 0.6, 0.9);
                for (int i = 0; i < 3; ++i) {
                    circle(cr, s * w * 0.32, -d.hl * 0.05 + i * d.hl * 0.2, 1.6);
                    fillPath(cr, rgb(255, 230, 120));
                }
            }
    }
}

void drawBody(cairo_t* cr, double W, double H, int kind, int level) {
    const Kind& k = kKinds[kind];
    Dims d = dims(kind, level);
    // Moves the origin to the hull centre with the tail 2 points above the frame's bottom, so
    // extra height for fixed guns all falls in front. A level 1 Heavy frame is 64 high: the centre
    // sits at 37 and the muzzles, 33 further up, end 4 points from the top. The translation is
    // left in place for the caller to undo.
    cairo_translate(cr, W / 2, H - 2 - d.hl);
    Rgb hull = level >= 13 ? lighter(k.hull, 0.08) : k.hull;

    // Tracks, then skirts over their outer half from level 4.
    for (int s = -1; s <= 1; s += 2) {
        double x = s < 0 ? -d.hw : d.hw - d.tw;
        track(cr, x, d.tw, d.hl, kTread);
        if (level >= 4) {
            // Both skirts overhang the track by half a point: the left one starts at -hw - 0.5 and
            // the right one ends at hw + 0.5.
            double sx = s < 0 ? -d.hw - 0.5 : d.hw - d.tw * 0.55 + 0.5;
            roundRect(cr, sx, -d.hl * 0.78, d.tw * 0.55, d.hl * 1.56, 1.5);
            shadeHull(cr, darker(hull, 0.22), sx, -d.hl, sx + d.tw, d.hl, 0.9);
            // Three seams at -0.39, 0 and 0.39 of hl split the skirt into four equal panels.
            for (int i = 1; i < 4; ++i) {
                double y = -d.hl * 0.78 + i * d.hl * 1.56 / 4;
                cairo_move_to(cr, sx, y);
                cairo_line_to(cr, sx + d.tw * 0.55, y);
                strokePath(cr, darker(hull, 0.6), 0.6);
            }
        }
    }

    // The hull overlaps the inner 30% of each track, and being painted later it hides their inner
    // edges. The details below measure from this narrower width, not from the full tank.
    double x0 = -d.hw + d.tw * 0.7, x1 = d.hw - d.tw * 0.7;
    double y0 = -d.hl + 1.5, y1 = d.hl - 1;
    hullPath(cr, kind, x0, x1, y0, y1);
    shadeHull(cr, hull, x0, y0, x1, y1, 1.2);

    // Engine deck at the rear, exhausts and lights.
    double w = x1 - x0;
    // Kind 3 goes without the grille because kindDetails puts its missile magazine over the same
    // part of the rear deck.
    if (kind != 3) grille(cr, d.hl * 0.62, w * 0.5, d.hl * 0.26, 4, hull);
    for (int s = -1; s <= 1; s += 2) {
        cairo_rectangle(cr, s * w * 0.36 - 1.5, y1 - 2.5, 3, 3);
        fillPath(cr, rgb(40, 40, 40));
        circle(cr, s * w * 0.38, y0 + 2.6, 1.3);
        fillPath(cr, rgb(255, 240, 170));
    }
    kindDetails(cr, kind, level, d, x0, x1);

    if (level >= 7) {  // trim along the hull edge
        hullPath(cr, kind, x0 + 1.8, x1 - 1.8, y0 + 1.8, y1 - 1.8);
        strokePath(cr, level >= 11 ? rgb(255, 210, 80) : rgb(230, 230, 235), 0.9, 0.85);
    }
    if (level >= 10) {  // bolted front armour
        // Kind 4 has corners cut by 0.3 of the width on each side, which leaves a flat nose of
        // 0.4, so its plate is narrowed to match.
        double aw = w * (kind == 4 ? 0.4 : 0.7);
        chamfer(cr, -aw / 2, y0 - 0.5, aw, d.hl * 0.22, 2);
        shadeHull(cr, darker(kSteel, 0.1), -aw / 2, y0, aw / 2, y0 + d.hl * 0.2, 0.8);
        for (int i = 0; i < 4; ++i)
            rivet(cr, -aw * 0.38 + i * aw * 0.253, y0 + d.hl * 0.11, 0.9, kSteel);
    }
    if (level >= 13) {  // energy lines
        for (int s = -1; s <= 1; s += 2) {
            // The line is stroked twice, a wide translucent glow and then a thin white core.
            // cairo_stroke clears the path, so it has to be built again for the second stroke.
            cairo_move_to(cr, s * w * 0.46, -d.hl * 0.5);
            cairo_line_to(cr, s * w * 0.46, d.hl * 0.5);
            setColor(cr, k.accent, 0.5);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_move_to(cr, s * w * 0.46, -d.hl * 0.5);
            cairo_line_to(cr, s * w * 0.46, d.hl * 0.5);
            setColor(cr, {1, 1, 1}, 0.9);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    }
    // Levels run in groups of five: level 8 gives tier 1 and three stars, level 11 tier 2 and one
    // star. The size limit shrinks long rows to fit the hull: five stars on a level 5 Light tank
    // come out near 1.9 instead of 2.4.
    int tier = (level - 1) / 5, count = (level - 1) % 5 + 1;
    rankStars(cr, d.hl * 0.88 - 1.5, count, tier, std::min(2.4, w / (count * 2.3 + 0.5)));
}

// Cannon geometry: turret radius and how far the barrel reaches from the pivot.
struct Gun {
    double r, reach;
};

Gun gun(int kind, int level) {
    // Both measures grow with the tank. The default serves kind 6, which at level 15 has a radius
    // of about 14.9 and a reach of about 35.9.
    double s = growth(level);
    switch (kind) {
        case 1:
            return {8.5 * s, 24 * s};
        case 3:
            return {10.5 * s, 15 * s};
        case 4:
            return {9.5 * s, 26 * s};
        case 5:
            return {10.5 * s, 25 * s};
        default:
            return {12 * s, 29 * s};
    }
}

void drawCannon(cairo_t* cr, double W, double H, int kind, int level) {
    const Kind& k = kKinds[kind];
    Gun g = gun(kind, level);
    // The pivot becomes the origin and forward is negative y, so barrels run to -g.reach. As in
    // drawBody, the translation stays on the context.
    cairo_translate(cr, W / 2, H / 2);
    Rgb base = lighter(k.hull, 0.05);
    Rgb trim = level >= 11 ? rgb(255, 210, 80) : rgb(225, 228, 235);
    switch (kind) {
        case 1: {
            double bw = 3.2 + level * 0.1;
            // From level 10 one barrel becomes two slimmer ones. At that level bw is 4.2, so each
            // is 3.57 wide and centred 2.94 from the middle, leaving a gap of about 2.3.
            if (level >= 10) {
                barrel(cr, -bw * 0.7, 0, -g.reach, bw * 0.85, kSteel, true);
                barrel(cr, bw * 0.7, 0, -g.reach, bw * 0.85, kSteel, true);
            } else {
                barrel(cr, 0, 0, -g.reach, bw, kSteel, level >= 5);
            }
            turretDisc(cr, g.r, base);
            break;
        }
        case 3: {
            // There are two rows at every level, so 2, 4 or 6 tubes mean 1, 2 or 3 columns. The
            // columns share 80% of the box width, so the tubes get smaller as their number rises.
            int tubes = level >= 10 ? 6 : level >= 5 ? 4 : 2;
            int cols = tubes / 2;
            double bw = g.r * 1.8, bh = g.r * 2.1;
            chamfer(cr, -bw / 2, -bh * 0.62, bw, bh, 3);
            shadeHull(cr, base, -bw / 2, -bh * 0.6, bw / 2, bh * 0.4, 1.1);
            double cw = bw * 0.8 / cols;
            for (int c = 0; c < cols; ++c)
                for (int r = 0; r < 2; ++r) {
                    double cx = -bw * 0.4 + cw * (c + 0.5), cy = -bh * 0.62 + bh * (0.22 + r * 0.3);
                    circle(cr, cx, cy, cw * 0.34);
                    fillPath(cr, rgb(25, 30, 35));
                    circle(cr, cx, cy, cw * 0.2);
                    fillPath(cr, rgb(235, 70, 50));
                }
            // missiles peeking out at the front
            cairo_rectangle(cr, -bw * 0.3, -g.reach, bw * 0.6, 3);
            fillPath(cr, darker(base, 0.3));
            break;
        }
        case 4: {
            double ew = 4 + level * 0.12;
            // Below level 8 the loop runs once with s = 0 and draws a centred beam tube. From
            // level 8 it runs for -1 and 1, setting the tubes 0.75 of their width off centre, with
            // half a width between them.
            for (int s = (level >= 8 ? -1 : 0); s <= (level >= 8 ? 1 : 0); s += 2) {
                double x = level >= 8 ? s * ew * 0.75 : 0;
                cairo_rectangle(cr, x - ew / 2, -g.reach + 3, ew, g.reach - 3);
                Pattern p =
                    linear(x - ew / 2, 0, x + ew / 2, 0,
                           {{0, rgb(90, 80, 40)}, {0.4, rgb(250, 235, 160)}, {1, rgb(80, 70, 30)}});
                setSource(cr, p);
                cairo_fill(cr);
                glow(cr, x, -g.reach + 3, ew * 1.3, rgb(150, 255, 255), 0.9);
                circle(cr, x, -g.reach + 3, ew * 0.45);
                fillPath(cr, {1, 1, 1});
                if (level < 8) break;
            }
            cairo_save(cr);
            // The two radii are close, 1.05 and 0.92 of g.r, so the six-pointed star looks like a
            // faceted disc. It covers the rear ends of the tubes.
            star(cr, 0, 0, g.r * 1.05, g.r * 0.92, 6, M_PI / 6);
            shadeHull(cr, base, -g.r, -g.r, g.r, g.r, 1.1);
            cairo_restore(cr);
            circle(cr, 0, 0, g.r * 0.45);
            Pattern core =
                radial(0, 0, 0, g.r * 0.45,
                       {{0, {1, 1, 1}}, {0.5, rgb(150, 255, 255)}, {1, rgb(40, 130, 160)}});
            setSource(cr, core);
            cairo_fill(cr);
            break;
        }
        case 5: {
            double gap = 2.6 + level * 0.08, rw = 2.6 + level * 0.06;
            glow(cr, 0, -g.reach + 3, gap * 2.5, rgb(255, 120, 200), 0.9);
            // Adding half the rail width puts the inner edges at -gap and gap, leaving a clear
            // channel twice gap wide between the rails.
            for (int s = -1; s <= 1; s += 2)
                barrel(cr, s * (gap + rw / 2), -g.r * 0.3, -g.reach, rw, kSteel, false);
            // Integer division adds a coil at levels 4, 8 and 12. At level 1, two coils sit at y =
            // -12.5 and -17.75, well short of the muzzle at -25.
            int coils = 2 + level / 4;
            for (int i = 0; i < coils; ++i) {
                double y = -g.r - 2 - i * (g.reach - g.r - 4) / coils;
                roundRect(cr, -gap - rw * 1.4, y - 1.3, (gap + rw * 1.4) * 2, 2.6, 1.2);
                Pattern p = linear(
                    -gap - rw, 0, gap + rw, 0,
                    {{0, rgb(150, 80, 30)}, {0.4, rgb(255, 200, 130)}, {1, rgb(120, 60, 20)}});
                setSource(cr, p);
                cairo_fill(cr);
            }
            turretDisc(cr, g.r, base);
            circle(cr, 0, 0, g.r * 0.5);
            strokePath(cr, rgb(255, 190, 120), 1.6);
            break;
        }
        default: {
            double bw = 3.8 + level * 0.12;
            barrel(cr, -bw * 0.8, 0, -g.reach, bw, kSteel, true);
            barrel(cr, bw * 0.8, 0, -g.reach, bw, kSteel, true);
            for (int s = -1; s <= 1; s += 2) {  // missile pods
                roundRect(cr, s > 0 ? g.r * 0.7 : -g.r * 1.25, -g.r * 0.7, g.r * 0.55, g.r * 1.2,
                          1.5);
                shadeHull(cr, darker(base, 0.25), 0, -g.r, g.r, g.r, 0.9);
                for (int i = 0; i < 3; ++i) {
                    circle(cr, s * g.r * 0.97, -g.r * 0.45 + i * g.r * 0.35, 1.4);
                    fillPath(cr, rgb(255, 220, 110));
                }
            }
            // The turret comes after the barrels and pods so that it covers the barrel roots and
            // the pods' inner edges: it reaches 0.85 of g.r sideways, while the pods begin at 0.7.
            chamfer(cr, -g.r * 0.85, -g.r * 0.8, g.r * 1.7, g.r * 1.75, g.r * 0.35);
            shadeHull(cr, base, -g.r, -g.r, g.r, g.r, 1.2);
        }
    }
    if (kind != 3 && kind != 6) {  // hatch
        circle(cr, g.r * 0.3, g.r * 0.25, g.r * 0.28);
        fillStroke(cr, darker(base, 0.2), darker(base, 0.6), 0.7);
    }
    if (level >= 7) {
        circle(cr, 0, 0, g.r * 0.92);
        // Kinds 3 and 6 have box-shaped turrets that a circle wouldn't follow. Clearing the path
        // leaves the stroke nothing to draw, so only kinds 1, 4 and 5 show the trim ring.
        if (kind == 3 || kind == 6) cairo_new_path(cr);
        strokePath(cr, trim, 0.8, 0.8);
    }
    if (level >= 11) {
        // On kind 3 the star moves back to 0.2 of g.r, behind the rear row of tubes centred at
        // about -0.21.
        star(cr, 0, kind == 3 ? g.r * 0.2 : -g.r * 0.1, g.r * 0.3, g.r * 0.13, 5);
        fillPath(cr, rgb(255, 225, 90));
    }
}

int bodyWidth(int kind, int level) {
    // The extra 4 leaves 2 points on each side for the skirt overhang and the ring that standing
    // adds. Anything grown past the frame is cut off, so a smaller margin would clip the ring.
    return int(std::ceil(dims(kind, level).hw * 2)) + 4;
}
int bodyHeight(int kind, int level) {
    Dims d = dims(kind, level);
    // The Heavy tank's fixed guns reach past its hull.
    double extra = tankHasGun(kind) ? 0 : 8 * growth(level) + 2;
    return int(std::ceil(d.hl * 2 + extra)) + 4;
}

}  // namespace

std::vector<FramePlan> tankFrames() {
    std::vector<FramePlan> out;
    for (int kind = 1; kind <= kTankKinds; ++kind)
        for (int level = 1; level <= kTankLevels; ++level) {
            // Only bodies pass through standing; cannons get neither ring nor contact shadow. The
            // lambdas copy kind and level because they are called after the loop variables are
            // gone.
            out.push_back(standing(
                {tankBodyFrame(kind, level), bodyWidth(kind, level), bodyHeight(kind, level),
                 [kind, level](cairo_t* cr, double w, double h) {
                     drawBody(cr, w, h, kind, level);
                 }},
                kPlayerEdge));
            const auto gunFrame = tankGunFrame(kind, level);
            // Kinds without a separate cannon frame add only their body, so the list doesn't
            // strictly alternate between bodies and cannons.
            if (!gunFrame) continue;
            Gun g = gun(kind, level);
            int cw = int(std::ceil(std::max(g.r * 2.6, 14.0))) + 2;
            // Height is twice the longest reach, which keeps the pivot at the frame centre even
            // though little is drawn behind it. A level 1 Light cannon, with radius 8.5 and reach
            // 24, gets a frame of 25 by 50.
            int ch = int(std::ceil(std::max(g.reach, g.r * 1.3) * 2)) + 2;
            out.push_back({*gunFrame, cw, ch, [kind, level](cairo_t* cr, double w, double h) {
                               drawCannon(cr, w, h, kind, level);
                           }});
        }
    // The support panel's picture of the strongest Super tank, gun mounted.
    out.push_back({"plain_6_lv_15.png", 66, 66, [](cairo_t* cr, double w, double h) {
                       glow(cr, w / 2, h / 2, w * 0.5, rgb(90, 140, 255), 0.6);
                       double bw = bodyWidth(6, 15), bh = bodyHeight(6, 15);
                       // Fits the whole body inside a 2-point margin, keeping its proportions. The
                       // body frame is 64 by 79, so height decides and the scale is 62 / 79, about
                       // 0.78.
                       double s = std::min((w - 4) / bw, (h - 4) / bh);
                       cairo_save(cr);
                       cairo_translate(cr, (w - bw * s) / 2, (h - bh * s) / 2);
                       cairo_scale(cr, s, s);
                       // drawBody leaves the origin at the hull centre, so this inner save and
                       // restore brings back the frame corner from which the cannon is placed.
                       cairo_save(cr);
                       drawBody(cr, bw, bh, 6, 15);
                       cairo_restore(cr);
                       Gun g = gun(6, 15);
                       double cw = std::ceil(std::max(g.r * 2.6, 14.0)) + 2,
                              ch = std::ceil(g.reach * 2) + 2;
                       // drawCannon moves on by half of cw and ch, so the pivot ends up at the
                       // middle of the body frame. The hull centre lies less than half a point
                       // from there, at 39.86 against 39.5.
                       cairo_translate(cr, bw / 2 - cw / 2, bh / 2 - ch / 2);
                       drawCannon(cr, cw, ch, 6, 15);
                       cairo_restore(cr);
                   }});
    return out;
}

}  // namespace gen::art
