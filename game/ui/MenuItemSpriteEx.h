#pragma once
// A menu item of three state images, each carrying the same text in its own
// colour, so a button's caption is drawn by the game in either language
// instead of baked into the art. The title menu, the message windows and most
// screens build their text buttons from it, mostly in the common look below.

#include <array>
#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "game/ui/GameStyle.h"

class MenuItemSpriteEx : public engine::MenuItemSprite {
  public:
    // Text labels sit above anything else on their images.
    static constexpr int kLabelZOrder = 200;

    // Null when the normal frame or image is missing; a missing selected or
    // disabled one falls back to the normal image and carries no label.
    static MenuItemSpriteEx* itemWithFrameName(
        const std::string& normalFrame, const std::string& selectedFrame,
        const std::string& disabledFrame, const std::string& text, engine::Color3B normalColor,
        engine::Color3B selectedColor, engine::Color3B disabledColor, engine::Size labelSize,
        engine::TextAlignment alignment, engine::VerticalTextAlignment verticalAlignment,
        const std::string& fontName, float fontSize, engine::MenuCallback callback);
    // Vertically centred.
    static MenuItemSpriteEx* itemWithFrameName(
        const std::string& normalFrame, const std::string& selectedFrame,
        const std::string& disabledFrame, const std::string& text, engine::Color3B normalColor,
        engine::Color3B selectedColor, engine::Color3B disabledColor, engine::Size labelSize,
        engine::TextAlignment alignment, const std::string& fontName, float fontSize,
        engine::MenuCallback callback);
    // The same from image files.
    static MenuItemSpriteEx* itemWithSpriteFiles(
        const std::string& normalFile, const std::string& selectedFile,
        const std::string& disabledFile, const std::string& text, engine::Color3B normalColor,
        engine::Color3B selectedColor, engine::Color3B disabledColor, engine::Size labelSize,
        engine::TextAlignment alignment, engine::VerticalTextAlignment verticalAlignment,
        const std::string& fontName, float fontSize, engine::MenuCallback callback);
    static MenuItemSpriteEx* itemWithSpriteFiles(
        const std::string& normalFile, const std::string& selectedFile,
        const std::string& disabledFile, const std::string& text, engine::Color3B normalColor,
        engine::Color3B selectedColor, engine::Color3B disabledColor, engine::Size labelSize,
        engine::TextAlignment alignment, const std::string& fontName, float fontSize,
        engine::MenuCallback callback);

    // The common button look: "bt_main_0.png" / "bt_main_1.png", a 200 x 44
    // centred label in 38-point GameFonts::kBold, scaled to 0.84.
    static MenuItemSpriteEx* itemWithCommonLook(const std::string& text,
                                                engine::MenuCallback callback);

    // Binds a member function of a target that is not retained.
    template <class T>
    static engine::MenuCallback bind(T* target, void (T::*method)(engine::Node*)) {
        return [target, method](engine::Node* sender) { (target->*method)(sender); };
    }

    bool initWithSprites(engine::Sprite* normal, engine::Sprite* selected, engine::Sprite* disabled,
                         const std::string& text, engine::Color3B normalColor,
                         engine::Color3B selectedColor, engine::Color3B disabledColor,
                         engine::Size labelSize, engine::TextAlignment alignment,
                         engine::VerticalTextAlignment verticalAlignment,
                         const std::string& fontName, float fontSize,
                         engine::MenuCallback callback);

    virtual void setColors(engine::Color3B normal, engine::Color3B selected,
                           engine::Color3B disabled);
    virtual void setString(const std::string& text);
    // Label 1 at these fractions of the item's size; the selected label one
    // point lower, so the text sinks with the pressed image.
    virtual void setTextPosition(float fx, float fy);
    virtual void setTextPositionFineTuning(float dx, float dy);
    virtual void setTextScale(float sx, float sy);

    // 0 normal, 1 selected, 2 disabled; null where that image is missing.
    engine::Label* label(int index) const { return labels_[index]; }

  private:
    // Labels 2 and 3 follow label 1.
    void placeFollowers();

    std::array<engine::Label*, 3> labels_{};  // children of the state images
};
