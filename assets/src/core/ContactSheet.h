// Review sheets: every frame of an atlas (cut from the packed texture, so exactly what the
// game gets) on a checkerboard with its name and size, and thumbnails of the single images.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/AtlasPacker.h"
#include "core/Image.h"
#include "core/Plan.h"

namespace gen {

struct SheetEntry {
    std::string name;
    PackedRect rect;
};

class ContactSheet {
  public:
    static bool write(const std::filesystem::path& dir, const std::string& base,
                      const Image& texture, const std::vector<SheetEntry>& entries,
                      std::string& error);
    // Units assembled as the game shows them: each body with its gun mounted on the body
    // centre and turned a little, on a strip of battlefield ground, one row per kind.
    struct Unit {
        std::string label;
        const FramePlan* body;
        const FramePlan* gun;  // may be null
        int row;
    };
    static bool writeUnits(const std::filesystem::path& dir, const std::string& base,
                           const std::vector<Unit>& units, const ImagePlan* ground, double scale,
                           std::string& error);
    static bool writeImages(const std::filesystem::path& dir, const std::vector<ImagePlan>& images,
                            std::string& error, const std::string& base = "images");
};

}  // namespace gen
