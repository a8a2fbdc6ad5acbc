// Two review pictures of the battlefields: every map shown twice, stacked as the game
// stacks them, so the wrapped seam sits in the middle of each column; and every unit family
// standing on every map at the size a 640-point-wide field shows it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/Plan.h"

namespace gen {

struct ReviewUnit {
    const FramePlan* body;
    const FramePlan* gun;  // may be null
    double scale;          // 1 = as the battle draws it on a 640-point-wide field
};

class ReviewSheet {
  public:
    // maps.png: the maps side by side, each column two copies, the seam marked at the edges.
    static bool writeMaps(const std::filesystem::path& dir,
                          const std::vector<const ImagePlan*>& maps, std::string& error);
    // units-on-maps.png: one band per map with every unit on its ground.
    static bool writeUnitsOnMaps(const std::filesystem::path& dir,
                                 const std::vector<const ImagePlan*>& maps,
                                 const std::vector<ReviewUnit>& units, std::string& error);
};

}  // namespace gen
