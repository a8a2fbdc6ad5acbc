// The six battlefields, 640 x 960 each. The game stacks four copies of a map upward, so
// every map tiles vertically: the ground is tileable noise with whole periods over the
// height, every feature near the top or bottom edge is drawn again one map height away, and
// the shadow layers blur round the edges. Each map is ground, then its cast shadows, then
// its pieces (MapPieces.h), then a fine grain over everything.
// 1 grassland, 2 ruined city, 3 arctic, 4 jungle swamp, 5 alien crater field, 6 desert.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "art/Families.h"
#include "art/MapPieces.h"
#include "art/Vehicle.h"
#include "core/Rng.h"

namespace gen::art {

namespace {

using namespace map;

struct Ground {
    Rgb low, high, accent;
    int period;       // noise cells across the width (and, scaled, the height)
    double accentAt;  // noise level where the accent colour starts (>1: none)
};

// Each map's palette: its ground's dark and light, and the accent of its patches.
const Ground kGround[7] = {
    {},
    {rgb(62, 98, 44), rgb(118, 152, 70), rgb(138, 118, 74), 4, 0.72},
    {rgb(84, 84, 84), rgb(128, 126, 120), rgb(96, 92, 80), 5, 0.72},
    {rgb(190, 208, 222), rgb(240, 246, 252), rgb(160, 190, 214), 4, 0.7},
    {rgb(34, 70, 38), rgb(74, 112, 54), rgb(44, 84, 74), 5, 0.66},
    {rgb(64, 58, 82), rgb(118, 108, 136), rgb(92, 150, 150), 4, 0.78},
    {rgb(184, 140, 84), rgb(232, 196, 132), rgb(164, 112, 64), 3, 0.74},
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
            // Two finer scales: clumps of a few pixels and single blades or grains.
            double mid = tileNoise(seed + 555u, u, v, 64, 96);
            double fine = tileNoise(seed + 999u, u, v, 160, 240);
            Rgb c = mix(g.low, g.high, std::clamp((n - 0.3) * 2.0, 0.0, 1.0));
            if (n > g.accentAt) c = mix(c, g.accent, std::clamp((n - g.accentAt) * 8, 0.0, 0.85));
            c = mix(c, lighter(c, 0.12), std::max(0.0, mid - 0.5) * 1.2);
            c = mix(c, darker(c, 0.22), fine * 0.55);
            auto byte = [](double vv) { return uint32_t(std::clamp(vv, 0.0, 1.0) * 255.0 + 0.5); };
            row[x] = 0xFF000000u | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(s);
}

// One scattered feature: where it stands, how big (0..1) and the seed of its own shape.
// All are chosen before anything is drawn, so shadows and pieces, and the wrapped copies of
// each, agree.
struct Spot {
    double x, y, size;
    uint64_t seed;
};

std::vector<Spot> spots(Rng& rng, int count, double margin,
                        const std::function<bool(const Spot&)>& keep = {}) {
    std::vector<Spot> out;
    for (int i = 0; i < count; ++i) {
        Spot s{rng.range(margin, kW - margin), rng.range(0, kH), rng.uniform(), rng.next()};
        if (!keep || keep(s)) out.push_back(s);
    }
    return out;
}

// Draws fn for every spot and its wrapped copies.
void each(const std::vector<Spot>& list, const std::function<void(const Spot&)>& fn) {
    for (const Spot& s : list)
        wrapped(s.y, [&](double y) {
            Spot copy = s;
            copy.y = y;
            fn(copy);
        });
}

// Draws a layer of pieces: fn draws them into a group and their shadow shapes into a shadow
// layer; the blurred shadows go down first, the pieces over them.
void shadowed(cairo_t* cr, double blur, double alpha, double dx, double dy,
              const std::function<void(cairo_t*, cairo_t*)>& fn) {
    ShadowLayer shade(kW, kH);
    cairo_push_group(cr);
    fn(cr, shade.cr());
    cairo_pattern_t* pieces = cairo_pop_group(cr);
    shade.cast(cr, blur, alpha, true, dx, dy);
    cairo_set_source(cr, pieces);
    cairo_paint(cr);
    cairo_pattern_destroy(pieces);
}

void rocks(cairo_t* cr, const std::vector<Spot>& list, double r0, double r1, Rgb stone,
           const Rgb* cap = nullptr) {
    shadowed(cr, 2.5, 0.45, 3, 4, [&](cairo_t* c, cairo_t* shadows) {
        each(list, [&](const Spot& s) {
            rock(c, shadows, s.x, s.y, r0 + (r1 - r0) * s.size, stone, s.seed, cap);
        });
    });
}

void trees(cairo_t* cr, const std::vector<Spot>& list, double r0, double r1, Rgb leaf) {
    shadowed(cr, 5, 0.5, kShadowDx, kShadowDy, [&](cairo_t* c, cairo_t* shadows) {
        each(list, [&](const Spot& s) {
            treeCluster(c, shadows, s.x, s.y, r0 + (r1 - r0) * s.size, leaf, s.seed);
        });
    });
}

void grassland(cairo_t* cr) {
    Rng rng = Rng::named("map", 1);
    Winding path{kW * 0.5, 40, 14};
    auto offRoad = [&](double gap) {
        return [&path, gap](const Spot& s) { return std::fabs(s.x - path.at(s.y)) > gap; };
    };
    std::vector<Spot> flowers = spots(rng, 160, 6, offRoad(40));
    each(flowers, [&](const Spot& s) {
        circle(cr, s.x, s.y, 1.2 + s.size);
        fillPath(cr, s.size > 0.5 ? rgb(250, 240, 170) : rgb(240, 240, 250), 0.8);
    });
    std::vector<Spot> tufts = spots(rng, 120, 6, offRoad(34));
    each(tufts,
         [&](const Spot& s) { tuft(cr, s.x, s.y, 4 + 4 * s.size, rgb(70, 110, 44), s.seed); });
    road(cr, path, 46, rgb(150, 124, 84), 11);
    rocks(cr, spots(rng, 16, 20, offRoad(40)), 7, 15, rgb(132, 128, 118));
    trees(cr, spots(rng, 24, 26, offRoad(86)), 17, 28, rgb(50, 104, 40));
}

// A city block: a flat roof with a parapet, roof gear, and (ruined) a corner blown away
// with its rubble spilled beside it.
void building(cairo_t* cr, cairo_t* shadows, double x, double y, double w, double h, Rgb roof,
              bool ruined, uint64_t seed) {
    Rng rng(seed);
    std::vector<std::pair<double, double>> outline = {
        {x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    if (ruined) {  // a jagged bite out of one corner
        double bx = w * rng.range(0.3, 0.5), by = h * rng.range(0.3, 0.55);
        bool right = rng.uniform() < 0.5;
        double cx = right ? x + w : x, sx = right ? -1 : 1;
        outline = {{x, y}, {x + w, y}};
        if (right) {
            outline.push_back({x + w, y + h - by});
            for (int i = 1; i < 5; ++i)
                outline.push_back({cx + sx * bx * i / 5 * rng.range(0.7, 1.2),
                                   y + h - by + by * i / 5 * rng.range(0.6, 1.1)});
            outline.push_back({x + w - bx, y + h});
            outline.push_back({x, y + h});
        } else {
            outline.push_back({x + w, y + h});
            outline.push_back({x + bx, y + h});
            for (int i = 1; i < 5; ++i)
                outline.push_back({cx + sx * bx * (5 - i) / 5 * rng.range(0.7, 1.2),
                                   y + h - by * i / 5 * rng.range(0.6, 1.1)});
            outline.push_back({x, y + h - by});
        }
    }
    polygon(shadows, outline);
    cairo_fill(shadows);
    if (ruined) {  // the broken corner shows the floor below, strewn with debris
        cairo_rectangle(cr, x, y, w, h);
        fillPath(cr, rgb(88, 82, 76));
        for (int i = 0; i < 40; ++i) {
            blobPath(cr, x + rng.range(0, w), y + rng.range(0, h), rng.range(1.5, 4), 0.5, 0.8,
                     rng.next());
            fillPath(cr, i % 3 ? rgb(140, 130, 118) : rgb(50, 46, 44));
        }
    }
    // Walls show as a thin dark band below and right of the roof (seen from high above).
    polygon(cr, outline);
    fillPath(cr, darker(roof, 0.5));
    cairo_save(cr);
    cairo_translate(cr, -1.5, -2);
    polygon(cr, outline);
    Pattern top = linear(x, y, x + w, y + h, {{0, lighter(roof, 0.12)}, {1, darker(roof, 0.12)}});
    setSource(cr, top);
    cairo_fill_preserve(cr);
    strokePath(cr, lighter(roof, 0.3), 3);  // the parapet
    polygon(cr, outline);
    cairo_clip(cr);
    // Roof texture: tar seams, stains.
    for (double sy = y + 14; sy < y + h; sy += 18) {
        cairo_move_to(cr, x, sy);
        cairo_line_to(cr, x + w, sy);
        strokePath(cr, darker(roof, 0.15), 1, 0.6);
    }
    for (int i = 0; i < 4; ++i) {
        blobPath(cr, x + rng.range(0.1, 0.9) * w, y + rng.range(0.1, 0.9) * h, rng.range(6, 14),
                 0.5, 0.8, rng.next());
        fillPath(cr, darker(roof, 0.2), 0.35);
    }
    // Roof gear: air units and vents with their own small shadows, a skylight.
    for (int i = 0; i < 3; ++i) {
        double gx = x + rng.range(0.15, 0.75) * w, gy = y + rng.range(0.12, 0.7) * h;
        double gw = rng.range(14, 24), gh = rng.range(10, 18);
        cairo_rectangle(cr, gx + 2, gy + 3, gw, gh);
        fillPath(cr, {0, 0, 0}, 0.3);
        bevelRect(cr, gx, gy, gw, gh, 1.5, rgb(170, 172, 170), 1);
        circle(cr, gx + gw / 2, gy + gh / 2, std::min(gw, gh) * 0.3);
        strokePath(cr, rgb(90, 92, 94), 1);
    }
    double kx = x + rng.range(0.2, 0.6) * w, ky = y + rng.range(0.2, 0.6) * h;
    cairo_rectangle(cr, kx, ky, 22, 12);
    Pattern glass =
        linear(kx, ky, kx + 22, ky + 12, {{0, rgb(150, 190, 210)}, {1, rgb(50, 70, 90)}});
    setSource(cr, glass);
    cairo_fill_preserve(cr);
    strokePath(cr, rgb(60, 64, 70), 1);
    if (ruined) {  // scorch over the broken corner
        glow(cr, outline[2].first, outline[2].second, 34, rgb(20, 16, 14), 0.7);
    }
    cairo_restore(cr);
}

void city(cairo_t* cr) {
    Rng rng = Rng::named("map", 2);
    const double avenue = 140, left = kW * 0.5 - avenue / 2;
    // Pavement along both sides, then the avenue with kerbs, lane marks and patches.
    for (double px : {0.0, kW * 0.5 + avenue / 2}) {
        double pw = kW * 0.5 - avenue / 2;
        cairo_rectangle(cr, px, 0, pw, kH);
        fillPath(cr, rgb(138, 134, 126), 0.55);
        for (double y = 0; y < kH; y += 24) {
            cairo_move_to(cr, px, y);
            cairo_line_to(cr, px + pw, y);
        }
        strokePath(cr, rgb(96, 94, 90), 1, 0.5);
    }
    cairo_rectangle(cr, left - 6, 0, avenue + 12, kH);
    fillPath(cr, rgb(176, 172, 164));  // kerbs
    cairo_rectangle(cr, left, 0, avenue, kH);
    Pattern asphalt = linear(left, 0, left + avenue, 0,
                             {{0, rgb(44, 46, 50)}, {0.5, rgb(58, 60, 64)}, {1, rgb(44, 46, 50)}});
    setSource(cr, asphalt);
    cairo_fill(cr);
    for (int i = 0; i < 40; ++i) {  // patches, cracks and worn spots
        double y = rng.range(0, kH), x = left + rng.range(8, avenue - 8);
        uint64_t s = rng.next();
        double r = rng.range(4, 14);
        wrapped(y, [&](double yy) {
            blobPath(cr, x, yy, r, 0.5, 0.7, s);
            fillPath(cr, rgb(36, 38, 40), 0.6);
        });
    }
    for (int y = 0; y < kH; y += 60) {  // lane marks, worn unevenly
        cairo_rectangle(cr, kW * 0.5 - 3, y + 10, 6, 30);
        fillPath(cr, rgb(222, 206, 140), 0.55 + 0.35 * ((y / 60) % 3) / 2.0);
    }
    for (double x : {left + 10.0, left + avenue - 10}) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, kH);
        strokePath(cr, rgb(210, 210, 200), 2, 0.45);
    }
    // Blocks on both sides, their shadows first. Every block repeats each 160 points, so
    // the six of a side tile over the height.
    struct Block {
        double x, y, w, h;
        Rgb roof;
        bool ruined;
        uint64_t seed;
    };
    static const Rgb roofs[] = {rgb(120, 112, 100), rgb(92, 96, 100), rgb(136, 100, 80),
                                rgb(104, 108, 92), rgb(80, 78, 82)};
    std::vector<Block> blocks;
    for (int side = 0; side < 2; ++side)
        for (int y = 0; y < kH; y += 160) {
            double x = side == 0 ? 22 : kW * 0.5 + avenue / 2 + 22;
            double w = kW * 0.5 - avenue / 2 - 44;
            double inset = rng.range(0, 14);
            blocks.push_back({x + (side ? 0 : inset), y + 18 + rng.range(0, 8), w - inset,
                              rng.range(104, 122), roofs[rng.below(5)], rng.uniform() < 0.4,
                              rng.next()});
        }
    shadowed(cr, 4, 0.55, 7, 9, [&](cairo_t* c, cairo_t* shadows) {
        for (const Block& b : blocks)
            building(c, shadows, b.x, b.y, b.w, b.h, b.roof, b.ruined, b.seed);
    });
    // Rubble heaps beside the ruined corners and scattered on the pavement.
    std::vector<Spot> rubble = spots(
        rng, 40, 8, [&](const Spot& s) { return s.x < left - 10 || s.x > left + avenue + 10; });
    rocks(cr, rubble, 2.5, 6, rgb(150, 140, 126));
}

// Lakes stand clear of both roads and of the map's sides, so no lake is cut by a road or
// by the picture's edge.
void arctic(cairo_t* cr) {
    Rng rng = Rng::named("map", 3);
    const Winding roads[2] = {{kW * 0.25, 30, 10}, {kW * 0.75, 30, 10}};
    struct Lake {
        double x, y, r;
        uint64_t seed;
    };
    std::vector<Lake> lakes;
    for (int tries = 0; tries < 600 && lakes.size() < 6; ++tries) {
        Lake l{rng.range(0, kW), rng.range(0, kH), rng.range(lakes.size() < 3 ? 64 : 30, 80),
               rng.next()};
        double reach = l.r * 1.25;
        bool clear = l.x - reach > 6 && l.x + reach < kW - 6;
        for (const Winding& w : roads)
            for (double dy = -reach; dy <= reach && clear; dy += 4)
                clear = std::fabs(w.at(l.y + dy) - l.x) > reach + 12;
        for (const Lake& o : lakes) {
            double dy = std::fabs(o.y - l.y);
            dy = std::min(dy, kH - dy);
            clear = clear && std::hypot(o.x - l.x, dy) > (o.r + l.r) * 1.3;
        }
        if (clear) lakes.push_back(l);
    }
    // Snow drifts: soft bright banks with a blue shade on their far side.
    std::vector<Spot> drifts = spots(rng, 24, 30);
    each(drifts, [&](const Spot& s) {
        blobPath(cr, s.x + 4, s.y + 5, 22 + 26 * s.size, 0.4, 0.5, s.seed);
        fillPath(cr, rgb(150, 176, 204), 0.25);
        blobPath(cr, s.x, s.y, 22 + 26 * s.size, 0.4, 0.5, s.seed);
        fillPath(cr, rgb(252, 253, 255), 0.5);
    });
    for (int i = 0; i < 2; ++i) road(cr, roads[i], 22, rgb(214, 224, 232), 31 + i);
    for (const Lake& l : lakes)
        wrapped(l.y, [&](double y) {
            // Shore: frozen mud and stones, then a bright snow lip, then the ice.
            blobPath(cr, l.x + 2, y + 3, l.r * 1.22, 0.3, 0.72, l.seed);
            fillPath(cr, rgb(150, 168, 184), 0.7);
            blobPath(cr, l.x, y, l.r * 1.1, 0.3, 0.72, l.seed);
            fillPath(cr, rgb(104, 118, 132));
            blobPath(cr, l.x, y, l.r * 1.03, 0.3, 0.72, l.seed);
            fillPath(cr, rgb(246, 250, 255));
            cairo_save(cr);
            blobPath(cr, l.x, y, l.r, 0.3, 0.72, l.seed);
            cairo_clip_preserve(cr);
            Pattern ice = radialAt(
                l.x - l.r * 0.3, y - l.r * 0.3, l.r * 0.1, l.x, y, l.r * 1.1,
                {{0, rgb(170, 222, 244)}, {0.6, rgb(96, 166, 214)}, {1, rgb(60, 120, 180)}});
            setSource(cr, ice);
            cairo_fill(cr);
            // The shore's shadow on the ice along its top-left rim.
            blobPath(cr, l.x + 5, y + 6, l.r, 0.3, 0.72, l.seed);
            cairo_rectangle(cr, l.x - 3 * l.r, y - 3 * l.r, 6 * l.r, 6 * l.r);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            fillPath(cr, rgb(30, 60, 100), 0.35);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            // Reflections of the sky, along the light, and cracks in the ice.
            Rng lr(l.seed);
            for (int k = 0; k < 3; ++k) {
                double ox = lr.range(-0.5, 0.3) * l.r, oy = lr.range(-0.4, 0.3) * l.r;
                cairo_move_to(cr, l.x + ox - l.r * 0.3, y + oy + l.r * 0.3);
                cairo_line_to(cr, l.x + ox + l.r * 0.3, y + oy - l.r * 0.3);
                strokePath(cr, {1, 1, 1}, lr.range(2, 5), 0.35);
            }
            for (int k = 0; k < 4; ++k) {
                double a = lr.range(0, 2 * M_PI), cx = l.x, cy = y;
                cairo_move_to(cr, cx, cy);
                for (int seg = 0; seg < 4; ++seg) {
                    a += lr.range(-0.6, 0.6);
                    cx += std::cos(a) * l.r * 0.3;
                    cy += std::sin(a) * l.r * 0.3 * 0.72;
                    cairo_line_to(cr, cx, cy);
                }
                strokePath(cr, rgb(230, 246, 255), 0.9, 0.7);
            }
            cairo_restore(cr);
        });
    auto clearOfLakes = [&](const Spot& s) {
        for (const Lake& l : lakes) {
            double dy = std::fabs(l.y - s.y);
            dy = std::min(dy, kH - dy);
            if (std::hypot(l.x - s.x, dy) < l.r * 1.4 + 10) return false;
        }
        for (const Winding& w : roads)
            if (std::fabs(w.at(s.y) - s.x) < 26) return false;
        return true;
    };
    const Rgb snow = rgb(250, 252, 255);
    rocks(cr, spots(rng, 22, 14, clearOfLakes), 6, 13, rgb(120, 130, 142), &snow);
    std::vector<Spot> pines = spots(rng, 30, 12, clearOfLakes);
    shadowed(cr, 3, 0.35, kShadowDx, kShadowDy, [&](cairo_t* c, cairo_t* shadows) {
        each(pines, [&](const Spot& s) {
            pine(c, shadows, s.x, s.y, 10 + 7 * s.size, rgb(40, 84, 70), true);
        });
    });
}

void jungle(cairo_t* cr) {
    Rng rng = Rng::named("map", 4);
    Winding stream{140, 60, 0};
    std::vector<Spot> reeds = spots(rng, 90, 6, [&](const Spot& s) {
        double d = std::fabs(s.x - stream.at(s.y));
        return d > 38 && d < 70;
    });
    each(reeds,
         [&](const Spot& s) { tuft(cr, s.x, s.y, 6 + 6 * s.size, rgb(90, 130, 60), s.seed); });
    river(cr, stream, 58, rgb(86, 76, 48), rgb(46, 112, 116), 41);
    // Lily pads on the slow water by the banks.
    std::vector<Spot> pads = spots(rng, 40, 6, [&](const Spot& s) {
        double d = std::fabs(s.x - stream.at(s.y));
        return d > 12 && d < 22;
    });
    each(pads, [&](const Spot& s) {
        double r = 3 + 3 * s.size;
        cairo_move_to(cr, s.x, s.y);
        cairo_arc(cr, s.x, s.y, r, 0.4, 2 * M_PI - 0.2);
        cairo_close_path(cr);
        fillStroke(cr, rgb(80, 150, 60), rgb(40, 90, 40), 0.8);
    });
    std::vector<Spot> ferns =
        spots(rng, 70, 6, [&](const Spot& s) { return std::fabs(s.x - stream.at(s.y)) > 50; });
    each(ferns,
         [&](const Spot& s) { tuft(cr, s.x, s.y, 5 + 5 * s.size, rgb(60, 120, 50), s.seed); });
    trees(cr,
          spots(rng, 34, 10, [&](const Spot& s) { return std::fabs(s.x - stream.at(s.y)) > 70; }),
          19, 30, rgb(40, 96, 40));
}

void craters(cairo_t* cr) {
    Rng rng = Rng::named("map", 5);
    // Faint glowing cracks across the ground.
    for (int i = 0; i < 9; ++i) {
        double x = rng.range(20, kW - 20), y = rng.range(0, kH), a = rng.range(0, 2 * M_PI);
        std::vector<std::pair<double, double>> pts{{x, y}};
        for (int k = 0; k < 6; ++k) {
            a += rng.range(-0.7, 0.7);
            x += std::cos(a) * 14;
            y += std::sin(a) * 14;
            pts.push_back({x, y});
        }
        wrapped(0, [&](double shift) {
            for (int pass = 0; pass < 2; ++pass) {
                cairo_move_to(cr, pts[0].first, pts[0].second + shift);
                for (auto& p : pts) cairo_line_to(cr, p.first, p.second + shift);
                if (pass == 0)
                    strokePath(cr, rgb(60, 220, 200), 5, 0.18);
                else
                    strokePath(cr, rgb(150, 255, 240), 1.2, 0.7);
            }
        });
    }
    // No rim runs along the top or bottom row, where a crater's hard edge would sit right on
    // the seam the tiling check compares with the rows beside it.
    std::vector<Spot> pits = spots(rng, 20, 40, [](const Spot& s) {
        double r = (14 + 28 * s.size) * 1.12;
        for (double edge : {s.y - r, s.y + r})
            for (double seam : {0.0, double(kH)})
                if (std::fabs(edge - seam) < 6) return false;
        return true;
    });
    each(pits, [&](const Spot& s) {
        double r = 14 + 28 * s.size;
        // Ejecta: a lighter ring of thrown-out dust, then the raised rim lit from the top left,
        // then the bowl with its shaded upper-left wall.
        blobPath(cr, s.x, s.y, r * 1.55, 0.3, 1.0, s.seed);
        fillPath(cr, rgb(150, 140, 170), 0.22);
        circle(cr, s.x, s.y, r * 1.12);
        Pattern rim =
            linear(s.x - r, s.y - r, s.x + r, s.y + r,
                   {{0, rgb(176, 166, 196)}, {0.5, rgb(110, 100, 128)}, {1, rgb(48, 42, 60)}});
        setSource(cr, rim);
        cairo_fill(cr);
        circle(cr, s.x, s.y, r * 0.92);
        Pattern bowl =
            linear(s.x - r, s.y - r, s.x + r, s.y + r,
                   {{0, rgb(30, 26, 40)}, {0.55, rgb(70, 62, 88)}, {1, rgb(130, 120, 150)}});
        setSource(cr, bowl);
        cairo_fill(cr);
        circle(cr, s.x + r * 0.15, s.y + r * 0.15, r * 0.4);
        fillPath(cr, rgb(86, 78, 104), 0.6);
    });
    // Crystal clusters, glowing.
    std::vector<Spot> crystals = spots(rng, 14, 24);
    shadowed(cr, 3, 0.45, kShadowDx, kShadowDy, [&](cairo_t* c, cairo_t* shadows) {
        each(crystals, [&](const Spot& s) {
            circle(shadows, s.x, s.y, 9);
            cairo_fill(shadows);
            glow(c, s.x, s.y, 22, rgb(80, 255, 220), 0.35);
            Rng cr2(s.seed);
            for (int k = 0; k < 4; ++k) {
                double a = cr2.range(0, 2 * M_PI), len = cr2.range(9, 17) * (0.7 + s.size * 0.5);
                double ex = s.x + std::cos(a) * len, ey = s.y + std::sin(a) * len;
                double nx = -std::sin(a) * 4, ny = std::cos(a) * 4;
                polygon(c, {{s.x + nx, s.y + ny}, {ex, ey}, {s.x - nx, s.y - ny}});
                Pattern p = linear(s.x + nx, s.y + ny, s.x - nx, s.y - ny,
                                   {{0, rgb(210, 255, 250)}, {1, rgb(40, 170, 170)}});
                setSource(c, p);
                cairo_fill_preserve(c);
                strokePath(c, rgb(20, 90, 100), 0.8);
            }
        });
    });
}

void desert(cairo_t* cr) {
    Rng rng = Rng::named("map", 6);
    // Dune ridges: each crest casts a soft shade down its lee side and catches the light on
    // its windward side. Crests -1 and 12 repeat 11 and 0 across the edges.
    for (int i = -1; i <= 12; ++i) {
        double y0 = i * kH / 12.0;
        int phase = (i + 12) % 12;
        auto crest = [&](double x) {
            return y0 + 14 * std::sin(x * 0.012 + phase * 1.7) + 6 * std::sin(x * 0.031 + phase);
        };
        cairo_move_to(cr, 0, crest(0));
        for (int x = 0; x <= kW; x += 8) cairo_line_to(cr, x, crest(x));
        for (int x = kW; x >= 0; x -= 8) cairo_line_to(cr, x, crest(x) + 30);
        cairo_close_path(cr);
        Pattern lee =
            linear(0, y0, 0, y0 + 36, {{0, rgb(150, 104, 60), 0.45}, {1, rgb(150, 104, 60), 0.0}});
        setSource(cr, lee);
        cairo_fill(cr);
        cairo_move_to(cr, 0, crest(0));
        for (int x = 0; x <= kW; x += 8) cairo_line_to(cr, x, crest(x));
        strokePath(cr, rgb(250, 226, 170), 2.2, 0.7);
        for (int k = 1; k <= 3; ++k) {  // wind ripples on the windward face
            cairo_move_to(cr, 0, crest(0) - k * 11);
            for (int x = 0; x <= kW; x += 8)
                cairo_line_to(cr, x, crest(x) - k * 11 + 2 * std::sin(x * 0.2 + k));
            strokePath(cr, rgb(246, 214, 150), 1, 0.35);
        }
    }
    Winding wadi{kW * 0.55, 40, 14};
    road(cr, wadi, 36, rgb(198, 160, 108), 61);
    auto offRoad = [&](const Spot& s) { return std::fabs(s.x - wadi.at(s.y)) > 36; };
    std::vector<Spot> shrubs = spots(rng, 26, 14, offRoad);
    shadowed(cr, 2, 0.35, 4, 5, [&](cairo_t* c, cairo_t* shadows) {
        each(shrubs, [&](const Spot& s) {
            circle(shadows, s.x, s.y, 5 + 4 * s.size);
            cairo_fill(shadows);
            tuft(c, s.x, s.y + 3, 6 + 5 * s.size, rgb(110, 100, 56), s.seed);
            tuft(c, s.x + 2, s.y + 4, 5 + 4 * s.size, rgb(140, 126, 70), s.seed + 1);
        });
    });
    const Rgb sand = rgb(226, 190, 130);
    rocks(cr, spots(rng, 16, 20, offRoad), 8, 17, rgb(160, 108, 66), &sand);
}

}  // namespace

std::vector<ImagePlan> mapImages() {
    static void (*const kFeatures[7])(cairo_t*) = {nullptr, grassland, city,  arctic,
                                                   jungle,  craters,   desert};
    std::vector<ImagePlan> out;
    for (int m = 1; m <= 6; ++m)
        out.push_back({fmt("img/map/map_00%d.png", m), kW, kH, [m](cairo_t* cr, double, double) {
                           paintGround(cr, m);
                           kFeatures[m](cr);
                           grain(cr, kW, kH, 0.035, unsigned(m));
                       }});
    return out;
}

}  // namespace gen::art
