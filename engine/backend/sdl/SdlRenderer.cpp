#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/backend/sdl/CpuBlend.h"
#include "engine/backend/sdl/ImageDecodeQueue.h"
#include "engine/backend/sdl/LetterboxBorders.h"
#include "engine/backend/sdl/PngFiles.h"
#include "engine/backend/sdl/QuadMapping.h"
#include "engine/backend/sdl/SdlBlendModes.h"
#include "engine/backend/sdl/SdlFontCache.h"
#include "engine/backend/sdl/SdlTexture.h"
#include "engine/base/Log.h"
#include "engine/platform/FileWrite.h"

namespace engine {

namespace {

// Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must come in order
// around the quad.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Most images with alpha show it within their first rows, so the scan is short.
bool allOpaque(const Image& image) {
    // Alpha is byte 3 of each 4-byte texel. A single value below 255 settles the answer; an image
    // without pixels counts as opaque.
    for (size_t i = 3; i < image.rgba.size(); i += 4) {
        if (image.rgba[i] != 255) return false;
    }
    return true;
}

// Under a blend that weighs the source by its alpha and keeps or adds to what
// is there, a source of alpha 0 leaves every pixel as it was.
bool transparentChangesNothing(BlendFunc blend) {
    // One as the source factor does not qualify: it would add the source's colour even at alpha 0.
    return blend.src == BlendFactor::SrcAlpha &&
           (blend.dst == BlendFactor::OneMinusSrcAlpha || blend.dst == BlendFactor::One);
}

// Triangles that cannot change a pixel: all of alpha 0 under such a blend,
// or each one flat along an axis (a node scaled to 0 one way), covering none.
bool drawsNothing(BlendFunc blend, const SDL_Vertex* v, int vertexCount, const int* indices,
                  int indexCount) {
    // Vertex alpha multiplies the texture's alpha and is interpolated between corners, so zeros at
    // all corners mean zero across each triangle.
    if (transparentChangesNothing(blend) &&
        std::all_of(v, v + vertexCount, [](const SDL_Vertex& p) { return p.color.a == 0; })) {
        return true;
    }
    // One or two leftover indices are ignored. The first triangle that is not flat ends the
    // search.
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const SDL_FPoint a = v[indices[i]].position, b = v[indices[i + 1]].position,
                         c = v[indices[i + 2]].position;
        // The comparison is exact, so a nearly flat triangle, or one collapsed along a slanted
        // line, still counts as drawable and merely costs a draw.
        const bool flat = (a.x == b.x && b.x == c.x) || (a.y == b.y && b.y == c.y);
        if (!flat) return false;
    }
    return true;
}

SDL_Color sdlColor(Color4B c) {
    return {c.r, c.g, c.b, c.a};
}

// Rectangles that do not overlap give one at a's corner without size, so callers need only test w
// and h: x from 0 to 10 against 20 to 30 yields x 0 and w 0.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &r)) r = {a.x, a.y, 0, 0};
    return r;
}

