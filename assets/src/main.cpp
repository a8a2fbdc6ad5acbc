// Asset generator: renders every atlas, image, particle file and sound of the game into an
// output folder, or draws contact sheets of every atlas frame for review.
//
//   asset_gen --out DIR [--font FILE] [--jobs N]
//   asset_gen --sheets DIR [--font FILE] [--jobs N]
//   asset_gen --review DIR [--font FILE]   the maps and the units-on-maps review pictures
//   asset_gen --android-res DIR   (the Android launcher icons, mipmap-*/)

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "art/LauncherIcons.h"
#include "audio/SoundFile.h"
#include "core/AtlasPacker.h"
#include "core/Catalog.h"
#include "core/ContactSheet.h"
#include "core/Image.h"
#include "core/JobPool.h"
#include "core/Paint.h"
#include "core/PlistWriter.h"
#include "core/ReviewSheet.h"
#include "game/art/UnitArt.h"

namespace fs = std::filesystem;
using namespace gen;

namespace {

// Each non-empty folder asks for one kind of output, and several may be set in one run. `font` and
// `jobs` only tune the run and ask for nothing by themselves.
struct Options {
    std::string out;
    std::string sheets;
    std::string review;
    std::string androidRes;
    std::string font;
    // 0 leaves the thread count to `main`.
    unsigned jobs = 0;
};

// Fails on an unknown flag, on a flag with no value after it, and on a command line that names no
// output folder. `main` answers all three with the usage text and exit status 2.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Advances the loop's own `i`, so the value just taken is not read as a flag on the next
        // turn.
        auto value = [&](std::string& dst) {
            if (i + 1 >= argc) return false;
            dst = argv[++i];
            return true;
        };
        std::string n;
        if (a == "--out") {
            if (!value(o.out)) return false;
        } else if (a == "--sheets") {
            if (!value(o.sheets)) return false;
        } else if (a == "--review") {
            if (!value(o.review)) return false;
        } else if (a == "--android-res") {
            if (!value(o.androidRes)) return false;
        } else if (a == "--font") {
            if (!value(o.font)) return false;
        } else if (a == "--jobs") {
            if (!value(n)) return false;
            // Text that is not a number becomes 0, which means the automatic count. A negative
            // number wraps to a huge unsigned one, which `main` then caps.
            o.jobs = unsigned(std::atoi(n.c_str()));
        } else {
            return false;
        }
    }
    return !o.out.empty() || !o.sheets.empty() || !o.review.empty() || !o.androidRes.empty();
}

bool writeText(const fs::path& path, const std::string& data, std::string& error) {
    fs::create_directories(path.parent_path());
    // Binary mode keeps the line endings exactly as `data` has them on every platform.
    std::ofstream f(path, std::ios::binary);
    f << data;
    if (!f) error = "cannot write " + path.string();
    return bool(f);
}

// `names`, `pack.rects` and, when filled, `trims` run in parallel: index i is the i-th frame of
// the plan in each of them. The sheets and the plist writer rely on that shared order.
struct RenderedAtlas {
    Image texture;
    PackResult pack;
    std::vector<std::string> names;
    std::vector<FrameTrim> trims;  // empty when the frames are stored whole
};

// The smallest box around every pixel of `frame` that is not clear. Each side grows by
// one where needed to leave its two margins the same parity, so the box's centre lies a
// whole number of pixels from the frame's; a clear frame keeps a pixel or two at its centre.
FrameTrim clearBorderOf(const Image& frame) {
    const int W = frame.width(), H = frame.height();
    // Cairo may still hold back drawing, so it must be flushed before the pixels are read straight
    // from memory.
    cairo_surface_flush(frame.surface());
    const unsigned char* data = cairo_image_surface_get_data(frame.surface());
    // Rows are stepped by the stride in bytes, since cairo may pad a row beyond its W pixels.
    const int stride = cairo_image_surface_get_stride(frame.surface());
    // The box is half open: x1 and y1 lie one past the last pixel. Starting it inside out means
    // that a frame with nothing drawn leaves x1 <= x0, which is the test for a clear frame below.
    int x0 = W, y0 = H, x1 = 0, y1 = 0;
    for (int y = 0; y < H; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < W; ++x)
            if (row[x] >> 24)
                x0 = std::min(x0, x), x1 = std::max(x1, x + 1), y0 = std::min(y0, y),
                y1 = std::max(y1, y + 1);
    }
    // An odd width of 5 gives 2..3, one pixel, and an even width of 4 gives 1..3, two pixels. The
    // margins are equal in both cases, and the packer never gets an item of zero size.
    if (x1 <= x0) x0 = (W - 1) / 2, x1 = W / 2 + 1, y0 = (H - 1) / 2, y1 = H / 2 + 1;
    // The margins are `lo` and `size - hi`, and their parities differ exactly when their sum is
    // odd. With size 10 and a box of 2..7 they are 2 and 3, so `hi` grows to 8 and leaves 2 and 2.
    // When `hi` already touches the edge its margin is 0, so `lo` is odd and at least 1, and
    // lowering it stays inside the frame.
    auto evenMargins = [](int& lo, int& hi, int size) {
        if ((lo + size - hi) % 2 == 0) return;
        if (hi < size)
            ++hi;
        else
            --lo;
    };
    evenMargins(x0, x1, W);
    evenMargins(y0, y1, H);
    return {x0, y0, x1 - x0, y1 - y0, W, H};
}

