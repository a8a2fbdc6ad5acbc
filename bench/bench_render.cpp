// One crowded battle-like frame at 640x1136 drawn through the scene graph,
// against the identical sprite list drawn by a plain SDL loop on the same
// software renderer in the same process, the two taking turns in one run.
// Prints the scene graph's draw calls per frame and, last, the ratio of the
// two (the median of five rounds) against its goal; exits 1 when it misses.
//
// The sprites drive across the field and wrap at its edges, a step every
// frame, as a battle's units do; the plain loop works out the same positions
// each frame.
//
// The atlases and the font are made here, in a temporary asset folder.
// Three particle systems and two streaks (moved every frame, as missiles
// are) join the scene; the plain loop draws the same particles and ribbons
// from a snapshot, one SDL_RenderGeometry call each, so both sides show the
// same picture and the scene graph pays for simulating them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include "Goals.h"

using namespace engine;

namespace {

constexpr int kWidth = 640, kHeight = 1136;
constexpr int kSprites = 600, kLabels = 40;
constexpr int kFramesPerAtlas = 16, kCell = 64;
// The scene graph's frame may cost at most this many plain SDL frames.
constexpr double kRenderGoal = 1.0;

// One atlas: 4 x 4 cells of soft-edged blobs in its own hue, saved as PNG + plist.
void writeAtlas(const std::string& folder, const std::string& name, Color4B hue) {
    Image image(kCell * 4, kCell * 4);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The half puts the sample at the pixel's centre, so a cell is symmetrical: x runs
            // from -31.5 to 31.5 across its 64 pixels.
            float cx = (x % kCell) - kCell / 2 + 0.5f, cy = (y % kCell) - kCell / 2 + 0.5f;
            float r = std::sqrt(cx * cx + cy * cy) / (kCell / 2);
            int cell = (y / kCell) * 4 + x / kCell;
            // Alpha is full up to 0.8 of the radius, then falls in a straight line to 0 at the
            // rim; r = 0.9 gives half, 127.
            uint8_t a = r < 0.8f ? 255 : r < 1 ? static_cast<uint8_t>((1 - r) * 5 * 255) : 0;
            // Each cell gets its own brightness, from 8/24 of the hue for cell 0 to 23/24 for cell
            // 15. A red of 120 runs from 40 to 115.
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
    // The bottom corners take v = 1 because design y grows upwards while image rows grow
    // downwards, so row 0 of the image ends up at the top.
    TexturedQuad q{{{0, 0}, {256, 0}, {256, 256}, {0, 256}},
                   {{0, 1}, {1, 1}, {1, 0}, {0, 0}},
                   {255, 255, 255, 255}};
    painter->drawQuad(t.get(), q, BlendFunc::copy());
    painter->endFrame();
    painter->savePng(folder + "/" + name + ".png");

    std::ofstream plist(folder + "/" + name + ".plist");
    plist << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
    // Frame i sits at column i % 4 and row i / 4, the same numbering as the cells painted above:
    // frame 6 is at {128,64}. The atlas name is part of each key, since both atlases load into one
    // cache.
    for (int i = 0; i < kFramesPerAtlas; ++i) {
        plist << "<key>" << name << "_" << i << ".png</key><dict><key>frame</key><string>{{"
              << (i % 4) * kCell << "," << (i / 4) * kCell << "},{" << kCell << "," << kCell
              << "}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
              << "<key>sourceSize</key><string>{" << kCell << "," << kCell << "}</string></dict>";
    }
    plist << "</dict><key>metadata</key><dict><key>textureFileName</key><string>" << name
          << ".png</string></dict></dict></plist>";
}

// A round particle image: white, alpha falling off towards the rim.
Image softDot(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Expects an even size, as size / 2 is an integer division that serves as both centre
            // and radius.
            float r = std::hypot(x - size / 2 + 0.5f, y - size / 2 + 0.5f) / (size / 2);
            // Squaring makes the dot fade faster than a straight line: halfway to the rim the
            // alpha is already down to a quarter, 63.
            float a = r < 1 ? (1 - r) * (1 - r) : 0;
            image.setPixel(x, y, {255, 255, 255, static_cast<uint8_t>(a * 255)});
        }
    }
    return image;
}

// Battle-like effects: a bomb's fire, a beam's glow and a swirl of sparks.
std::vector<ParticleConfig> effectConfigs() {
    ParticleConfig fire;
    // Rate times life should stay under the cap, or the cap decides how many particles live: 120 x
    // 1 against 150 here, 60 x 1 against 100 for the glow, 50 x 1.5 = 75 against 80 for the swirl.
    fire.totalParticles = 150;
    fire.emissionRate = 120;
    fire.life = 1;
    fire.lifeVariance = 0.3f;
    fire.angle = 90;
    fire.angleVariance = 25;
    fire.speed = 110;
    fire.speedVariance = 30;
    fire.gravity = {0, 30};
    fire.sourcePositionVariance = {24, 4};
    fire.startSize = 36;
    fire.startSizeVariance = 10;
    fire.endSize = 8;
    fire.startSpinVariance = 180;
    fire.startColor = {1, 0.55f, 0.15f, 1};
    fire.endColor = {1, 0.1f, 0, 0};
    fire.blend = BlendFunc::additive();

    // Copied once the fire is fully set, so the life, sizes and spin not overridden below are the
    // fire's; changing those there changes the glow as well.
    ParticleConfig glow = fire;
    glow.totalParticles = 100;
    glow.emissionRate = 60;
    glow.angleVariance = 180;
    glow.speed = 20;
    glow.gravity = {};
    glow.sourcePositionVariance = {200, 10};
    glow.startColor = {0.4f, 0.8f, 1, 0.8f};
    glow.endColor = {0.2f, 0.4f, 1, 0};
    glow.blend = BlendFunc::normal();
    glow.positionType = ParticlePositionType::Grouped;

    // Starts from the defaults, not from the fire, so nothing set above carries over.
    ParticleConfig swirl;
    swirl.mode = EmitterMode::Radius;
    swirl.totalParticles = 80;
    swirl.emissionRate = 50;
    swirl.life = 1.5f;
    swirl.angleVariance = 180;
    swirl.startRadius = 90;
    swirl.endRadius = 10;
    swirl.rotatePerSecond = 120;
    swirl.startSize = 18;
    swirl.startColor = {1, 1, 0.5f, 1};
    swirl.endColor = {1, 0.6f, 0.2f, 0.2f};
    swirl.blend = BlendFunc::additive();
    return {fire, glow, swirl};
}

// Where a streak's missile is on a frame: a loop around its own centre.
Vec2 flightPoint(int streak, int frame) {
    // The position depends on the two arguments alone, so effectRibbons can work out past and
    // coming points without a record of the flight. A step of 0.07 radians on a radius of 140 is
    // about 9.8 units a frame, and a full loop takes about 90 frames.
    float turn = frame * 0.07f + streak * 2.0f;
    Vec2 centre{streak ? 420.0f : 220.0f, streak ? 360.0f : 820.0f};
    return centre + Vec2{std::cos(turn), std::sin(turn)} * 140;
}

// What both loops draw for one sprite; `position` is where it starts.
struct Placed {
    std::string frame;
    Vec2 position;
    float rotation;
    float scale;
    Color4B color;
    Vec2 step;  // how far it drives each frame
};

float wrapped(float v, float span) {
    const float w = std::fmod(v, span);
    return w < 0 ? w + span : w;
}

// Where a sprite is on a frame: driven from its start, wrapping at the edges.
Vec2 drivenPoint(const Placed& p, int frame) {
    const Vec2 at = p.position + p.step * static_cast<float>(frame);
    return {wrapped(at.x, kWidth), wrapped(at.y, kHeight)};
}

