/*
 * Turns SDL controller events into key and back events, and keeps the set of open pads up to date
 * from the same event stream. Pads are held by joystick instance id, both when opened at start and
 * when plugged in later. Buttons map directly and keep no state, while stick motion goes through a
 * remembered direction per pad and axis, so a stream of motion values yields one event per push.
 */
#include "engine/backend/sdl/SdlControllers.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

// Clears the whole event first so nothing from an earlier one remains, and returns true so callers
// can return its result directly.
bool keyEvent(Key key, HostEvent& out) {
    out = {}, out.type = HostEvent::Type::Key, out.key = key;
    return true;
}

}  // namespace

SdlControllers::SdlControllers() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        ENGINE_LOG_WARN("no game controllers: %s", SDL_GetError());
        return;
    }
    // Stays false after a failed start, so the destructor doesn't quit a subsystem this object
    // never started.
    started_ = true;
    // Pads present at start come as "added" events too; opening one twice keeps one.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) open(i);
}

SdlControllers::~SdlControllers() {
    // Pads are closed before the subsystem that owns them is quit.
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlControllers::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // A device index can shift as pads come and go, while the instance id stays with the pad until
    // it is unplugged, so the id is the key.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (pads_.count(id)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        ENGINE_LOG_WARN("cannot open the game controller: %s", SDL_GetError());
        return;
    }
    pads_[id] = pad;
    ENGINE_LOG_INFO("game controller: %s", SDL_GameControllerName(pad));
}

bool SdlControllers::translate(const SDL_Event& in, HostEvent& out) {
    switch (in.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added pad SDL puts a device index in this field; for a removed one it is the
            // instance id, which is why only the removal can look it up in pads_ directly.
            open(in.cdevice.which);
            return false;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto pad = pads_.find(in.cdevice.which);
            if (pad != pads_.end()) {
                SDL_GameControllerClose(pad->second);
                pads_.erase(pad);
            }
            return false;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            return button(in.cbutton.button, out);
        case SDL_CONTROLLERAXISMOTION:
            return axis(in.caxis.which, in.caxis.axis, in.caxis.value, out);
        default:
            return false;
    }
}

bool SdlControllers::button(Uint8 button, HostEvent& out) const {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return keyEvent(Key::Up, out);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return keyEvent(Key::Down, out);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return keyEvent(Key::Left, out);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return keyEvent(Key::Right, out);
        case SDL_CONTROLLER_BUTTON_A:
            return keyEvent(Key::Enter, out);
        case SDL_CONTROLLER_BUTTON_START:
            return keyEvent(Key::Space, out);
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return keyEvent(Key::F, out);
        case SDL_CONTROLLER_BUTTON_B:
            out = {}, out.type = HostEvent::Type::Back;
            return true;
        default:
            return false;
    }
}

bool SdlControllers::axis(SDL_JoystickID pad, Uint8 axis, Sint16 value, HostEvent& out) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return false;
    // The first motion of an axis creates its entry as 0, at rest.
    int& was = pushed_[{pad, axis}];
    if (value > -kRest && value < kRest) {
        was = 0;
        return false;
    }
    // Between kRest and kPushed the old direction holds, so jitter near the threshold doesn't
    // repeat a step. Values 17000, 12000, 17000 give one event; 17000, 7000, 17000 give two. A
    // jump from 17000 to -17000 counts at once, without a rest between.
    const int now = value >= kPushed ? 1 : value <= -kPushed ? -1 : was;
    if (now == was) return false;
    was = now;
    // SDL's stick y grows downwards.
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) return keyEvent(now > 0 ? Key::Right : Key::Left, out);
    return keyEvent(now > 0 ? Key::Down : Key::Up, out);
}

}  // namespace engine
