/*
 * Resolves an image, keeps which rectangle of it is shown, and turns that into geometry for the
 * renderer. setTexture() and setSpriteFrame() both go through setTextureRect(), which marks the
 * cached quad dirty; localQuad() rebuilds it when next asked. draw() then clips, transforms and
 * submits a copy of the quad, or lets drawTiles() cut it up through quadPoint(). The cache is in
 * node space without colour, so moving or tinting the node does not invalidate it.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/scene/ImageClip.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return makeAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& fileName) {
    Texture* texture = TextureCache::instance().addImage(fileName);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect) {
    Texture* texture = TextureCache::instance().addImage(fileName);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    if (!texture) return nullptr;
    Sprite* sprite = create();
    // Assigned directly, as setTexture() would select the whole texture first.
    sprite->texture_ = texture;
    sprite->setTextureRect(rect, rotated);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::instance().spriteFrameByName(frameName));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    Size size = texture ? texture->contentSize() : Size{};
    setTextureRect({{0, 0}, size});
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize) {
    rect_ = rect;
    rotated_ = rotated;
    // A plain rectangle has no trim offset, so one left by an earlier frame must not carry over.
    frameOffset_ = {};
    // A width of zero means no untrimmed size was given, and the rectangle's own size stands in.
    untrimmedSize_ = untrimmedSize.width > 0 ? untrimmedSize : rect.size;
    setContentSize(untrimmedSize_);
    quadDirty_ = true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    texture_ = frame->texture();
    setTextureRect(frame->rect(), frame->isRotated(), frame->originalSize());
    // Must follow setTextureRect(), which clears the offset. The quad is already marked dirty by
    // that call and is not rebuilt until it is read.
    frameOffset_ = frame->offset();
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(frameName);
    setSpriteFrame(frame);
    return frame != nullptr;
}

SpriteFrame* Sprite::spriteFrame() const {
    return SpriteFrame::create(texture_.get(), rect_, rotated_, frameOffset_, untrimmedSize_);
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Compares contents rather than the frame pointer, because spriteFrame() builds its frame from
    // the current fields and the sprite does not remember which one it was given.
    return frame && frame->texture() == texture_.get() && frame->rect() == rect_ &&
           frame->isRotated() == rotated_ && frame->offset() == frameOffset_;
}

void Sprite::setFlippedX(bool flip) {
    flipX_ = flip;
    quadDirty_ = true;
}

void Sprite::setFlippedY(bool flip) {
    flipY_ = flip;
    quadDirty_ = true;
}

const TexturedQuad& Sprite::localQuad() const {
    if (quadDirty_) updateQuad();
    return quad_;
}

// Corners run bottom-left, bottom-right, top-right, top-left of the image.
void Sprite::updateQuad() const {
    quadDirty_ = false;
    float w = rect_.size.width, h = rect_.size.height;
    // The offset runs from the centre of the untrimmed box to the centre of the trimmed image: 60
    // wide in a box of 100 with offset 5 gives x0 = 25. Flipping mirrors within the whole box, so
    // x0 becomes 100 - 25 - 60 = 15.
    float x0 = (untrimmedSize_.width - w) * 0.5f + frameOffset_.x;
    float y0 = (untrimmedSize_.height - h) * 0.5f + frameOffset_.y;
    if (flipX_) x0 = untrimmedSize_.width - x0 - w;
    if (flipY_) y0 = untrimmedSize_.height - y0 - h;
    quad_.corners[0] = {x0, y0};
    quad_.corners[1] = {x0 + w, y0};
    quad_.corners[2] = {x0 + w, y0 + h};
    quad_.corners[3] = {x0, y0 + h};

    float x = rect_.origin.x, y = rect_.origin.y;
    Vec2* uv = quad_.texCoords;
    // rect_ holds the upright size, so a rotated 60 by 20 image covers 20 across and 60 down in
    // the texture. Texture rows count from the top, which is why the upright case gives the bottom
    // corners y + h.
    if (rotated_) {
        // Stored turned clockwise: the image's left edge runs along the top.
        uv[0] = {x, y}, uv[1] = {x, y + w}, uv[2] = {x + h, y + w}, uv[3] = {x + h, y};
    } else {
        uv[0] = {x, y + h}, uv[1] = {x + w, y + h}, uv[2] = {x + w, y}, uv[3] = {x, y};
    }
    // The corners keep their order and the texture coordinates trade places, so corner 0 stays
    // bottom left for quadPoint() whatever the flips.
    if (flipX_) std::swap(uv[0], uv[1]), std::swap(uv[2], uv[3]);
    if (flipY_) std::swap(uv[0], uv[3]), std::swap(uv[1], uv[2]);
    // Without a texture the divisor is 1, which leaves the coordinates in pixels and avoids a null
    // access.
    float tw = texture_ ? static_cast<float>(texture_->pixelWidth()) : 1.0f;
    float th = texture_ ? static_cast<float>(texture_->pixelHeight()) : 1.0f;
    for (int i = 0; i < 4; ++i) uv[i] = {uv[i].x / tw, uv[i].y / th};
}

Vertex Sprite::quadPoint(float u, float v) const {
    const TexturedQuad& q = localQuad();
    // Corners 1 and 3 are the neighbours of corner 0, so two edges span the whole parallelogram; u
    // = v = 1 lands on corner 2. The same sum serves texture coordinates, turned or flipped.
    auto mix = [u, v](const Vec2* p) { return p[0] + (p[1] - p[0]) * u + (p[3] - p[0]) * v; };
    return {mix(q.corners), mix(q.texCoords), {}};
}

void Sprite::setTileGrid(int columns, int rows, std::vector<float> scales) {
    if (columns <= 0 || rows <= 0) return;
    // Missing scales become 1 and surplus ones are dropped, so drawTiles() can index every cell.
    // Widening before the multiplication avoids int overflow.
    scales.resize(static_cast<size_t>(columns) * rows, 1.0f);
    tiles_ = TileGrid{columns, rows, std::move(scales)};
}

void Sprite::draw(Renderer& renderer, const RenderState& state) {
    if (!texture_) return;
    Color4B color{state.color.r, state.color.g, state.color.b, state.opacity};
    if (tiles_) {
        drawTiles(renderer, state, color);
        return;
    }
    // A copy, because the clip and the transform below must not alter the cached node-space quad.
    TexturedQuad quad = localQuad();
    if (!clipToImage(quad.corners, quad.texCoords)) return;
    for (Vec2& corner : quad.corners) corner = state.transform.apply(corner);
    quad.color = color;
    renderer.drawQuad(texture_.get(), quad, blend_);
}

void Sprite::drawTiles(Renderer& renderer, const RenderState& state, Color4B color) const {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(tiles_->scales.size() * 4);
    indices.reserve(tiles_->scales.size() * 6);
    float cw = 1.0f / tiles_->columns, ch = 1.0f / tiles_->rows;
    for (int row = 0; row < tiles_->rows; ++row) {
        for (int col = 0; col < tiles_->columns; ++col) {
            float s = tiles_->scales[static_cast<size_t>(row) * tiles_->columns + col];
            if (s <= 0) continue;
            // Centre and half size of the tile in fractions of the image. With 2 columns, column 1
            // at scale 0.5 has cu = 0.75 and hu = 0.125, so it spans 0.625 to 0.875.
            float cu = (col + 0.5f) * cw, cv = (row + 0.5f) * ch;
            float hu = 0.5f * cw * s, hv = 0.5f * ch * s;
            const float at[4][2] = {
                {cu - hu, cv - hv}, {cu + hu, cv - hv}, {cu + hu, cv + hv}, {cu - hu, cv + hv}};
            Vec2 corners[4], texCoords[4];
            for (int i = 0; i < 4; ++i) {
                const Vertex v = quadPoint(at[i][0], at[i][1]);
                corners[i] = v.position;
                texCoords[i] = v.texCoord;
            }
            if (!clipToImage(corners, texCoords)) continue;
            // Taken from the vertices written so far, not from the row and column, since hidden or
            // fully clipped tiles add none.
            int base = static_cast<int>(vertices.size());
            for (int i = 0; i < 4; ++i)
                vertices.push_back({state.transform.apply(corners[i]), texCoords[i], color});
            for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
        }
    }
    // Every tile may have been hidden or clipped away.
    if (vertices.empty()) return;
    renderer.drawTriangles(texture_.get(), vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()), blend_);
}

}  // namespace engine
