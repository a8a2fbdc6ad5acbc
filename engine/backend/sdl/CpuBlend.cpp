/*
 * Blends textured triangles onto a render target with factor pairs worked out on the CPU.
 * compositeOnCpu limits the work to the box from coveredBox, reads the destination there, then
 * draws the triangles twice into one scratch target: textured for the source pixels, plain white
 * for the coverage. blendPixels merges the three buffers, which share one layout of four bytes per
 * pixel, and the result goes back through the scratch texture. The destination has to be read
 * before the render target is switched, since SDL reads from the current one.
 */
#include "engine/backend/sdl/CpuBlend.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

// One channel's blend factor, everything in 0..1.
float factorValue(BlendFactor f, float srcC, float srcA, float dstC, float dstA) {
    // For the alpha channel the caller passes alpha as the colour too, so SrcColor and SrcAlpha
    // mean the same there.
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

// The pixels the triangles may touch, inside the clip.
SDL_Rect coveredBox(const SDL_Vertex* vertices, int vertexCount, const SDL_Rect& clip) {
    // Needs at least one vertex, since the first one seeds both ranges.
    float minX = vertices[0].position.x, maxX = minX;
    float minY = vertices[0].position.y, maxY = minY;
    for (int i = 1; i < vertexCount; ++i) {
        minX = std::min(minX, vertices[i].position.x);
        maxX = std::max(maxX, vertices[i].position.x);
        minY = std::min(minY, vertices[i].position.y);
        maxY = std::max(maxY, vertices[i].position.y);
    }
    // The low edge rounds down and the high edge up, so partly covered pixels stay in: x from 10.2
    // to 12.5 gives x 10 and w 3.
    SDL_Rect box{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)), 0, 0};
    box.w = static_cast<int>(std::ceil(maxX)) - box.x;
    box.h = static_cast<int>(std::ceil(maxY)) - box.y;
    SDL_Rect inside{0, 0, 0, 0};
    // No overlap becomes an empty box, which compositeOnCpu takes as nothing to draw.
    if (!SDL_IntersectRect(&box, &clip, &inside)) inside = {box.x, box.y, 0, 0};
    return inside;
}

void blendPixels(BlendFunc blend, const std::vector<uint8_t>& src,
                 const std::vector<uint8_t>& cover, std::vector<uint8_t>& dst) {
    const size_t count = dst.size() / 4;
    for (size_t i = 0; i < count; ++i) {
        // Uncovered pixels keep what was read. Without this test the scratch target's transparent
        // black would be blended as well, and a pair such as One and Zero would wipe the box
        // around the triangles.
        if (cover[i * 4 + 3] == 0) continue;
        float s[4], d[4];
        for (int k = 0; k < 4; ++k) s[k] = src[i * 4 + k] / 255.0f, d[k] = dst[i * 4 + k] / 255.0f;
        for (int k = 0; k < 4; ++k) {
            float sf = factorValue(blend.src, k < 3 ? s[k] : s[3], s[3], k < 3 ? d[k] : d[3], d[3]);
            float df = factorValue(blend.dst, k < 3 ? s[k] : s[3], s[3], k < 3 ? d[k] : d[3], d[3]);
            // With SrcAlpha and One, source 0.5 at alpha 0.5 over 0.9 gives 0.25 + 0.9 = 1.15,
            // which is held to 1 and stored as 255.
            float value = std::clamp(s[k] * sf + d[k] * df, 0.0f, 1.0f);
            dst[i * 4 + k] = static_cast<uint8_t>(std::lround(value * 255));
        }
    }
}

}  // namespace

bool compositeOnCpu(SDL_Renderer* renderer, SDL_Texture* target, const SDL_Rect& clip,
                    SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                    const int* indices, int indexCount, BlendFunc blend) {
    const SDL_Rect box = coveredBox(vertices, vertexCount, clip);
    if (box.w <= 0 || box.h <= 0) return false;

    const size_t count = static_cast<size_t>(box.w) * box.h;
    std::vector<uint8_t> dst(count * 4), src(count * 4), cover(count * 4);
    SDL_RenderReadPixels(renderer, &box, SDL_PIXELFORMAT_RGBA32, dst.data(), box.w * 4);

    SDL_Texture* scratch =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, box.w, box.h);
    // Only a read has happened so far, so there is no renderer state to put back.
    if (!scratch) return false;
    std::vector<SDL_Vertex> local(vertices, vertices + vertexCount);
    // The scratch target starts at the box's corner: with box.x 100, a vertex at 110 moves to 10.
    for (auto& v : local) v.position.x -= box.x, v.position.y -= box.y;
    auto renderAlone = [&](SDL_Texture* source, std::vector<uint8_t>& out) {
        SDL_SetRenderTarget(renderer, scratch);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        // Without blending the texture's colours arrive as drawn, not yet multiplied by their
        // alpha; blendPixels applies the factors itself.
        if (source) SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer, source, local.data(), vertexCount, indices, indexCount);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), box.w * 4);
    };
    renderAlone(texture, src);
    // Opaque white leaves a nonzero alpha wherever a triangle falls, even where the texture is
    // transparent.
    for (auto& v : local) v.color = {255, 255, 255, 255};
    renderAlone(nullptr, cover);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    blendPixels(blend, src, cover, dst);
    SDL_UpdateTexture(scratch, nullptr, dst.data(), box.w * 4);
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, &clip);
    // The pixels already hold the finished blend, so they replace the box instead of being blended
    // again.
    SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, scratch, nullptr, &box);
    SDL_DestroyTexture(scratch);
    return true;
}

}  // namespace engine
