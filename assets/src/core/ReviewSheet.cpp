/*
 * Renders map and unit plans into off-screen images and composes them into two PNGs. One sheet
 * stacks two copies of each map to show how the ends join; the other lays all units out once and
 * repeats that layout over a band of each map, so the same unit can be compared from ground to
 * ground. Both end in the same save step, which reports a failed write through the error text.
 */
#include "core/ReviewSheet.h"

#include <algorithm>
#include <cmath>

#include "core/Image.h"
#include "core/Paint.h"

namespace gen {

namespace {

Image render(const ImagePlan& plan) {
    Image im(plan.w, plan.h);
    plan.draw(im.cr(), plan.w, plan.h);
    return im;
}

Image render(const FramePlan& plan) {
    Image im(plan.w, plan.h);
    plan.draw(im.cr(), plan.w, plan.h);
    return im;
}

bool save(const Image& sheet, const std::filesystem::path& file, std::string& error) {
    if (sheet.writePng(file.string())) return true;
    error = "cannot write " + file.string();
    return false;
}

// The box is measured from the text at the same size it is drawn, plus 8 pixels on either side.
void label(cairo_t* cr, const std::string& s, double x, double y) {
    double w = textWidth(cr, s, 16) + 16;
    roundRect(cr, x, y, w, 24, 5);
    fillPath(cr, rgb(10, 16, 28), 0.75);
    text(cr, s, x + 8, y + 18, 16, rgb(240, 230, 190), Align::Left);
}

}  // namespace

// Without maps it succeeds and writes no file. Column size comes from the first map, so the maps
// need to share one size for the seam marks to fit them all. Three 640x960 maps give 256x384
// columns on an 832x828 sheet, with the seam at y 428.
bool ReviewSheet::writeMaps(const std::filesystem::path& dir,
                            const std::vector<const ImagePlan*>& maps, std::string& error) {
    const double scale = 0.4;
    const int gap = 16, top = 44;
    if (maps.empty()) return true;
    const int colW = int(maps[0]->w * scale), colH = int(maps[0]->h * scale);
    Image sheet(int(maps.size()) * (colW + gap) + gap, top + 2 * colH + gap);
    cairo_t* cr = sheet.cr();
    setColor(cr, rgb(24, 26, 30));
    cairo_paint(cr);
    text(cr, "maps, two copies stacked: the seam is at the arrows", gap, 30, 20, rgb(235, 225, 190),
         Align::Left);
    for (size_t i = 0; i < maps.size(); ++i) {
        Image map = render(*maps[i]);
        const double x = gap + double(i) * (colW + gap);
        for (int copy = 0; copy < 2; ++copy) {
            cairo_save(cr);
            // The step is the scaled height rounded down, so the second copy may overlap the first
            // by a fraction of a pixel but leaves no gap that would look like a seam.
            cairo_translate(cr, x, top + copy * colH);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, map.surface(), 0, 0);
            cairo_rectangle(cr, 0, 0, maps[i]->w, maps[i]->h);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        const double seam = top + colH;
        for (double side : {x - 1.0, x + colW + 1.0}) {
            // The base of the arrow goes outward into the gap between columns and its tip points
            // at the seam, leaving the map itself uncovered.
            double d = side < x ? -7 : 7;
            polygon(cr, {{side, seam}, {side + d, seam - 6}, {side + d, seam + 6}});
            fillPath(cr, rgb(255, 210, 60));
        }
        label(cr, "map " + std::to_string(i + 1), x + 6, top + 6);
    }
    return save(sheet, dir / "maps.png", error);
}

bool ReviewSheet::writeUnitsOnMaps(const std::filesystem::path& dir,
                                   const std::vector<const ImagePlan*>& maps,
                                   const std::vector<ReviewUnit>& units, std::string& error) {
    const int width = 1400, pad = 8, top = 36;
    // Flow the units into rows once; every map's band uses the same layout.
    struct Place {
        double x, y;
    };
    std::vector<Place> places;
    double x = pad, y = top, rowH = 0;
    for (const ReviewUnit& u : units) {
        double w = u.body->w * u.scale, h = u.body->h * u.scale;
        if (x + w + pad > width) {
            x = pad;
            y += rowH + pad;
            rowH = 0;
        }
        // Stores centres, since units are later rotated about them. Two 100x80 units at scale 1
        // land at (58, 76) and (166, 76), and the band is 124 high.
        places.push_back({x + w / 2, y + h / 2});
        x += w + pad;
        rowH = std::max(rowH, h);
    }
    const int band = int(y + rowH + pad);
    // Rendered once here and reused on every map.
    std::vector<Image> bodies, guns;
    for (const ReviewUnit& u : units) {
        bodies.push_back(render(*u.body));
        // A unit without a gun gets a 1x1 filler that is not drawn, so guns[i] still belongs to
        // units[i].
        guns.push_back(u.gun ? render(*u.gun) : Image(1, 1));
    }
    Image sheet(width, band * int(maps.size()));
    cairo_t* cr = sheet.cr();
    for (size_t m = 0; m < maps.size(); ++m) {
        Image map = render(*maps[m]);
        cairo_save(cr);
        // The clip holds the endlessly repeating map, and any tilted unit, inside its own band.
        cairo_rectangle(cr, 0, double(m) * band, width, band);
        cairo_clip(cr);
        cairo_pattern_t* p = cairo_pattern_create_for_surface(map.surface());
        cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
        cairo_matrix_t shift;  // a different stretch of each map, away from its seam
        // A pattern matrix maps sheet positions to map positions, hence the subtraction of the
        // band's top. For a 960-high map, the band's first line shows map row 288.
        cairo_matrix_init_translate(&shift, 0, maps[m]->h * 0.3 - double(m) * band);
        cairo_pattern_set_matrix(p, &shift);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        for (size_t i = 0; i < units.size(); ++i) {
            const ReviewUnit& u = units[i];
            cairo_save(cr);
            cairo_translate(cr, places[i].x, double(m) * band + places[i].y);
            cairo_scale(cr, u.scale, u.scale);
            // The tilt depends only on the unit's index, so it is the same on every map and in
            // every run: 0 for the first, about 0.25 radians for the second, -0.06 for the third.
            cairo_rotate(cr, 0.25 * std::sin(double(i) * 1.7));
            cairo_set_source_surface(cr, bodies[i].surface(), -u.body->w / 2.0, -u.body->h / 2.0);
            cairo_paint(cr);
            if (u.gun) {
                // Added to the body's tilt, so the gun keeps the same angle relative to its body.
                cairo_rotate(cr, 0.3);
                cairo_set_source_surface(cr, guns[i].surface(), -u.gun->w / 2.0, -u.gun->h / 2.0);
                cairo_paint(cr);
            }
            cairo_restore(cr);
        }
        cairo_restore(cr);
        label(cr, "map " + std::to_string(m + 1), pad, double(m) * band + 6);
    }
    return save(sheet, dir / "units-on-maps.png", error);
}

}  // namespace gen
