#pragma once
// Something a menu can press: it is selected while a touch rests on it and
// activated (its callback runs) when the touch ends on it. Disabled items
// ignore touches. The callback gets the item as its sender.

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

using MenuCallback = std::function<void(Node* sender)>;

class MenuItem : public Node {
  public:
    static MenuItem* create(MenuCallback callback = {});
    MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

  private:
    MenuCallback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
