/*
 * Builds a notice out of colour layers and labels and closes it on a tap of its button. show()
 * creates a box and hands it to the director as the overlay; build() sets the size, turns touches
 * on and stacks the children. The button is only a drawn layer: the touch handlers test against
 * okRect(), which works from the content size, so build() has to set that size before it places
 * the button.
 */
#include "engine/scene/NoticeBox.h"

#include "engine/core/Director.h"
#include "engine/scene/Label.h"

namespace engine {

namespace {
constexpr Color4B kDim{0, 0, 0, 150};
constexpr Color4B kEdge{120, 140, 160, 255};
constexpr Color4B kPanelFill{24, 30, 38, 255};
constexpr Color4B kButtonFill{52, 110, 160, 255};
constexpr float kEdgeWidth = 3;
constexpr float kTitleSize = 30;
constexpr float kMessageSize = 24;
constexpr float kButtonTextSize = 26;
constexpr float kMargin = 24;
}  // namespace

NoticeBox* NoticeBox::create(const std::string& title, const std::string& message) {
    auto* box = makeAutoreleased<NoticeBox>();
    box->build(title, message);
    return box;
}

void NoticeBox::show(const std::string& title, const std::string& message) {
    Director::instance().setOverlay(create(title, message));
}

void NoticeBox::build(const std::string& title, const std::string& message) {
    const Size design = Director::instance().designSize();
    setContentSize(design);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // None of the children is given a z-order, so the order of these calls is the drawing order:
    // dimmer, edge, panel, then texts and button.
    addChild(ColorLayer::create(kDim, design.width, design.height));

    const Vec2 corner{(design.width - kPanel.width) / 2, (design.height - kPanel.height) / 2};
    ColorLayer* edge =
        ColorLayer::create(kEdge, kPanel.width + 2 * kEdgeWidth, kPanel.height + 2 * kEdgeWidth);
    edge->setPosition(corner.x - kEdgeWidth, corner.y - kEdgeWidth);
    addChild(edge);
    ColorLayer* panel = ColorLayer::create(kPanelFill, kPanel.width, kPanel.height);
    panel->setPosition(corner);
    addChild(panel);

    const float middle = design.width / 2;
    title_ = Label::create(title, "Arial-BoldMT", kTitleSize);
    title_->setPosition(middle, corner.y + kPanel.height - kMargin - kTitleSize / 2);
    addChild(title_);
    const float messageTop = corner.y + kPanel.height - 2 * kMargin - kTitleSize;
    // The message gets the space left between title and button: from 108 to 222 points above the
    // panel's bottom edge, so 114 high and centred at 165.
    const float messageBottom = corner.y + 2 * kMargin + kButton.height;
    message_ = Label::create(message, "Arial", kMessageSize,
                             {kPanel.width - 2 * kMargin, messageTop - messageBottom},
                             TextAlignment::Center, VerticalTextAlignment::Center);
    message_->setPosition(middle, (messageTop + messageBottom) / 2);
    addChild(message_);

    const Rect ok = okRect();
    ColorLayer* button = ColorLayer::create(kButtonFill, ok.size.width, ok.size.height);
    button->setPosition(ok.origin);
    addChild(button);
    Label* okText = Label::create("OK", "Arial-BoldMT", kButtonTextSize);
    okText->setPosition(ok.midX(), ok.midY());
    addChild(okText);
}

Rect NoticeBox::okRect() const {
    const Size design = contentSize();
    const float bottom = (design.height - kPanel.height) / 2 + kMargin;
    return {{(design.width - kButton.width) / 2, bottom}, kButton};
}

bool NoticeBox::touchBegan(const Touch& touch) {
    pressedOk_ = okRect().contains(touch.location);
    return true;  // nothing under the notice is touched while it is open
}

void NoticeBox::touchEnded(const Touch& touch) {
    if (pressedOk_ && okRect().contains(touch.location)) close();
    pressedOk_ = false;
}

void NoticeBox::close() {
    // Released at the frame's end, not inside the touch that closes it.
    retain();
    // The pair leaves the reference count as it was but keeps the box alive past
    // setOverlay(nullptr); touchEnded() still writes pressedOk_ after close() returns.
    autorelease();
    // A box that a later show() has replaced must not take the newer notice down.
    if (Director::instance().overlay() == this) Director::instance().setOverlay(nullptr);
}

}  // namespace engine
