#pragma once
// A menu item drawn by images: the normal one, the one shown while selected
// and the one shown while disabled (each falls back to the normal image when
// absent). The images are the item's children; its size is the normal one's.

#include "engine/scene/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
  public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  MenuCallback callback = {});

    Node* normalImage() const { return normal_; }
    Node* selectedImage() const { return selected_; }
    Node* disabledImage() const { return disabled_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  private:
    void replace(Node*& slot, Node* image);
    void showImages();

    Node* normal_ = nullptr;  // children, held by the tree
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace engine
