// Projectiles, pointing up (the game turns them toward the target). Player shots glow in
// the colour of the tank's kind and grow and brighten with level; enemy shots burn red,
// orange and violet; boss shots are the largest. Laser frames are beam segments and impact
// flashes that the game tints, so they are drawn near white with a coloured rim.
#include <cmath>

#include "art/Families.h"
#include "art/Vehicle.h"
#include "core/Rng.h"
#include "game/art/UnitArt.h"

namespace gen::art {

namespace {

// Glowing shell: a bright core capsule with a coloured halo.
void shell(cairo_t* cr, double w, double h, Rgb c, double coreW, double coreH) {
    double cx = w / 2, cy = h / 2;
    // The halo is a round glow squashed to the frame: with the origin at the centre and y scaled
    // by h / w, a circle of radius w / 2 reaches h / 2 vertically. A 12 x 22 frame gets a halo 6
    // wide and 11 high on each side of the centre. The restore matters, since the core below is
    // placed in plain frame coordinates.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, h / w);
    glow(cr, 0, 0, w / 2, c, 0.75);
    cairo_restore(cr);
    // A corner radius of half the width turns the rectangle into a capsule. The core size is in
    // pixels, not frame fractions, so callers scale it by the same growth factor as the frame.
    roundRect(cr, cx - coreW / 2, cy - coreH / 2, coreW, coreH, coreW / 2);
    Pattern p = linear(0, cy - coreH / 2, 0, cy + coreH / 2,
                       {{0, {1, 1, 1}}, {0.5, lighter(c, 0.6)}, {1, c, 0.6}});
    setSource(cr, p);
    cairo_fill(cr);
}

// Painted back to front: fins, body, nose, band. The body hides the inner part of the fins, so
// swapping the steps would change the silhouette. Apart from the fin outline, sizes are fractions
// of the frame, so a larger frame is enough to get a larger missile.
void missile(cairo_t* cr, double w, double h, Rgb body, Rgb tip, Rgb fin) {
    double cx = w / 2, bw = w * 0.36;
    polygon(cr, {{cx - bw * 1.4, h * 0.95},
                 {cx - bw / 2, h * 0.7},
                 {cx + bw / 2, h * 0.7},
                 {cx + bw * 1.4, h * 0.95}});
    fillStroke(cr, fin, darker(fin, 0.5), 0.6);
    roundRect(cr, cx - bw / 2, h * 0.18, bw, h * 0.74, bw / 2);
    Pattern p =
        linear(cx - bw / 2, 0, cx + bw / 2, 0,
               {{0, darker(body, 0.3)}, {0.4, lighter(body, 0.4)}, {1, darker(body, 0.45)}});
    setSource(cr, p);
    cairo_fill(cr);
    // The nose starts at 0.26 of the height, below the body's top at 0.18, so it covers the body's
    // rounded end.
    polygon(cr, {{cx - bw / 2, h * 0.26}, {cx, h * 0.04}, {cx + bw / 2, h * 0.26}});
    fillPath(cr, tip);
    cairo_rectangle(cr, cx - bw / 2, h * 0.5, bw, h * 0.05);
    fillPath(cr, tip, 0.9);
}

void orb(cairo_t* cr, double w, double h, Rgb c, int arcs, uint64_t seed) {
    double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    glow(cr, cx, cy, r, c, 0.9);
    // The gradient fades to zero alpha at the radius of the circle it fills, so the core melts
    // into the glow without a hard edge.
    Pattern p = radial(cx, cy, 0, r * 0.45, {{0, {1, 1, 1}}, {0.6, lighter(c, 0.5)}, {1, c, 0}});
    setSource(cr, p);
    circle(cr, cx, cy, r * 0.45);
    cairo_fill(cr);
    // The arcs take their randomness from this generator alone. Adding or removing a draw shifts
    // the values of the arcs that follow it.
    Rng rng(seed);
    for (int i = 0; i < arcs; ++i) {
        double a = rng.range(0, 2 * M_PI);
        cairo_move_to(cr, cx + std::cos(a) * r * 0.3, cy + std::sin(a) * r * 0.3);
        for (int k = 1; k <= 3; ++k) {
            // The three points lie at 0.52, 0.74 and 0.96 of r, so a bolt stays inside the orb.
            // The jitter is taken from the base angle a, not from the previous point, which keeps
            // a bolt within half a radian of its direction.
            double rr = r * (0.3 + 0.22 * k), aa = a + rng.range(-0.5, 0.5);
            cairo_line_to(cr, cx + std::cos(aa) * rr, cy + std::sin(aa) * rr);
        }
        strokePath(cr, lighter(c, 0.7), 0.9, 0.9);
    }
}

// Beam segment / impact flash: soft white ellipse with a rim of colour.
void beam(cairo_t* cr, double w, double h, Rgb rim) {
    cairo_save(cr);
    // Circle and gradient are built in a unit space that the scale stretches to the frame, giving
    // an ellipse that touches all four edges. Alpha reaches zero at radius 1, so the frame border
    // does not cut the light.
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    Pattern p = radial(
        0, 0, 0, 1,
        {{0, {1, 1, 1}}, {0.35, {1, 1, 1}, 0.95}, {0.7, lighter(rim, 0.5), 0.5}, {1, rim, 0}});
    setSource(cr, p);
    circle(cr, 0, 0, 1);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The game tints laser frames with this table by level; the rim carries the same hue.
Rgb laserColor(int level) {
    // Indexed directly by level; row 0 is filler that keeps levels 1-based. Level 9, for example,
    // gives pure red.
    static const int t[16][3] = {{255, 255, 255}, {255, 255, 255}, {125, 255, 255}, {0, 255, 255},
                                 {0, 255, 122},   {0, 255, 0},     {125, 255, 0},   {255, 255, 0},
                                 {255, 125, 0},   {255, 0, 0},     {255, 0, 255},   {255, 190, 0},
                                 {255, 255, 0},   {145, 255, 255}, {255, 0, 155},   {0, 255, 255}};
    // The range check guards the table read; a level outside 1 to 15 gives white.
    return level >= 1 && level <= 15 ? rgb(t[level][0], t[level][1], t[level][2])
                                     : rgb(255, 255, 255);
}

// Super tank missiles are tinted by level with this table; the warhead shows it too.
Rgb volleyColor(int level) {
    // Matches the laser table for levels 1 to 10, 12 and 15 but differs at 11, 13 and 14, so the
    // two cannot simply be merged. Level 1 has no case and takes the white default.
    switch (level) {
        case 2:
            return rgb(125, 255, 255);
        case 3:
        case 15:
            return rgb(0, 255, 255);
        case 4:
            return rgb(0, 255, 122);
        case 5:
            return rgb(0, 255, 0);
        case 6:
            return rgb(125, 255, 0);
        case 7:
        case 12:
            return rgb(255, 255, 0);
        case 8:
            return rgb(255, 125, 0);
        case 9:
            return rgb(255, 0, 0);
        case 10:
            return rgb(255, 0, 255);
        case 11:
            return rgb(160, 255, 0);
        case 13:
            return rgb(210, 0, 255);
        case 14:
            return rgb(0, 145, 255);
        default:
            return rgb(255, 255, 255);
    }
}

// Indexed by kind, with an empty slot 0. Entries 2 and 5 are the ones that reach a picture; the
// other kinds pick their colours in their own branches.
const Rgb kPlayerColor[7] = {{},
                             rgb(170, 255, 110),
                             rgb(255, 170, 60),
                             rgb(120, 220, 255),
                             rgb(255, 240, 150),
                             rgb(255, 90, 200),
                             rgb(140, 170, 255)};

// Light shell colours follow the explosion tints of the Light tank by level.
Rgb lightShellColor(int level) {
    static const int t[16][3] = {
        {255, 255, 255}, {255, 255, 255}, {0, 215, 255},   {248, 155, 96},
        {104, 186, 252}, {230, 140, 255}, {255, 167, 51},  {195, 255, 87},
        {115, 212, 255}, {122, 255, 168}, {79, 185, 233},  {255, 255, 255},
        {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}};
    // Level 1 and levels from 11 up are answered here, so the table serves levels 2 to 10 and its
    // white rows are filler. A negative level must not be passed in.
    if (level == 1 || level >= 11) return level >= 11 ? rgb(255, 236, 120) : rgb(200, 255, 130);
    return rgb(t[level][0], t[level][1], t[level][2]);
}

// Returns the frame's name, size and a callback that draws it. The callbacks capture by value
// because they run after this function's locals are gone.
FramePlan playerBullet(int kind, int level) {
    // Five percent growth per level: 1.0 at level 1, 1.5 at level 11. A Light shell frame thus
    // goes from 12 x 22 to 17 x 32, the extra 2 pixels being fixed.
    double g = 1.0 + (level - 1) * 0.05;
    std::string name = shotFrame("p", kind, level);
    Rgb c = kPlayerColor[kind];
    switch (kind) {
        case 1: {
            Rgb lc = lightShellColor(level);
            int w = int(10 * g) + 2, h = int(20 * g) + 2;
            return {name, w, h, [lc, g](cairo_t* cr, double fw, double fh) {
                        shell(cr, fw, fh, lc, 3.2 * g, 11 * g);
                    }};
        }
        case 2: {
            int w = int(15 * g) + 2, h = int(24 * g) + 2;
            return {name, w, h, [c, g](cairo_t* cr, double fw, double fh) {
                        shell(cr, fw, fh, c, 5.5 * g, 13 * g);
                    }};
        }
        case 3: {
            int w = int(12 * g) + 2, h = int(28 * g) + 2;
            // From level 10 the warhead turns from red to gold. The growth factor is not captured,
            // since the missile scales with its frame.
            Rgb tip = level >= 10 ? rgb(255, 210, 70) : rgb(230, 70, 60);
            return {name, w, h, [tip](cairo_t* cr, double fw, double fh) {
                        missile(cr, fw, fh, rgb(225, 232, 240), tip, rgb(80, 160, 210));
                    }};
        }
        case 4: {
            // The beam frame keeps one size at all levels; level changes just the rim colour.
            int w = 24, h = 32;
            Rgb rim = lighter(laserColor(level), 0.3);
            return {name, w, h,
                    [rim](cairo_t* cr, double fw, double fh) { beam(cr, fw, fh, rim); }};
        }
        case 5: {
            int s = int(16 * g) + 4;
            // Seeding from the frame name gives each level its own arc pattern, tied to that name.
            // Renaming a frame therefore changes its picture.
            uint64_t seed = Rng::hash(name);
            // Integer division: 3 arcs at levels 1 and 2, 4 at levels 3 to 5, 5 at level 6.
            int arcs = 3 + level / 3;
            return {name, s, s, [c, arcs, seed](cairo_t* cr, double fw, double fh) {
                        orb(cr, fw, fh, c, arcs, seed);
                    }};
        }
        default: {
            // Super tank mini-missile: light so the level tint reads; drawn additive by the game.
            int w = int(10 * g) + 2, h = int(24 * g) + 2;
            Rgb tip = lighter(volleyColor(level), 0.25);
            return {name, w, h, [tip](cairo_t* cr, double fw, double fh) {
                        // The exhaust glow goes down first so that the missile covers its middle.
                        glow(cr, fw / 2, fh * 0.8, fw * 0.5, rgb(255, 255, 255), 0.5);
                        missile(cr, fw, fh, rgb(235, 240, 255), tip, lighter(tip, 0.4));
                    }};
        }
    }
}

FramePlan enemyBullet(const char* prefix, int kind, int level, double scale) {
    std::string name = shotFrame(prefix, kind, level);
    // The scale multiplies the level growth, so boss shots are half as large again as an enemy
    // shot of the same kind and level, apart from rounding and the fixed margin.
    double g = (1.0 + (level - 1) * 0.05) * scale;
    // Used by the shell branch alone: kinds 3 and 6 burn orange, kinds 1, 8 and 11 red.
    Rgb c = kind % 3 == 0 ? rgb(255, 120, 40) : rgb(255, 60, 50);
    switch (kind) {
        case 2:
        case 5:
        case 7:
        case 10: {
            int w = int(12 * g) + 2, h = int(26 * g) + 2;
            return {name, w, h, [](cairo_t* cr, double fw, double fh) {
                        missile(cr, fw, fh, rgb(70, 70, 76), rgb(255, 60, 40), rgb(120, 30, 30));
                    }};
        }
        case 4:
        case 9: {
            // Sized by scale without the level growth: 24 x 32 for enemies and guards, 36 x 48 for
            // bosses.
            int w = int(24 * scale), h = int(32 * scale);
            return {name, w, h, [](cairo_t* cr, double fw, double fh) {
                        beam(cr, fw, fh, rgb(255, 150, 230));
                    }};
        }
        default: {
            int w = int(12 * g) + 2, h = int(18 * g) + 2;
            return {name, w, h, [c, g](cairo_t* cr, double fw, double fh) {
                        shell(cr, fw, fh, c, 4 * g, 9 * g);
                    }};
        }
    }
}

}  // namespace

std::vector<FramePlan> playerBulletFrames() {
    std::vector<FramePlan> out;
    // Both limits must stay within the tables above: the player colours end at kind 6 and the
    // Light shell table at row 15.
    for (int kind = 1; kind <= kTankKinds; ++kind)
        for (int level = 1; level <= kTankLevels; ++level) out.push_back(playerBullet(kind, level));
    return out;
}

std::vector<FramePlan> enemyBulletFrames() {
    std::vector<FramePlan> out;
    for (int kind = 1; kind <= kEnemyKinds; ++kind)
        for (int level = 1; level <= kEnemyLevels; ++level)
            out.push_back(enemyBullet("e", kind, level, 1.0));
    // Guards fire as the enemy kind of their number, at their level; the last
    // guard kind has no enemy kind of its own.
    for (int kind = kEnemyKinds + 1; kind <= kGuardKinds; ++kind)
        out.push_back(enemyBullet("e", kind, kGuardLevel, 1.0));
    // A boss shot takes its shape from the same switch as the enemy kind of that number. The "b"
    // prefix is what keeps the frame names apart.
    for (int kind = 1; kind <= kBossKinds; ++kind)
        out.push_back(enemyBullet("b", kind, kBossLevel, 1.5));
    return out;
}

}  // namespace gen::art
