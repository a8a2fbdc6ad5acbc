// Frame-animated explosions and the missile exhaust. Each frame is computed per pixel from
// tileable noise: a fireball whose radius grows with an ease-out while its heat falls from
// white through yellow, orange and red to smoke, and whose opacity fades out over the last
// frames. Style 0: shell impact ("explode_A"); 1: smoky blast of a falling headquarters
// ("explode_B"); 2: big destruction blast with debris sparks ("explode_C"). The game plays
// them at 0.03 s a frame.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Families.h"
#include "art/Vehicle.h"
#include "core/Rng.h"

namespace gen::art {

namespace {

// One colour stop; heatColor needs its stops in rising order of at, starting at 0 and ending at 1.
struct Ramp {
    double at;
    Rgb c;
};

// Finds the first stop at or above the heat and blends from the one before it. A heat of 0.48 lies
// between 0.38 and 0.58, so it gives an even mix of red and orange. Clamping first lets callers
// pass heat below 0 or above 1.
Rgb heatColor(double h) {
    static const Ramp ramp[] = {{0.0, rgb(40, 36, 34)},   {0.2, rgb(90, 60, 50)},
                                {0.38, rgb(200, 50, 20)}, {0.58, rgb(255, 130, 20)},
                                {0.8, rgb(255, 220, 90)}, {1.0, rgb(255, 255, 235)}};
    h = std::clamp(h, 0.0, 1.0);
    for (size_t i = 1; i < std::size(ramp); ++i)
        if (h <= ramp[i].at)
            return mix(ramp[i - 1].c, ramp[i].c,
                       (h - ramp[i - 1].at) / (ramp[i].at - ramp[i - 1].at));
    return ramp[std::size(ramp) - 1].c;
}

// Eases from 0 at e0 to 1 at e1 with no slope at either end; a quarter of the way gives about
// 0.16. The two edges must differ, or it divides by zero.
double smooth(double e0, double e1, double x) {
    double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// grow0 is the starting share of the full radius, and heat runs from heat0 to heatEnd. smokeBias
// cools the places where the noise is low, and fadeStart is the time, from 0 to 1, at which the
// fade begins.
struct Params {
    double grow0, heat0, heatEnd, smokeBias, fadeStart;
};

const Params kStyles[3] = {
    {0.22, 1.25, 0.05, 0.0, 0.45},  // A: quick hot flash
    {0.35, 0.85, 0.0, 0.35, 0.35},  // B: smoky
    {0.18, 1.35, 0.1, 0.1, 0.55},   // C: big and long
};

// Time t must lie in 0..1 and style in 0..2. Half way through, the growth is already at 0.78, so
// most of the expansion comes early. At t = 1 the fade, ring and sparks have all reached zero,
// which leaves the last frame fully transparent.
void fireball(cairo_t* cr, int W, int H, double t, int style, unsigned seed) {
    const Params& p = kStyles[style];
    double grow = 1 - std::pow(1 - t, 2.2);
    double r = (W / 2.0 - 2) * (p.grow0 + (1 - p.grow0) * grow);
    double heat = p.heat0 + (p.heatEnd - p.heat0) * std::pow(t, 1.15);
    double fade = t < p.fadeStart ? 1.0 : 1.0 - smooth(p.fadeStart, 1.0, t);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    double cx = W / 2.0, cy = H / 2.0;
    for (int y = 0; y < H; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < W; ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double d = std::sqrt(dx * dx + dy * dy) / r;
            // Skips the costly noise well outside the ball: with noise up to 1 the ragged edge
            // reaches no further than 1.25.
            if (d > 1.6) {
                row[x] = 0;
                continue;
            }
            // Noise drifts outward as the ball grows, so frames animate rather than scale.
            double n = fbm(seed, x / double(W) + t * 0.15, y / double(H) - t * 0.1, 4, 4);
            // Noise moves the rim in and out. At 0.5 the edge is 1.0, and density falls from full
            // at 0.86 of the radius to nothing at 1.0.
            double edge = 0.75 + 0.5 * n;
            double density = 1.0 - smooth(edge * 0.86, edge, d);
            if (density <= 0.001) {
                row[x] = 0;
                continue;
            }
            // Heat drops from the centre outwards and varies with the noise, so the rim turns to
            // smoke first.
            double h = heat * (1.3 - d * 0.95) * (0.7 + 0.6 * n) - p.smokeBias * (1 - n);
            Rgb c = heatColor(h);
            double a =
                std::clamp(density * fade * (0.55 + 0.45 * std::min(1.0, h * 2 + 0.3)), 0.0, 1.0);
            auto byte = [](double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
            // This surface format holds alpha in the top byte and expects colours already
            // multiplied by it; unmultiplied values would blend too bright.
            row[x] = (byte(a) << 24) | (byte(c.r * a) << 16) | (byte(c.g * a) << 8) | byte(c.b * a);
        }
    }
    // Cairo must be told that the pixels were written directly before it draws from the surface
    // again.
    cairo_surface_mark_dirty(s);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(s);

    // Shock ring in the first half.
    if (t < 0.5 && style != 1) {
        // The ring reaches full size just as its opacity hits zero at t = 0.5, so it does not
        // vanish abruptly.
        double rr = (W / 2.0 - 2) * (0.3 + 0.7 * std::sqrt(t / 0.5));
        circle(cr, cx, cy, rr);
        strokePath(cr, rgb(255, 240, 200), 2.0 * (1 - t), 0.6 * (1 - t / 0.5));
    }
    // Sparks and debris flying out.
    int sparks = style == 2 ? 14 : style == 0 ? 8 : 0;
    // Reseeding alike in every frame gives each spark the same angle and speed throughout, so it
    // flies in a straight line instead of jumping about.
    Rng rng(seed * 31u + 7u);
    for (int i = 0; i < sparks; ++i) {
        double a = rng.range(0, 2 * M_PI), speed = rng.range(0.55, 1.0);
        // Sparks stop moving at t = 0.625 and are gone by about 0.77, their tails shortening
        // meanwhile.
        double d0 = (W / 2.0 - 4) * speed * std::min(1.0, t * 1.6), len = 3 + 6 * (1 - t);
        double alpha = std::max(0.0, 1 - t * 1.3);
        if (alpha <= 0) continue;
        cairo_move_to(cr, cx + std::cos(a) * d0, cy + std::sin(a) * d0);
        cairo_line_to(cr, cx + std::cos(a) * (d0 - len), cy + std::sin(a) * (d0 - len));
        setColor(cr, rgb(255, 230, 150), alpha);
        cairo_set_line_width(cr, style == 2 ? 2.0 : 1.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

// Length is the share of the space below top that the flame fills. Three layers hang from the same
// top, each shorter and narrower, going from orange outside to near white inside, so they must be
// painted in that order.
void flame(cairo_t* cr, double w, double h, double length, unsigned seed) {
    double cx = w / 2, top = h * 0.42;
    double bottom = top + (h - top) * length;
    for (int layer = 0; layer < 3; ++layer) {
        double k = 1.0 - layer * 0.3;
        double fw = w * 0.42 * k, fb = top + (bottom - top) * k;
        cairo_move_to(cr, cx - fw * 0.5, top);
        cairo_curve_to(cr, cx - fw, top + (fb - top) * 0.3, cx - fw * 0.2, fb - 6, cx, fb);
        cairo_curve_to(cr, cx + fw * 0.2, fb - 6, cx + fw, top + (fb - top) * 0.3, cx + fw * 0.5,
                       top);
        cairo_close_path(cr);
        static const Rgb colors[3] = {rgb(255, 110, 30), rgb(255, 200, 80), rgb(255, 255, 230)};
        Pattern p = linear(0, top, 0, fb,
                           {{0, colors[layer]}, {0.7, colors[layer], 0.8}, {1, colors[layer], 0}});
        setSource(cr, p);
        cairo_fill(cr);
    }
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) {
        double y = top + rng.range(0.2, 0.9) * (bottom - top);
        glow(cr, cx + rng.range(-3, 3), y, rng.range(2, 4), rgb(255, 200, 120), 0.6);
    }
    glow(cr, cx, top + 2, w * 0.3, rgb(200, 230, 255), 0.9);
}

}  // namespace

// Files are numbered from 1 while t runs from 0 to 1. The count must be at least 2, since 1 would
// divide zero by zero. The name seeds the noise, so the frames of one blast share a pattern, and
// as it becomes part of a format string it must not contain a percent sign.
std::vector<FramePlan> explosionFrames(const std::string& name, int count, int size, int style) {
    std::vector<FramePlan> out;
    unsigned seed = unsigned(Rng::hash(name));
    for (int i = 1; i <= count; ++i) {
        double t = (i - 1) / double(count - 1);
        out.push_back({fmt((name + "_%d.png").c_str(), i), size, size,
                       [t, style, seed](cairo_t* cr, double w, double h) {
                           fireball(cr, int(w), int(h), t, style, seed);
                       }});
    }
    return out;
}

// The two frames differ in length and seed: the tip sits at about 81.6 in the first and 74.3 in
// the second, so alternating them makes the exhaust flicker.
std::vector<FramePlan> plainFireFrames() {
    return {
        {"plainFire_0.png", 40, 84,
         [](cairo_t* cr, double w, double h) { flame(cr, w, h, 0.95, 3); }},
        {"plainFire_1.png", 40, 84,
         [](cairo_t* cr, double w, double h) { flame(cr, w, h, 0.8, 4); }},
    };
}

}  // namespace gen::art
