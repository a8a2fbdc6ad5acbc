// An ARGB32 Cairo surface with its drawing context: the unit every drawing fills and every
// atlas, contact sheet and single image is written from.
#pragma once

#include <cairo.h>

#include <string>

namespace gen {

class Image {
  public:
    Image(int width, int height);
    ~Image();
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    // Copies `src` with its top-left corner at (x, y).
    void blit(const Image& src, int x, int y);
    // Copies the w x h part of `src` at (sx, sy) to (x, y).
    void blit(const Image& src, int sx, int sy, int w, int h, int x, int y);
    // Writes a PNG; Cairo stores no time stamp, so equal pixels give equal bytes.
    bool writePng(const std::string& path) const;
    // The same pixels with unfiltered rows at the strongest compression (an
    // opaque picture; others are written as writePng writes them): quicker
    // to decode, and no larger for flat drawings.
    bool writeQuickPng(const std::string& path) const;
    // Alpha (0..255) of one pixel, for tests of the drawings' extent.
    int alphaAt(int x, int y) const;

  private:
    int width_ = 0;
    int height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

}  // namespace gen
