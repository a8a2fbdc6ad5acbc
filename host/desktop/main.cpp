// Entry point of the desktop program: parses the flags, sets up the platform
// services and runs the game headless.
#include <iostream>
#include <memory>

#include "engine/backend/null/NullRenderer.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/HeadlessWindow.h"
#include "engine/platform/FilePaths.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/TextureCache.h"
#include "game/shell/AppShell.h"
#include "game/shell/RemoteSwitch.h"
#include "game/ui/Util.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/DataFolder.h"
#include "host/desktop/DesktopUtilHost.h"
#include "host/desktop/Program.h"

namespace {

void findAssets() {
    std::string root = engine::FilePaths::findAssetRoot(engine::FilePaths::executablePath());
    if (!root.empty()) engine::AssetPaths::setRoot(root);
}

std::optional<Lan_Type> languageFlag(const std::string& flag) {
    if (flag == "zh") return LAN_CHINESE;
    if (flag == "en") return LAN_ENGLISH;
    return std::nullopt;
}

}  // namespace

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
    findAssets();
    AppShell::setLaunchLanguage(languageFlag(options.language));
    RemoteSwitch::setStatusUrl(options.statusUrl);

    // Headless frames are drawn in memory, so scripts can take screenshots.
    std::unique_ptr<engine::OffscreenRenderer> offscreen = engine::OffscreenRenderer::create(
        static_cast<int>(options.frameSize.width), static_cast<int>(options.frameSize.height));
    engine::NullRenderer nullRenderer;
    engine::Renderer* renderer = offscreen ? static_cast<engine::Renderer*>(offscreen.get())
                                           : static_cast<engine::Renderer*>(&nullRenderer);
    engine::TextureCache::instance().setRenderer(renderer);
    engine::HeadlessWindow window(renderer);

    AppShell app;
    std::unique_ptr<host::DesktopUtilHost> utilHost;
    host::ProgramHooks hooks;
    hooks.designSize = AppShell::designSizeFor;
    hooks.openDataFolder = [&utilHost](const std::string& dataDir, std::string& error) {
        if (!host::openDataFolder(dataDir, error)) return false;
        utilHost = std::make_unique<host::DesktopUtilHost>(engine::FilePaths::shared().dataDir());
        Util::setHost(utilHost.get());
        return true;
    };
    hooks.firstScene = [&app] { return app.launch(); };
    hooks.toBackground = [&app] { app.toBackground(); };
    hooks.toForeground = [&app] { app.toForeground(); };
    hooks.screenshot = [renderer](const std::string& file) { return renderer->savePng(file); };
    int status = host::runProgram(options, window, hooks, std::cerr);
    engine::TextureCache::instance().setRenderer(nullptr);
    Util::setHost(nullptr);
    return status;
}
