#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/backend/sdl/AssetStream.h"
#include "engine/backend/sdl/ImageDecodeQueue.h"
#include "engine/backend/sdl/PngFile.h"
#include "engine/backend/sdl/SdlFontCache.h"
#include "engine/backend/sdl/SdlTexture.h"
#include "engine/base/Log.h"
#include "engine/platform/FileWrite.h"

namespace engine {

namespace {

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Most images with alpha show it within their first rows, so the scan is short.
bool allOpaque(const Image& image) {
    for (size_t i = 3; i < image.rgba.size(); i += 4) {
        if (image.rgba[i] != 255) return false;
    }
    return true;
}

// Width and height from a PNG's header chunk, which comes first in the file.
bool readPngSize(const std::string& path, int& width, int& height) {
    SDL_RWops* in = AssetStream::open(path);
    if (!in) return false;
    uint8_t head[24];
    const bool read = SDL_RWread(in, head, 1, sizeof head) == sizeof head;
    SDL_RWclose(in);
    constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!read || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
        return false;
    }
    auto word = [&head](int at) {
        return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) |
               (uint32_t{head[at + 2]} << 8) | uint32_t{head[at + 3]};
    };
    const uint32_t w = word(16), h = word(20);
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Under a blend that weighs the source by its alpha and keeps or adds to what
// is there, a source of alpha 0 leaves every pixel as it was.
bool transparentChangesNothing(BlendFunc blend) {
    return blend.src == BlendFactor::SrcAlpha &&
           (blend.dst == BlendFactor::OneMinusSrcAlpha || blend.dst == BlendFactor::One);
}

// Triangles that cannot change a pixel: all of alpha 0 under such a blend,
// or each one flat along an axis (a node scaled to 0 one way), covering none.
bool drawsNothing(BlendFunc blend, const SDL_Vertex* v, int vertexCount, const int* indices,
                  int indexCount) {
    if (transparentChangesNothing(blend) &&
        std::all_of(v, v + vertexCount, [](const SDL_Vertex& p) { return p.color.a == 0; })) {
        return true;
    }
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const SDL_FPoint a = v[indices[i]].position, b = v[indices[i + 1]].position,
                         c = v[indices[i + 2]].position;
        const bool flat = (a.x == b.x && b.x == c.x) || (a.y == b.y && b.y == c.y);
        if (!flat) return false;
    }
    return true;
}

// Thread-safe and silent; needs nothing of a renderer, so helper threads may
// still be at it after one is gone.
bool decodePng(const std::string& path, Image& image) {
    // Through the asset reader, so a file packed in the APK is found too.
    SDL_Surface* loaded = readPng(AssetStream::open(path));
    if (!loaded) return false;
    image.width = loaded->w;
    image.height = loaded->h;
    const size_t row = static_cast<size_t>(loaded->w) * 4;
    image.rgba.clear();
    // Pixels of one colour per texel (RGBA already, or RGB) go straight
    // across in one pass; palettes and colour keys go through a surface.
    const bool direct = !SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) &&
                        !SDL_HasColorKey(loaded) &&
                        loaded->format->format != SDL_PIXELFORMAT_RGBA32;
    if (direct) {
        image.rgba.resize(row * static_cast<size_t>(loaded->h));
        const bool ok = SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format,
                                          loaded->pixels, loaded->pitch, SDL_PIXELFORMAT_RGBA32,
                                          image.rgba.data(), static_cast<int>(row)) == 0;
        SDL_FreeSurface(loaded);
        return ok;
    }
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba != loaded) SDL_FreeSurface(loaded);
    if (!rgba) return false;
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    // Copied, not zero-filled first: on a large image the fill costs as much.
    if (static_cast<size_t>(rgba->pitch) == row) {
        image.rgba.assign(pixels, pixels + row * static_cast<size_t>(rgba->h));
    } else {
        image.rgba.reserve(row * static_cast<size_t>(rgba->h));
        for (int y = 0; y < rgba->h; ++y) {
            const uint8_t* from = pixels + static_cast<size_t>(y) * rgba->pitch;
            image.rgba.insert(image.rgba.end(), from, from + row);
        }
    }
    SDL_FreeSurface(rgba);
    return true;
}

