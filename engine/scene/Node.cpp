/*
 * Keeps a tree of nodes and carries placement, colour, life cycle and timing through it. Parents
 * hold counted references to their children, while children point back with a bare pointer.
 * Removal only empties a slot in the child list; the slots are swept and the list sorted when it
 * is next read or drawn, so code that touches the list directly must expect null entries.
 * Entering, leaving and cleanup run down the tree, and a node's timers and actions are paused
 * while it is off stage. Drawing walks the same sorted list, passing each child its parent's
 * combined state.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/backend/Renderer.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"

namespace engine {

namespace {
Scheduler& scheduler() {
    return Director::instance().scheduler();
}
ActionManager& actions() {
    return Director::instance().actionManager();
}
}  // namespace

Node* Node::create() {
    return makeAutoreleased<Node>();
}

Node::Node() = default;

Node::~Node() {
    // Nothing may call back into a node that is gone.
    scheduler().unscheduleAllForTarget(this);
    actions().removeTarget(this);
    NotificationCenter::instance().removeAllObservers(this);
    // A child may outlive this node if something else holds it, so its back pointer must not
    // dangle. Removed children leave null slots, hence the check.
    for (auto& child : children_) {
        if (child) child->parent_ = nullptr;
    }
}

// ---------------------------------------------------------------- tree

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->tag_);
}

// A child that already has a parent is ignored, not moved: it must be removed from the old one
// first. The arrival number keeps siblings of equal z-order in the order they were added.
void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child == this || child->parent_) return;
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->arrival_ = nextArrival_++;
    child->parent_ = this;
    // A node that is never drawn never sorts: sweep its holes here too.
    if (holes_ > 32 && 2 * holes_ > children_.size()) sortChildren();
    // The slot is remembered so that detachChild can empty it without a search; it must be read
    // before the push.
    child->indexInParent_ = children_.size();
    children_.push_back(child);
    childrenDirty_ = true;
    childrenChanged();
    // Joining a running parent takes both entering steps at once. Otherwise the child waits and
    // enters together with the parent.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// The child hears its exit steps while it still has its parent. The parent pointer is cleared
// before childrenChanged, because overrides such as Menu's recognise a departed child by it.
void Node::detachChild(Node* child, bool cleanup) {
    Ptr<Node> keep(child);  // the child may lose its last reference below
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // From the back: what leaves is most often what came last (shots, flashes).
    const size_t at = child->indexInParent_;
    if (at < children_.size() && children_[at] == child) {
        // Emptying the slot instead of erasing it leaves the other indices valid and shifts
        // nothing.
        children_[at] = nullptr;
        ++holes_;
    }
    childrenChanged();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // The copy keeps the loop valid and the children alive while their exit steps run, since those
    // may change the list. The parent check skips a child that has already left on its way.
    auto children = children_;
    for (auto& child : children) {
        if (child && child->parent_ == this) detachChild(child.get(), cleanup);
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    child->zOrder_ = zOrder;
    // A fresh arrival number puts the child above its siblings of the same z-order, even when the
    // z-order passed in is the one it had.
    child->arrival_ = nextArrival_++;
    childrenDirty_ = true;
}

void Node::setZOrder(int zOrder) {
    // With a parent the change must go through it, so that its list is marked for sorting. Without
    // one the value is stored and used by the addChild that takes no z-order.
    if (parent_) {
        parent_->reorderChild(this, zOrder);
    } else {
        zOrder_ = zOrder;
    }
}

Node* Node::getChildByTag(int tag) const {
    if (tag == kNoTag) return nullptr;
    // When several children share a tag, the one drawn first is returned.
    for (auto& child : children()) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

// The reference is to the live list: adding a child may move its storage and removing one leaves a
// null in it. Callers that change the tree while walking need a copy.
const std::vector<Ptr<Node>>& Node::children() const {
    sortChildren();
    return children_;
}

void Node::sortChildren() const {
    if (!childrenDirty_ && holes_ == 0) return;
    if (holes_ > 0) {
        // Holes go first because the comparison below dereferences both sides. Erasing keeps the
        // order, so a list with holes but no new or reordered child needs no sort.
        std::erase_if(children_, [](const Ptr<Node>& child) { return !child; });
        holes_ = 0;
    }
    if (childrenDirty_) {
        std::stable_sort(children_.begin(), children_.end(),
                         [](const Ptr<Node>& a, const Ptr<Node>& b) {
                             if (a->zOrder_ != b->zOrder_) return a->zOrder_ < b->zOrder_;
                             return a->arrival_ < b->arrival_;
                         });
        childrenDirty_ = false;
    }
    // Both steps above can move children, so the remembered slots are renewed for detachChild.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->indexInParent_ = i;
}

// ------------------------------------------------------------ geometry

void Node::setPosition(Vec2 position) {
    // The setters only mark the cached matrix as stale; several changes in one frame cost one
    // rebuild, at the next request. A new field that affects placement must set the flag too.
    position_ = position;
    toParentDirty_ = true;
}
void Node::setAnchorPoint(Vec2 anchor) {
    anchorPoint_ = anchor;
    toParentDirty_ = true;
}
void Node::setContentSize(Size size) {
    contentSize_ = size;
    toParentDirty_ = true;
}
void Node::setScale(float s) {
    scaleX_ = scaleY_ = s;
    toParentDirty_ = true;
}
void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    toParentDirty_ = true;
}
void Node::setScaleX(float sx) {
    scaleX_ = sx;
    toParentDirty_ = true;
}
void Node::setScaleY(float sy) {
    scaleY_ = sy;
    toParentDirty_ = true;
}
void Node::setRotation(float degreesClockwise) {
    rotation_ = degreesClockwise;
    toParentDirty_ = true;
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    toParentDirty_ = true;
}

Vec2 Node::anchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

AffineTransform Node::nodeToParentTransform() const {
    // Most nodes stand still between frames, and both drawing and the
    // conversions to and from world space ask for this: the sine and cosine
    // are worked out again only after the placement changed.
    if (toParentDirty_) {
        Vec2 anchor = anchorPointInPoints();
        // Ignoring the anchor makes the position mean the node's own (0, 0) corner. With size 100
        // by 50, a centred anchor and position (10, 10), the origin becomes (60, 35), and the
        // final shift by (-50, -25) brings the unscaled, unrotated corner back to (10, 10).
        Vec2 origin = ignoreAnchor_ ? position_ + anchor : position_;
        // Translate to the position, rotate (clockwise) and scale about the anchor.
        toParent_ = AffineTransform::translation(origin.x, origin.y) *
                    AffineTransform::rotation(-degreesToRadians(rotation_)) *
                    AffineTransform::scaling(scaleX_, scaleY_) *
                    AffineTransform::translation(-anchor.x, -anchor.y);
        toParentDirty_ = false;
    }
    return toParent_;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so the node's own transform applies first. The
    // product is not cached, since an ancestor that moves marks only itself as stale.
    for (Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    // Measured from the anchor point instead of the corner: in a node of 100 by 50 with a centred
    // anchor, the corner reads (-50, -25).
    return convertToNodeSpace(worldPoint) - anchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + anchorPointInPoints());
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// ---------------------------------------------------------- appearance

uint8_t Node::displayedOpacity() const {
    // The parent's flag decides, not the node's own, and the climb stops at the first parent that
    // does not cascade. Two levels at 128 give 128 * 128 / 255 = 64, rounded down.
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    return static_cast<uint8_t>(opacity_ * parent_->displayedOpacity() / 255);
}

Color3B Node::displayedColor() const {
    if (!parent_ || !parent_->cascadeColor_) return color_;
    Color3B p = parent_->displayedColor();
    return {static_cast<uint8_t>(color_.r * p.r / 255), static_cast<uint8_t>(color_.g * p.g / 255),
            static_cast<uint8_t>(color_.b * p.b / 255)};
}

// ---------------------------------------------------------- life cycle

void Node::forEachChild(void (Node::*step)()) {
    // A child's step may add or remove siblings: walk a snapshot and skip
    // children that left meanwhile (children added meanwhile took the step
    // already when they were added).
    // Most nodes (shots, flashes) have no children at all.
    if (children_.size() == holes_) return;
    // The copy also holds a reference to each child, so one removed by a sibling's step stays
    // alive until the walk ends.
    std::vector<Ptr<Node>> snapshot = children();
    for (auto& child : snapshot) {
        // Calling through the member pointer still dispatches virtually, so a subclass's override
        // runs.
        if (child->parent_ == this) (child.get()->*step)();
    }
}

void Node::onEnter() {
    // Set before the children enter, so a child added during their steps enters through addChild;
    // the snapshot would miss it.
    running_ = true;
    forEachChild(&Node::onEnter);
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    forEachChild(&Node::onEnterTransitionDidFinish);
}

void Node::onExitTransitionDidStart() {
    forEachChild(&Node::onExitTransitionDidStart);
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children leave, so a child added during their steps is not entered into a
    // stage being left.
    running_ = false;
    forEachChild(&Node::onExit);
}

void Node::cleanup() {
    // The flags spare nodes that never ran an action or timer a lookup in the managers. Once set,
    // they stay set.
    if (usesActions_) stopAllActions();
    if (usesScheduler_) unscheduleAllCallbacks();
    forEachChild(&Node::cleanup);
}

// ---------------------------------------------------------------- time

void Node::scheduleUpdate(int priority) {
    usesScheduler_ = true;
    // The pointer is turned into void* as a Node*, and the callback casts it back to the same
    // type; update is virtual, so the subclass's version runs.
    scheduler().scheduleUpdate(static_cast<void*>(this), priority, startsPaused(),
                               [](void* node, float dt) { static_cast<Node*>(node)->update(dt); });
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(const std::string& key, Scheduler::Callback callback, float interval,
                    unsigned repeat, float delay) {
    usesScheduler_ = true;
    scheduler().schedule(this, key, std::move(callback), interval, repeat, delay, startsPaused());
}

void Node::scheduleOnce(const std::string& key, Scheduler::Callback callback, float delay) {
    // With no interval and no repeats, the delay alone sets the time of the single call.
    schedule(key, std::move(callback), 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}

// ------------------------------------------------------------- actions

Action* Node::runAction(Action* action) {
    // Without this flag, pausing, resuming and cleanup would pass over the node's actions.
    usesActions_ = true;
    actions().addAction(action, this, startsPaused());
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    actions().removeAction(action);
}
void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, const_cast<Node*>(this));
}
int Node::numberOfRunningActions() const {
    return actions().numberOfRunningActions(const_cast<Node*>(this));
}

void Node::pauseSchedulerAndActions() {
    // Recorded even when the node has no timers or actions yet. Only this node is affected;
    // children are paused by their own onExit.
    paused_ = true;
    if (usesScheduler_) scheduler().pauseTarget(this);
    if (usesActions_) actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    paused_ = false;
    if (usesScheduler_) scheduler().resumeTarget(this);
    if (usesActions_) actions().resumeTarget(this);
}

// ------------------------------------------------------------- drawing

void Node::visit(Renderer& renderer, const RenderState& parentState) {
    // Hiding a node hides its whole subtree, since the children are reached only from here.
    if (!visible_) return;
    RenderState state;
    state.transform = parentState.transform * nodeToParentTransform();
    state.opacity = opacity_;
    state.color = color_;
    // The same rule as displayedOpacity, but the parent's combined value arrives as an argument,
    // so drawing does not climb the tree for each node.
    if (parent_ && parent_->cascadeOpacity_) {
        state.opacity = static_cast<uint8_t>(opacity_ * parentState.opacity / 255);
    }
    if (parent_ && parent_->cascadeColor_) {
        state.color = {static_cast<uint8_t>(color_.r * parentState.color.r / 255),
                       static_cast<uint8_t>(color_.g * parentState.color.g / 255),
                       static_cast<uint8_t>(color_.b * parentState.color.b / 255)};
    }

    // Drawing never changes the tree, so the children are walked in place.
    sortChildren();
    size_t i = 0;
    // The list is sorted by z-order, so one index splits it: children at -1, 0 and 3 give the
    // first behind the node, then the node itself, then the other two on top.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
        children_[i]->visit(renderer, state);
    }
    draw(renderer, state);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, state);
}

}  // namespace engine
