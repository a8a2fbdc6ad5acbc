/*
 * Holds up to three child images for one menu item and picks which of them is visible from the
 * enabled and selected flags. The image setters go through one swap routine that ends by picking
 * again. The state overrides let the base class record its flag first, because the pick reads
 * those flags back.
 */
#include "engine/scene/MenuItemSprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       MenuCallback callback) {
    if (!normal) return nullptr;
    auto* item = makeAutoreleased<MenuItemSprite>();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    item->setCallback(std::move(callback));
    return item;
}

// The slot is a reference to the member itself, so the new image is already recorded when
// showImages reads the three members. An empty image just clears the slot.
void MenuItemSprite::replace(Node*& slot, Node* image) {
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // With anchor and position at zero, the image's corner sits on the item's own origin, and
        // the image covers the item's area when their sizes match.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    showImages();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replace(normal_, image);
    if (normal_) setContentSize(normal_->contentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replace(selected_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replace(disabled_, image);
}

// Exactly one image shows: disabled beats selected beats normal.
void MenuItemSprite::showImages() {
    Node* shown = normal_;
    // A disabled item without a disabled image falls through to the normal one, even if it is
    // still flagged as selected.
    if (!isEnabled() && disabled_) {
        shown = disabled_;
    } else if (isEnabled() && isSelected() && selected_) {
        shown = selected_;
    }
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImages();
}

}  // namespace engine
