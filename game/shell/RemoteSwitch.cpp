/*
 * Keeps the switch's settings in one function-local object and its verdict in the save data. The
 * page's URL is put together from the stored folder, a usable reply is written through store, and
 * isFrozen reads back the saved flag, so the last verdict outlives the run. Client and quit
 * handler are replaceable, each with a default when unset.
 */
#include "game/shell/RemoteSwitch.h"

#include "engine/platform/HttpClient.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/Data.h"
#include "game/ui/Util.h"

namespace {

struct Settings {
    std::string statusUrl;
    // Not owned: whoever sets a client must keep it alive while it is in use.
    engine::HttpClient* client = nullptr;
    std::function<void()> quit;
};

Settings& settings() {
    static Settings current;
    return current;
}

}  // namespace

void RemoteSwitch::setStatusUrl(std::string url) {
    settings().statusUrl = std::move(url);
}

const std::string& RemoteSwitch::statusUrl() {
    return settings().statusUrl;
}

std::string RemoteSwitch::pageUrl() {
    const std::string& base = statusUrl();
    if (base.empty()) return {};
    // Bases ending in "tank" and "tank/" both give "tank/GameSwitch.html".
    return base.back() == '/' ? base + kPage : base + "/" + kPage;
}

void RemoteSwitch::store(Reply reply) {
    // Leaves the earlier verdict standing, so a failed fetch cannot lift or impose a freeze.
    if (reply == Reply::Keep) return;
    Data::SET_APP_FREEZE(reply == Reply::Freeze ? 1 : 0);
    engine::SettingsStore::shared().flush();
}

bool RemoteSwitch::isFrozen() {
    return Data::LOAD(KEY_APP_FREEZE) != 0;
}

void RemoteSwitch::setHttpClient(engine::HttpClient* client) {
    settings().client = client;
}

engine::HttpClient& RemoteSwitch::httpClient() {
    engine::HttpClient* client = settings().client;
    return client ? *client : engine::HttpClient::shared();
}

void RemoteSwitch::setQuitHandler(std::function<void()> quit) {
    settings().quit = std::move(quit);
}

void RemoteSwitch::quit() {
    if (settings().quit) {
        settings().quit();
        return;
    }
    Util::quitApplication();
}
