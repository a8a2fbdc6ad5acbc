// The same scene drawn in a real window and headless looks the same. Needs a
// display (run under xvfb-run); skipped without one. Set TA_CAPTURE_DIR to
// keep both frames as PNG for a look.

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "tests/unit/engine/scene/MediaFixture.h"

namespace media_test {
namespace {

Scene* testScene(Renderer& renderer, std::vector<Ptr<Texture>>& keep) {
    auto solid = [&](int w, int h, Color4B c) {
        keep.push_back(renderer.createTexture(Image(w, h, c)));
        return keep.back().get();
    };
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({30, 40, 60, 255}));
    for (int i = 0; i < 6; ++i) {
        Sprite* s =
            Sprite::createWithTexture(solid(80, 40, {static_cast<uint8_t>(40 * i), 200, 90, 255}));
        s->setPosition(120 + 80 * (i % 3), 200 + 200 * (i / 3));
        s->setRotation(30.0f * i);
        scene->addChild(s);
    }
    ClipNode* clip = ClipNode::create({200, 600, 240, 120});
    Sprite* big = Sprite::createWithTexture(solid(400, 400, {250, 200, 40, 255}));
    big->setPosition(320, 660);
    clip->addChild(big);
    scene->addChild(clip);
    Sprite* glow = Sprite::createWithTexture(solid(100, 100, {90, 90, 90, 255}));
    glow->setPosition(320, 660);
    glow->setBlendFunc(BlendFunc::additive());
    scene->addChild(glow);
    ProgressTimer* bar =
        ProgressTimer::create(Sprite::createWithTexture(solid(300, 30, {220, 60, 60, 255})));
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(60);
    bar->setPosition(320, 850);
    scene->addChild(bar);
    // Half of its rectangle lies past the image: only the half inside shows.
    Sprite* door =
        Sprite::createWithTexture(solid(200, 100, {60, 220, 230, 255}), {100, 0, 200, 100});
    door->setPosition(320, 420);
    scene->addChild(door);
    return scene;
}

TEST_F(MediaTest, WindowFrameMatchesTheHeadlessOne) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    std::vector<Ptr<Texture>> keep;
    Image headless;
    {
        drawScene(testScene(*renderer_, keep));
        headless = frame_;
        keep.clear();
        Director::instance().startNewContext();
    }
    auto window = SdlWindow::create("capture", 640, 960);
    ASSERT_TRUE(window);
    TextureCache::instance().setRenderer(&window->sdlRenderer());
    ASSERT_EQ(window->drawableSize(), Size(640, 960));
    Director::instance().runWithScene(testScene(window->sdlRenderer(), keep));
    Director::instance().tick(&window->sdlRenderer());
    Image windowed;
    ASSERT_TRUE(window->sdlRenderer().readPixels(windowed));
    if (const char* dir = std::getenv("TA_CAPTURE_DIR")) {
        window->sdlRenderer().savePng(std::string(dir) + "/window.png");
        renderer_->savePng(std::string(dir) + "/headless.png");
    }
    window->present();
    keep.clear();
    Director::instance().startNewContext();
    TextureCache::instance().setRenderer(renderer_.get());

    ASSERT_EQ(windowed.width, headless.width);
    ASSERT_EQ(windowed.height, headless.height);
    // Edges may differ by a pixel of filtering; count clearly different pixels.
    int differing = 0;
    for (int y = 0; y < headless.height; ++y) {
        for (int x = 0; x < headless.width; ++x) {
            differing += !near(windowed.pixel(x, y), headless.pixel(x, y), 24);
        }
    }
    EXPECT_LT(differing, headless.width * headless.height / 100);
    // The door's half inside its image, and the clear half beside it.
    EXPECT_TRUE(near(windowed.pixel(270, 540), {60, 220, 230, 255}, 24));
    EXPECT_TRUE(near(windowed.pixel(370, 540), {30, 40, 60, 255}, 24));
}

