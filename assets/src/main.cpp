// Asset generator: renders every atlas, image, particle file and sound of the game into an
// output folder, or draws contact sheets of every atlas frame for review.
//
//   asset_gen --out DIR [--font FILE] [--jobs N]
//   asset_gen --sheets DIR [--font FILE] [--jobs N]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "audio/SoundFile.h"
#include "core/AtlasPacker.h"
#include "core/Catalog.h"
#include "core/ContactSheet.h"
#include "core/Image.h"
#include "core/JobPool.h"
#include "core/Paint.h"
#include "core/PlistWriter.h"

namespace fs = std::filesystem;
using namespace gen;

namespace {

struct Options {
    std::string out;
    std::string sheets;
    std::string font;
    unsigned jobs = 0;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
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
        } else if (a == "--font") {
            if (!value(o.font)) return false;
        } else if (a == "--jobs") {
            if (!value(n)) return false;
            o.jobs = unsigned(std::atoi(n.c_str()));
        } else {
            return false;
        }
    }
    return !o.out.empty() || !o.sheets.empty();
}

bool writeText(const fs::path& path, const std::string& data, std::string& error) {
    fs::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary);
    f << data;
    if (!f) error = "cannot write " + path.string();
    return bool(f);
}

struct RenderedAtlas {
    Image texture;
    PackResult pack;
    std::vector<std::string> names;
};

bool renderAtlas(const AtlasSpec& spec, RenderedAtlas& out, std::string& error) {
    std::vector<PackItem> items;
    for (const FrameSpec& f : spec.frames) {
        out.names.push_back(f.name);
        items.push_back({f.name, f.w, f.h});
    }
    out.pack = AtlasPacker().pack(items);
    if (!out.pack.ok) {
        error = "frames do not fit a 2048 texture";
        return false;
    }
    out.texture = Image(out.pack.width, out.pack.height);
    for (size_t i = 0; i < spec.frames.size(); ++i) {
        const FrameSpec& f = spec.frames[i];
        Image frame(f.w, f.h);
        f.draw(frame.cr(), f.w, f.h);
        out.texture.blit(frame, out.pack.rects[i].x, out.pack.rects[i].y);
    }
    return true;
}

void addAssetJobs(const Catalog& cat, const fs::path& root, JobPool& pool) {
    for (const AtlasSpec& a : cat.atlases) {
        pool.add(a.path, [&a, root](std::string& error) {
            RenderedAtlas r{Image(1, 1), {}, {}};
            if (!renderAtlas(a, r, error)) return false;
            fs::path png = root / (a.path + ".png");
            fs::create_directories(png.parent_path());
            if (!r.texture.writePng(png.string())) {
                error = "cannot write " + png.string();
                return false;
            }
            std::string texture = fs::path(a.path).filename().string() + ".png";
            return writeText(
                root / (a.path + ".plist"),
                PlistWriter::atlas(r.names, r.pack.rects, texture, r.pack.width, r.pack.height),
                error);
        });
    }
    for (const ImageSpec& img : cat.images) {
        pool.add(img.path, [&img, root](std::string& error) {
            Image im(img.w, img.h);
            img.draw(im.cr(), img.w, img.h);
            fs::path p = root / img.path;
            fs::create_directories(p.parent_path());
            if (!im.writePng(p.string())) error = "cannot write " + p.string();
            return error.empty();
        });
    }
    for (const ParticleSpec& p : cat.particles) {
        pool.add(p.path, [&p, root](std::string& error) {
            return writeText(root / p.path, PlistWriter::dictionary(p.keys), error);
        });
    }
    for (const SoundSpec& s : cat.sounds) {
        pool.add(s.path, [&s, root](std::string& error) {
            fs::path p = root / s.path;
            fs::create_directories(p.parent_path());
            return SoundFile::write(p.string(), s.synth(), s.channels, error);
        });
    }
}

void addSheetJobs(const Catalog& cat, const fs::path& root, JobPool& pool) {
    fs::create_directories(root);
    for (const AtlasSpec& a : cat.atlases) {
        pool.add("sheet " + a.path, [&a, root](std::string& error) {
            RenderedAtlas r{Image(1, 1), {}, {}};
            if (!renderAtlas(a, r, error)) return false;
            std::vector<SheetEntry> entries;
            for (size_t i = 0; i < r.names.size(); ++i)
                entries.push_back({r.names[i], r.pack.rects[i]});
            std::string base = a.path;
            for (char& c : base)
                if (c == '/') c = '_';
            return ContactSheet::write(root, base, r.texture, entries, error);
        });
    }
    pool.add("sheet images", [&cat, root](std::string& error) {
        return ContactSheet::writeImages(root, cat.images, error);
    });
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        std::fprintf(stderr,
                     "usage: asset_gen --out DIR | --sheets DIR [--font FILE] [--jobs N]\n");
        return 2;
    }
    if (!opt.font.empty()) setFontFile(opt.font);
    unsigned threads = opt.jobs ? opt.jobs : std::max(2u, std::thread::hardware_concurrency());
    threads = std::min(threads, 8u);

    Catalog cat = Catalog::build();
    JobPool pool;
    if (!opt.out.empty()) addAssetJobs(cat, opt.out, pool);
    if (!opt.sheets.empty()) addSheetJobs(cat, opt.sheets, pool);
    std::vector<std::string> failures = pool.run(threads);
    for (const std::string& f : failures) std::fprintf(stderr, "asset_gen: %s\n", f.c_str());
    return failures.empty() ? 0 : 1;
}
