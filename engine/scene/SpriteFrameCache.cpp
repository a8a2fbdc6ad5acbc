#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/PropertyList.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {

// Frame key names of the two atlas layouts in use (older and newer packers).
struct FrameKeys {
    const char* rect;
    const char* offset;
    const char* rotated;
    const char* sourceSize;
};
constexpr FrameKeys kFrameKeys[] = {
    {"frame", "offset", "rotated", "sourceSize"},
    {"textureRect", "spriteOffset", "textureRotated", "spriteSourceSize"},
};

bool readPlist(const std::string& path, PropertyList& root) {
    if (!PropertyList::parseFile(path, root) || !root.find("frames")) {
        ENGINE_LOG_WARN("cannot read atlas %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache* cache = new SpriteFrameCache;
    return *cache;
}

namespace {

// The atlas image a plist at `path` names, resolved beside it.
std::string textureFileIn(const PropertyList& root, const std::string& path) {
    std::string textureName;
    if (const PropertyList* meta = root.find("metadata")) {
        textureName = meta->stringFor("textureFileName");
        if (textureName.empty()) textureName = meta->stringFor("realTextureFileName");
    }
    if (textureName.empty()) {
        // No metadata: the texture is the plist's namesake.
        return path.substr(0, path.rfind('.')) + ".png";
    }
    if (textureName.front() != '/') return AssetPaths::folderOf(path) + textureName;
    return textureName;
}

}  // namespace

std::string SpriteFrameCache::textureFileOf(const std::string& plist) {
    std::string path = AssetPaths::resolve(plist);
    PropertyList root;
    return readPlist(path, root) ? textureFileIn(root, path) : std::string();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string path = AssetPaths::resolve(plist);
    PropertyList root;
    if (!readPlist(path, root)) return false;
    std::string textureName = textureFileIn(root, path);
    Texture* texture = TextureCache::instance().addImage(textureName);
    if (!texture) {
        ENGINE_LOG_WARN("atlas %s: texture %s missing", path.c_str(), textureName.c_str());
        return false;
    }
    return addFrames(*root.find("frames"), texture, path);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture* texture) {
    std::string path = AssetPaths::resolve(plist);
    PropertyList root;
    if (!texture || !readPlist(path, root)) return false;
    return addFrames(*root.find("frames"), texture, path);
}

bool SpriteFrameCache::addFrames(const PropertyList& frames, Texture* texture,
                                 const std::string& path) {
    ++generation_;
    auto& added = namesByFile_[path];
    for (auto& [name, entry] : frames.entries()) {
        const FrameKeys* keys = &kFrameKeys[0];
        for (auto& k : kFrameKeys) {
            if (entry.find(k.rect)) keys = &k;
        }
        Rect rect = PropertyList::parseRect(entry.stringFor(keys->rect));
        Vec2 offset = PropertyList::parsePoint(entry.stringFor(keys->offset));
        bool rotated = entry.boolFor(keys->rotated);
        Size source = PropertyList::parseSize(entry.stringFor(keys->sourceSize));
        if (source.width <= 0 || source.height <= 0) source = rect.size;
        SpriteFrame* frame = SpriteFrame::create(texture, rect, rotated, offset, source);
        frames_[name] = frame;
        added.emplace_back(name, frame);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    frames_[name] = frame;
    ++generation_;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        ENGINE_LOG_WARN("sprite frame not found: %s", name.c_str());
        return nullptr;
    }
    return it->second.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    if (frames_.erase(name)) ++generation_;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    std::string path = AssetPaths::resolve(plist);
    auto it = namesByFile_.find(path);
    if (it == namesByFile_.end()) return;
    for (auto& [name, added] : it->second) {
        auto frame = frames_.find(name);
        // A later atlas may have replaced the frame; that one stays.
        if (frame != frames_.end() && frame->second.get() == added) frames_.erase(frame);
    }
    namesByFile_.erase(it);
    ++generation_;
}

void SpriteFrameCache::removeAllSpriteFrames() {
    frames_.clear();
    namesByFile_.clear();
    ++generation_;
}

}  // namespace engine
