#pragma once
// A layer of menu items that turns one touch into presses: the item under
// the touch is selected when it begins, unselected when the touch moves off
// it (and the one moved onto is selected), and activated when the touch ends
// on it. A disabled or hidden menu takes no touches. It starts at the centre
// of the design area, so items at (0, 0) sit in the middle of the screen.
//
// The touch entry points take design points and return whether the menu
// claims the touch; the touch dispatcher calls them.

#include <initializer_list>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {

class Menu : public Layer {
  public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* create(const std::vector<MenuItem*>& items);
    Menu();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    virtual bool touchBegan(Vec2 designPoint);
    virtual void touchMoved(Vec2 designPoint);
    virtual void touchEnded(Vec2 designPoint);
    virtual void touchCancelled(Vec2 designPoint);

    // The topmost enabled, visible item under a design point.
    MenuItem* itemAt(Vec2 designPoint) const;
    MenuItem* selectedItem() const { return selected_; }

    // Children laid out in a column (or row) centred on the menu's origin.
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    void onExit() override;

  protected:
    void childrenChanged() override;

  private:
    bool showsOnScreen() const;
    void select(MenuItem* item);

    MenuItem* selected_ = nullptr;  // one of the children
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine
