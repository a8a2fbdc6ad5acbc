#pragma once
// A container whose children follow its movement at their own ratios: a
// child with ratio (rx, ry) and offset o appears at o + (rx × x, ry × y) for
// the container at (x, y), so layers scroll at different speeds.

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class ParallaxNode : public Node {
  public:
    static ParallaxNode* create();

    using Node::addChild;
    void addChild(Node* child, int zOrder, Vec2 ratio, Vec2 offset);
    using Node::setPosition;
    void setPosition(Vec2 position) override;
    void visit(Renderer& renderer, const RenderState& parentState) override;

  protected:
    void childrenChanged() override;

  private:
    struct Placement {
        Node* child;  // held by the tree
        Vec2 ratio;
        Vec2 offset;
    };
    void placeChildren();

    std::vector<Placement> placements_;
};

}  // namespace engine
