/*
 * Works directly on the pixels of cairo image surfaces to give pictures their soft shadows, grain
 * and unit edges, and builds wobbly outlines as cairo paths. ShadowLayer::cast and the frame
 * wrapper standing both soften their shapes through blurSurface, which runs boxPass over a float
 * copy of each channel. Code that touches pixels behind cairo's back has to flush pending drawing
 * before reading and mark the surface dirty after writing.
 */
#include "art/Style.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Rng.h"

namespace gen::art {

namespace {

// One box pass along rows (or columns) of a float plane.
void boxPass(std::vector<float>& v, int w, int h, int r, bool alongRows, bool wrap) {
    // Results go to a second buffer because the sliding sum still subtracts unblurred cells behind
    // the current one.
    std::vector<float> out(v.size());
    const int len = alongRows ? w : h, lines = alongRows ? h : w;
    const float k = 1.0f / float(2 * r + 1);
    for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) -> float {
            // The double modulo keeps negative indices in range: with len 10, index -3 wraps to 7,
            // where clamping would give 0.
            i = wrap ? ((i % len) + len) % len : std::clamp(i, 0, len - 1);
            return alongRows ? v[size_t(line) * size_t(w) + size_t(i)]
                             : v[size_t(i) * size_t(w) + size_t(line)];
        };
        float sum = 0;
        for (int i = -r; i <= r; ++i) sum += at(i);
        for (int i = 0; i < len; ++i) {
            size_t idx = alongRows ? size_t(line) * size_t(w) + size_t(i)
                                   : size_t(i) * size_t(w) + size_t(line);
            out[idx] = sum * k;
            // Slides the window by one cell, so the cost per cell doesn't depend on r. At i = 0
            // with r = 2 it adds cell 3 and drops cell -2, leaving -1..3, centred on cell 1.
            sum += at(i + r + 1) - at(i - r);
        }
    }
    v.swap(out);
}

}  // namespace

void blurSurface(cairo_surface_t* s, double radius, bool wrapY) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const bool a8 = cairo_image_surface_get_format(s) == CAIRO_FORMAT_A8;
    unsigned char* data = cairo_image_surface_get_data(s);
    const int channels = a8 ? 1 : 4;
    // Turns the blur radius into a box half-width: 10 gives 6, a 13-pixel box. The floor of 1
    // means that even radius 0 blurs a little.
    const int r = std::max(1, int(std::lround(radius / 1.7)));
    std::vector<float> plane(size_t(w) * size_t(h));
    // ARGB32 colours are premultiplied by alpha, so the four bytes can be blurred independently
    // and their order doesn't matter.
    for (int c = 0; c < channels; ++c) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                plane[size_t(y) * size_t(w) + size_t(x)] = data[y * stride + x * channels + c];
        for (int pass = 0; pass < 3; ++pass) {
            boxPass(plane, w, h, r, true, false);
            boxPass(plane, w, h, r, false, wrapY);
        }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                data[y * stride + x * channels + c] = static_cast<unsigned char>(
                    std::clamp(std::lround(plane[size_t(y) * size_t(w) + size_t(x)]), 0L, 255L));
    }
    cairo_surface_mark_dirty(s);
}

ShadowLayer::ShadowLayer(int w, int h)
    : w_(w),
      h_(h),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h)),
      cr_(cairo_create(surface_)) {
    // An A8 surface keeps only alpha, so the opaque source is what gives shapes full coverage.
    cairo_set_source_rgba(cr_, 0, 0, 0, 1);
}

ShadowLayer::~ShadowLayer() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void ShadowLayer::cast(cairo_t* target, double radius, double alpha, bool wrapY, double dx,
                       double dy) {
    // Blurs the layer's own pixels, so a second cast would start from already softened shapes.
    blurSurface(surface_, radius, wrapY);
    cairo_save(target);
    cairo_set_source_rgba(target, 0, 0, 0, alpha);
    // Copies one height above and below fill what the offset pushes out. With h_ = 100 and dy = 6,
    // the copy at -94 brings the bottom six rows back at the top.
    if (wrapY)
        for (double shift : {-double(h_), 0.0, double(h_)})
            cairo_mask_surface(target, surface_, dx, dy + shift);
    else
        cairo_mask_surface(target, surface_, dx, dy);
    cairo_restore(target);
    (void)w_;
}

void blobPath(cairo_t* cr, double x, double y, double r, double wobble, double aspect,
              uint64_t seed) {
    Rng rng(seed);
    double phase[3], amp[3];
    // Each blob takes its random numbers in this order, so reordering the calls changes the shape
    // a seed gives.
    for (int k = 0; k < 3; ++k) {
        phase[k] = rng.range(0, 2 * M_PI);
        amp[k] = rng.range(0.4, 1.0) / (k + 1);
    }
    // Starts a fresh outline with no current point, so the first line_to acts as a move and no
    // line joins it to an earlier path.
    cairo_new_sub_path(cr);
    constexpr int kSteps = 48;
    for (int i = 0; i < kSteps; ++i) {
        double a = i * 2 * M_PI / kSteps, d = 0;
        // Whole numbers of waves per turn (2, 3 and 4) make the outline meet itself. The sum stays
        // within 1 + 1/2 + 1/3, about 1.83, which the 0.6 below brings to about 1.1 times wobble.
        for (int k = 0; k < 3; ++k) d += amp[k] * std::sin(a * (k + 2) + phase[k]);
        double rr = r * (1 + wobble * d * 0.6);
        cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr * aspect);
    }
    cairo_close_path(cr);
}

