// Generated pictures read back as pixels: whole PNGs, and single frames cut out of an
// atlas by what its plist says.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assets_test {

struct Pixels {
    int w = 0, h = 0;
    std::vector<uint32_t> argb;  // row by row, alpha not premultiplied
    uint32_t at(int x, int y) const { return argb[size_t(y) * size_t(w) + size_t(x)]; }
};

// An empty picture when the file cannot be read.
Pixels loadPng(const std::filesystem::path& file);
// The stored (trimmed) pixels of every frame of `plist` whose name passes `wanted`, by name.
struct Frame {
    std::string name;
    Pixels pixels;
};
std::vector<Frame> atlasFrames(const std::filesystem::path& plist,
                               bool (*wanted)(const std::string& name));

}  // namespace assets_test
