/*
 * Owns a Cairo surface and its context as a pair, copies pixels between such pairs and writes them
 * out as PNG. Drawing goes through the context, while the pixel readers look straight into the
 * surface's memory and so flush it first. A pixel is a 32-bit value with alpha in the top byte,
 * then red, green and blue.
 */
#include "core/Image.h"

#include <png.h>

#include <cstdio>
#include <utility>
#include <vector>

namespace gen {

Image::Image(int width, int height) : width_(width), height_(height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
}

// A moved-from image holds null in both pointers, hence the checks.
Image::~Image() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

Image::Image(Image&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(other.surface_), cr_(other.cr_) {
    other.surface_ = nullptr;
    other.cr_ = nullptr;
}

// Swapping hands this image's old surface to `other`, whose destructor then releases it.
Image& Image::operator=(Image&& other) noexcept {
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(surface_, other.surface_);
    std::swap(cr_, other.cr_);
    return *this;
}

void Image::blit(const Image& src, int x, int y) {
    cairo_save(cr_);
    // SOURCE replaces the target pixels, alpha included, where the default operator would blend: a
    // clear source pixel clears the one below it.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr_, src.surface(), x, y);
    cairo_rectangle(cr_, x, y, src.width(), src.height());
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void Image::blit(const Image& src, int sx, int sy, int w, int h, int x, int y) {
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    // The offset places source point (sx, sy) on (x, y). With sx = 30 and x = 10 the source is
    // shifted by -20, so its column 30 lands on column 10.
    cairo_set_source_surface(cr_, src.surface(), x - sx, y - sy);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

bool Image::writePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool Image::writeQuickPng(const std::string& path) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    auto pixel = [&](int x, int y) {
        // Rows are found by stride, which Cairo may make larger than the width needs.
        return reinterpret_cast<const uint32_t*>(data + y * stride)[x];
    };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // One pixel that is not fully opaque sends the whole picture to writePng, as the RGB
            // rows below have no alpha. At full alpha Cairo's premultiplied colours equal the
            // plain ones, so they can be copied unchanged.
            if ((pixel(x, y) >> 24) != 0xff) return writePng(path);
        }
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info;
    // Built before setjmp, so a jump back from a libpng error does not skip its destructor.
    std::vector<png_byte> row(static_cast<size_t>(width_) * 3);
    // libpng reports an error by jumping back here with a nonzero value, which leads to the else
    // branch and then the shared cleanup.
    if (ok && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, width_, height_, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, 9);
        png_write_info(png, info);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const uint32_t p = pixel(x, y);
                // The casts keep the low byte: 0xff336699 gives 0x33, 0x66, 0x99.
                row[x * 3] = static_cast<png_byte>(p >> 16);
                row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
                row[x * 3 + 2] = static_cast<png_byte>(p);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    } else {
        ok = false;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // fclose is evaluated first, so the file is closed even after a failed encode, and a failed
    // close counts as a failure.
    return std::fclose(file) == 0 && ok;
}

int Image::alphaAt(int x, int y) const {
    // Points outside the picture count as fully clear.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    const unsigned char* row =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    uint32_t px = reinterpret_cast<const uint32_t*>(row)[x];
    return int(px >> 24);
}

}  // namespace gen