// A window that only loses focus says so and keeps playing (another window
// opening on the same display took focus from the first for good, and its run
// never ended); out of sight is the background, back in sight the foreground.
TEST_F(MediaTest, OnlyAHiddenWindowGoesToTheBackground) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    auto window = SdlWindow::create("focus", 320, 480);
    ASSERT_TRUE(window);
    HostEvent drained;
    while (window->poll(drained)) {
    }
    struct Case {
        Uint8 sdlEvent;
        bool reported;
        HostEvent::Type type;
    };
    const std::vector<Case> cases = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true, HostEvent::Type::FocusLost},
        {SDL_WINDOWEVENT_FOCUS_LOST, false, HostEvent::Type::Background},
        {SDL_WINDOWEVENT_MINIMIZED, true, HostEvent::Type::Background},
        {SDL_WINDOWEVENT_HIDDEN, false, HostEvent::Type::Background},  // already there
        {SDL_WINDOWEVENT_FOCUS_GAINED, false, HostEvent::Type::Foreground},
        {SDL_WINDOWEVENT_RESTORED, true, HostEvent::Type::Foreground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sdlEvent));
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = c.sdlEvent;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        bool seen = false;
        HostEvent out;
        while (window->poll(out)) seen = seen || out.type == c.type;
        EXPECT_EQ(seen, c.reported);
    }
}

// Keys and the wheel come out in the game's terms; F11 is the window's own.
TEST_F(MediaTest, KeysAndTheWheelBecomeHostEventsAndF11GoesFullscreen) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    auto window = SdlWindow::create("keys", 320, 480);
    ASSERT_TRUE(window);
    HostEvent out;
    while (window->poll(out)) {
    }
    const WindowPlace before = window->windowedPlace();
    // The arrows walk buttons only in the desktop's window (open()); this one is a phone's.
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_SPACE, SDLK_a, SDLK_UP, SDLK_f, SDLK_F11}) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    ASSERT_EQ(SDL_PushEvent(&wheel), 1);
    // The window's own events (shown, resized) are its own business.
    std::vector<HostEvent> seen;
    while (window->poll(out)) seen.push_back(out);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].type, HostEvent::Type::Back);
    EXPECT_EQ(seen[1].type, HostEvent::Type::Key);
    EXPECT_EQ(seen[1].key, Key::Space);
    EXPECT_EQ(seen[2].type, HostEvent::Type::Key);
    EXPECT_EQ(seen[2].key, Key::F);
    EXPECT_EQ(seen[3].type, HostEvent::Type::Wheel);
    EXPECT_FLOAT_EQ(seen[3].wheel, -2);

    EXPECT_TRUE(window->isFullscreen());
    window->toggleFullscreen();
    EXPECT_FALSE(window->isFullscreen());
    // The place to remember is the window's, never the whole screen's.
    EXPECT_EQ(window->windowedPlace().width, before.width);
}

// The desktop's window fits its display and cannot be dragged smaller than
// its buttons need; one asked for at a size gets exactly that.
TEST_F(MediaTest, TheDesktopWindowFitsItsDisplayAndHasASmallestSize) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    WindowRequest request;
    request.iconFile = TA_ASSET_DIR "/icons/tankascent_64.png";
    auto window = SdlWindow::open("fit", request);
    ASSERT_TRUE(window);
    const WindowPlace usable = SdlWindow::usableArea();
    const WindowPlace place = window->windowedPlace();
    EXPECT_EQ(place.height, firstWindowPlace({640, 960}, usable).height);
    EXPECT_LE(place.y + place.height, usable.y + usable.height);
    int w = 0, h = 0;
    SDL_GetWindowMinimumSize(window->sdlWindow(), &w, &h);
    EXPECT_EQ(w, std::min(320, usable.width));
    EXPECT_EQ(h, std::min(480, usable.height));
    EXPECT_TRUE(window->setIcon(request.iconFile));
    EXPECT_FALSE(window->setIcon("/nonexistent.png"));

    // (Opened beside the first: SDL's video is then not started twice.)
    request.exactSize = Size(300, 200);
    auto exact = SdlWindow::open("exact", request);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->windowedPlace().width, 300);
    EXPECT_EQ(exact->windowedPlace().height, 200);
}