// The cast checks nothing, so the texture must be null or an SdlTexture; sdlTexture compares its
// owner afterwards.
SdlTexture* asSdl(Texture* texture) {
    return static_cast<SdlTexture*>(texture);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : fonts_(std::make_unique<SdlFontCache>()) {
    // Once here, so decoding threads later find the PNG loader ready.
    initPngDecoding();
    adopt(renderer);
}

// Shared by the constructor and rebuild. It sets a viewport in which one design point is one
// pixel: an 800x600 output gives the scale 800 / 800 = 1 and no offset. After a rebuild this
// replaces the viewport set before. software_ later selects the copy paths that only the software
// renderer needs.
void SdlRenderer::adopt(SDL_Renderer* renderer) {
    renderer_ = renderer;
    software_ = false;
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    setViewport({static_cast<float>(w), static_cast<float>(h)},
                {static_cast<float>(w), static_cast<float>(h)},
                {0, 0, static_cast<float>(w), static_cast<float>(h)});
}

bool SdlRenderer::rebuild(const std::function<SDL_Renderer*()>& create) {
    // Nothing batched or targeted survives the old device.
    batchTexture_ = nullptr;
    batchVertices_.clear();
    batchIndices_.clear();
    outputs_.clear();
    blendPlans_.clear();
    for (SdlTexture* texture : textures_) texture->replaceHandle(nullptr);
    borders_.drop();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    adopt(create());
    if (!renderer_) {
        ENGINE_LOG_ERROR("cannot make the renderer again: %s", SDL_GetError());
        return false;
    }
    bool all = true;
    for (SdlTexture* texture : textures_) {
        // Still decoding: made in the new device when first drawn.
        if (texture->pendingPixels()) continue;
        texture->replaceHandle(remake(*texture));
        all = all && texture->handle();
    }
    ENGINE_LOG_INFO("rendering device rebuilt: %zu textures%s", textures_.size(),
                    all ? "" : ", some lost");
    return all;
}

// Tries the sources in order: a render target comes back transparent, its drawing lost; a texture
// with a path is decoded again from its file; the rest are made from the pixels createTexture
// kept.
SDL_Texture* SdlRenderer::remake(const SdlTexture& texture) {
    if (texture.isRenderTarget()) return makeTarget(texture.pixelWidth(), texture.pixelHeight());
    if (!texture.path().empty()) {
        Image image;
        if (!decodeImage(texture.path(), image)) return nullptr;
        return makeHandle(image);
    }
    return makeHandle(texture.sourcePixels());
}

SdlRenderer::~SdlRenderer() {
    release();
}

void SdlRenderer::release() {
    decoding_.reset();
    unsettled_ = 0;
    for (SdlTexture* texture : textures_) texture->detach();
    textures_.clear();
    fonts_.reset();
    borders_.drop();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

// Every draw turns its engine texture into an SDL one here. The result is null for no texture, for
// one owned by another renderer and for one whose pixels could not be made. A picture still being
// decoded is settled on this first use.
SDL_Texture* SdlRenderer::sdlTexture(Texture* texture) {
    auto* t = asSdl(texture);
    if (!t || t->owner() != this) return nullptr;
    if (t->pendingPixels()) settle(*t);
    return t->handle();
}

void SdlRenderer::settle(SdlTexture& texture) {
    // This copy of the shared pointer keeps the job alive once the texture lets go of it on the
    // next line.
    std::shared_ptr<ImageDecodeQueue::Job> job = texture.pendingPixels();
    texture.setPendingPixels(nullptr);
    // The pending state ends before the outcome is known, so a bad image is reported once and
    // later draws just find a null handle.
    --unsettled_;
    Image image;
    if (!decoding_ || !decoding_->take(job, image)) {
        ENGINE_LOG_WARN("cannot load image %s: it does not decode", texture.path().c_str());
        return;
    }
    // The texture has had the size from the PNG header since it was made, and layouts may already
    // rest on it, so pixels of another size are refused.
    if (image.width != texture.pixelWidth() || image.height != texture.pixelHeight()) {
        ENGINE_LOG_WARN("cannot load image %s: it changed while it was read",
                        texture.path().c_str());
        return;
    }
    texture.replaceHandle(makeHandle(image));
    texture.setOpaque(allOpaque(image));
}

// A texture still pending also gives up its job and its place in unsettled_; otherwise beginFrame
// would go on searching for a picture that no longer exists.
void SdlRenderer::forget(SdlTexture* texture) {
    if (texture->pendingPixels()) {
        --unsettled_;
        if (decoding_) decoding_->drop(texture->pendingPixels());
    }
    textures_.erase(texture);
}

// ---------------------------------------------------------------- frame

void SdlRenderer::setViewport(Size designSize, Size pixelSize, Rect pixelViewport) {
    // One scale serves both axes and comes from the widths: a viewport 960 wide for a design 480
    // wide gives 2. A design width of 0 falls back to 1 instead of dividing by zero.
    screenMapping_.scale =
        designSize.width > 0 ? pixelViewport.size.width / designSize.width : 1.0f;
    screenMapping_.offsetX = pixelViewport.minX();
    screenMapping_.offsetY = pixelViewport.minY();
    screenMapping_.designHeight = designSize.height;
    screenMapping_.flipY = true;
    // Nothing drawn may spill onto the letterbox borders.
    int x0 = static_cast<int>(std::lround(pixelViewport.minX()));
    int y0 = static_cast<int>(std::lround(pixelViewport.minY()));
    int x1 = static_cast<int>(std::lround(pixelViewport.maxX()));
    int y1 = static_cast<int>(std::lround(pixelViewport.maxY()));
    // The size is the difference of the rounded edges, so areas that share an edge meet without a
    // gap: from 10.4 to 20.6 gives 10 and 21, a width of 11, where rounding the width 10.2 would
    // give 10.
    screenArea_ = {x0, y0, x1 - x0, y1 - y0};
}

void SdlRenderer::beginFrame(Color4B clearColor) {
    outputs_.clear();
    outputs_.push_back({nullptr, screenMapping_, {screenArea_}});
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer_);
    clearColor_ = {clearColor.r, clearColor.g, clearColor.b, clearColor.a};
    drawCalls_ = 0;
    skipDraws_ = 0;
    applyClip();
    if (unsettled_ > 0) settleDecoded();
}

void SdlRenderer::settleDecoded() {
    // Pictures the helpers have finished become textures now, drawn or not,
    // so a screen that never shows some of them stops looking for hidden
    // draws once the helpers are done. A file that did not decode waits for
    // its first draw, which reports it.
    for (SdlTexture* texture : textures_) {
        // settle changes the texture and the counter but not textures_, so the loop's iterator
        // stays valid.
        if (texture->pendingPixels() && decoding_ &&
            decoding_->decodedWell(texture->pendingPixels()))
            settle(*texture);
    }
}

// Each draw method asks this first, so one call uses up one skip. Draws into a render target are
// neither skipped nor counted, since outputs_ then holds more than the screen.
bool SdlRenderer::skipsThisDraw() {
    if (skipDraws_ <= 0 || outputs_.size() > 1) return false;
    --skipDraws_;
    return true;
}

// The last batch is still in memory here and has to reach SDL before the frame is presented.
void SdlRenderer::endFrame() {
    flush();
}

void SdlRenderer::fillBorders(Texture* pattern) {
    SDL_Texture* tile = sdlTexture(pattern);
    if (!tile) return;
    flush();
    // Copying the cached bars spares the software renderer a scaled copy per
    // tile; an accelerated one (Mesa's software rasteriser under Xvfb
    // measured) draws the tiles faster than it copies the cache.
    if (software_) {
        borders_.fill(renderer_, tile, pattern->pixelWidth(), pattern->pixelHeight(), screenArea_,
                      screenMapping_.scale, clearColor_);
    } else {
        fillLetterboxBorders(renderer_, tile, pattern->pixelWidth(), pattern->pixelHeight(),
                             screenArea_, screenMapping_.scale);
    }
    applyClip();
}

// ------------------------------------------------------------- textures

SDL_Texture* SdlRenderer::makeHandle(const Image& image) {
    // An image without pixels fails silently, a refusal by SDL is logged, and both give null.
    if (image.empty()) return nullptr;
    SDL_Texture* handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!handle) {
        ENGINE_LOG_WARN("cannot create a %dx%d texture: %s", image.width, image.height,
                        SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(handle, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    return handle;
}

SDL_Texture* SdlRenderer::makeTarget(int pixelWidth, int pixelHeight) {
    SDL_Texture* handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_TARGET, pixelWidth, pixelHeight);
    if (!handle) {
        ENGINE_LOG_WARN("cannot create a %dx%d render target: %s", pixelWidth, pixelHeight,
                        SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    // Start transparent: a new target's pixels are otherwise undefined.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // Done while the old target is still bound: the batched triangles were meant for it and would
    // otherwise land in the new texture.
    flush();
    SDL_SetRenderTarget(renderer_, handle);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    // A target can be made before the first frame, when there is no output whose clip could be
    // restored.
    if (!outputs_.empty()) applyClip();
    return handle;
}

Ptr<Texture> SdlRenderer::createTexture(const Image& image) {
    SDL_Texture* handle = makeHandle(image);
    if (!handle) return nullptr;
    auto* texture = new SdlTexture(this, handle, image.width, image.height, false);
    texture->setOpaque(allOpaque(image));
    // Kept to make it again if the device is lost.
    texture->keepSourcePixels(image);
    // The set holds a plain pointer that does not keep the texture alive, so forget has to take it
    // out before the object goes.
    textures_.insert(texture);
    return Ptr<Texture>::adopt(texture);
}

// Uses no member, so a helper thread may call it.
bool SdlRenderer::decodeImage(const std::string& path, Image& image) {
    return decodePng(path, image);
}

void SdlRenderer::endDecodeThread() {
    // SDL frees a thread's own storage only for the threads it starts itself.
    SDL_TLSCleanup();
}

Ptr<Texture> SdlRenderer::loadTexture(const std::string& path) {
    Image image;
    if (!decodeImage(path, image)) {
        ENGINE_LOG_WARN("cannot load image %s: %s", path.c_str(), pngError());
        return nullptr;
    }
    SDL_Texture* handle = makeHandle(image);
    if (!handle) return nullptr;
    // Made again from its file, so its pixels need not be kept.
    auto* texture = new SdlTexture(this, handle, image.width, image.height, false);
    texture->setOpaque(allOpaque(image));
    texture->setPath(path);
    textures_.insert(texture);
    return Ptr<Texture>::adopt(texture);
}

// Reads only the PNG header now, so the texture knows its size at once, and queues the decoding.
// The handle stays null until sdlTexture or settleDecoded settles the texture. A file that cannot
// be read or is no PNG gives null without a log line.
Ptr<Texture> SdlRenderer::loadTextureLater(const std::string& path) {
    int width = 0, height = 0;
    if (!readPngSize(path, width, height)) return nullptr;
    if (!decoding_) {
        decoding_ = std::make_unique<ImageDecodeQueue>(decodePng, [] { SDL_TLSCleanup(); });
    }
    auto* texture = new SdlTexture(this, nullptr, width, height, false);
    texture->setPath(path);
    texture->setPendingPixels(decoding_->add(path));
    // Taken back exactly once, by settle or by forget, since each looks for pending pixels and
    // settle clears them. beginFrame searches for finished pictures only while this is above 0.
    ++unsettled_;
    textures_.insert(texture);
    return Ptr<Texture>::adopt(texture);
}

Ptr<Texture> SdlRenderer::createRenderTarget(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return nullptr;
    SDL_Texture* handle = makeTarget(pixelWidth, pixelHeight);
    if (!handle) return nullptr;
    // The last argument marks a render target: beginTarget accepts no other texture, and remake
    // then knows there are no pixels to restore.
    auto* texture = new SdlTexture(this, handle, pixelWidth, pixelHeight, true);
    textures_.insert(texture);
    return Ptr<Texture>::adopt(texture);
}

// -------------------------------------------------------------- drawing

SdlRenderer::BlendPlan SdlRenderer::planBlend(BlendFunc blend) {
    for (auto& [func, plan] : blendPlans_) {
        if (func == blend) return plan;
    }
    BlendPlan plan;
    if (std::optional<SDL_BlendMode> exact = exactBlendMode(blend)) {
        plan.mode = *exact;
    } else {
        SDL_BlendMode custom = customBlendMode(blend);
        // The renderer tells whether it can do a mode when a texture is given it.
        SDL_Texture* probe =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        bool supported = probe && SDL_SetTextureBlendMode(probe, custom) == 0;
        if (probe) SDL_DestroyTexture(probe);
        if (supported) {
            plan.mode = custom;
        } else if (std::optional<SDL_BlendMode> near = nearBlendMode(blend)) {
            plan.mode = *near;
        } else {
            plan.onCpu = true;
        }
    }
    blendPlans_.emplace_back(blend, plan);
    return plan;
}

void SdlRenderer::fillQuad(const Vec2 corners[4], Color4B color) {
    if (skipsThisDraw()) return;
    const Mapping& m = output().mapping;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {m.apply(corners[i]), sdlColor(color), {0, 0}};
    // Null works as a texture of its own in the batch, so fills in a row share one draw call and
    // the next textured quad flushes them.
    appendToBatch(nullptr, SDL_BLENDMODE_BLEND, v, 4, kQuadIndices, 6);
}

void SdlRenderer::drawQuad(Texture* texture, const TexturedQuad& quad, BlendFunc blend) {
    if (skipsThisDraw()) return;
    const Mapping& m = output().mapping;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = {m.apply(quad.corners[i]),
                sdlColor(quad.color),
                {quad.texCoords[i].x, quad.texCoords[i].y}};
    }
    // Checked first: an unseen image need not be ready.
    if (drawsNothing(blend, v, 4, kQuadIndices, 6)) return;
    SDL_Texture* handle = sdlTexture(texture);
    if (!handle) return;
    BlendPlan plan = planBlend(blend);
    if (plan.onCpu) {
        compositeOnCpu(handle, v, 4, kQuadIndices, 6, blend);
        return;
    }
    // An opaque image at full opacity covers what is under it either way;
    // copying it spares the blend (the ground is a screen of such pixels).
    if (plan.mode == SDL_BLENDMODE_BLEND && quad.color.a == 255 && texture->isOpaque()) {
        plan.mode = SDL_BLENDMODE_NONE;
    }
    // Worked out once, for whichever way the quad goes.
    const QuadMapping mapping = QuadMapping::of(v, static_cast<float>(texture->pixelWidth()),
                                                static_cast<float>(texture->pixelHeight()));
    if (tryCopyEx(handle, mapping, v, plan.mode)) return;
    if (software_ && tryStraightCopy(handle, *texture, mapping, v, plan.mode)) return;
    appendToBatch(handle, plan.mode, v, 4, kQuadIndices, 6);
}

void SdlRenderer::drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendFunc blend) {
    if (skipsThisDraw()) return;
    // The code below takes for granted at least one vertex; compositeOnCpu starts its bounds from
    // vertices[0].
    if (vertexCount <= 0 || indexCount <= 0) return;
    const Mapping& m = output().mapping;
    std::vector<SDL_Vertex> v(vertexCount);
    for (int i = 0; i < vertexCount; ++i) {
        v[i] = {m.apply(vertices[i].position),
                sdlColor(vertices[i].color),
                {vertices[i].texCoord.x, vertices[i].texCoord.y}};
    }
    if (drawsNothing(blend, v.data(), vertexCount, indices, indexCount)) return;
    SDL_Texture* handle = texture ? sdlTexture(texture) : nullptr;
    // No texture at all is a valid request for plain coloured triangles, but a texture without a
    // handle must not turn into white shapes, so nothing is drawn.
    if (texture && !handle) return;
    if (software_ && handle) keepQuarterTurnsAsTriangles(v, indices, indexCount, *texture);
    BlendPlan plan = planBlend(blend);
    if (plan.onCpu && handle) {
        compositeOnCpu(handle, v.data(), vertexCount, indices, indexCount, blend);
        return;
    }
    appendToBatch(handle, plan.mode, v.data(), vertexCount, indices, indexCount);
}

void SdlRenderer::appendToBatch(SDL_Texture* texture, SDL_BlendMode mode,
                                const SDL_Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount) {
    // A batch has one texture and one blend mode. Another pair sends the waiting triangles first,
    // which keeps the drawing order; an empty batch takes on any pair.
    if (!batchVertices_.empty() && (texture != batchTexture_ || mode != batchMode_)) flush();
    batchTexture_ = texture;
    batchMode_ = mode;
    int base = static_cast<int>(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), vertices, vertices + vertexCount);
    // Indices count from the caller's first vertex and are shifted past the ones already waiting:
    // a second quad's 0 1 2 0 2 3 becomes 4 5 6 4 6 7.
    for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
}

void SdlRenderer::flush() {
    // An empty batch sends nothing and does not count as a draw call, so flushing too often costs
    // little.
    if (batchVertices_.empty()) return;
    if (batchTexture_) {
        // SDL_RenderGeometry takes the blend mode from the texture if there is one and from the
        // renderer's draw state otherwise.
        SDL_SetTextureBlendMode(batchTexture_, batchMode_);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, batchMode_);
    }
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(),
                       static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                       static_cast<int>(batchIndices_.size()));
    ++drawCalls_;
    batchVertices_.clear();
    batchIndices_.clear();
}

