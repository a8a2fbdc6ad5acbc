// Start-up: from process start to the first drawn and presented frame of a
// title-like screen (window, renderer, atlases, fonts, labels, menu, bar),
// against a bare SDL probe (window, renderer, one present; its own program,
// bench_startup_probe, linked with SDL alone), all as child
// processes of this benchmark taking turns in one run, under each video
// driver it can use (X11 with a display, offscreen, dummy). Also compares
// their peak resident memory. The last lines are the goals, per driver: the
// engine's title within 4x the probe and the game's within 3x, each the median
// of the rounds' ratios; the exit status is 1 when one misses.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Director.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include "Goals.h"

using namespace engine;

namespace {

constexpr double kEngineGoal = 4, kGameGoal = 3;  // start-up over the bare probe's

std::string selfPath;
std::string probePath;
std::string gamePath;
std::filesystem::path assetFolder;

// A 640x960 splash, and an atlas of button frames, written once before timing.
void writeAssets(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "fonts");
    // copy_file throws when the font is not installed. Nothing catches it, so the benchmark ends
    // before it has measured anything.
    std::filesystem::copy_file("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                               folder / "fonts/wqy-microhei.ttc",
                               std::filesystem::copy_options::overwrite_existing);
    auto painter = OffscreenRenderer::create(640, 960);
    painter->setViewport({640, 960}, {640, 960}, {0, 0, 640, 960});
    painter->beginFrame({30, 40, 60, 255});
    Vec2 band[4] = {{0, 300}, {640, 300}, {640, 600}, {0, 600}};
    painter->fillQuad(band, {200, 160, 60, 255});
    painter->endFrame();
    painter->savePng((folder / "splash.png").string());

    auto atlas = OffscreenRenderer::create(256, 256);
    atlas->setViewport({256, 256}, {256, 256}, {0, 0, 256, 256});
    atlas->beginFrame({0, 0, 0, 0});
    for (int i = 0; i < 4; ++i) {
        // Strip i is 64 units high, counted down from y = 256: i = 0 covers 192 to 256 and i = 3
        // covers 0 to 64. The plist below counts from the other end, giving bt_0 y = 0 and bt_3 y
        // = 192, so strips and frame names must keep the same order.
        Vec2 q[4] = {{0, 256 - 64.0f * (i + 1)},
                     {256, 256 - 64.0f * (i + 1)},
                     {256, 256 - 64.0f * i},
                     {0, 256 - 64.0f * i}};
        atlas->fillQuad(q, {static_cast<uint8_t>(60 * i), 120, 200, 255});
    }
    atlas->endFrame();
    atlas->savePng((folder / "buttons.png").string());
    std::ofstream plist(folder / "buttons.plist");
    plist << "<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (int i = 0; i < 4; ++i) {
        // Each frame is the full 256x64 strip, with no offset, rotation or trimming, so its source
        // size equals its rectangle.
        plist << "<key>bt_" << i << ".png</key><dict><key>frame</key><string>{{0," << 64 * i
              << "},{256,64}}</string><key>offset</key><string>{0,0}</string><key>rotated</key>"
                 "<false/><key>sourceSize</key><string>{256,64}</string></dict>";
    }
    plist << "</dict><key>metadata</key><dict><key>textureFileName</key><string>buttons.png"
             "</string></dict></dict></plist>";
}

