// Enemy units (kinds 1..10, levels 1..10), guards (kinds 1..11) and their guns, seen from
// above and drawn facing up: the game turns them to face down the field. They share a dark
// gunmetal palette with red, violet or amber glows, angular armour and spikes, so they read
// as the other side at a glance. The gun follows the kind's projectile: shell kinds carry
// barrels, missile kinds launch pods and laser kinds emitters.
#include <cmath>

#include "art/Families.h"
#include "art/Style.h"
#include "art/Vehicle.h"
#include "game/art/UnitArt.h"

namespace gen::art {

namespace {

// The weapon class sets both the gun's proportions in enemyGun and its shape in enemyTurret.
enum class Weapon { Shell, Missile, Laser };

// Weapon by shooter kind, the same split the game uses for enemy projectiles.
Weapon weaponOf(int kind) {
    // These groups repeat the ones in enemyBullet in Bullets.cpp. Change both together, or a gun
    // will no longer match the shot it fires.
    switch (kind) {
        case 2:
        case 5:
        case 7:
        case 10:
            return Weapon::Missile;
        case 4:
        case 9:
            return Weapon::Laser;
        default:
            return Weapon::Shell;
    }
}

// One row per enemy kind. Width and length are the level 1 size in pixels; growth enlarges them.
struct EnemyKind {
    Rgb hull;
    Rgb glow;
    double width, length;
    // Chooses wheels or tracks, and with them how far the hull is set in from the sides.
    bool wheeled;
    int shape;  // 0 wedge, 1 box, 2 hex, 3 arrow
};

// Indexed by kind, so slot 0 stays empty and the row order matters.
const EnemyKind kEnemies[11] = {
    {},
    {rgb(92, 58, 56), rgb(255, 70, 50), 30, 40, true, 3},    // 1 raider
    {rgb(72, 74, 58), rgb(255, 140, 40), 34, 44, true, 1},   // 2 rocket buggy
    {rgb(64, 66, 76), rgb(255, 60, 60), 38, 48, false, 0},   // 3 assault tank
    {rgb(74, 54, 92), rgb(210, 90, 255), 36, 48, false, 2},  // 4 lancer (laser)
    {rgb(88, 62, 44), rgb(255, 120, 40), 40, 50, false, 1},  // 5 hornet (missiles)
    {rgb(54, 68, 70), rgb(255, 70, 90), 42, 52, false, 0},   // 6 twin cannon
    {rgb(90, 76, 46), rgb(255, 170, 40), 44, 54, false, 1},  // 7 salvo artillery
    {rgb(52, 52, 56), rgb(255, 50, 40), 48, 58, false, 0},   // 8 brute heavy
    {rgb(62, 44, 80), rgb(230, 80, 255), 44, 58, false, 2},  // 9 prism destroyer
    {rgb(82, 40, 46), rgb(255, 80, 60), 50, 62, false, 3},   // 10 hydra fortress
};

const Rgb kDarkSteel = rgb(88, 90, 96);
const Rgb kTreadDark = rgb(34, 34, 36);

// Three percent per level, up to 1.27 at level 10. Frame sizes and drawing both use it, so a
// picture keeps fitting its frame when the rate changes.
double growth(int level) {
    return 1.0 + (level - 1) * 0.03;
}

// Only lays down the path; the caller must fill or stroke it next. The hex and arrow shapes put
// their points at x = 0, so the origin has to be on the centre line and x0 must equal -x1.
void hullShape(cairo_t* cr, int shape, double x0, double x1, double y0, double y1) {
    double w = x1 - x0, h = y1 - y0;
    switch (shape) {
        case 0:  // wedge front, notched back
            polygon(cr, {{x0 + w * 0.3, y0},
                         {x1 - w * 0.3, y0},
                         {x1, y0 + h * 0.3},
                         {x1, y1},
                         {x1 - w * 0.3, y1 - h * 0.06},
                         {x0 + w * 0.3, y1 - h * 0.06},
                         {x0, y1},
                         {x0, y0 + h * 0.3}});
            break;
        case 1:
            chamfer(cr, x0, y0, w, h, w * 0.18);
            break;
        case 2:
            polygon(cr, {{0, y0},
                         {x1, y0 + h * 0.25},
                         {x1, y1 - h * 0.2},
                         {0, y1},
                         {x0, y1 - h * 0.2},
                         {x0, y0 + h * 0.25}});
            break;
        default:  // arrowhead
            polygon(cr, {{0, y0},
                         {x1, y0 + h * 0.4},
                         {x1, y1},
                         {0, y1 - h * 0.15},
                         {x0, y1},
                         {x0, y0 + h * 0.4}});
    }
}

void spikes(cairo_t* cr, double hw, double hl, int count, Rgb c) {
    for (int s = -1; s <= 1; s += 2)
        for (int i = 0; i < count; ++i) {
            // Spreads the spikes evenly from -0.6 to 0.6 of the half length: with hl = 30 and
            // three spikes, at -18, 0 and 18. The max keeps a count of 1 from dividing by zero.
            double y = -hl * 0.6 + i * hl * 1.2 / std::max(1, count - 1);
            // The sign s mirrors the side, so the tips point outward on both edges.
            double x = s * hw;
            polygon(cr, {{x, y - 2.2}, {x + s * 3.5, y}, {x, y + 2.2}});
            fillStroke(cr, lighter(c, 0.2), darker(c, 0.5), 0.5);
        }
}

// Layers go from the ground up: running gear, hull, seams and lights, add-ons, rank marks. The
// origin moves to the frame centre and is not restored here.
void drawEnemyBody(cairo_t* cr, double W, double H, int kind, int level) {
    const EnemyKind& k = kEnemies[kind];
    double s = growth(level);
    double hw = k.width * s / 2, hl = k.length * s / 2, tw = k.width * s * 0.24;
    cairo_translate(cr, W / 2, H / 2);
    // The darker tone from level 8 also feeds the seams and vents, which are derived from it.
    Rgb hull = level >= 8 ? darker(k.hull, 0.12) : k.hull;
    if (k.wheeled) {
        wheels(cr, hw, hl, hw * 0.3, kTreadDark);
    } else {
        track(cr, -hw, tw, hl, kTreadDark);
        track(cr, hw - tw, tw, hl, kTreadDark);
    }
    // The hull overlaps the inner 35 percent of each track so that no gap shows. For kind 3 at
    // level 1, hw is 19 and tw 9.12, which puts x0 at about -13.1 while the track ends at -9.88.
    double x0 = -hw + (k.wheeled ? hw * 0.45 : tw * 0.65), x1 = -x0;
    hullShape(cr, k.shape, x0, x1, -hl + 1, hl - 1);
    shadeHull(cr, hull, x0, -hl, x1, hl, 1.3);
    // Armour seams and a glowing sensor slit at the front.
    hullShape(cr, k.shape, x0 * 0.7, x1 * 0.7, -hl * 0.7, hl * 0.75);
    strokePath(cr, darker(hull, 0.5), 0.8, 0.9);
    roundRect(cr, -hw * 0.28, -hl * 0.82, hw * 0.56, 2.2, 1);
    fillPath(cr, k.glow, 0.95);
    glow(cr, 0, -hl * 0.78, hw * 0.5, k.glow, 0.5);
    // Engine vents glowing at the back.
    for (int i = -1; i <= 1; i += 2) {
        roundRect(cr, i * hw * 0.25 - 2, hl * 0.62, 4, hl * 0.22, 1);
        fillPath(cr, darker(hull, 0.6));
        glow(cr, i * hw * 0.25, hl * 0.78, 3.5, k.glow, 0.6);
    }
    // Armour accumulates with level: two spikes a side from 4, a ram plate from 6, a third spike
    // from 7.
    if (level >= 4)
        spikes(cr, x1 + (k.wheeled ? -1 : tw * 0.2), hl, level >= 7 ? 3 : 2, kDarkSteel);
    if (level >= 6) {  // front ram plate
        // The plate sticks out 1.5 pixels past the front, which the spare height added in
        // enemyFrames has to cover.
        polygon(cr, {{x0 * 0.8, -hl + 2},
                     {x1 * 0.8, -hl + 2},
                     {x1 * 0.6, -hl - 1.5},
                     {x0 * 0.6, -hl - 1.5}});
        fillStroke(cr, kDarkSteel, darker(kDarkSteel, 0.6), 0.7);
    }
    // Rank counts 1 to 5 and then starts again: level 5 gives 5, level 6 gives 1. The chevron
    // colour tells the halves apart, red up to level 5 and gold above.
    int marks = (level - 1) % 5 + 1;
    if (level > 5)
        chevrons(cr, hl * 0.3, std::min(marks, 3), 2.6, rgb(255, 200, 60));
    else
        chevrons(cr, hl * 0.3, std::min(marks, 3), 2.6, rgb(230, 50, 40));
    // Chevrons stop at three and the rest become rivets centred on the axis: one at x = 0 for rank
    // 4, two at -2.5 and 2.5 for rank 5.
    if (marks > 3) {
        for (int i = 0; i < marks - 3; ++i)
            rivet(cr, (i - 0.5 * (marks - 4)) * 5, hl * 0.15 - 4, 1.3, k.glow);
    }
}

// Gun frames: pivot at the frame centre; the weapon points up.
struct GunSize {
    // r is the housing radius and reach the distance from the pivot to the muzzle.
    double r, reach;
};

// Both enemyFrames and drawEnemyGun call this, so frame and drawing agree. Size rises with level
// and kind: the factor is 0.845 for kind 1 at level 1 and about 1.59 for kind 10 at level 10.
GunSize enemyGun(int kind, int level) {
    double s = growth(level) * (0.8 + kind * 0.045);
    switch (weaponOf(kind)) {
        case Weapon::Missile:
            return {9 * s, 13 * s};
        case Weapon::Laser:
            return {8 * s, 22 * s};
        default:
            return {8 * s, 21 * s};
    }
}

// Shared by enemy and guard guns. The caller must already have moved the origin to the pivot; the
// muzzle then lies at y = -reach.
void enemyTurret(cairo_t* cr, Weapon w, double r, double reach, int kind, int level, Rgb hull,
                 Rgb glowC) {
    switch (w) {
        case Weapon::Shell: {
            // Kind 6 has twin barrels at every level, other shell kinds from level 8.
            int barrels = (kind == 6 || level >= 8) ? 2 : 1;
            double bw = 2.8 + level * 0.15 + (kind == 8 ? 1.4 : 0);
            for (int i = 0; i < barrels; ++i) {
                // Twin barrels sit 0.75 of a barrel width off the axis, leaving half a width
                // between them.
                double x = barrels == 1 ? 0 : (i == 0 ? -1 : 1) * bw * 0.75;
                barrel(cr, x, 0, -reach, bw, kDarkSteel, level >= 5);
            }
            // The housing comes after the barrels so that it covers their inner ends.
            polygon(cr, {{-r, r * 0.6},
                         {-r * 0.8, -r * 0.7},
                         {0, -r * 1.05},
                         {r * 0.8, -r * 0.7},
                         {r, r * 0.6},
                         {0, r}});
            shadeHull(cr, hull, -r, -r, r, r, 1.1);
            break;
        }
        case Weapon::Missile: {
            int pods = level >= 6 ? 3 : 2;
            double pw = r * 0.75;
            for (int i = 0; i < pods; ++i) {
                // Centres the row for either count: offsets are -0.5 and 0.5 steps for two pods,
                // and -1, 0 and 1 for three. The 1.05 leaves a thin gap between pods.
                double x = (i - (pods - 1) / 2.0) * pw * 1.05;
                roundRect(cr, x - pw / 2, -reach, pw, reach + r * 0.6, 2);
                shadeHull(cr, darker(hull, 0.1), x - pw / 2, -reach, x + pw / 2, r, 0.9);
                // Two tubes per pod, one behind the other, each a dark bore with a glowing warhead
                // inside.
                for (int j = 0; j < 2; ++j) {
                    circle(cr, x, -reach + 3 + j * pw * 0.8, pw * 0.26);
                    fillPath(cr, rgb(25, 25, 25));
                    circle(cr, x, -reach + 3 + j * pw * 0.8, pw * 0.13);
                    fillPath(cr, glowC);
                }
            }
            break;
        }
        case Weapon::Laser: {
            double ew = 3 + level * 0.2;
            cairo_rectangle(cr, -ew / 2, -reach + 3, ew, reach - 3);
            Pattern p =
                linear(-ew / 2, 0, ew / 2, 0,
                       {{0, rgb(50, 30, 60)}, {0.5, rgb(200, 150, 230)}, {1, rgb(40, 20, 50)}});
            setSource(cr, p);
            cairo_fill(cr);
            // Cooling-ring style bands cross the emitter at 0.4, 0.58 and 0.76 of the reach.
            for (int i = 0; i < 3; ++i) {
                cairo_rectangle(cr, -ew, -reach * (0.4 + i * 0.18), ew * 2, 1.5);
                fillPath(cr, kDarkSteel);
            }
            glow(cr, 0, -reach + 3, ew * 1.8, glowC, 0.95);
            circle(cr, 0, -reach + 3, ew * 0.5);
            fillPath(cr, {1, 1, 1});
            // The housing is drawn last to cover the emitter's end at the pivot.
            star(cr, 0, 0, r, r * 0.85, 6);
            shadeHull(cr, hull, -r, -r, r, r, 1.1);
            break;
        }
    }
    // The hub light marks the pivot, except on pods, where it moves back by 0.35 r.
    circle(cr, 0, w == Weapon::Missile ? r * 0.35 : 0, r * 0.3);
    fillPath(cr, glowC, 0.9);
    glow(cr, 0, w == Weapon::Missile ? r * 0.35 : 0, r * 0.6, glowC, 0.5);
}

void drawEnemyGun(cairo_t* cr, double W, double H, int kind, int level) {
    GunSize g = enemyGun(kind, level);
    cairo_translate(cr, W / 2, H / 2);
    enemyTurret(cr, weaponOf(kind), g.r, g.reach, kind, level, lighter(kEnemies[kind].hull, 0.08),
                kEnemies[kind].glow);
}

// Guards: fortified emplacements, bigger and heavier with the kind.
double guardRadius(int kind) {
    // Runs from 26.2 for kind 1 to 48.2 for kind 11. Body, gun and both frame sizes derive from
    // it.
    return 24 + kind * 2.2;
}

Rgb guardColor(int kind) {
    static const Rgb tones[4] = {rgb(96, 92, 84), rgb(84, 88, 96), rgb(98, 84, 78),
                                 rgb(78, 84, 80)};
    // Tones repeat every four kinds, so kinds 1, 5 and 9 share one.
    return tones[kind % 4];
}

void drawGuard(cairo_t* cr, double W, double H, int kind) {
    double r = guardRadius(kind);
    cairo_translate(cr, W / 2, H / 2);
    Rgb stone = guardColor(kind);
    // Sandbag ring / concrete octagon.
    int sides = kind >= 6 ? 8 : 6;
    cairo_new_sub_path(cr);
    for (int i = 0; i < sides; ++i) {
        // The half step turns the octagon so that a flat side faces up; the hexagon gets a corner
        // there instead.
        double a = M_PI * 2 * i / sides + M_PI / sides;
        cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r);
    }
    cairo_close_path(cr);
    Pattern body = radialAt(-r * 0.3, -r * 0.3, r * 0.1, 0, 0, r * 1.05,
                            {{0, lighter(stone, 0.25)}, {0.7, stone}, {1, darker(stone, 0.4)}});
    setSource(cr, body);
    cairo_fill_preserve(cr);
    strokePath(cr, darker(stone, 0.6), 1.5);
    // Hazard ring.
    cairo_save(cr);
    // Two circles under the even-odd rule leave just the band between 0.62 and 0.78 of r as the
    // clip. The stripes are painted over the whole square and cut to that band; the restore then
    // drops both clip and fill rule.
    circle(cr, 0, 0, r * 0.78);
    circle(cr, 0, 0, r * 0.62);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    hazard(cr, -r, -r, r * 2, r * 2, 4, rgb(240, 190, 40), rgb(40, 36, 30));
    cairo_restore(cr);
    circle(cr, 0, 0, r * 0.6);
    fillPath(cr, darker(stone, 0.45));
    // Bolts around the rim, more for higher kinds.
    int bolts = sides;
    for (int i = 0; i < bolts; ++i) {
        // Without the half step used for the outline, the bolts fall at the middle of the sides
        // rather than at the corners.
        double a = M_PI * 2 * i / bolts;
        rivet(cr, std::cos(a) * r * 0.88, std::sin(a) * r * 0.88, 1.6, kDarkSteel);
    }
    if (kind >= 4)
        for (int i = 0; i < 4; ++i) {  // corner lights
            double a = M_PI / 4 + i * M_PI / 2;
            glow(cr, std::cos(a) * r * 0.7, std::sin(a) * r * 0.7, 4, rgb(255, 60, 40), 0.9);
        }
    // Integer division gives no chevron for kind 1, one for kinds 2 to 5, two for 6 to 9 and three
    // for 10 and 11.
    chevrons(cr, r * 0.25, std::min(3, (kind + 2) / 4), 2.5, rgb(255, 70, 50));
}

int guardWeaponKind(int kind) {
    // Kind 11 has no enemy counterpart and is drawn with the shell weapon of kind 1.
    return kind > 10 ? 1 : kind;
}

void drawGuardGun(cairo_t* cr, double W, double H, int kind) {
    // Guard guns are sized from the emplacement, not by enemyGun, so they keep their proportion to
    // the body.
    double r = guardRadius(kind) * 0.5, reach = guardRadius(kind) * 1.1;
    cairo_translate(cr, W / 2, H / 2);
    Rgb c = rgb(70 + kind * 3, 64, 66);
    // The kind doubles as the level, capped at 10, so higher guards get the upgrades of higher
    // enemy levels: kind 7 has three pods, and kinds 8 and 11 have twin barrels.
    enemyTurret(cr, weaponOf(guardWeaponKind(kind)), r, reach, kind, std::min(10, kind), c,
                rgb(255, 70, 50));
    if (kind == 11) {  // the burst gun: a rotary cluster
        // Six bores, 60 degrees apart, circle just outside the hub light. They must follow
        // enemyTurret, or its housing would hide them.
        for (int i = 0; i < 6; ++i) {
            double a = M_PI * 2 * i / 6;
            circle(cr, std::cos(a) * r * 0.35, std::sin(a) * r * 0.35, 1.5);
            fillPath(cr, rgb(20, 20, 20));
        }
    }
}

}  // namespace

