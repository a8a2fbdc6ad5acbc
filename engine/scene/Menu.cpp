/*
 * Follows one touch at a time through a row or column of items. A touch is claimed when it begins
 * on an item; from then on each move re-picks the item beneath, and the end activates whichever
 * was picked last, ignoring the end point itself. The picked item is a bare pointer, so it is
 * dropped as soon as that item leaves the menu.
 */
#include "engine/scene/Menu.h"

#include <algorithm>

#include "engine/core/Director.h"

namespace engine {

Menu* Menu::create() {
    return makeAutoreleased<Menu>();
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return create(std::vector<MenuItem*>(items));
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    Menu* menu = create();
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

Menu::Menu() {
    Size design = Director::instance().designSize();
    setPosition(design.width * 0.5f, design.height * 0.5f);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

bool Menu::showsOnScreen() const {
    for (const Node* n = this; n; n = n->parent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

MenuItem* Menu::itemAt(Vec2 designPoint) const {
    const auto& items = children();
    // Children are sorted in drawing order, so walking backwards meets the topmost first. Disabled
    // items are passed over, not blocking: an enabled one beneath can still be hit.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->hits(designPoint)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selected_) return;
    if (selected_) selected_->unselected();
    selected_ = item;
    if (selected_) selected_->selected();
}

bool Menu::touchBegan(Vec2 designPoint) {
    if (tracking_ || !enabled_ || !showsOnScreen()) return false;
    MenuItem* item = itemAt(designPoint);
    if (!item) return false;
    tracking_ = true;
    select(item);
    return true;
}

void Menu::touchMoved(Vec2 designPoint) {
    if (tracking_) select(itemAt(designPoint));
}

void Menu::touchEnded(Vec2 designPoint) {
    if (!tracking_) return;
    tracking_ = false;
    // Holds the item through its callback, which runs after the menu's own state is already reset.
    Ptr<MenuItem> item(selected_);
    select(nullptr);
    if (item) item->activate();
}

void Menu::touchCancelled(Vec2 designPoint) {
    tracking_ = false;
    select(nullptr);
}

void Menu::onExit() {
    touchCancelled(Vec2{});
    Layer::onExit();
}

void Menu::childrenChanged() {
    if (selected_ && selected_->parent() != this) {
        selected_ = nullptr;
        tracking_ = false;
    }
}

void Menu::alignItemsVertically(float padding) {
    const auto& items = children();
    // Starting at minus one padding leaves gaps only between items. Two items 40 high with padding
    // 5 give 85, so their centres land at 22.5 and -22.5.
    float height = -padding;
    for (auto& item : items) height += item->contentSize().height * item->scaleY() + padding;
    float y = height * 0.5f;
    for (auto& item : items) {
        float h = item->contentSize().height * item->scaleY();
        item->setPosition(0, y - h * 0.5f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    const auto& items = children();
    float width = -padding;
    for (auto& item : items) width += item->contentSize().width * item->scaleX() + padding;
    float x = -width * 0.5f;
    for (auto& item : items) {
        float w = item->contentSize().width * item->scaleX();
        item->setPosition(x + w * 0.5f, 0);
        x += w + padding;
    }
}

}  // namespace engine
