#pragma once
// Blend pairs a renderer has no mode for, done on the CPU: the source is
// drawn alone into scratch targets (its colours, and its coverage), source,
// coverage and what is under it are read back, blended per pixel and put
// back. Slow; only the shine sprite's pairs need it.

#include <SDL.h>

#include "engine/backend/BlendFunc.h"

namespace engine {

// Draws the triangles of `texture` into `target` (null: the screen) inside
// `clip` with `blend`; `target` and `clip` are set again afterwards. False
// when nothing was drawn (nothing inside the clip, or no scratch target).
bool compositeOnCpu(SDL_Renderer* renderer, SDL_Texture* target, const SDL_Rect& clip,
                    SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                    const int* indices, int indexCount, BlendFunc blend);

}  // namespace engine