// Returns 3 when there is no window and 4 when an asset cannot be loaded, so the exit code tells
// the two apart. The assets are the ones writeAssets made in the parent process.
int runEngine(const std::string& assets) {
    auto window = SdlWindow::create("Tank Ascent", 640, 960);
    if (!window) return 3;
    AssetPaths::setRoot(assets);
    // The texture cache needs the renderer and the asset root before the first load, which is the
    // atlas two lines down.
    TextureCache::instance().setRenderer(&window->renderer());
    Director::instance().setDesignSize({640, 960});
    if (!SpriteFrameCache::instance().addSpriteFramesWithFile("buttons.plist")) return 4;

    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({0, 0, 0, 255}));
    Sprite* splash = Sprite::create("splash.png");
    if (!splash) return 4;
    splash->setPosition(320, 480);
    scene->addChild(splash);
    Menu* menu = Menu::create();
    menu->setPosition(0, 0);
    // Two of the four labels are Chinese, so the measured time includes text outside ASCII.
    const char* texts[] = {"PLAY", "帮助", "OPTIONS", "关于"};
    for (int i = 0; i < 4; ++i) {
        auto* item = MenuItemSprite::create(Sprite::createWithSpriteFrameName("bt_0.png"),
                                            Sprite::createWithSpriteFrameName("bt_1.png"),
                                            Sprite::createWithSpriteFrameName("bt_3.png"));
        Label* label = Label::create(texts[i], "Arial-BoldMT", 36, {300, 40});
        // The middle of a 256x64 button frame.
        label->setPosition(128, 32);
        item->addChild(label, 200);
        // The rows go down in steps of 95: y = 400, 305, 210 and 115.
        item->setPosition(320, 400 - 95 * i);
        menu->addChild(item);
    }
    scene->addChild(menu, 10);
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName("bt_2.png"));
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(40);
    bar->setPosition(320, 600);
    scene->addChild(bar);

    Director::instance().runWithScene(scene);
    // One tick and one present are the whole run; there is no loop, so the process time is
    // start-up plus teardown.
    Director::instance().tick(&window->renderer());
    window->present();
    // Teardown goes from user to owner: first the scene, then the frames, then the cache's pointer
    // to the renderer. The window is a local and is destroyed on return, so nothing global may
    // still refer to its renderer by then.
    Director::instance().reset();
    SpriteFrameCache::instance().removeAllSpriteFrames();
    TextureCache::instance().setRenderer(nullptr);
    return 0;
}

// Peak resident memory of this process image, from the kernel's high-water mark
// (the fork's copy of the parent does not count, unlike wait4's figure).
long peakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Skips the six characters of the label; atol then passes over the blanks and stops at the
        // unit, so "VmHWM:    5120 kB" gives 5120.
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

// The run is finished before this is entered, because its result is the argument, so the figure
// covers the whole run. The number goes to standard output, which spawn has tied to a pipe, and
// the status becomes the exit code.
int reportPeak(int status) {
    std::printf("%ld\n", peakResidentKb());
    return status;
}

struct ChildResult {
    double seconds = 0;
    long peakKb = 0;
    int status = -1;
};

