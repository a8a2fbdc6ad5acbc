#pragma once
// Where the built-in player finds what it presses: the text buttons of the
// running scene, by the text they show, and whether a scene has settled
// enough to take a tap (no fade running).

#include <optional>

#include "engine/base/Geometry.h"
#include "game/ui/Texts.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class PlayerBagLayer;

namespace host {

// What the built-in player does at one look at the screen.
struct ScreenStep {
    enum Kind { Battle, Wait, Tap, Drag, Quit };
    Kind kind = Wait;
    engine::Vec2 at{};
    engine::Vec2 to{};  // where a drag ends
};

// The bar shows one page of buttons, the tanks or the weapons to their
// right; the arrow turns from one to the other. Battle (nothing to do) when
// the page wanted shows, Wait while it turns, else the tap on the arrow.
ScreenStep turnBarPage(PlayerBagLayer& bar, bool weapons);

// The running scene once no transition is running; null during a fade.
engine::Scene* settledScene();

// The centre, in design points, of a text button showing `text` in the
// current language that a tap would press now: visible, enabled, in an
// enabled menu that shows on screen. The topmost such button wins; `within`
// looks only below that node.
std::optional<engine::Vec2> textButton(TextId text, engine::Node* within = nullptr);

// True when the node and every parent are visible.
bool showsOnScreen(const engine::Node& node);

// The centre of a menu item a tap would press now (it, its menu and every
// parent visible, both enabled), in design points; nothing otherwise.
std::optional<engine::Vec2> pressPoint(const engine::Node* item);

// The first node below `root` (depth first) that is a T and passes `wanted`.
template <class T, class Wanted>
T* findNode(engine::Node* root, Wanted wanted);

}  // namespace host

#include "host/desktop/ScreenButtonsFind.h"
