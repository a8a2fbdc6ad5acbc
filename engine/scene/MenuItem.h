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

    // Touches land on the item's box, grown about its centre to at least
    // this size in world points: a small picture can keep a finger-sized
    // target. Zero (the default) keeps the box as it is.
    void setMinimumHitSize(Size worldPoints) { minimumHit_ = worldPoints; }
    Size minimumHitSize() const { return minimumHit_; }
    // The box touches land on, in world points.
    Rect hitRect() const;
    bool hits(Vec2 worldPoint) const { return hitRect().contains(worldPoint); }

  private:
    MenuCallback callback_;
    bool selected_ = false;
    bool enabled_ = true;
    Size minimumHit_{0, 0};
};

}  // namespace engine
