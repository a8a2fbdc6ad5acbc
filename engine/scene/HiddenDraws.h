#pragma once
// Walks a scene once without drawing, to find the last draw that paints the
// whole design area with opaque pixels: whatever reached the screen before it
// cannot show. The real walk may then leave those draws out, so the pictures
// they would have shown need not be ready (a splash over a loading title).

#include "engine/base/Geometry.h"

namespace engine {

class Node;
class Renderer;

class HiddenDraws {
  public:
    // How many of the scene's first draws to the screen (not into render
    // targets) lie under a later opaque one covering `designArea`. Queries
    // other than drawing go to `renderer`.
    static int count(Node& scene, Renderer& renderer, const Rect& designArea);
};

}  // namespace engine
