// One crowded battle-like frame at 640x1136 drawn through the scene graph,
// against the identical sprite list drawn by a plain SDL loop on the same
// software renderer in the same process. Prints the ratio of the two and the
// scene graph's draw calls per frame.
//
// The atlases and the font are made here, in a temporary asset folder.
// Particle systems and streaks join the scene in BuildScene when they exist.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

using namespace engine;

namespace {

constexpr int kWidth = 640, kHeight = 1136;
constexpr int kSprites = 600, kLabels = 40;
constexpr int kFramesPerAtlas = 16, kCell = 64;

// One atlas: 4 x 4 cells of soft-edged blobs in its own hue, saved as PNG + plist.
void writeAtlas(const std::string& folder, const std::string& name, Color4B hue) {
    Image image(kCell * 4, kCell * 4);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            float cx = (x % kCell) - kCell / 2 + 0.5f, cy = (y % kCell) - kCell / 2 + 0.5f;
            float r = std::sqrt(cx * cx + cy * cy) / (kCell / 2);
            int cell = (y / kCell) * 4 + x / kCell;
            uint8_t a = r < 0.8f ? 255 : r < 1 ? static_cast<uint8_t>((1 - r) * 5 * 255) : 0;
            image.setPixel(x, y,
                           {static_cast<uint8_t>(hue.r * (8 + cell) / 24),
                            static_cast<uint8_t>(hue.g * (8 + cell) / 24),
                            static_cast<uint8_t>(hue.b * (8 + cell) / 24), a});
        }
    }
    auto painter = OffscreenRenderer::create(image.width, image.height);
    Ptr<Texture> t = painter->createTexture(image);
    painter->setViewport({256, 256}, {256, 256}, {0, 0, 256, 256});
    painter->beginFrame({0, 0, 0, 0});
    TexturedQuad q{{{0, 0}, {256, 0}, {256, 256}, {0, 256}},
                   {{0, 1}, {1, 1}, {1, 0}, {0, 0}},
                   {255, 255, 255, 255}};
    painter->drawQuad(t.get(), q, BlendFunc::copy());
    painter->endFrame();
    painter->savePng(folder + "/" + name + ".png");

    std::ofstream plist(folder + "/" + name + ".plist");
    plist << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (int i = 0; i < kFramesPerAtlas; ++i) {
        plist << "<key>" << name << "_" << i << ".png</key><dict><key>frame</key><string>{{"
              << (i % 4) * kCell << "," << (i / 4) * kCell << "},{" << kCell << "," << kCell
              << "}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
              << "<key>sourceSize</key><string>{" << kCell << "," << kCell << "}</string></dict>";
    }
    plist << "</dict><key>metadata</key><dict><key>textureFileName</key><string>" << name
          << ".png</string></dict></dict></plist>";
}

// What both loops draw for one sprite.
struct Placed {
    std::string frame;
    Vec2 position;
    float rotation;
    float scale;
    Color4B color;
};

struct Fixture {
    std::filesystem::path folder;
    std::unique_ptr<OffscreenRenderer> renderer;
    std::vector<Placed> sprites;
    Ptr<Scene> scene;
    std::vector<Ptr<Label>> labels;