struct Fixture {
    std::filesystem::path folder;
    std::unique_ptr<OffscreenRenderer> renderer;
    std::vector<Placed> sprites;
    Ptr<Scene> scene;
    std::vector<Ptr<Label>> labels;
    Ptr<Texture> dot;
    std::vector<Ptr<ParticleSystem>> systems;
    std::vector<Ptr<MotionStreak>> streaks;
    std::vector<Sprite*> units;  // the scene's, one per entry of `sprites`
    int flightFrame = 0, driveFrame = 0;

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
            // Headings spread round the compass, at one of four speeds.
            const float heading = degreesToRadians(i * 137.5f);
            p.step = Vec2{std::cos(heading), std::sin(heading)} * (0.5f + (i % 4) * 0.4f);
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
            units.push_back(s);
        }
        for (int i = 0; i < kLabels; ++i) {
            Label* label = Label::create(std::to_string(100 + i * 37) + (i % 2 ? " HP" : " 金"),
                                         "Arial-BoldMT", 18);
            label->setPosition(40 + (i % 8) * 75, 80 + (i / 8) * 220);
            scene->addChild(label);
            labels.emplace_back(label);
        }
        addEffects();
        scene->schedule("drive", [this](float) {
            ++driveFrame;
            for (size_t i = 0; i < units.size(); ++i) {
                units[i]->setPosition(drivenPoint(sprites[i], driveFrame));
            }
        });
        Director::instance().runWithScene(scene.get());
        // Long enough for the effects to fill up and the streaks to grow whole.
        for (int i = 0; i < 60; ++i) Director::instance().tick(renderer.get());
    }

    // Needs the renderer and the scene to exist. All effects share the one dot texture.
    void addEffects() {
        dot = renderer->createTexture(softDot(32));
        // Indexed alongside effectConfigs, so it needs at least as many entries as that returns,
        // now three.
        const Vec2 places[] = {{160, 300}, {320, 640}, {480, 960}};
        std::vector<ParticleConfig> configs = effectConfigs();
        for (size_t i = 0; i < configs.size(); ++i) {
            ParticleSystem* system = ParticleSystem::createWithConfig(configs[i], dot.get());
            system->setPosition(places[i]);
            scene->addChild(system, 5);
            systems.emplace_back(system);
        }
        MotionStreak* slow =
            MotionStreak::createWithTexture(0.6f, 2, 12, {155, 155, 155}, dot.get());
        MotionStreak* quick = MotionStreak::createWithTexture(0.4f, 4, 8, {0, 255, 255}, dot.get());
        for (MotionStreak* streak : {slow, quick}) {
            scene->addChild(streak, 4);
            // The place in this list picks the flight path, both in the timer below and in
            // effectRibbons.
            streaks.emplace_back(streak);
        }
        // The callback holds a raw pointer to this Fixture, so the timer must not fire after it is
        // gone; the destructor resets the Director first.
        scene->schedule("fly", [this](float) {
            ++flightFrame;
            for (size_t i = 0; i < streaks.size(); ++i) {
                streaks[i]->setPosition(flightPoint(static_cast<int>(i), flightFrame));
            }
        });
    }

    ~Fixture() {
        Director::instance().reset();
        systems.clear();
        streaks.clear();
        dot.reset();
        labels.clear();
        units.clear();
        scene.reset();
        SpriteFrameCache::instance().removeAllSpriteFrames();
        TextureCache::instance().setRenderer(nullptr);
        renderer.reset();
        std::filesystem::remove_all(folder);
    }
};

// Built on the first call and kept until the program exits. Each benchmark calls it before its
// timed loop, so the set-up and warm-up stay out of the timings; scene and renderer state carry
// over from one benchmark to the next.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void SceneGraph(benchmark::State& state, SdlRenderer::RotatedPath path) {
    Fixture& f = fixture();
    f.renderer->setRotatedPath(path);
    for (auto _ : state) Director::instance().tick(f.renderer.get());
    state.counters["draw_calls"] = f.renderer->drawCallCount();
    // The renderer is shared, so the forced path must not leak into the next benchmark.
    f.renderer->setRotatedPath(SdlRenderer::RotatedPath::Auto);
}

// One effect as plain SDL triangles, in pixels.
struct Ribbon {
    // Borrowed from the fixture's dot texture, so a Ribbon must not outlive the Fixture.
    SDL_Texture* texture;
    SDL_BlendMode mode;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

SDL_Vertex pixelVertex(Vec2 design, Vec2 uv, Color4B c) {
    // Design y grows upwards and SDL's downwards: y = 1136 becomes pixel row 0.
    return {{design.x, kHeight - design.y}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}};
}

