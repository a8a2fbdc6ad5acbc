/*
 * Builds the window's pieces as it enters a scene and places them by fractions of the visible
 * size, so they follow the screen. The box comes first because the cross is placed from it. The
 * content layer then springs open. Button presses go through the private handlers to the two
 * virtual calls, and both of these end in the shrinking close.
 */
#include "game/ui/TipWindow.h"

#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/NineSliceSprite.h"
#include "game/ui/GameStyle.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/Texts.h"

using namespace engine;

namespace {

constexpr float kTextSize = 30;
constexpr float kOpenScale = 0.8f;
constexpr float kOpenTime = 0.6f;
constexpr float kCrossDrop = 20;

// Null is accepted because a piece may be missing: the label when the text is empty, the cross
// when there is no box.
void moveBy(Node* node, float dx, float dy) {
    if (node) node->setPosition(node->position() + Vec2{dx, dy});
}

}  // namespace

TipWindow* TipWindow::initWithSEL(Ref* target, WindowCallback actionCallback,
                                  WindowCallback closeCallback, Color4B dimColor) {
    return build<TipWindow>(target, actionCallback, closeCallback, dimColor);
}

void TipWindow::setText(const char* text) {
    // A null pointer counts as empty text, for which no label is built.
    text_ = text ? text : "";
}

void TipWindow::setTextColor(Color3B color) {
    // The colour is not remembered: a call before the window has entered changes nothing, as the
    // label does not exist yet.
    if (textLabel_) textLabel_->setColor(color);
}

// The shift is relative and adds up over calls. Before `onEnter` there is nothing to move.
void TipWindow::setTipPosition(float dx, float dy) {
    for (Node* node :
         std::initializer_list<Node*>{textLabel_, okItem_, cancelItem_, box_, closeItem_}) {
        moveBy(node, dx, dy);
    }
}

void TipWindow::onEnter() {
    PopWindow::onEnter();
    addBox();
    addButtons();
    addText();
    Layer* content = contentLayer();
    content->setScale(kOpenScale);
    content->runAction(EaseElasticOut::create(ScaleTo::create(kOpenTime, 1.0f)));
}

void TipWindow::addBox() {
    Size size = visibleSize();
    // The casts drop fractions to keep the box on whole units: a visible width of 375 gives x 187,
    // not 187.5.
    box_ = windowBox({float(int(size.width * 0.9f)), float(int(size.height * 0.5f))},
                     {float(int(size.width * 0.5f)), float(int(size.height * 0.8f))});
    if (box_) contentLayer()->addChild(box_);
}

void TipWindow::addButtons() {
    Size size = visibleSize();
    Menu* menu = Menu::create();
    // With the menu at the origin, item positions can be given in the content layer's coordinates.
    menu->setPosition(0, 0);
    if (box_) {
        closeItem_ = imageItem("close_0.png", "close_1.png",
                               MenuItemSpriteEx::bind(this, &TipWindow::onClose));
        if (closeItem_) {
            Vec2 top = box_->position();
            // For a box 500 wide at x 320 the cross lands at x 550, near the right edge.
            closeItem_->setPosition(top.x + box_->contentSize().width * 0.46f, top.y - kCrossDrop);
            menu->addChild(closeItem_);
        }
    }
    okItem_ = MenuItemSpriteEx::itemWithCommonLook(Texts::get(TEXT_OK),
                                                   MenuItemSpriteEx::bind(this, &TipWindow::onOk));
    if (okItem_) {
        okItem_->setPosition(size.width * 0.5f, size.height * 0.5f);
        menu->addChild(okItem_);
    }
    cancelItem_ = MenuItemSpriteEx::itemWithCommonLook(
        Texts::get(TEXT_CANCEL), MenuItemSpriteEx::bind(this, &TipWindow::onClose));
    if (cancelItem_) {
        cancelItem_->setPosition(size.width * 0.5f, size.height * 0.4f);
        menu->addChild(cancelItem_);
    }
    contentLayer()->addChild(menu);
}

void TipWindow::addText() {
    if (text_.empty()) return;
    Size size = visibleSize();
    textLabel_ = Label::create(text_, GameFonts::kBold, kTextSize,
                               {size.width * 0.7f, size.height * 0.5f}, TextAlignment::Left);
    // Anchored at its top centre, the label keeps its upper edge at 0.72 of the height.
    textLabel_->setAnchorPoint({0.5f, 1});
    textLabel_->setPosition(size.width * 0.51f, size.height * 0.72f);
    contentLayer()->addChild(textLabel_);
}

void TipWindow::actionCall() {
    PopWindow::actionCall();
    // Closing comes second, after the base class has handled the action, and is virtual, so a
    // subclass's own `closeCall` runs for OK too.
    closeCall();
}

void TipWindow::closeCall() {
    shrinkAndClose(contentLayer());
}
