// Entry point of the browser page: the page passes its ?lang= as arguments
// (shell.html); the game then runs in the browser's frame loop.
#include <emscripten.h>

#include <string>

#include "host/web/WebGame.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE void ta_page_hidden() {
    host::webPageHidden();
}

EMSCRIPTEN_KEEPALIVE void ta_page_leaving() {
    host::webPageLeaving();
}

}  // extern "C"

int main(int argc, char** argv) {
    host::WebLaunch launch;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) != "--language") continue;
        const std::string language = argv[i + 1];
        if (language == "zh") launch.language = LAN_CHINESE;
        if (language == "en") launch.language = LAN_ENGLISH;
    }
    return host::runWebGame(launch);
}
