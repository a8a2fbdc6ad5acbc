// The six battlefields, 640 x 960 each. The game stacks four copies of a map upward, so
// every map tiles vertically: the ground is tileable noise with whole periods over the
// height, and every feature near the top or bottom edge is drawn again one map height away.
// 1 grassland, 2 ruined city, 3 arctic, 4 jungle swamp, 5 alien crater field, 6 desert.
#include <cmath>
#include <functional>

#include "art/Families.h"
#include "art/Vehicle.h"
#include "core/Rng.h"

namespace gen::art {

namespace {

constexpr int kW = 640, kH = 960;

struct Ground {
    Rgb low, high, accent;
    int period;       // noise cells across the width (and, scaled, the height)
    double accentAt;  // noise level where the accent colour starts (>1: none)
};

const Ground kGround[7] = {
    {},
    {rgb(52, 86, 40), rgb(104, 140, 62), rgb(124, 104, 70), 4, 0.72},
    {rgb(70, 72, 74), rgb(118, 116, 110), rgb(60, 64, 60), 5, 0.75},
    {rgb(178, 200, 214), rgb(236, 244, 250), rgb(110, 170, 210), 4, 0.7},
    {rgb(22, 54, 30), rgb(56, 96, 44), rgb(30, 70, 76), 5, 0.66},
    {rgb(46, 44, 60), rgb(96, 90, 110), rgb(80, 200, 190), 4, 0.8},
    {rgb(170, 126, 72), rgb(222, 184, 118), rgb(150, 96, 52), 3, 0.74},
};

void paintGround(cairo_t* cr, int map) {
    const Ground& g = kGround[map];
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    unsigned seed = unsigned(map * 977);
    int px = g.period, py = g.period * kH / kW;  // whole periods both ways
    for (int y = 0; y < kH; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < kW; ++x) {
            double u = double(x) / kW, v = double(y) / kH;
            double n = 0, amp = 0.5, norm = 0;
            for (int o = 0; o < 5; ++o) {
                int f = 1 << o;
                n += amp * tileNoise(seed + o * 131u, u, v, px * f, py * f);
                norm += amp;
                amp *= 0.5;
            }
            n /= norm;
            double fine = tileNoise(seed + 999u, u, v, 160, 240);
            Rgb c = mix(g.low, g.high, std::clamp((n - 0.3) * 2.0, 0.0, 1.0));
            if (n > g.accentAt) c = mix(c, g.accent, std::clamp((n - g.accentAt) * 8, 0.0, 0.85));
            c = mix(c, darker(c, 0.25), fine * 0.5);
            auto byte = [](double vv) { return uint32_t(std::clamp(vv, 0.0, 1.0) * 255.0 + 0.5); };
            row[x] = 0xFF000000u | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(s);
}

// Draws fn at y and again one map height above and below: the copies that fall outside the
// picture are clipped away, the ones that cross an edge finish what the other edge began.
void wrapped(double y, const std::function<void(double)>& fn) {
    for (double shift : {-double(kH), 0.0, double(kH)}) fn(y + shift);
}

// A winding path the full height; its wave has whole periods over the map, so it tiles. It
// runs a little past both edges so its ends, cut by the picture's edge, meet its other end.
void windingPath(cairo_t* cr, double x, double amp1, double amp3) {
    constexpr int kOver = 64;
    for (int y = -kOver; y <= kH + kOver; y += 8) {
        double px = x + amp1 * std::sin(2 * M_PI * y / kH) + amp3 * std::sin(6 * M_PI * y / kH);
        if (y == -kOver)
            cairo_move_to(cr, px, y);
        else
            cairo_line_to(cr, px, y);
    }
}

void dirtRoad(cairo_t* cr, double x, Rgb c, double width) {
    windingPath(cr, x, 40, 14);
    strokePath(cr, darker(c, 0.2), width + 8, 0.6);
    windingPath(cr, x, 40, 14);
    strokePath(cr, c, width, 0.85);
}

// A rock's outline comes from its own seed, so each copy of a wrapped rock is the same rock.
void rock(cairo_t* cr, double x, double y, double r, Rgb c, uint64_t seed) {
    Rng rng(seed);
    cairo_new_sub_path(cr);
    for (int i = 0; i < 7; ++i) {
        double a = i * 2 * M_PI / 7, rr = r * rng.range(0.7, 1.1);
        cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr * 0.8);
    }
    cairo_close_path(cr);
    Pattern p = linear(x - r, y - r, x + r, y + r, {{0, lighter(c, 0.3)}, {1, darker(c, 0.4)}});
    setSource(cr, p);
    cairo_fill_preserve(cr);
    strokePath(cr, darker(c, 0.6), 1);
}

void tree(cairo_t* cr, double x, double y, double r, Rgb c) {
    circle(cr, x + r * 0.25, y + r * 0.3, r);
    fillPath(cr, {0, 0, 0}, 0.3);
    for (int i = 0; i < 3; ++i) {
        double k = 1 - i * 0.28;
        circle(cr, x - i * r * 0.1, y - i * r * 0.12, r * k);
        fillPath(cr, lighter(c, i * 0.12));
    }
}

// One scattered feature: where it stands and what it is made of. Sizes and shapes are
// chosen from this before it is drawn, so its wrapped copies match.
struct Spot {
    double x, y;
    double size;    // 0..1, scaled by each feature to its own range
    uint64_t seed;  // for shapes with their own jitter
};

void features(cairo_t* cr, int map) {
    Rng rng = Rng::named("map", uint64_t(map));
    auto scatter = [&](int count, double margin, const std::function<void(const Spot&)>& fn) {
        for (int i = 0; i < count; ++i) {
            Spot spot{rng.range(margin, kW - margin), rng.range(0, kH), rng.uniform(), rng.next()};
            wrapped(spot.y, [&](double yy) {
                Spot copy = spot;
                copy.y = yy;
                fn(copy);
            });
        }
    };
    switch (map) {
        case 1: {
            dirtRoad(cr, kW * 0.5, rgb(140, 116, 78), 46);
            scatter(26, 20, [&](const Spot& s) {
                if (std::fabs(s.x - kW * 0.5) > 90)
                    tree(cr, s.x, s.y, 14 + 9 * s.size, rgb(40, 90, 36));
            });
            scatter(14, 20, [&](const Spot& s) {
                rock(cr, s.x, s.y, 8 + 7 * s.size, rgb(120, 118, 110), s.seed);
            });
            break;
        }
        case 2: {
            // City blocks: asphalt avenue, ruined building footprints, rubble.
            cairo_rectangle(cr, kW * 0.5 - 70, 0, 140, kH);
            fillPath(cr, rgb(50, 52, 56));
            for (int y = 0; y < kH; y += 60) {
                cairo_rectangle(cr, kW * 0.5 - 3, y + 10, 6, 30);
                fillPath(cr, rgb(220, 210, 160), 0.8);
            }
            for (int side = 0; side < 2; ++side)
                for (int y = 0; y < kH; y += 160) {
                    double x = side == 0 ? 30 : kW * 0.5 + 100;
                    double w = kW * 0.5 - 130;
                    chamfer(cr, x, y + 20, w, 120, 6);
                    fillPath(cr, rgb(86, 80, 74));
                    chamfer(cr, x + 8, y + 28, w - 16, 104, 4);
                    fillPath(cr, rgb(60, 56, 52));
                    for (int k = 0; k < 6; ++k) {
                        cairo_rectangle(cr, x + 12 + rng.range(0, w - 30),
                                        y + 34 + rng.range(0, 80), rng.range(6, 18),
                                        rng.range(4, 12));
                        fillPath(cr, rgb(110, 104, 96));
                    }
                }
            break;
        }
        case 3: {
            scatter(8, 60, [&](const Spot& s) {
                ellipse(cr, s.x, s.y, 50 + 30 * s.size, 30 + 20 * s.size);
                Pattern p =
                    radial(s.x, s.y, 4, 70, {{0, rgb(150, 210, 240)}, {1, rgb(90, 160, 210)}});
                setSource(cr, p);
                cairo_fill_preserve(cr);
                strokePath(cr, {1, 1, 1}, 2, 0.8);
            });
            scatter(20, 16, [&](const Spot& s) {
                rock(cr, s.x, s.y, 7 + 8 * s.size, rgb(200, 214, 226), s.seed);
            });
            for (int i = 0; i < 2; ++i) dirtRoad(cr, kW * (0.3 + 0.4 * i), rgb(210, 226, 236), 20);
            break;
        }
        case 4: {
            // A river meanders down, with jungle on both banks.
            windingPath(cr, 140, 60, 0);
            strokePath(cr, rgb(30, 80, 90), 60, 0.9);
            windingPath(cr, 140, 60, 0);
            strokePath(cr, rgb(60, 130, 130), 30, 0.5);
            scatter(40, 10,
                    [&](const Spot& s) { tree(cr, s.x, s.y, 16 + 10 * s.size, rgb(24, 70, 30)); });
            break;
        }
        case 5: {
            scatter(22, 30, [&](const Spot& s) {
                double r = 16 + 30 * s.size;
                circle(cr, s.x, s.y, r);
                Pattern p = radialAt(
                    s.x + r * 0.3, s.y + r * 0.3, 1, s.x, s.y, r,
                    {{0, rgb(30, 28, 40)}, {0.8, rgb(60, 56, 76)}, {1, rgb(120, 116, 140)}});
                setSource(cr, p);
                cairo_fill(cr);
            });
            scatter(10, 20, [&](const Spot& s) {
                glow(cr, s.x, s.y, 14, rgb(80, 255, 220), 0.6);
                star(cr, s.x, s.y, 6, 2, 4);
                fillPath(cr, rgb(190, 255, 240));
            });
            break;
        }
        default: {
            // Dunes: soft bands with ripples, a dry riverbed, a few rocks.
            for (int i = -1; i <= 12; ++i) {  // bands -1 and 12 repeat 11 and 0 across the edges
                double y0 = i * kH / 12.0;
                int phase = (i + 12) % 12;
                cairo_move_to(cr, 0, y0);
                for (int x = 0; x <= kW; x += 10)
                    cairo_line_to(cr, x, y0 + 12 * std::sin(x * 0.02 + phase));
                strokePath(cr, rgb(240, 210, 150), 3, 0.35);
            }
            dirtRoad(cr, kW * 0.55, rgb(190, 150, 100), 36);
            scatter(16, 20, [&](const Spot& s) {
                rock(cr, s.x, s.y, 9 + 10 * s.size, rgb(150, 100, 60), s.seed);
            });
        }
    }
}

}  // namespace

std::vector<ImagePlan> mapImages() {
    std::vector<ImagePlan> out;
    for (int map = 1; map <= 6; ++map)
        out.push_back(
            {fmt("img/map/map_00%d.png", map), kW, kH, [map](cairo_t* cr, double, double) {
                 paintGround(cr, map);
                 features(cr, map);
             }});
    return out;
}

}  // namespace gen::art
