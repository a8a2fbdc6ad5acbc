/*
 * Keeps one texture per resolved path, so different spellings that resolve alike share it. Images
 * come from the current renderer through addImage, or ahead of need through preload, while
 * addTexture registers ready-made ones. The map holds a reference to each texture, and callers get
 * plain pointers.
 */
#include "engine/scene/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/core/EngineContext.h"
#include "engine/scene/AssetPaths.h"

namespace engine {

TextureCache& TextureCache::instance() {
    return EngineContext::current().textures();
}

void TextureCache::setRenderer(Renderer* renderer) {
    if (renderer == renderer_) return;
    // The old renderer's textures are let go before the new one takes over.
    textures_.clear();
    renderer_ = renderer;
}

Texture* TextureCache::addImage(const std::string& name) {
    std::string path = AssetPaths::resolve(name);
    if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
    if (!renderer_) {
        ENGINE_LOG_WARN("no renderer to load %s", name.c_str());
        return nullptr;
    }
    Ptr<Texture> texture = renderer_->loadTexture(path);
    // A failed load is not remembered, so the next request tries again.
    if (!texture) return nullptr;
    textures_.emplace(path, texture);
    return texture.get();
}

void TextureCache::preload(const std::vector<std::string>& names) {
    if (!renderer_) return;
    for (const std::string& name : names) {
        std::string path = AssetPaths::resolve(name);
        if (textures_.count(path)) continue;
        if (Ptr<Texture> texture = renderer_->loadTextureLater(path)) {
            textures_.emplace(std::move(path), texture);
        }
    }
}

Texture* TextureCache::textureForName(const std::string& name) const {
    auto it = textures_.find(AssetPaths::resolve(name));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::addTexture(const std::string& name, Texture* texture) {
    // A name already in use is switched to the new texture.
    if (texture) textures_[AssetPaths::resolve(name)] = texture;
}

void TextureCache::removeTexture(Texture* texture) {
    // Searches by texture, not name, so every name it is registered under goes.
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeTextureForName(const std::string& name) {
    textures_.erase(AssetPaths::resolve(name));
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

void TextureCache::removeUnusedTextures() {
    // A count of one is the map's own reference. Sprite frames hold their texture too, so cached
    // frames must go first for an atlas to be dropped here.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace engine