    Fixture() {
        folder = std::filesystem::temp_directory_path() /
                 ("ta_bench_render_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "fonts");
        std::filesystem::copy_file("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                   folder / "fonts/wqy-microhei.ttc",
                                   std::filesystem::copy_options::overwrite_existing);
        writeAtlas(folder.string(), "units", {120, 220, 140, 255});
        writeAtlas(folder.string(), "enemies", {240, 120, 100, 255});
        AssetPaths::setRoot(folder.string());

        renderer = OffscreenRenderer::create(kWidth, kHeight);
        TextureCache::instance().setRenderer(renderer.get());
        Director::instance().setFrameSize({kWidth, kHeight});
        Director::instance().setDesignSize({kWidth, kHeight});
        SpriteFrameCache::instance().addSpriteFramesWithFile("units.plist");
        SpriteFrameCache::instance().addSpriteFramesWithFile("enemies.plist");

        // Units come in squads of one atlas, as a battle's do; two thirds turn.
        Random random(7);
        for (int i = 0; i < kSprites; ++i) {
            const char* atlas = (i / 12) % 2 ? "enemies" : "units";
            Placed p;
            p.frame = std::string(atlas) + "_" + std::to_string(random.intInRange(0, 15)) + ".png";
            p.position = {static_cast<float>(random.range(0, kWidth)),
                          static_cast<float>(random.range(0, kHeight))};
            p.rotation = i % 3 == 0 ? 0 : static_cast<float>(random.range(0, 360));
            p.scale = static_cast<float>(random.range(0.4, 1.0));
            // Most units are opaque; one in five fades (hit, cloak, dying).
            p.color = {255, 255, 255, i % 5 == 4 ? uint8_t(160) : uint8_t(255)};
            sprites.push_back(p);
        }
        scene = Scene::create();
        for (const Placed& p : sprites) {
            Sprite* s = Sprite::createWithSpriteFrameName(p.frame);
            s->setPosition(p.position);
            s->setRotation(p.rotation);
            s->setScale(p.scale);
            s->setOpacity(p.color.a);
            scene->addChild(s);
        }
        for (int i = 0; i < kLabels; ++i) {
            Label* label = Label::create(std::to_string(100 + i * 37) + (i % 2 ? " HP" : " 金"),
                                         "Arial-BoldMT", 18);
            label->setPosition(40 + (i % 8) * 75, 80 + (i / 8) * 220);
            scene->addChild(label);
            labels.emplace_back(label);
        }
        Director::instance().runWithScene(scene.get());
        Director::instance().tick(renderer.get());
    }

    ~Fixture() {
        Director::instance().reset();
        labels.clear();
        scene.reset();
        SpriteFrameCache::instance().removeAllSpriteFrames();
        TextureCache::instance().setRenderer(nullptr);
        renderer.reset();
        std::filesystem::remove_all(folder);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void SceneGraph(benchmark::State& state, SdlRenderer::RotatedPath path) {
    Fixture& f = fixture();
    f.renderer->setRotatedPath(path);
    for (auto _ : state) Director::instance().tick(f.renderer.get());
    state.counters["draw_calls"] = f.renderer->drawCallCount();
    f.renderer->setRotatedPath(SdlRenderer::RotatedPath::Auto);
}

// The same sprites and label images, one SDL call each, positions worked out once.
void PlainSdl(benchmark::State& state) {
    Fixture& f = fixture();
    SDL_Renderer* sdl = f.renderer->sdlRenderer();
    struct Call {
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_FRect dst;
        double angle;
        uint8_t alpha;
    };
    std::vector<Call> calls;
    for (const Placed& p : f.sprites) {
        SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(p.frame);
        const Rect& r = frame->rect();
        float w = r.size.width * p.scale, h = r.size.height * p.scale;
        calls.push_back({f.renderer->sdlTexture(frame->texture()),
                         {static_cast<int>(r.minX()), static_cast<int>(r.minY()),
                          static_cast<int>(r.size.width), static_cast<int>(r.size.height)},
                         {p.position.x - w / 2, kHeight - p.position.y - h / 2, w, h},
                         p.rotation,
                         p.color.a});
    }
    for (auto& label : f.labels) {
        Size s = label->contentSize();
        Vec2 p = label->position();
        calls.push_back({f.renderer->sdlTexture(label->texture()),
                         {0, 0, static_cast<int>(s.width), static_cast<int>(s.height)},
                         {p.x - s.width / 2, kHeight - p.y - s.height / 2, s.width, s.height},
                         0,
                         255});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const Call& c : calls) {
            SDL_SetTextureAlphaMod(c.texture, c.alpha);
            SDL_RenderCopyExF(sdl, c.texture, &c.src, &c.dst, c.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_SetTextureAlphaMod(calls.front().texture, 255);
    }
    state.counters["draw_calls"] = static_cast<double>(calls.size());
}

// Repeated and compared by median: other work on the machine makes single runs noisy.
BENCHMARK_CAPTURE(SceneGraph, auto_paths, SdlRenderer::RotatedPath::Auto)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(PlainSdl)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// The same scene with rotated quads through SDL_RenderGeometry, to keep the path choice honest.
BENCHMARK_CAPTURE(SceneGraph, geometry_only, SdlRenderer::RotatedPath::Geometry)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One rotated, half-transparent sprite of a given size, 100 times, through
// either path: where geometry stops paying on the software renderer.
void RotatedSprite(benchmark::State& state) {
    Fixture& f = fixture();
    auto path =
        state.range(1) ? SdlRenderer::RotatedPath::CopyEx : SdlRenderer::RotatedPath::Geometry;
    f.renderer->setRotatedPath(path);
    Ptr<Sprite> sprite(Sprite::createWithSpriteFrameName("units_5.png"));
    sprite->setScale(state.range(0) / 64.0f);
    sprite->setOpacity(static_cast<uint8_t>(state.range(2)));
    f.renderer->setViewport({kWidth, kHeight}, {kWidth, kHeight}, {0, 0, kWidth, kHeight});
    for (auto _ : state) {
        f.renderer->beginFrame({0, 0, 0, 255});
        for (int i = 0; i < 100; ++i) {
            sprite->setRotation(17.0f + i * 3.3f);
            sprite->setPosition(100 + (i % 10) * 45.0f, 100 + (i / 10) * 90.0f);
            sprite->visit(*f.renderer, RenderState{});
        }
        f.renderer->endFrame();
    }
    f.renderer->setRotatedPath(SdlRenderer::RotatedPath::Auto);
}
BENCHMARK(RotatedSprite)
    ->ArgsProduct({{16, 64, 256}, {0, 1}, {200, 255}})
    ->ArgNames({"size", "copyex", "opacity"})
    ->Unit(benchmark::kMicrosecond);

// Remembers each run's time per iteration so main can print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> perIteration;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                perIteration[run.run_name.function_name +
                             (run.run_name.args.empty() ? "" : "/" + run.run_name.args) +
                             "_median"] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto scene = reporter.perIteration.find("SceneGraph/auto_paths_median");
    auto plain = reporter.perIteration.find("PlainSdl_median");
    if (scene != reporter.perIteration.end() && plain != reporter.perIteration.end()) {
        double ratio = scene->second / plain->second;
        std::printf("render ratio scene graph / plain SDL: %.2fx (goal within 1.30x)\n", ratio);
    }
    benchmark::Shutdown();
    return 0;
}
