#pragma once
// What every renderer implements: the SDL window renderer, the SDL software
// renderer used headless, and the null renderer of logic tests. Nodes draw in
// design points through the current transform; the renderer maps design
// points to pixels (uniform scale plus letterbox offset, y flipped).

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Renderer {
  public:
    virtual ~Renderer() = default;

    // Where the design area lands in the output, in pixels (letterboxed).
    virtual void setViewport(Size designSize, Size pixelSize, Rect pixelViewport) = 0;
    virtual void beginFrame(Color4B clearColor) = 0;
    virtual void endFrame() = 0;

    // A solid quad, corners in design points (counter-clockwise from bottom left).
    virtual void fillQuad(const Vec2 corners[4], Color4B color) = 0;

    // Scissor clipping by a design-space rectangle; nested clips intersect.
    virtual void pushClip(const Rect& designRect) = 0;
    virtual void popClip() = 0;

    // Draw calls issued since beginFrame, for benchmarks.
    virtual int drawCallCount() const = 0;
};

}  // namespace engine