// The software renderer's rectangle shortcut (see tryCopyEx) would squash
// triangles whose texture is turned a quarter against the screen; moving one
// corner by a hundredth of a pixel keeps them on the triangle path.
void SdlRenderer::keepQuarterTurnsAsTriangles(std::vector<SDL_Vertex>& v, const int* indices,
                                              int indexCount, const Texture& texture) {
    float tw = static_cast<float>(texture.pixelWidth());
    float th = static_cast<float>(texture.pixelHeight());
    for (int i = 0; i + 2 < indexCount; i += 3) {
        SDL_Vertex& a = v[indices[i]];
        const SDL_Vertex& b = v[indices[i + 1]];
        const SDL_Vertex& c = v[indices[i + 2]];
        Vec2 du1{(b.tex_coord.x - a.tex_coord.x) * tw, (b.tex_coord.y - a.tex_coord.y) * th};
        Vec2 du2{(c.tex_coord.x - a.tex_coord.x) * tw, (c.tex_coord.y - a.tex_coord.y) * th};
        Vec2 dp1{b.position.x - a.position.x, b.position.y - a.position.y};
        Vec2 dp2{c.position.x - a.position.x, c.position.y - a.position.y};
        const TextureAxes axes = textureAxes(du1, du2, dp1, dp2);
        if (!axes.valid) continue;
        const Vec2 ex = axes.ex, ey = axes.ey;
        bool quarterTurn =
            std::fabs(ex.x) <= 1e-3f * ex.length() && std::fabs(ey.y) <= 1e-3f * ey.length();
        if (quarterTurn) a.position.x += 0.01f;
    }
}

