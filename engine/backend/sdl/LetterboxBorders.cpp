/*
 * Paints the output outside the design area with a scaled tile pattern and a fading shadow,
 * directly or through a cached texture. fillLetterboxBorders checks and rounds its input, then
 * runs tileBars before castShadow, because the shadow darkens the tiles. LetterboxCache::fill
 * compares a Key of what the picture depends on with the stored one, has draw render it afresh
 * when they differ, and copies the bars out of the texture. If the texture cannot be made, it
 * draws straight onto the current target.
 */
#include "engine/backend/sdl/LetterboxBorders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// The bars do not overlap: the side ones take the full height, the other two only the area's
// width. For a 1000 x 600 output and an 800 x 600 area at x 100, the side bars are 100 wide and
// the others are empty and skipped.
void tileBars(SDL_Renderer* renderer, SDL_Texture* tile, const SDL_Rect& area, int outW, int outH,
              int tw, int th) {
    // Left and right of the design area, then above and below it.
    const SDL_Rect bars[4] = {{0, 0, area.x, outH},
                              {area.x + area.w, 0, outW - area.x - area.w, outH},
                              {area.x, 0, area.w, area.y},
                              {area.x, area.y + area.h, area.w, outH - area.y - area.h}};
    // Modulation stays with a texture between draws, so a tint or fade set elsewhere is undone
    // first.
    SDL_SetTextureColorMod(tile, 255, 255, 255);
    SDL_SetTextureAlphaMod(tile, 255);
    for (const SDL_Rect& bar : bars) {
        if (bar.w <= 0 || bar.h <= 0) continue;
        // Tiles are drawn whole; the clip cuts off what reaches past the bar.
        SDL_RenderSetClipRect(renderer, &bar);
        // Goes back from the area's corner by whole tiles until the bar's start is covered. With
        // area.x 100, bar.x 0 and tw 30 that is 129 / 30 = 4 tiles, so x0 is -20 and a tile edge
        // falls on 100.
        const int x0 = area.x - ((area.x - bar.x + tw - 1) / tw) * tw;
        const int y0 = area.y - ((area.y - bar.y + th - 1) / th) * th;
        for (int y = y0; y < bar.y + bar.h; y += th)
            for (int x = x0; x < bar.x + bar.w; x += tw) {
                SDL_Rect dst{x, y, tw, th};
                SDL_RenderCopy(renderer, tile, nullptr, &dst);
            }
    }
}

void castShadow(SDL_Renderer* renderer, const SDL_Rect& area, int outW, int outH, float scale) {
    // tileBars leaves the clip of its last bar set, which would cut the shadow off the others.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const int depth = std::max(4, static_cast<int>(std::lround(28 * scale)));
    for (int i = 0; i < depth; ++i) {
        const auto alpha = static_cast<uint8_t>(170 * (depth - i) / depth);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, alpha);
        const SDL_Rect edges[4] = {{area.x - 1 - i, area.y, 1, area.h},
                                   {area.x + area.w + i, area.y, 1, area.h},
                                   {area.x, area.y - 1 - i, area.w, 1},
                                   {area.x, area.y + area.h + i, area.w, 1}};
        for (const SDL_Rect& e : edges) {
            // A line has to lie wholly inside the output and outside the area, so a side where the
            // area touches the window's edge gets no shadow.
            const bool onBar =
                e.x >= 0 && e.y >= 0 && e.x + e.w <= outW && e.y + e.h <= outH &&
                (e.x < area.x || e.x >= area.x + area.w || e.y < area.y || e.y >= area.y + area.h);
            if (onBar) SDL_RenderFillRect(renderer, &e);
        }
    }
}

}  // namespace

void fillLetterboxBorders(SDL_Renderer* renderer, SDL_Texture* tile, int tileWidth, int tileHeight,
                          const SDL_Rect& area, float scale) {
    int outW = 0, outH = 0;
    if (!tile || SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0) return;
    if (area.w <= 0 || area.h <= 0) return;
    scale = std::max(scale, 0.01f);
    // At least one pixel each way, because tileBars divides by these sizes and steps its loops by
    // them.
    const int tw = std::max(1, static_cast<int>(std::lround(tileWidth * scale)));
    const int th = std::max(1, static_cast<int>(std::lround(tileHeight * scale)));
    SDL_RenderSetClipRect(renderer, nullptr);
    tileBars(renderer, tile, area, outW, outH, tw, th);
    castShadow(renderer, area, outW, outH, scale);
}

bool LetterboxCache::Key::operator==(const Key& o) const {
    // The tile is compared by pointer: new pixels in the same texture go unnoticed until drop() is
    // called.
    return tile == o.tile && tileWidth == o.tileWidth && tileHeight == o.tileHeight &&
           outW == o.outW && outH == o.outH && area.x == o.area.x && area.y == o.area.y &&
           area.w == o.area.w && area.h == o.area.h && scale == o.scale && clear.r == o.clear.r &&
           clear.g == o.clear.g && clear.b == o.clear.b && clear.a == o.clear.a;
}

void LetterboxCache::drop() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    key_ = {};
}

bool LetterboxCache::draw(SDL_Renderer* renderer, const Key& key) {
    drop();
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                 key.outW, key.outH);
    if (!texture_) return false;
    // The frame may be going to a texture of its own, so the target in use is put back once the
    // bars are drawn.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, texture_) != 0) {
        drop();
        return false;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, key.clear.r, key.clear.g, key.clear.b, key.clear.a);
    SDL_RenderClear(renderer);
    fillLetterboxBorders(renderer, key.tile, key.tileWidth, key.tileHeight, key.area, key.scale);
    SDL_SetRenderTarget(renderer, previous);
    // The bars are already blended over the clear colour, so the copy must replace what is on the
    // frame.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    // Stored last, so the key describes only a texture whose drawing went through.
    key_ = key;
    return true;
}

void LetterboxCache::fill(SDL_Renderer* renderer, SDL_Texture* tile, int tileWidth, int tileHeight,
                          const SDL_Rect& area, float scale, SDL_Color clear) {
    Key key{tile, tileWidth, tileHeight, 0, 0, area, scale, clear};
    if (!tile || SDL_GetRendererOutputSize(renderer, &key.outW, &key.outH) != 0) return;
    if (area.w <= 0 || area.h <= 0) return;
    // draw runs only without a texture or with a changed key. After a failure texture_ is null, so
    // the next call tries again.
    if ((!texture_ || !(key == key_)) && !draw(renderer, key)) {
        fillLetterboxBorders(renderer, tile, tileWidth, tileHeight, area, scale);
        return;
    }
    const SDL_Rect bars[4] = {{0, 0, area.x, key.outH},
                              {area.x + area.w, 0, key.outW - area.x - area.w, key.outH},
                              {area.x, 0, area.w, area.y},
                              {area.x, area.y + area.h, area.w, key.outH - area.y - area.h}};
    SDL_RenderSetClipRect(renderer, nullptr);
    for (const SDL_Rect& bar : bars) {
        // The texture is as large as the output, so one rectangle serves as source and
        // destination, and the design area stays untouched.
        if (bar.w > 0 && bar.h > 0) SDL_RenderCopy(renderer, texture_, &bar, &bar);
    }
}

}  // namespace engine
