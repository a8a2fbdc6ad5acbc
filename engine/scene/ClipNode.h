#pragma once
// A node that shows its children only inside a rectangle of its own space
// (scissor clipping: the rectangle's screen-aligned bounds). Clip nodes
// inside clip nodes show the intersection. Scrolling lists and panels use it.

#include "engine/scene/Node.h"

namespace engine {

class ClipNode : public Node {
  public:
    static ClipNode* create(const Rect& clipRect);
    explicit ClipNode(const Rect& clipRect) : clipRect_(clipRect) {}

    const Rect& clipRect() const { return clipRect_; }
    void setClipRect(const Rect& rect) { clipRect_ = rect; }

    void visit(Renderer& renderer, const RenderState& parentState) override;

  private:
    Rect clipRect_;
};

}  // namespace engine
