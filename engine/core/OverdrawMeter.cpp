/*
 * Measures how many pixels each frame fills while passing every call on to the inner renderer,
 * whatever was counted. A draw's corners are mapped to pixels, cut to the current clip and turned
 * into an area, which is added to the frame's totals as opaque, blended or drawn into a target.
 * The stack outputs_ holds the screen at the bottom and open render targets above it, each with
 * its own clip stack; the last entry is the one being drawn into. beginFrame starts the totals
 * afresh and endFrame stores them.
 */
#include "engine/core/OverdrawMeter.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/Texture.h"

namespace engine {

namespace {

// Under these a source of alpha 0 leaves every pixel as it was.
bool transparentChangesNothing(BlendFunc blend) {
    // At alpha 0 the source term is 0 and the destination keeps a factor of 1. A source factor of
    // One would still add its colour, so such draws go on being counted.
    return blend.src == BlendFactor::SrcAlpha &&
           (blend.dst == BlendFactor::OneMinusSrcAlpha || blend.dst == BlendFactor::One);
}

float rounded(float v) {
    return std::round(v);
}

// One Sutherland-Hodgman pass: keeps the part of `in` where inside(p) holds.
template <typename Inside, typename Cross>
void clipAgainst(std::vector<Vec2>& in, Inside inside, Cross cross) {
    std::vector<Vec2> out;
    out.reserve(in.size() + 2);
    for (size_t i = 0; i < in.size(); ++i) {
        const Vec2 a = in[i], b = in[(i + 1) % in.size()];
        const bool ina = inside(a), inb = inside(b);
        if (ina) out.push_back(a);
        // Crossing points are asked for only when an edge has one end on each side, so the
        // division inside cross never meets a zero span. An empty polygon skips the loop, and with
        // it the modulo by its size.
        if (ina != inb) out.push_back(cross(a, b));
    }
    in.swap(out);
}

}  // namespace

Vec2 OverdrawMeter::Output::toPixels(Vec2 p) const {
    // Targets keep y as it is; the screen flips it. With scale 2, offsetY 0 and a design height of
    // 320, y = 0 lands at pixel row 640.
    if (!screen) return {p.x * scale, p.y * scale};
    return {offsetX + p.x * scale, offsetY + (designHeight - p.y) * scale};
}

// ---------------------------------------------------------------- frame

void OverdrawMeter::setViewport(Size designSize, Size pixelSize, Rect pixelViewport) {
    designSize_ = designSize;
    pixelSize_ = pixelSize;
    pixelViewport_ = pixelViewport;
    // The same rounding as the renderers' own clip to the design area.
    viewport_ = {rounded(pixelViewport.minX()), rounded(pixelViewport.minY()),
                 rounded(pixelViewport.maxX()), rounded(pixelViewport.maxY())};
    inner_.setViewport(designSize, pixelSize, pixelViewport);
}

OverdrawMeter::Output OverdrawMeter::screenOutput() const {
    Output screen;
    screen.scale = designSize_.width > 0 ? pixelViewport_.size.width / designSize_.width : 1;
    screen.offsetX = pixelViewport_.minX();
    screen.offsetY = pixelViewport_.minY();
    screen.designHeight = designSize_.height;
    screen.clips = {viewport_};
    return screen;
}

void OverdrawMeter::beginFrame(Color4B clearColor) {
    // The screen entry is a copy made here, so a setViewport in mid-frame shows in the counts only
    // from the next frame.
    outputs_ = {screenOutput()};
    frame_ = {};
    frame_.outputPixels = static_cast<double>(pixelSize_.width) * pixelSize_.height;
    frame_.cleared = frame_.outputPixels;
    skip_ = 0;
    inner_.beginFrame(clearColor);
}

void OverdrawMeter::endFrame() {
    inner_.endFrame();
    frames_.push_back(frame_);
}

void OverdrawMeter::fillBorders(Texture* pattern) {
    if (pattern) {
        const double inside = Box{viewport_}.area();
        // Borders are the output less the design area: 1000x600 with 900x600 inside gives 60000.
        // The floor of 0 covers a viewport larger than the output.
        frame_.borders += std::max(0.0, frame_.outputPixels - inside);
    }
    inner_.fillBorders(pattern);
}

void OverdrawMeter::skipScreenDraws(int count) {
    skip_ = count;
    inner_.skipScreenDraws(count);
}

// Uses up one skip per call, so a draw must ask exactly once. Draws into a target neither get
// skipped nor use up the count.
bool OverdrawMeter::skipped() {
    if (skip_ <= 0 || outputs_.size() > 1) return false;
    --skip_;
    return true;
}

// -------------------------------------------------------------- drawing

double OverdrawMeter::coveredPixels(const Vec2* points, int count) const {
    if (outputs_.empty()) return 0;
    const Output& out = outputs_.back();
    const Box& clip = out.clips.back();
    std::vector<Vec2> poly;
    poly.reserve(static_cast<size_t>(count) + 4);
    for (int i = 0; i < count; ++i) poly.push_back(out.toPixels(points[i]));
    auto atX = [](float x) {
        return [x](Vec2 a, Vec2 b) {
            // For x = 10 between (4, 0) and (16, 6), t is 0.5 and the cut falls at (10, 3).
            const float t = (x - a.x) / (b.x - a.x);
            return Vec2{x, a.y + t * (b.y - a.y)};
        };
    };
    auto atY = [](float y) {
        return [y](Vec2 a, Vec2 b) {
            const float t = (y - a.y) / (b.y - a.y);
            return Vec2{a.x + t * (b.x - a.x), y};
        };
    };
    clipAgainst(
        poly, [&](Vec2 p) { return p.x >= clip.x0; }, atX(clip.x0));
    clipAgainst(
        poly, [&](Vec2 p) { return p.x <= clip.x1; }, atX(clip.x1));
    clipAgainst(
        poly, [&](Vec2 p) { return p.y >= clip.y0; }, atY(clip.y0));
    clipAgainst(
        poly, [&](Vec2 p) { return p.y <= clip.y1; }, atY(clip.y1));
    double twice = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        // Shoelace sum: a 10x10 square gives 200 or -200 depending on its winding, hence the
        // absolute value and the half on return.
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return std::fabs(twice) * 0.5;
}

void OverdrawMeter::add(double pixels, bool opaque) {
    if (outputs_.empty()) return;
    if (!outputs_.back().screen) {
        frame_.intoTargets += pixels;
        return;
    }
    // A draw clipped away entirely still counts here, with 0 pixels.
    ++frame_.screenDraws;
    (opaque ? frame_.opaque : frame_.blended) += pixels;
}

void OverdrawMeter::fillQuad(const Vec2 corners[4], Color4B color) {
    if (!skipped()) add(coveredPixels(corners, 4), color.a == 255);
    inner_.fillQuad(corners, color);
}

void OverdrawMeter::drawQuad(Texture* texture, const TexturedQuad& quad, BlendFunc blend) {
    const bool seen = quad.color.a > 0 || !transparentChangesNothing(blend);
    // skipped() comes first so that an invisible draw still uses up its skip; tested after seen,
    // the count would drift onto later draws.
    if (!skipped() && seen && texture) {
        const bool replaces =
            blend == BlendFunc::copy() ||
            (blend == BlendFunc::normal() && quad.color.a == 255 && texture->isOpaque());
        add(coveredPixels(quad.corners, 4), replaces);
    }
    inner_.drawQuad(texture, quad, blend);
}

void OverdrawMeter::drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                                  const int* indices, int indexCount, BlendFunc blend) {
    const bool seen = !transparentChangesNothing(blend) ||
                      std::any_of(vertices, vertices + vertexCount,
                                  [](const Vertex& v) { return v.color.a > 0; });
    if (!skipped() && seen && vertexCount > 0) {
        double pixels = 0;
        // One or two leftover indices are ignored: 7 indices make 2 triangles. Overlapping
        // triangles are summed, so shared pixels count once for each.
        for (int i = 0; i + 2 < indexCount; i += 3) {
            const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // An index outside the vertex array would read past it just below, so that triangle is
            // left out of the count.
            if (std::max({a, b, c}) >= vertexCount || std::min({a, b, c}) < 0) continue;
            const Vec2 corner[3] = {vertices[a].position, vertices[b].position,
                                    vertices[c].position};
            pixels += coveredPixels(corner, 3);
        }
        add(pixels, false);
    }
    inner_.drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
}