struct ExactBlend {
    BlendFunc func;
    SDL_BlendMode mode;
};
// Pairs SDL implements on every renderer.
constexpr ExactBlend kExactBlends[] = {
    {BlendFunc::normal(), SDL_BLENDMODE_BLEND},
    {BlendFunc::additive(), SDL_BLENDMODE_ADD},
    {BlendFunc::copy(), SDL_BLENDMODE_NONE},
    {{BlendFactor::DstColor, BlendFactor::Zero}, SDL_BLENDMODE_MOD},
    {{BlendFactor::Zero, BlendFactor::SrcColor}, SDL_BLENDMODE_MOD},
};
// Where a renderer lacks custom modes, pairs that only differ from a built-in
// by how they treat premultiplied sources take that built-in.
constexpr ExactBlend kNearBlends[] = {
    {{BlendFactor::One, BlendFactor::One}, SDL_BLENDMODE_ADD},
    {{BlendFactor::One, BlendFactor::OneMinusSrcAlpha}, SDL_BLENDMODE_BLEND},
    {{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcColor}, SDL_BLENDMODE_BLEND},
    {{BlendFactor::One, BlendFactor::OneMinusSrcColor}, SDL_BLENDMODE_ADD},
};

SDL_BlendFactor sdlFactor(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero:
            return SDL_BLENDFACTOR_ZERO;
        case BlendFactor::One:
            return SDL_BLENDFACTOR_ONE;
        case BlendFactor::SrcColor:
            return SDL_BLENDFACTOR_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha:
            return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstAlpha:
            return SDL_BLENDFACTOR_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
        case BlendFactor::DstColor:
            return SDL_BLENDFACTOR_DST_COLOR;
        case BlendFactor::OneMinusDstColor:
            return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    }
    return SDL_BLENDFACTOR_ONE;
}

// One channel's blend factor, everything in 0..1.
float factorValue(BlendFactor f, float srcC, float srcA, float dstC, float dstA) {
    switch (f) {
        case BlendFactor::Zero:
            return 0;
        case BlendFactor::One:
            return 1;
        case BlendFactor::SrcColor:
            return srcC;
        case BlendFactor::OneMinusSrcColor:
            return 1 - srcC;
        case BlendFactor::SrcAlpha:
            return srcA;
        case BlendFactor::OneMinusSrcAlpha:
            return 1 - srcA;
        case BlendFactor::DstAlpha:
            return dstA;
        case BlendFactor::OneMinusDstAlpha:
            return 1 - dstA;
        case BlendFactor::DstColor:
            return dstC;
        case BlendFactor::OneMinusDstColor:
            return 1 - dstC;
    }
    return 1;
}

SDL_Color sdlColor(Color4B c) {
    return {c.r, c.g, c.b, c.a};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &r)) r = {a.x, a.y, 0, 0};
    return r;
}