void SdlRenderer::beginCopy(SDL_Texture* texture, const SDL_Color& tint, SDL_BlendMode mode) {
    flush();
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, mode);
}

void SdlRenderer::endCopy(SDL_Texture* texture) {
    // Geometry batches carry their colour in the vertices.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ++drawCalls_;
}

// A rotated rectangle becomes one RenderCopyEx when the mapping from texture
// axes to pixels is a rotation, scale and flip.
bool SdlRenderer::tryCopyEx(SDL_Texture* texture, const QuadMapping& m, const SDL_Vertex v[4],
                            SDL_BlendMode mode) {
    if (!m.axes.valid) return false;
    constexpr float kTolerance = 1e-3f;
    const float sx = m.scaleX(), sy = m.scaleY();
    if (sx < kTolerance || sy < kTolerance) return true;  // nothing to see
    // Axis-aligned quads are left to the straight copy or the batch.
    if (m.isUpright(kTolerance)) return false;
    // SDL's software renderer turns screen-aligned geometry quads into plain
    // copies and loses a quarter turn of the texture (atlas frames stored
    // rotated), so those must be copied here.
    const bool quarterTurn = m.isQuarterTurn(kTolerance);
    // Measured on the software renderer: an unmodulated rotated copy is about
    // three times cheaper than geometry, a tinted or faded one about a fifth dearer.
    const SDL_Color& tint = v[0].color;
    bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    bool wanted = rotatedPath_ == RotatedPath::CopyEx ||
                  (rotatedPath_ == RotatedPath::Auto && software_ && plain) ||
                  (software_ && quarterTurn);
    if (!wanted) return false;
    const Vec2 ex = m.axes.ex, ey = m.axes.ey;
    float angle = std::atan2(ex.y, ex.x);
    float c = std::cos(angle), s = std::sin(angle);
    Vec2 eyLocal{ey.x * c + ey.y * s, -ey.x * s + ey.y * c};
    if (std::fabs(eyLocal.x) > 1e-2f * sy) return false;  // sheared
    const SDL_Rect src = m.texelRect();
    float w = (m.u1 - m.u0) * sx, h = (m.v1 - m.v0) * sy;
    SDL_FRect dst{m.centre.x - w * 0.5f, m.centre.y - h * 0.5f, w, h};
    beginCopy(texture, tint, mode);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, radiansToDegrees(angle), nullptr,
                      eyLocal.y < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    endCopy(texture);
    return true;
}

