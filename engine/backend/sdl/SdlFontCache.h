#pragma once
// Open TTF faces, one per (file, pixel size, bold), kept for the renderer's
// life so labels never reopen a font. Bold is SDL_ttf's synthetic style.

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/backend/Renderer.h"

namespace engine {

class SdlFontCache {
  public:
    SdlFontCache();
    ~SdlFontCache();
    SdlFontCache(const SdlFontCache&) = delete;
    SdlFontCache& operator=(const SdlFontCache&) = delete;

    // Null (logged once per face) when the file cannot be opened.
    TTF_Font* font(const FontFace& face);

  private:
    using Key = std::tuple<std::string, int, bool>;
    std::map<Key, TTF_Font*> fonts_;  // null entries remember failures
};

}  // namespace engine
