/*
 * Builds the home scene and runs a status check each time it is entered. init loads the atlases,
 * then adds the background, the build bar and one of two main layers. onEnter leads either
 * straight to the switch held by RemoteSwitch or to a delayed request, whose answer is stored
 * there before the switch is asked. A frozen switch ends in a notice and a timed quit, both
 * started by informShutdown.
 */
#include "game/screens/home/SpaceStationScene.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Audio.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/data/Data.h"
#include "game/screens/battle/HomeBar.h"
#include "game/screens/home/HomeBackground.h"
#include "game/screens/home/HomeLayer.h"
#include "game/screens/home/MissionLayer.h"
#include "game/screens/home/UpgradeLayer.h"
#include "game/shell/RemoteSwitch.h"
#include "game/ui/Texts.h"
#include "game/ui/Util.h"

namespace {

constexpr const char* kAtlases[] = {
    "img/allBt.plist",         "img/home.plist",    "img/medal.plist", "img/mission.plist",
    "img/playerBag.plist",     "img/upgrade.plist", "img/icons.plist", "img/medal_icons.plist",
    "img/mission_icons.plist", "img/tanks.plist",   "img/bombs.plist",
};
// The bar is added before the home layer, so at an equal order the layer would be drawn over it.
constexpr int kBagZOrder = 10;

unsigned long long frameNumber() {
    return engine::Director::instance().frameCount();
}

}  // namespace

engine::Scene* SpaceStationScene::scene() {
    return create();
}

SpaceStationScene* SpaceStationScene::create() {
    auto* home = engine::makeAutoreleased<SpaceStationScene>();
    return home->init() ? home : nullptr;
}

void SpaceStationScene::loadAtlases() {
    for (const char* atlas : kAtlases) {
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(atlas);
    }
}

bool SpaceStationScene::init() {
    setName("SpaceStationScene");
    // Comes before any child is made: they look up their pictures by frame name, and the cache has
    // to hold those frames by then.
    loadAtlases();
    if (HomeBackground* background = HomeBackground::layer()) {
        addChild(background, 0, HomeBackground::kTag);
    }
    if (HomeBar* bar = HomeBar::create()) {
        // The panel finds its way back by casting its parent to HomeBar, so it has to become a
        // direct child of the bar.
        bar->makeUpgradePanel = []() -> UpgradePanel* { return UpgradeLayer::layer(); };
        addChild(bar, kBagZOrder, PlayerBagLayer::kTag);
    }
    // The stored flag alone picks the branch: when it is set and no stage select can be made, the
    // home layer is not used in its place.
    if (Data::LOAD(KEY_OPEN_STAGE_SELECT) != 0) {
        if (MissionLayer* mission = MissionLayer::layer()) addChild(mission);
    } else if (HomeLayer* home = HomeLayer::layer()) {
        addChild(home, 0, HomeLayer::kTag);
    }
    if (engine::Audio::shared().musicVolume() > 0) {
        engine::Audio::shared().playMusic("sound/music_home.mp3", true);
    }
    return true;
}

void SpaceStationScene::onEnter() {
    engine::Scene::onEnter();
    // With network the verdict waits for the reply; without it the stored switch is asked within
    // this very call.
    if (Util::isNetworkOK()) {
        scheduleOnce(&SpaceStationScene::checkRemoteStatus, kCheckDelay);
    } else if (RemoteSwitch::isFrozen()) {
        informShutdown();
    }
    // Cleared once used, so one return from the result screen gives one ad and later entries give
    // none.
    if (adSwitch) {
        Util::showAd();
        adSwitch = false;
    }
}

void SpaceStationScene::onExit() {
    engine::Audio::shared().stopMusic();
    engine::Scene::onExit();
}

void SpaceStationScene::checkRemoteStatus(float) {
    unschedule(&SpaceStationScene::checkRemoteStatus);
    engine::HttpClient& client = RemoteSwitch::httpClient();
    std::string url = RemoteSwitch::pageUrl();
    if (url.empty()) {
        ENGINE_LOG_INFO("Status check: no status address set, so the stored switch decides");
        if (RemoteSwitch::isFrozen()) informShutdown();
        return;
    }
    // The request keeps the scene alive until its answer is handled.
    Util::startHttpRequest(
        url, this,
        [this](engine::HttpClient* http, const engine::HttpResponse* response) {
            onDataRead(http, response);
        },
        engine::HttpRequest::Method::Get, nullptr, &client);
}

void SpaceStationScene::onDataRead(engine::HttpClient*, const engine::HttpResponse* response) {
    if (!response) {
        ENGINE_LOG_INFO("Status check: no request could be made, so the stored switch decides");
    } else if (!response->succeeded) {
        ENGINE_LOG_INFO("Status check failed (status %ld, %s), so the stored switch decides",
                        response->status, response->error.c_str());
    } else {
        ENGINE_LOG_INFO("Data Fetched.");
    }
    // Failed and missing responses take this path too. Storing comes first because isFrozen is
    // asked right after and has to reflect this result.
    RemoteSwitch::store(RemoteSwitch::readReply(response));
    if (RemoteSwitch::isFrozen()) informShutdown();
}

void SpaceStationScene::informShutdown() {
    ENGINE_LOG_INFO("out of service: notice at frame %llu", frameNumber());
    engine::MessageBox::show(Texts::get(TEXT_MAINTENANCE_TITLE), Texts::get(TEXT_MAINTENANCE));
    scheduleOnce(&SpaceStationScene::autoShutdown, RemoteSwitch::kShutdownDelay);
}

void SpaceStationScene::autoShutdown(float) {
    unschedule(&SpaceStationScene::autoShutdown);
    ENGINE_LOG_INFO("out of service: quitting at frame %llu", frameNumber());
    RemoteSwitch::quit();
}
