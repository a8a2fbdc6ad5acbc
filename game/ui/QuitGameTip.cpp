/*
 * Lays out the quit question on the content layer that PopWindow::onEnter creates, and routes its
 * buttons. Cancelling goes through the inherited closeCall, with its fade and removal, while OK
 * calls quitTarget_ directly and leaves the window open. The vertical layout is measured in button
 * heights, so the box and its buttons scale with the button art.
 */
#include "game/ui/QuitGameTip.h"

#include "engine/action/Easing.h"
#include "engine/action/TransformActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/ui/ClickSound.h"
#include "game/ui/GameStyle.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/Texts.h"

using namespace engine;

namespace {

constexpr const char* kButtonFrame = "bt_main_0.png";
constexpr float kQuestionSize = 44;
constexpr float kOpenScale = 0.7f;
constexpr float kOpenTime = 0.1f;
constexpr float kCrossDrop = 20;

// The box is measured in button heights.
float buttonHeight() {
    SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(kButtonFrame);
    // A missing frame counts as height 0, which gives the box no height and puts both buttons at
    // its top edge.
    return frame ? frame->originalSize().height : 0;
}

}  // namespace

QuitGameTip* QuitGameTip::initWithSEL(Ref* target, WindowCallback actionCallback,
                                      WindowCallback closeCallback, Color4B dimColor) {
    return build<QuitGameTip>(target, actionCallback, closeCallback, dimColor);
}

QuitGameTip* QuitGameTip::create(Node* parent, Ref* quitTarget, QuitCallback quitCallback,
                                 int zOrder, int tag) {
    // The base gets no target or callbacks, so closing the question notifies nobody; the answer
    // travels through the two quit fields instead.
    QuitGameTip* tip = initWithSEL(nullptr, nullptr, nullptr);
    if (!tip) return nullptr;
    tip->quitTarget_ = quitTarget;
    tip->quitCallback_ = quitCallback;
    // Without a parent the autoreleased window is returned unattached, and the caller must add or
    // retain it.
    if (parent) parent->addChild(tip, zOrder, tag);
    return tip;
}

void QuitGameTip::onEnter() {
    PopWindow::onEnter();
    const Size size = visibleSize();
    const float h = buttonHeight();
    // Sizes are cut to whole points. On a 640 x 960 screen with a button 52 high, the box is 576 x
    // 312, its top edge centred at (320, 768) and its bottom at 456.
    box_ = windowBox({float(int(size.width * 0.9f)), h * 6},
                     {float(int(size.width * 0.5f)), float(int(size.height * 0.8f))});
    if (box_) contentLayer()->addChild(box_);

    const float boxTop = float(int(size.height * 0.8f));
    question_ = Label::create(Texts::get(TEXT_QUIT_GAME), GameFonts::kBold, kQuestionSize,
                              {size.width * 0.7f, size.height * 0.5f}, TextAlignment::Center);
    question_->setAnchorPoint({0.5f, 1});
    question_->setColor(kQuestionColor);
    // Hung from its top edge, 30% of the box height down: 768 - 93.6 = 674.4 in the same example.
    question_->setPosition(size.width * 0.5f, boxTop - 0.3f * h * 6);
    contentLayer()->addChild(question_);

    addItems(h);
    Layer* content = contentLayer();
    // Scaling the content layer makes box, text and buttons pop open together, while the backdrop,
    // a separate child of the window, keeps its full size.
    content->setScale(kOpenScale);
    content->runAction(EaseBackOut::create(ScaleTo::create(kOpenTime, 1.0f)));
}

void QuitGameTip::addItems(float h) {
    const Size size = visibleSize();
    const float boxTop = float(int(size.height * 0.8f));
    const float boxBottom = boxTop - h * 6;
    Menu* menu = Menu::create();
    // At the origin, the menu shares the content layer's coordinates, so its items can be placed
    // by the same box edges.
    menu->setPosition(0, 0);
    closeItem_ = imageItem("close_0.png", "close_1.png",
                           MenuItemSpriteEx::bind(this, &QuitGameTip::cancelQuit));
    if (closeItem_) {
        closeItem_->setPosition(float(int(size.width * 0.5f)) + int(size.width * 0.9f) * 0.46f,
                                boxTop - kCrossDrop);
        menu->addChild(closeItem_);
    }
    okItem_ = MenuItemSpriteEx::itemWithCommonLook(
        Texts::get(TEXT_OK), MenuItemSpriteEx::bind(this, &QuitGameTip::confirmQuit));
    if (okItem_) {
        // Buttons are placed upwards from the bottom edge: with h = 52 and the bottom at 456, OK
        // sits at y 560 and CANCEL at 497.6.
        okItem_->setPosition(size.width * 0.5f, boxBottom + 2 * h);
        menu->addChild(okItem_);
    }
    cancelItem_ = MenuItemSpriteEx::itemWithCommonLook(
        Texts::get(TEXT_CANCEL), MenuItemSpriteEx::bind(this, &QuitGameTip::cancelQuit));
    if (cancelItem_) {
        cancelItem_->setPosition(size.width * 0.5f, boxBottom + 0.8f * h);
        menu->addChild(cancelItem_);
    }
    contentLayer()->addChild(menu);
}

void QuitGameTip::cancelQuit(Node*) {
    ClickSound::play();
    closeCall();
}

void QuitGameTip::confirmQuit(Node*) {
    // Without a receiver OK does nothing, not even click.
    if (!quitTarget_ || !quitCallback_) return;
    ClickSound::play();
    (quitTarget_->*quitCallback_)(0);
}
