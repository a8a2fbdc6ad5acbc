// Catalog helpers: picking frames by name and turning a frame drawing into a single image.
#include <stdexcept>

#include "art/Families.h"

namespace gen::art {

FrameSpec find(const std::vector<FrameSpec>& from, const std::string& name) {
    for (const FrameSpec& f : from)
        if (f.name == name) return f;
    throw std::runtime_error("no frame " + name);
}

std::vector<FrameSpec> pick(const std::vector<FrameSpec>& from,
                            const std::vector<std::string>& names) {
    std::vector<FrameSpec> out;
    for (const std::string& n : names) out.push_back(find(from, n));
    return out;
}

ImageSpec asImage(const FrameSpec& f, const std::string& path) {
    return {path, f.w, f.h, f.draw};
}

}  // namespace gen::art
