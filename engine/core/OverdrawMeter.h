#pragma once
// A renderer that hands every call on to another and counts the pixels each
// draw covers, its shape clipped the way the output clips it: how many times
// a frame writes each pixel it shows (its overdraw) and where those writes
// go. Draws a renderer leaves out (alpha 0 under a blend that keeps what is
// there, draws under a later opaque cover) are left out of the count too.

#include <vector>

#include "engine/backend/Renderer.h"

namespace engine {

class OverdrawMeter : public Renderer {
  public:
    // Pixels one frame wrote, by kind. The screen's are the clear, the
    // letterbox borders (at least their own area), opaque pictures at full
    // opacity (copied), and everything else (blended); render targets
    // (cleared or drawn into) are counted apart, since they are not shown.
    struct Frame {
        double outputPixels = 0;  // the size of the screen
        double cleared = 0, borders = 0, opaque = 0, blended = 0;
        double intoTargets = 0;
        int screenDraws = 0;
        double screenWrites() const { return cleared + borders + opaque + blended; }
        // Pixels written to the screen per pixel of it.
        double overdraw() const { return outputPixels > 0 ? screenWrites() / outputPixels : 0; }
    };

    explicit OverdrawMeter(Renderer& inner) : inner_(inner) {}

    // Every frame drawn (beginFrame to endFrame) since this meter was made.
    const std::vector<Frame>& frames() const { return frames_; }

    void setViewport(Size designSize, Size pixelSize, Rect pixelViewport) override;
    void beginFrame(Color4B clearColor) override;
    void endFrame() override;
    void fillBorders(Texture* pattern) override;
    int drawCallCount() const override { return inner_.drawCallCount(); }
    bool hasUnsettledPictures() const override { return inner_.hasUnsettledPictures(); }
    void skipScreenDraws(int count) override;

    Ptr<Texture> createTexture(const Image& image) override { return inner_.createTexture(image); }
    Ptr<Texture> loadTexture(const std::string& path) override { return inner_.loadTexture(path); }
    bool decodeImage(const std::string& path, Image& out) override {
        return inner_.decodeImage(path, out);
    }
    Ptr<Texture> loadTextureLater(const std::string& path) override {
        return inner_.loadTextureLater(path);
    }
    void endDecodeThread() override { inner_.endDecodeThread(); }
    Ptr<Texture> createRenderTarget(int pixelWidth, int pixelHeight) override {
        return inner_.createRenderTarget(pixelWidth, pixelHeight);
    }

    void fillQuad(const Vec2 corners[4], Color4B color) override;
    void drawQuad(Texture* texture, const TexturedQuad& quad, BlendFunc blend) override;
    void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount, BlendFunc blend) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    bool clipsExactly() const override { return inner_.clipsExactly(); }

    void beginTarget(Texture* target, float pointsToPixels, bool clear,
                     Color4B clearColor) override;
    void endTarget() override;

    int lineHeight(const FontFace& face) override { return inner_.lineHeight(face); }
    int textWidth(const FontFace& face, std::string_view utf8) override {
        return inner_.textWidth(face, utf8);
    }
    bool rasterizeText(const FontFace& face, std::string_view utf8, Image& out) override {
        return inner_.rasterizeText(face, utf8, out);
    }

    bool readPixels(Image& out) override { return inner_.readPixels(out); }
    bool savePng(const std::string& path) override { return inner_.savePng(path); }
    bool encodePng(std::string& png) override { return inner_.encodePng(png); }

  private:
    // Pixel rectangle, right and bottom edges excluded.
    struct Box {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float area() const { return x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) : 0; }
    };
    // Design points to pixels, and the clips, of one output.
    struct Output {
        bool screen = true;
        float scale = 1, offsetX = 0, offsetY = 0, designHeight = 0;
        std::vector<Box> clips;  // clips.front() is the whole output
        Vec2 toPixels(Vec2 p) const;
    };

    Output screenOutput() const;
    // Whether the next draw is one the renderer leaves out (see skipScreenDraws).
    bool skipped();
    // The pixels of a convex polygon (in design points) inside the current clip.
    double coveredPixels(const Vec2* points, int count) const;
    void add(double pixels, bool opaque);
    Output& output() { return outputs_.back(); }

    Renderer& inner_;
    Size designSize_;
    Size pixelSize_;
    Rect pixelViewport_;
    Box viewport_;  // rounded to whole pixels, as the renderers clip
    std::vector<Output> outputs_;
    std::vector<Frame> frames_;
    Frame frame_;
    int skip_ = 0;
};

}  // namespace engine
