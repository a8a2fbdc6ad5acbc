/*
 * Pushes the rectangle, converted from the node's space to design space, around the whole base
 * visit; a hidden node returns before pushing, keeping push and pop paired.
 */
#include "engine/scene/ClipNode.h"

#include "engine/backend/Renderer.h"

namespace engine {

ClipNode* ClipNode::create(const Rect& clipRect) {
    return makeAutoreleased<ClipNode>(clipRect);
}

void ClipNode::visit(Renderer& renderer, const RenderState& parentState) {
    if (!isVisible()) return;
    AffineTransform toDesign = parentState.transform * nodeToParentTransform();
    renderer.pushClip(toDesign.applyToRect(clipRect_));
    Node::visit(renderer, parentState);
    renderer.popClip();
}

}  // namespace engine
