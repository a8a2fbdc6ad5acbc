#pragma once
// Game controllers, through SDL's GameController API, so any pad its mapping
// database knows (the built-in one, plus SDL_GAMECONTROLLERCONFIG and
// SDL_GAMECONTROLLERCONFIG_FILE) reads the same: the d-pad and the left stick
// are the arrow keys, A is Enter, B is back, Start is Space (pause), the
// shoulder buttons are F (the battle's speed). Pads plugged in while the game
// runs are opened, pads pulled out closed.
//
// The stick counts once each time it is pushed past kPushed from its rest and
// again only after it came back within kRest, so a held stick moves the focus
// one step, as a d-pad press does.

#include <SDL.h>

#include <map>

#include "engine/core/HostWindow.h"

namespace engine {

class SdlControllers {
  public:
    static constexpr Sint16 kPushed = 16000;
    static constexpr Sint16 kRest = 8000;

    // Starts SDL's controller support and opens the pads already plugged in.
    SdlControllers();
    ~SdlControllers();
    SdlControllers(const SdlControllers&) = delete;
    SdlControllers& operator=(const SdlControllers&) = delete;

    // A controller event as the game's input; false for one it gives no meaning
    // (or that only opened or closed a pad).
    bool translate(const SDL_Event& in, HostEvent& out);
    int openCount() const { return static_cast<int>(pads_.size()); }

  private:
    void open(int deviceIndex);
    bool button(Uint8 button, HostEvent& out) const;
    bool axis(SDL_JoystickID pad, Uint8 axis, Sint16 value, HostEvent& out);

    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    // Per pad and stick axis: -1, 0 or 1, where it was last pushed.
    std::map<std::pair<SDL_JoystickID, Uint8>, int> pushed_;
};

}  // namespace engine
