// Icons ("img/icons"), the 25 medal emblems and the 50 stage planets. Planet frames are
// surface maps, not discs: the stage list scrolls each one behind the round planet mask,
// with a mirrored copy following it, so the planet seems to turn.
#include <cmath>

#include "art/Families.h"
#include "art/UiKit.h"
#include "art/Vehicle.h"
#include "core/Rng.h"

namespace gen::art {

namespace {

// Draws the icons, medals and planet maps with cairo and hands them out as lists of frames, where
// a frame is a name, a size and a drawing callback taking width and height. The list functions at
// the bottom draw nothing themselves; the helpers run when a callback is called. A medal is built
// in layers: medalTier picks a tier, metal turns it into a colour, medalBase paints ribbon and
// disc, and medalSymbol paints over them on the same centre. A planet is computed pixel by pixel
// from noise, then may get craters or clouds. Helpers paint back to front, so the order of steps
// decides what stays visible.
void goldIcon(cairo_t* cr, double w, double h) {
    // a stack of three gold ingots / ore
    for (int i = 0; i < 3; ++i) {
        // Ingots 0 and 1 form the bottom row and 2 lies on top, so it has to be painted last. On a
        // 40x40 frame x is 4, 20 and 11.2 and y is 20, 20 and 7.2; the top ingot ends at 7.2 + 12
        // = 19.2, just above the row.
        double x = i == 2 ? w * 0.28 : w * (0.1 + i * 0.4), y = i == 2 ? h * 0.18 : h * 0.5;
        polygon(cr,
                {{x + 3, y}, {x + w * 0.38, y}, {x + w * 0.44, y + h * 0.3}, {x - 3, y + h * 0.3}});
        // Built from x and y inside the loop, so the shine starts afresh on each ingot instead of
        // running once across the stack.
        Pattern p =
            linear(x, y, x + w * 0.3, y + h * 0.3,
                   {{0, rgb(255, 245, 170)}, {0.5, rgb(245, 190, 40)}, {1, rgb(170, 110, 10)}});
        setSource(cr, p);
        cairo_fill_preserve(cr);
        strokePath(cr, rgb(110, 70, 0), 1.2);
    }
    glow(cr, w * 0.7, h * 0.25, 4, {1, 1, 1}, 0.9);
}

void gemIcon(cairo_t* cr, double w, double h) {
    double cx = w / 2;
    std::vector<std::pair<double, double>> outline = {{cx - w * 0.24, h * 0.12},
                                                      {cx + w * 0.24, h * 0.12},
                                                      {w - 3, h * 0.38},
                                                      {cx, h - 3},
                                                      {3, h * 0.38}};
    polygon(cr, outline);
    Pattern p = linear(0, 0, w, h,
                       {{0, rgb(200, 255, 255)}, {0.5, rgb(40, 200, 230)}, {1, rgb(20, 80, 160)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(10, 60, 110), 1.4);
    // The facet lines reuse the outline's heights 0.12h and 0.38h and its tip at h - 3. Change a
    // corner of the outline and these must follow, or the facets come away from the edge.
    cairo_move_to(cr, 3, h * 0.38);
    cairo_line_to(cr, w - 3, h * 0.38);
    cairo_move_to(cr, cx - w * 0.12, h * 0.38);
    cairo_line_to(cr, cx, h - 3);
    cairo_line_to(cr, cx + w * 0.12, h * 0.38);
    cairo_move_to(cr, cx - w * 0.24, h * 0.12);
    cairo_line_to(cr, cx - w * 0.12, h * 0.38);
    cairo_line_to(cr, cx, h * 0.12);
    cairo_line_to(cr, cx + w * 0.12, h * 0.38);
    cairo_line_to(cr, cx + w * 0.24, h * 0.12);
    strokePath(cr, rgb(220, 255, 255), 0.9, 0.7);
    glow(cr, cx - w * 0.15, h * 0.25, 4, {1, 1, 1}, 0.9);
}

void lockIcon(cairo_t* cr, double w, double h) {
    // With y pointing down, the angles from pi to 2 pi run over the top, which gives the shackle.
    // cairo_arc joins itself to a current point with a straight line, so the path must be empty
    // here. The body comes next and covers the shackle's open ends at 0.38h.
    cairo_arc(cr, w / 2, h * 0.38, w * 0.26, M_PI, 2 * M_PI);
    strokePath(cr, rgb(170, 175, 185), w * 0.11);
    roundRect(cr, w * 0.16, h * 0.38, w * 0.68, h * 0.52, 5);
    Pattern p = linear(0, h * 0.38, 0, h * 0.9, {{0, rgb(230, 190, 80)}, {1, rgb(150, 100, 20)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(90, 60, 10), 1.5);
    circle(cr, w / 2, h * 0.58, w * 0.07);
    fillPath(cr, rgb(40, 30, 10));
    cairo_rectangle(cr, w / 2 - 1.5, h * 0.6, 3, h * 0.14);
    fillPath(cr, rgb(40, 30, 10));
}

// The letter size is a fraction of the badge height, so that the two words can be balanced by eye:
// on the 26 high badge 0.55 gives 14.3 and 0.62 gives 16.1.
void newBadge(cairo_t* cr, double w, double h, const char* word, double size) {
    roundRect(cr, 2, 3, w - 4, h - 6, h * 0.4);
    Pattern p = linear(0, 0, 0, h, {{0, rgb(255, 110, 90)}, {1, rgb(200, 20, 20)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(255, 240, 200), 1.5);
    text(cr, word, w / 2, h * 0.68, h * size, {1, 1, 1});
}

void getStamp(cairo_t* cr, double w, double h) {
    circle(cr, w / 2, h / 2, w / 2 - 3);
    fillStroke(cr, rgb(30, 120, 60), rgb(180, 255, 190), 2.5);
    cairo_move_to(cr, w * 0.27, h * 0.52);
    cairo_line_to(cr, w * 0.44, h * 0.69);
    cairo_line_to(cr, w * 0.75, h * 0.33);
    // Cairo reads cap and join when it strokes, so setting them after the tick's points still
    // works. Both stay set on cr after the function returns.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokePath(cr, {1, 1, 1}, w * 0.11);
}

// A tier outside 0..4 takes the nearest end of the table, so 7 gives the last colour.
Rgb metal(int tier) {
    static const Rgb tiers[5] = {rgb(205, 127, 70), rgb(200, 205, 215), rgb(245, 200, 60),
                                 rgb(170, 230, 240), rgb(230, 70, 90)};
    return tiers[std::clamp(tier, 0, 4)];
}

// The centre at 0.58h and the radius of 0.36 of the shorter side are repeated in medalIconFrames,
// which places the symbol with them; icon_medal.png repeats the centre for its star. Change them
// together. On an 80x88 medal the centre is at y = 51 and r is 28.8.
void medalBase(cairo_t* cr, double w, double h, Rgb m) {
    double cx = w / 2, cy = h * 0.58, r = std::min(w, h) * 0.36;
    // ribbon
    polygon(cr, {{cx - r * 0.8, 2},
                 {cx - r * 0.1, 2},
                 {cx + r * 0.25, cy - r * 0.6},
                 {cx - r * 0.35, cy - r * 0.4}});
    fillPath(cr, rgb(40, 90, 180));
    polygon(cr, {{cx + r * 0.8, 2},
                 {cx + r * 0.1, 2},
                 {cx - r * 0.25, cy - r * 0.6},
                 {cx + r * 0.35, cy - r * 0.4}});
    fillPath(cr, rgb(200, 40, 40));
    // Painted after both ribbons so that it hides their lower ends. The two radii, 1.08r and
    // 0.92r, lie close together, which gives a notched rim rather than a spiky star.
    star(cr, cx, cy, r * 1.08, r * 0.92, 16);
    Pattern rim = radialAt(cx - r * 0.3, cy - r * 0.3, 1, cx, cy, r * 1.1,
                           {{0, lighter(m, 0.5)}, {0.7, m}, {1, darker(m, 0.45)}});
    setSource(cr, rim);
    cairo_fill_preserve(cr);
    strokePath(cr, darker(m, 0.6), 1.2);
    circle(cr, cx, cy, r * 0.72);
    Pattern face = radialAt(cx - r * 0.2, cy - r * 0.2, 1, cx, cy, r * 0.75,
                            {{0, lighter(m, 0.2)}, {1, darker(m, 0.3)}});
    setSource(cr, face);
    cairo_fill_preserve(cr);
    strokePath(cr, lighter(m, 0.5), 1.0);
}

// The symbol in the middle of a medal, chosen by what the medal rewards.
void medalSymbol(cairo_t* cr, double cx, double cy, double r, int id) {
    // Here r is the radius of the medal's inner face, not of the whole medal, and the shapes below
    // are fractions of it.
    Rgb ink = rgb(60, 40, 20);
    auto crosshair = [&] {
        circle(cr, cx, cy, r * 0.5);
        strokePath(cr, ink, r * 0.12);
        for (int i = 0; i < 4; ++i) {
            double a = i * M_PI / 2;
            cairo_move_to(cr, cx + std::cos(a) * r * 0.25, cy + std::sin(a) * r * 0.25);
            cairo_line_to(cr, cx + std::cos(a) * r * 0.75, cy + std::sin(a) * r * 0.75);
        }
        strokePath(cr, ink, r * 0.1);
    };
    auto gem = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // Centres the row on cx and drops the odd gems a little. For n = 3 the offsets are
            // -0.35r, 0 and 0.35r, with the middle gem 0.12r lower.
            double x = cx + (i - (n - 1) / 2.0) * r * 0.35, y = cy + (i % 2) * r * 0.12;
            polygon(cr, {{x - r * 0.18, y - r * 0.15},
                         {x + r * 0.18, y - r * 0.15},
                         {x + r * 0.26, y},
                         {x, y + r * 0.35},
                         {x - r * 0.26, y}});
            fillStroke(cr, rgb(60, 210, 240), rgb(10, 60, 110), 0.8);
        }
    };
    switch (id) {
        case 1:  // victory flag
            cairo_move_to(cr, cx - r * 0.35, cy + r * 0.55);
            cairo_line_to(cr, cx - r * 0.35, cy - r * 0.55);
            strokePath(cr, ink, r * 0.1);
            polygon(cr, {{cx - r * 0.3, cy - r * 0.55},
                         {cx + r * 0.5, cy - r * 0.35},
                         {cx - r * 0.3, cy - r * 0.1}});
            fillPath(cr, rgb(220, 40, 40));
            break;
        // These ids stand in the order of their medalTier values, 0 to 4: they share the crosshair
        // and differ by metal alone.
        case 2:
        case 24:
        case 3:
        case 25:
        case 4:
            crosshair();
            break;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            // Ids 5, 6 and 7 show one, two and three gems; 8 and 9 stay at three and are told
            // apart by their metal.
            gem(id - 4 > 3 ? 3 : id - 4);
            break;
        case 10:
        case 11:  // big enemy: a horned skull
            circle(cr, cx, cy - r * 0.05, r * 0.42);
            fillPath(cr, ink);
            polygon(cr, {{cx - r * 0.35, cy - r * 0.3},
                         {cx - r * 0.65, cy - r * 0.7},
                         {cx - r * 0.15, cy - r * 0.42}});
            polygon(cr, {{cx + r * 0.35, cy - r * 0.3},
                         {cx + r * 0.65, cy - r * 0.7},
                         {cx + r * 0.15, cy - r * 0.42}});
            fillPath(cr, ink);
            circle(cr, cx - r * 0.16, cy - r * 0.08, r * 0.1);
            circle(cr, cx + r * 0.16, cy - r * 0.08, r * 0.1);
            fillPath(cr, rgb(255, 80, 40));
            break;
        case 12:
        case 13:  // special weapon: a bomb
            ellipse(cr, cx, cy + r * 0.05, r * 0.22, r * 0.5);
            fillPath(cr, ink);
            polygon(
                cr,
                {{cx - r * 0.35, cy + r * 0.6}, {cx, cy + r * 0.3}, {cx + r * 0.35, cy + r * 0.6}});
            fillPath(cr, ink);
            break;
        case 14:  // six tanks
            for (int i = 0; i < 6; ++i) {
                // Steps of 60 degrees put the six tanks on a ring of 0.45r. The position turns but
                // the little boxes stay upright.
                double a = i * M_PI / 3;
                roundRect(cr, cx + std::cos(a) * r * 0.45 - r * 0.12,
                          cy + std::sin(a) * r * 0.45 - r * 0.15, r * 0.24, r * 0.3, 2);
                fillPath(cr, ink);
            }
            break;
        case 15:
        case 16:
        case 17: {
            // Gives 30, 40 and 50 for ids 15, 16 and 17.
            std::string n = std::to_string((id - 12) * 10);
            text(cr, n, cx, cy + r * 0.28, r * 0.8, ink);
            break;
        }
        default: {  // 18..23: a level-15 tank of kind id - 17
            static const Rgb kinds[6] = {rgb(92, 168, 64),  rgb(206, 116, 48), rgb(64, 160, 206),
                                         rgb(222, 178, 46), rgb(198, 60, 54),  rgb(72, 90, 210)};
            // Id 18 takes colour 0 and id 23 colour 5. The default case also catches ids without a
            // case of their own, and the clamp keeps those inside the table.
            Rgb k = kinds[std::clamp(id - 18, 0, 5)];
            roundRect(cr, cx - r * 0.38, cy - r * 0.45, r * 0.76, r * 0.9, 3);
            fillStroke(cr, k, darker(k, 0.6), 1);
            circle(cr, cx, cy, r * 0.22);
            fillStroke(cr, lighter(k, 0.2), darker(k, 0.6), 1);
            cairo_rectangle(cr, cx - r * 0.05, cy - r * 0.75, r * 0.1, r * 0.55);
            fillPath(cr, rgb(120, 126, 134));
        }
    }
}

// Indexed directly by medal id, with slot 0 as a filler because ids start at 1. There is no clamp,
// so id must lie in 0..25; a new medal needs an entry here before medalIconFrames may ask for it.
int medalTier(int id) {
    static const int tiers[26] = {0, 0, 0, 2, 4, 0, 1, 2, 3, 4, 1, 3, 1,
                                  3, 2, 1, 2, 3, 2, 2, 2, 2, 2, 2, 1, 3};
    return tiers[id];
}

// Planet palettes: base, second, accent; kinds of surface by index.
void planet(cairo_t* cr, double w, double h, int i) {
    Rng rng = Rng::named("planet", uint64_t(i));
    // Steps by about 0.97 and wraps at 6, so neighbouring planets get well separated values:
    // planet 1 has 0.97, planet 2 has 1.94 and planet 7 wraps round to 0.80.
    double hue = std::fmod(i * 0.161803 * 6.0, 6.0);
    auto wheel = [](double hh) {
        double r = std::clamp(std::fabs(std::fmod(hh, 6.0) - 3.0) - 1.0, 0.0, 1.0);
        double g = std::clamp(2.0 - std::fabs(std::fmod(hh + 4.0, 6.0) - 2.0) - 0.0, 0.0, 1.0);
        double b = std::clamp(2.0 - std::fabs(std::fmod(hh + 2.0, 6.0) - 2.0), 0.0, 1.0);
        return Rgb{r, g, b};
    };
    Rgb a = mix(wheel(hue), {0.5, 0.5, 0.5}, 0.35),
        b = darker(mix(wheel(hue + 1.2), {0.4, 0.4, 0.4}, 0.3), 0.35);
    int type = i % 4;  // 0 banded gas giant, 1 continents, 2 cratered, 3 lava
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h));
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    unsigned seed = unsigned(rng.next());
    for (int y = 0; y < int(h); ++y) {
        // The stride counts bytes and may be wider than the visible pixels, so the row address is
        // worked out on the byte pointer before the cast.
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < int(w); ++x) {
            double u = x / w, v = y / h;
            double n = fbm(seed, u, v, 4, 4);
            double t;
            Rgb c;
            if (type == 0) {
                // The sine turns 18 radians, nearly three bands, from top to bottom. Noise shifts
                // the phase, which makes the bands waver instead of lying straight.
                t = 0.5 + 0.5 * std::sin(v * 18 + n * 5);
                c = mix(a, b, t);
            } else if (type == 1) {
                // Noise above 0.52 is land, the rest sea. Land goes from green towards sand with
                // height: n = 0.62 gives a mix of 0.3.
                t = n > 0.52 ? 1 : 0;
                c = t ? mix(rgb(70, 140, 60), rgb(190, 170, 110), (n - 0.52) * 3)
                      : mix(rgb(20, 60, 140), a, 0.25);
            } else if (type == 2) {
                c = mix(a, b, n);
            } else {
                // Lava shows where the noise passes through its middle, between 0.46 and 0.54.
                // Such a narrow band follows contour lines and so looks like cracks.
                double crack = std::fabs(n - 0.5) < 0.04 ? 1.0 : 0.0;
                c = mix(darker(b, 0.5), rgb(255, 120, 30), crack);
            }
            // Clamping keeps a channel from spilling into its neighbour when the bytes are packed,
            // and the 0.5 rounds to nearest. ARGB32 wants premultiplied colour, which changes
            // nothing here because alpha is full.
            auto byte = [](double vv) { return uint32_t(std::clamp(vv, 0.0, 1.0) * 255.0 + 0.5); };
            row[x] = 0xFF000000u | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
        }
    }
    // Cairo has to be told that the pixels were written behind its back before the surface is used
    // as a source.
    cairo_surface_mark_dirty(s);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    // Gives up this function's own reference; cr holds another one for as long as the surface is
    // its source.
    cairo_surface_destroy(s);
    if (type == 2)
        for (int k = 0; k < 9; ++k) {
            double x = rng.range(8, w - 8), y = rng.range(8, h - 8), r = rng.range(3, 9);
            circle(cr, x, y, r);
            fillStroke(cr, darker(a, 0.25), lighter(a, 0.2), 1);
        }
    if (type == 1)  // clouds
        for (int k = 0; k < 6; ++k) {
            double x = rng.range(0, w), y = rng.range(10, h - 10);
            ellipse(cr, x, y, rng.range(8, 18), rng.range(2, 4));
            fillPath(cr, {1, 1, 1}, 0.6);
        }
}

}  // namespace

// Helpers that take just cr, w and h go in directly. Those with further arguments are wrapped in a
// lambda that fixes them.
std::vector<FramePlan> iconFrames() {
    return {
        {"icon_stone.png", 40, 40, goldIcon},
        {"icon_gem.png", 40, 40, gemIcon},
        {"icon_lock.png", 44, 52, lockIcon},
        {"icon_new.png", 48, 26,
         [](cairo_t* cr, double w, double h) { newBadge(cr, w, h, "NEW", 0.55); }},
        {"icon_new_zh.png", 48, 26,
         [](cairo_t* cr, double w, double h) { newBadge(cr, w, h, "新", 0.62); }},
        {"icon_get.png", 56, 56, getStamp},
        {"icon_medal.png", 48, 56,
         [](cairo_t* cr, double w, double h) {
             medalBase(cr, w, h, metal(2));
             star(cr, w / 2, h * 0.58, w * 0.2, w * 0.08, 5);
             fillPath(cr, rgb(120, 70, 10));
         }},
        {"icon_unknown.png", 80, 96,
         [](cairo_t* cr, double w, double h) {
             roundRect(cr, w * 0.2, h * 0.1, w * 0.6, h * 0.8, 8);
             fillStroke(cr, rgb(40, 44, 52), rgb(100, 110, 120), 2);
             text(cr, "?", w / 2, h * 0.68, h * 0.55, rgb(150, 160, 170));
         }},
        {"icon_warning.png", 120, 104,
         [](cairo_t* cr, double w, double h) {
             // The glow comes first so that it shines out from behind the sign.
             glow(cr, w / 2, h * 0.6, w * 0.55, rgb(255, 40, 20), 0.7);
             polygon(cr, {{w / 2, 6}, {w - 8, h - 8}, {8, h - 8}});
             cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
             Pattern p = linear(0, 0, 0, h, {{0, rgb(255, 220, 60)}, {1, rgb(240, 140, 20)}});
             setSource(cr, p);
             cairo_fill_preserve(cr);
             strokePath(cr, rgb(150, 20, 10), 5);
             roundRect(cr, w / 2 - 5, h * 0.32, 10, h * 0.34, 4);
             fillPath(cr, rgb(120, 10, 10));
             circle(cr, w / 2, h * 0.76, 6);
             fillPath(cr, rgb(120, 10, 10));
         }},
        {"icon_music.png", 44, 44,
         [](cairo_t* cr, double w, double h) {
             circle(cr, w * 0.3, h * 0.75, w * 0.14);
             circle(cr, w * 0.75, h * 0.65, w * 0.14);
             fillPath(cr, rgb(240, 210, 165));
             // One outline runs round both stems and the beam. It has the colour of the note
             // heads, so the overlaps do not show.
             polygon(cr, {{w * 0.38, h * 0.75},
                          {w * 0.38, h * 0.2},
                          {w * 0.87, h * 0.1},
                          {w * 0.87, h * 0.65},
                          {w * 0.81, h * 0.65},
                          {w * 0.81, h * 0.25},
                          {w * 0.44, h * 0.32},
                          {w * 0.44, h * 0.75}});
             fillPath(cr, rgb(240, 210, 165));
         }},
        {"icon_sfx.png", 44, 44,
         [](cairo_t* cr, double w, double h) {
             polygon(cr, {{w * 0.1, h * 0.38},
                          {w * 0.3, h * 0.38},
                          {w * 0.55, h * 0.15},
                          {w * 0.55, h * 0.85},
                          {w * 0.3, h * 0.62},
                          {w * 0.1, h * 0.62}});
             fillPath(cr, rgb(240, 210, 165));
             for (int i = 1; i <= 2; ++i) {
                 // Two sound waves of radius 8.6 and 15.2 on the 44 wide icon, opening about 52
                 // degrees to either side of the horizontal.
                 cairo_arc(cr, w * 0.55, h / 2, w * 0.15 * i + 2, -0.9, 0.9);
                 strokePath(cr, rgb(240, 210, 165), 3);
             }
         }},
        {"icon_plain.png", 40, 40,
         [](cairo_t* cr, double w, double h) {
             polygon(cr, {{w / 2, 2},
                          {w - 4, h * 0.2},
                          {w - 6, h * 0.62},
                          {w / 2, h - 2},
                          {6, h * 0.62},
                          {4, h * 0.2}});
             Pattern p = linear(0, 0, 0, h, {{0, rgb(120, 200, 255)}, {1, rgb(30, 80, 170)}});
             setSource(cr, p);
             cairo_fill_preserve(cr);
             strokePath(cr, rgb(220, 240, 255), 2);
             star(cr, w / 2, h * 0.45, w * 0.2, w * 0.08, 5);
             fillPath(cr, {1, 1, 1});
         }},
        {"icon_enemy.png", 40, 40,
         [](cairo_t* cr, double w, double h) {
             // The same six points as icon_plain.png, so the two shields match in shape and differ
             // in colour and emblem.
             polygon(cr, {{w / 2, 2},
                          {w - 4, h * 0.2},
                          {w - 6, h * 0.62},
                          {w / 2, h - 2},
                          {6, h * 0.62},
                          {4, h * 0.2}});
             Pattern p = linear(0, 0, 0, h, {{0, rgb(255, 110, 90)}, {1, rgb(140, 20, 20)}});
             setSource(cr, p);
             cairo_fill_preserve(cr);
             strokePath(cr, rgb(255, 220, 200), 2);
             circle(cr, w / 2, h * 0.42, w * 0.18);
             fillPath(cr, rgb(40, 10, 10));
             circle(cr, w * 0.43, h * 0.4, w * 0.05);
             circle(cr, w * 0.57, h * 0.4, w * 0.05);
             fillPath(cr, rgb(255, 80, 40));
         }},
    };
}

std::vector<FramePlan> medalIconFrames() {
    std::vector<FramePlan> out;
    // The callback runs after the loop has moved on, so id is captured by value; a reference would
    // dangle. The range 1..25 matches the table in medalTier.
    for (int id = 1; id <= 25; ++id)
        out.push_back({fmt("icon_medal_%d.png", id), 80, 88, [id](cairo_t* cr, double w, double h) {
                           medalBase(cr, w, h, metal(medalTier(id)));
                           medalSymbol(cr, w / 2, h * 0.58, std::min(w, h) * 0.36 * 0.72, id);
                       }});
    return out;
}

std::vector<FramePlan> planetFrames() {
    std::vector<FramePlan> out;
    // Planets count from 1, and i picks the surface type by i % 4 as well as the colours and the
    // random stream.
    for (int i = 1; i <= 50; ++i)
        out.push_back({fmt("icon_planet_%d.png", i), 100, 100,
                       [i](cairo_t* cr, double w, double h) { planet(cr, w, h, i); }});
    return out;
}

}  // namespace gen::art
