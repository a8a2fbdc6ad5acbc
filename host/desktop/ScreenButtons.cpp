/*
 * Turns the state of the scene tree into the point or step a simulated player should use next. The
 * menu queries accept an item only if it, its menu and its ancestors would let a tap through, then
 * convert its centre to world coordinates. Nothing is tapped or changed here, so an answer holds
 * only for the moment of the call.
 */
#include "host/desktop/ScreenButtons.h"

#include <cstring>

#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "game/screens/battle/PlayerBagLayer.h"
#include "game/ui/Button.h"
#include "game/ui/MenuItemSpriteEx.h"

namespace host {

namespace {

// The item's direct parent must be a Menu, and the text must match label 0 exactly. The walk up
// the parents comes last, after the cheaper tests.
bool pressable(const MenuItemSpriteEx& item, const char* text) {
    const auto* menu = dynamic_cast<const engine::Menu*>(item.parent());
    const engine::Label* label = item.label(0);
    return menu && menu->isEnabled() && item.isEnabled() && label &&
           std::strcmp(label->string().c_str(), text) == 0 && showsOnScreen(item);
}

}  // namespace

ScreenStep turnBarPage(PlayerBagLayer& bar, bool weapons) {
    Button* first = bar.tankButton(1);
    auto* arrow = dynamic_cast<Button*>(bar.getChildByTag(PlayerBagLayer::kArrowTag));
    // Without the arrow (weapons not yet unlocked) there is only the tank page.
    if (!first || !arrow) return {weapons ? ScreenStep::Wait : ScreenStep::Battle};
    // The first tank button marks the page: at x = -200 the tanks have slid off to the left and
    // the weapons show, at x = 80 the tanks do.
    const bool showingWeapons = first->convertToWorldSpaceAR({0, 0}).x < 0;
    if (showingWeapons == weapons) return {ScreenStep::Battle};
    // The empty step is a Wait, its default kind. The arrow is offered only when it takes touches
    // and the bar's first button has stopped moving.
    if (!arrow->getTouchEnabled() || first->numberOfRunningActions() > 0) return {};
    return {ScreenStep::Tap, arrow->convertToWorldSpaceAR({0, 0})};
}

bool showsOnScreen(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->parent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

engine::Scene* settledScene() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    return scene && !scene->isTransition() ? scene : nullptr;
}

std::optional<engine::Vec2> pressPoint(const engine::Node* node) {
    const auto* item = dynamic_cast<const engine::MenuItem*>(node);
    const auto* menu = item ? dynamic_cast<const engine::Menu*>(item->parent()) : nullptr;
    // A null node, one that is no menu item and an item outside a menu all leave `menu` null, so
    // the later tests never reach a null item.
    if (!menu || !menu->isEnabled() || !item->isEnabled() || !showsOnScreen(*item)) {
        return std::nullopt;
    }
    const engine::Size size = item->contentSize();
    return item->convertToWorldSpace({size.width / 2, size.height / 2});
}

std::optional<engine::Vec2> textButton(TextId text, engine::Node* within) {
    engine::Node* scene = within ? within : settledScene();
    // Searching below `within` still needs a settled running scene, so a fade yields nothing there
    // too.
    if (!scene || !settledScene()) return std::nullopt;
    const char* wanted = Texts::get(text);
    // Later children draw over earlier ones: the last match is the topmost.
    MenuItemSpriteEx* top = nullptr;
    findNode<MenuItemSpriteEx>(scene, [&](MenuItemSpriteEx& item) {
        if (pressable(item, wanted)) top = &item;
        // Refusing even a match keeps findNode walking through the whole tree, which lets a later
        // match replace `top`.
        return false;
    });
    if (!top) return std::nullopt;
    const engine::Size size = top->contentSize();
    return top->convertToWorldSpace({size.width / 2, size.height / 2});
}

}  // namespace host
