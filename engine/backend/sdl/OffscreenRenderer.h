#pragma once
// The headless renderer: SDL's software renderer drawing into an RGBA surface
// in memory, so whole scenes draw, read back and save as PNG with no display.

#include <memory>

#include "engine/backend/sdl/SdlRenderer.h"

namespace engine {

class OffscreenRenderer : public SdlRenderer {
  public:
    // Null (and one log line) if SDL cannot make the surface or the renderer.
    static std::unique_ptr<OffscreenRenderer> create(int pixelWidth, int pixelHeight);
    ~OffscreenRenderer() override;

    int pixelWidth() const { return surface_->w; }
    int pixelHeight() const { return surface_->h; }

  private:
    OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer);

    SDL_Surface* surface_;
};

}  // namespace engine
