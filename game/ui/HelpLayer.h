#pragma once
// The help window, opened from the title menu and the options window: a
// panel of pages on gold, gems, the six tank kinds and the three special
// weapons, scrolled as one list. Tanks not yet owned and weapons not yet
// available show a locked page instead. The back arrow or the back key
// closes it.

#include <vector>

#include "game/ui/PopWindow.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class NineSliceSprite;
class Sprite;
}  // namespace engine
class ScrollLayerEx;

class HelpLayer : public PopWindow {
  public:
    // Gold, gems, six tanks, three weapons.
    static constexpr int kPages = 11;

    static HelpLayer* initWithSEL(engine::Ref* target, WindowCallback actionCallback,
                                  WindowCallback closeCallback,
                                  engine::Color4B dimColor = kDefaultDim);

    // One page: the icon from a sprite frame and the text beside it.
    virtual engine::Layer* createLayer(const char* frameName, const char* text,
                                       engine::Color3B color);

    void closeCall() override;
    void onEnter() override;

    ScrollLayerEx* pageList() const { return list_; }
    engine::MenuItem* backItem() const { return backItem_; }
    engine::Label* title() const { return title_; }
    engine::NineSliceSprite* panel() const { return panel_; }

  private:
    engine::Layer* createPage(engine::Sprite* icon, const char* text, engine::Color3B color);
    std::vector<engine::Layer*> buildPages();
    engine::Layer* tankPage(int kind);
    engine::Layer* weaponPage(int kind);
    void addBack();
    void addTitle();
    void addPanel();
    void addList();
    void onBack(engine::Node*) { closeCall(); }

    engine::MenuItem* backItem_ = nullptr;  // in its own menu on the window
    engine::Label* title_ = nullptr;        // children of the content layer
    engine::NineSliceSprite* titleBackground_ = nullptr;
    engine::NineSliceSprite* panel_ = nullptr;
    ScrollLayerEx* list_ = nullptr;
};
