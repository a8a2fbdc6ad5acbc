/*
 * Turns plist atlases into named frames for sprites to look up. A load resolves the plist's path,
 * parses it, converts its frames to entries, gets a texture (shared through TextureCache, handed
 * in by the caller, or packed from the wanted frames) and ends in addFrames, which stores a
 * SpriteFrame for each entry. The resolved path is the key both for plists read ahead and for the
 * record of what a file added, which removal by file relies on.
 */
#include "engine/scene/SpriteFrameCache.h"

#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/core/EngineContext.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/AtlasSubset.h"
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

// Success guarantees that root has "frames", so callers dereference that lookup without a check.
bool readPlist(const std::string& path, PropertyList& root) {
    if (!PropertyList::parseFile(path, root) || !root.find("frames")) {
        ENGINE_LOG_WARN("cannot read atlas %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

struct SpriteFrameCache::Entry {
    std::string name;
    // The size is that of the image as shown, even for a turned frame; storedBox swaps the sides.
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size source;
};

namespace {

std::vector<SpriteFrameCache::Entry> entriesOf(const PropertyList& frames) {
    std::vector<SpriteFrameCache::Entry> out;
    for (auto& [name, entry] : frames.entries()) {
        const FrameKeys* keys = &kFrameKeys[0];
        for (auto& k : kFrameKeys) {
            // The layout is chosen per entry by which rectangle key it has. With neither key the
            // older names stay in use, and with both the newer ones win.
            if (entry.find(k.rect)) keys = &k;
        }
        SpriteFrameCache::Entry e{name, PropertyList::parseRect(entry.stringFor(keys->rect)),
                                  entry.boolFor(keys->rotated),
                                  PropertyList::parsePoint(entry.stringFor(keys->offset)),
                                  PropertyList::parseSize(entry.stringFor(keys->sourceSize))};
        // An entry without a usable source size counts as untrimmed, so its own rectangle gives
        // the full size.
        if (e.source.width <= 0 || e.source.height <= 0) e.source = e.rect.size;
        out.push_back(std::move(e));
    }
    return out;
}

// The pixels a frame takes in its texture: a turned frame lies on its side.
Rect storedBox(const SpriteFrameCache::Entry& e) {
    if (!e.rotated) return e.rect;
    // A turned frame shown as 30 wide and 50 high covers 50 by 30 pixels from the same origin.
    return {e.rect.origin, {e.rect.size.height, e.rect.size.width}};
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    return EngineContext::current().spriteFrames();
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
    auto root = std::make_shared<PropertyList>();
    if (!readPlist(path, *root)) return std::string();
    std::string texture = textureFileIn(*root, path);
    // Kept under the resolved path, the same key addSpriteFramesWithFile looks up, so the file is
    // parsed once for both calls.
    instance().readAhead_[path] = std::move(root);
    return texture;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    std::string path = AssetPaths::resolve(plist);
    PropertyList root;
    if (auto ahead = readAhead_.find(path); ahead != readAhead_.end()) {
        // The kept plist is used up here, even if the texture then fails to load; a later call
        // parses the file again.
        root = std::move(*ahead->second);
        readAhead_.erase(ahead);
    } else if (!readPlist(path, root)) {
        return false;
    }
    std::string textureName = textureFileIn(root, path);
    Texture* texture = TextureCache::instance().addImage(textureName);
    if (!texture) {
        ENGINE_LOG_WARN("atlas %s: texture %s missing", path.c_str(), textureName.c_str());
        return false;
    }
    return addFrames(entriesOf(*root.find("frames")), texture, path);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture* texture) {
    std::string path = AssetPaths::resolve(plist);
    PropertyList root;
    if (!texture || !readPlist(path, root)) return false;
    return addFrames(entriesOf(*root.find("frames")), texture, path);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::vector<std::string>& wanted) {
    std::string path = AssetPaths::resolve(plist);
    PropertyList root;
    if (!readPlist(path, root)) return false;
    const std::string textureName = textureFileIn(root, path);
    // An atlas already loaded whole costs nothing more to use whole.
    Renderer* renderer = TextureCache::instance().renderer();
    Image atlas;
    // Decoding comes last because it is the costly test. In each of these cases the whole atlas is
    // added, including frames that are not in `wanted`.
    if (TextureCache::instance().textureForName(textureName) || !renderer ||
        !renderer->decodeImage(textureName, atlas)) {
        return addSpriteFramesWithFile(plist);
    }
    const std::unordered_set<std::string> keep(wanted.begin(), wanted.end());
    std::vector<Entry> entries = entriesOf(*root.find("frames"));
    std::erase_if(entries, [&keep](const Entry& e) { return !keep.count(e.name); });
    std::vector<Rect> boxes;
    // Boxes follow the order of the entries, since the origins that come back are matched to them
    // by index.
    for (const Entry& e : entries) boxes.push_back(storedBox(e));
    AtlasSubset subset = copyAtlasBoxes(atlas, boxes);
    atlas = Image();  // the whole picture is not needed past this point
    // None of the wanted names is in this atlas: that counts as success, and neither the frames
    // nor the generation change.
    if (entries.empty()) return true;
    Ptr<Texture> texture = subset.image.empty() ? nullptr : renderer->createTexture(subset.image);
    if (!texture) {
        ENGINE_LOG_WARN("atlas %s: cannot make a texture of %zu frames", path.c_str(),
                        entries.size());
        return false;
    }
    // Only the place in the texture changes. Size, turn, trim offset and source size stay as
    // listed, which keeps the drawing the same.
    for (size_t i = 0; i < entries.size(); ++i) entries[i].rect.origin = subset.origins[i];
    // This texture is not registered in TextureCache: once the local pointer goes, the frames' own
    // references keep it alive.
    return addFrames(entries, texture.get(), path);
}

bool SpriteFrameCache::addFrames(const std::vector<Entry>& entries, Texture* texture,
                                 const std::string& path) {
    // One step covers the whole atlas, however many names it brings.
    ++generation_;
    auto& added = namesByFile_[path];
    for (const Entry& e : entries) {
        SpriteFrame* frame = SpriteFrame::create(texture, e.rect, e.rotated, e.offset, e.source);
        frames_[e.name] = frame;
        // The pointer is recorded beside the name so that removal can tell this frame from a later
        // one of the same name.
        added.emplace_back(e.name, frame);
    }
    return true;
}

// Frames added this way belong to no plist, so removeSpriteFramesFromFile leaves them in place.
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
    // The cache keeps its reference; the caller gets a plain pointer and must retain the frame to
    // hold it beyond its removal.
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
        // If atlas A added "x" and atlas B then replaced it, removing A finds B's pointer under
        // "x" and leaves it.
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
    readAhead_.clear();
    // The counter moves on instead of returning to zero, so a number remembered from before the
    // clearing does not match.
    ++generation_;
}

}  // namespace engine
