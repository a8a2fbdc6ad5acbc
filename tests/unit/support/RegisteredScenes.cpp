// The scene flow's builders, registered once for the whole test binary, as the
// program's launch registers them: tests change scenes without a launch.

#include "game/screens/home/AppShell.h"

namespace {

const bool kScenesRegistered = [] {
    AppShell::registerScenes();
    return true;
}();

}  // namespace
