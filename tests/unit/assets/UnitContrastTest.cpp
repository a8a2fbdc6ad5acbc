// Every unit must read against every battlefield. A unit's edge is measured where the eye
// finds it: the outer two pixels of its silhouette (alpha at least half), with the unit laid
// on the map's own ground at spread-out places (roads, lakes and buildings included). The
// score is the mean CIE76 colour difference (delta E) over that rim between the picture
// with the unit and the bare ground it covers; a family's score on a map is its worst
// member's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "AssetPixels.h"

namespace fs = std::filesystem;
using namespace assets_test;

namespace {

const fs::path kAssets = TA_ASSET_DIR;

// A unit rim closer than this to its ground is lost at a glance: delta E 2 is the smallest
// difference seen side by side, 25 that of a dark-green tank against dark-green forest only
// once it has its ring.
constexpr double kMinEdgeContrast = 25.0;

struct Lab {
    double l, a, b;
};

Lab toLab(double r, double g, double b) {
    auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    double R = linear(r), G = linear(g), B = linear(b);
    double X = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047;
    double Y = 0.2126 * R + 0.7152 * G + 0.0722 * B;
    double Z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}

double channel(uint32_t c, int shift) {
    return double((c >> shift) & 255) / 255.0;
}

// Mean delta E over the rim of `unit` laid with its top-left corner at (x0, y0).
double edgeContrast(const Pixels& unit, const Pixels& ground, int x0, int y0) {
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < unit.w && y < unit.h && (unit.at(x, y) >> 24) >= 128;
    };
    double sum = 0;
    int n = 0;
    for (int y = 0; y < unit.h; ++y)
        for (int x = 0; x < unit.w; ++x) {
            bool out = false;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) out = out || !solid(x + dx, y + dy);
            if (!solid(x, y) || !out) continue;
            int gx = ((x0 + x) % ground.w + ground.w) % ground.w;
            int gy = ((y0 + y) % ground.h + ground.h) % ground.h;
            uint32_t g = ground.at(gx, gy), u = unit.at(x, y);
            double a = channel(u, 24);
            Lab bare = toLab(channel(g, 16), channel(g, 8), channel(g, 0));
            Lab laid = toLab(channel(u, 16) * a + channel(g, 16) * (1 - a),
                             channel(u, 8) * a + channel(g, 8) * (1 - a),
                             channel(u, 0) * a + channel(g, 0) * (1 - a));
            sum += std::hypot(laid.l - bare.l, laid.a - bare.a, laid.b - bare.b);
            ++n;
        }
    return n ? sum / n : 0;
}

// The mean over twelve places spread over the map.
double contrastOnMap(const Pixels& unit, const Pixels& ground) {
    double sum = 0;
    int n = 0;
    for (int gx : {90, 250, 410, 540})
        for (int gy : {140, 470, 800}) {
            sum += edgeContrast(unit, ground, gx - unit.w / 2, gy - unit.h / 2);
            ++n;
        }
    return sum / n;
}

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

struct Family {
    const char* label;
    const char* plist;
    bool (*wanted)(const std::string&);
};

const Family kFamilies[] = {
    {"player tanks", "img/tanks.plist", [](const std::string& n) { return startsWith(n, "t_"); }},
    {"enemy vehicles", "img/enemys.plist",
     [](const std::string& n) { return startsWith(n, "e_") && !startsWith(n, "e_base"); }},
    {"guards", "img/enemys.plist",
     [](const std::string& n) {
         return startsWith(n, "fixed_enemy_") && n.find("_gun") == std::string::npos;
     }},
    {"bosses", "img/enemys.plist", [](const std::string& n) { return startsWith(n, "boss_e_"); }},
};

}  // namespace

TEST(UnitContrast, EveryFamilyStandsOutOnEveryMap) {
    std::array<Pixels, 6> maps;
    for (int m = 0; m < 6; ++m) {
        maps[m] = loadPng(kAssets / ("img/map/map_00" + std::to_string(m + 1) + ".png"));
        ASSERT_GT(maps[m].w, 0) << "map " << m + 1;
    }
    // The table goes out whole (a review figure), then each cell is checked.
    std::string table = "worst edge dE    map 1  map 2  map 3  map 4  map 5  map 6\n";
    struct Cell {
        const char* family;
        int map;
        double worst;
        std::string unit;
    };
    std::vector<Cell> cells;
    for (const Family& f : kFamilies) {
        std::vector<Frame> units = atlasFrames(kAssets / f.plist, f.wanted);
        ASSERT_FALSE(units.empty()) << f.label;
        char line[64];
        std::snprintf(line, sizeof line, "%-15s", f.label);
        table += line;
        for (int m = 0; m < 6; ++m) {
            Cell cell{f.label, m + 1, 1e9, ""};
            for (const Frame& u : units) {
                double c = contrastOnMap(u.pixels, maps[m]);
                if (c < cell.worst) cell.worst = c, cell.unit = u.name;
            }
            std::snprintf(line, sizeof line, "  %5.1f", cell.worst);
            table += line;
            cells.push_back(cell);
        }
        table += "\n";
    }
    std::printf("%s", table.c_str());
    for (const Cell& c : cells)
        EXPECT_GE(c.worst, kMinEdgeContrast) << c.family << " on map " << c.map << ": " << c.unit;
}
