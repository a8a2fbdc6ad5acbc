#pragma once
// How a textured quad lies on the output, worked out once for each quad and
// then asked by every way of sending it (a rotated copy, a straight copy, the
// triangle batch): how far one texel along each texture axis goes in pixels,
// and where the corners lie in pixels and in texels.

#include <SDL.h>

#include "engine/base/Geometry.h"

namespace engine {

// Pixels per texel along the texture's x (ex) and y (ey) axes, from two
// edges given in texels (du) and in pixels (dp) from one corner.
struct TextureAxes {
    bool valid = false;  // false when the edges span no texture area
    Vec2 ex, ey;
};
TextureAxes textureAxes(Vec2 du1, Vec2 du2, Vec2 dp1, Vec2 dp2);

struct QuadMapping {
    TextureAxes axes;  // from corner 0 along its edges to corners 1 and 3
    float minX = 0, maxX = 0, minY = 0, maxY = 0;  // corners, pixels
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;          // texture coordinates, texels
    Vec2 centre;

    // Corners in the order of a sprite's quad; texture coordinates 0..1.
    static QuadMapping of(const SDL_Vertex v[4], float texelsWide, float texelsHigh);

    float scaleX() const { return axes.ex.length(); }
    float scaleY() const { return axes.ey.length(); }
    // Screen-aligned, neither turned nor flipped.
    bool isUpright(float tolerance) const;
    // The texture's axes turned a quarter against the screen's.
    bool isQuarterTurn(float tolerance) const;
    // Every corner where an upright, unflipped copy of the texel bounds would
    // put it, within `pixel` and `texel`.
    bool cornersLieUpright(const SDL_Vertex v[4], float texelsWide, float texelsHigh, float pixel,
                           float texel) const;
    bool hasWholeTexels(float texel) const;
    // The texel bounds as a source rectangle for a copy.
    SDL_Rect texelRect() const;
};

}  // namespace engine
