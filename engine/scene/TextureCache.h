#pragma once
// Textures shared by name, loaded once through the renderer that will draw
// them. The host sets the renderer at start-up; everything that makes
// textures (sprites, labels, render targets) reaches the backend through here.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/Renderer.h"

namespace engine {

class TextureCache {
  public:
    // The one of the engine context in use (EngineContext).
    static TextureCache& instance();

    // Changing the renderer drops every cached texture (they belong to the old one).
    void setRenderer(Renderer* renderer);
    Renderer* renderer() const { return renderer_; }

    // A PNG by asset name or absolute path; null if it cannot be loaded.
    Texture* addImage(const std::string& name);
    // Caches the images not cached yet at once, with their sizes, and has
    // their files decoded in the background, side by side; each is complete
    // whenever it is drawn. What cannot be read is left for addImage to load
    // and report.
    void preload(const std::vector<std::string>& names);
    Texture* textureForName(const std::string& name) const;
    // Registers a texture made elsewhere (e.g. from pixels) under a name.
    void addTexture(const std::string& name, Texture* texture);
    void removeTexture(Texture* texture);
    void removeTextureForName(const std::string& name);
    void removeAllTextures();
    // Drops textures nothing but the cache holds.
    void removeUnusedTextures();
    int textureCount() const { return static_cast<int>(textures_.size()); }

  private:
    friend class EngineContext;  // which makes the one in use
    TextureCache() = default;

    Renderer* renderer_ = nullptr;
    std::unordered_map<std::string, Ptr<Texture>> textures_;  // by resolved path
};

}  // namespace engine