std::vector<FramePlan> enemyFrames() {
    std::vector<FramePlan> out;
    for (int kind = 1; kind <= kEnemyKinds; ++kind)
        for (int level = 1; level <= kEnemyLevels; ++level) {
            const EnemyKind& k = kEnemies[kind];
            double s = growth(level);
            // The added pixels leave room for parts beyond the nominal hull, such as spikes and
            // the ram plate. Kind 1 at level 1 gets a 40 x 48 frame.
            int bw = int(std::ceil(k.width * s)) + 10, bh = int(std::ceil(k.length * s)) + 8;
            out.push_back(standing({enemyBodyFrame(kind, level), bw, bh,
                                    [kind, level](cairo_t* cr, double w, double h) {
                                        drawEnemyBody(cr, w, h, kind, level);
                                    }},
                                   kEnemyEdge));
            GunSize g = enemyGun(kind, level);
            int gw = int(std::ceil(std::max(g.r * 2.8, 16.0))) + 4;
            // Twice the longer extent, so the pivot stays at the frame centre and the gun can turn
            // around it, at the cost of empty space below. Kind 1 at level 1 reaches 17.7 pixels
            // and gets a frame 23 wide and 40 high.
            int gh = int(std::ceil(std::max(g.reach, g.r * 1.3) * 2)) + 4;
            out.push_back({enemyGunFrame(kind, level), gw, gh,
                           [kind, level](cairo_t* cr, double w, double h) {
                               drawEnemyGun(cr, w, h, kind, level);
                           }});
        }
    return out;
}

std::vector<FramePlan> guardFrames() {
    std::vector<FramePlan> out;
    for (int kind = 1; kind <= kGuardKinds; ++kind) {
        int size = int(std::ceil(guardRadius(kind) * 2)) + 6;
        out.push_back(
            standing({guardBodyFrame(kind), size, size,
                      [kind](cairo_t* cr, double w, double h) { drawGuard(cr, w, h, kind); }},
                     kEnemyEdge));
        // The reach is 1.1 radii each way from the centre, so 2.3 radii plus 6 pixels holds it
        // with a margin. Kind 1 gives 67.
        int gs = int(std::ceil(guardRadius(kind) * 2.3)) + 6;
        out.push_back({guardGunFrame(kind), int(std::ceil(guardRadius(kind) * 1.6)) + 6, gs,
                       [kind](cairo_t* cr, double w, double h) { drawGuardGun(cr, w, h, kind); }});
    }
    return out;
}

}  // namespace gen::art
