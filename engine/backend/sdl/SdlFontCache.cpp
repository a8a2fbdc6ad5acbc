#include "engine/backend/sdl/SdlFontCache.h"

#include "engine/backend/sdl/AssetStream.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// SDL_ttf's init is counted, so every cache can init and quit on its own.
void initTtf() {
    if (TTF_Init() != 0) ENGINE_LOG_ERROR("TTF_Init failed: %s", TTF_GetError());
}
}  // namespace

SdlFontCache::SdlFontCache() {
    initTtf();
}

SdlFontCache::~SdlFontCache() {
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    TTF_Quit();
}

TTF_Font* SdlFontCache::font(const FontFace& face) {
    Key key{face.file, face.pixelSize, face.bold};
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    // The font keeps reading its stream, and closes it when it is closed.
    TTF_Font* font = TTF_OpenFontIndexRW(AssetStream::open(face.file), 1, face.pixelSize, 0);
    if (!font) {
        ENGINE_LOG_WARN("cannot open font %s: %s", face.file.c_str(), TTF_GetError());
    } else if (face.bold) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    fonts_.emplace(key, font);
    return font;
}

}  // namespace engine
