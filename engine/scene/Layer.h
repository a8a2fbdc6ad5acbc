#pragma once
// A full-screen node that screens and windows derive from; placed by its
// bottom-left corner. Touch and back-key handling are switched on per layer.

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
  public:
    static Layer* create();
    Layer();
};

// A layer filled with one colour, e.g. the dimming behind a window.
class ColorLayer : public Layer {
  public:
    static ColorLayer* create(Color4B color);
    static ColorLayer* create(Color4B color, float width, float height);
    explicit ColorLayer(Color4B color);

    void draw(Renderer& renderer, const RenderState& state) override;
};

}  // namespace engine
