// Frame-animated explosions and the missile exhaust. Each frame is computed per pixel from
// tileable noise: a billowing fireball whose radius grows with an ease-out; its fire burns
// from white through yellow, orange and red and gives way, rim first, to smoke lit from the
// top left, and the cloud fades out over the last frames. Style 0: shell impact ("explode_A"); 1:
// smoky blast of a falling headquarters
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

struct Params {
    double grow0;     // starting radius, as a share of the frame's
    double heat0;     // how hot the ball starts
    double fireLife;  // share of the run the fire lasts before only smoke is left
    double smoke;     // how dark and dense the smoke is (0..1)
    double fadeStart;
};

const Params kStyles[3] = {
    {0.25, 1.3, 0.55, 0.55, 0.5},  // A: quick hot flash, a puff of smoke
    {0.35, 1.0, 0.6, 0.9, 0.55},   // B: the headquarters' fall: fire in a heavy pall
    {0.18, 1.4, 0.7, 0.75, 0.6},   // C: big and long, with debris
};

void fireball(cairo_t* cr, int W, int H, double t, int style, unsigned seed) {
    const Params& p = kStyles[style];
    double grow = 1 - std::pow(1 - t, 2.4);
    double r = (W / 2.0 - 2) * (p.grow0 + (1 - p.grow0) * grow);
    // Fire burns out from the rim inward while smoke takes over; the whole cloud fades last.
    double fire = 1.0 - smooth(0.05, p.fireLife, t);
    double fade = t < p.fadeStart ? 1.0 : 1.0 - smooth(p.fadeStart, 1.0, t);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    double cx = W / 2.0, cy = H / 2.0;
    // Billows: noise that drifts outward as the ball grows, so frames animate, not scale.
    auto billow = [&](double x, double y) {
        return fbm(seed, x / double(W) * 0.8 + t * 0.12, y / double(H) * 0.8 - t * 0.16, 5, 4);
    };
    const Rgb smokeDark = mix(rgb(70, 62, 56), rgb(34, 30, 30), p.smoke);
    const Rgb smokeLit = mix(rgb(170, 160, 148), rgb(110, 102, 96), p.smoke);
    for (int y = 0; y < H; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < W; ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double d = std::sqrt(dx * dx + dy * dy) / r;
            if (d > 1.7) {
                row[x] = 0;
                continue;
            }
            double n = billow(x, y);
            double edge = 0.72 + 0.55 * n;
            double density = 1.0 - smooth(edge * 0.82, edge, d);
            if (density <= 0.001) {
                row[x] = 0;
                continue;
            }
            // Smoke lit from the top left: the billow's slope toward the light.
            double puff = fbm(seed + 3u, x / double(W) + t * 0.2, y / double(H) - t * 0.25, 9, 3);
            double slope = billow(x - 2, y - 2) - billow(x + 2, y + 2);
            double lit =
                std::clamp(0.45 + slope * 8 + (puff - 0.5) * 0.5 + (0.5 - d) * 0.3, 0.0, 1.0);
            Rgb smokeColor = mix(smokeDark, smokeLit, lit);
            // Tongues of flame and dark pockets where the fire is already smoking.
            double heat = p.heat0 * fire * (1.25 - d) * (0.3 + 0.8 * n + 0.7 * puff);
            double flame = smooth(0.22, 0.42, heat);
            Rgb c = mix(smokeColor, heatColor(heat), flame);
            double a = std::clamp(density * fade * (0.8 + 0.2 * flame), 0.0, 1.0);
            auto byte = [](double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
            row[x] = (byte(a) << 24) | (byte(c.r * a) << 16) | (byte(c.g * a) << 8) | byte(c.b * a);
        }
    }
    cairo_surface_mark_dirty(s);
    // The first frames light up the ground round the blast.
    if (t < 0.3) glow(cr, cx, cy, W * 0.42, rgb(255, 200, 110), 0.45 * (1 - t / 0.3));
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(s);

    // Shock ring in the first frames.
    if (t < 0.3 && style != 1) {
        double rr = (W / 2.0 - 2) * (0.3 + 0.7 * std::sqrt(t / 0.3));
        circle(cr, cx, cy, rr);
        strokePath(cr, rgb(255, 240, 200), 2.0 * (1 - t), 0.5 * (1 - t / 0.3));
    }
    // Sparks, and (the big blast) dark debris flying out.
    int sparks = style == 2 ? 14 : style == 0 ? 8 : 6;
    Rng rng(seed * 31u + 7u);
    for (int i = 0; i < sparks; ++i) {
        double a = rng.range(0, 2 * M_PI), speed = rng.range(0.55, 1.0);
        double d0 = (W / 2.0 - 4) * speed * std::min(1.0, t * 1.6), len = 3 + 6 * (1 - t);
        double alpha = std::max(0.0, 1 - t * 1.3);
        if (alpha <= 0) continue;
        cairo_move_to(cr, cx + std::cos(a) * d0, cy + std::sin(a) * d0);
        cairo_line_to(cr, cx + std::cos(a) * (d0 - len), cy + std::sin(a) * (d0 - len));
        setColor(cr, rgb(255, 230, 150), alpha);
        cairo_set_line_width(cr, style == 2 ? 2.0 : 1.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        if (style != 0 && i % 2 == 0 && t > 0.08) {
            double dd = d0 * 1.05;
            cairo_save(cr);
            cairo_translate(cr, cx + std::cos(a) * dd, cy + std::sin(a) * dd);
            cairo_rotate(cr, a + t * 6);
            cairo_rectangle(cr, -2.5, -1.5, 5, 3);
            setColor(cr, rgb(40, 34, 30), std::min(1.0, alpha * 1.5));
            cairo_fill(cr);
            cairo_restore(cr);
        }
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