void OverdrawMeter::pushClip(const Rect& designRect) {
    if (!outputs_.empty()) {
        Output& out = output();
        const Vec2 a = out.toPixels(designRect.origin);
        const Vec2 b = out.toPixels({designRect.maxX(), designRect.maxY()});
        const Box& outer = out.clips.back();
        Box box{rounded(std::min(a.x, b.x)), rounded(std::min(a.y, b.y)),
                rounded(std::max(a.x, b.x)), rounded(std::max(a.y, b.y))};
        box = {std::max(box.x0, outer.x0), std::max(box.y0, outer.y0), std::min(box.x1, outer.x1),
               std::min(box.y1, outer.y1)};
        // A clip that misses the outer one, say 150..200 against 0..100, is stored as a zero-size
        // box. Draws under it then cover 0 pixels, and popClip still finds an entry to remove.
        if (box.area() <= 0) box = {outer.x0, outer.y0, outer.x0, outer.y0};
        out.clips.push_back(box);
    }
    inner_.pushClip(designRect);
}

void OverdrawMeter::popClip() {
    // The first clip is the output's full area and stays, since coveredPixels and pushClip read
    // the last clip without checking for one.
    if (!outputs_.empty() && output().clips.size() > 1) output().clips.pop_back();
    inner_.popClip();
}

// ------------------------------------------------------- render targets

void OverdrawMeter::beginTarget(Texture* target, float pointsToPixels, bool clear,
                                Color4B clearColor) {
    Output out;
    out.screen = false;
    out.scale = pointsToPixels;
    const float w = target ? static_cast<float>(target->pixelWidth()) : 0;
    const float h = target ? static_cast<float>(target->pixelHeight()) : 0;
    out.clips = {Box{0, 0, w, h}};
    // Drawn into between frames (a picture made once, say).
    if (outputs_.empty()) outputs_ = {screenOutput()};
    // A target has to sit above a screen entry: skipped() and endTarget() both recognise one by
    // there being more than one output.
    outputs_.push_back(out);
    if (clear) frame_.intoTargets += static_cast<double>(w) * h;
    inner_.beginTarget(target, pointsToPixels, clear, clearColor);
}

void OverdrawMeter::endTarget() {
    if (outputs_.size() > 1) outputs_.pop_back();
    inner_.endTarget();
}

}  // namespace engine
