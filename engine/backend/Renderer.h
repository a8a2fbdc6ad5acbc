#pragma once
// What every renderer implements: the SDL window renderer, the SDL software
// renderer used headless, and the null renderer of logic tests. Nodes draw in
// design points through the current transform; the renderer maps design
// points to pixels (uniform scale plus letterbox offset, y flipped) and
// merges consecutive draws that share texture and blend into one call where
// it can. Textures and text rasterising live here too, because both belong to
// the backend that shows them.

#include <string>
#include <string_view>

#include "engine/backend/BlendFunc.h"
#include "engine/backend/Image.h"
#include "engine/backend/Texture.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// One corner of a textured triangle: design point, texture coordinate (0..1,
// origin top left of the texture's rows) and colour (tint and opacity).
struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color4B color;
};

// A sprite's rectangle: corners counter-clockwise from the image's bottom left,
// as shown (after flips and atlas rotation).
struct TexturedQuad {
    Vec2 corners[4];
    Vec2 texCoords[4];
    Color4B color;
};

// A TTF face at a pixel size; the file is an absolute path.
struct FontFace {
    std::string file;
    int pixelSize = 12;
    bool bold = false;
    bool operator==(const FontFace&) const = default;
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    // --- frame ---
    // Where the design area lands in the output, in pixels (letterboxed).
    virtual void setViewport(Size designSize, Size pixelSize, Rect pixelViewport) = 0;
    // Clears the whole output (borders included) and starts counting draw calls.
    virtual void beginFrame(Color4B clearColor) = 0;
    // Sends whatever is still batched.
    virtual void endFrame() = 0;
    // Covers the letterbox borders around the design area with `pattern`, tiled at the
    // design scale and darkened toward the design area (nothing when there are none).
    virtual void fillBorders(Texture* pattern) { (void)pattern; }
    // Draw calls issued since beginFrame, for benchmarks.
    virtual int drawCallCount() const = 0;
    // Whether some picture loaded later has not been drawn yet: a frame then
    // looks for draws it may leave out (see skipScreenDraws).
    virtual bool hasUnsettledPictures() const { return false; }
    // The next `count` draws to the screen (not into render targets) lie under
    // a later opaque one and may be left out; until the next beginFrame.
    virtual void skipScreenDraws(int count) { (void)count; }

    // --- textures ---
    // Null (and one log line) when the pixels cannot become a texture.
    virtual Ptr<Texture> createTexture(const Image& image) = 0;
    // A PNG file by absolute path; null and one log line when missing or bad.
    virtual Ptr<Texture> loadTexture(const std::string& path) = 0;
    // A PNG file's pixels, for createTexture; safe to call from several
    // threads at once, and silent. False when the file is missing or bad, and
    // from renderers that keep no pixels (they load on the main thread).
    virtual bool decodeImage(const std::string& path, Image& out) { return false; }
    // A PNG file by absolute path, its size read from the file at once and its
    // pixels decoded in the background; it is complete whenever it is drawn
    // (the first draw waits for them if need be). Null when the file cannot
    // be read, and from renderers that keep no pixels: then loadTexture.
    virtual Ptr<Texture> loadTextureLater(const std::string& path) { return nullptr; }
    // Called on a helper thread that has decoded images, before it ends: frees
    // what the drawing library keeps per thread (an error text, say).
    virtual void endDecodeThread() {}
    // An empty, transparent texture nodes can be drawn into.
    virtual Ptr<Texture> createRenderTarget(int pixelWidth, int pixelHeight) = 0;

    // --- drawing ---
    // A solid quad, corners in design points (counter-clockwise from bottom left).
    virtual void fillQuad(const Vec2 corners[4], Color4B color) = 0;
    virtual void drawQuad(Texture* texture, const TexturedQuad& quad, BlendFunc blend) = 0;
    // Indexed triangles; a null texture draws vertex colours only.
    virtual void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendFunc blend) = 0;

    // Scissor clipping by a design-space rectangle; nested clips intersect.
    virtual void pushClip(const Rect& designRect) = 0;
    virtual void popClip() = 0;
    // Whether a draw shows, inside a clip, exactly the pixels it shows unclipped
    // (false where a clip changes how a picture is sampled).
    virtual bool clipsExactly() const { return true; }

    // --- render targets ---
    // Until endTarget, draws go into `target`: design point (x, y) lands on
    // pixel (x, y) × pointsToPixels, rows bottom-up. Targets nest.
    virtual void beginTarget(Texture* target, float pointsToPixels, bool clear,
                             Color4B clearColor) = 0;
    virtual void endTarget() = 0;

    // --- text ---
    virtual int lineHeight(const FontFace& face) = 0;
    virtual int textWidth(const FontFace& face, std::string_view utf8) = 0;
    // One line of white glyphs whose alpha is their coverage; false if the font
    // cannot be opened.
    virtual bool rasterizeText(const FontFace& face, std::string_view utf8, Image& out) = 0;

    // --- pixels ---
    // The output as drawn so far (call after endFrame, before presenting).
    virtual bool readPixels(Image& out) = 0;
    virtual bool savePng(const std::string& path) = 0;
    // The output as PNG bytes, for a caller that writes the file itself; false
    // when this renderer keeps no pixels.
    virtual bool encodePng(std::string& png) { return false; }
};

}  // namespace engine
