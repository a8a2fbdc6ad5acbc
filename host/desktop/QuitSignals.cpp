#include "host/desktop/QuitSignals.h"

#include <csignal>

namespace host {

namespace {

// A type that a signal handler may write while other code reads it.
volatile std::sig_atomic_t gQuitSignal = 0;

extern "C" void noteQuitSignal(int signal) {
    gQuitSignal = signal;
    std::signal(signal, SIG_DFL);
}

}  // namespace

void QuitSignals::install() {
    // A closed terminal (HUP) and Ctrl-\ (QUIT) end the run as TERM and Ctrl-C do.
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) std::signal(signal, noteQuitSignal);
    // A reader gone from a pipe is a failed write, reported where it happens.
    std::signal(SIGPIPE, SIG_IGN);
}

bool QuitSignals::received() {
    return gQuitSignal != 0;
}

int QuitSignals::exitStatus(int status) {
    if (status != 0 || !received()) return status;
    return 128 + gQuitSignal;
}

bool SignalAwareWindow::poll(engine::HostEvent& event) {
    // Quit is sent once per wrapper; later polls reach the inner window.
    if (QuitSignals::received() && !quitSent_) {
        quitSent_ = true;
        event = {};
        event.type = engine::HostEvent::Type::Quit;
        return true;
    }
    return inner_.poll(event);
}

}  // namespace host
