#pragma once
// A node whose children are drawn only outside a rectangle that an opaque
// picture drawn later covers wholly (a console across the bottom of the
// screen), so that nothing is drawn where it could never show. The children
// are walked once for each part of the plane around the rectangle (above it,
// below it, left and right of it), each time clipped to that part. The parts
// meet edge to edge, so every pixel outside the rectangle is drawn exactly
// once, as it would be without the node.

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class ClipOutside : public Node {
  public:
    static ClipOutside* create();

    // The covered rectangle in design points, asked at every draw; an empty
    // one (or no function) draws the children as any node does. So do
    // renderers whose clips change a picture's pixels, and a walk that draws
    // the node other than in its place in the scene (a transition moving the
    // whole scene, say).
    void setCovered(std::function<Rect()> covered) { covered_ = std::move(covered); }

    void visit(Renderer& renderer, const RenderState& parentState) override;

  private:
    std::function<Rect()> covered_;
};

}  // namespace engine
