/*
 * Answers any non-empty frame name with one fixed size and an empty one with nothing, and builds
 * life bars.
 */
#include "game/units/UnitArt.h"

namespace {
constexpr engine::Size kNominalFrameSize{56, 64};
}

std::optional<engine::Size> unitFrameSize(const std::string& frameName) {
    if (frameName.empty()) return std::nullopt;
    return kNominalFrameSize;
}

LifeBar* LifeBar::create(const std::string& frameName) {
    auto* bar = engine::makeAutoreleased<LifeBar>();
    bar->frame_ = frameName;
    return bar;
}
