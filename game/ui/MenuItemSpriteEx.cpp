/*
 * Builds buttons whose caption is a separate label on each state image, so the text changes colour
 * and sinks with the image being shown. The static factories turn names into sprites and pass
 * through makeItem to initWithSprites, which attaches the labels and hands the images to the base
 * item. The later setters work on the labels kept in labels_, where a missing image leaves a null
 * entry. Label 1 is the reference for position: the position setters move it and then let
 * placeFollowers bring the other two along.
 */
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/GameStyle.h"

using namespace engine;

namespace {

constexpr Color3B kCommonNormalColor = Palette::kSand;
constexpr Color3B kCommonActiveColor = Palette::kSky;
// Only the width takes effect, as initWithSprites replaces the height with that of the normal
// image. After kCommonScale the 200 points show as 168, and the 38-point text as about 32.
constexpr Size kCommonLabelSize{200, 44};
constexpr float kCommonFontSize = 38;
constexpr float kCommonScale = 0.84f;
// The selected image is drawn pressed in, so its text sits one point lower.
constexpr float kPressedDrop = 1;

// An empty name gives null, meaning the state has no image. initWithSprites accepts that for
// selected and disabled but fails without a normal image.
Sprite* frameSprite(const std::string& name) {
    return name.empty() ? nullptr : Sprite::createWithSpriteFrameName(name);
}

Sprite* fileSprite(const std::string& name) {
    return name.empty() ? nullptr : Sprite::create(name);
}

Vec2 centreOf(const Node* node) {
    Size s = node->contentSize();
    return {s.width / 2, s.height / 2};
}

// A new item starts with one reference, which is released at once on failure and handed to the
// autorelease pool on success. A caller that wants to keep the item must add it to a parent or
// retain it.
MenuItemSpriteEx* makeItem(Sprite* normal, Sprite* selected, Sprite* disabled,
                           const std::string& text, Color3B normalColor, Color3B selectedColor,
                           Color3B disabledColor, Size labelSize, TextAlignment alignment,
                           VerticalTextAlignment verticalAlignment, const std::string& fontName,
                           float fontSize, MenuCallback callback) {
    auto* item = new MenuItemSpriteEx();
    if (!item->initWithSprites(normal, selected, disabled, text, normalColor, selectedColor,
                               disabledColor, labelSize, alignment, verticalAlignment, fontName,
                               fontSize, std::move(callback))) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

}  // namespace

MenuItemSpriteEx* MenuItemSpriteEx::itemWithFrameName(
    const std::string& normalFrame, const std::string& selectedFrame,
    const std::string& disabledFrame, const std::string& text, Color3B normalColor,
    Color3B selectedColor, Color3B disabledColor, Size labelSize, TextAlignment alignment,
    VerticalTextAlignment verticalAlignment, const std::string& fontName, float fontSize,
    MenuCallback callback) {
    return makeItem(frameSprite(normalFrame), frameSprite(selectedFrame),
                    frameSprite(disabledFrame), text, normalColor, selectedColor, disabledColor,
                    labelSize, alignment, verticalAlignment, fontName, fontSize,
                    std::move(callback));
}

MenuItemSpriteEx* MenuItemSpriteEx::itemWithFrameName(
    const std::string& normalFrame, const std::string& selectedFrame,
    const std::string& disabledFrame, const std::string& text, Color3B normalColor,
    Color3B selectedColor, Color3B disabledColor, Size labelSize, TextAlignment alignment,
    const std::string& fontName, float fontSize, MenuCallback callback) {
    // The added vertical alignment selects the longer overload, so this does not call itself.
    return itemWithFrameName(normalFrame, selectedFrame, disabledFrame, text, normalColor,
                             selectedColor, disabledColor, labelSize, alignment,
                             VerticalTextAlignment::Center, fontName, fontSize,
                             std::move(callback));
}

MenuItemSpriteEx* MenuItemSpriteEx::itemWithSpriteFiles(
    const std::string& normalFile, const std::string& selectedFile, const std::string& disabledFile,
    const std::string& text, Color3B normalColor, Color3B selectedColor, Color3B disabledColor,
    Size labelSize, TextAlignment alignment, VerticalTextAlignment verticalAlignment,
    const std::string& fontName, float fontSize, MenuCallback callback) {
    return makeItem(fileSprite(normalFile), fileSprite(selectedFile), fileSprite(disabledFile),
                    text, normalColor, selectedColor, disabledColor, labelSize, alignment,
                    verticalAlignment, fontName, fontSize, std::move(callback));
}

MenuItemSpriteEx* MenuItemSpriteEx::itemWithSpriteFiles(
    const std::string& normalFile, const std::string& selectedFile, const std::string& disabledFile,
    const std::string& text, Color3B normalColor, Color3B selectedColor, Color3B disabledColor,
    Size labelSize, TextAlignment alignment, const std::string& fontName, float fontSize,
    MenuCallback callback) {
    return itemWithSpriteFiles(normalFile, selectedFile, disabledFile, text, normalColor,
                               selectedColor, disabledColor, labelSize, alignment,
                               VerticalTextAlignment::Center, fontName, fontSize,
                               std::move(callback));
}

MenuItemSpriteEx* MenuItemSpriteEx::itemWithCommonLook(const std::string& text,
                                                       MenuCallback callback) {
    // Selected and disabled share a frame and a colour, so a disabled button looks like a pressed
    // one. Naming the frame twice still makes two sprites, which is needed because each carries
    // its own label.
    MenuItemSpriteEx* item = itemWithFrameName(
        "bt_main_0.png", "bt_main_1.png", "bt_main_1.png", text, kCommonNormalColor,
        kCommonActiveColor, kCommonActiveColor, kCommonLabelSize, TextAlignment::Center,
        GameFonts::kBold, kCommonFontSize, std::move(callback));
    // Scaling the item shrinks images and labels together, so the caption keeps its place on the
    // art.
    if (item) item->setScale(kCommonScale);
    return item;
}

bool MenuItemSpriteEx::initWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled,
                                       const std::string& text, Color3B normalColor,
                                       Color3B selectedColor, Color3B disabledColor, Size labelSize,
                                       TextAlignment alignment,
                                       VerticalTextAlignment verticalAlignment,
                                       const std::string& fontName, float fontSize,
                                       MenuCallback callback) {
    // Checked before anything else because the label height below is read from this image.
    if (!normal) return false;
    // The label box is as tall as the normal image, which gives the vertical alignment the full
    // height of the button to work in. The same box serves all three states.
    Size dimensions{labelSize.width, normal->contentSize().height};
    const std::array<Sprite*, 3> images{normal, selected, disabled};
    const std::array<Vec2, 3> drops{Vec2{0, 0}, Vec2{0, kPressedDrop}, Vec2{0, 0}};
    const std::array<Color3B, 3> colors{normalColor, selectedColor, disabledColor};
    for (size_t i = 0; i < images.size(); ++i) {
        if (!images[i]) continue;
        Label* label =
            Label::create(text, fontName, fontSize, dimensions, alignment, verticalAlignment);
        // Each label is centred on its own image, and the drop is subtracted because y grows
        // upward. On 240 x 60 images the normal and disabled labels sit at (120, 30) and the
        // selected one at (120, 29).
        label->setPosition(centreOf(images[i]) - drops[i]);
        label->setColor(colors[i]);
        images[i]->addChild(label, kLabelZOrder);
        // labels_ keeps plain pointers to children of the images. Code that replaces a state image
        // later must renew the matching entry too, or the setters keep working on the old label.
        labels_[i] = label;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setCallback(std::move(callback));
    setMinimumHitSize(TouchTargets::kMinimum);
    return true;
}

void MenuItemSpriteEx::setColors(Color3B normal, Color3B selected, Color3B disabled) {
    const std::array<Color3B, 3> colors{normal, selected, disabled};
    for (size_t i = 0; i < labels_.size(); ++i) {
        if (labels_[i]) labels_[i]->setColor(colors[i]);
    }
}

// The text goes to all states at once, so the caption does not change when the button is pressed
// or disabled.
void MenuItemSpriteEx::setString(const std::string& text) {
    for (Label* label : labels_) {
        if (label) label->setString(text);
    }
}

// Copies label 1's coordinates as they are, without regard to the size of the other images. If
// those differ in size, the centring done for each image in initWithSprites is lost, and the text
// sits equally far from each image's lower left corner instead.
void MenuItemSpriteEx::placeFollowers() {
    if (!labels_[0]) return;
    Vec2 p = labels_[0]->position();
    if (labels_[1]) labels_[1]->setPosition(p.x, p.y - kPressedDrop);
    if (labels_[2]) labels_[2]->setPosition(p);
}

// Needs a successful initWithSprites, which is what fills labels_[0]. On a 240 x 60 item, (0.5,
// 0.6) puts label 1 at (120, 36) and the selected label at (120, 35).
void MenuItemSpriteEx::setTextPosition(float fx, float fy) {
    Size s = contentSize();
    labels_[0]->setPosition(fx * s.width, fy * s.height);
    placeFollowers();
}

// Shifts add up: from (120, 36), two calls with (0, -2) end at (120, 32). setTextPosition sets an
// absolute place and discards earlier shifts, so fine tuning belongs after it.
void MenuItemSpriteEx::setTextPositionFineTuning(float dx, float dy) {
    labels_[0]->setPosition(labels_[0]->position() + Vec2{dx, dy});
    placeFollowers();
}

// This multiplies with the item's own scale: 0.5 here on a common-look button draws the text at
// 0.42. Positions are left alone, so the followers need no new placing.
void MenuItemSpriteEx::setTextScale(float sx, float sy) {
    for (Label* label : labels_) {
        if (label) label->setScale(sx, sy);
    }
}