// A child that prints its peak memory as its last line: the probe, or this
// program's engine title (`--engine`).
ChildResult spawn(const std::string& program, const char* mode) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        if (mode) {
            execl(program.c_str(), program.c_str(), mode, assetFolder.c_str(),
                  static_cast<char*>(nullptr));
        } else {
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    close(pipeFds[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    ChildResult result;
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char buffer[64] = {};
    ssize_t n = read(pipeFds[0], buffer, sizeof buffer - 1);
    close(pipeFds[0]);
    result.peakKb = n > 0 ? std::atol(buffer) : 0;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The real program: the title scene's first frame drawn and presented in a
// window, then out. Its peak memory comes from the kernel's account of the child.
ChildResult spawnGame() {
    std::string dataDir = assetFolder.string() + "-data";
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        // The game's own output would otherwise mix with the benchmark's report.
        int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        execl(gamePath.c_str(), gamePath.c_str(), "--frames", "1", "--seed", "1", "--data-dir",
              dataDir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    ChildResult result;
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Linux gives ru_maxrss in kilobytes, the unit the other children print.
    result.peakKb = usage.ru_maxrss;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Takes a copy, so the caller's samples keep their order. With 15 samples this is the one at index
// 7, with seven on either side.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// What one video driver gave: median seconds and peak memory of each side,
// and each round's ratios over the probe of the same round.
struct DriverResult {
    std::string driver;
    double probe = 0, engine = 0, game = 0;
    long probeKb = 0, engineKb = 0, gameKb = 0;
    std::vector<double> engineX, gameX;
};
std::vector<DriverResult> results;

// One round per iteration: the probe, the engine's title frame and the game's,
// one after the other (A, B, C, A, B, C ...), so the machine's passing load
// falls on all three alike.
void StartUpInterleaved(benchmark::State& state, std::string driver) {
    setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    std::vector<double> probe, engine, game;
    DriverResult r;
    r.driver = driver;
    for (auto _ : state) {
        ChildResult p = spawn(probePath, nullptr), e = spawn(selfPath, "--engine"), g = spawnGame();
        if (p.status != 0 || e.status != 0 || g.status != 0) {
            const std::string why = "a child failed under " + driver + " (exit status: probe " +
                                    std::to_string(p.status) + ", engine " +
                                    std::to_string(e.status) + ", tankascent " +
                                    std::to_string(g.status) + ")";
            state.SkipWithError(why.c_str());
            return;
        }
        probe.push_back(p.seconds), engine.push_back(e.seconds), game.push_back(g.seconds);
        r.engineX.push_back(e.seconds / p.seconds), r.gameX.push_back(g.seconds / p.seconds);
        r.probeKb = std::max(r.probeKb, p.peakKb);
        r.engineKb = std::max(r.engineKb, e.peakKb);
        r.gameKb = std::max(r.gameKb, g.peakKb);
    }
    r.probe = median(probe), r.engine = median(engine), r.game = median(game);
    state.counters["probe_ms"] = 1000 * r.probe;
    state.counters["engine_ms"] = 1000 * r.engine;
    state.counters["game_ms"] = 1000 * r.game;
    state.counters["x_probe_engine"] = bench::medianOf(r.engineX);
    state.counters["x_probe_game"] = bench::medianOf(r.gameX);
    state.counters["game_extra_MB"] = (r.gameKb - r.probeKb) / 1024.0;
    results.push_back(r);
}

// The offscreen driver always, the dummy one (a software window surface)
// always, and X11 when there is a display.
std::vector<std::string> videoDrivers() {
    std::vector<std::string> drivers;
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as no display.
    if (display && *display) drivers.push_back("x11");
    drivers.push_back("offscreen");
    drivers.push_back("dummy");
    return drivers;
}

}  // namespace

int main(int argc, char** argv) {
    selfPath = std::filesystem::canonical("/proc/self/exe").string();
    probePath = (std::filesystem::path(selfPath).parent_path() / "bench_startup_probe").string();
    // `--probe none WxH`: the probe alone, at a size (bench/window_battle.sh).
    if (argc >= 2 && std::strcmp(argv[1], "--probe") == 0) {
        if (argc >= 4) {
            execl(probePath.c_str(), probePath.c_str(), argv[3], static_cast<char*>(nullptr));
        } else {
            execl(probePath.c_str(), probePath.c_str(), static_cast<char*>(nullptr));
        }
        std::perror(probePath.c_str());
        return 127;
    }
    if (argc >= 3 && std::strcmp(argv[1], "--engine") == 0) {
        return reportPeak(runEngine(argv[2]));
    }
    bench::Goals goals(argc, argv);

    gamePath = (std::filesystem::path(selfPath).parent_path().parent_path() / "host" / "desktop" /
                "tankascent")
                   .string();
    assetFolder =
        std::filesystem::temp_directory_path() / ("ta_bench_startup_" + std::to_string(::getpid()));
    writeAssets(assetFolder);

    benchmark::Initialize(&argc, argv);
    for (const std::string& driver : videoDrivers()) {
        benchmark::RegisterBenchmark(("StartUpInterleaved/" + driver).c_str(), StartUpInterleaved,
                                     driver)
            ->Iterations(15)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    for (const DriverResult& r : results) {
        std::printf(
            "%-9s probe %6.1f ms  engine %6.1f ms  tankascent %6.1f ms  "
            "peak RSS probe %.1f MB, engine %+.1f MB, tankascent %+.1f MB\n",
            r.driver.c_str(), 1000 * r.probe, 1000 * r.engine, 1000 * r.game, r.probeKb / 1024.0,
            (r.engineKb - r.probeKb) / 1024.0, (r.gameKb - r.probeKb) / 1024.0);
    }
    benchmark::Shutdown();
    std::filesystem::remove_all(assetFolder);
    std::filesystem::remove_all(assetFolder.string() + "-data");
    // A driver whose children failed has no rounds, and so misses its goals.
    for (const std::string& driver : videoDrivers()) {
        DriverResult none;
        none.driver = driver;
        auto found = std::find_if(results.begin(), results.end(),
                                  [&](const DriverResult& r) { return r.driver == driver; });
        const DriverResult& r = found == results.end() ? none : *found;
        goals.atMost("start-up engine title / bare SDL, " + driver, r.engineX, kEngineGoal);
        goals.atMost("start-up tankascent title / bare SDL, " + driver, r.gameX, kGameGoal);
    }
    return goals.exitStatus("bench_startup");
}
