/*
 * Opens the game's window over SDL, pairs it with an SdlRenderer, and turns SDL's events into
 * WindowEvents for the game loop. open decides size and place and calls create, which builds the
 * SDL window and renderer and hands both to the new object. From then on pollEvent pulls SDL
 * events through translate until one means something to the game, and the background, finger and
 * mouse flags carry state from one event to the next. Whatever changes the output's size also
 * passes it to the Director, whose pixelToDesign then places touches in design points. SDL's video
 * subsystem is counted: each window holds one reference and gives it back in its destructor.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/backend/sdl/PngCodec.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace engine {

namespace {

constexpr SDL_Keycode kBackKeys[] = {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK};
constexpr std::pair<SDL_Keycode, Key> kGameKeys[] = {{SDLK_SPACE, Key::Space}, {SDLK_f, Key::F}};
// The desktop's keys for walking the buttons (a phone keeps to touch).
constexpr std::pair<SDL_Keycode, Key> kFocusKeys[] = {
    {SDLK_UP, Key::Up},       {SDLK_DOWN, Key::Down},    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter}};

// Tests the window's top left corner alone. SDL_PointInRect leaves out the right and bottom edges,
// so with one display of 1920x1080 at 0,0 a corner at x 1919 counts as on it, while x 1920 or x -5
// does not.
bool onSomeDisplay(const WindowPlace& place) {
    const SDL_Point corner{place.x, place.y};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&corner, &bounds)) return true;
    }
    return false;
}

// The video SDL picked draws nowhere anyone sees, and no one asked for it.
bool videoIsInvisible() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    // SDL_GetHint also reads the environment variable of the hint's name, so a driver picked from
    // outside counts as asked for and its window opens even though it shows nothing.
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return invisible && !(chosen && *chosen);
}

// Frames are paced to their deadlines by the main loop; where the driver
// syncs to the display as well, a present also waits for the next refresh, so
// a frame is never shown half drawn. Drivers without it ignore the request.
SDL_Renderer* createSdlRenderer(SDL_Window* window) {
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The fallback has no vsync flag; pacing then rests on the main loop alone.
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return r;
}

}  // namespace

// Returns null on failure with everything undone: each early exit after a successful init gives
// the video reference back, and the window is destroyed too if its renderer could not be made. On
// success the new object owns the window, the renderer and that reference.
std::unique_ptr<SdlWindow> SdlWindow::create(const std::string& title, int width, int height,
                                             const WindowPlace* place) {
    // On a phone the screen stays upright although the window is resizable
    // (SDL's activity would otherwise let it turn); the desktop ignores it.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ENGINE_LOG_ERROR("no video: %s", SDL_GetError());
        return nullptr;
    }
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (place) {
        width = place->width;
        height = place->height;
        // The remembered size is kept even when the corner lies on no display, as after a monitor
        // was unplugged; only the position falls back to centred.
        if (onSomeDisplay(*place)) x = place->x, y = place->y;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), x, y, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        ENGINE_LOG_ERROR("cannot open a window: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = createSdlRenderer(window);
    if (!renderer) {
        ENGINE_LOG_ERROR("cannot create a renderer: %s", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    ENGINE_LOG_INFO("window renderer: %s", info.name ? info.name : "?");
    return std::unique_ptr<SdlWindow>(
        new SdlWindow(window, std::make_unique<SdlRenderer>(renderer)));
}

// Null with *noDisplay true means that SDL runs but draws where nobody sees it; null with it false
// means that something failed and was logged. An exact size wins over the remembered place, and
// the first-run place is used when there is neither.
std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, const WindowRequest& request,
                                           bool* noDisplay) {
    if (noDisplay) *noDisplay = false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ENGINE_LOG_ERROR("no video: %s", SDL_GetError());
        return nullptr;
    }
    // Held until the window holds its own.
    struct VideoHold {
        // Displays can only be queried while video is up, which is before create takes its own
        // reference. The count goes 1 here, 2 after create and back to 1 when open returns, so the
        // window keeps video alive; on an early return it drops back to where it was.
        ~VideoHold() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    } hold;
    if (videoIsInvisible()) {
        if (noDisplay) *noDisplay = true;
        return nullptr;
    }
    const WindowPlace* remembered = request.remembered ? &*request.remembered : nullptr;
    const WindowPlace usable = usableArea(remembered);
    std::unique_ptr<SdlWindow> window;
    WindowPlace place;
    if (request.exactSize) {
        window = create(title, static_cast<int>(request.exactSize->width),
                        static_cast<int>(request.exactSize->height));
    } else {
        place = remembered ? rememberedWindowPlace(*remembered, request.design, usable)
                           : firstWindowPlace(request.design, usable);
        window = create(title, place.width, place.height, &place);
    }
    if (!window) return nullptr;
    // A size asked for is never made larger by the smallest size.
    WindowPlace smallest = smallestWindowSize(usable);
    // With a smallest width of 480 and a requested width of 320, the minimum becomes 320;
    // otherwise SDL would grow the window to 480.
    if (request.exactSize) {
        smallest.width = std::min(smallest.width, static_cast<int>(request.exactSize->width));
        smallest.height = std::min(smallest.height, static_cast<int>(request.exactSize->height));
    }
    SDL_SetWindowMinimumSize(window->window_, smallest.width, smallest.height);
    if (!request.iconFile.empty()) window->setIcon(request.iconFile);
    window->controllers_ = std::make_unique<SdlControllers>();
    // The window was created windowed, so one toggle makes it fullscreen. Its constructor has
    // already noted the windowed place, which is what leaving fullscreen and placeToRemember rely
    // on.
    if (place.fullscreen) window->toggleFullscreen();
    return window;
}

// Picks the display that holds the given corner, or display 0 when there is no corner or no
// display holds it. Video must be initialised before the call.
WindowPlace SdlWindow::usableArea(const WindowPlace* corner) {
    int display = 0;
    const SDL_Point at{corner ? corner->x : 0, corner ? corner->y : 0};
    for (int i = 0; corner && i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&at, &bounds)) display = i;
    }
    SDL_Rect r{0, 0, 0, 0};
    // The usable bounds leave out taskbars and the like; the full bounds are asked for only if
    // that query fails, and the fixed size serves only when both do.
    if (SDL_GetDisplayUsableBounds(display, &r) != 0 && SDL_GetDisplayBounds(display, &r) != 0) {
        ENGINE_LOG_WARN("display size unknown: %s", SDL_GetError());
        return {0, 0, 640, 960};
    }
    return {r.x, r.y, r.w, r.h};
}

bool SdlWindow::setIcon(const std::string& pngFile) {
    SDL_Surface* icon = readPng(SDL_RWFromFile(pngFile.c_str(), "rb"));
    if (!icon) {
        ENGINE_LOG_WARN("no window icon %s: %s", pngFile.c_str(), SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the surface can be freed at once.
    SDL_FreeSurface(icon);
    return true;
}

// Combines the last windowed position and size with the current fullscreen state, so a game closed
// in fullscreen still remembers the window to go back to.
WindowPlace SdlWindow::placeToRemember() const {
    WindowPlace place = windowed_;
    place.fullscreen = isFullscreen();
    return place;
}

SdlWindow::SdlWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer)
    : window_(window), renderer_(std::move(renderer)) {
    // Both calls use window_ and renderer_, which the initialiser list has set by now.
    updateFrameSize();
    noteWindowedPlace();
}

SdlWindow::~SdlWindow() {
    // The order matters: the renderer draws into the window and must go before it, and the video
    // subsystem is given up last because the calls before it still need it.
    controllers_.reset();
    renderer_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Asks the renderer, not the window, because on a high-DPI display the output has more pixels than
// the window has units. Both sides stay 0 if SDL cannot tell.
Size SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_->sdlRenderer(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::updateFrameSize() {
    Director::instance().setFrameSize(drawableSize());
}

void SdlWindow::finishDrawing() {
    // SDL has no finish call; reading a pixel back makes the driver complete
    // the frame (GL drivers otherwise draw it inside the present).
    SDL_Renderer* r = renderer_->sdlRenderer();
    // Sends the commands SDL still holds in its own queue, so that the read below waits for them
    // too.
    SDL_RenderFlush(r);
    uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

bool SdlWindow::isFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the bit of SDL_WINDOW_FULLSCREEN, so either kind of
    // fullscreen gives true.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::toggleFullscreen() {
    if (SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        ENGINE_LOG_WARN("fullscreen: %s", SDL_GetError());
    updateFrameSize();
}

// Leaves windowed_ alone while the window is fullscreen, minimized or maximized. Otherwise a
// maximized 1920x1080 would overwrite a chosen 600x900, and the next start would have no ordinary
// size to return to.
void SdlWindow::noteWindowedPlace() {
    if (isFullscreen()) return;
    Uint32 flags = SDL_GetWindowFlags(window_);
    if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

void SdlWindow::present() {
    SDL_RenderPresent(renderer_->sdlRenderer());
}

// Mouse positions are in window units; on high-DPI screens pixels are more.
Vec2 SdlWindow::windowToPixel(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    Size d = drawableSize();
    // In a window 800 units wide with 1600 pixels, x 100 becomes 100 * 1600 / 800 = 200. The max
    // keeps a window of size zero from dividing by zero.
    return {x * d.width / std::max(ww, 1), y * d.height / std::max(wh, 1)};
}

// Fills in the position both in pixels and in design points. It always returns true, so translate
// can return its result directly.
bool SdlWindow::touch(WindowEvent::Type type, Vec2 pixel, WindowEvent& out) const {
    out = {};
    out.type = type;
    out.pixel = pixel;
    out.point = Director::instance().pixelToDesign(pixel);
    return true;
}

// Each way in and out is reported once, whichever of SDL's events says it.
bool SdlWindow::toBackground(WindowEvent& out) {
    // A phone sends both the "will" and the "did" event on its way out, and a minimized window may
    // be hidden as well; the flag lets the first through and drops the rest until toForeground
    // clears it.
    if (background_) return false;
    background_ = true;
    out = {}, out.type = WindowEvent::Type::Background;
    return true;
}

bool SdlWindow::toForeground(WindowEvent& out) {
    if (!background_) return false;
    background_ = false;
    out = {}, out.type = WindowEvent::Type::Foreground;
    return true;
}

// The window itself survives, so the new renderer is made on the same one, with the same choice of
// accelerated or software as at the start. The output size is read again from the new renderer.
bool SdlWindow::resetDevice() {
    SDL_Window* window = window_;
    bool remade = renderer_->rebuild([window] { return createSdlRenderer(window); });
    updateFrameSize();
    return remade;
}

// Skips events that translate turns down, though their side effects, such as a noted window place,
// have happened by then. The caller repeats the call until it returns false to empty the queue.
bool SdlWindow::pollEvent(WindowEvent& event) {
    SDL_Event in;
    while (SDL_PollEvent(&in)) {
        if (translate(in, event)) return true;
    }
    return false;
}

bool SdlWindow::translate(const SDL_Event& in, WindowEvent& out) {
    using Type = WindowEvent::Type;
    switch (in.type) {
        case SDL_QUIT:
            out = {}, out.type = Type::Quit;
            return true;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID; taking those as
            // well would deliver each tap twice. A real mouse press is ignored while a finger is
            // down, so one pointer is followed at a time.
            if (in.button.which == SDL_TOUCH_MOUSEID || in.button.button != SDL_BUTTON_LEFT ||
                fingerDown_) {
                return false;
            }
            mouseDown_ = true;
            return touch(Type::TouchDown, windowToPixel(in.button.x, in.button.y), out);
        case SDL_MOUSEMOTION:
            // Movement counts only during a press: hovering reports nothing.
            if (!mouseDown_ || in.motion.which == SDL_TOUCH_MOUSEID) return false;
            return touch(Type::TouchMove, windowToPixel(in.motion.x, in.motion.y), out);
        case SDL_MOUSEBUTTONUP:
            if (!mouseDown_ || in.button.button != SDL_BUTTON_LEFT) return false;
            mouseDown_ = false;
            return touch(Type::TouchUp, windowToPixel(in.button.x, in.button.y), out);
        case SDL_FINGERDOWN:
            if (fingerDown_ || mouseDown_) return false;
            fingerDown_ = true;
            // The first finger down is the one followed; others are ignored by id until it lifts.
            finger_ = in.tfinger.fingerId;
            // SDL gives finger positions as fractions of the window, so 0.5 on an output 1080
            // pixels wide is pixel 540, with no detour through window units.
            return touch(
                Type::TouchDown,
                {in.tfinger.x * drawableSize().width, in.tfinger.y * drawableSize().height}, out);
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!fingerDown_ || in.tfinger.fingerId != finger_) return false;
            bool up = in.type == SDL_FINGERUP;
            if (up) fingerDown_ = false;
            return touch(
                up ? Type::TouchUp : Type::TouchMove,
                {in.tfinger.x * drawableSize().width, in.tfinger.y * drawableSize().height}, out);
        }
        case SDL_KEYDOWN:
            // A held key counts once; with repeats let through, holding F11 would flip fullscreen
            // back and forth.
            if (in.key.repeat) return false;
            return key(in.key.keysym.sym, out);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERAXISMOTION:
            return controllers_ && controllers_->translate(in, out);
        case SDL_MOUSEWHEEL: {
            if (in.wheel.which == SDL_TOUCH_MOUSEID || in.wheel.y == 0) return false;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            // The wheel event is placed where the pointer is now. This call resets out, so the
            // wheel amount has to be set after it.
            touch(Type::Wheel, windowToPixel(static_cast<float>(mx), static_cast<float>(my)), out);
            const bool flipped = in.wheel.direction == SDL_MOUSEWHEEL_FLIPPED;
            // A flipped direction means that SDL's sign is reversed, so -1 is turned back into 1
            // and the game sees one convention.
            out.wheel = static_cast<float>(flipped ? -in.wheel.y : in.wheel.y);
            return true;
        }
        // A phone's app events: the activity paused and resumed, or the
        // system ending it. The background comes first as "will", so the save
        // is flushed before Android may stop the process.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return toBackground(out);
        case SDL_APP_DIDENTERFOREGROUND:
            return toForeground(out);
        case SDL_APP_TERMINATING:
            out = {}, out.type = Type::Quit;
            return true;
        // The surface's context was lost: every texture died with it.
        case SDL_RENDER_DEVICE_RESET:
            // The textures are made again before the event goes out, so the game hears of the
            // reset with the new renderer already in place.
            resetDevice();
            out = {}, out.type = Type::DeviceReset;
            return true;
        case SDL_WINDOWEVENT: {
            switch (in.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    out = {}, out.type = Type::Quit;
                    return true;
                case SDL_WINDOWEVENT_MOVED:
                    noteWindowedPlace();
                    return false;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // The Director learns the new size before the game gets Resized, so the game
                    // can lay itself out from either.
                    noteWindowedPlace();
                    updateFrameSize();
                    out = {}, out.type = Type::Resized, out.frame = drawableSize();
                    return true;
                // Out of sight is the phone's background. A window that only
                // lost focus goes on running (another window opening on the
                // same display must not stop a scripted run for good); what
                // the focus means is the game's business.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out = {}, out.type = Type::FocusLost;
                    return true;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    return toBackground(out);
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    return toForeground(out);
                default:
                    return false;
            }
        }
        default:
            return false;
    }
}

// F11 is dealt with here and returns false, so the game never sees the key itself; it hears of the
// switch through the resize SDL reports.
bool SdlWindow::key(SDL_Keycode code, WindowEvent& out) {
    if (code == SDLK_F11) {
        toggleFullscreen();
        return false;
    }
    for (SDL_Keycode back : kBackKeys) {
        if (code == back) {
            out = {}, out.type = WindowEvent::Type::Back;
            return true;
        }
    }
    for (auto [sdlKey, gameKey] : kGameKeys) {
        if (code == sdlKey) {
            out = {}, out.type = WindowEvent::Type::Key, out.key = gameKey;
            return true;
        }
    }
    for (auto [sdlKey, gameKey] : kFocusKeys) {
        // Focus keys work only in a window that has controllers_, which open sets up; without them
        // these keys fall through to false.
        if (code == sdlKey && controllers_) {
            out = {}, out.type = WindowEvent::Type::Key, out.key = gameKey;
            return true;
        }
    }
    return false;
}

}  // namespace engine
