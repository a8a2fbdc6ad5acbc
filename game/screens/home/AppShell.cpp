/*
 * Carries the game through launch, background and return. Both launch paths run prepareDirector
 * first, then build their opening scene, the title or a loading scene bound for battle. The design
 * size comes from the window's frame, and the start language from a one-time launch request, the
 * saved choice or the system locale. Going to the background stops the frame loop, flushes the
 * save and pauses sound; coming back restarts them and then tells observers.
 */
#include "game/screens/home/AppShell.h"
#include "game/ui/KeyFocus.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/Audio.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/TextureCache.h"
#include "game/data/Data.h"
#include "game/screens/battle/BattleScene.h"
#include "game/screens/home/MainMenuScene.h"
#include "game/screens/home/SpaceStationScene.h"
#include "game/shell/AllValue.h"
#include "game/shell/EnergyManager.h"
#include "game/shell/LoadingScene.h"
#include "game/shell/SceneBuilders.h"
#include "game/ui/Globals.h"
#include "game/ui/Util.h"

namespace {

constexpr float kDesignWidth = 640;
constexpr float kShortHeight = 960;
constexpr float kTallHeight = 1136;

struct KnownWidth {
    int width;
    float height;
};

// Frame widths of the devices the layouts were drawn for.
constexpr std::array<KnownWidth, 9> kKnownWidths = {{
    {1600, kShortHeight},
    {800, kShortHeight},
    {768, kShortHeight},
    {320, kShortHeight},
    {1080, kTallHeight},
    {720, kTallHeight},
    {600, kTallHeight},
    {480, kTallHeight},
    {240, kTallHeight},
}};

bool startsWithZh(const char* value) {
    return std::strncmp(value, "zh", 2) == 0;
}

}  // namespace

engine::Size AppShell::designSizeFor(engine::Size frame) {
    for (const KnownWidth& known : kKnownWidths) {
        // An exact width decides alone, whatever the height, and comes before the general rule:
        // 1080 gives the tall design although it is wider than 640.
        if (frame.width == static_cast<float>(known.width)) return {kDesignWidth, known.height};
    }
    if (frame.width >= kDesignWidth) return {kDesignWidth, kShortHeight};
    // Narrow unknown frames take the design whose aspect ratio is nearer; a tie is tall.
    float ratio = frame.width / frame.height;
    // The constants are 640/960 and 640/1136. A 540 by 960 frame has ratio 0.5625, about 0.104
    // from the short design and 0.001 from the tall one, so it gets the tall one.
    bool nearerShort = std::fabs(ratio - 0.6666667f) < std::fabs(ratio - 0.5633803f);
    return {kDesignWidth, nearerShort ? kShortHeight : kTallHeight};
}

Lan_Type AppShell::languageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        // The first variable that is set and not empty settles it, even when it isn't Chinese:
        // LC_ALL "en_US" with LANG "zh_CN" gives English. Null, as getenv returns for an unset
        // variable, is skipped.
        if (value && *value) return startsWithZh(value) ? LAN_CHINESE : LAN_ENGLISH;
    }
    return LAN_ENGLISH;
}

Lan_Type AppShell::systemLanguage() {
    return languageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

// Returned by reference, so callers read and overwrite the one stored request.
std::optional<Lan_Type>& AppShell::launchLanguage() {
    static std::optional<Lan_Type> language;
    return language;
}

void AppShell::setLaunchLanguage(std::optional<Lan_Type> language) {
    launchLanguage() = language;
}

void AppShell::applyStartLanguage(SaveSetup::Start start, bool languageSaved) {
    // Taken and cleared in one step, so a request counts for one start only.
    std::optional<Lan_Type> asked = std::exchange(launchLanguage(), std::nullopt);
    // Only a first start with no saved language falls back to the locale. On any other start the
    // saved language stays unless a launch request replaces it.
    if (start == SaveSetup::Start::First && !languageSaved) {
        Data::SET_LANGUAGE(asked.value_or(systemLanguage()));
    } else if (asked) {
        Data::SET_LANGUAGE(*asked);
    }
}

namespace {
// Wide and tall windows show the game's plating in their borders.
void useBorderPlate(engine::Director& director) {
    director.setBorderPattern(engine::TextureCache::instance().addImage("img/border_plate.png"));
}
}  // namespace

void AppShell::registerScenes() {
    // Builder functions are stored here, not scenes; nothing is built until one is called.
    SceneBuilders::set(SCENE_MAIN_MENU, &MainMenuScene::scene);
    SceneBuilders::set(SCENE_SPACE_STATION, &SpaceStationScene::scene);
    SceneBuilders::set(SCENE_BATTLE, &BattleScene::scene);
}

// What every way into the game sets up first: the scenes, the frame loop and
// the design size the window's frame calls for.
void AppShell::prepareDirector() {
    registerScenes();
    Util::cancelRemind();
    engine::Director& director = engine::Director::instance();
    useBorderPlate(director);
    director.setFrameInterval(kFrameInterval);
    // The frame is read once here, so the director must already know its window's size.
    director.setDesignSize(designSizeFor(director.frameSize()));
    AllValue::InitialAllValues()->setDiveType(kDeviceKind);
    // Keys and game controllers walk the buttons of every screen.
    KeyFocus::attach();
}

engine::Scene* AppShell::launch() {
    prepareDirector();
    engine::Scene* title = MainMenuScene::scene();
    // Energy is left alone until the first battle is marked done; toForeground applies the same
    // condition.
    if (Data::LOAD(KEY_FIRST_BATTLE_DONE) != 0) EnergyManager::getInstance()->checkRestore();
    Util::cancelRemind();
    return title;
}

engine::Scene* AppShell::launchIntoStage(int stage) {
    prepareDirector();
    MainMenuScene::setUpStart();
    // The stage is stored as the current mission and flushed before the loading scene is made, so
    // the choice is already on disk when the battle is prepared.
    Data::SAVE(KEY_MISSION, Data::i2s(stage));
    engine::SettingsStore::shared().flush();
    // Stage 1 keeps the first battle's tips; stage 2 and up skip them.
    Globals::instance()->setSkipsFirstBattleTips(stage > 1);
    engine::Scene* loading = LoadingScene::scene(SCENE_BATTLE);
    if (Data::LOAD(KEY_FIRST_BATTLE_DONE) != 0) EnergyManager::getInstance()->checkRestore();
    Util::cancelRemind();
    return loading;
}

void AppShell::toBackground() {
    engine::Director::instance().stopAnimation();
    // The process may be killed out there without another word.
    engine::SettingsStore::shared().flush();
    ENGINE_LOG_INFO("in the background, the save flushed");
    engine::Audio& audio = engine::Audio::shared();
    audio.pauseMusic();
    audio.pauseAllEffects();
    double seconds = 0;
    // checkRemind both decides whether a reminder is due and fills in its delay; on false, seconds
    // is not used.
    if (EnergyManager::getInstance()->checkRemind(&seconds)) Util::startRemind(seconds);
}

// Only posts the notice: the frame loop and sound keep running, unlike in toBackground.
void AppShell::lostFocus() {
    engine::NotificationCenter::instance().post(kLostFocus);
}

void AppShell::toForeground() {
    engine::Director::instance().startAnimation();
    engine::Audio& audio = engine::Audio::shared();
    audio.resumeMusic();
    audio.resumeAllEffects();
    if (Data::LOAD(KEY_FIRST_BATTLE_DONE) != 0) EnergyManager::getInstance()->checkRestore();
    // Posted last, so observers find the frame loop, sound and energy already brought up to date.
    engine::NotificationCenter::instance().post(kBackInForeground);
}
