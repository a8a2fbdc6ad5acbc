#pragma once
// The title screen: the splash that crumbles away, the backgrounds, the logo
// that fades in and floats, the four buttons PLAY, HELP, OPTIONS and ABOUT
// that unfold one after another, the particle glow and the title music. It
// also prepares the save at start (first-start defaults, energy for saves of
// older versions) before anything else reads it, and asks before quitting on
// the back key. Lives in its own scene under tag 909.

#include <array>

#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class Node;
class Scene;
class Sprite;
}  // namespace engine
class MenuItemSpriteEx;

class MainMenuScene : public engine::Layer {
  public:
    static constexpr int kTag = 909;
    static constexpr int kQuitTipTag = 100;
    // The first title screen of a run shows the banner.
    static bool adSwitch;

    static engine::Scene* scene();
    static MainMenuScene* layer();
    static void initializeGameData();
    // The save data set-up and the audio of a start, then one flush. The title
    // does this when it is built; a run that starts straight in a battle too.
    static void setUpStart();

    bool init();
    // Re-reads the language and relabels the buttons.
    void flushLabel();
    void onQuitGame(int choice);

    void touchBattle(engine::Node* sender);
    void touchHelp(engine::Node* sender);
    void touchOption(engine::Node* sender);
    void touchAbout(engine::Node* sender);

    void onEnter() override;
    void onExit() override;
    void backKeyPressed() override;

    MenuItemSpriteEx* button(int index) const { return buttons_[index]; }
    engine::Sprite* logo() const { return logo_; }
    engine::Menu* menu() const { return menu_; }

  private:
    static void preloadImages();
    void addSplash();
    static void loadAtlases();
    void addBackgrounds();
    static void prepareSave();
    static void startAudio();
    void addButtons();
    void addLogo();
    void floatLogo();
    void unfoldButton(int index);
    void addParticles();

    std::array<MenuItemSpriteEx*, 4> buttons_{};
    engine::Menu* menu_ = nullptr;
    engine::Sprite* logo_ = nullptr;
};
