#pragma once
// SIGTERM, SIGINT, SIGHUP and SIGQUIT end a run the way closing the window does: the handler
// only notes the signal, and the window wrapper hands the main loop a Quit
// event at its next poll, so the game leaves through its ordinary exit, which
// flushes the save store. A second signal while the first waits kills the
// process at once (the handlers are reset), for a game that no longer polls.
// A run a signal ended exits as shells report a death by it, 128 + the
// signal's number (130 for Ctrl-C, 143 for SIGTERM), so a script can tell it
// from a run that ended by itself.
// SIGPIPE is ignored: a write to a closed pipe fails where it is made.

#include "engine/core/HostWindow.h"

namespace host {

class QuitSignals {
  public:
    // Installs the handlers for the life of the process.
    static void install();
    static bool received();
    // `status` of a run that ended by itself; 128 + the signal's number for
    // one a signal ended, unless the run failed on its own account.
    static int exitStatus(int status);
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
