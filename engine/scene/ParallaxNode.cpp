/*
 * Gives each placed child its own share of the container's movement: positions are worked out when
 * the container moves and again before it is drawn, and a placement is dropped once
 * childrenChanged finds its child under another parent or none.
 */
#include "engine/scene/ParallaxNode.h"

#include <algorithm>

namespace engine {

ParallaxNode* ParallaxNode::create() {
    return makeAutoreleased<ParallaxNode>();
}

void ParallaxNode::addChild(Node* child, int zOrder, Vec2 ratio, Vec2 offset) {
    if (!child || child->parent()) return;
    placements_.push_back({child, ratio, offset});
    Node::addChild(child, zOrder, child->tag());
    placeChildren();
}

void ParallaxNode::setPosition(Vec2 position) {
    Node::setPosition(position);
    placeChildren();
}

// The container's own move is undone for each child and replaced by its share.
void ParallaxNode::placeChildren() {
    Vec2 p = position();
    for (const Placement& placement : placements_) {
        // For an unscaled, unrotated container at x 100, ratio 0.5 and offset 10 set the child to
        // 50 - 100 + 10 = -40, so it appears at 60.
        Vec2 share{p.x * placement.ratio.x, p.y * placement.ratio.y};
        placement.child->setPosition(share - p + placement.offset);
    }
}

void ParallaxNode::childrenChanged() {
    std::erase_if(placements_,
                  [this](const Placement& placement) { return placement.child->parent() != this; });
}

void ParallaxNode::visit(Renderer& renderer, const RenderState& parentState) {
    placeChildren();
    Node::visit(renderer, parentState);
}

}  // namespace engine