void grain(cairo_t* cr, int w, int h, double amount, unsigned seed) {
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    // Pixels are edited in place, so the context's transform and clip have no effect and w and h
    // must fit within the surface. Other formats are left unchanged.
    if (cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32) return;
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t hsh = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
            hsh = (hsh ^ (hsh >> 13)) * 1274126177u;
            double n = (double((hsh ^ (hsh >> 16)) & 1023) / 1023.0 - 0.5) * 2 * amount;
            uint32_t p = row[x], a = p >> 24;
            // Moves a premultiplied channel toward alpha (white) or toward zero (black). With a =
            // 200, v = 100 and n = 0.1 it gives 110; with n = -0.1, 90. The clamp keeps colour at
            // or below alpha, so clear pixels stay clear.
            auto ch = [&](int shift) {
                double v = double((p >> shift) & 255);
                v += n * (n > 0 ? double(a) - v : v);
                return uint32_t(std::clamp(v, 0.0, double(a)) + 0.5);
            };
            row[x] = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
        }
    }
    cairo_surface_mark_dirty(target);
}

// The ring and shadow are worked out in pixels, so the drawing is rendered at the scale the
// target shows it (an icon draws a frame many times its size) and laid back at that scale.
FramePlan standing(FramePlan frame, Rgb edge) {
    DrawFn inner = frame.draw;
    frame.draw = [inner, edge](cairo_t* cr, double w, double h) {
        double ux = 1, uy = 0, vx = 0, vy = 1;
        cairo_user_to_device_distance(cr, &ux, &uy);
        cairo_user_to_device_distance(cr, &vx, &vy);
        // Takes the longer device length of the two unit axes, which rotation doesn't change. A
        // target at 6x is rendered at 4x and stretched; one at 0.5x is rendered at full size.
        const double k = std::clamp(std::max(std::hypot(ux, uy), std::hypot(vx, vy)), 1.0, 4.0);
        const int W = int(std::ceil(w * k)), H = int(std::ceil(h * k));
        cairo_surface_t* body = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
        cairo_t* bc = cairo_create(body);
        cairo_scale(bc, k, k);
        inner(bc, w, h);
        cairo_destroy(bc);
        cairo_surface_flush(body);
        const unsigned char* src = cairo_image_surface_get_data(body);
        const int stride = cairo_image_surface_get_stride(body);
        auto alpha = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= W || y >= H) return 0.0;
            return double(reinterpret_cast<const uint32_t*>(src + y * stride)[x] >> 24) / 255.0;
        };
        // The ring: the silhouette grown by about a pixel and three quarters, antialiased;
        // the shadow's shape: the silhouette grown by three and a half.
        const double ring = 1.8 * k, grow = 3.5 * k;
        // The search window is 9 by 9 samples per pixel at k = 1 but 29 by 29 at k = 4, so cost
        // climbs steeply with scale.
        const int reach = int(std::ceil(grow));
        cairo_surface_t* rim = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
        cairo_surface_t* halo = cairo_image_surface_create(CAIRO_FORMAT_A8, W, H);
        unsigned char* rd = cairo_image_surface_get_data(rim);
        unsigned char* hd = cairo_image_surface_get_data(halo);
        const int rs = cairo_image_surface_get_stride(rim),
                  hs = cairo_image_surface_get_stride(halo);
        auto byte = [](double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                double a = 0, grown = 0;
                for (int dy = -reach; dy <= reach; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx) {
                        double n = alpha(x + dx, y + dy);
                        if (n <= 0) continue;
                        double d = std::sqrt(double(dx * dx + dy * dy));
                        // The maximum grows the shape without adding up overlapping neighbours. At
                        // k = 1 a solid pixel one step away gives full ring, two steps 0.3 and
                        // three steps nothing.
                        a = std::max(a, n * std::clamp(ring + 0.5 - d, 0.0, 1.0));
                        grown = std::max(grown, n * std::clamp(grow - d, 0.0, 1.0));
                    }
                uint32_t A = byte(a);
                // Colour is multiplied by coverage because ARGB32 is premultiplied. The rim also
                // fills the silhouette's inside, which the body painted later covers.
                reinterpret_cast<uint32_t*>(rd + y * rs)[x] = (A << 24) | (byte(edge.r * a) << 16) |
                                                              (byte(edge.g * a) << 8) |
                                                              byte(edge.b * a);
                hd[y * hs + x] = static_cast<unsigned char>(byte(grown));
            }
        cairo_surface_mark_dirty(rim);
        cairo_surface_mark_dirty(halo);
        blurSurface(halo, 2.5 * k, false);
        cairo_save(cr);
        // Undoes the k scaling so that surface pixels land back on frame points. The halo goes
        // down first, then the rim, then the body.
        cairo_scale(cr, 1 / k, 1 / k);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
        cairo_mask_surface(cr, halo, 0, 0);
        cairo_set_source_surface(cr, rim, 0, 0);
        cairo_paint(cr);
        cairo_set_source_surface(cr, body, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(rim);
        cairo_surface_destroy(halo);
        cairo_surface_destroy(body);
    };
    return frame;
}

}  // namespace gen::art
