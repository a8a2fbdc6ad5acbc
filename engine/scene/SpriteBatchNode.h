#pragma once
// A parent for many sprites of one texture (map decoration, track marks):
// children of other textures are refused, so the renderer sees one unbroken
// run of draws with the same texture and sends it as one call wherever the
// backend batches.

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

class SpriteBatchNode : public Node {
  public:
    static SpriteBatchNode* create(const std::string& fileName);
    static SpriteBatchNode* createWithTexture(Texture* texture);

    Texture* texture() const { return texture_.get(); }
    using Node::addChild;
    // Only sprites showing this batch's texture are taken (others are logged).
    void addChild(Node* child, int zOrder, int tag) override;

  private:
    explicit SpriteBatchNode(Texture* texture) : texture_(texture) {}

    Ptr<Texture> texture_;
};

}  // namespace engine
