/*
 * Keeps named animations and checks lazily, on each add or lookup, whether the sprite frames
 * changed since the last check.
 */
#include "engine/action/AnimationCache.h"

#include "engine/core/EngineContext.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

AnimationCache& AnimationCache::instance() {
    return EngineContext::current().animations();
}

void AnimationCache::forgetStale() {
    const unsigned now = SpriteFrameCache::instance().generation();
    if (now == frameGeneration_) return;
    animations_.clear();
    frameGeneration_ = now;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // Must come before the insert: with an outdated generation still stored, the next lookup would
    // drop the new animation too.
    forgetStale();
    if (animation) animations_[name] = animation;
}

Animation* AnimationCache::animationByName(const std::string& name) {
    forgetStale();
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

}  // namespace engine
