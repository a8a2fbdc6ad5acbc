#pragma once
// A node that shows an image: a whole texture, a rectangle of one, or a
// sprite frame from an atlas (trimmed and rotated frames come out as the
// artist drew them). Tint and opacity come from the node's colour and
// opacity; flips, the blend function and the shown rectangle are its own.
// Drawing as a grid of separately shrinking tiles is the hook tile effects use.

#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Sprite : public Node {
  public:
    static Sprite* create();
    // By asset name or path; null if the image is missing.
    static Sprite* create(const std::string& fileName);
    static Sprite* create(const std::string& fileName, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    // Null (one log line) if the frame is not in the sprite-frame cache.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    Sprite();

    Texture* texture() const { return texture_.get(); }
    // Shows the whole texture.
    void setTexture(Texture* texture);
    // rect in texture pixels (rows from the top), the size of the image as shown.
    // A rect reaching past the texture shows only the part inside, in its place;
    // the rest of the sprite is left clear.
    void setTextureRect(const Rect& rect, bool rotated = false, Size untrimmedSize = {});
    const Rect& textureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }

    void setSpriteFrame(SpriteFrame* frame);
    // False (one log line) if the frame is missing; the sprite keeps what it showed.
    bool setSpriteFrame(const std::string& frameName);
    // A frame of what is shown now, e.g. to restore it after an animation.
    SpriteFrame* spriteFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setFlippedX(bool flip);
    void setFlippedY(bool flip);

    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    // The image's quad in node space with its texture coordinates.
    const TexturedQuad& localQuad() const;
    // A point of the quad by fractions of its width and height (0..1 from the
    // bottom left), with its texture coordinate.
    Vertex quadPoint(float u, float v) const;

    // Draws the image as columns × rows tiles, each shrunk about its centre by
    // its scale (row-major from the bottom-left tile); scale 0 hides a tile.
    void setTileGrid(int columns, int rows, std::vector<float> scales);
    void clearTileGrid() { tiles_.reset(); }
    bool hasTileGrid() const { return tiles_.has_value(); }

    void draw(Renderer& renderer, const RenderState& state) override;

  private:
    struct TileGrid {
        int columns = 1, rows = 1;
        std::vector<float> scales;
    };

    void updateQuad() const;
    void drawTiles(Renderer& renderer, const RenderState& state, Color4B color) const;

    Ptr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 frameOffset_;
    Size untrimmedSize_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blend_ = BlendFunc::normal();
    std::optional<TileGrid> tiles_;
    mutable TexturedQuad quad_{};
    mutable bool quadDirty_ = true;
};

}  // namespace engine
