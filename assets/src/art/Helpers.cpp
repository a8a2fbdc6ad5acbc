// Catalog helpers: picking frames by name and turning a frame drawing into a single image.
#include <stdexcept>

#include "art/Families.h"

namespace gen::art {

FramePlan find(const std::vector<FramePlan>& from, const std::string& name) {
    for (const FramePlan& f : from)
        if (f.name == name) return f;
    throw std::runtime_error("no frame " + name);
}

std::vector<FramePlan> pick(const std::vector<FramePlan>& from,
                            const std::vector<std::string>& names) {
    std::vector<FramePlan> out;
    for (const std::string& n : names) out.push_back(find(from, n));
    return out;
}

ImagePlan asImage(const FramePlan& f, const std::string& path) {
    return {path, f.w, f.h, f.draw};
}

}  // namespace gen::art
