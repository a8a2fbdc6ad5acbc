#pragma once
// An engine texture backed by an SDL_Texture of one SdlRenderer. If the
// renderer goes first, it frees the SDL texture and the handle reads null.
// A texture made from pixels keeps them, so that it can be made again when
// the device is lost; one from a file is read again instead. One whose
// file is still being decoded has no handle yet: the renderer makes it the
// first time the texture is drawn or asked whether it is opaque.

#include <SDL.h>

#include <memory>
#include <utility>

#include "engine/backend/Image.h"
#include "engine/backend/Texture.h"
#include "engine/backend/sdl/ImageDecodeQueue.h"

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
    // Called by the renderer as it remakes its device: the old handle is
    // freed and `handle` (possibly null) takes its place.
    void replaceHandle(SDL_Texture* handle);

    bool isOpaque() const override;
    // The decoding its pixels wait on, or null once they are in the handle.
    const std::shared_ptr<ImageDecodeQueue::Job>& pendingPixels() const { return pending_; }
    void setPendingPixels(std::shared_ptr<ImageDecodeQueue::Job> job) { pending_ = std::move(job); }

    const Image& sourcePixels() const { return source_; }
    void keepSourcePixels(Image pixels) { source_ = std::move(pixels); }
    // One with a file is read again instead: its pixels are let go.
    void setPath(std::string path) override {
        Texture::setPath(std::move(path));
        source_ = Image();
    }

  private:
    SdlRenderer* owner_;
    SDL_Texture* handle_;
    Image source_;
    std::shared_ptr<ImageDecodeQueue::Job> pending_;
};

}  // namespace engine
