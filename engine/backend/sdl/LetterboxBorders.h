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

}  // namespace engine