SdlTexture* asSdl(Texture* texture) {
    return static_cast<SdlTexture*>(texture);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : fonts_(std::make_unique<SdlFontCache>()) {
    adopt(renderer);
}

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
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

SDL_Texture* SdlRenderer::sdlTexture(Texture* texture) {
    auto* t = asSdl(texture);
    if (!t || t->owner() != this) return nullptr;
    if (t->pendingPixels()) settle(*t);
    return t->handle();
}

void SdlRenderer::settle(SdlTexture& texture) {
    std::shared_ptr<ImageDecodeQueue::Job> job = texture.pendingPixels();
    texture.setPendingPixels(nullptr);
    --unsettled_;
    Image image;
    if (!decoding_ || !decoding_->take(job, image)) {
        ENGINE_LOG_WARN("cannot load image %s: it does not decode", texture.path().c_str());
        return;
    }
    if (image.width != texture.pixelWidth() || image.height != texture.pixelHeight()) {
        ENGINE_LOG_WARN("cannot load image %s: it changed while it was read",
                        texture.path().c_str());
        return;
    }
    texture.replaceHandle(makeHandle(image));
    texture.setOpaque(allOpaque(image));
}

void SdlRenderer::forget(SdlTexture* texture) {
    if (texture->pendingPixels()) {
        --unsettled_;
        if (decoding_) decoding_->drop(texture->pendingPixels());
    }
    textures_.erase(texture);
}

// ---------------------------------------------------------------- frame

void SdlRenderer::setViewport(Size designSize, Size pixelSize, Rect pixelViewport) {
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
    screenArea_ = {x0, y0, x1 - x0, y1 - y0};
}

void SdlRenderer::beginFrame(Color4B clearColor) {
    outputs_.clear();
    outputs_.push_back({nullptr, screenMapping_, {screenArea_}});
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer_);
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
        if (texture->pendingPixels() && decoding_ &&
            decoding_->decodedWell(texture->pendingPixels()))
            settle(*texture);
    }
}

bool SdlRenderer::skipsThisDraw() {
    if (skipDraws_ <= 0 || outputs_.size() > 1) return false;
    --skipDraws_;
    return true;
}

void SdlRenderer::endFrame() {
    flush();
}

void SdlRenderer::fillBorders(Texture* pattern) {
    SDL_Texture* tile = sdlTexture(pattern);
    int outW = 0, outH = 0;
    if (!tile || SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) return;
    const SDL_Rect area = screenArea_;
    if (area.w <= 0 || area.h <= 0) return;
    flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    const float scale = std::max(screenMapping_.scale, 0.01f);
    const int tw = std::max(1, static_cast<int>(std::lround(pattern->pixelWidth() * scale)));
    const int th = std::max(1, static_cast<int>(std::lround(pattern->pixelHeight() * scale)));
    // The bars: left and right of the design area, then above and below it.
    const SDL_Rect bars[4] = {{0, 0, area.x, outH},
                              {area.x + area.w, 0, outW - area.x - area.w, outH},
                              {area.x, 0, area.w, area.y},
                              {area.x, area.y + area.h, area.w, outH - area.y - area.h}};
    SDL_SetTextureColorMod(tile, 255, 255, 255);
    SDL_SetTextureAlphaMod(tile, 255);
    for (const SDL_Rect& bar : bars) {
        if (bar.w <= 0 || bar.h <= 0) continue;
        SDL_RenderSetClipRect(renderer_, &bar);
        // Tiles line up with the design area's corner, so the plating runs on from it.
        const int x0 = area.x - ((area.x - bar.x + tw - 1) / tw) * tw;
        const int y0 = area.y - ((area.y - bar.y + th - 1) / th) * th;
        for (int y = y0; y < bar.y + bar.h; y += th)
            for (int x = x0; x < bar.x + bar.w; x += tw) {
                SDL_Rect dst{x, y, tw, th};
                SDL_RenderCopy(renderer_, tile, nullptr, &dst);
            }
    }
    // A shadow falls from the design area onto the bars.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const int depth = std::max(4, static_cast<int>(std::lround(28 * scale)));
    for (int i = 0; i < depth; ++i) {
        const auto alpha = static_cast<uint8_t>(170 * (depth - i) / depth);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, alpha);
        const SDL_Rect edges[4] = {{area.x - 1 - i, area.y, 1, area.h},
                                   {area.x + area.w + i, area.y, 1, area.h},
                                   {area.x, area.y - 1 - i, area.w, 1},
                                   {area.x, area.y + area.h + i, area.w, 1}};
        for (const SDL_Rect& e : edges) {
            const bool onBar =
                e.x >= 0 && e.y >= 0 && e.x + e.w <= outW && e.y + e.h <= outH &&
                (e.x < area.x || e.x >= area.x + area.w || e.y < area.y || e.y >= area.y + area.h);
            if (onBar) SDL_RenderFillRect(renderer_, &e);
        }
    }
    applyClip();
}