uint8_t unitToByte(float v) {
    // Adding a half rounds to the nearest value, so 0.5 gives 128. The clamp comes first because
    // converting a float outside the byte's range is undefined.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

// The particles as they stand after the warm-up, and the streaks' last stretch
// of flight fading towards the tail.
std::vector<Ribbon> effectRibbons(Fixture& f) {
    std::vector<Ribbon> ribbons;
    SDL_Texture* dot = f.renderer->sdlTexture(f.dot.get());
    for (auto& system : f.systems) {
        // Only two blends are told apart: anything but additive is drawn as a normal blend, which
        // covers what effectConfigs uses.
        bool additive = system->blendFunc() == BlendFunc::additive();
        Ribbon r{dot, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, {}, {}};
        for (int i = 0; i < system->particleCount(); ++i) {
            const ParticleSystem::Particle& p = system->particle(i);
            // Asks the system for the position, so free and grouped particles need no separate
            // handling here.
            Vec2 at = system->particleWorldPosition(i);
            // The minus turns a positive spin clockwise on screen. ax and ay are half the quad's
            // width and height as turned vectors; for size 36 and spin 0 they are {18, 0} and {0,
            // 18}.
            float half = p.size / 2, turn = -degreesToRadians(p.spin);
            Vec2 ax = Vec2{std::cos(turn), std::sin(turn)} * half, ay{-ax.y, ax.x};
            Color4B c{unitToByte(p.color.r), unitToByte(p.color.g), unitToByte(p.color.b),
                      unitToByte(p.color.a)};
            // Indices count from the start of the whole ribbon, so the second particle's triangles
            // are 4, 5, 6 and 4, 6, 7.
            int base = static_cast<int>(r.vertices.size());
            r.vertices.push_back(pixelVertex(at - ax - ay, {0, 1}, c));
            r.vertices.push_back(pixelVertex(at + ax - ay, {1, 1}, c));
            r.vertices.push_back(pixelVertex(at + ax + ay, {1, 0}, c));
            r.vertices.push_back(pixelVertex(at - ax + ay, {0, 0}, c));
            for (int k : {0, 1, 2, 0, 2, 3}) r.indices.push_back(base + k);
        }
        ribbons.push_back(std::move(r));
    }
    for (size_t s = 0; s < f.streaks.size(); ++s) {
        MotionStreak& streak = *f.streaks[s];
        Ribbon r{dot, SDL_BLENDMODE_BLEND, {}, {}};
        // One point per frame at thirty frames a second: a fade of 0.5 s gives 15. There must be
        // at least two, as v below divides by points - 1.
        int points = static_cast<int>(std::ceil(streak.fadeTime() * 30));
        float half = streak.strokeWidth() / 2;
        for (int i = 0; i < points; ++i) {
            // Runs from the oldest point to the current one: with flightFrame 60 and 15 points,
            // frames 46 to 60. Alpha rises along with it, from 17 to 255.
            int frame = f.flightFrame - points + 1 + i;
            Vec2 here = flightPoint(static_cast<int>(s), frame);
            // The direction comes from the next frame's point, which flightPoint can give even for
            // the newest one. Two successive points never coincide, so there is a length to
            // normalize.
            Vec2 along = (flightPoint(static_cast<int>(s), frame + 1) - here).normalized();
            Vec2 side = Vec2{-along.y, along.x} * half;
            Color3B tint = streak.color();
            Color4B c{tint.r, tint.g, tint.b, static_cast<uint8_t>(255 * (i + 1) / points)};
            float v = static_cast<float>(i) / (points - 1);
            r.vertices.push_back(pixelVertex(here + side, {0, v}, c));
            r.vertices.push_back(pixelVertex(here - side, {1, v}, c));
            if (i > 0) {
                // Each point adds two vertices, so b is the previous point's first and b + 2 this
                // one's. The first segment is the triangles 0, 1, 3 and 0, 3, 2.
                int b = 2 * (i - 1);
                for (int k : {b, b + 1, b + 3, b, b + 3, b + 2}) r.indices.push_back(k);
            }
        }
        ribbons.push_back(std::move(r));
    }
    return ribbons;
}

// The same sprites and label images, one SDL call each; the sprites' positions
// worked out every frame as they drive, the labels' once.
class PlainSdlFrame {
  public:
    explicit PlainSdlFrame(Fixture& f) : sdl_(f.renderer->sdlRenderer()), frame_(f.driveFrame) {
        for (const Placed& p : f.sprites) {
            SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(p.frame);
            const Rect& r = frame->rect();
            float w = r.size.width * p.scale, h = r.size.height * p.scale;
            calls_.push_back({f.renderer->sdlTexture(frame->texture()),
                              {static_cast<int>(r.minX()), static_cast<int>(r.minY()),
                               static_cast<int>(r.size.width), static_cast<int>(r.size.height)},
                              {p.position.x - w / 2, kHeight - p.position.y - h / 2, w, h},
                              p.rotation,
                              p.color.a,
                              &p});
        }
        for (auto& label : f.labels) {
            Size s = label->contentSize();
            Vec2 p = label->position();
            calls_.push_back({f.renderer->sdlTexture(label->texture()),
                              {0, 0, static_cast<int>(s.width), static_cast<int>(s.height)},
                              {p.x - s.width / 2, kHeight - p.y - s.height / 2, s.width, s.height},
                              0,
                              255,
                              nullptr});
        }
        ribbons_ = effectRibbons(f);
    }

    void draw() {
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        ++frame_;
        for (Call& c : calls_) {
            if (c.driven) {
                const Vec2 at = drivenPoint(*c.driven, frame_);
                c.dst.x = at.x - c.dst.w / 2, c.dst.y = kHeight - at.y - c.dst.h / 2;
            }
            SDL_SetTextureAlphaMod(c.texture, c.alpha);
            SDL_RenderCopyExF(sdl_, c.texture, &c.src, &c.dst, c.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_SetTextureAlphaMod(calls_.front().texture, 255);
        for (const Ribbon& r : ribbons_) {
            SDL_SetTextureBlendMode(r.texture, r.mode);
            SDL_RenderGeometry(sdl_, r.texture, r.vertices.data(),
                               static_cast<int>(r.vertices.size()), r.indices.data(),
                               static_cast<int>(r.indices.size()));
        }
    }
    size_t drawCalls() const { return calls_.size() + ribbons_.size(); }

  private:
    struct Call {
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_FRect dst;
        double angle;
        uint8_t alpha;
        const Placed* driven;  // null for what stands still
    };
    SDL_Renderer* sdl_;
    int frame_;
    std::vector<Call> calls_;
    std::vector<Ribbon> ribbons_;
};

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Taken by value, so sorting leaves the caller's samples in order. An even count gives the upper
// of the two middle values: 1, 2, 3, 4 gives 3.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::vector<double> renderRatios;  // one per round

// The scene graph and the plain loop take turns, a stretch of frames each
// (A, B, A, B ...), so a neighbour's load on a shared machine falls on both
// alike; each side's median frame is compared.
void SceneGraphVsPlainSdl(benchmark::State& state) {
    constexpr int kStretch = 10;
    Fixture& f = fixture();
    f.renderer->setRotatedPath(SdlRenderer::RotatedPath::Auto);
    PlainSdlFrame plain(f);
    std::vector<double> sceneMs, plainMs;
    for (auto _ : state) {
        for (int i = 0; i < kStretch; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            Director::instance().tick(f.renderer.get());
            sceneMs.push_back(msSince(t0));
        }
        for (int i = 0; i < kStretch; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            plain.draw();
            plainMs.push_back(msSince(t0));
        }
    }
    const double scene = median(sceneMs), bare = median(plainMs);
    renderRatios.push_back(scene / bare);
    state.counters["scene_graph_ms"] = scene;
    state.counters["plain_sdl_ms"] = bare;
    state.counters["x_plain"] = scene / bare;
    state.counters["draw_calls"] = f.renderer->drawCallCount();
    state.counters["plain_draw_calls"] = static_cast<double>(plain.drawCalls());
}

// Five rounds: the goal sits close to the ratio, so the median is taken of more.
BENCHMARK(SceneGraphVsPlainSdl)->Iterations(30)->Repetitions(5)->Unit(benchmark::kMillisecond);
// The same scene with rotated quads through SDL_RenderGeometry, to keep the path choice honest.
BENCHMARK_CAPTURE(SceneGraph, geometry_only, SdlRenderer::RotatedPath::Geometry)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One rotated, half-transparent sprite of a given size, 100 times, through
// either path: where geometry stops paying on the software renderer.
void RotatedSprite(benchmark::State& state) {
    // Also loads the atlas that "units_5.png" comes from.
    Fixture& f = fixture();
    auto path =
        state.range(1) ? SdlRenderer::RotatedPath::CopyEx : SdlRenderer::RotatedPath::Geometry;
    f.renderer->setRotatedPath(path);
    Ptr<Sprite> sprite(Sprite::createWithSpriteFrameName("units_5.png"));
    // A frame is 64 pixels wide, so sizes 16, 64 and 256 give scales 0.25, 1 and 4.
    sprite->setScale(state.range(0) / 64.0f);
    sprite->setOpacity(static_cast<uint8_t>(state.range(2)));
    // The sprite is outside the scene and drawn without a Director tick, so the viewport and the
    // start and end of each frame are set by hand.
    f.renderer->setViewport({kWidth, kHeight}, {kWidth, kHeight}, {0, 0, kWidth, kHeight});
    for (auto _ : state) {
        f.renderer->beginFrame({0, 0, 0, 255});
        for (int i = 0; i < 100; ++i) {
            // Angles run from 17 to 343.7 degrees and none is a multiple of 90, so every sprite is
            // really turned.
            sprite->setRotation(17.0f + i * 3.3f);
            sprite->setPosition(100 + (i % 10) * 45.0f, 100 + (i / 10) * 90.0f);
            sprite->visit(*f.renderer, RenderState{});
        }
        f.renderer->endFrame();
    }
    f.renderer->setRotatedPath(SdlRenderer::RotatedPath::Auto);
}
// Twelve combinations; the lists are in the order of range(0), range(1) and range(2).
BENCHMARK(RotatedSprite)
    ->ArgsProduct({{16, 64, 256}, {0, 1}, {200, 255}})
    ->ArgNames({"size", "copyex", "opacity"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    bench::Goals goals(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    goals.atMost("render scene graph / plain SDL, interleaved", renderRatios, kRenderGoal);
    return goals.exitStatus("bench_render");
}
