#pragma once
// The application object: what the game does when the process starts, when
// it goes to the background and when it comes back. It owns the choice of the
// design size from the window's frame size and the choice of language at
// start (the system's at a first start, or the one asked for on the command
// line), which the first title screen applies after its save set-up.

#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "game/data/LanType.h"
#include "game/data/SaveSetup.h"
#include "game/shell/AppEvents.h"

namespace engine {
class Scene;
}

class AppShell {
  public:
    static constexpr float kFrameInterval = 1.0f / 30.0f;
    static constexpr int kDeviceKind = 101;
    // Posted once the game is back from the background, after it has restarted.
    static constexpr const char* kBackInForeground = AppEvents::kBackInForeground;
    static constexpr const char* kLostFocus = AppEvents::kLostFocus;

    // 640 x 960 or 640 x 1136 for a frame of that many pixels.
    static engine::Size designSizeFor(engine::Size frame);

    // Chinese when the first set locale variable (LC_ALL, LC_MESSAGES, LANG)
    // starts with "zh"; English otherwise. Null or empty variables are unset.
    static Lan_Type languageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);
    static Lan_Type systemLanguage();

    // The language asked for on the command line, written by the next title
    // set-up and then forgotten, so a later choice in the options stands.
    static void setLaunchLanguage(std::optional<Lan_Type> language);
    // After the title's save set-up: a first start on a save that held no
    // language takes the launch language or the system's; any other start
    // only a launch language.
    static void applyStartLanguage(SaveSetup::Start start, bool languageSaved);

    // Hands the scene flow its builders: title, home base and battle. Launch
    // does it first; a test that changes scenes without a launch calls it.
    static void registerScenes();
    // Launch: returns the title scene for the director to run first.
    engine::Scene* launch();
    // Launch straight into the battle of `stage` (1..50), through the loading
    // scene, with the same save set-up the title would have made.
    engine::Scene* launchIntoStage(int stage);
    void toBackground();
    void toForeground();
    // The window is still in sight but the player turned to another: a
    // running battle waits in its pause options, as after the background.
    void lostFocus();

  private:
    static void prepareDirector();
    static std::optional<Lan_Type>& launchLanguage();
};
