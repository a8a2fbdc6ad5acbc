#pragma once
// The Renderer over an SDL_Renderer: the window's (accelerated when there is
// one) and the offscreen software one used headless. Consecutive draws with
// the same texture and blend are gathered into one SDL_RenderGeometry call.
// On SDL's software renderer an untinted, opaque rotated quad costs about
// three times more through geometry than through SDL_RenderCopyEx, so there
// such sprites go through RenderCopyEx; tinted or faded ones (where the copy
// is the dearer path) stay batched (bench_render). Upright rectangles of
// whole texels are copied there too, which is exact where triangles resample.
// Blend pairs SDL has no mode for on this renderer are composited on the CPU
// (slow, only the shine sprite uses them).
//
// Its parts live beside it: how a quad lies on the output (QuadMapping, worked
// out once per quad for every path), PNG files (PngFiles), the CPU blend
// (CpuBlend), blend modes (SdlBlendModes) and the letterbox bars (LetterboxBorders).

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/backend/sdl/LetterboxBorders.h"

namespace engine {

class ImageDecodeQueue;
struct QuadMapping;
class SdlFontCache;
class SdlTexture;

class SdlRenderer : public Renderer {
  public:
    // How rotated textured quads are sent; Auto picks per renderer.
    enum class RotatedPath { Auto, Geometry, CopyEx };

    // Takes ownership of the SDL renderer.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    bool isSoftware() const { return software_; }
    void setRotatedPath(RotatedPath path) { rotatedPath_ = path; }
    // The texture behind an engine texture made by this renderer, or null;
    // one whose file was still being decoded is made now.
    SDL_Texture* sdlTexture(Texture* texture);
    // After the device was lost: frees the old SDL renderer, takes the one
    // `create` makes in its place, and makes every texture again in it (from
    // its file, from the pixels it was made of, or, a render target, empty).
    // The engine textures stay the same objects, so every sprite keeps its
    // own. False when the renderer or some texture could not be made.
    bool rebuild(const std::function<SDL_Renderer*()>& create);

    void setViewport(Size designSize, Size pixelSize, Rect pixelViewport) override;
    void beginFrame(Color4B clearColor) override;
    void endFrame() override;
    void fillBorders(Texture* pattern) override;
    int drawCallCount() const override { return drawCalls_; }
    bool hasUnsettledPictures() const override { return unsettled_ > 0; }
    void skipScreenDraws(int count) override { skipDraws_ = count; }

    Ptr<Texture> createTexture(const Image& image) override;
    Ptr<Texture> loadTexture(const std::string& path) override;
    Ptr<Texture> loadTextureLater(const std::string& path) override;
    bool decodeImage(const std::string& path, Image& out) override;
    void endDecodeThread() override;
    Ptr<Texture> createRenderTarget(int pixelWidth, int pixelHeight) override;

    void fillQuad(const Vec2 corners[4], Color4B color) override;
    void drawQuad(Texture* texture, const TexturedQuad& quad, BlendFunc blend) override;
    void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount, BlendFunc blend) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;
    // Software copies of a clipped picture sample it differently.
    bool clipsExactly() const override { return !software_; }

    void beginTarget(Texture* target, float pointsToPixels, bool clear,
                     Color4B clearColor) override;
    void endTarget() override;

    int lineHeight(const FontFace& face) override;
    int textWidth(const FontFace& face, std::string_view utf8) override;
    bool rasterizeText(const FontFace& face, std::string_view utf8, Image& out) override;

    bool readPixels(Image& out) override;
    bool savePng(const std::string& path) override;
    bool encodePng(std::string& png) override;

  protected:
    // Frees every texture and the SDL renderer; subclasses that own the
    // renderer's surface call it before freeing the surface.
    void release();

  private:
    friend class SdlTexture;

    // Design points to pixels for the current output.
    struct Mapping {
        float scale = 1;
        float offsetX = 0, offsetY = 0;
        float designHeight = 0;
        bool flipY = true;
        SDL_FPoint apply(Vec2 p) const {
            return {offsetX + p.x * scale,
                    flipY ? offsetY + (designHeight - p.y) * scale : offsetY + p.y * scale};
        }
    };
    // One output being drawn to: the screen or a render target.
    struct Output {
        SDL_Texture* target = nullptr;
        Mapping mapping;
        std::vector<SDL_Rect> clips;  // clips.front() is the whole output area
    };
    // How a blend pair is realised on this renderer.
    struct BlendPlan {
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        bool onCpu = false;
    };

    BlendPlan planBlend(BlendFunc blend);
    void appendToBatch(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount);
    void flush();
    bool tryCopyEx(SDL_Texture* texture, const QuadMapping& mapping, const SDL_Vertex v[4],
                   SDL_BlendMode mode);
    bool tryStraightCopy(SDL_Texture* texture, const Texture& engineTexture,
                         const QuadMapping& mapping, const SDL_Vertex v[4], SDL_BlendMode mode);
    // Around one SDL copy of `texture`: what is batched goes first, and the
    // tint, opacity and blend apply to this copy alone.
    void beginCopy(SDL_Texture* texture, const SDL_Color& tint, SDL_BlendMode mode);
    void endCopy(SDL_Texture* texture);
    void keepQuarterTurnsAsTriangles(std::vector<SDL_Vertex>& vertices, const int* indices,
                                     int indexCount, const Texture& texture);
    void compositeOnCpu(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                        const int* indices, int indexCount, BlendFunc blend);
    void applyClip();
    void adopt(SDL_Renderer* renderer);
    SDL_Texture* makeHandle(const Image& image);
    // An empty, transparent render target.
    SDL_Texture* makeTarget(int pixelWidth, int pixelHeight);
    SDL_Texture* remake(const SdlTexture& texture);
    // Gives a texture loaded later its pixels, waiting for them if need be.
    void settle(SdlTexture& texture);
    // Settles every texture whose pixels a helper has finished.
    void settleDecoded();
    Output& output() { return outputs_.back(); }
    // Counts a draw to the screen off the ones to leave out.
    bool skipsThisDraw();
    void forget(SdlTexture* texture);

    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    RotatedPath rotatedPath_ = RotatedPath::Auto;
    std::unique_ptr<SdlFontCache> fonts_;
    std::unique_ptr<ImageDecodeQueue> decoding_;
    std::unordered_set<SdlTexture*> textures_;
    std::vector<std::pair<BlendFunc, BlendPlan>> blendPlans_;

    Mapping screenMapping_;
    SDL_Rect screenArea_{0, 0, 0, 0};
    SDL_Color clearColor_{0, 0, 0, 255};  // of the frame being drawn
    LetterboxCache borders_;
    std::vector<Output> outputs_;

    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchMode_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    int drawCalls_ = 0;
    int skipDraws_ = 0;
    int unsettled_ = 0;  // textures loaded later, not drawn yet
};

}  // namespace engine