// On the software renderer an upright, unflipped rectangle of whole texels
// is copied, never split into triangles: SDL's triangles resample a picture
// even at its own size (one column and row shown twice, the last ones lost),
// sample the two halves of a scaled one on slightly different grids (a step
// along their diagonal: the title's searchlights at 1080x1920), and lose
// precision when a corner lies far past the target (a ground picture reaching
// above the screen came out shifted and squashed). The copy is exact, and at
// a picture's own size several times cheaper.
bool SdlRenderer::tryStraightCopy(SDL_Texture* texture, const Texture& engineTexture,
                                  const QuadMapping& m, const SDL_Vertex v[4], SDL_BlendMode mode) {
    if (m.maxX - m.minX < 1e-3f || m.maxY - m.minY < 1e-3f) return false;
    constexpr float kPixel = 1e-2f, kTexel = 1e-2f;
    if (!m.cornersLieUpright(v, static_cast<float>(engineTexture.pixelWidth()),
                             static_cast<float>(engineTexture.pixelHeight()), kPixel, kTexel)) {
        return false;
    }
    // A copy takes whole texels only.
    if (!m.hasWholeTexels(kTexel)) return false;
    const SDL_Rect src = m.texelRect();
    SDL_FRect dst{m.minX, m.minY, m.maxX - m.minX, m.maxY - m.minY};
    beginCopy(texture, v[0].color, mode);
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    endCopy(texture);
    return true;
}

