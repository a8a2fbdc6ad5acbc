// Single images the game loads by file name: splash screens, the logo, title and home
// backgrounds, windows and info boxes, loading and energy bars, doors of the stage select,
// and the battle's crater, track, ice and support pictures.
#include <cmath>

#include "art/Families.h"
#include "art/UiKit.h"
#include "art/Vehicle.h"
#include "core/Rng.h"

namespace gen::art {

namespace {

// Paints stand-alone pictures with Cairo and lists them in two tables, where an entry pairs an
// output path and a pixel size with the function that paints it. Building a table only stores
// these functions; a picture is painted when its plan's draw function is called with a context and
// a size. Painters layer their shapes from back to front, with y growing downward. Many lengths
// are fractions of the given size, but some are fixed pixels that suit only the sizes in the
// tables. Two painters reuse others: the splash places the logo, and the tall filler embeds the
// title background. Scattered details draw from generators created inside the painter with a fixed
// seed or name.
const Rgb kSand = rgb(214, 180, 110);

// Nearly all lengths here scale with the height, so a caller must keep the width in proportion;
// both uses in this document draw it at 560 by 230.
void logo(cairo_t* cr, double w, double h) {
    // Upward chevrons behind the name: the climb up the field.
    for (int i = 0; i < 3; ++i) {
        // The chevrons go from the lowest to the highest and grow more opaque on the way: at a
        // height of 230 the tips sit at about 143, 97 and 51, with alpha 0.25, 0.4 and 0.55.
        double y = h * (0.62 - i * 0.2);
        cairo_move_to(cr, w * 0.5 - w * 0.22, y + h * 0.16);
        cairo_line_to(cr, w * 0.5, y);
        cairo_line_to(cr, w * 0.5 + w * 0.22, y + h * 0.16);
        setColor(cr, rgb(255, 150, 40), 0.25 + 0.15 * i);
        cairo_set_line_width(cr, h * 0.08);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        cairo_stroke(cr);
    }
    // One text path serves three passes: a wide dark outline, a thin metal stroke that thickens
    // the letters, and the fill. The preserving strokes keep the path alive between passes, and
    // the new path at the start drops anything left over from earlier drawing.
    auto word = [&](const char* s, double baseline, double size) {
        cairo_new_path(cr);
        textPath(cr, s, w / 2, baseline, size);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColor(cr, rgb(20, 16, 12));
        cairo_set_line_width(cr, size * 0.16);
        cairo_stroke_preserve(cr);
        // The gradient is tied to the baseline and size of the word, so both words run through the
        // full range of colours. The quick change between 0.45 and 0.55 gives the hard horizon
        // line of polished metal.
        Pattern metal = linear(0, baseline - size * 0.8, 0, baseline,
                               {{0, rgb(255, 248, 200)},
                                {0.45, rgb(255, 196, 60)},
                                {0.55, rgb(220, 120, 20)},
                                {1, rgb(150, 60, 10)}});
        setSource(cr, metal);
        cairo_set_line_width(cr, size * 0.05);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    };
    word("TANK", h * 0.47, h * 0.42);
    word("ASCENT", h * 0.9, h * 0.36);
    // A side-on tank between the words, climbing to the right: tracks on road wheels, a
    // sloped hull, a turret and a long gun, in the blue steel of the player's side.
    cairo_save(cr);
    // At a height of 230 the origin falls at about y = 130, between the first word's baseline at
    // 108 and the second word's gradient top at about 141. The tank is drawn round this point.
    cairo_translate(cr, w * 0.5, h * 0.565);
    // With y pointing down, a negative angle lifts the right end, here by about 4.6 degrees.
    cairo_rotate(cr, -0.08);
    // Tank coordinates are multiples of this unit, so the drawing can be resized here alone. At a
    // height of 230 it is about 1.33 pixels, which makes the 34-unit track about 45 pixels long.
    const double u = h * 0.0058;  // one unit of the drawing
    const Rgb steel = rgb(70, 120, 180), dark = rgb(20, 28, 40);
    roundRect(cr, -17 * u, 1 * u, 34 * u, 7 * u, 3.5 * u);  // track
    fillStroke(cr, rgb(44, 48, 56), dark, 0.6 * u);
    // Six wheels spaced 5.4 units apart run from -13.5 to 13.5, which centres them on the track.
    for (int i = 0; i < 6; ++i) {
        circle(cr, -13.5 * u + i * 5.4 * u, 4.5 * u, 2.2 * u);
        fillStroke(cr, rgb(120, 126, 136), dark, 0.5 * u);
    }
    // The hull comes after the track and reaches half a unit below the track's top edge, so no gap
    // shows between them.
    polygon(cr, {{-18 * u, 1.5 * u}, {-15 * u, -3 * u}, {14 * u, -3 * u}, {19 * u, 1.5 * u}});
    Pattern hull =
        linear(0, -3 * u, 0, 1.5 * u, {{0, lighter(steel, 0.3)}, {1, darker(steel, 0.3)}});
    setSource(cr, hull);
    cairo_fill_preserve(cr);
    strokePath(cr, dark, 0.6 * u);
    // The gun starts at x = 2, inside the turret's outline, and is drawn first so that the turret
    // covers its root. Drawing it later would lay the barrel across the turret.
    cairo_rectangle(cr, 2 * u, -6.6 * u, 22 * u, 1.6 * u);  // gun
    fillStroke(cr, rgb(90, 100, 112), dark, 0.5 * u);
    cairo_rectangle(cr, 22 * u, -7.2 * u, 3 * u, 2.8 * u);  // muzzle brake
    fillStroke(cr, rgb(90, 100, 112), dark, 0.5 * u);
    polygon(cr, {{-9 * u, -3 * u}, {-7 * u, -8.5 * u}, {4 * u, -8.5 * u}, {7 * u, -3 * u}});
    Pattern turret =
        linear(0, -8.5 * u, 0, -3 * u, {{0, lighter(steel, 0.4)}, {1, darker(steel, 0.2)}});
    setSource(cr, turret);
    cairo_fill_preserve(cr);
    strokePath(cr, dark, 0.6 * u);
    // The hatch's lower edge is at -8.5 units, exactly the turret roof.
    cairo_rectangle(cr, -5 * u, -10 * u, 5 * u, 1.5 * u);  // hatch
    fillStroke(cr, darker(steel, 0.2), dark, 0.4 * u);
    cairo_restore(cr);
}

// One painter serves both splash heights, 960 and 1136; the sky stretches with the height while
// the logo keeps its size.
void splash(cairo_t* cr, double w, double h) {
    Pattern sky =
        linear(0, 0, 0, h, {{0, rgb(8, 14, 26)}, {0.6, rgb(22, 40, 64)}, {1, rgb(40, 30, 24)}});
    setSource(cr, sky);
    cairo_paint(cr);
    glow(cr, w / 2, h * 0.45, w * 0.7, rgb(255, 140, 40), 0.25);
    // The logo stands exactly where the title screen shows its own (centred 85 % up the
    // screen), so while the splash fades away in tiles the two are one logo.
    cairo_save(cr);
    // The 115 is half the logo's height, so its centre lands 15 % down from the top. On a 640 by
    // 960 picture the logo's corner is at (40, 29); at 1136 high it is at (40, 55.4).
    cairo_translate(cr, (w - 560) / 2, h * 0.15 - 115);
    logo(cr, 560, 230);
    cairo_restore(cr);
    // "Loading..." is the game's label over this picture, in the player's language.
}

// Draws a jagged ridge whose points lie between y and amp pixels above it, one every 20 pixels.
// The width should be a multiple of 20, as 640 is, for the last point to land on the right edge.
void skyline(cairo_t* cr, double w, double y, double amp, Rgb c, uint64_t seed) {
    Rng rng(seed);
    cairo_move_to(cr, 0, y);
    for (double x = 0; x <= w; x += 20) cairo_line_to(cr, x, y - rng.range(0, amp));
    // The shape closes far below the picture so that the ridge fills everything beneath it. A
    // caller that draws into part of a picture has to clip.
    cairo_line_to(cr, w, y + 2000);
    cairo_line_to(cr, 0, y + 2000);
    cairo_close_path(cr);
    fillPath(cr, c);
}

// The colours of the top and bottom rows are repeated as plain fills in tallFiller. Change the
// first sky stop or the last ground stop and the copies there must follow, or a band appears on
// tall windows.
void titleBackground(cairo_t* cr, double w, double h) {
    Pattern sky = linear(0, 0, 0, h,
                         {{0, rgb(6, 10, 22)},
                          {0.55, rgb(30, 44, 70)},
                          {0.7, rgb(90, 60, 40)},
                          {1, rgb(20, 16, 14)}});
    setSource(cr, sky);
    cairo_paint(cr);
    Rng rng = Rng::named("title-stars");
    for (int i = 0; i < 140; ++i) {
        circle(cr, rng.range(0, w), rng.range(0, h * 0.5), rng.range(0.4, 1.4));
        fillPath(cr, {1, 1, 1}, rng.range(0.3, 0.9));
    }
    // Searchlights.
    for (int i = 0; i < 3; ++i) {
        double x = w * (0.2 + 0.3 * i);
        cairo_move_to(cr, x, h * 0.72);
        // The beams fan out: the first leans 120 pixels left, the middle one stands upright and
        // the last leans 120 pixels right. Each is a point at the base and 120 pixels wide at the
        // top edge. For a width of 640 the middle beam starts at x = 320 and ends between 260 and
        // 380.
        cairo_line_to(cr, x - 120 + i * 120 - 60, 0);
        cairo_line_to(cr, x - 120 + i * 120 + 60, 0);
        cairo_close_path(cr);
        // The gradient runs from the base upward, so the light is gone by the time the beam meets
        // the top edge.
        Pattern beam =
            linear(0, h * 0.72, 0, 0, {{0, rgb(200, 220, 255), 0.22}, {1, rgb(200, 220, 255), 0}});
        setSource(cr, beam);
        cairo_fill(cr);
    }
    glow(cr, w * 0.5, h * 0.7, w * 0.8, rgb(255, 120, 30), 0.3);
    // Different seeds give the two ridges different outlines. The darker, lower one is painted
    // second and so stands in front.
    skyline(cr, w, h * 0.7, 60, rgb(26, 24, 30), 11);
    skyline(cr, w, h * 0.76, 40, rgb(16, 14, 18), 12);
    // Silhouettes of tanks on the ridge.
    for (int i = 0; i < 4; ++i) {
        // Fixed positions 80, 240, 400 and 560 suit a picture 640 wide. Every second tank is 16
        // pixels lower and 1.3 times as large, which makes it look nearer.
        double x = 80 + i * 160, y = h * 0.79 + (i % 2) * 16, s = 1.0 + (i % 2) * 0.3;
        roundRect(cr, x - 34 * s, y - 10 * s, 68 * s, 18 * s, 6);
        cairo_rectangle(cr, x - 12 * s, y - 22 * s, 26 * s, 14 * s);
        cairo_rectangle(cr, x + 10 * s, y - 18 * s, 40 * s, 4 * s);
        fillPath(cr, rgb(8, 8, 10));
    }
    // The gradient starts at the same 0.82 of the height as the rectangle, so its last colour
    // falls exactly on the bottom edge, where tallFiller continues it.
    Pattern ground = linear(0, h * 0.82, 0, h, {{0, rgb(10, 10, 12)}, {1, rgb(30, 22, 18)}});
    cairo_rectangle(cr, 0, h * 0.82, w, h * 0.18);
    setSource(cr, ground);
    cairo_fill(cr);
}

// The plating tiled over the letterbox borders of wide windows: dark hangar panels that
// tile both ways, so the bars read as the walls around the game rather than as holes.
void borderPlate(cairo_t* cr, double w, double h) {
    Pattern base = linear(0, 0, w, h, {{0, rgb(26, 30, 38)}, {1, rgb(18, 21, 28)}});
    setSource(cr, base);
    cairo_paint(cr);
    for (double y : {0.0, h / 2})
        for (double x : {0.0, w / 2}) {
            // Each quarter of the tile keeps a 3-pixel margin round its panel. Neighbours
            // therefore stand 6 pixels apart both inside the tile and across a seam, which hides
            // the repeat.
            chamfer(cr, x + 3, y + 3, w / 2 - 6, h / 2 - 6, 8);
            Pattern panel =
                linear(x, y, x, y + h / 2, {{0, rgb(40, 46, 58)}, {1, rgb(28, 32, 42)}});
            setSource(cr, panel);
            cairo_fill_preserve(cr);
            strokePath(cr, rgb(12, 14, 18), 1.5);
            for (double rx : {x + 10, x + w / 2 - 10})
                for (double ry : {y + 10, y + h / 2 - 10}) rivet(cr, rx, ry, 2, rgb(70, 78, 92));
        }
    // The line runs from edge to edge at one height, so it joins up between tiles placed side by
    // side.
    cairo_move_to(cr, 0, h / 4);
    cairo_line_to(cr, w, h / 4);
    strokePath(cr, rgb(60, 120, 170), 1, 0.25);
}

// Behind the title picture on tall windows: the title picture itself where it will stand,
// the night sky (with stars) continued above it and the ground continued below, each in the
// colour of the title picture's own edge row, so no band shows where the two meet.
void tallFiller(cairo_t* cr, double w, double h) {
    // The picture height must equal the height at which titleBackground is exported, 960. At 1136
    // this leaves 88 pixels above and below; a height under 960 would make top negative.
    const double picture = 960, top = (h - picture) / 2;
    setColor(cr, rgb(6, 10, 22));
    cairo_paint(cr);
    Rng rng = Rng::named("title-stars-above");
    for (int i = 0; i < 30; ++i) {
        // Stars near the lower limit may overlap the title picture's area; the picture is painted
        // later and covers that part.
        circle(cr, rng.range(0, w), rng.range(0, top), rng.range(0.4, 1.4));
        fillPath(cr, {1, 1, 1}, rng.range(0.3, 0.9));
    }
    // The ground begins one pixel above the picture's lower edge, so the two overlap and no seam
    // can open between them.
    cairo_rectangle(cr, 0, top + picture - 1, w, h - top - picture + 1);
    fillPath(cr, rgb(30, 22, 18));
    cairo_save(cr);
    cairo_translate(cr, 0, top);
    // The clip is essential: titleBackground paints its whole surface and its skylines run 2000
    // pixels down, so without it the sky and ground bands drawn above would be painted over.
    cairo_rectangle(cr, 0, 0, w, picture);
    cairo_clip(cr);
    titleBackground(cr, w, picture);
    cairo_restore(cr);
}

void hangar(cairo_t* cr, double w, double h) {
    Pattern wall = linear(0, 0, 0, h,
                          {{0, rgb(30, 36, 46)},
                           {0.55, rgb(46, 54, 66)},
                           {0.56, rgb(26, 30, 36)},
                           {1, rgb(14, 16, 20)}});
    setSource(cr, wall);
    cairo_paint(cr);
    // Wall panels.
    for (double x = 0; x < w; x += 80)
        for (double y = 60; y < h * 0.55; y += 120) {
            // Panels of 68 by 110 in cells of 80 by 120 leave gaps of 12 and 10 pixels, where the
            // wall behind shows as joints.
            chamfer(cr, x + 6, y, 68, 110, 8);
            Pattern p = linear(x, y, x, y + 110, {{0, rgb(54, 62, 76)}, {1, rgb(36, 42, 52)}});
            setSource(cr, p);
            cairo_fill_preserve(cr);
            strokePath(cr, rgb(20, 24, 30), 1.5);
        }
    // Floor perspective grid.
    for (int i = -8; i <= 8; ++i) {
        cairo_move_to(cr, w / 2 + i * 20, h * 0.56);
        cairo_line_to(cr, w / 2 + i * 150, h);
    }
    // Each line lies 1.25 times as far below the middle of the picture as the one before. At a
    // height of 1136 the lines fall at about 659, 682 and 710. The start must stay below the
    // middle: at exactly h * 0.5 the step would be zero and the loop would never end.
    for (double y = h * 0.58; y < h; y += (y - h * 0.5) * 0.25) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    // Both sets of lines are stroked as one path, so the crossings are no brighter than the lines
    // at this partial alpha.
    strokePath(cr, rgb(80, 110, 140), 1, 0.35);
    // Ceiling lights and a hazard line.
    for (int i = 0; i < 4; ++i) glow(cr, 80 + i * 160, 30, 60, rgb(255, 230, 170), 0.35);
    cairo_save(cr);
    // The clip holds the slanted stripes to a strip 10 pixels high that ends at the wall's foot.
    cairo_rectangle(cr, 0, h * 0.55 - 10, w, 10);
    cairo_clip(cr);
    hazard(cr, 0, h * 0.55 - 10, w, 10, 10, rgb(230, 180, 40), rgb(30, 30, 30));
    cairo_restore(cr);
    glow(cr, w / 2, h * 0.62, w * 0.5, rgb(90, 180, 255), 0.25);
}

// The flag picks the moving part (true) or the empty trough (false). The exported pair is 392 by
// 28 inside 400 by 36, which leaves a rim of 4 pixels on each side.
void loadingBar(cairo_t* cr, double w, double h, bool fill) {
    if (fill) {
        roundRect(cr, 0, 0, w, h, h / 2);
        Pattern p = linear(
            0, 0, 0, h, {{0, rgb(255, 240, 150)}, {0.5, rgb(255, 160, 30)}, {1, rgb(180, 80, 10)}});
        setSource(cr, p);
        cairo_fill(cr);
        gloss(cr, 0, 0, w, h, h / 2, 0.4);
    } else {
        // The outline is centred on its path, so a one-pixel inset keeps the full 2-pixel rim
        // inside the picture. The radius shrinks by the same pixel and the ends stay half circles.
        roundRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
        fillStroke(cr, rgb(10, 12, 16), kSand, 2);
    }
}

// Only the left edge carries trim, a lighter band, a gold line and rivets; the right side runs out
// into plain dark.
void medalBoxHalf(cairo_t* cr, double w, double h) {
    Pattern p =
        linear(0, 0, w, 0, {{0, rgb(50, 40, 22)}, {0.08, rgb(24, 20, 14)}, {1, rgb(16, 14, 12)}});
    cairo_rectangle(cr, 0, 0, w, h);
    setSource(cr, p);
    cairo_fill(cr);
    cairo_rectangle(cr, 10, 0, 3, h);
    fillPath(cr, rgb(240, 200, 100), 0.8);
    for (double y = 40; y < h; y += 80) rivet(cr, 24, y, 3, rgb(180, 150, 90));
}

// Both doors share the drawing of the left one, whose inner edge is on the right.
void door(cairo_t* cr, double w, double h, bool left) {
    // The inner edge (centre of the doorway) gets a transparent column so a texture
    // rectangle slid past the edge shows nothing.
    cairo_save(cr);
    if (!left) {
        // Moving by the width and then flipping maps x to w - x. The clear 2-pixel column at the
        // right of the left door thus ends up at x = 0 to 2 on the right door.
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_rectangle(cr, 0, 0, w - 2, h);
    Pattern metal =
        linear(0, 0, w, 0, {{0, rgb(70, 78, 88)}, {0.85, rgb(52, 58, 68)}, {1, rgb(90, 96, 106)}});
    setSource(cr, metal);
    cairo_fill(cr);
    for (double y = 30; y < h - 20; y += 90) {
        chamfer(cr, 16, y, w - 44, 70, 10);
        Pattern p = linear(0, y, 0, y + 70, {{0, rgb(62, 70, 80)}, {1, rgb(40, 46, 54)}});
        setSource(cr, p);
        cairo_fill_preserve(cr);
        strokePath(cr, rgb(24, 28, 34), 1.5);
    }
    // For a width of 216 the stripes cover 190 to 212, clear of the panels, which end at 188, and
    // of the plate's edge at 214. The clip stays in force until the restore, so anything drawn
    // over the whole door has to come before it.
    cairo_rectangle(cr, w - 26, 0, 22, h);
    cairo_clip(cr);
    hazard(cr, w - 26, 0, 22, h, 10, rgb(230, 180, 40), rgb(30, 30, 30));
    cairo_restore(cr);
}

void crater(cairo_t* cr, double w, double h) {
    Rng rng = Rng::named("crater");
    // The last stop is fully transparent and lies on the circle's edge, so the crater melts into
    // whatever ground it is laid on.
    Pattern p =
        radial(w / 2, h / 2, 2, w / 2,
               {{0, rgb(10, 8, 6), 0.9}, {0.55, rgb(30, 24, 18), 0.75}, {1, rgb(40, 30, 20), 0}});
    setSource(cr, p);
    circle(cr, w / 2, h / 2, w / 2);
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i) {
        // Clods are strewn in a ring from 16 to 28.8 pixels from the centre of the 64-pixel
        // picture. The distance uses the width for both axes, which presumes a square.
        double a = rng.range(0, 2 * M_PI), d = rng.range(w * 0.25, w * 0.45);
        ellipse(cr, w / 2 + std::cos(a) * d, h / 2 + std::sin(a) * d, rng.range(1.5, 4),
                rng.range(1.5, 3));
        fillPath(cr, rgb(20, 16, 12), 0.7);
    }
}

void trackMark(cairo_t* cr, double w, double h) {
    // Two tread prints; the game scales the sprite to the unit's width by 6 points.
    for (double x : {0.0, w * 0.78}) {
        // Bars of 1.4 pixels every 2.5 leave gaps of 1.1. At a height of 8 they start at 0, 2.5, 5
        // and 7.5, and the picture's edge cuts the last one.
        for (double y = 0; y < h; y += 2.5) {
            cairo_rectangle(cr, x, y, w * 0.22, 1.4);
            fillPath(cr, rgb(20, 16, 12), 0.55);
        }
    }
}

void iceBlock(cairo_t* cr, double w, double h) {
    chamfer(cr, 2, 2, w - 4, h - 4, 12);
    // All stops are partly transparent, so what lies beneath the block stays visible through it.
    Pattern p = linear(0, 0, w, h,
                       {{0, rgb(230, 250, 255), 0.75},
                        {0.5, rgb(140, 210, 255), 0.5},
                        {1, rgb(80, 160, 230), 0.65}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, {1, 1, 1}, 2, 0.9);
    Rng rng = Rng::named("ice");
    for (int i = 0; i < 6; ++i) {
        // Cracks start at least 10 pixels inside the picture and wander up to 14 pixels along each
        // axis.
        double x = rng.range(10, w - 10), y = rng.range(10, h - 10);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + rng.range(-14, 14), y + rng.range(-14, 14));
        strokePath(cr, {1, 1, 1}, 1, 0.7);
    }
}

void iceIcon(cairo_t* cr, double w, double h) {
    glow(cr, w / 2, h / 2, w / 2, rgb(120, 220, 255), 0.6);
    for (int i = 0; i < 6; ++i) {
        // Six arms stand 60 degrees apart, and each carries two twigs turned 0.7 radians, about 40
        // degrees, to either side. Arms and twigs gather in one path that is stroked once after
        // the loop.
        double a = i * M_PI / 3;
        cairo_move_to(cr, w / 2, h / 2);
        cairo_line_to(cr, w / 2 + std::cos(a) * w * 0.42, h / 2 + std::sin(a) * h * 0.42);
        for (int k = -1; k <= 1; k += 2) {
            double bx = w / 2 + std::cos(a) * w * 0.26, by = h / 2 + std::sin(a) * h * 0.26;
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + std::cos(a + k * 0.7) * w * 0.12,
                          by + std::sin(a + k * 0.7) * h * 0.12);
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokePath(cr, {1, 1, 1}, 3.5);
}

void missileIcon(cairo_t* cr, double w, double h) {
    glow(cr, w / 2, h / 2, w / 2, rgb(255, 150, 60), 0.5);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, M_PI / 4);
    // The missile is drawn upright round the origin in fixed pixels and turned 45 degrees, nose to
    // the upper right. The tip, 30 pixels out, lands about 21 right and 21 up, inside the 66-pixel
    // icon; a smaller icon would need a scale.
    roundRect(cr, -6, -24, 12, 44, 6);
    fillStroke(cr, rgb(220, 226, 234), rgb(80, 80, 90), 1.2);
    polygon(cr, {{-6, -16}, {0, -30}, {6, -16}});
    fillPath(cr, rgb(230, 60, 40));
    polygon(cr, {{-13, 22}, {-6, 10}, {6, 10}, {13, 22}});
    fillPath(cr, rgb(200, 60, 40));
    cairo_restore(cr);
}

void supportMissile(cairo_t* cr, double w, double h) {
    double cx = w / 2, bw = w * 0.46;
    // The fins go first so that the body covers their inner part. Their tips reach 1.05 body
    // widths from the centre, about 14.5 of the 15 pixels available at a width of 30, so a wider
    // body would push them out of the picture.
    polygon(cr, {{cx - bw * 1.05, h * 0.98},
                 {cx - bw / 2, h * 0.7},
                 {cx + bw / 2, h * 0.7},
                 {cx + bw * 1.05, h * 0.98}});
    fillPath(cr, rgb(160, 40, 30));
    roundRect(cr, cx - bw / 2, h * 0.16, bw, h * 0.8, bw * 0.45);
    // The gradient runs across the body, with its brightest stop left of the centre, which makes a
    // flat shape look like a cylinder.
    Pattern p =
        linear(cx - bw / 2, 0, cx + bw / 2, 0,
               {{0, rgb(120, 120, 130)}, {0.4, rgb(240, 240, 245)}, {1, rgb(100, 100, 110)}});
    setSource(cr, p);
    cairo_fill(cr);
    polygon(cr, {{cx - bw / 2, h * 0.22}, {cx, h * 0.02}, {cx + bw / 2, h * 0.22}});
    fillPath(cr, rgb(220, 40, 30));
    cairo_rectangle(cr, cx - bw / 2, h * 0.45, bw, h * 0.05);
    fillPath(cr, rgb(220, 40, 30));
}

void firstAward(cairo_t* cr, double w, double h) {
    // The tails reach in to 0.12 of the width while the ribbon begins at 0.08, so the ribbon
    // painted over them hides the joint. The point at 0.05 cuts the notch in the tail's end.
    polygon(cr, {{0, h * 0.25},
                 {w * 0.12, h * 0.25},
                 {w * 0.12, h * 0.85},
                 {0, h * 0.85},
                 {w * 0.05, h * 0.55}});
    polygon(cr, {{w, h * 0.25},
                 {w * 0.88, h * 0.25},
                 {w * 0.88, h * 0.85},
                 {w, h * 0.85},
                 {w * 0.95, h * 0.55}});
    fillPath(cr, rgb(150, 30, 30));
    roundRect(cr, w * 0.08, h * 0.12, w * 0.84, h * 0.62, 8);
    Pattern p = linear(0, h * 0.12, 0, h * 0.74, {{0, rgb(255, 90, 70)}, {1, rgb(180, 20, 20)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(255, 220, 120), 2.5);
    // The middle holds the game's "FIRST CLEAR" label: a row of stars there read as a
    // rating. A small star at each end only dresses the ribbon.
    for (double x : {0.13, 0.87}) {
        // The height 0.43 is the middle of the ribbon, which spans 0.12 to 0.74.
        star(cr, w * x, h * 0.43, h * 0.13, h * 0.055, 5);
        fillStroke(cr, rgb(255, 220, 60), rgb(140, 80, 0), 1.0);
    }
}

void energyIcon(cairo_t* cr, double w, double h) {
    // The tips stop one pixel short of the top and bottom to leave room for the outline.
    polygon(cr, {{w * 0.6, 1},
                 {w * 0.15, h * 0.58},
                 {w * 0.45, h * 0.58},
                 {w * 0.35, h - 1},
                 {w * 0.85, h * 0.4},
                 {w * 0.55, h * 0.4}});
    Pattern p = linear(0, 0, 0, h, {{0, rgb(255, 255, 170)}, {1, rgb(255, 170, 0)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(120, 60, 0), 1.2);
}

// The support ("Aid") button: a plate of the UI kit, navy with the gold rim, like every
// other button of the battle screen.
void supportButton(cairo_t* cr, double w, double h, bool pressed) {
    // The rim repeats the values of kSand; change both to keep the battle controls and the energy
    // box alike.
    ButtonStyle st{rgb(38, 58, 84), rgb(214, 180, 110), 6};
    buttonPlate(cr, w, h, pressed ? State::Pressed : State::Normal, st);
}

}  // namespace

// Building this list looks up one panel frame by name, and find throws if it is absent, so
// renaming that frame stops the whole list from being made.
std::vector<ImagePlan> screenImages() {
    return {
        {"Default@2x.png", 640, 960, splash, true},
        {"Default-568h@2x.png", 640, 1136, splash, true},
        {"logo_quarn.png", 170, 40, find(panelFrames(), "logo_quarn.png").draw},
        {"img/logo.png", 560, 230, logo},
        {"img/mainBackground.png", 640, 960, titleBackground, true},
        {"img/mainBackground_bg.png", 640, 1136, tallFiller, true},
        {"img/border_plate.png", 128, 128, borderPlate},
        {"img/homeBG.png", 640, 1136, hangar},
        {"img/loading_bar_a.png", 400, 36,
         [](cairo_t* cr, double w, double h) { loadingBar(cr, w, h, false); }},
        {"img/loading_bar_b.png", 392, 28,
         [](cairo_t* cr, double w, double h) { loadingBar(cr, w, h, true); }},
        {"img/medal_box.png", 320, 960, medalBoxHalf},
        {"img/windowBox.png", 300, 300,
         [](cairo_t* cr, double w, double h) { windowFrame(cr, w, h, 24); }},
        {"img/infoBox.png", 210, 120,
         [](cairo_t* cr, double w, double h) {
             panel(cr, w, h, rgb(18, 30, 42), 0.92, rgb(110, 160, 200), 14);
         }},
        {"img/FirstTimeAward.png", 260, 90, firstAward},
        // Slim, so across a result panel it leaves the title's letters in view.
        {"img/newMedalTip_box.png", 440, 34,
         [](cairo_t* cr, double w, double h) {
             panel(cr, w, h, rgb(250, 236, 200), 0.96, rgb(200, 150, 60), 14);
         }},
        {"img/createBombTip_box.png", 520, 64,
         [](cairo_t* cr, double w, double h) {
             panel(cr, w, h, rgb(250, 240, 210), 0.95, rgb(230, 160, 40), 18);
         }},
        {"img/energy_bg.png", 130, 40,
         [](cairo_t* cr, double w, double h) {
             // The lower left corner is cut off by 16 pixels; that number is fixed and does not
             // scale with the size.
             polygon(cr, {{0, 0}, {w, 0}, {w, h}, {16, h}, {0, h - 16}});
             Pattern p =
                 linear(0, 0, 0, h, {{0, rgb(40, 50, 64), 0.95}, {1, rgb(16, 20, 28), 0.95}});
             setSource(cr, p);
             cairo_fill_preserve(cr);
             strokePath(cr, kSand, 1.5);
         }},
        {"img/energy_boxbg.png", 150, 30,
         [](cairo_t* cr, double w, double h) { loadingBar(cr, w, h, false); }},
        // A mid-tone fill: the white count label must read on it, and the game
        // tints it red when energy runs low.
        {"img/energy_box.png", 136, 18,
         [](cairo_t* cr, double w, double h) {
             // At 136 by 18 the fill leaves 7 pixels at each end and 6 above and below when
             // centred in the 150 by 30 trough.
             roundRect(cr, 0, 0, w, h, h / 2);
             Pattern p = linear(0, 0, 0, h, {{0, rgb(96, 186, 240)}, {1, rgb(30, 104, 176)}});
             setSource(cr, p);
             cairo_fill(cr);
         }},
        {"img/energy_icon.png", 26, 28, energyIcon},
        {"img/door_l.png", 216, 560, [](cairo_t* cr, double w, double h) { door(cr, w, h, true); }},
        {"img/door_r.png", 216, 560,
         [](cairo_t* cr, double w, double h) { door(cr, w, h, false); }},
        {"img/door_l_b.png", 216, 710,
         [](cairo_t* cr, double w, double h) { door(cr, w, h, true); }},
        {"img/door_r_b.png", 216, 710,
         [](cairo_t* cr, double w, double h) { door(cr, w, h, false); }},
        {"img/upgrade_arrow.png", 44, 30,
         [](cairo_t* cr, double w, double h) {
             // The shaft fills the middle 40 % of the height and the head starts at 0.55 of the
             // width. The 2-pixel inset keeps the 1.5-pixel outline from being cut along the
             // edges.
             polygon(cr, {{2, h * 0.3},
                          {w * 0.55, h * 0.3},
                          {w * 0.55, 2},
                          {w - 2, h / 2},
                          {w * 0.55, h - 2},
                          {w * 0.55, h * 0.7},
                          {2, h * 0.7}});
             fillStroke(cr, rgb(120, 255, 120), rgb(20, 90, 20), 1.5);
         }},
        {"img/bt_support_0.png", 76, 30,
         [](cairo_t* cr, double w, double h) { supportButton(cr, w, h, false); }},
        {"img/bt_support_1.png", 76, 30,
         [](cairo_t* cr, double w, double h) { supportButton(cr, w, h, true); }},
    };
}

// Some of these painters use fixed pixel lengths, so a new size in this table calls for a look at
// the painter as well.
std::vector<ImagePlan> battleImages() {
    return {
        {"img/crater.png", 64, 64, crater},
        {"img/track.png", 32, 8, trackMark},
        {"img/effect_ice.png", 72, 80, iceBlock},
        {"img/icon_ice.png", 66, 66, iceIcon},
        {"img/icon_special_bomb.png", 66, 66, missileIcon},
        {"img/special_bomb.png", 30, 76, supportMissile},
    };
}

}  // namespace gen::art
