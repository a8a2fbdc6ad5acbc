/*
 * Draws labelled PNG sheets for looking over the generated art. Packed atlas frames and single
 * images both go through one paging routine, which asks its caller for a picture's size, label and
 * drawing through callbacks, so the two differ only in where the pixels come from. Units take
 * another path: one grid of fixed cells on a single page, with the gun drawn over the body. If a
 * sheet cannot be written, the error text is filled in and false comes back, and pages written
 * before it stay on disk.
 */
#include "core/ContactSheet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "core/Paint.h"

namespace gen {

namespace {

constexpr int kSheetWidth = 1280;
constexpr int kMaxPageHeight = 1800;

void checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // Tiles start every 8 pixels while still inside the box, so the last row and column may stick
    // out; the clip set above cuts them off.
    for (int j = 0; j * 8 < h; ++j)
        for (int i = 0; i * 8 < w; ++i) {
            bool dark = (i + j) % 2 == 0;
            cairo_set_source_rgb(cr, dark ? 0.22 : 0.30, dark ? 0.24 : 0.32, dark ? 0.27 : 0.35);
            cairo_rectangle(cr, x + i * 8, y + j * 8, 8, 8);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

// "t_1_2" before "t_1_10": digit runs compare as numbers, so levels read in order.
bool naturalLess(const std::string& a, const std::string& b) {
    // The two positions move separately, because digit runs of equal value can differ in length,
    // as in "01" and "1".
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t i2 = i, j2 = j;
            while (i2 < a.size() && std::isdigit(static_cast<unsigned char>(a[i2]))) ++i2;
            while (j2 < b.size() && std::isdigit(static_cast<unsigned char>(b[j2]))) ++j2;
            // A digit run has to fit in a long, since std::stol throws when it does not.
            long x = std::stol(a.substr(i, i2 - i)), y = std::stol(b.substr(j, j2 - j));
            if (x != y) return x < y;
            i = i2;
            j = j2;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    // One name is used up here, so the one with less left comes first: "t_1" sorts before "t_1_2".
    return a.size() - i < b.size() - j;
}

// Cell size for one picture: big frames are shown scaled down, small ones scaled up a little
// so that bullets and icons stay readable.
double cellScale(int w, int h, int maxSide) {
    // The tighter side decides, which keeps the proportions. With a limit of 150, a 600x300
    // picture gets 0.25, while a 30x20 one would get 5 and is held at 2.
    double s = std::min(double(maxSide) / w, double(maxSide) / h);
    return std::min(s, 2.0);
}

// Fills rows left to right and starts a new page when the next row would not fit. Pages are
// measured first and drawn second, because the surface needs its final height when it is created.
// With a count of 0 nothing is written and the result is still true.
template <typename DrawPic>
bool layoutPages(const std::filesystem::path& dir, const std::string& base, size_t count,
                 const std::function<std::pair<int, int>(size_t)>& sizeOf,
                 const std::function<std::string(size_t)>& labelOf, int maxSide, DrawPic draw,
                 std::string& error) {
    const int label = 30, gap = 10;
    size_t i = 0;
    int page = 1;
    while (i < count) {
        // Lay out rows until the page is full.
        struct Placed {
            size_t idx;
            int x, y, cw, ch;
            double s;
        };
        std::vector<Placed> placed;
        int x = gap, y = 50, rowH = 0;
        for (; i < count; ++i) {
            auto [w, h] = sizeOf(i);
            double s = cellScale(w, h, maxSide);
            // Narrow pictures still get a cell 120 wide so that the name has room, and 30 pixels
            // below the picture are kept for the two label lines.
            int cw = std::max(int(std::ceil(w * s)), 120), ch = int(std::ceil(h * s)) + label;
            if (x + cw + gap > kSheetWidth) {
                x = gap;
                y += rowH + gap;
                rowH = 0;
            }
            // Breaking leaves i on the picture that did not fit, so it opens the next page. The
            // check for an empty page makes sure at least one picture is placed each time, without
            // which an oversized one would loop forever. With 150-pixel pictures rows are 190
            // apart, so nine fit: the ninth ends at 1760, a tenth would need 1950.
            if (y + ch + gap > kMaxPageHeight && !placed.empty()) break;
            placed.push_back({i, x, y, cw, ch, s});
            x += cw + gap;
            rowH = std::max(rowH, ch);
        }
        // If the break came just after a row wrap, rowH is 0 and y already lies below the last
        // filled row, so the sum covers all placed cells in both cases.
        int height = y + rowH + gap;
        Image sheet(kSheetWidth, height);
        cairo_t* cr = sheet.cr();
        cairo_set_source_rgb(cr, 0.12, 0.13, 0.15);
        cairo_paint(cr);
        // True on the first page too when pictures are left over, so a split sheet is numbered
        // from _1 and a sheet that fits on one page keeps the plain name.
        bool paged = page > 1 || i < count;
        std::string pageNo = std::to_string(page);
        std::string title = base;
        if (paged) title.append("  page ").append(pageNo);
        text(cr, title, gap, 34, 26, rgb(235, 225, 190), Align::Left);
        for (const Placed& p : placed) {
            auto [w, h] = sizeOf(p.idx);
            double pw = w * p.s, ph = h * p.s;
            checker(cr, p.x, p.y, p.cw, p.ch - label);
            cairo_save(cr);
            // Centres the picture in a cell that may be wider than it: a 20x20 icon is drawn 40
            // wide in a 120 cell, with 40 pixels free on either side.
            cairo_translate(cr, p.x + (p.cw - pw) / 2, p.y + (p.ch - label - ph) / 2);
            cairo_scale(cr, p.s, p.s);
            draw(cr, p.idx);
            cairo_restore(cr);
            std::string name = labelOf(p.idx);
            // Long names shrink a point at a time, but not below 8, where they may run past the
            // cell.
            double size = 13;
            while (size > 8 && textWidth(cr, name, size) > p.cw) size -= 1;
            text(cr, name, p.x + p.cw / 2.0, p.y + p.ch - label + 13, size, rgb(230, 230, 230));
            text(cr, std::to_string(w) + "x" + std::to_string(h), p.x + p.cw / 2.0,
                 p.y + p.ch - label + 26, 11, rgb(150, 160, 170));
        }
        std::string file = base;
        if (paged) file.append("_").append(pageNo);
        file.append(".png");
        if (!sheet.writePng((dir / file).string())) {
            error = "cannot write " + (dir / file).string();
            return false;
        }
        ++page;
    }
    return true;
}

}  // namespace

bool ContactSheet::write(const std::filesystem::path& dir, const std::string& base,
                         const Image& texture, const std::vector<SheetEntry>& entries,
                         std::string& error) {
    // The entries are sorted as a copy, and the callbacks below index that copy, so size, name and
    // pixels stay matched.
    std::vector<SheetEntry> sorted = entries;
    std::sort(sorted.begin(), sorted.end(),
              [](const SheetEntry& a, const SheetEntry& b) { return naturalLess(a.name, b.name); });
    return layoutPages(
        dir, base, sorted.size(),
        [&](size_t i) { return std::make_pair(sorted[i].rect.w, sorted[i].rect.h); },
        [&](size_t i) { return sorted[i].name; }, 150,
        [&](cairo_t* cr, size_t i) {
            const PackedRect& r = sorted[i].rect;
            // Shifting the texture by the frame's position brings its top left to the origin, and
            // the rectangle then keeps neighbouring frames out.
            cairo_set_source_surface(cr, texture.surface(), -r.x, -r.y);
            cairo_rectangle(cr, 0, 0, r.w, r.h);
            cairo_fill(cr);
        },
        error);
}

// Goes over the units twice: first to find the grid and the largest cell, then to draw. A 100x100
// body at scale 0.5 gives a 62x78 cell, with its centre at (41, 77) in the first row and column.
// Rows must not be negative, as they index perRow.
bool ContactSheet::writeUnits(const std::filesystem::path& dir, const std::string& base,
                              const std::vector<Unit>& units, const ImagePlan* ground, double scale,
                              std::string& error) {
    int rows = 0, cols = 0, cellW = 0, cellH = 0;
    std::vector<int> perRow;
    for (const Unit& u : units) {
        rows = std::max(rows, u.row + 1);
        if (int(perRow.size()) <= u.row) perRow.resize(u.row + 1, 0);
        cols = std::max(cols, ++perRow[u.row]);
        cellW = std::max(cellW, int(u.body->w * scale) + 12);
        cellH = std::max(cellH, int(u.body->h * scale) + 28);
    }
    int width = std::min(4000, cols * cellW + 20), height = rows * cellH + 60;
    Image sheet(width, height);
    cairo_t* cr = sheet.cr();
    if (ground) {
        Image g(ground->w, ground->h);
        ground->draw(g.cr(), g.width(), g.height());
        // Repeating the ground covers a sheet larger than the picture. The context holds its own
        // reference to the pattern, so ours can be dropped after painting.
        cairo_pattern_t* p = cairo_pattern_create_for_surface(g.surface());
        cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    } else {
        cairo_set_source_rgb(cr, 0.3, 0.35, 0.3);
        cairo_paint(cr);
    }
    text(cr, base, 10, 36, 26, rgb(255, 250, 220), Align::Left);
    // The counts from the first pass start again at zero and now give each unit the next free
    // column in its row.
    std::fill(perRow.begin(), perRow.end(), 0);
    for (const Unit& u : units) {
        int col = perRow[u.row]++;
        double x = 10 + col * cellW + cellW / 2.0, y = 50 + u.row * cellH + (cellH - 24) / 2.0;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        // Body and gun are drawn at their planned size and scaled by the context, so their drawing
        // code never sees the sheet's scale.
        Image body(u.body->w, u.body->h);
        u.body->draw(body.cr(), body.width(), body.height());
        cairo_set_source_surface(cr, body.surface(), -u.body->w / 2.0, -u.body->h / 2.0);
        cairo_paint(cr);
        if (u.gun) {
            Image gun(u.gun->w, u.gun->h);
            u.gun->draw(gun.cr(), gun.width(), gun.height());
            // The origin is the body's centre, so the gun turns about that point, by roughly 20
            // degrees.
            cairo_rotate(cr, 0.35);
            cairo_set_source_surface(cr, gun.surface(), -u.gun->w / 2.0, -u.gun->h / 2.0);
            cairo_paint(cr);
        }
        cairo_restore(cr);
        double ly = 50 + u.row * cellH + cellH - 10;
        roundRect(cr, x - 30, ly - 13, 60, 17, 4);
        fillPath(cr, {0, 0, 0}, 0.55);
        text(cr, u.label, x, ly, 12, rgb(240, 240, 240));
    }
    if (!sheet.writePng((dir / (base + ".png")).string())) {
        error = "cannot write " + base;
        return false;
    }
    return true;
}

// Keeps the order of the given list, unlike the atlas sheet, and allows pictures up to 300 pixels
// a side.
bool ContactSheet::writeImages(const std::filesystem::path& dir,
                               const std::vector<ImagePlan>& images, std::string& error,
                               const std::string& base) {
    return layoutPages(
        dir, base, images.size(),
        [&](size_t i) { return std::make_pair(images[i].w, images[i].h); },
        [&](size_t i) { return images[i].path; }, 300,
        [&](cairo_t* cr, size_t i) {
            // Rendered only when its cell is drawn, so large pictures are not all held in memory
            // together.
            Image im(images[i].w, images[i].h);
            images[i].draw(im.cr(), im.width(), im.height());
            cairo_set_source_surface(cr, im.surface(), 0, 0);
            cairo_rectangle(cr, 0, 0, im.width(), im.height());
            cairo_fill(cr);
        },
        error);
}

}  // namespace gen
