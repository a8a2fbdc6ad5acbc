#include "engine/scene/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(MenuCallback callback) {
    MenuItem* item = makeAutoreleased<MenuItem>();
    item->setCallback(std::move(callback));
    return item;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    Ptr<Node> keep(this);  // the callback may remove the item
    callback_(this);
}

}  // namespace engine
