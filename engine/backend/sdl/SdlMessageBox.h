#pragma once
// The native message box over SDL, installed by the windowed host as the
// engine's message box presenter. Showing blocks until the player closes the
// box (see MessageBox for why); if the box cannot be shown, the notice stays
// a log line.

#include "engine/platform/MessageBox.h"

struct SDL_Window;

namespace engine {

class SdlMessageBox {
  public:
    // Shows boxes over `window`; with no window, installs nothing and notices stay log lines.
    static void install(SDL_Window* window);
    // Puts the log-only presenter back; call before the window is destroyed.
    static void uninstall();
};

}  // namespace engine
