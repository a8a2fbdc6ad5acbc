#pragma once
// Animations kept by name, so that something shown by the dozen each second
// (an explosion) builds its frame list once instead of on every showing. The
// frames come from the sprite-frame cache: once that cache has changed, every
// kept animation is dropped, and the next lookup finds nothing until the
// caller builds the animation again from the frames as they are now.
//
// A kept animation is shared by everything that runs it, so it must not be
// changed after it is added.

#include <string>
#include <unordered_map>

#include "engine/action/Animation.h"

namespace engine {

class AnimationCache {
  public:
    // The one of the engine context in use (EngineContext).
    static AnimationCache& instance();

    void addAnimation(Animation* animation, const std::string& name);
    // Null when there is none by that name, or the frames changed since.
    Animation* animationByName(const std::string& name);
    void removeAllAnimations() { animations_.clear(); }
    int animationCount() const { return static_cast<int>(animations_.size()); }

  private:
    friend class EngineContext;  // which makes the one in use
    AnimationCache() = default;
    // Drops everything built from frames that may have changed.
    void forgetStale();

    std::unordered_map<std::string, Ptr<Animation>> animations_;
    unsigned frameGeneration_ = 0;
};

}  // namespace engine
