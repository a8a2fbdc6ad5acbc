#include "engine/scene/HiddenDraws.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Blends under which an opaque source leaves only itself.
bool sourceReplaces(BlendFunc blend) {
    const bool byAlpha = blend.src == BlendFactor::SrcAlpha || blend.src == BlendFactor::One;
    const bool dropsBelow =
        blend.dst == BlendFactor::OneMinusSrcAlpha || blend.dst == BlendFactor::Zero;
    return byAlpha && dropsBelow;
}

// An upright rectangle (in either corner order) holding all of `area`.
bool coversArea(const Vec2 c[4], const Rect& area) {
    const bool upright =
        (c[0].x == c[3].x && c[1].x == c[2].x && c[0].y == c[1].y && c[2].y == c[3].y) ||
        (c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y);
    if (!upright) return false;
    const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    const float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    const float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return minX <= area.minX() && maxX >= area.maxX() && minY <= area.minY() && maxY >= area.maxY();
}

// Records where the draws to the screen go, and the last one that covers.
class CoverFinder : public Renderer {
  public:
    CoverFinder(Renderer& real, const Rect& area) : real_(real), area_(area) {}

    // The last candidate whose picture is opaque covers: asked from the top
    // down, since asking may wait for a picture's pixels.
    int hiddenDraws() const {
        for (auto it = candidates_.rbegin(); it != candidates_.rend(); ++it) {
            if (!it->second || it->second->isOpaque()) return it->first;
        }
        return 0;
    }

    void setViewport(Size, Size, Rect) override {}
    void beginFrame(Color4B) override {}
    void endFrame() override {}
    int drawCallCount() const override { return screenDraws_; }

    Ptr<Texture> createTexture(const Image& image) override { return real_.createTexture(image); }
    Ptr<Texture> loadTexture(const std::string& path) override { return real_.loadTexture(path); }
    Ptr<Texture> createRenderTarget(int w, int h) override {
        return real_.createRenderTarget(w, h);
    }

    void fillQuad(const Vec2 corners[4], Color4B color) override {
        note(color.a == 255 && coversArea(corners, area_), nullptr);
    }
    void drawQuad(Texture* texture, const TexturedQuad& quad, BlendFunc blend) override {
        note(texture && quad.color.a == 255 && sourceReplaces(blend) &&
                 coversArea(quad.corners, area_),
             texture);
    }
    void drawTriangles(Texture*, const Vertex*, int, const int*, int, BlendFunc) override {
        note(false, nullptr);
    }
    // Nodes that draw differently by this (ClipOutside) walk as they will be drawn.
    bool clipsExactly() const override { return real_.clipsExactly(); }
    void pushClip(const Rect&) override { ++clips_; }
    void popClip() override { clips_ = std::max(0, clips_ - 1); }
    void beginTarget(Texture*, float, bool, Color4B) override { ++targets_; }
    void endTarget() override { targets_ = std::max(0, targets_ - 1); }

    int lineHeight(const FontFace& face) override { return real_.lineHeight(face); }
    int textWidth(const FontFace& face, std::string_view utf8) override {
        return real_.textWidth(face, utf8);
    }
    bool rasterizeText(const FontFace& face, std::string_view utf8, Image& out) override {
        return real_.rasterizeText(face, utf8, out);
    }
    bool readPixels(Image&) override { return false; }
    bool savePng(const std::string&) override { return false; }

  private:
    // Only unclipped draws to the screen can cover it; one with a picture
    // does if the picture is opaque.
    void note(bool covers, Texture* picture) {
        if (targets_ > 0) return;
        if (clips_ == 0 && covers) candidates_.emplace_back(screenDraws_, picture);
        ++screenDraws_;
    }

    Renderer& real_;
    Rect area_;
    int screenDraws_ = 0;
    std::vector<std::pair<int, Texture*>> candidates_;  // draw index, picture
    int clips_ = 0;
    int targets_ = 0;
};

}  // namespace

int HiddenDraws::count(Node& scene, Renderer& renderer, const Rect& designArea) {
    CoverFinder finder(renderer, designArea);
    scene.visit(finder, RenderState{});
    return finder.hiddenDraws();
}

}  // namespace engine
