// Review sheets: every frame of an atlas (cut from the packed texture, so exactly what the
// game gets) on a checkerboard with its name and size, and thumbnails of the single images.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/AtlasPacker.h"
#include "core/Image.h"
#include "core/Spec.h"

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
    static bool writeImages(const std::filesystem::path& dir, const std::vector<ImageSpec>& images,
                            std::string& error);
};

}  // namespace gen
