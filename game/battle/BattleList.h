#pragma once
// One of the director's registries of what is alive on the field: an ordered
// list of retained objects that units search and join. It remembers the
// largest size it reached, which the battle report shows.

#include <algorithm>
#include <vector>

#include "engine/base/Ref.h"

template <class T>
class BattleList {
  public:
    explicit BattleList(size_t room = 0) { items_.reserve(room); }

    void add(T* item) {
        items_.emplace_back(item);
        peak_ = std::max(peak_, static_cast<int>(items_.size()));
    }
    // Keeps the order of the rest; absent items change nothing.
    void remove(const T* item) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it != items_.end()) items_.erase(it);
    }
    bool contains(const T* item) const {
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }
    void clear() { items_.clear(); }

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    T* at(int i) const { return items_[static_cast<size_t>(i)].get(); }
    int peak() const { return peak_; }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    // A copy to walk while visits may remove items (a splash that kills).
    std::vector<engine::Ptr<T>> snapshot() const { return items_; }

  private:
    std::vector<engine::Ptr<T>> items_;
    int peak_ = 0;
};
