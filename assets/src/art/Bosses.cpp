// Bosses: ten super-heavy war machines two to three times a tank's size, facing up (the
// game turns them down the field). Laser bosses (kinds 4 and 9) have no turret frame: their
// emitter is built into the hull and the whole machine turns to aim, which the game allows
// for a boss without "boss_b_k".
#include <cmath>

#include "art/Families.h"
#include "art/Style.h"
#include "art/Vehicle.h"
#include "game/art/UnitArt.h"

namespace gen::art {

namespace {

struct BossKind {
    Rgb hull;
    Rgb glow;
    int trackPairs;  // 1 or 2 tracks a side
    int weapon;      // 0 shell, 1 missile, 2 laser (built in, no turret)
};

// Indexed by kind, 1 to 10; slot 0 is an empty filler so that no caller has to subtract one.
// kBossKinds must not exceed 10, or the loop in bossFrames would lead to reads past the end.
const BossKind kBosses[11] = {
    {},
    {rgb(80, 58, 56), rgb(255, 70, 50), 1, 0},
    {rgb(74, 72, 56), rgb(255, 150, 40), 1, 1},
    {rgb(62, 64, 76), rgb(255, 60, 70), 1, 0},
    {rgb(70, 50, 90), rgb(220, 90, 255), 2, 2},
    {rgb(86, 60, 42), rgb(255, 130, 40), 2, 1},
    {rgb(54, 66, 70), rgb(255, 70, 90), 2, 0},
    {rgb(88, 74, 44), rgb(255, 180, 40), 2, 1},
    {rgb(50, 50, 56), rgb(255, 50, 40), 2, 0},
    {rgb(60, 42, 82), rgb(235, 80, 255), 2, 2},
    {rgb(84, 36, 44), rgb(255, 80, 60), 2, 1},
};

const Rgb kSteel = rgb(92, 94, 100);
const Rgb kTread = rgb(32, 32, 34);

// Sizes run from 120 by 147 for kind 1 to 192 by 228 for kind 10. drawBoss and bossFrames both use
// them, so the drawing and its frame grow together.
double bossWidth(int kind) {
    return 112 + kind * 8;
}
double bossLength(int kind) {
    return 138 + kind * 9;
}

void sponson(cairo_t* cr, double x, double y, double r, Rgb hull, Rgb glowC) {
    barrel(cr, x, y, y - r * 2.2, r * 0.45, kSteel, true);
    circle(cr, x, y, r);
    shadeHull(cr, hull, x - r, y - r, x + r, y + r, 1.0);
    circle(cr, x, y, r * 0.35);
    fillPath(cr, glowC, 0.9);
}

// Paints from the ground up: tracks, hull, deck, fittings, then the weapon mount, with later parts
// covering earlier ones. The origin moves to the frame's centre, so negative y is toward the bow
// and mirrored parts differ in the sign of x.
void drawBoss(cairo_t* cr, double W, double H, int kind) {
    const BossKind& k = kBosses[kind];
    double hw = bossWidth(kind) / 2, hl = bossLength(kind) / 2;
    cairo_translate(cr, W / 2, H / 2);
    double tw = hw * 0.22;
    for (int s = -1; s <= 1; s += 2)
        for (int p = 0; p < k.trackPairs; ++p) {
            double x = s < 0 ? -hw + p * (tw + 2) : hw - tw - p * (tw + 2);
            track(cr, x, tw, hl * (p == 0 ? 0.95 : 0.8), kTread);
        }
    // Half the hull's width. With two tracks a side it leaves the outer one in full view and
    // covers most of the inner: for kind 4, hw is 72 and tw 15.84, so the hull's edge is 49.8 from
    // the centre while the inner track spans 38.3 to 54.2.
    double inner = hw - tw * (k.trackPairs == 2 ? 1.4 : 0.6);
    // Main hull: a stepped armoured body.
    polygon(cr, {{-inner * 0.55, -hl},
                 {inner * 0.55, -hl},
                 {inner, -hl * 0.62},
                 {inner, hl * 0.8},
                 {inner * 0.7, hl},
                 {-inner * 0.7, hl},
                 {-inner, hl * 0.8},
                 {-inner, -hl * 0.62}});
    shadeHull(cr, k.hull, -inner, -hl, inner, hl, 2.0);
    // Raised upper deck.
    chamfer(cr, -inner * 0.7, -hl * 0.6, inner * 1.4, hl * 1.3, inner * 0.22);
    shadeHull(cr, lighter(k.hull, 0.06), -inner * 0.7, -hl * 0.6, inner * 0.7, hl * 0.7, 1.4);
    // Armour plate seams with rivets.
    for (int i = 0; i < 4; ++i) {
        double y = -hl * 0.45 + i * hl * 0.33;
        cairo_move_to(cr, -inner * 0.68, y);
        cairo_line_to(cr, inner * 0.68, y);
        strokePath(cr, darker(k.hull, 0.5), 1.0);
        for (int j = -2; j <= 2; ++j) rivet(cr, j * inner * 0.26, y + 3, 1.4, kSteel);
    }
    // Hazard band across the bow.
    cairo_save(cr);
    polygon(cr, {{-inner * 0.52, -hl + 2},
                 {inner * 0.52, -hl + 2},
                 {inner * 0.62, -hl * 0.86},
                 {-inner * 0.62, -hl * 0.86}});
    // hazard is given a plain rectangle, and the clip trims it to the bow's taper. A cairo clip
    // can only shrink, so the restore is what lets later parts paint outside the band.
    cairo_clip(cr);
    hazard(cr, -inner, -hl, inner * 2, hl * 0.2, 5, rgb(230, 180, 40), rgb(36, 32, 28));
    cairo_restore(cr);
    // Reactor at the rear and vents.
    glow(cr, 0, hl * 0.72, inner * 0.45, k.glow, 0.9);
    circle(cr, 0, hl * 0.72, inner * 0.18);
    fillPath(cr, lighter(k.glow, 0.6));
    for (int s = -1; s <= 1; s += 2)
        for (int i = 0; i < 3; ++i) {
            roundRect(cr, s * inner * 0.45 - 3, hl * 0.55 + i * 7, 6, 4, 1);
            fillPath(cr, k.glow, 0.8);
        }
    // Side sponsons (small fixed guns) on the bigger machines.
    if (kind >= 3) {
        sponson(cr, -inner * 0.82, -hl * 0.25, hw * 0.1, k.hull, k.glow);
        sponson(cr, inner * 0.82, -hl * 0.25, hw * 0.1, k.hull, k.glow);
    }
    if (kind >= 7) {
        sponson(cr, -inner * 0.82, hl * 0.25, hw * 0.09, k.hull, k.glow);
        sponson(cr, inner * 0.82, hl * 0.25, hw * 0.09, k.hull, k.glow);
    }
    if (k.weapon == 2) {  // built-in emitter spine
        double ew = hw * 0.16;
        roundRect(cr, -ew / 2, -hl - 6, ew, hl * 0.9, ew * 0.3);
        Pattern p = linear(-ew / 2, 0, ew / 2, 0,
                           {{0, rgb(50, 30, 70)}, {0.5, rgb(220, 160, 255)}, {1, rgb(40, 20, 60)}});
        setSource(cr, p);
        cairo_fill(cr);
        glow(cr, 0, -hl - 2, ew * 2.2, k.glow, 1.0);
        circle(cr, 0, -hl - 2, ew * 0.55);
        fillPath(cr, {1, 1, 1});
        // The core hides the lower end of the spine: for kind 4 the spine stops 14.7 short of the
        // centre and the core's radius is 20.2.
        circle(cr, 0, 0, hw * 0.28);
        Pattern core =
            radial(0, 0, 0, hw * 0.28, {{0, {1, 1, 1}}, {0.4, k.glow}, {1, darker(k.glow, 0.6)}});
        setSource(cr, core);
        cairo_fill(cr);
    } else {
        // Stays hidden beneath a centred turret: its radius is 0.18 of the boss's width, while the
        // turret plate reaches at least 0.208 of it.
        circle(cr, 0, 0, hw * 0.36);  // turret ring
        fillPath(cr, darker(k.hull, 0.55));
    }
    // Emblem: a red claw star.
    star(cr, 0, hl * 0.35, hw * 0.1, hw * 0.04, 3);
    fillPath(cr, rgb(230, 40, 40));
}

double gunRadius(int kind) {
    return bossWidth(kind) * 0.26;
}

// Weapons go first and the turret plate after them, so the plate hides the barrels' inner ends and
// part of the racks. Any weapon other than 0 gets racks, so a laser kind must have no gun frame.
void drawBossGun(cairo_t* cr, double W, double H, int kind) {
    const BossKind& k = kBosses[kind];
    double r = gunRadius(kind);
    cairo_translate(cr, W / 2, H / 2);
    Rgb c = lighter(k.hull, 0.1);
    if (k.weapon == 0) {
        int barrels = kind >= 6 ? 3 : 2;
        double bw = r * 0.22;
        for (int i = 0; i < barrels; ++i) {
            // Centres the row on x = 0: two barrels sit at -0.8 and 0.8 of bw, three at -1.6, 0
            // and 1.6.
            double x = (i - (barrels - 1) / 2.0) * bw * 1.6;
            barrel(cr, x, 0, -r * 1.75, bw, kSteel, true);
        }
    } else {
        for (int s = -1; s <= 1; s += 2) {  // missile racks
            double x = s * r * 0.75;
            roundRect(cr, x - r * 0.35, -r * 1.5, r * 0.7, r * 2.0, 3);
            shadeHull(cr, darker(c, 0.1), x - r * 0.35, -r * 1.5, x + r * 0.35, r * 0.5, 1.0);
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 2; ++i) {
                    double cx = x + (i - 0.5) * r * 0.32, cy = -r * 1.3 + j * r * 0.45;
                    circle(cr, cx, cy, r * 0.11);
                    fillPath(cr, rgb(20, 20, 20));
                    circle(cr, cx, cy, r * 0.06);
                    fillPath(cr, k.glow);
                }
        }
    }
    chamfer(cr, -r * 0.8, -r * 0.85, r * 1.6, r * 1.7, r * 0.35);
    shadeHull(cr, c, -r, -r, r, r, 1.6);
    circle(cr, 0, r * 0.2, r * 0.28);
    fillPath(cr, k.glow, 0.9);
    glow(cr, 0, r * 0.2, r * 0.55, k.glow, 0.6);
    for (int i = -1; i <= 1; i += 2) rivet(cr, i * r * 0.55, -r * 0.55, 2, kSteel);
}

}  // namespace