// Draws every frame at full size, packs the sizes to be stored, then copies each frame to its
// place. The frames have to be kept in `drawn` because the texture's size is known only after
// packing. Names and trims are appended, so `out` must come in with both lists empty.
bool renderAtlas(const AtlasPlan& plan, RenderedAtlas& out, std::string& error) {
    std::vector<Image> drawn;
    std::vector<PackItem> items;
    for (const FramePlan& f : plan.frames) {
        Image frame(f.w, f.h);
        f.draw(frame.cr(), f.w, f.h);
        // The box must be measured before `frame` is moved into `drawn`. An untrimmed atlas uses
        // the whole frame as its box and leaves `out.trims` empty.
        const FrameTrim trim =
            plan.trimmed ? clearBorderOf(frame) : FrameTrim{0, 0, f.w, f.h, f.w, f.h};
        if (plan.trimmed) out.trims.push_back(trim);
        out.names.push_back(f.name);
        items.push_back({f.name, trim.w, trim.h});
        drawn.push_back(std::move(frame));
    }
    out.pack = AtlasPacker(plan.tight).pack(items);
    if (!out.pack.ok) {
        error = "frames do not fit a 2048 texture";
        return false;
    }
    out.texture = Image(out.pack.width, out.pack.height);
    for (size_t i = 0; i < drawn.size(); ++i) {
        const PackedRect& to = out.pack.rects[i];
        // `trims` has no entries for an untrimmed atlas, so it may be indexed only when the plan
        // is trimmed.
        const int sx = plan.trimmed ? out.trims[i].x : 0, sy = plan.trimmed ? out.trims[i].y : 0;
        out.texture.blit(drawn[i], sx, sy, to.w, to.h, to.x, to.y);
    }
    return true;
}

// The jobs keep references to the elements of `images`, so that vector must stay alive and
// unchanged until the pool has run. `root` is copied instead: `main` passes a string, and the path
// converted from it is gone as soon as this call returns.
void addImageJobs(const std::vector<ImagePlan>& images, const fs::path& root, JobPool& pool) {
    for (const ImagePlan& img : images) {
        pool.add(img.path, [&img, root](std::string& error) {
            Image im(img.w, img.h);
            img.draw(im.cr(), img.w, img.h);
            fs::path p = root / img.path;
            fs::create_directories(p.parent_path());
            const bool written =
                img.quickToDecode ? im.writeQuickPng(p.string()) : im.writePng(p.string());
            if (!written) error = "cannot write " + p.string();
            // Success is read from `error`, so this counts on the string being empty when the job
            // starts.
            return error.empty();
        });
    }
}

// An atlas path carries no extension, because each one yields both a .png and a .plist. The other
// plans' paths are used as file names unchanged. As with the images, the jobs refer into `cat`,
// which must outlive the pool's run.
void addAssetJobs(const Catalog& cat, const fs::path& root, JobPool& pool) {
    for (const AtlasPlan& a : cat.atlases) {
        pool.add(a.path, [&a, root](std::string& error) {
            // The 1x1 image only fills the place until `renderAtlas` assigns the real texture.
            RenderedAtlas r{Image(1, 1), {}, {}, {}};
            if (!renderAtlas(a, r, error)) return false;
            fs::path png = root / (a.path + ".png");
            fs::create_directories(png.parent_path());
            if (!r.texture.writePng(png.string())) {
                error = "cannot write " + png.string();
                return false;
            }
            // The plist names its texture without the folder, as the two files lie side by side:
            // img/tanks gives tanks.png.
            std::string texture = fs::path(a.path).filename().string() + ".png";
            return writeText(root / (a.path + ".plist"),
                             PlistWriter::atlas(r.names, r.pack.rects, r.trims, texture,
                                                r.pack.width, r.pack.height),
                             error);
        });
    }
    addImageJobs(cat.images, root, pool);
    for (const ParticlePlan& p : cat.particles) {
        pool.add(p.path, [&p, root](std::string& error) {
            return writeText(root / p.path, PlistWriter::dictionary(p.keys), error);
        });
    }
    for (const SoundPlan& s : cat.sounds) {
        pool.add(s.path, [&s, root](std::string& error) {
            fs::path p = root / s.path;
            fs::create_directories(p.parent_path());
            // The sound is synthesised here inside the job, so that work is spread over the
            // threads too.
            return SoundFile::write(p.string(), s.synth(), s.channels, error);
        });
    }
}

