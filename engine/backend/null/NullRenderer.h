#pragma once
// A renderer that draws nothing, for logic tests and the headless loop when no
// pixels are wanted. It still counts what it was asked to draw, reads PNG
// sizes so sprites get their real content sizes, and measures text with a
// fixed advance so label layout is deterministic.

#include <vector>

#include "engine/backend/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
  public:
    void setViewport(Size designSize, Size pixelSize, Rect pixelViewport) override;
    void beginFrame(Color4B clearColor) override { drawCalls_ = 0; }
    void endFrame() override { ++frames_; }
    int drawCallCount() const override { return drawCalls_; }

    Ptr<Texture> createTexture(const Image& image) override;
    Ptr<Texture> loadTexture(const std::string& path) override;
    Ptr<Texture> createRenderTarget(int pixelWidth, int pixelHeight) override;

    void fillQuad(const Vec2 corners[4], Color4B color) override { ++drawCalls_; }
    void drawQuad(Texture* texture, const TexturedQuad& quad, BlendFunc blend) override {
        ++drawCalls_;
    }
    void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount, BlendFunc blend) override {
        ++drawCalls_;
    }
    void pushClip(const Rect& designRect) override { clips_.push_back(designRect); }
    void popClip() override {
        if (!clips_.empty()) clips_.pop_back();
    }

    void beginTarget(Texture* target, float pointsToPixels, bool clear,
                     Color4B clearColor) override {
        ++targetDepth_;
    }
    void endTarget() override {
        if (targetDepth_ > 0) --targetDepth_;
    }

    int lineHeight(const FontFace& face) override { return face.pixelSize; }
    int textWidth(const FontFace& face, std::string_view utf8) override;
    bool rasterizeText(const FontFace& face, std::string_view utf8, Image& out) override;

    bool readPixels(Image& out) override { return false; }
    bool savePng(const std::string& path) override { return false; }

    int framesDrawn() const { return frames_; }
    Rect viewport() const { return viewport_; }
    int clipDepth() const { return static_cast<int>(clips_.size()); }

  private:
    std::vector<Rect> clips_;
    Rect viewport_;
    int drawCalls_ = 0;
    int frames_ = 0;
    int targetDepth_ = 0;
};

}  // namespace engine