void SdlRenderer::compositeOnCpu(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                                 const int* indices, int indexCount, BlendFunc blend) {
    flush();
    if (engine::compositeOnCpu(renderer_, output().target, output().clips.back(), texture, vertices,
                               vertexCount, indices, indexCount, blend)) {
        ++drawCalls_;
    }
}

// ------------------------------------------------------------- clipping

void SdlRenderer::applyClip() {
    // Needs an output with at least one clip. popClip and endTarget never remove the bottom entry
    // for this reason.
    const SDL_Rect& clip = output().clips.back();
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderer::pushClip(const Rect& designRect) {
    // The waiting triangles belong to the clip that was in force when they were drawn.
    flush();
    const Mapping& m = output().mapping;
    SDL_FPoint a = m.apply(designRect.origin);
    SDL_FPoint b = m.apply({designRect.maxX(), designRect.maxY()});
    // The mapping may flip y, so the rectangle's origin can come out as its lower corner in
    // pixels; min and max put the edges in order.
    int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
    int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
    int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
    int y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
    auto& clips = output().clips;
    // Cut to the clip beneath it, so a nested clip can narrow the visible area but not widen it: 0
    // to 100 inside 50 to 200 leaves 50 to 100.
    clips.push_back(intersect({x0, y0, x1 - x0, y1 - y0}, clips.back()));
    applyClip();
}

void SdlRenderer::popClip() {
    flush();
    auto& clips = output().clips;
    // One pop too many leaves the output's own area in force.
    if (clips.size() > 1) clips.pop_back();
    applyClip();
}

// ------------------------------------------------------- render targets

void SdlRenderer::beginTarget(Texture* target, float pointsToPixels, bool clear,
                              Color4B clearColor) {
    SDL_Texture* handle = sdlTexture(target);
    if (!handle || !target->isRenderTarget()) {
        ENGINE_LOG_WARN("beginTarget: not a render target of this renderer");
        handle = nullptr;
    }
    flush();
    // A target may be opened before the first frame. The screen then goes to the bottom of the
    // stack, so endTarget has something to return to.
    if (outputs_.empty()) outputs_.push_back({nullptr, screenMapping_, {screenArea_}});
    Output out;
    out.target = handle;
    // A render target has a scale only: no letterbox offset and, unlike the screen, no y flip.
    out.mapping = {pointsToPixels, 0, 0, 0, false};
    int w = handle ? target->pixelWidth() : 0, h = handle ? target->pixelHeight() : 0;
    out.clips.push_back({0, 0, w, h});
    // Pushed even for a bad target, so that the matching endTarget removes this entry and not the
    // one below.
    outputs_.push_back(out);
    // Without a valid target, draws go nowhere (fully clipped) instead of onto the screen.
    SDL_SetRenderTarget(renderer_, handle ? handle : output().target);
    if (handle && clear) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderClear(renderer_);
    }
    if (!handle) output().clips.back() = {0, 0, 0, 0};
    applyClip();
}

