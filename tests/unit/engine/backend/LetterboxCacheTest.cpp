// The letterbox bars the software renderer copies from their cache are the
// pixels drawn straight onto the frame: on a first frame, on the frames after
// it, and after the design area or the clear colour changed.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/backend/sdl/LetterboxBorders.h"
#include "engine/backend/sdl/OffscreenRenderer.h"

namespace engine {
namespace {

// Plating with a seam of half-transparent pixels, so blending over the clear shows.
Image plate() {
    Image image(64, 48);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.setPixel(x, y,
                           {static_cast<uint8_t>(60 + x * 3), static_cast<uint8_t>(90 + y * 2),
                            static_cast<uint8_t>((x * y) % 200),
                            static_cast<uint8_t>(x == 0 || y == 0 ? 120 : 255)});
    return image;
}

struct Shape {
    int width, height;
    Color4B clear;
    float designHeight = 960;
};

Rect viewportOf(const Shape& s) {
    const float h = s.designHeight;
    const float scale = std::min(s.width / 640.0f, s.height / h);
    return {(s.width - 640 * scale) / 2, (s.height - h * scale) / 2, 640 * scale, h * scale};
}

Image bordersThroughCache(SdlRenderer& r, Texture* pattern, const Shape& s) {
    r.setViewport({640, s.designHeight}, {float(s.width), float(s.height)}, viewportOf(s));
    r.beginFrame(s.clear);
    r.fillBorders(pattern);
    r.endFrame();
    Image out;
    EXPECT_TRUE(r.readPixels(out));
    return out;
}

Image bordersDrawnStraight(SdlRenderer& r, Texture* pattern, const Shape& s) {
    const Rect v = viewportOf(s);
    r.setViewport({640, s.designHeight}, {float(s.width), float(s.height)}, v);
    r.beginFrame(s.clear);
    const int x0 = static_cast<int>(std::lround(v.minX())),
              y0 = static_cast<int>(std::lround(v.minY()));
    const SDL_Rect area{x0, y0, static_cast<int>(std::lround(v.maxX())) - x0,
                        static_cast<int>(std::lround(v.maxY())) - y0};
    fillLetterboxBorders(r.sdlRenderer(), r.sdlTexture(pattern), pattern->pixelWidth(),
                         pattern->pixelHeight(), area, v.size.width / 640);
    r.endFrame();
    Image out;
    EXPECT_TRUE(r.readPixels(out));
    return out;
}

// Each shape twice (the cache made, then used), then the first again.
void expectCachedBordersMatch(SdlRenderer& cached, SdlRenderer& straight, const Shape& shape) {
    Ptr<Texture> a = cached.createTexture(plate());
    Ptr<Texture> b = straight.createTexture(plate());
    const Shape shapes[] = {shape,
                            shape,
                            {shape.width, shape.height, {30, 10, 0, 255}},
                            {shape.width, shape.height, shape.clear, 1136},
                            shape};
    for (const Shape& s : shapes) {
        SCOPED_TRACE("design height " + std::to_string(s.designHeight) + ", clear " +
                     std::to_string(s.clear.r));
        const Image viaCache = bordersThroughCache(cached, a.get(), s);
        const Image direct = bordersDrawnStraight(straight, b.get(), s);
        ASSERT_EQ(viaCache.width, direct.width);
        EXPECT_TRUE(viaCache.rgba == direct.rgba);
    }
}

TEST(LetterboxCache, HeadlessBarsAreTheOnesDrawnStraight) {
    for (const Shape& s : {Shape{1280, 720, {0, 0, 0, 255}}, Shape{768, 1200, {0, 0, 0, 255}}}) {
        auto cached = OffscreenRenderer::create(s.width, s.height);
        auto straight = OffscreenRenderer::create(s.width, s.height);
        ASSERT_TRUE(cached && straight);
        expectCachedBordersMatch(*cached, *straight, s);
    }
}

}  // namespace
}  // namespace engine
