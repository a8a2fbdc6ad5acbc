#include "host/android/native/AndroidGame.h"

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "engine/backend/sdl/AndroidSystem.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlMessageBox.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/MainLoop.h"
#include "engine/platform/AssetReader.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FilePaths.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/TextureCache.h"
#include "game/screens/home/AppShell.h"
#include "game/shell/RemoteSwitch.h"

// The Android build names the maintenance switch's server; elsewhere none.
#ifndef TA_STATUS_URL
#define TA_STATUS_URL ""
#endif

namespace host {

namespace {

// The window's size is the phone's screen whatever is asked; this only
// matters where a desktop runs the same code.
constexpr int kRequestedWidth = 640;
constexpr int kRequestedHeight = 960;
// Where the app's build puts the certificate bundle among the APK's assets.
constexpr const char* kCaBundleAsset = "certs/cacert.pem";

void logToSystemToo() {
    engine::setLogSink([](engine::LogLevel level, const std::string& line) {
        engine::AndroidSystem::logToSystem(level, line);
    });
}

// The save store in internal storage; a store that cannot open still lets
// the game run, with defaults it cannot keep.
void openSaveStore() {
    engine::FilePaths& paths = engine::FilePaths::shared();
    const std::string storage = engine::AndroidSystem::internalStoragePath();
    if (storage.empty() || !paths.setDataDir(storage)) {
        ENGINE_LOG_ERROR("no internal storage: progress will not be kept");
        return;
    }
    engine::setLogFile(paths.dataFile("tankascent.log"));
    using Result = engine::SettingsStore::OpenResult;
    Result result =
        engine::SettingsStore::shared().open(paths.dataFile(engine::SettingsStore::kFileName));
    if (result == Result::FromBackup) ENGINE_LOG_WARN("save file unreadable; restored the backup");
    if (result == Result::Unreadable)
        ENGINE_LOG_ERROR("save file unreadable: playing without saving this time");
}

// Native code on Android has no locale in its environment; the shell reads
// the system's language from LANG, so it is set from the device's choice.
void exportSystemLanguage() {
    const std::string language = engine::AndroidSystem::preferredLanguage();
    if (!language.empty()) ::setenv("LANG", language.c_str(), 0);
}

// Android's curl is built on a TLS library with no certificate store of its
// own, so an https status check trusts the bundle the app's build packs.
void trustPackedCertificates() {
    std::string pem;
    if (engine::AssetReader::read(kCaBundleAsset, pem) && !pem.empty())
        engine::HttpClient::shared().setCaBundle(std::move(pem));
    else
        ENGINE_LOG_WARN("no certificate bundle in the app: an https status check will fail");
}

void seedRandomSources() {
    std::random_device device;
    const uint64_t seed = (uint64_t{device()} << 32) | device();
    engine::Random::game().setSeed(seed);
    engine::Random::visual().setSeed(~seed);
}

}  // namespace

int runAndroidGame() {
    logToSystemToo();
    // Relative names are looked up among the APK's assets by SDL's file streams.
    engine::AssetPaths::setRoot("");
    openSaveStore();
    exportSystemLanguage();
    RemoteSwitch::setStatusUrl(TA_STATUS_URL);
    trustPackedCertificates();

    engine::Director& director = engine::Director::instance();
    director.reset();
    // The window keeps the director's frame size at the surface's size.
    auto sdlWindow = engine::SdlWindow::create("Tank Ascent", kRequestedWidth, kRequestedHeight);
    if (!sdlWindow) return EXIT_FAILURE;
    engine::SdlWindow& window = *sdlWindow;
    engine::TextureCache::instance().setRenderer(window.renderer());
    engine::Audio::setShared(std::make_unique<engine::SdlAudio>(
        [](const std::string& name) { return engine::AssetPaths::resolve(name); }));
    engine::SdlMessageBox::install(window.sdlWindow());
    seedRandomSources();

    AppShell app;
    director.runWithScene(app.launch());
    engine::MainLoop loop(window, director);
    loop.setLifecycle([&app] { app.toBackground(); }, [&app] { app.toForeground(); });
    loop.run();

    engine::SettingsStore::shared().flush();
    engine::SdlMessageBox::uninstall();
    engine::Audio::setShared(nullptr);
    engine::TextureCache::instance().setRenderer(nullptr);
    director.reset();
    return EXIT_SUCCESS;
}

}  // namespace host