void SdlRenderer::endTarget() {
    // Sent before the pop, while the target that the triangles belong to is still bound.
    flush();
    // A call without a matching beginTarget must leave the screen's entry in place.
    if (outputs_.size() <= 1) return;
    outputs_.pop_back();
    SDL_SetRenderTarget(renderer_, output().target);
    applyClip();
}

// ------------------------------------------------------------------ text

int SdlRenderer::lineHeight(const FontFace& face) {
    TTF_Font* font = fonts_->font(face);
    // Without a font the pixel size stands in, so lines of text still take up room.
    return font ? TTF_FontLineSkip(font) : face.pixelSize;
}

int SdlRenderer::textWidth(const FontFace& face, std::string_view utf8) {
    TTF_Font* font = fonts_->font(face);
    if (!font || utf8.empty()) return 0;
    int w = 0, h = 0;
    // A string_view need not end in a zero byte, which SDL_ttf's C functions require.
    std::string text(utf8);
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

bool SdlRenderer::rasterizeText(const FontFace& face, std::string_view utf8, Image& out) {
    TTF_Font* font = fonts_->font(face);
    if (!font) return false;
    std::string text(utf8);
    // Empty text has no glyphs to render, so it succeeds as an image one pixel wide and one line
    // high.
    if (text.empty()) {
        out = Image(1, TTF_FontLineSkip(font));
        return true;
    }
    // White glyphs keep their shape in the alpha channel, so a vertex colour can tint them later.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
    if (!glyphs) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return false;
    out = Image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row, because the surface's pitch may exceed width * 4 while the image's
        // rows are packed.
        std::memcpy(&out.rgba[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return true;
}

// ---------------------------------------------------------------- pixels

bool SdlRenderer::readPixels(Image& out) {
    flush();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    // While a render target is bound, its own size is the one to read, not the window's.
    if (target) SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    out = Image(w, h);
    // Reading ignores the clip, but some renderers honour it; read unclipped.
    SDL_RenderSetClipRect(renderer_, nullptr);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                                   w * 4) == 0;
    if (!outputs_.empty()) applyClip();
    if (!ok) ENGINE_LOG_WARN("cannot read pixels: %s", SDL_GetError());
    return ok;
}

bool SdlRenderer::encodePng(std::string& png) {
    png.clear();
    Image image;
    if (!readPixels(image)) return false;
    const bool ok = engine::encodePng(image, png);
    if (!ok) ENGINE_LOG_INFO("cannot encode a PNG: %s", pngError());
    return ok;
}

bool SdlRenderer::savePng(const std::string& path) {
    std::string png, why;
    if (!encodePng(png)) return false;
    if (engine::writeWholeFile(path, png, why)) return true;
    ENGINE_LOG_INFO("cannot save %s: %s", path.c_str(), why.c_str());
    return false;
}

}  // namespace engine
