/*
 * Works out from four vertices how a quad's texels map to pixels, then answers questions about how
 * it lies. Texture coordinates are scaled from 0..1 to texels first, so the axes, bounds and tests
 * all speak of texels and pixels. The tests on the axes mean something only when these are valid.
 */
#include "engine/backend/sdl/QuadMapping.h"

#include <algorithm>
#include <cmath>

namespace engine {

TextureAxes textureAxes(Vec2 du1, Vec2 du2, Vec2 dp1, Vec2 dp2) {
    TextureAxes axes;
    // Solves for the two axes by Cramer's rule. Texel edges (32, 0) and (0, 16) drawn as pixel
    // edges (64, 0) and (0, 16) give det 512, ex (2, 0) and ey (0, 1).
    const float det = du1.x * du2.y - du2.x * du1.y;
    // Parallel or empty edges would divide by about zero.
    if (std::fabs(det) < 1e-6f) return axes;
    axes.valid = true;
    axes.ex = (dp1 * du2.y - dp2 * du1.y) / det;
    axes.ey = (dp2 * du1.x - dp1 * du2.x) / det;
    return axes;
}

QuadMapping QuadMapping::of(const SDL_Vertex v[4], float texelsWide, float texelsHigh) {
    Vec2 uv[4], pos[4];
    for (int i = 0; i < 4; ++i) {
        uv[i] = {v[i].tex_coord.x * texelsWide, v[i].tex_coord.y * texelsHigh};
        pos[i] = {v[i].position.x, v[i].position.y};
    }
    QuadMapping m;
    // Corner 2 counts only towards the bounds and centre, so the axes describe the whole quad only
    // when it is a parallelogram.
    m.axes = textureAxes(uv[1] - uv[0], uv[3] - uv[0], pos[1] - pos[0], pos[3] - pos[0]);
    m.minX = std::min({pos[0].x, pos[1].x, pos[2].x, pos[3].x});
    m.maxX = std::max({pos[0].x, pos[1].x, pos[2].x, pos[3].x});
    m.minY = std::min({pos[0].y, pos[1].y, pos[2].y, pos[3].y});
    m.maxY = std::max({pos[0].y, pos[1].y, pos[2].y, pos[3].y});
    m.u0 = std::min({uv[0].x, uv[1].x, uv[2].x, uv[3].x});
    m.u1 = std::max({uv[0].x, uv[1].x, uv[2].x, uv[3].x});
    m.v0 = std::min({uv[0].y, uv[1].y, uv[2].y, uv[3].y});
    m.v1 = std::max({uv[0].y, uv[1].y, uv[2].y, uv[3].y});
    m.centre = {(pos[0].x + pos[1].x + pos[2].x + pos[3].x) * 0.25f,
                (pos[0].y + pos[1].y + pos[2].y + pos[3].y) * 0.25f};
    return m;
}

bool QuadMapping::isUpright(float tolerance) const {
    const Vec2 ex = axes.ex, ey = axes.ey;
    // The sideways part is compared with the axis's own length: at 2 pixels a texel, a tolerance
    // of 0.01 allows 0.02 pixels. The signs rule out mirrored and half-turned quads.
    return std::fabs(ex.y) <= tolerance * scaleX() && std::fabs(ey.x) <= tolerance * scaleY() &&
           ex.x > 0 && ey.y > 0;
}

bool QuadMapping::isQuarterTurn(float tolerance) const {
    // Signs are not tested, so turns either way pass, mirrored or not.
    return std::fabs(axes.ex.x) <= tolerance * scaleX() &&
           std::fabs(axes.ey.y) <= tolerance * scaleY();
}

bool QuadMapping::cornersLieUpright(const SDL_Vertex v[4], float texelsWide, float texelsHigh,
                                    float pixel, float texel) const {
    for (int i = 0; i < 4; ++i) {
        const bool left = std::fabs(v[i].position.x - minX) <= pixel;
        const bool top = std::fabs(v[i].position.y - minY) <= pixel;
        if (!left && std::fabs(v[i].position.x - maxX) > pixel) return false;
        if (!top && std::fabs(v[i].position.y - maxY) > pixel) return false;
        // The side a corner lies on decides which texel bound it must carry; a mirrored quad has
        // u1 on its left and fails once the bounds differ by more than `texel`.
        if (std::fabs(v[i].tex_coord.x * texelsWide - (left ? u0 : u1)) > texel) return false;
        if (std::fabs(v[i].tex_coord.y * texelsHigh - (top ? v0 : v1)) > texel) return false;
    }
    return true;
}

bool QuadMapping::hasWholeTexels(float texel) const {
    auto whole = [texel](float t) { return std::fabs(t - std::round(t)) <= texel; };
    return whole(u0) && whole(u1) && whole(v0) && whole(v1);
}

SDL_Rect QuadMapping::texelRect() const {
    // Rounded, not cut off: bounds of 3.98 and 8.01 give x 4 and width 4, where truncation would
    // start at 3.
    return {static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
            static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(v1 - v0))};
}

}  // namespace engine