// The arrows and Enter, and a game controller's d-pad, stick and buttons, come
// out as the same keys; a stick held over counts once.
TEST_F(MediaTest, ArrowsEnterAndAGameControllerBecomeTheGamesKeys) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    WindowRequest request;
    request.exactSize = Size(320, 480);
    auto window = SdlWindow::open("pad", request);
    ASSERT_TRUE(window);
    ASSERT_NE(window->controllers(), nullptr);
    HostEvent out;
    while (window->poll(out)) {
    }
    for (SDL_Keycode key : {SDLK_UP, SDLK_RETURN}) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    for (Uint8 button : {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_A,
                         SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_START,
                         SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_GUIDE}) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERBUTTONDOWN;
        event.cbutton.button = button;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    // Right, held a while, back to rest, then left; then the stick pushed up.
    for (auto [axis, value] :
         std::vector<std::pair<Uint8, Sint16>>{{SDL_CONTROLLER_AXIS_LEFTX, 30000},
                                               {SDL_CONTROLLER_AXIS_LEFTX, 20000},
                                               {SDL_CONTROLLER_AXIS_LEFTX, 0},
                                               {SDL_CONTROLLER_AXIS_LEFTX, -30000},
                                               {SDL_CONTROLLER_AXIS_LEFTY, -32768}}) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = axis;
        event.caxis.value = value;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    std::vector<HostEvent> seen;
    while (window->poll(out)) {
        if (out.type == HostEvent::Type::Key || out.type == HostEvent::Type::Back)
            seen.push_back(out);
    }
    const std::vector<std::pair<HostEvent::Type, Key>> expected = {
        {HostEvent::Type::Key, Key::Up},     {HostEvent::Type::Key, Key::Enter},
        {HostEvent::Type::Key, Key::Down},   {HostEvent::Type::Key, Key::Enter},
        {HostEvent::Type::Back, Key::Space}, {HostEvent::Type::Key, Key::Space},
        {HostEvent::Type::Key, Key::F},      {HostEvent::Type::Key, Key::Right},
        {HostEvent::Type::Key, Key::Left},   {HostEvent::Type::Key, Key::Up},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].type, expected[i].first);
        if (seen[i].type == HostEvent::Type::Key) {
            EXPECT_EQ(seen[i].key, expected[i].second);
        }
    }
}

// A resized window refits the design area, and touches follow the new fit.
TEST_F(MediaTest, AResizedWindowRefitsTheDesignAreaAndItsTouches) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    auto window = SdlWindow::create("resize", 320, 480);
    ASSERT_TRUE(window);
    Director::instance().setDesignSize({640, 960});
    SDL_SetWindowSize(window->sdlWindow(), 960, 480);
    HostEvent out;
    for (int i = 0; i < 50 && Director::instance().frameSize() != Size(960, 480); ++i) {
        while (window->poll(out)) {
        }
        SDL_Delay(10);
    }
    ASSERT_EQ(Director::instance().frameSize(), Size(960, 480));
    // 640 x 960 fits 320 x 480 pixels, centred: bars of 320 on either side.
    EXPECT_EQ(Director::instance().viewport(), Rect(320, 0, 320, 480));
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 480;
    click.button.y = 120;
    ASSERT_EQ(SDL_PushEvent(&click), 1);
    bool touched = false;
    while (!touched && window->poll(out)) touched = out.type == HostEvent::Type::TouchDown;
    ASSERT_TRUE(touched);
    const Vec2 point = Director::instance().pixelToDesign(out.position);
    EXPECT_NEAR(point.x, 320, 1);
    EXPECT_NEAR(point.y, 720, 1);
}

}  // namespace
}  // namespace media_test