// Returns a pointer into `cat`, or null when the atlas or the frame is not there. Callers skip a
// unit whose body is null but pass a null gun on.
const FramePlan* frameNamed(const Catalog& cat, const std::string& atlas, const std::string& name) {
    for (const AtlasPlan& a : cat.atlases)
        if (a.path == atlas)
            for (const FramePlan& f : a.frames)
                if (f.name == name) return &f;
    return nullptr;
}

const ImagePlan* imageNamed(const Catalog& cat, const std::string& path) {
    for (const ImagePlan& i : cat.images)
        if (i.path == path) return &i;
    return nullptr;
}

// A unit's body and gun frame names; the gun's is empty where it has none.
std::pair<std::string, std::string> tankNames(int kind, int level) {
    return {tankBodyFrame(kind, level), tankGunFrame(kind, level).value_or("")};
}
std::pair<std::string, std::string> enemyNames(int kind, int level) {
    return {enemyBodyFrame(kind, level), enemyGunFrame(kind, level)};
}
std::pair<std::string, std::string> guardNames(int kind, int /*level*/) {
    return {guardBodyFrame(kind), guardGunFrame(kind)};
}
std::pair<std::string, std::string> bossNames(int kind, int /*level*/) {
    return {bossBodyFrame(kind), bossGunFrame(kind).value_or("")};
}

// Tanks, enemies, guards and bosses assembled with their guns, for review.
bool writeUnitSheets(const Catalog& cat, const fs::path& root, std::string& error) {
    // A unit's body and gun frame names by kind and level (levels 0: one frame a kind).
    using Names = std::pair<std::string, std::string> (*)(int kind, int level);
    // One row of the table below. `levels` decides the labels, the layout and how often the inner
    // loop runs.
    struct Family {
        const char* sheet;
        const char* atlas;
        Names names;
        int kinds, levels;
        const char* ground;
        double scale;
    };
    const Family families[] = {
        {"units_tanks", "img/tanks", tankNames, kTankKinds, kTankLevels, "img/map/map_001.png",
         1.5},
        {"units_enemies", "img/enemys", enemyNames, kEnemyKinds, kEnemyLevels,
         "img/map/map_006.png", 1.5},
        {"units_guards", "img/enemys", guardNames, kGuardKinds, 0, "img/map/map_002.png", 1.2},
        {"units_bosses", "img/enemys", bossNames, kBossKinds, 0, "img/map/map_005.png", 0.8},
    };
    for (const Family& f : families) {
        std::vector<ContactSheet::Unit> units;
        char label[32];
        for (int k = 1; k <= f.kinds; ++k)
            for (int l = 1; l <= std::max(1, f.levels); ++l) {
                const auto [body, gun] = f.names(k, l);
                if (f.levels)
                    std::snprintf(label, sizeof label, "%d-%d", k, l);
                else
                    std::snprintf(label, sizeof label, "%d", k);
                const FramePlan* b = frameNamed(cat, f.atlas, body);
                if (!b) continue;
                // A family with levels gets a row per kind, with its levels side by side. The
                // others wrap after six kinds: kind 6 is still in row 0 and kind 7 starts row 1.
                int row = f.levels ? k - 1 : (k - 1) / 6;
                units.push_back({label, b, frameNamed(cat, f.atlas, gun), row});
            }
        if (!ContactSheet::writeUnits(root, f.sheet, units, imageNamed(cat, f.ground), f.scale,
                                      error))
            return false;
    }
    return true;
}

