#pragma once
// The about window of the title menu: the logo, the game's version and a
// button that opens the player's mail program addressed to our support. The
// back arrow or the back key closes it.

#include "game/ui/PopWindow.h"

namespace engine {
class Label;
class MenuItem;
class NineSliceSprite;
}  // namespace engine
class MenuItemSpriteEx;

class AboutLayer : public PopWindow {
  public:
    static constexpr const char* kSupportEmail = "support@tankascent.com";

    static AboutLayer* initWithSEL(engine::Ref* target, WindowCallback actionCallback,
                                   WindowCallback closeCallback,
                                   engine::Color4B dimColor = kDefaultDim);

    virtual void sendEmail();
    void closeCall() override;
    void onEnter() override;

    engine::NineSliceSprite* box() const { return box_; }
    engine::Label* versionLabel() const { return version_; }
    MenuItemSpriteEx* emailItem() const { return email_; }
    engine::MenuItem* backItem() const { return backItem_; }

  private:
    void addPanels();
    void addLogoAndVersion();
    void addMenu();
    void onEmail(engine::Node*) { sendEmail(); }
    void onBack(engine::Node*) { closeCall(); }

    engine::NineSliceSprite* box_ = nullptr;  // children of the content layer
    engine::Label* version_ = nullptr;
    MenuItemSpriteEx* email_ = nullptr;
    engine::MenuItem* backItem_ = nullptr;
};
