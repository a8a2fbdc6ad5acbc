#pragma once
// A short notice for the player with one OK button. Where it appears is up to
// the host: with a window it installs the native box; headless, or before any
// window exists, the notice becomes a log line. Every notice is logged either way.
//
// The native box is modal: `show` returns when the player closes it, and the
// frame loop waits meanwhile. That is deliberate — the only portable native box
// has to run on the thread that owns the window, and since game time counts
// frames, not seconds, nothing in the game jumps ahead while it is open.

#include <functional>
#include <string>

namespace engine {

class MessageBox {
  public:
    using Presenter = std::function<void(const std::string& title, const std::string& message)>;

    static void show(const std::string& title, const std::string& message);
    // An empty presenter goes back to logging only. Main thread only.
    static void setPresenter(Presenter presenter);
};

}  // namespace engine
