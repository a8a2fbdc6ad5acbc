#pragma once
// The message box of a window, installed by the windowed host as the engine's
// message box presenter: the notice is drawn in the window by the game itself
// (NoticeBox), over every scene. A native box is not used: it would hold the
// frame loop until closed, freezing the picture, the game's timers and the
// way out on a signal.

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
