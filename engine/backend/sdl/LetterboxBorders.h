#pragma once
// The bars around the design area of a wide or tall window: a pattern tiled
// at the design scale, lined up with the design area's corner so the plating
// runs on from it, and a shadow the design area casts onto them.

#include <SDL.h>

namespace engine {

// `area` is the design area in pixels, `scale` pixels per design point;
// `tile` is drawn `tileWidth` x `tileHeight` texels. Leaves no clip set.
void fillLetterboxBorders(SDL_Renderer* renderer, SDL_Texture* tile, int tileWidth, int tileHeight,
                          const SDL_Rect& area, float scale);

// The bars drawn once, over the frame's clear colour, into a texture the size
// of the output, and copied from it every frame after (two or four copies
// instead of a scaled copy per tile and a fill per shadow line; the software
// renderer's choice, where that saves milliseconds a frame), until the output,
// the design area, the scale, the tile or the clear colour changes. The
// pixels are the ones fillLetterboxBorders draws straight onto the frame.
class LetterboxCache {
  public:
    LetterboxCache() = default;
    LetterboxCache(const LetterboxCache&) = delete;
    LetterboxCache& operator=(const LetterboxCache&) = delete;
    ~LetterboxCache() { drop(); }

    // As fillLetterboxBorders, onto the current target, over `clear`.
    void fill(SDL_Renderer* renderer, SDL_Texture* tile, int tileWidth, int tileHeight,
              const SDL_Rect& area, float scale, SDL_Color clear);
    // Frees the texture; call before its renderer goes.
    void drop();

  private:
    struct Key {
        SDL_Texture* tile = nullptr;
        int tileWidth = 0, tileHeight = 0, outW = 0, outH = 0;
        SDL_Rect area{0, 0, 0, 0};
        float scale = 0;
        SDL_Color clear{0, 0, 0, 0};
        bool operator==(const Key& o) const;
    };
    bool draw(SDL_Renderer* renderer, const Key& key);

    SDL_Texture* texture_ = nullptr;
    Key key_;
};

}  // namespace engine
