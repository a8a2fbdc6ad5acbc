#pragma once
// A list that keeps its first few elements inside itself and only goes to the
// heap past them. For records walked every frame whose lists are nearly
// always short: the elements then share the record's cache line.
//
// Elements past the size hold default values, so nothing they referred to is
// kept alive. Like std::vector, adding may move the elements.

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <typename T, size_t N>
class SmallVector {
  public:
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Whether the elements now live on the heap.
    bool spilled() const { return spilled_; }

    T* data() { return spilled_ ? heap_.data() : inline_.data(); }
    const T* data() const { return spilled_ ? heap_.data() : inline_.data(); }
    T& operator[](size_t i) { return data()[i]; }
    const T& operator[](size_t i) const { return data()[i]; }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }

    void push_back(T value) {
        if (!spilled_ && size_ == N) spill();
        if (spilled_) {
            heap_.push_back(std::move(value));
        } else {
            inline_[size_] = std::move(value);
        }
        ++size_;
    }

    template <typename Pred>
    void eraseIf(Pred pred) {
        if (spilled_) {
            std::erase_if(heap_, pred);
            size_ = heap_.size();
            return;
        }
        T* first = inline_.data();
        T* kept = std::remove_if(first, first + size_, pred);
        std::fill(kept, first + size_, T{});
        size_ = static_cast<size_t>(kept - first);
    }

    // Back to the inline elements; the heap keeps its room for next time.
    void clear() {
        if (spilled_) {
            heap_.clear();
            spilled_ = false;
        } else {
            std::fill(inline_.begin(), inline_.begin() + size_, T{});
        }
        size_ = 0;
    }

  private:
    void spill() {
        heap_.reserve(2 * N);
        for (size_t i = 0; i < size_; ++i) {
            heap_.push_back(std::move(inline_[i]));
            inline_[i] = T{};
        }
        spilled_ = true;
    }

    size_t size_ = 0;
    bool spilled_ = false;
    std::array<T, N> inline_{};
    std::vector<T> heap_;
};

}  // namespace engine
