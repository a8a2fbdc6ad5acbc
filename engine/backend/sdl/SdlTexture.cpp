#include "engine/backend/sdl/SdlTexture.h"

#include "engine/backend/sdl/SdlRenderer.h"

namespace engine {

SdlTexture::SdlTexture(SdlRenderer* owner, SDL_Texture* handle, int width, int height, bool target)
    : Texture(width, height, target), owner_(owner), handle_(handle) {}

SdlTexture::~SdlTexture() {
    if (owner_) owner_->forget(this);
    if (handle_) SDL_DestroyTexture(handle_);
}

void SdlTexture::replaceHandle(SDL_Texture* handle) {
    if (handle_) SDL_DestroyTexture(handle_);
    handle_ = handle;
}

void SdlTexture::detach() {
    if (handle_) SDL_DestroyTexture(handle_);
    handle_ = nullptr;
    owner_ = nullptr;
}

}  // namespace engine
