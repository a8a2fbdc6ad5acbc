#pragma once
// SIGTERM, SIGINT, SIGHUP and SIGQUIT end a run the way closing the window does: the handler
// only notes the signal, and the window wrapper hands the main loop a Quit
// event at its next poll, so the game leaves through its ordinary exit, which
// flushes the save store. A second signal while the first waits kills the
// process at once (the handlers are reset), for a game that no longer polls.
// SIGPIPE is ignored: a write to a closed pipe fails where it is made.

#include "engine/core/HostWindow.h"

namespace host {

class QuitSignals {
  public:
    // Installs the handlers for the life of the process.
    static void install();
    static bool received();
};

// A window that also reports a received quit signal as a Quit event.
class SignalAwareWindow : public engine::HostWindow {
  public:
    explicit SignalAwareWindow(engine::HostWindow& inner) : inner_(inner) {}

    bool poll(engine::HostEvent& event) override;
    engine::Renderer* renderer() override { return inner_.renderer(); }
    void present() override { inner_.present(); }
    void finishDrawing() override { inner_.finishDrawing(); }
    bool paced() const override { return inner_.paced(); }
    bool drawsOnlyWhenAsked() const override { return inner_.drawsOnlyWhenAsked(); }

  private:
    engine::HostWindow& inner_;
    bool quitSent_ = false;
};

}  // namespace host