// The battlefield review: every map with its seam, every unit family on every map.
void addReviewJobs(const Catalog& cat, const fs::path& root, JobPool& pool) {
    // Done while the jobs are being queued, so the folder is there before `main` runs the pool.
    fs::create_directories(root);
    std::vector<const ImagePlan*> maps;
    // A map that the catalog lacks is left out rather than reported. The fixed "map_00" prefix
    // works for one-digit numbers only.
    for (int m = 1; m <= 6; ++m)
        if (const ImagePlan* i = imageNamed(cat, "img/map/map_00" + std::to_string(m) + ".png"))
            maps.push_back(i);
    // `maps` is a local, so each job takes its own copy of the list; the plans it points to belong
    // to the catalog.
    pool.add("review maps", [maps, root](std::string& error) {
        return ReviewSheet::writeMaps(root, maps, error);
    });
    pool.add("review units", [&cat, maps, root](std::string& error) {
        std::vector<ReviewUnit> units;
        auto add = [&](const char* atlas, const std::pair<std::string, std::string>& names,
                       double scale) {
            if (const FramePlan* b = frameNamed(cat, atlas, names.first))
                units.push_back({b, frameNamed(cat, atlas, names.second), scale});
        };
        // Only the first and the last level of each kind are shown, which keeps the pictures to
        // the two ends of the range.
        for (int level : {1, kTankLevels})
            for (int k = 1; k <= kTankKinds; ++k) add("img/tanks", tankNames(k, level), 1.0);
        for (int level : {1, kEnemyLevels})
            for (int k = 1; k <= kEnemyKinds; ++k) add("img/enemys", enemyNames(k, level), 1.0);
        // Guards and bosses have no levels, so the 0 passed here and below is ignored.
        for (int k = 1; k <= kGuardKinds; ++k) add("img/enemys", guardNames(k, 0), 1.0);
        for (int k = 1; k <= kBossKinds; ++k) add("img/enemys", bossNames(k, 0), 0.5);
        return ReviewSheet::writeUnitsOnMaps(root, maps, units, error);
    });
}

void addSheetJobs(const Catalog& cat, const fs::path& root, JobPool& pool) {
    fs::create_directories(root);
    for (const AtlasPlan& a : cat.atlases) {
        // The atlas is rendered afresh instead of being read from disk, so sheets need no earlier
        // `--out` run.
        pool.add("sheet " + a.path, [&a, root](std::string& error) {
            RenderedAtlas r{Image(1, 1), {}, {}, {}};
            if (!renderAtlas(a, r, error)) return false;
            std::vector<SheetEntry> entries;
            for (size_t i = 0; i < r.names.size(); ++i)
                entries.push_back({r.names[i], r.pack.rects[i]});
            // Slashes become underscores, as in img/tanks to img_tanks. The sheets then lie flat
            // in `root`, and atlases of the same name in different folders stay apart.
            std::string base = a.path;
            for (char& c : base)
                if (c == '/') c = '_';
            return ContactSheet::write(root, base, r.texture, entries, error);
        });
    }
    pool.add("sheet images", [&cat, root](std::string& error) {
        return ContactSheet::writeImages(root, cat.images, error);
    });
    // The previews do not come from the catalog, so the job owns them through its capture.
    pool.add("sheet launcher icons",
             [previews = art::launcherIconPreviews(), root](std::string& error) {
                 return ContactSheet::writeImages(root, previews, error, "launcher_icons");
             });
    pool.add("sheet units",
             [&cat, root](std::string& error) { return writeUnitSheets(cat, root, error); });
}

}  // namespace

// Exit status 0 means every job succeeded, 1 that at least one failed and 2 that the command line
// was wrong.
int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        std::fprintf(stderr,
                     "usage: asset_gen --out DIR | --sheets DIR | --review DIR | --android-res DIR "
                     "[--font FILE] [--jobs N]\n");
        return 2;
    }
    // Set before the pool runs, so that every job draws with the same font.
    if (!opt.font.empty()) setFontFile(opt.font);
    // The hardware count may be reported as 0, and the floor of 2 covers that. An explicit `--jobs
    // 1` is kept as 1, but the cap of 8 holds for both: `--jobs 16` runs on 8 threads.
    unsigned threads = opt.jobs ? opt.jobs : std::max(2u, std::thread::hardware_concurrency());
    threads = std::min(threads, 8u);

    // Must live until `pool.run` returns, since the queued jobs refer to its plans.
    Catalog cat = Catalog::build();
    JobPool pool;
    if (!opt.out.empty()) addAssetJobs(cat, opt.out, pool);
    if (!opt.sheets.empty()) addSheetJobs(cat, opt.sheets, pool);
    if (!opt.review.empty()) addReviewJobs(cat, opt.review, pool);
    // Held in a variable of `main` itself because the icon jobs refer to its elements. Inside the
    // `if` below it would be destroyed before the pool runs.
    const std::vector<ImagePlan> launcherIcons = art::launcherIconImages();
    if (!opt.androidRes.empty()) addImageJobs(launcherIcons, opt.androidRes, pool);
    std::vector<std::string> failures = pool.run(threads);
    for (const std::string& f : failures) std::fprintf(stderr, "asset_gen: %s\n", f.c_str());
    return failures.empty() ? 0 : 1;
}
