#pragma once
// A short notice for the player with one OK button. Where it appears is up to
// the host: with a window it installs a box drawn in the window; headless, or
// before any window exists, the notice becomes a log line. Every notice is
// logged either way. `show` returns at once: the frame loop goes on while the
// notice is open.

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
