// Writes the property-list XML the engine reads: sprite atlases (frames + metadata) and
// particle systems (a flat dictionary of numbers and strings).
#pragma once

#include <string>
#include <vector>

#include "core/AtlasPacker.h"
#include "core/Plan.h"

namespace gen {

class PlistWriter {
  public:
    // `trims` gives each frame's stored part; empty when every frame is stored whole.
    static std::string atlas(const std::vector<std::string>& names,
                             const std::vector<PackedRect>& rects,
                             const std::vector<FrameTrim>& trims, const std::string& texture,
                             int width, int height);
    static std::string dictionary(const std::vector<std::pair<std::string, PlistValue>>& keys);
    static std::string escape(const std::string& s);
    static std::string real(double v);
};

}  // namespace gen
