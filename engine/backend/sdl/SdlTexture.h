#pragma once
// An engine texture backed by an SDL_Texture of one SdlRenderer. If the
// renderer goes first, it frees the SDL texture and the handle reads null.

#include <SDL.h>

#include "engine/backend/Texture.h"

namespace engine {

class SdlRenderer;

class SdlTexture : public Texture {
  public:
    SdlTexture(SdlRenderer* owner, SDL_Texture* handle, int width, int height, bool target);
    ~SdlTexture() override;

    SDL_Texture* handle() const { return handle_; }
    SdlRenderer* owner() const { return owner_; }
    using Texture::setOpaque;
    // Called by the renderer when it is destroyed first.
    void detach();

  private:
    SdlRenderer* owner_;
    SDL_Texture* handle_;
};

}  // namespace engine
