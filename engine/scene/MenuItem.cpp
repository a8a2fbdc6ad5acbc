/*
 * Works out where an item can be touched and runs its callback.
 */
#include "engine/scene/MenuItem.h"

#include <algorithm>

namespace engine {

MenuItem* MenuItem::create(MenuCallback callback) {
    MenuItem* item = makeAutoreleased<MenuItem>();
    item->setCallback(std::move(callback));
    return item;
}

Rect MenuItem::hitRect() const {
    Rect box =
        nodeToWorldTransform().applyToRect({0, 0, contentSize().width, contentSize().height});
    // Only the missing size is added, half on each side: a 20 by 60 box with a 44 by 44 minimum
    // grows by 24 and 0, and its origin moves 12 left.
    const float growX = std::max(0.0f, minimumHit_.width - box.size.width);
    const float growY = std::max(0.0f, minimumHit_.height - box.size.height);
    return {box.origin.x - growX / 2, box.origin.y - growY / 2, box.size.width + growX,
            box.size.height + growY};
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    Ptr<Node> keep(this);  // the callback may remove the item
    callback_(this);
}

}  // namespace engine