std::vector<FramePlan> bossFrames() {
    std::vector<FramePlan> out;
    for (int kind = 1; kind <= kBossKinds; ++kind) {
        // The margins leave 4 on each side and 10 at bow and stern; the laser spine needs the
        // latter, as it juts 6 beyond the bow.
        int w = int(std::ceil(bossWidth(kind))) + 8, h = int(std::ceil(bossLength(kind))) + 20;
        out.push_back(
            standing({bossBodyFrame(kind), w, h,
                      [kind](cairo_t* cr, double fw, double fh) { drawBoss(cr, fw, fh, kind); }},
                     kEnemyEdge));
        const auto gunFrame = bossGunFrame(kind);
        if (!gunFrame) continue;
        double r = gunRadius(kind);
        // The racks reach 1.1 r sideways and the barrels 1.75 r forward, inside the frame's half
        // sizes of 1.15 r and 1.85 r plus 2. The frame is as long behind the turret as ahead of
        // it, which keeps the turret's centre in the middle.
        out.push_back(
            {*gunFrame, int(std::ceil(r * 2.3)) + 4, int(std::ceil(r * 3.7)) + 4,
             [kind](cairo_t* cr, double fw, double fh) { drawBossGun(cr, fw, fh, kind); }});
    }
    return out;
}

}  // namespace gen::art
