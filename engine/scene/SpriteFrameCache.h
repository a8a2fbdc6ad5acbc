#pragma once
// Sprite frames shared by name, mostly read from plist atlases: each atlas
// names its texture (relative to the plist's folder) and lists its frames. A
// name loaded twice takes the later frame. Looking up a missing name gives
// null and logs one line, so a missing asset shows in the log, not as a crash.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/SpriteFrame.h"

namespace engine {

class PropertyList;

class SpriteFrameCache {
  public:
    // The one of the engine context in use (EngineContext).
    static SpriteFrameCache& instance();
    // One frame as an atlas lists it.
    struct Entry;

    // By asset name or path; false (logged) when the plist or its texture is missing.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The image an atlas plist names (empty when the plist cannot be read),
    // so that several atlases' images can be loaded together first. The
    // plist read stays for the next addSpriteFramesWithFile of it.
    static std::string textureFileOf(const std::string& plist);
    // With a texture already at hand instead of the one the plist names.
    bool addSpriteFramesWithFile(const std::string& plist, Texture* texture);
    // Only the frames of `wanted` the atlas has, copied into a texture of
    // their own that draws them exactly as the whole atlas would: a screen
    // that shows a few frames of a large atlas keeps only those in memory.
    // Where the renderer cannot hand over pixels, the whole atlas is loaded.
    bool addSpriteFramesWithFile(const std::string& plist, const std::vector<std::string>& wanted);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    SpriteFrame* spriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }

    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames a plist added (those not replaced by a later atlas since).
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeAllSpriteFrames();
    int frameCount() const { return static_cast<int>(frames_.size()); }
    // Moves on whenever a name may stand for another frame (or none): what
    // was built from names before then may be stale.
    unsigned generation() const { return generation_; }

  private:
    friend class EngineContext;  // which makes the one in use
    SpriteFrameCache() = default;
    bool addFrames(const std::vector<Entry>& entries, Texture* texture, const std::string& path);

    std::unordered_map<std::string, Ptr<SpriteFrame>> frames_;
    unsigned generation_ = 0;
    // What each plist added, to remove only frames it still owns.
    std::unordered_map<std::string, std::vector<std::pair<std::string, const SpriteFrame*>>>
        namesByFile_;
    // Plists read by textureFileOf, by path, until their frames are added.
    std::unordered_map<std::string, std::shared_ptr<PropertyList>> readAhead_;
};

}  // namespace engine
