#pragma once
// A renderer that draws nothing, for logic tests and the headless loop when no
// pixels are wanted. It still counts what it was asked to draw.

#include <vector>

#include "engine/backend/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
  public:
    void setViewport(Size designSize, Size pixelSize, Rect pixelViewport) override;
    void beginFrame(Color4B clearColor) override { drawCalls_ = 0; }
    void endFrame() override { ++frames_; }
    void fillQuad(const Vec2 corners[4], Color4B color) override { ++drawCalls_; }
    void pushClip(const Rect& designRect) override { clips_.push_back(designRect); }
    void popClip() override {
        if (!clips_.empty()) clips_.pop_back();
    }
    int drawCallCount() const override { return drawCalls_; }

    int framesDrawn() const { return frames_; }
    Rect viewport() const { return viewport_; }

  private:
    std::vector<Rect> clips_;
    Rect viewport_;
    int drawCalls_ = 0;
    int frames_ = 0;
};

}  // namespace engine