// ------------------------------------------------------------- textures

SDL_Texture* SdlRenderer::makeHandle(const Image& image) {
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
    flush();
    SDL_SetRenderTarget(renderer_, handle);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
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
    textures_.insert(texture);
    return Ptr<Texture>::adopt(texture);
}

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
        ENGINE_LOG_WARN("cannot load image %s: %s", path.c_str(), SDL_GetError());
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

Ptr<Texture> SdlRenderer::loadTextureLater(const std::string& path) {
    int width = 0, height = 0;
    if (!readPngSize(path, width, height)) return nullptr;
    if (!decoding_) {
        decoding_ = std::make_unique<ImageDecodeQueue>(decodePng, [] { SDL_TLSCleanup(); });
    }
    auto* texture = new SdlTexture(this, nullptr, width, height, false);
    texture->setPath(path);
    texture->setPendingPixels(decoding_->add(path));
    ++unsettled_;
    textures_.insert(texture);
    return Ptr<Texture>::adopt(texture);
}

Ptr<Texture> SdlRenderer::createRenderTarget(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return nullptr;
    SDL_Texture* handle = makeTarget(pixelWidth, pixelHeight);
    if (!handle) return nullptr;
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
    auto exact = std::find_if(std::begin(kExactBlends), std::end(kExactBlends),
                              [&](const ExactBlend& e) { return e.func == blend; });
    if (exact != std::end(kExactBlends)) {
        plan.mode = exact->mode;
    } else {
        SDL_BlendMode custom = SDL_ComposeCustomBlendMode(
            sdlFactor(blend.src), sdlFactor(blend.dst), SDL_BLENDOPERATION_ADD,
            sdlFactor(blend.src), sdlFactor(blend.dst), SDL_BLENDOPERATION_ADD);
        // The renderer tells whether it can do a mode when a texture is given it.
        SDL_Texture* probe =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        bool supported = probe && SDL_SetTextureBlendMode(probe, custom) == 0;
        if (probe) SDL_DestroyTexture(probe);
        auto near = std::find_if(std::begin(kNearBlends), std::end(kNearBlends),
                                 [&](const ExactBlend& e) { return e.func == blend; });
        if (supported) {
            plan.mode = custom;
        } else if (near != std::end(kNearBlends)) {
            plan.mode = near->mode;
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
    if (tryCopyEx(handle, *texture, v, plan.mode)) return;
    if (software_ && tryCopyPastClip(handle, *texture, v, plan.mode)) return;
    appendToBatch(handle, plan.mode, v, 4, kQuadIndices, 6);
}

void SdlRenderer::drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendFunc blend) {
    if (skipsThisDraw()) return;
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
    if (!batchVertices_.empty() && (texture != batchTexture_ || mode != batchMode_)) flush();
    batchTexture_ = texture;
    batchMode_ = mode;
    int base = static_cast<int>(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
}

void SdlRenderer::flush() {
    if (batchVertices_.empty()) return;
    if (batchTexture_) {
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
        float det = du1.x * du2.y - du2.x * du1.y;
        if (std::fabs(det) < 1e-6f) continue;
        Vec2 ex = (dp1 * du2.y - dp2 * du1.y) / det;
        Vec2 ey = (dp2 * du1.x - dp1 * du2.x) / det;
        bool quarterTurn =
            std::fabs(ex.x) <= 1e-3f * ex.length() && std::fabs(ey.y) <= 1e-3f * ey.length();
        if (quarterTurn) a.position.x += 0.01f;
    }
}

// A rotated rectangle becomes one RenderCopyEx: find how texture axes map to
// pixels, and send it that way if the mapping is a rotation, scale and flip.
bool SdlRenderer::tryCopyEx(SDL_Texture* texture, const Texture& engineTexture,
                            const SDL_Vertex v[4], SDL_BlendMode mode) {
    float tw = static_cast<float>(engineTexture.pixelWidth());
    float th = static_cast<float>(engineTexture.pixelHeight());
    auto uv = [&](int i) { return Vec2{v[i].tex_coord.x * tw, v[i].tex_coord.y * th}; };
    auto pos = [&](int i) { return Vec2{v[i].position.x, v[i].position.y}; };
    Vec2 du1 = uv(1) - uv(0), du3 = uv(3) - uv(0);
    Vec2 dp1 = pos(1) - pos(0), dp3 = pos(3) - pos(0);
    float det = du1.x * du3.y - du3.x * du1.y;
    if (std::fabs(det) < 1e-6f) return false;
    Vec2 ex = (dp1 * du3.y - dp3 * du1.y) / det;
    Vec2 ey = (dp3 * du1.x - dp1 * du3.x) / det;
    constexpr float kTolerance = 1e-3f;
    float sx = ex.length(), sy = ey.length();
    if (sx < kTolerance || sy < kTolerance) return true;  // nothing to see
    // Axis-aligned quads batch as cheaply as they copy.
    if (std::fabs(ex.y) <= kTolerance * sx && std::fabs(ey.x) <= kTolerance * sy && ex.x > 0 &&
        ey.y > 0) {
        return false;
    }
    // SDL's software renderer turns screen-aligned geometry quads into plain
    // copies and loses a quarter turn of the texture (atlas frames stored
    // rotated), so those must be copied here.
    bool quarterTurn = std::fabs(ex.x) <= kTolerance * sx && std::fabs(ey.y) <= kTolerance * sy;
    // Measured on the software renderer: an unmodulated rotated copy is about
    // three times cheaper than geometry, a tinted or faded one about a fifth dearer.
    const SDL_Color& tint = v[0].color;
    bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    bool wanted = rotatedPath_ == RotatedPath::CopyEx ||
                  (rotatedPath_ == RotatedPath::Auto && software_ && plain) ||
                  (software_ && quarterTurn);
    if (!wanted) return false;
    float angle = std::atan2(ex.y, ex.x);
    float c = std::cos(angle), s = std::sin(angle);
    Vec2 eyLocal{ey.x * c + ey.y * s, -ey.x * s + ey.y * c};
    if (std::fabs(eyLocal.x) > 1e-2f * sy) return false;  // sheared
    float u0 = std::min({uv(0).x, uv(1).x, uv(2).x, uv(3).x});
    float u1 = std::max({uv(0).x, uv(1).x, uv(2).x, uv(3).x});
    float v0 = std::min({uv(0).y, uv(1).y, uv(2).y, uv(3).y});
    float v1 = std::max({uv(0).y, uv(1).y, uv(2).y, uv(3).y});
    SDL_Rect src{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
                 static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(v1 - v0))};
    float w = (u1 - u0) * sx, h = (v1 - v0) * sy;
    float cx = (pos(0).x + pos(1).x + pos(2).x + pos(3).x) * 0.25f;
    float cy = (pos(0).y + pos(1).y + pos(2).y + pos(3).y) * 0.25f;
    SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    flush();
    const SDL_Color& color = v[0].color;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, radiansToDegrees(angle), nullptr,
                      eyLocal.y < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    // Geometry batches carry their colour in the vertices.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ++drawCalls_;
    return true;
}

// The software renderer's triangles lose precision when a corner lies far past
// the target: a ground picture reaching above the screen came out shifted and
// squashed, so its edge no longer met the next copy. An upright, unflipped
// rectangle that reaches past the clip, or is drawn scaled, is copied
// instead, which is exact.
bool SdlRenderer::tryCopyPastClip(SDL_Texture* texture, const Texture& engineTexture,
                                  const SDL_Vertex v[4], SDL_BlendMode mode) {
    float tw = static_cast<float>(engineTexture.pixelWidth());
    float th = static_cast<float>(engineTexture.pixelHeight());
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    float u0 = v[0].tex_coord.x * tw, u1 = u0, v0 = v[0].tex_coord.y * th, v1 = v0;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, v[i].position.x), maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y), maxY = std::max(maxY, v[i].position.y);
        u0 = std::min(u0, v[i].tex_coord.x * tw), u1 = std::max(u1, v[i].tex_coord.x * tw);
        v0 = std::min(v0, v[i].tex_coord.y * th), v1 = std::max(v1, v[i].tex_coord.y * th);
    }
    if (maxX - minX < 1e-3f || maxY - minY < 1e-3f) return false;
    // Each corner must sit where an upright, unflipped copy would put it.
    constexpr float kPixel = 1e-2f, kTexel = 1e-2f;
    for (int i = 0; i < 4; ++i) {
        const bool left = std::fabs(v[i].position.x - minX) <= kPixel;
        const bool top = std::fabs(v[i].position.y - minY) <= kPixel;
        if (!left && std::fabs(v[i].position.x - maxX) > kPixel) return false;
        if (!top && std::fabs(v[i].position.y - maxY) > kPixel) return false;
        if (std::fabs(v[i].tex_coord.x * tw - (left ? u0 : u1)) > kTexel) return false;
        if (std::fabs(v[i].tex_coord.y * th - (top ? v0 : v1)) > kTexel) return false;
    }
    const SDL_Rect& clip = output().clips.back();
    const bool inside = minX >= static_cast<float>(clip.x) && minY >= static_cast<float>(clip.y) &&
                        maxX <= static_cast<float>(clip.x + clip.w) &&
                        maxY <= static_cast<float>(clip.y + clip.h);
    // Small coordinates at the texture's own size: the batch draws it well. A
    // scaled picture is copied even inside: the two triangles of a quad sample
    // it on slightly different grids, so a line across their diagonal shows a
    // step (the title's searchlights at 1080x1920).
    const bool scaled = std::fabs((maxX - minX) - (u1 - u0)) > kPixel ||
                        std::fabs((maxY - minY) - (v1 - v0)) > kPixel;
    if (inside && !scaled) return false;
    // A copy takes whole texels only.
    auto whole = [](float t) { return std::fabs(t - std::round(t)) <= kTexel; };
    if (!whole(u0) || !whole(u1) || !whole(v0) || !whole(v1)) return false;
    SDL_Rect src{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
                 static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(v1 - v0))};
    SDL_FRect dst{minX, minY, maxX - minX, maxY - minY};
    flush();
    const SDL_Color& color = v[0].color;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ++drawCalls_;
    return true;
}

