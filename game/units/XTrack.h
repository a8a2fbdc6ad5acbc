#pragma once
// Track marks left on the ground by tanks and mobile enemies. The map holds
// one `XTrack`: it owns every unit's `XTrackGroup` and draws all marks from a
// recycled pool, so a long battle does not keep creating sprites. A group
// fades its marks over its lifetime and, once its unit has died, removes
// itself when the last mark is gone.

#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"

class XTrack;

class XTrackGroup : public engine::Ref {
  public:
    struct Slot {
        engine::Ptr<engine::Sprite> sprite;
    };

    XTrackGroup(XTrack* owner, float lifetime, float spacing, engine::Size size,
                engine::Node* marks);

    // Where the unit stands this frame; the next pool update may leave a mark.
    void setPosition(engine::Vec2 position, float rotation);
    // One frame of fading and placing; false once the group should go.
    bool update(float dt);
    // Gives each mark the opacity of its life; only a frame that is drawn
    // needs it.
    void showFades();
    // Asks for the marks' line ahead of the pass that fades them.
    void prefetchMarks() const { __builtin_prefetch(occupied_.data(), 1); }
    // Gives every sprite back to the pool.
    void releaseAll();

    XTrack* owner() const { return owner_; }
    void detachOwner() { owner_ = nullptr; }
    int activeCount() const { return active_; }
    int slotCount() const { return static_cast<int>(slots_.size()); }
    bool finished() const { return finished_; }
    void finish() { finished_ = true; }
    // Where this group's marks are drawn: a batch of its own inside the
    // track layer, so that a mark coming or going touches a short list.
    engine::Node* marks() const { return marks_.get(); }

  private:
    float spacing_;
    engine::Size size_;
    int active_ = 0;
    engine::Vec2 position_;
    float rotation_ = 0;
    bool hasPosition_ = false;
    std::vector<Slot> slots_;
    // The slots holding a mark, in slot order, each with its mark's life
    // (0..1): a pass fades these, in one short array, rather than every slot.
    struct Mark {
        int slot;
        float life;
    };
    std::vector<Mark> occupied_;
    XTrack* owner_;
    engine::Ptr<engine::Node> marks_;
    float fadeRate_;
    engine::Vec2 lastMark_;
    bool finished_ = false;
};

class XTrack : public engine::Node {
  public:
    static constexpr int kPoolLimit = 128;

    static XTrack* create();
    XTrack();
    ~XTrack() override;

    // `count` is accepted for the callers' sake; the slots follow from the lifetime.
    XTrackGroup* createTrack(float lifetime, float spacing, int count, engine::Size size);
    // Immediately: the marks vanish now; otherwise they fade out first.
    void removeTrack(XTrackGroup* group, bool immediately);

    // A mark sprite from the pool (or a new one), added to `layer`, by default
    // the shared batch.
    engine::Sprite* allocSprite(engine::Node* layer = nullptr);
    void releaseSprite(engine::Node* sprite);

    void update(float dt) override;
    void onEnter() override;
    void visit(engine::Renderer& renderer, const engine::RenderState& parentState) override;

    int freeCount() const { return static_cast<int>(pool_.size()); }
    int inUseCount() const { return static_cast<int>(inUse_.size()); }
    int groupCount() const { return static_cast<int>(groups_.size()); }

  private:
    void dropGroup(XTrackGroup* group);

    std::vector<engine::Ptr<XTrackGroup>> groups_;
    std::vector<engine::Ptr<XTrackGroup>> finishedGroups_;  // of this frame's pass
    std::vector<engine::Ptr<engine::Sprite>> pool_;
    // Sprites handed out, by address, for the release check.
    std::unordered_map<const engine::Node*, engine::Sprite*> inUse_;
    // Marks draw in batches of the mark image; without the image they go
    // straight on this node.
    engine::Node* marks_ = nullptr;

    engine::Node* newBatch();
};
