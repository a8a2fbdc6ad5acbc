#pragma once
// An offscreen image nodes can be drawn into, shown through its own sprite.
// Between begin() and end(), drawNode() draws a node (and its children) with
// the target's bottom-left corner as the origin, one point per pixel. The
// texture keeps its rows bottom-up, so whoever shows it in another sprite
// flips that sprite vertically, as the built-in one is.

#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture : public Node {
  public:
    // Null if the renderer cannot make the target (or there is none).
    static RenderTexture* create(int width, int height);

    Texture* texture() const { return texture_.get(); }
    Sprite* sprite() const { return sprite_; }

    void begin();
    void beginWithClear(Color4B color);
    void drawNode(Node* node);
    void end();
    void clear(Color4B color);

  private:
    RenderTexture() = default;
    bool init(int width, int height);
    void startDrawing(bool clear, Color4B color);

    Ptr<Texture> texture_;
    Sprite* sprite_ = nullptr;  // a child
    Renderer* drawingWith_ = nullptr;
};

}  // namespace engine
