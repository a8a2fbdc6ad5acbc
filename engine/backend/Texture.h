#pragma once
// An image living in the renderer that made it. Its size is in pixels, and
// one texture pixel is one design point when drawn unscaled. Textures are
// shared by sprites, frames and caches through reference counting; the
// backend subclasses it and frees its pixels when the last reference goes.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture : public Ref {
  public:
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    Size contentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Render targets keep their rows bottom-up, so a sprite showing one flips it.
    bool isRenderTarget() const { return renderTarget_; }
    // Every pixel fully opaque: drawn at full opacity it needs no blending.
    virtual bool isOpaque() const { return opaque_; }
    // The file it came from, empty for generated ones.
    const std::string& path() const { return path_; }
    // Backends that keep what a texture was made from may let go of it now.
    virtual void setPath(std::string path) { path_ = std::move(path); }

  protected:
    Texture(int width, int height, bool renderTarget)
        : width_(width), height_(height), renderTarget_(renderTarget) {}
    void setOpaque(bool opaque) { opaque_ = opaque; }

  private:
    int width_;
    int height_;
    bool renderTarget_;
    bool opaque_ = false;
    std::string path_;
};

}  // namespace engine
