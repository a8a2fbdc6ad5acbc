/*
 * Drawing helpers on top of Cairo: colour arithmetic, gradients, shapes, shaded parts, repeatable
 * noise and text. Shape functions only add to the current path, and the fill and stroke helpers
 * then paint and use up that path, so a caller builds a shape first and paints it after. The
 * shaded parts combine both steps. Text goes through one font face shared by the whole process,
 * with a mutex around its use.
 */
#include "core/Paint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <mutex>

namespace gen {

Rgb rgb(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}

// t = 0 gives a and t = 1 gives b; t is not clamped, so values outside 0 to 1 run past the two
// colours.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighter(Rgb c, double t) {
    return mix(c, {1, 1, 1}, t);
}
Rgb darker(Rgb c, double t) {
    return mix(c, {0, 0, 0}, t);
}
Rgb grey(Rgb c, double t) {
    // Weighted brightness, with green counting most; t = 1 leaves a pure grey of that brightness.
    double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return mix(c, {l, l, l}, t);
}

void setColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

static void addStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.at, s.color.r, s.color.g, s.color.b, s.alpha);
}

Pattern linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(p, stops);
    return Pattern(p);
}

Pattern radial(double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    addStops(p, stops);
    return Pattern(p);
}

// The two circles may have different centres, which moves the bright spot off the middle; rivet
// uses this.
Pattern radialAt(double fx, double fy, double r0, double cx, double cy, double r1,
                 std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(fx, fy, r0, cx, cy, r1);
    addStops(p, stops);
    return Pattern(p);
}

void setSource(cairo_t* cr, const Pattern& p) {
    cairo_set_source(cr, p.get());
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius over half the shorter side would make the corners overlap: a 40x10 box with r = 8
    // gets 5, which rounds its short ends fully.
    r = std::max(0.0, std::min(r, std::min(w, h) / 2));
    // Starts a fresh piece of path; otherwise the first arc would be joined by a line to the
    // current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& pts) {
    if (pts.empty()) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].first, pts[0].second);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].first, pts[i].second);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the two radii, starting straight up when rotation is 0. Five
        // points make 10 corners, 36 degrees apart.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A unit circle is stretched to the two radii, neither of which may be 0: Cairo rejects such a
    // scale and puts the context into an error state.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path keeps its shape after the restore, while a later stroke gets an even line width
    // instead of a stretched one.
    cairo_restore(cr);
}

void chamfer(cairo_t* cr, double x, double y, double w, double h, double c) {
    c = std::min(c, std::min(w, h) / 2);
    polygon(cr, {{x + c, y},
                 {x + w - c, y},
                 {x + w, y + c},
                 {x + w, y + h - c},
                 {x + w - c, y + h},
                 {x + c, y + h},
                 {x, y + h - c},
                 {x, y + c}});
}

void fillPath(cairo_t* cr, Rgb c, double alpha) {
    setColor(cr, c, alpha);
    cairo_fill(cr);
}

void strokePath(cairo_t* cr, Rgb c, double width, double alpha) {
    setColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void fillStroke(cairo_t* cr, Rgb fill, Rgb line, double width) {
    setColor(cr, fill);
    // The fill must keep the path for the stroke. The line goes on top and lies half inside, half
    // outside the shape.
    cairo_fill_preserve(cr);
    strokePath(cr, line, width);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    if (r <= 0) return;
    // Alpha drops quickly and then tails off to 0 at r, so no edge shows: with alpha 0.8 it is
    // 0.44 at 35% of the radius.
    Pattern p = radial(cx, cy, 0, r, {{0, c, alpha}, {0.35, c, alpha * 0.55}, {1, c, 0}});
    setSource(cr, p);
    circle(cr, cx, cy, r);
    cairo_fill(cr);
}

void bevelRect(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base,
               double rim) {
    Pattern body = linear(x, y, x + w * 0.35, y + h,
                          {{0, lighter(base, 0.28)}, {0.55, base}, {1, darker(base, 0.3)}});
    roundRect(cr, x, y, w, h, r);
    setSource(cr, body);
    cairo_fill_preserve(cr);
    strokePath(cr, darker(base, 0.6), rim);
    // The second outline sits inside the first, light at the top and dark at the bottom, which
    // gives the raised look. With rim 2 it is inset by 2.4 on each side and 1.6 wide.
    roundRect(cr, x + rim * 1.2, y + rim * 1.2, w - rim * 2.4, h - rim * 2.4,
              std::max(0.0, r - rim));
    Pattern edge =
        linear(x, y, x, y + h, {{0, {1, 1, 1}, 0.45}, {0.5, {1, 1, 1}, 0.0}, {1, {0, 0, 0}, 0.25}});
    setSource(cr, edge);
    cairo_set_line_width(cr, std::max(1.0, rim * 0.8));
    cairo_stroke(cr);
}

void rivet(cairo_t* cr, double x, double y, double r, Rgb base) {
    Pattern p = radialAt(x - r * 0.35, y - r * 0.35, 0, x, y, r,
                         {{0, lighter(base, 0.6)}, {0.6, base}, {1, darker(base, 0.5)}});
    circle(cr, x, y, r);
    setSource(cr, p);
    cairo_fill(cr);
}

void hazard(cairo_t* cr, double x, double y, double w, double h, double band, Rgb a, Rgb b) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColor(cr, a);
    cairo_paint(cr);
    setColor(cr, b);
    // Each stripe leans right by h, a slope of 45 degrees, so the loop starts far enough left for
    // the top left corner to be reached. Stripes of b and gaps of a are both `band` wide, and
    // `band` must be above 0 for the loop to advance.
    for (double s = x - h - band * 2; s < x + w + h; s += band * 2) {
        polygon(cr, {{s, y + h}, {s + band, y + h}, {s + band + h, y}, {s + h, y}});
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
    cairo_save(cr);
    roundRect(cr, x, y, w, h, r);
    cairo_clip(cr);
    Pattern p = linear(x, y, x, y + h * 0.55, {{0, {1, 1, 1}, alpha}, {1, {1, 1, 1}, 0}});
    setSource(cr, p);
    // The ellipse is centred on the top edge, so only its lower half falls inside the clip. Being
    // wider than the box, it reaches half the height in the middle and about 0.3 of it at the
    // sides.
    ellipse(cr, x + w / 2, y, w * 0.62, h * 0.5);
    cairo_fill(cr);
    cairo_restore(cr);
}

static double hash2(unsigned seed, int x, int y) {
    // Unsigned arithmetic wraps by definition, so a seed and lattice point give the same value on
    // every run. The low 24 bits become a number from 0 up to but not including 1.
    uint32_t h = seed * 374761393u + uint32_t(x) * 668265263u + uint32_t(y) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0x1000000);
}

