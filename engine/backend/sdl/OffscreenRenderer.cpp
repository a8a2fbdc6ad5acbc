/*
 * Builds a software renderer on top of a memory surface, in that order, and hands both to one
 * object that owns them from then on. A step that fails logs, gives back whatever came before it
 * and returns null, so a half-built frame never reaches the caller.
 */
#include "engine/backend/sdl/OffscreenRenderer.h"

#include "engine/backend/sdl/OffscreenFrame.h"
#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(int pixelWidth, int pixelHeight) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        ENGINE_LOG_ERROR("cannot create a %dx%d surface: %s", pixelWidth, pixelHeight,
                         SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        ENGINE_LOG_ERROR("cannot create the software renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(surface, renderer));
}

OffscreenRenderer::OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer)
    : SdlRenderer(renderer), surface_(surface) {}

OffscreenRenderer::~OffscreenRenderer() {
    // The renderer draws into the surface, so it goes first.
    release();
    SDL_FreeSurface(surface_);
}

std::unique_ptr<Renderer> createOffscreenFrame(int pixelWidth, int pixelHeight) {
    return OffscreenRenderer::create(pixelWidth, pixelHeight);
}

}  // namespace engine
