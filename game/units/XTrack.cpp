#include "game/units/XTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace {

// Groups size their slot array as if marks were laid at this rate.
constexpr float kSlotsPerSecond = 60;
// Unused sprites park off the field.
constexpr engine::Vec2 kParked{-999, -999};
constexpr const char* kMarkImage = "img/track.png";

void assertLine(const char* where) {
    ENGINE_LOG_ERROR("Assertion failed in %s (Classes/Utils/PublicUtils/XTrack)", where);
}

}  // namespace

XTrackGroup::XTrackGroup(XTrack* owner, float lifetime, float spacing, engine::Size size,
                         engine::Node* marks)
    : spacing_(spacing),
      size_(size),
      slots_(static_cast<size_t>(static_cast<int>(lifetime * kSlotsPerSecond) + 2)),
      owner_(owner),
      marks_(marks),
      fadeRate_(1.0f / lifetime) {}

void XTrackGroup::setPosition(engine::Vec2 position, float rotation) {
    position_ = position;
    rotation_ = rotation;
    hasPosition_ = true;
}

void XTrackGroup::releaseAll() {
    for (const Mark& mark : occupied_) {
        Slot& slot = slots_[static_cast<size_t>(mark.slot)];
        if (slot.sprite && owner_) owner_->releaseSprite(slot.sprite.get());
        slot.sprite.reset();
    }
    occupied_.clear();
    active_ = 0;
}

bool XTrackGroup::update(float dt) {
    if (hasPosition_) {
        int live = 0;
        // Fade the marks; the empty slots in between have nothing to do.
        std::erase_if(occupied_, [&](Mark& mark) {
            const bool hadLife = mark.life > 0;
            mark.life -= dt * fadeRate_;
            if (!hadLife || mark.life < 0) {
                Slot& slot = slots_[static_cast<size_t>(mark.slot)];
                if (owner_) owner_->releaseSprite(slot.sprite.get());
                slot.sprite.reset();
                return true;
            }
            ++live;
            return false;
        });
        active_ = live;
        // The last empty slot of a pass in slot order: the highest one free.
        // Read off the end of the sorted occupied list: the run of slots held
        // at the top ends below it.
        int lastEmpty = slotCount() - 1;
        for (auto it = occupied_.rbegin(); it != occupied_.rend() && it->slot == lastEmpty; ++it) {
            --lastEmpty;
        }
        const bool closeToLast = active_ > 0 && (position_ - lastMark_).length() < spacing_;
        if (!finished_ && active_ < slotCount() && !closeToLast && owner_) {
            if (lastEmpty < 0 || slots_[static_cast<size_t>(lastEmpty)].sprite) {
                assertLine("update");
            } else {
                engine::Sprite* sprite = owner_->allocSprite(marks_.get());
                const engine::Size image = sprite->contentSize();
                if ((size_.width != 0 || size_.height != 0) && image.width > 0 &&
                    image.height > 0) {
                    sprite->setScale(size_.width / image.width, size_.height / image.height);
                }
                sprite->setPosition(position_);
                sprite->setRotation(rotation_);
                sprite->setOpacity(255);
                slots_[static_cast<size_t>(lastEmpty)].sprite = sprite;
                const auto at =
                    std::upper_bound(occupied_.begin(), occupied_.end(), lastEmpty,
                                     [](int slot, const Mark& mark) { return slot < mark.slot; });
                occupied_.insert(at, Mark{lastEmpty, 1.0f});
                lastMark_ = position_;
            }
        }
    }
    return !(finished_ && active_ == 0);
}

void XTrackGroup::showFades() {
    for (const Mark& mark : occupied_) {
        slots_[static_cast<size_t>(mark.slot)].sprite->setOpacity(
            static_cast<uint8_t>(mark.life * 255));
    }
}

XTrack* XTrack::create() {
    return engine::makeAutoreleased<XTrack>();
}

XTrack::XTrack() {
    inUse_.reserve(kPoolLimit);
    marks_ = newBatch();
}

engine::Node* XTrack::newBatch() {
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(kMarkImage);
    if (!batch) return this;
    addChild(batch);
    return batch;
}

XTrack::~XTrack() {
    for (auto& group : groups_) group->detachOwner();
}

void XTrack::onEnter() {
    engine::Node::onEnter();
    scheduleUpdate();
}

XTrackGroup* XTrack::createTrack(float lifetime, float spacing, int /*count*/, engine::Size size) {
    auto* group = new XTrackGroup(this, lifetime, spacing, size, newBatch());
    groups_.push_back(engine::Ptr<XTrackGroup>::adopt(group));
    return group;
}

void XTrack::removeTrack(XTrackGroup* group, bool immediately) {
    if (!group) return;
    if (!immediately) {
        group->finish();
        return;
    }
    group->releaseAll();
    dropGroup(group);
}

void XTrack::dropGroup(XTrackGroup* group) {
    auto it = std::find(groups_.begin(), groups_.end(), group);
    if (it == groups_.end()) return;
    group->detachOwner();
    if (engine::Node* batch = group->marks(); batch && batch != this && batch != marks_) {
        batch->removeFromParent(true);
    }
    groups_.erase(it);
}

engine::Sprite* XTrack::allocSprite(engine::Node* layer) {
    engine::Ptr<engine::Sprite> sprite;
    if (!pool_.empty()) {
        sprite = pool_.back();
        pool_.pop_back();
        sprite->setScale(1);
    } else {
        sprite = engine::Sprite::create(kMarkImage);
        // Without the image a mark is an empty sprite: the pool still works.
        if (!sprite) sprite = engine::Sprite::create();
    }
    sprite->setOpacity(0);
    sprite->setPosition(kParked);
    (layer ? layer : marks_)->addChild(sprite.get());
    inUse_.emplace(sprite.get(), sprite.get());
    return sprite.get();
}

void XTrack::releaseSprite(engine::Node* sprite) {
    auto it = inUse_.find(sprite);
    if (it == inUse_.end()) {
        assertLine("releaseSprite");
        return;
    }
    engine::Ptr<engine::Sprite> keep(it->second);
    if (static_cast<int>(pool_.size()) < kPoolLimit) pool_.push_back(keep);
    inUse_.erase(it);
    keep->removeFromParent(true);
}

void XTrack::visit(engine::Renderer& renderer, const engine::RenderState& parentState) {
    // Marks take the opacity of their life only when they are drawn.
    if (!isVisible()) return;
    for (const auto& group : groups_) group->showFades();
    engine::Node::visit(renderer, parentState);
}

void XTrack::update(float dt) {
    // A finished group leaves the list once the walk is over.
    // Each group and its marks sit on lines of their own: ask for the group a
    // few ahead and, once it has come, for its marks.
    constexpr size_t kAhead = 4;
    const size_t count = groups_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) __builtin_prefetch(groups_[i + kAhead].get());
        if (i + kAhead / 2 < count) groups_[i + kAhead / 2]->prefetchMarks();
        const auto& group = groups_[i];
        if (!group->update(dt)) finishedGroups_.push_back(group);
    }
    for (const auto& group : finishedGroups_) dropGroup(group.get());
    finishedGroups_.clear();
}
