/*
 * Draws an image as a grid of nine cells cut from a sprite that serves only as a source of
 * texture, mapping and blend mode. The factories make that sprite and pass it to one shared
 * builder, which gives up on null. Drawing works out four column and four row lines twice, once in
 * image fractions and once in node points, and sends the 16 crossings as a single batch of
 * triangles.
 */
#include "engine/scene/NineSliceSprite.h"

#include <algorithm>

namespace engine {

NineSliceSprite* NineSliceSprite::create(const std::string& fileName, const Rect& capInsets) {
    return createWithImage(Sprite::create(fileName), capInsets);
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& frameName,
                                                            const Rect& capInsets) {
    return createWithImage(Sprite::createWithSpriteFrameName(frameName), capInsets);
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return createWithImage(Sprite::createWithSpriteFrame(frame), capInsets);
}

NineSliceSprite* NineSliceSprite::createWithImage(Sprite* image, const Rect& capInsets) {
    if (!image) return nullptr;
    auto* sprite = new NineSliceSprite(image);
    sprite->setCapInsets(capInsets);
    sprite->autorelease();
    return sprite;
}

NineSliceSprite::NineSliceSprite(Sprite* image) : image_(image) {
    setAnchorPoint({0.5f, 0.5f});
    // Starting at the image's own size means nothing stretches until another size is set.
    setContentSize(image->textureRect().size);
}

void NineSliceSprite::setCapInsets(const Rect& insets) {
    Size s = originalSize();
    // An inset without area is replaced by the middle third: a 30 by 30 image gets {10, 10, 10,
    // 10}, which leaves caps of 10 on every side.
    insets_ = insets.size.width > 0 && insets.size.height > 0
                  ? insets
                  : Rect{s.width / 3, s.height / 3, s.width / 3, s.height / 3};
}

void NineSliceSprite::draw(Renderer& renderer, const RenderState& state) {
    Size src = originalSize();
    Size dst = contentSize();
    if (src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0) return;
    // The insets count from the image's top left, so minY is the top cap and the bottom cap is
    // what remains below maxY.
    float left = insets_.minX(), right = src.width - insets_.maxX();
    float top = insets_.minY(), bottom = src.height - insets_.maxY();
    // Caps larger than the drawn size shrink together.
    float fx = std::min(1.0f, dst.width / std::max(left + right, 1e-3f));
    float fy = std::min(1.0f, dst.height / std::max(top + bottom, 1e-3f));
    // Columns left to right and rows bottom to top, in image fractions and node points.
    const float us[4] = {0, left / src.width, 1 - right / src.width, 1};
    // Rows run upwards while the insets run downwards, so the bottom cap comes first here.
    const float vs[4] = {0, bottom / src.height, 1 - top / src.height, 1};
    // Caps of 10 and 10 in a drawn width of 10 give fx = 0.5 and columns 0, 5, 5, 10: the centre
    // collapses to nothing and the caps do not overlap.
    const float xs[4] = {0, left * fx, dst.width - right * fx, dst.width};
    const float ys[4] = {0, bottom * fy, dst.height - top * fy, dst.height};

    Color4B color{state.color.r, state.color.g, state.color.b, state.opacity};
    Vertex vertices[16];
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Only the texture mapping of this vertex is kept; position and colour are overwritten
            // below.
            Vertex v = image_->quadPoint(us[col], vs[row]);
            v.position = state.transform.apply({xs[col], ys[row]});
            v.color = color;
            vertices[row * 4 + col] = v;
        }
    }
    // Nine cells of two triangles take 54 indices. The first cell has corners 0, 1, 4 and 5 and
    // yields 0, 1, 5 and 0, 5, 4.
    int indices[54];
    int n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            int bl = row * 4 + col, br = bl + 1, tl = bl + 4, tr = tl + 1;
            for (int i : {bl, br, tr, bl, tr, tl}) indices[n++] = i;
        }
    }
    renderer.drawTriangles(image_->texture(), vertices, 16, indices, n, image_->blendFunc());
}

}  // namespace engine
