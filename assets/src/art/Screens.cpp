// Frames of the screen atlases: the build bar ("img/playerBag"), the battle HUD and
// minimap ("img/battle"), the medal window ("img/medal"), the stage select
// ("img/mission"), the home roof and light ("img/home") and the upgrade panels
// ("img/upgrade"). Boxes the game stretches as nine-slice sprites keep their corners
// within the outer third and a plain middle.
#include <cmath>

#include "art/Families.h"
#include "art/UiKit.h"
#include "art/Vehicle.h"

namespace gen::art {

namespace {

// The trim colour shared by frames of several atlases; changing it recolours them together.
const Rgb kSand = rgb(214, 180, 110);
const Rgb kCyan = rgb(109, 207, 246);

// The left half of the build bar: a sloped metal console whose right edge is the centre.
void consoleHalf(cairo_t* cr, double w, double h) {
    // The y axis points down. At 320 by 210 the top edge runs at 34 up to x = 176, then climbs to
    // 8 at x = 208 and stays there to the centre, so a mirrored copy continues it as one raised
    // middle.
    polygon(cr, {{0, 34}, {w * 0.55, 34}, {w * 0.65, 8}, {w, 8}, {w, h}, {0, h}});
    Pattern p =
        linear(0, 0, 0, h, {{0, rgb(78, 88, 100)}, {0.1, rgb(52, 60, 72)}, {1, rgb(24, 28, 34)}});
    setSource(cr, p);
    // Filling with preserve keeps the path so the next stroke can outline the same shape; a plain
    // cairo_fill would clear it. The other frames with a gradient and a rim rely on this too.
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(16, 18, 22), 2);
    cairo_move_to(cr, 0, 38);
    cairo_line_to(cr, w * 0.56, 38);
    cairo_line_to(cr, w * 0.66, 12);
    cairo_line_to(cr, w, 12);
    strokePath(cr, kSand, 2, 0.8);
    // button bay
    roundRect(cr, 8, 50, w - 8 + 20, h - 60, 10);
    // The bay is 20 units wider than the half it belongs to: at w = 320 it ends at x = 340. Its
    // rounded right corners fall outside, and the bay meets its mirror image with a straight edge.
    fillPath(cr, rgb(14, 18, 24), 0.85);
    // At w = 320 the rivets stand at 20, 60 and so on to 300. The last is 20 from the centre, so
    // the step of 40 carries on across the join.
    for (double x = 20; x < w; x += 40) rivet(cr, x, h - 5, 2, rgb(120, 124, 130));
}

void sideWing(cairo_t* cr, double w, double h) {
    polygon(cr, {{0, 20}, {w * 0.7, 20}, {w, 50}, {w, h}, {0, h}});
    Pattern p = linear(0, 0, 0, h, {{0, rgb(60, 66, 76)}, {1, rgb(20, 22, 28)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(14, 16, 20), 2);
    // The clip keeps the slanted stripes inside their strip, and the restore lifts it again so
    // that it can't cut later drawing. The strip stops at 0.68 of the width, just before the top
    // edge slopes away at 0.7.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 22, w * 0.68, 8);
    cairo_clip(cr);
    hazard(cr, 0, 22, w * 0.68, 8, 6, rgb(230, 180, 40), rgb(30, 30, 30));
    cairo_restore(cr);
}

// Draws a button of either width: the side margins are fixed and the window's height follows the
// button's. The plate must come first, since the window is a dark layer over it.
void slot(cairo_t* cr, double w, double h, State s, Rgb tint) {
    ButtonStyle st{darker(tint, 0.2), kSand, 10};
    buttonPlate(cr, w, h, s, st);
    // A recessed window for the unit picture.
    roundRect(cr, 8, 8 + (s == State::Pressed ? 1.5 : 0), w - 16, h * 0.62, 6);
    // The window is darker on a disabled button, and the rectangle above sits 1.5 lower on a
    // pressed one.
    fillPath(cr, {0, 0, 0}, s == State::Disabled ? 0.55 : 0.35);
}

// Made in the same two sizes as the tank and weapon buttons, so it fits over them. If slot's
// frames change size, these must follow.
void cooldownOverlay(cairo_t* cr, double w, double h) {
    // Ends 5 units above the bottom: at h = 116 it covers 1 to 111 and leaves the lower lip of the
    // button uncovered.
    chamfer(cr, 1, 1, w - 2, h - 6, 9);
    fillPath(cr, rgb(0, 0, 0), 0.62);
}

// One drawing serves bars from 5 to 20 units high, so the heights and radii scale with h. Only the
// two colours tell the bars apart.
void lifeBar(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    // The radius is half the inset height, which makes both ends full half circles: at h = 20 the
    // shape is 19 high with a radius of 9.5.
    roundRect(cr, 0.5, 0.5, w - 1, h - 1, h / 2 - 0.5);
    // The lightest tone lies at 45 percent of the height, not at the top, which makes the bar look
    // round.
    Pattern p = linear(0, 0, 0, h, {{0, top}, {0.45, lighter(top, 0.2)}, {1, bottom}});
    setSource(cr, p);
    cairo_fill(cr);
    roundRect(cr, 2, 1, w - 4, h * 0.35, h * 0.2);
    fillPath(cr, {1, 1, 1}, 0.35);
}

void hudBar(cairo_t* cr, double w, double h) {
    // A full-width bar with a tab in the middle. At 640 by 64 the bar ends at y = 46 and the tab
    // hangs down to 62, narrowing from 243..397 to 269..371. The 18 and 2 are fixed, so a taller
    // frame thickens the bar and not the tab.
    polygon(cr, {{0, 0},
                 {w, 0},
                 {w, h - 18},
                 {w * 0.62, h - 18},
                 {w * 0.58, h - 2},
                 {w * 0.42, h - 2},
                 {w * 0.38, h - 18},
                 {0, h - 18}});
    Pattern p = linear(0, 0, 0, h, {{0, rgb(22, 28, 36), 0.95}, {1, rgb(40, 48, 60), 0.95}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, kSand, 2);
    // Two separate pieces in one path, stroked together. They stop at 0.37 and 0.63 of the width
    // so that the line doesn't cross the top of the tab.
    cairo_move_to(cr, 0, h - 22);
    cairo_line_to(cr, w * 0.37, h - 22);
    cairo_move_to(cr, w * 0.63, h - 22);
    cairo_line_to(cr, w, h - 22);
    strokePath(cr, rgb(90, 110, 130), 1);
}

// At 220 by 26 it leaves 3 units on each side of a 214 by 20 life bar centred in it, room for the
// rim of 2 and a thin dark gap.
void lifeBox(cairo_t* cr, double w, double h) {
    roundRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    fillStroke(cr, rgb(8, 10, 14), rgb(150, 140, 110), 2);
}

// The tint runs from red at the top to blue at the foot, and its alpha of 0.75 lets the field show
// through.
void miniMapBox(cairo_t* cr, double w, double h) {
    roundRect(cr, 1, 1, w - 2, h - 2, 6);
    Pattern p = linear(
        0, 0, 0, h,
        {{0, rgb(60, 20, 20), 0.75}, {0.5, rgb(20, 30, 30), 0.75}, {1, rgb(20, 40, 70), 0.75}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, kSand, 2);
    // The grid lines are gathered into one path and stroked once after the loop. Starting at 20
    // and stopping before h keeps them off the top and bottom rims; at h = 312 the last is at 300.
    for (double y = 20; y < h; y += 20) {
        cairo_move_to(cr, 5, y);
        cairo_line_to(cr, w - 5, y);
    }
    strokePath(cr, rgb(120, 160, 160), 0.5, 0.3);
}

void screenFrame(cairo_t* cr, double w, double h) {
    roundRect(cr, 1.5, 1.5, w - 3, h - 3, 3);
    fillPath(cr, {1, 1, 1}, 0.1);
    // The outline is laid down again for the stroke, so the rim doesn't depend on the fill leaving
    // the path in place. The fill above is faint so that marks under the frame stay visible.
    roundRect(cr, 1.5, 1.5, w - 3, h - 3, 3);
    strokePath(cr, rgb(255, 255, 255), 2, 0.9);
}

void titleBanner(cairo_t* cr, double w, double h) {
    // Both ends fade to nothing, so the banner has no visible side edges. At w = 640 it is at full
    // strength from 96 to 544.
    Pattern p = linear(0, 0, w, 0,
                       {{0, rgb(10, 14, 20), 0},
                        {0.15, rgb(10, 20, 30), 0.92},
                        {0.85, rgb(10, 20, 30), 0.92},
                        {1, rgb(10, 14, 20), 0}});
    cairo_rectangle(cr, 0, 8, w, h - 16);
    setSource(cr, p);
    cairo_fill(cr);
    // Each rule is 2 high, so starting the lower one at h - 10 ends it at h - 8, flush with the
    // band's lower edge. Write 8.0 and not 8: the braced list needs both values to be of type
    // double.
    for (double y : {8.0, h - 10}) {
        Pattern q =
            linear(0, 0, w, 0, {{0, kSand, 0}, {0.2, kSand, 1}, {0.8, kSand, 1}, {1, kSand, 0}});
        cairo_rectangle(cr, 0, y, w, 2);
        setSource(cr, q);
        cairo_fill(cr);
    }
}

void medalHead(cairo_t* cr, double w, double h) {
    // A plate with a narrowing tab below it. At 330 by 120 the plate ends at y = 84 and the tab
    // reaches 118. Here the plate's depth is a share of the height, unlike the fixed edge in
    // hudBar.
    polygon(cr, {{0, 0},
                 {w, 0},
                 {w, h * 0.7},
                 {w * 0.7, h * 0.7},
                 {w * 0.62, h - 2},
                 {w * 0.38, h - 2},
                 {w * 0.3, h * 0.7},
                 {0, h * 0.7}});
    Pattern p = linear(0, 0, 0, h, {{0, rgb(70, 56, 30)}, {1, rgb(30, 24, 14)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(240, 200, 100), 2.5);
}

// An L of two strips 18 wide, along the left side and the bottom, with the inner corner filled by
// a diagonal. At 320 by 150 that runs from (18, 90) to (128, 132), and the rest of the frame stays
// clear.
void medalMask(cairo_t* cr, double w, double h) {
    // bottom-left corner ornament; mirrored on the right by the game
    polygon(cr, {{0, 0}, {18, 0}, {18, h * 0.6}, {w * 0.4, h - 18}, {w, h - 18}, {w, h}, {0, h}});
    Pattern p = linear(0, 0, 0, h, {{0, rgb(60, 48, 26)}, {1, rgb(30, 24, 14)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(240, 200, 100), 2);
}

// The flag changes colours only, so both versions keep the same outline and can be swapped in
// place.
void medalMini(cairo_t* cr, double w, double h, bool owned) {
    Rgb rim = owned ? rgb(240, 200, 100) : rgb(110, 110, 110);
    panel(cr, w, h, owned ? rgb(44, 36, 20) : rgb(30, 30, 32), 0.9, rim, 18);
}

void iconBox(cairo_t* cr, double w, double h, bool owned) {
    chamfer(cr, 2, 2, w - 4, h - 4, 14);
    // At w = 100 the gradient's radius is 60, past the middle of the sides at 50 but short of the
    // corners of the square, so the darkest tone gathers in the corners.
    Pattern p = radial(w / 2, h / 2, 4, w * 0.6,
                       {{0, owned ? rgb(120, 90, 30) : rgb(50, 50, 54)},
                        {1, owned ? rgb(40, 30, 10) : rgb(20, 20, 22)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, owned ? rgb(255, 220, 120) : rgb(100, 100, 100), 2.5);
}

void missionBox(cairo_t* cr, double w, double h) {
    // Left half of the stage-select frame; the right edge is the centre line.
    polygon(cr, {{w, 0},
                 {30, 0},
                 {0, 30},
                 {0, h - 30},
                 {30, h},
                 {w, h},
                 {w, h - 20},
                 {22, h - 20},
                 {22, 20},
                 {w, 20}});
    // The shading is done within the first fifth of the width; beyond that the last colour simply
    // carries on, so the long rails are even right up to the join.
    Pattern p = linear(0, 0, w * 0.2, 0, {{0, rgb(90, 100, 110)}, {1, rgb(50, 56, 64)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(20, 22, 26), 2);
    // Follows the inner edge of the frame, 4 units further in, and stays open at the centre line
    // so that the mirrored half completes it.
    cairo_move_to(cr, w, 24);
    cairo_line_to(cr, 26, 24);
    cairo_line_to(cr, 26, h - 24);
    cairo_line_to(cr, w, h - 24);
    strokePath(cr, kSand, 1.5);
    // One lamp near each end of the side rail and one halfway: 60, 300 and 540 at h = 600. Each
    // plate spans x from 4 to 16, so the glow at 10 is centred on it and inside the 22-unit rail.
    for (double y : {60.0, h / 2, h - 60}) {
        cairo_rectangle(cr, 4, y - 20, 12, 40);
        fillPath(cr, rgb(30, 34, 40));
        glow(cr, 10, y, 6, kCyan, 0.9);
    }
}

void roofHalf(cairo_t* cr, double w, double h) {
    // Left half of the hangar roof; the right edge is the centre line.
    polygon(cr, {{0, 0}, {w, 0}, {w, h - 40}, {w * 0.75, h - 40}, {w * 0.6, h}, {0, h}});
    Pattern p = linear(0, 0, 0, h, {{0, rgb(70, 78, 90)}, {1, rgb(34, 38, 46)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(20, 22, 26), 2);
    // The stripes cover only the low part of the roof, which ends at 0.6 of the width, and are
    // clipped for the same reason as in sideWing.
    cairo_save(cr);
    cairo_rectangle(cr, 0, h - 14, w * 0.6, 12);
    cairo_clip(cr);
    hazard(cr, 0, h - 14, w * 0.6, 12, 10, rgb(230, 180, 40), rgb(30, 30, 30));
    cairo_restore(cr);
    // Vents 30 wide in steps of 50. At w = 320 the last starts at 270 and ends at 300, so none is
    // cut by the centre line.
    for (double x = 20; x < w; x += 50) {
        cairo_rectangle(cr, x, 16, 30, h - 80);
        fillPath(cr, rgb(24, 28, 34), 0.7);
        // Slats lie 10 apart and stop before h - 70. At h = 150 the last covers 70 to 73, inside a
        // vent that ends at 86. A change to the vent's height needs this limit changed with it.
        for (double y = 20; y < h - 70; y += 10) {
            cairo_rectangle(cr, x + 3, y, 24, 3);
            fillPath(cr, rgb(90, 100, 112), 0.6);
        }
    }
    for (double x : {w * 0.65, w * 0.85}) glow(cr, x, h - 30, 7, rgb(255, 200, 100), 0.9);
}

void upgradeBox(cairo_t* cr, double w, double h) {
    panel(cr, w, h, rgb(20, 30, 40), 0.88, kSand, 16);
}

void upgradeStrip(cairo_t* cr, double w, double h) {
    roundRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    fillStroke(cr, rgb(6, 10, 14), rgb(90, 120, 140), 1.5);
}

void previewSpot(cairo_t* cr, double w, double h) {
    // The glow comes first so that the solid stand covers its middle and only the halo shows round
    // it.
    glow(cr, w / 2, h / 2, w / 2, rgb(80, 200, 255), 0.45);
    ellipse(cr, w / 2, h * 0.62, w * 0.42, h * 0.22);
    // Gradient positions belong to the canvas, not to the shape. The ellipse spans 0.40 to 0.84 of
    // the height, so these limits give it nearly the full range of tones.
    Pattern p = linear(0, h * 0.4, 0, h * 0.85, {{0, rgb(90, 100, 112)}, {1, rgb(30, 34, 40)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, kCyan, 2);
    // The inner ring's centre is slightly higher than the stand's, 90 against 93 at h = 150, which
    // makes the disc look seen from above.
    ellipse(cr, w / 2, h * 0.6, w * 0.3, h * 0.14);
    strokePath(cr, kCyan, 1, 0.6);
}

}  // namespace

std::vector<FramePlan> playerBagFrames() {
    std::vector<FramePlan> out = {
        {"dijia.png", 320, 210, consoleHalf},
        {"dijia2.png", 200, 150, sideWing},
        {"progressImg.png", 86, 116, cooldownOverlay},
        {"progressImg2.png", 164, 116, cooldownOverlay},
        {"plain_progress_box.png", 64, 72,
         [](cairo_t* cr, double w, double h) { panel(cr, w, h, rgb(16, 24, 34), 0.9, kSand, 8); }},
        {"plain_progress.png", 50, 8,
         [](cairo_t* cr, double w, double h) {
             lifeBar(cr, w, h, rgb(80, 230, 255), rgb(20, 110, 170));
         }},
        {"gemTip_box.png", 110, 32,
         [](cairo_t* cr, double w, double h) {
             // Greys only: the game tints the box light or dark against its number.
             roundRect(cr, 1.5, 1.5, w - 3, h - 3, h / 2 - 1.5);
             // Starts at pure white, which a multiplying tint turns into exactly the tint's own
             // colour; the greys below give darker shades of it.
             Pattern body = linear(0, 0, 0, h, {{0, rgb(255, 255, 255)}, {1, rgb(200, 200, 200)}});
             setSource(cr, body);
             cairo_fill_preserve(cr);
             strokePath(cr, rgb(110, 110, 110), 2);
             roundRect(cr, 4, 3.5, w - 8, h * 0.4, h * 0.2);
             fillPath(cr, rgb(255, 255, 255), 0.35);
         }},
    };
    // Tank and weapon buttons of the bar (names our own: the bar's buttons are unnamed).
    for (int s : {0, 1, 3, 4}) {
        // The number goes into the file name and also selects the look through stateOf. The list
        // skips 2, so there are no frames with that ending.
        State st = stateOf(s);
        // The state is captured by value because the drawing function is stored in the plan and
        // outlives this pass of the loop; a reference to st would be left dangling.
        out.push_back(
            {"bt_plain_" + std::to_string(s) + ".png", 86, 116,
             [st](cairo_t* cr, double w, double h) { slot(cr, w, h, st, rgb(44, 64, 90)); }});
        // The weapon button is 164 wide against 86 for the tank's, and takes the wider of the two
        // cooldown overlays.
        out.push_back(
            {"bt_bomb_" + std::to_string(s) + ".png", 164, 116,
             [st](cairo_t* cr, double w, double h) { slot(cr, w, h, st, rgb(80, 56, 40)); }});
    }
    return out;
}

// Player and enemy bars come in pairs of equal size, so one can take the other's place without
// moving anything.
std::vector<FramePlan> battleHudFrames() {
    return {
        {"battle_box.png", 640, 64, hudBar},
        {"battle_lifeBox.png", 220, 26, lifeBox},
        {"battle_life_plain.png", 214, 20,
         [](cairo_t* cr, double w, double h) {
             lifeBar(cr, w, h, rgb(90, 230, 120), rgb(20, 120, 60));
         }},
        {"battle_life_enemy.png", 214, 20,
         [](cairo_t* cr, double w, double h) {
             lifeBar(cr, w, h, rgb(255, 90, 70), rgb(150, 20, 20));
         }},
        {"plain_life_pro.png", 40, 5,
         [](cairo_t* cr, double w, double h) {
             lifeBar(cr, w, h, rgb(110, 255, 120), rgb(30, 150, 50));
         }},
        {"enemy_life_pro.png", 40, 5,
         [](cairo_t* cr, double w, double h) {
             lifeBar(cr, w, h, rgb(255, 100, 80), rgb(170, 20, 20));
         }},
        {"map_box.png", 72, 312, miniMapBox},
        {"map_screen.png", 64, 96, screenFrame},
        // Told apart by shape as well as colour: the player's tanks are
        // triangles pointing up the field, the enemies squares.
        {"map_plain.png", 6, 6,
         [](cairo_t* cr, double w, double h) {
             // With y pointing down, the corner at y = 0 is the tip, so the triangle points up.
             cairo_move_to(cr, w / 2, 0);
             cairo_line_to(cr, w, h);
             cairo_line_to(cr, 0, h);
             cairo_close_path(cr);
             fillPath(cr, rgb(90, 255, 120));
         }},
        {"map_enemy.png", 6, 6,
         [](cairo_t* cr, double w, double h) {
             cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
             fillPath(cr, rgb(255, 70, 50));
         }},
        {"map_bomb.png", 8, 8,
         [](cairo_t* cr, double w, double h) {
             // Four points reaching 4 units with inner corners at 2, a fuller star than the
             // particle spark, so that it still reads at 8 by 8.
             star(cr, w / 2, h / 2, w / 2, w / 4, 4);
             fillPath(cr, rgb(255, 240, 90));
         }},
        // Centred 3 points above the minimap's foot with the stage name 14 below
        // its centre: the plate is the lower part of the picture, under the name.
        {"stageName_box.png", 84, 60,
         [](cairo_t* cr, double w, double h) {
             // At h = 60 this is 28, so the plate covers 28 to 60 and its middle lies at 44. That
             // is 14 below the picture's centre at 30, exactly where the name goes.
             const double top = h / 2 - 2;
             // The panel takes only a size and no position, so the origin is moved down to place
             // it.
             cairo_translate(cr, 0, top);
             panel(cr, w, h - top, rgb(14, 20, 28), 0.9, kSand, 8);
         }},
        {"titleBox.png", 640, 110, titleBanner},
    };
}

// The ending 0 is the owned version and 1 the one not owned, the reverse of what a flag would
// suggest.
std::vector<FramePlan> medalFrames() {
    return {
        {"medal_head.png", 330, 120, medalHead},
        {"medal_mask_2.png", 320, 150, medalMask},
        // Lower than the medal list's step (140 points), so the entries never overlap.
        {"medal_minibox_0.png", 560, 136,
         [](cairo_t* cr, double w, double h) { medalMini(cr, w, h, true); }},
        {"medal_minibox_1.png", 560, 136,
         [](cairo_t* cr, double w, double h) { medalMini(cr, w, h, false); }},
        {"icon_medal_box_0.png", 100, 100,
         [](cairo_t* cr, double w, double h) { iconBox(cr, w, h, true); }},
        {"icon_medal_box_1.png", 100, 100,
         [](cairo_t* cr, double w, double h) { iconBox(cr, w, h, false); }},
    };
}

std::vector<FramePlan> missionFrames() {
    return {
        {"mission_box.png", 249, 600, missionBox},
        {"icon_planet_mask.png", 100, 100,
         [](cairo_t* cr, double w, double h) {
             // Has the same size and radius as the shadow picture below, so the two line up when
             // stacked; change them together.
             circle(cr, w / 2, h / 2, w / 2 - 1);
             fillPath(cr, {1, 1, 1});
         }},
        {"icon_planet_shadow.png", 100, 100,
         [](cairo_t* cr, double w, double h) {
             // The inner circle sits up and to the left of the centre, at (35, 32) of 100. That
             // puts the highlight there and squeezes the dark stops towards the lower right, as on
             // a ball lit from that side.
             Pattern p = radialAt(w * 0.35, h * 0.32, 2, w / 2, h / 2, w / 2 - 1,
                                  {{0, {1, 1, 1}, 0.35},
                                   {0.45, {1, 1, 1}, 0.0},
                                   {0.8, {0, 0, 0}, 0.35},
                                   {1, {0, 0, 0}, 0.8}});
             setSource(cr, p);
             // The fill is limited to the disc because the gradient's last colour, black at 0.8,
             // carries on beyond its outer circle and would darken the corners.
             circle(cr, w / 2, h / 2, w / 2 - 1);
             cairo_fill(cr);
             circle(cr, w / 2, h / 2, w / 2 - 1.5);
             strokePath(cr, rgb(160, 220, 255), 1.5, 0.6);
         }},
    };
}

std::vector<FramePlan> homeFrames() {
    return {
        {"dingjia.png", 320, 150, roofHalf},
        {"light.png", 64, 64,
         [](cairo_t* cr, double w, double h) {
             // Reaches exactly to the edge of the square at half the width, so the light uses the
             // whole picture.
             glow(cr, w / 2, h / 2, w / 2, rgb(255, 230, 170), 0.5);
         }},
    };
}

// The frames share a dark body with light trim. The strip is lower and narrower than the box, 240
// by 44 against 300 by 150, so it fits inside it.
std::vector<FramePlan> upgradeFrames() {
    return {
        {"upgrade_box.png", 300, 150, upgradeBox},
        {"upgrade_box_bg.png", 240, 44, upgradeStrip},
        {"upgrade_box_mini.png", 150, 150, previewSpot},
    };
}

}  // namespace gen::art
