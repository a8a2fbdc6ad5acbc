#include "engine/scene/ClipOutside.h"

#include <cmath>

#include "engine/backend/Renderer.h"
#include "engine/core/Director.h"

namespace engine {

namespace {

bool sameTransform(const AffineTransform& a, const AffineTransform& b) {
    auto near = [](float x, float y) { return std::fabs(x - y) <= 1e-4f * (1 + std::fabs(x)); };
    return near(a.a, b.a) && near(a.b, b.b) && near(a.c, b.c) && near(a.d, b.d) &&
           near(a.tx, b.tx) && near(a.ty, b.ty);
}

}  // namespace

ClipOutside* ClipOutside::create() {
    return makeAutoreleased<ClipOutside>();
}

void ClipOutside::visit(Renderer& renderer, const RenderState& parentState) {
    if (!isVisible()) return;
    const Rect r = covered_ ? covered_() : Rect{};
    const bool inPlace =
        !parent() || sameTransform(parentState.transform, parent()->nodeToWorldTransform());
    if (r.size.width <= 0 || r.size.height <= 0 || !inPlace || !renderer.clipsExactly()) {
        Node::visit(renderer, parentState);
        return;
    }
    // The design area is all a frame shows. Each shared edge is the same sum
    // of the same numbers on both sides (origin plus size), so the renderer
    // rounds it to the same pixel for both parts.
    const Size area = Director::instance().designSize();
    const Rect parts[4] = {
        {0, r.maxY(), area.width, area.height - r.maxY()},           // above
        {0, 0, area.width, r.minY()},                                // below
        {0, r.minY(), r.minX(), r.size.height},                      // left
        {r.maxX(), r.minY(), area.width - r.maxX(), r.size.height},  // right
    };
    for (const Rect& part : parts) {
        if (part.size.width <= 0 || part.size.height <= 0) continue;
        renderer.pushClip(part);
        Node::visit(renderer, parentState);
        renderer.popClip();
    }
}

}  // namespace engine