// Smooth noise that repeats after 1 in x and y, with px by py lattice cells per tile; both must be
// above 0.
double tileNoise(unsigned seed, double x, double y, int px, int py) {
    double fx = x * px, fy = y * py;
    int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    double tx = fx - x0, ty = fy - y0;
    // Eases the blend so that its slope is 0 at lattice lines and no creases show there: 0.8
    // becomes 0.896.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    // The last cell borrows its far corners from the first, which makes the tile's edges meet.
    // With px = 4 and x = 0.95 the corners are columns 3 and 0. Adding p handles the negative
    // remainder of a negative index.
    auto wrap = [](int v, int p) { return ((v % p) + p) % p; };
    int xa = wrap(x0, px), xb = wrap(x0 + 1, px), ya = wrap(y0, py), yb = wrap(y0 + 1, py);
    double a = hash2(seed, xa, ya), b = hash2(seed, xb, ya);
    double c = hash2(seed, xa, yb), d = hash2(seed, xb, yb);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fbm(unsigned seed, double x, double y, int basePeriod, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    int period = basePeriod;
    for (int i = 0; i < octaves; ++i) {
        // Each layer has twice the detail and half the weight of the one before. Periods stay
        // whole numbers, so the sum still tiles, and the shifted seed gives every layer its own
        // pattern.
        sum += amp * tileNoise(seed + unsigned(i) * 7919u, x, y, period, period);
        norm += amp;
        amp *= 0.5;
        period *= 2;
    }
    // Dividing by the total weight, 0.875 for three octaves, keeps the result in the range of a
    // single layer. At least one octave is needed, or this is 0 / 0.
    return sum / norm;
}

// FreeType faces are not thread-safe to create; one face is made once and shared
// read-only through Cairo, which locks it internally.
namespace {
std::string gFontPath;
std::once_flag gFontOnce;
cairo_font_face_t* gFace = nullptr;
FT_Library gFt = nullptr;
FT_Face gFtFace = nullptr;
std::mutex gTextMutex;

cairo_font_face_t* face() {
    // Runs once, even if it fails: the face then stays null for the rest of the process. The
    // FreeType face must outlive the Cairo face built on it, so both are kept in globals.
    std::call_once(gFontOnce, [] {
        if (FT_Init_FreeType(&gFt) != 0) return;
        if (FT_New_Face(gFt, gFontPath.c_str(), 0, &gFtFace) != 0) return;
        gFace = cairo_ft_font_face_create_for_ft_face(gFtFace, 0);
    });
    return gFace;
}
}  // namespace

void setFontFile(const std::string& path) {
    // Must run before the first text is measured or drawn; the path is read once, and later
    // changes have no effect.
    gFontPath = path;
}

// Call with gTextMutex held. If no face could be loaded, the context keeps the font it had.
static void selectFont(cairo_t* cr, double size) {
    if (cairo_font_face_t* f = face()) cairo_set_font_face(cr, f);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* opt = cairo_font_options_create();
    // With hinting off, glyph shapes and advances are not rounded to whole pixels, so text scales
    // evenly with its size.
    cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, opt);
    cairo_font_options_destroy(opt);
}

double textWidth(cairo_t* cr, const std::string& utf8, double size) {
    std::lock_guard<std::mutex> lock(gTextMutex);
    cairo_save(cr);
    selectFont(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8.c_str(), &ext);
    cairo_restore(cr);
    // The advance, not the inked width, so trailing spaces count.
    return ext.x_advance;
}

void textPath(cairo_t* cr, const std::string& utf8, double x, double baseline, double size,
              Align align) {
    // Measured before the lock is taken, because textWidth locks the same mutex and it is not
    // recursive. With a width of 60 and x = 100, centred text starts at 70 and right-aligned text
    // at 40.
    double w = (align == Align::Left) ? 0 : textWidth(cr, utf8, size);
    std::lock_guard<std::mutex> lock(gTextMutex);
    selectFont(cr, size);
    double startX = align == Align::Left ? x : align == Align::Center ? x - w / 2 : x - w;
    cairo_move_to(cr, startX, baseline);
    cairo_text_path(cr, utf8.c_str());
}

void text(cairo_t* cr, const std::string& utf8, double x, double baseline, double size, Rgb c,
          Align align, double alpha) {
    cairo_save(cr);
    // Drops a path left over by the caller, which the fill would otherwise paint along with the
    // letters.
    cairo_new_path(cr);
    textPath(cr, utf8, x, baseline, size, align);
    setColor(cr, c, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace gen
