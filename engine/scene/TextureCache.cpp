#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/base/Log.h"
#include "engine/scene/AssetPaths.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache* cache = new TextureCache;
    return *cache;
}

void TextureCache::setRenderer(Renderer* renderer) {
    if (renderer == renderer_) return;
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
    if (!texture) return nullptr;
    textures_.emplace(path, texture);
    return texture.get();
}

void TextureCache::preload(const std::vector<std::string>& names) {
    if (!renderer_) return;
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        std::string path = AssetPaths::resolve(name);
        if (!textures_.count(path) && std::find(paths.begin(), paths.end(), path) == paths.end()) {
            paths.push_back(std::move(path));
        }
    }
    if (paths.empty()) return;
    std::vector<Image> images(paths.size());
    std::vector<char> decoded(paths.size(), 0);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < paths.size();) {
            decoded[i] = renderer_->decodeImage(paths[i], images[i]);
        }
    };
    const size_t helpers =
        std::min<size_t>(paths.size(), std::max(1u, std::thread::hardware_concurrency())) - 1;
    std::vector<std::thread> threads;
    for (size_t t = 0; t < helpers; ++t) {
        threads.emplace_back([&] {
            work();
            renderer_->endDecodeThread();
        });
    }
    work();
    for (std::thread& t : threads) t.join();
    // Textures are made where the renderer lives, in the order asked.
    for (size_t i = 0; i < paths.size(); ++i) {
        if (!decoded[i]) continue;
        Ptr<Texture> texture = renderer_->createTexture(images[i]);
        if (!texture) continue;
        texture->setPath(paths[i]);
        textures_.emplace(paths[i], texture);
    }
}

Texture* TextureCache::textureForName(const std::string& name) const {
    auto it = textures_.find(AssetPaths::resolve(name));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::addTexture(const std::string& name, Texture* texture) {
    if (texture) textures_[AssetPaths::resolve(name)] = texture;
}

void TextureCache::removeTexture(Texture* texture) {
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeTextureForName(const std::string& name) {
    textures_.erase(AssetPaths::resolve(name));
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace engine
