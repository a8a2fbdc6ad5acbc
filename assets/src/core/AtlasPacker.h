// Shelf packing of sprite frames into one texture. No rotation: frames are sorted by
// height and laid left to right in rows; the smallest texture that fits wins. Its sides
// are those on which float texture coordinates hit every texel exactly (powers of two
// and a few dozen others), so an atlas takes little more memory than its frames.
#pragma once

#include <string>
#include <vector>

namespace gen {

struct PackItem {
    std::string name;
    int w = 0;
    int h = 0;
};

struct PackedRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Where the stored part of a frame sits inside the whole frame (all of it when untrimmed).
struct FrameTrim {
    int x = 0, y = 0, w = 0, h = 0;  // the stored part, from the frame's top left
    int sourceW = 0, sourceH = 0;    // the whole frame
};

struct PackResult {
    int width = 0;
    int height = 0;
    std::vector<PackedRect> rects;  // same order as the input
    bool ok = false;
};

class AtlasPacker {
  public:
    // `tight`: sides from every exact side, not only powers of two.
    explicit AtlasPacker(bool tight = false, int padding = 2, int maxSize = 2048)
        : tight_(tight), padding_(padding), max_(maxSize) {}
    PackResult pack(const std::vector<PackItem>& items) const;

  private:
    static constexpr int kMinSide = 64;
    PackResult tryWidth(const std::vector<PackItem>& items, const std::vector<size_t>& order,
                        int width) const;
    const std::vector<int>& sides() const;
    bool tight_;
    int padding_;
    int max_;
};

}  // namespace gen
