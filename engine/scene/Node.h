#pragma once
// The scene graph's element. A node has a position in its parent, an anchor
// point, a content size, scale, rotation (degrees, clockwise), visibility,
// opacity and colour, and children drawn in z-order (ties in insertion order).
// Its actions and timers run through the director's action manager and
// scheduler while it is in the running scene; removing a node with cleanup
// stops them, and a destroyed node never leaves a timer or action behind.

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Action;
class Renderer;

// What a parent hands its children while drawing.
struct RenderState {
    AffineTransform transform;  // node space to design space
    uint8_t opacity = 255;      // displayed opacity
    Color3B color;              // displayed colour
};

class Node : public Ref {
  public:
    static constexpr int kNoTag = -1;

    static Node* create();
    Node();
    ~Node() override;

    // --- tree ---
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    // In drawing order: z-order, then insertion.
    const std::vector<Ptr<Node>>& children() const;
    int childCount() const { return static_cast<int>(children_.size() - holes_); }
    Node* parent() const { return parent_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // --- geometry ---
    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Vec2 anchor);
    Vec2 anchorPointInPoints() const;
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Uniform scale; reads back scaleX.
    float scale() const { return scaleX_; }
    void setScale(float s);
    void setScale(float sx, float sy);
    void setScaleX(float sx);
    void setScaleY(float sy);
    float rotation() const { return rotation_; }
    void setRotation(float degreesClockwise);
    // Layers and scenes place their bottom-left corner at their position.
    bool ignoresAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore);

    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // Relative to the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    // The content rectangle in the parent's space.
    Rect boundingBox() const;

    // --- appearance ---
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    Color3B color() const { return color_; }
    virtual void setColor(Color3B color) { color_ = color; }
    // With cascading on, a node's opacity or colour multiplies into its children.
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadeOpacity(bool on) { cascadeOpacity_ = on; }
    bool cascadesColor() const { return cascadeColor_; }
    void setCascadeColor(bool on) { cascadeColor_ = on; }
    uint8_t displayedOpacity() const;
    Color3B displayedColor() const;

    // --- life cycle ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops the node's actions and timers, and its children's.
    virtual void cleanup();

    // --- time ---
    virtual void update(float dt) {}
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    // Timers by key; repeat R runs R + 1 times.
    void schedule(const std::string& key, Scheduler::Callback callback, float interval = 0,
                  unsigned repeat = Scheduler::kRepeatForever, float delay = 0);
    void scheduleOnce(const std::string& key, Scheduler::Callback callback, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Timers keyed by a member function of the node's own class, as the game writes them.
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0,
                  unsigned repeat = Scheduler::kRepeatForever, float delay = 0) {
        T* self = static_cast<T*>(this);
        schedule(
            methodKey(method), [self, method](float dt) { (self->*method)(dt); }, interval, repeat,
            delay);
    }
    template <class T>
    void scheduleOnce(void (T::*method)(float), float delay) {
        schedule(method, 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        unschedule(methodKey(method));
    }
    template <class T>
    bool isScheduled(void (T::*method)(float)) const {
        return isScheduled(methodKey(method));
    }

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    int numberOfRunningActions() const;

    // Pauses or resumes both the node's timers/updates and its actions.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- drawing ---
    virtual void visit(Renderer& renderer, const RenderState& parentState);
    virtual void draw(Renderer& renderer, const RenderState& state) {}

    template <class M>
    static std::string methodKey(M method) {
        std::string key(sizeof method, '\0');
        std::memcpy(key.data(), &method, sizeof method);
        return "m:" + key;
    }

  protected:
    // Leaves children_ in drawing order and without holes.
    void sortChildren() const;
    virtual void childrenChanged() {}

  private:
    void detachChild(Node* child, bool cleanup);
    void forEachChild(void (Node::*step)());

    // A removed child leaves a null hole at its place (its index is known, so
    // removal costs no search and no shift); holes are swept out before the
    // children are walked in order.
    mutable std::vector<Ptr<Node>> children_;
    mutable size_t holes_ = 0;
    mutable size_t indexInParent_ = 0;
    mutable bool childrenDirty_ = false;
    Node* parent_ = nullptr;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    uint64_t arrival_ = 0;  // insertion order among siblings of equal z
    uint64_t nextArrival_ = 0;
    std::string name_;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    // nodeToParentTransform() as last worked out; any change of placement
    // above marks it stale.
    mutable AffineTransform toParent_;
    mutable bool toParentDirty_ = true;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;
    // Pausing and clean-up only bother the scheduler and the action manager
    // for a node that ever used them; the pause is also kept here, so what the
    // node schedules or runs later starts paused (most nodes never use either).
    bool paused_ = false;
    bool usesScheduler_ = false;
    bool usesActions_ = false;

    bool startsPaused() const { return !running_ || paused_; }
};

}  // namespace engine
