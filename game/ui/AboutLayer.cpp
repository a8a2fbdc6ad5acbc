/*
 * Builds a pop-up window with a logo, a version line, a back arrow and an e-mail button. onEnter
 * assembles the parts on the content layer in a fixed order and then slides them in. The y
 * positions come from one of two layouts, picked by screen class. The two buttons lead to
 * sendEmail and closeCall through small forwarding handlers, and the pointers kept on the way may
 * stay null when a part could not be created.
 */
#include "game/ui/AboutLayer.h"

#include <cstdio>
#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "game/ui/ClickSound.h"
#include "game/ui/GameStyle.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/TipWindow.h"
#include "game/ui/Util.h"

using namespace engine;

namespace {

// Heights of the two screen classes.
struct Layout {
    float boxTop, panelTop, logoY, versionY, emailY;
};
// Each height here is the normal one plus 176 (1106 against 930, 526 against 350), so both screen
// classes show the same arrangement, only shifted. Keep that difference when moving a single
// element.
constexpr Layout kTall{1106, 736, 896, 496, 526};
constexpr Layout kNormal{930, 560, 720, 320, 350};

constexpr float kBoxHeight = 700;
constexpr float kPanelHeight = 308;
constexpr uint8_t kPanelOpacity = 130;
constexpr Color3B kPanelColor{120, 120, 120};
constexpr float kLogoScale = 0.8f;
constexpr float kVersionSize = 24;
#ifdef TA_GAME_VERSION
constexpr const char* kBuiltVersion = TA_GAME_VERSION;
#else
constexpr const char* kBuiltVersion = "";
#endif
constexpr Size kVersionBox{600, 400};
constexpr Color3B kVersionColor{200, 200, 200};
constexpr Color3B kEmailNormal{230, 230, 230};
constexpr Color3B kEmailActive{0, 255, 255};
constexpr int kMenuZOrder = 10;
constexpr PopWindow::Slide kSlideIn{1, 0.3f, PopWindow::SlideEase::ExponentialOut};
constexpr PopWindow::Slide kSlideOut{0.9f, 0.4f, PopWindow::SlideEase::ExponentialOut};

const Layout& layout() {
    return PopWindow::isTall() ? kTall : kNormal;
}

}  // namespace

AboutLayer* AboutLayer::initWithSEL(Ref* target, WindowCallback actionCallback,
                                    WindowCallback closeCallback, Color4B dimColor) {
    return build<AboutLayer>(target, actionCallback, closeCallback, dimColor);
}

// addPanels has to run before addMenu, which reads box_ to place the back arrow. The slide comes
// last, when the content layer is complete.
void AboutLayer::onEnter() {
    PopWindow::onEnter();
    addPanels();
    addLogoAndVersion();
    addMenu();
    slideContentIn(kSlideIn);
}

void AboutLayer::addPanels() {
    const Size size = visibleSize();
    box_ = windowBox({size.width * 0.9f, kBoxHeight}, {size.width / 2, layout().boxTop});
    // Without the box the dark panel is left out too, since its width is taken from the box. The
    // logo, version and menu are still added.
    if (!box_) return;
    contentLayer()->addChild(box_);
    NineSliceSprite* panel = NineSliceSprite::createWithSpriteFrameName("bt_buy_gem_4.png");
    if (!panel) return;
    panel->setAnchorPoint({0.5f, 1});
    // Leaves 10 points of the box free on each side: a box 576 wide gets a panel 556 wide.
    panel->setPreferredSize({box_->contentSize().width - 20, kPanelHeight});
    panel->setPosition(size.width / 2, layout().panelTop);
    panel->setOpacity(kPanelOpacity);
    panel->setColor(kPanelColor);
    contentLayer()->addChild(panel);
}

void AboutLayer::addLogoAndVersion() {
    const Size size = visibleSize();
    if (Sprite* logo = Sprite::create("img/logo.png")) {
        logo->setPosition(size.width / 2, layout().logoY);
        logo->setScale(kLogoScale);
        contentLayer()->addChild(logo);
    }
    // The host knows the installed package's version; a host that does not (a
    // test, a port without one) shows the version this game was built as.
    std::string version = Util::getAppVersion();
    if (version.empty()) version = kBuiltVersion;
    char text[160];
    // snprintf cuts the text to the buffer, so with the 13 characters in front at most 146 bytes
    // of the version are shown.
    std::snprintf(text, sizeof text, "Tank Ascent V%s", version.c_str());
    version_ =
        Label::create(text, GameFonts::kBold, kVersionSize, kVersionBox, TextAlignment::Center);
    version_->setColor(kVersionColor);
    version_->setPosition(size.width / 2, layout().versionY);
    contentLayer()->addChild(version_);
}

void AboutLayer::addMenu() {
    const Size size = visibleSize();
    Menu* menu = Menu::create();
    // With the menu at the origin, item positions can be given directly in the content layer's
    // coordinates.
    menu->setPosition(0, 0);
    backItem_ = cornerBackItem(MenuItemSpriteEx::bind(this, &AboutLayer::onBack));
    if (backItem_) {
        // On the window's face, not over its frame's corner.
        if (box_) backItem_->setPosition(insideTopRight(backItem_->contentSize(), *box_));
        menu->addChild(backItem_);
    }
    email_ = MenuItemSpriteEx::itemWithFrameName(
        "bt_main_0.png", "bt_main_1.png", "bt_main_4.png", "E-MAIL", kEmailNormal, kEmailActive,
        kEmailActive, {360, 40}, TextAlignment::Center, GameFonts::kBold, 28,
        MenuItemSpriteEx::bind(this, &AboutLayer::onEmail));
    if (email_) {
        email_->setScaleY(0.8f);
        // The caption is stretched against the flattened button: 0.8 times 1.2 is 0.96, so a
        // caption that shrinks with the button ends near its natural height.
        email_->setTextScale(1.0f, 1.2f);
        email_->setTextPositionFineTuning(0, -5);
        email_->setPosition(size.width / 2, layout().emailY);
        menu->addChild(email_);
    }
    contentLayer()->addChild(menu, kMenuZOrder);
}

void AboutLayer::sendEmail() {
    ClickSound::play();
    if (Util::canSendEmail()) {
        Util::sendEmail(nullptr, kSupportEmail, "", "", "");
        return;
    }
    // No mail program to hand the mail to: the address, for the player to copy,
    // in a notice with OK alone (there is nothing to cancel).
    Node* parent = this->parent();
    // The notice becomes a sibling of this window, one z step above it, so without a parent none
    // is created.
    TipWindow* tip = parent ? TipWindow::initWithSEL(nullptr, nullptr, nullptr) : nullptr;
    if (!tip) return;
    tip->setText((std::string("E-MAIL\n") + kSupportEmail).c_str());
    parent->addChild(tip, zOrder() + 1);
    // Its buttons exist once it has entered.
    if (tip->cancelItem()) tip->cancelItem()->setVisible(false);
}

void AboutLayer::closeCall() {
    cancelStep(Step::Close);
    // A second call while the window is closing stops here, so it neither restarts the slide nor
    // plays the click again. The step is cancelled before this check, hence on repeated calls as
    // well.
    if (isClosing()) return;
    slideContentOut(kSlideOut);
    ClickSound::play();
    PopWindow::closeCall();
}
