// Entry point of the browser page. The page passes what its address asks for
// (?lang=, ?stage=, ?speed=, see index.html) as the desktop's flags of the same
// meaning; anything else is ignored. The game then runs in the browser's frame loop.
#include <emscripten.h>

#include <cstdlib>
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

namespace {

// A whole decimal number within [low, high], else 0.
int numberIn(const std::string& text, int low, int high) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < low || value > high) return 0;
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
    host::WebLaunch launch;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--lang" && value == "zh") launch.language = LAN_CHINESE;
        if (flag == "--lang" && value == "en") launch.language = LAN_ENGLISH;
        if (flag == "--stage") launch.stage = numberIn(value, 1, host::WebLaunch::kStages);
        if (flag == "--speed") {
            const int speed = numberIn(value, 1, 4);
            if (speed != 3) launch.speed = speed;
        }
    }
    return host::runWebGame(launch);
}
