/*
 * Turns the arrow keys and Enter into a moving focus ring and simulated taps. keyPressed sends
 * arrows to move and Enter to press, and both gather the candidates afresh through buttonsInFront,
 * so buttons that appeared, vanished or scrolled since the last key are taken into account. The
 * focused button is remembered only by the FocusRing node, which is found by tag in the running
 * scene and made when a button is first focused there. Keys arrive from the director once attach
 * has run.
 */
#include "game/ui/KeyFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "game/ui/Button.h"
#include "game/ui/Globals.h"
#include "game/ui/PopWindow.h"
#include "game/ui/ScrollLayerEx.h"

using engine::Director;
using engine::Key;
using engine::Menu;
using engine::MenuItem;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

const engine::Color4B kRingColour{109, 207, 246, 255};
constexpr float kRingWidth = 3;
constexpr float kRingGap = 3;  // between the button's edge and the ring

// A node can be visible itself and still not be drawn, because a hidden ancestor hides everything
// below it.
bool showsOnScreen(const Node* node) {
    for (; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool inside(const Node* node, const Node* root) {
    for (; node; node = node->parent()) {
        if (node == root) return true;
    }
    return false;
}

// The button's rectangle in design points.
Rect worldBox(const Node* item) {
    const Size size = item->contentSize();
    const Vec2 a = item->convertToWorldSpace({0, 0});
    const Vec2 b = item->convertToWorldSpace({size.width, size.height});
    // The two corners swap places when the node or a parent is mirrored, so the smaller one
    // becomes the origin: corners at x 60 and 20 give x 20 and width 40.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Vec2 centreOf(const Node* item) {
    const Rect box = worldBox(item);
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

// On the screen, and inside the view of every list it scrolls in.
bool centreShows(const Node* item) {
    // The centre decides because press taps exactly there; a button with only an edge in view
    // could be ringed but not pressed.
    const Vec2 c = centreOf(item);
    const engine::Size design = Director::instance().designSize();
    if (c.x < 0 || c.y < 0 || c.x > design.width || c.y > design.height) return false;
    for (const Node* n = item->parent(); n; n = n->parent()) {
        if (auto* list = dynamic_cast<const ScrollLayerEx*>(n); list && !list->showsPoint(c))
            return false;
    }
    return true;
}

// A hidden node cuts off its whole subtree. A disabled menu contributes none of its items, yet the
// walk still goes on below it, where a Button is judged by its own state.
void collect(Node* node, std::vector<Node*>& out) {
    if (!node->isVisible()) return;
    if (auto* button = dynamic_cast<Button*>(node);
        button && button->getTouchEnabled() && centreShows(button))
        out.push_back(button);
    if (auto* menu = dynamic_cast<Menu*>(node);
        menu && menu->isEnabled() && menu->isTouchEnabled()) {
        for (const auto& child : menu->children()) {
            auto* item = dynamic_cast<MenuItem*>(child.get());
            if (item && item->isVisible() && item->isEnabled() && centreShows(item))
                out.push_back(item);
        }
    }
    for (const auto& child : node->children()) collect(child.get(), out);
}

// Draws a frame round the focused button every frame, and hides when there is none.
class FocusRing : public engine::Node {
  public:
    FocusRing() {
        for (auto& side : sides_) {
            side = engine::ColorLayer::create(kRingColour);
            addChild(side);
        }
    }
    void onEnter() override {
        Node::onEnter();
        scheduleUpdate();
        follow();
    }
    void update(float) override { follow(); }
    Node* target() const { return target_.get(); }
    void setTarget(Node* item) {
        target_ = item;
        follow();
    }

  private:
    void follow() {
        const Node* item = target_.get();
        // The target may leave the scene or be hidden while it is still held here. The ring then
        // hides but keeps its target, and a later call that finds the button showing brings the
        // ring back.
        const bool shows = item && item->isRunning() && showsOnScreen(item);
        setVisible(shows);
        if (!shows) return;
        const Rect box = worldBox(item);
        // The sides take world coordinates as their positions, which works because the ring is a
        // direct child of the scene and is itself not moved. A 100 x 40 button at (50, 50) gives a
        // 112 x 52 frame at (44, 44); its top bar starts at y 93, three points above the button's
        // edge at 90.
        const float x = box.origin.x - kRingGap - kRingWidth;
        const float y = box.origin.y - kRingGap - kRingWidth;
        const float w = box.size.width + 2 * (kRingGap + kRingWidth);
        const float h = box.size.height + 2 * (kRingGap + kRingWidth);
        place(0, x, y, w, kRingWidth);
        place(1, x, y + h - kRingWidth, w, kRingWidth);
        place(2, x, y, kRingWidth, h);
        place(3, x + w - kRingWidth, y, kRingWidth, h);
    }
    void place(int i, float x, float y, float w, float h) {
        sides_[i]->setPosition(x, y);
        sides_[i]->setContentSize({w, h});
    }

    engine::Ptr<Node> target_;
    engine::ColorLayer* sides_[4] = {};
};

// Null when there is no scene or it has no ring yet; the cast also rejects a node of another type
// under the same tag.
FocusRing* ringOfRunningScene() {
    engine::Scene* scene = Director::instance().runningScene();
    return scene ? dynamic_cast<FocusRing*>(scene->getChildByTag(KeyFocus::kRingTag)) : nullptr;
}

}  // namespace

void KeyFocus::attach() {
    // Once, however often the shell launches on the same director.
    static int listener = 0;
    engine::KeyDispatcher& keys = Director::instance().keyDispatcher();
    // Dropping the previous listener first keeps a repeated attach from handling one key press
    // twice and moving the ring two steps.
    keys.remove(listener);
    listener = keys.add({[](Key key) { keyPressed(key); }, nullptr});
}

Node* KeyFocus::focused() {
    FocusRing* ring = ringOfRunningScene();
    return ring ? ring->target() : nullptr;
}

// A null item clears the target of an existing ring but does not create one, so a scene without
// buttons gets no ring.
void KeyFocus::focus(Node* item) {
    FocusRing* ring = ringOfRunningScene();
    engine::Scene* scene = Director::instance().runningScene();
    if (!ring && scene && item) {
        ring = engine::makeAutoreleased<FocusRing>();
        scene->addChild(ring, kRingZ, kRingTag);
    }
    if (ring) ring->setTarget(item);
}

std::vector<Node*> KeyFocus::buttonsInFront() {
    std::vector<Node*> buttons;
    engine::Scene* scene = Director::instance().runningScene();
    if (!scene) return buttons;
    // Only a window proper holds the screen; the stack also keeps the screens' own bars.
    Node* root = dynamic_cast<PopWindow*>(Globals::instance()->topWin());
    // A window on the stack counts only if it hangs in the running scene; otherwise the search
    // would cover buttons that are not on this screen.
    if (!root || !inside(root, scene)) root = scene;
    collect(root, buttons);
    std::stable_sort(buttons.begin(), buttons.end(), [](Node* a, Node* b) {
        const Vec2 ca = centreOf(a), cb = centreOf(b);
        // y grows upward, so the larger y comes first.
        if (std::fabs(ca.y - cb.y) > 1) return ca.y > cb.y;
        return ca.x < cb.x;
    });
    return buttons;
}

// The five focus keys count as handled even when nothing moves, for example on a screen without
// buttons.
bool KeyFocus::keyPressed(Key key) {
    switch (key) {
        case Key::Up:
            move({0, 1});
            return true;
        case Key::Down:
            move({0, -1});
            return true;
        case Key::Left:
            move({-1, 0});
            return true;
        case Key::Right:
            move({1, 0});
            return true;
        case Key::Enter:
            press();
            return true;
        default:
            return false;
    }
}

void KeyFocus::move(Vec2 direction) {
    const std::vector<Node*> buttons = buttonsInFront();
    Node* current = focused();
    // This covers no focus yet as well as a focused button that is now hidden, disabled, scrolled
    // away or behind a window. The key is spent on placing the ring and does not move it further.
    if (std::find(buttons.begin(), buttons.end(), current) == buttons.end()) {
        focus(buttons.empty() ? nullptr : buttons.front());
        return;
    }
    const Vec2 from = centreOf(current);
    Node* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Node* item : buttons) {
        if (item == current) continue;
        const Vec2 c = centreOf(item);
        const float along = (c.x - from.x) * direction.x + (c.y - from.y) * direction.y;
        const float across = std::fabs((c.x - from.x) * direction.y - (c.y - from.y) * direction.x);
        // Buttons behind or level with the current one are skipped; the one-point margin keeps
        // neighbours in a row from counting as above or below through rounding.
        if (along <= 1) continue;
        // Pressing Right from (0, 0), a button at (100, 0) scores 100 and one at (60, 30) scores
        // 60 + 2 * 30 = 120, so the one straight ahead wins although the other is closer. On a tie
        // the earlier in reading order stays.
        const float score = along + 2 * across;
        if (score < bestScore) bestScore = score, best = item;
    }
    // With nothing further that way the ring stays where it is; there is no wrapping round.
    if (best) focus(best);
}

void KeyFocus::press() {
    const std::vector<Node*> buttons = buttonsInFront();
    Node* current = focused();
    if (std::find(buttons.begin(), buttons.end(), current) == buttons.end()) {
        focus(buttons.empty() ? nullptr : buttons.front());
        return;
    }
    // Taken once before the tap, so down and up land on the same point even if the button changes
    // when pressed. The button is not used after touchUp, since its callback may close the window
    // or change the scene.
    const Vec2 centre = centreOf(current);
    engine::TouchDispatcher& touches = Director::instance().touchDispatcher();
    touches.touchDown(kPressTouchId, centre);
    touches.touchUp(kPressTouchId, centre);
}
