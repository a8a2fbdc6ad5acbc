/*
 * Holds a node's children to sprites of one texture: creation gives null without a texture, and
 * addChild() logs and drops a mismatch.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/base/Log.h"
#include "engine/scene/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& fileName) {
    return createWithTexture(TextureCache::instance().addImage(fileName));
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    auto* batch = new SpriteBatchNode(texture);
    batch->autorelease();
    return batch;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    // The cast also yields null for a null child. Textures are compared by pointer, at the time of
    // adding.
    if (!sprite || sprite->texture() != texture_.get()) {
        ENGINE_LOG_WARN("sprite batch: child is not a sprite of the batch's texture");
        return;
    }
    Node::addChild(child, zOrder, tag);
}

}  // namespace engine
