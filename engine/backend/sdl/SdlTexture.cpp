/*
 * Owns one SDL texture handle, freeing it on replacement, detachment or destruction, whichever
 * comes first.
 */
#include "engine/backend/sdl/SdlTexture.h"

#include "engine/backend/sdl/SdlRenderer.h"

namespace engine {

SdlTexture::SdlTexture(SdlRenderer* owner, SDL_Texture* handle, int width, int height, bool target)
    : Texture(width, height, target), owner_(owner), handle_(handle) {}

SdlTexture::~SdlTexture() {
    if (owner_) owner_->forget(this);
    if (handle_) SDL_DestroyTexture(handle_);
}

// `handle` must differ from the one held, which is destroyed first.
void SdlTexture::replaceHandle(SDL_Texture* handle) {
    if (handle_) SDL_DestroyTexture(handle_);
    handle_ = handle;
}

bool SdlTexture::isOpaque() const {
    // Only its pixels tell.
    if (pending_ && owner_) owner_->settle(const_cast<SdlTexture&>(*this));
    return Texture::isOpaque();
}

// With both pointers null, a later destructor neither calls the departed renderer nor frees the
// handle twice.
void SdlTexture::detach() {
    pending_.reset();
    if (handle_) SDL_DestroyTexture(handle_);
    handle_ = nullptr;
    owner_ = nullptr;
}

}  // namespace engine