// For blend pairs the renderer cannot do: draw the source alone into scratch
// targets (its colours, and its coverage), read back source, coverage and
// destination, blend per pixel and put the result back.
void SdlRenderer::compositeOnCpu(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                                 const int* indices, int indexCount, BlendFunc blend) {
    flush();
    float minX = vertices[0].position.x, maxX = minX;
    float minY = vertices[0].position.y, maxY = minY;
    for (int i = 1; i < vertexCount; ++i) {
        minX = std::min(minX, vertices[i].position.x);
        maxX = std::max(maxX, vertices[i].position.x);
        minY = std::min(minY, vertices[i].position.y);
        maxY = std::max(maxY, vertices[i].position.y);
    }
    SDL_Rect box{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)), 0, 0};
    box.w = static_cast<int>(std::ceil(maxX)) - box.x;
    box.h = static_cast<int>(std::ceil(maxY)) - box.y;
    box = intersect(box, output().clips.back());
    if (box.w <= 0 || box.h <= 0) return;

    const size_t count = static_cast<size_t>(box.w) * box.h;
    std::vector<uint8_t> dst(count * 4), src(count * 4), cover(count * 4);
    SDL_RenderReadPixels(renderer_, &box, SDL_PIXELFORMAT_RGBA32, dst.data(), box.w * 4);

    SDL_Texture* scratch = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_TARGET, box.w, box.h);
    if (!scratch) return;
    std::vector<SDL_Vertex> local(vertices, vertices + vertexCount);
    for (auto& v : local) v.position.x -= box.x, v.position.y -= box.y;
    auto renderAlone = [&](SDL_Texture* source, std::vector<uint8_t>& out) {
        SDL_SetRenderTarget(renderer_, scratch);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        if (source) SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, source, local.data(), vertexCount, indices, indexCount);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), box.w * 4);
    };
    renderAlone(texture, src);
    for (auto& v : local) v.color = {255, 255, 255, 255};
    renderAlone(nullptr, cover);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    for (size_t i = 0; i < count; ++i) {
        if (cover[i * 4 + 3] == 0) continue;
        float s[4], d[4];
        for (int k = 0; k < 4; ++k) s[k] = src[i * 4 + k] / 255.0f, d[k] = dst[i * 4 + k] / 255.0f;
        for (int k = 0; k < 4; ++k) {
            float sf = factorValue(blend.src, k < 3 ? s[k] : s[3], s[3], k < 3 ? d[k] : d[3], d[3]);
            float df = factorValue(blend.dst, k < 3 ? s[k] : s[3], s[3], k < 3 ? d[k] : d[3], d[3]);
            float value = std::clamp(s[k] * sf + d[k] * df, 0.0f, 1.0f);
            dst[i * 4 + k] = static_cast<uint8_t>(std::lround(value * 255));
        }
    }
    SDL_UpdateTexture(scratch, nullptr, dst.data(), box.w * 4);
    SDL_SetRenderTarget(renderer_, output().target);
    applyClip();
    SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, scratch, nullptr, &box);
    SDL_DestroyTexture(scratch);
    ++drawCalls_;
}

