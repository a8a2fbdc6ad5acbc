/*
 * Wraps an offscreen target in a node that shows it through a child sprite. Drawing runs as
 * begin() or beginWithClear(), then drawNode() calls, then end(). drawingWith_ holds the renderer
 * for that span and doubles as the open flag, so drawNode() and end() do nothing outside it.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/scene/TextureCache.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* target = new RenderTexture;
    if (!target->init(width, height)) {
        // Until autorelease() is called the new object is held by hand, so a failed init() has to
        // release it here.
        target->release();
        return nullptr;
    }
    target->autorelease();
    return target;
}

bool RenderTexture::init(int width, int height) {
    Renderer* renderer = TextureCache::instance().renderer();
    if (!renderer) {
        ENGINE_LOG_WARN("no renderer for a render target");
        return false;
    }
    texture_ = renderer->createRenderTarget(width, height);
    if (!texture_) return false;
    setContentSize(texture_->contentSize());
    setAnchorPoint({0.5f, 0.5f});
    sprite_ = Sprite::createWithTexture(texture_.get());
    sprite_->setFlippedY(true);
    sprite_->setPosition(width * 0.5f, height * 0.5f);
    addChild(sprite_);
    return true;
}

void RenderTexture::startDrawing(bool clear, Color4B color) {
    // A second begin while drawing is open is ignored, along with its clear.
    if (drawingWith_) return;
    drawingWith_ = TextureCache::instance().renderer();
    if (drawingWith_) drawingWith_->beginTarget(texture_.get(), 1.0f, clear, color);
}

void RenderTexture::begin() {
    startDrawing(false, {});
}

void RenderTexture::beginWithClear(Color4B color) {
    startDrawing(true, color);
}

void RenderTexture::drawNode(Node* node) {
    // A default state keeps this node's own transform, colour and opacity out of the image.
    if (drawingWith_ && node) node->visit(*drawingWith_, RenderState{});
}

void RenderTexture::end() {
    if (drawingWith_) drawingWith_->endTarget();
    drawingWith_ = nullptr;
}

void RenderTexture::clear(Color4B color) {
    beginWithClear(color);
    end();
}

}  // namespace engine
