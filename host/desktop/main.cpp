// Entry point of the desktop program: parses the flags and runs the game in a
// window or headless.
#include <iostream>

#include "engine/backend/null/NullRenderer.h"
#include "engine/core/HeadlessWindow.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/Program.h"

int main(int argc, char** argv) {
    host::ParsedCommandLine parsed = host::parseCommandLine(argc, argv);
    if (!parsed.ok()) {
        std::cerr << "tankascent: " << parsed.error << '\n';
        return 2;
    }
    const host::CommandLine& options = parsed.options;
    if (options.help) {
        std::cout << host::usage();
        return 0;
    }
    if (options.version) {
        std::cout << host::versionLine() << '\n';
        return 0;
    }
    if (!options.headless) {
        std::cerr << "tankascent: this build has no window yet; run it with --headless\n";
        return 2;
    }
    engine::NullRenderer renderer;
    engine::HeadlessWindow window(&renderer);
    return host::runProgram(options, window, host::ProgramHooks{}, std::cerr);
}