// ------------------------------------------------------------- clipping

void SdlRenderer::applyClip() {
    const SDL_Rect& clip = output().clips.back();
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderer::pushClip(const Rect& designRect) {
    flush();
    const Mapping& m = output().mapping;
    SDL_FPoint a = m.apply(designRect.origin);
    SDL_FPoint b = m.apply({designRect.maxX(), designRect.maxY()});
    int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
    int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
    int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
    int y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
    auto& clips = output().clips;
    clips.push_back(intersect({x0, y0, x1 - x0, y1 - y0}, clips.back()));
    applyClip();
}

void SdlRenderer::popClip() {
    flush();
    auto& clips = output().clips;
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
    if (outputs_.empty()) outputs_.push_back({nullptr, screenMapping_, {screenArea_}});
    Output out;
    out.target = handle;
    out.mapping = {pointsToPixels, 0, 0, 0, false};
    int w = handle ? target->pixelWidth() : 0, h = handle ? target->pixelHeight() : 0;
    out.clips.push_back({0, 0, w, h});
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
    flush();
    if (outputs_.size() <= 1) return;
    outputs_.pop_back();
    SDL_SetRenderTarget(renderer_, output().target);
    applyClip();
}

// ------------------------------------------------------------------ text

int SdlRenderer::lineHeight(const FontFace& face) {
    TTF_Font* font = fonts_->font(face);
    return font ? TTF_FontLineSkip(font) : face.pixelSize;
}

int SdlRenderer::textWidth(const FontFace& face, std::string_view utf8) {
    TTF_Font* font = fonts_->font(face);
    if (!font || utf8.empty()) return 0;
    int w = 0, h = 0;
    std::string text(utf8);
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

bool SdlRenderer::rasterizeText(const FontFace& face, std::string_view utf8, Image& out) {
    TTF_Font* font = fonts_->font(face);
    if (!font) return false;
    std::string text(utf8);
    if (text.empty()) {
        out = Image(1, TTF_FontLineSkip(font));
        return true;
    }
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
    if (!glyphs) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return false;
    out = Image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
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
    const bool ok = writePng(image.rgba.data(), image.width, image.height, png);
    if (!ok) ENGINE_LOG_INFO("cannot encode a PNG: %s", SDL_GetError());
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
