#pragma once
// The options window: music and effects volume sliders and the language row
// everywhere; from the home screen also HELP and MAIN MENU; in the battle
// pause also RESUME, RETRY, BACK TO BASE and MAIN MENU. Leaving or restarting
// a battle asks first. The volumes are saved as they change and flushed to
// disk when the window closes. The language row switches between English and
// Chinese: the choice is saved at once, this window relabels itself and its
// action callback relabels the screen that opened it.

#include "engine/scene/MenuItem.h"
#include "game/ui/PopWindow.h"
#include "game/ui/Texts.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
}  // namespace engine
class MenuItemSpriteEx;
class VolumeSlider;

class OptionLayer : public PopWindow {
  public:
    enum Mode { kFromTitle = 0, kFromHome = 1, kFromBattle = 2 };
    static constexpr int kRestartCost = 10;
    static constexpr int kRestartTipZ = 999;
    static constexpr int kBannerZ = 10000;

    static OptionLayer* initWithSEL(engine::Ref* target, WindowCallback actionCallback,
                                    WindowCallback closeCallback,
                                    engine::Color4B dimColor = kDefaultDim);

    // Set by the opener before the window is added.
    void setMode(int mode) { mode_ = mode; }
    int mode() const { return mode_; }

    virtual void create2(int size, int language);
    virtual void create3(int size, int language);
    virtual void createBox();
    virtual void createMenu(int language);
    virtual void anmEnd();
    virtual void choseMusic(engine::Node* sender);
    virtual void choseSFX(engine::Node* sender);
    virtual void touchToHome();
    virtual void touchToMain();
    virtual void returnToMain();
    virtual void returnToHome();
    virtual void addHelp();
    virtual void touchRestart();
    virtual void touchRestart_Agree();
    virtual void flushLabel();

    // The language row: the other language, saved, then every open label follows.
    void actionCall() override;
    void closeCall() override;
    void onEnter() override;

    VolumeSlider* musicSlider() const { return music_; }
    VolumeSlider* sfxSlider() const { return sfx_; }
    engine::Menu* menu() const { return menu_; }
    engine::MenuItem* backItem() const { return backItem_; }
    engine::NineSliceSprite* box() const { return box_; }
    MenuItemSpriteEx* languageItem() const { return languageItem_; }
    MenuItemSpriteEx* resumeItem() const { return resumeItem_; }
    MenuItemSpriteEx* homeItem() const { return homeItem_; }
    MenuItemSpriteEx* retryOrHelpItem() const { return retryOrHelpItem_; }
    MenuItemSpriteEx* mainItem() const { return mainItem_; }

  private:
    void addBack();
    void addCaptions();
    void addSliders();
    float sliderX(const VolumeSlider* slider) const;
    void addLanguage();
    MenuItemSpriteEx* button(int size, engine::MenuCallback callback);
    void confirmLeave(TextId text, WindowCallback agree);
    void showNoEnergy();
    void startSceneMusic();
    void leaveTo(int sceneType);

    bool leaving_ = false;  // a scene change is under way; nothing more is charged

    int mode_ = kFromTitle;
    VolumeSlider* music_ = nullptr;  // children of the content layer
    VolumeSlider* sfx_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::MenuItem* backItem_ = nullptr;
    engine::NineSliceSprite* box_ = nullptr;
    MenuItemSpriteEx* languageItem_ = nullptr;
    MenuItemSpriteEx* resumeItem_ = nullptr;
    MenuItemSpriteEx* homeItem_ = nullptr;
    MenuItemSpriteEx* retryOrHelpItem_ = nullptr;
    MenuItemSpriteEx* mainItem_ = nullptr;
    engine::Label* musicCaption_ = nullptr;
    engine::Label* sfxCaption_ = nullptr;
    engine::Label* languageCaption_ = nullptr;
};
