#pragma once
// One of the director's registries of what is alive on the field: an ordered
// list of retained objects that units search and join. It remembers the
// largest size it reached, which the battle report shows.
//
// A list of units (items with a `crowdSlot` and an `ownList`) also mirrors
// where its own units stand (CrowdMirror); each unit keeps its slot here and
// reports its moves.

#include <algorithm>
#include <vector>

#include "engine/base/Ref.h"
#include "game/units/CrowdMirror.h"

template <class T>
class BattleList {
  public:
    explicit BattleList(size_t room = 0) { items_.reserve(room); }

    void add(T* item) {
        if constexpr (kMirrored) {
            if (item->ownList == this) {
                item->crowdSlot = static_cast<int>(items_.size());
            } else {
                ++unslotted_;
            }
            crowd_.append(item->position());
        }
        items_.emplace_back(item);
        peak_ = std::max(peak_, static_cast<int>(items_.size()));
    }
    // Keeps the order of the rest; absent items change nothing.
    void remove(const T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return;
        if constexpr (kMirrored) {
            const size_t at = static_cast<size_t>(it - items_.begin());
            if (slotOf(item) >= 0) {
                items_[at]->crowdSlot = -1;
            } else {
                --unslotted_;
            }
            for (size_t i = at + 1; i < items_.size(); ++i) {
                if (slotOf(items_[i].get()) >= 0) items_[i]->crowdSlot = static_cast<int>(i - 1);
            }
            crowd_.erase(at);
        }
        items_.erase(it);
    }
    bool contains(const T* item) const {
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }
    void clear() {
        if constexpr (kMirrored) {
            for (auto& item : items_) {
                if (slotOf(item.get()) >= 0) item->crowdSlot = -1;
            }
            crowd_.clear();
            unslotted_ = 0;
        }
        items_.clear();
    }

    // The slot `item` keeps in this list, or -1.
    int slotOf(const T* item) const {
        if constexpr (kMirrored) {
            const int slot = item->crowdSlot;
            const bool here = item->ownList == this && slot >= 0 &&
                              static_cast<size_t>(slot) < items_.size() &&
                              items_[static_cast<size_t>(slot)].get() == item;
            return here ? slot : -1;
        } else {
            return -1;
        }
    }
    void moved(const T* item, engine::Vec2 position) {
        if (const int slot = slotOf(item); slot >= 0) {
            crowd_.set(static_cast<size_t>(slot), position);
        }
    }
    const CrowdMirror& crowd() const { return crowd_; }
    // Whether the mirror follows every item (each is one of this side's own).
    bool crowdIsExact() const { return unslotted_ == 0; }

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    T* at(int i) const { return items_[static_cast<size_t>(i)].get(); }
    int peak() const { return peak_; }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    // A copy to walk while visits may remove items (a splash that kills).
    std::vector<engine::Ptr<T>> snapshot() const { return items_; }

  private:
    static constexpr bool kMirrored = requires(T * t) {
        t->crowdSlot;
        t->ownList;
    };

    std::vector<engine::Ptr<T>> items_;
    CrowdMirror crowd_;
    int unslotted_ = 0;  // items of another side: the mirror does not follow them
    int peak_ = 0;
};
