#pragma once
// What the engine keeps between frames besides the director's own frame
// state: the texture, sprite-frame and animation caches, the notification
// centre and the autorelease pool. The director owns the one in use and the
// process keeps that one for the game; the caches' instance() calls reach it.
// A test starts from a new one (Director::startNewContext), so nothing one
// test loaded, observed or left for release reaches the next.

#include "engine/action/AnimationCache.h"
#include "engine/base/Ref.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace engine {

class EngineContext {
  public:
    // Makes its pool the one objects are autoreleased into.
    EngineContext();
    // Releases what waits in the pool first, while every cache still stands.
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // The director's context.
    static EngineContext& current();

    TextureCache& textures() { return textures_; }
    SpriteFrameCache& spriteFrames() { return spriteFrames_; }
    AnimationCache& animations() { return animations_; }
    NotificationCenter& notifications() { return notifications_; }
    AutoreleasePool& autoreleasePool() { return pool_; }

  private:
    // Torn down bottom up: animations hold frames, frames hold textures, and
    // anything released on the way may still remove its observers.
    NotificationCenter notifications_;
    TextureCache textures_;
    SpriteFrameCache spriteFrames_;
    AnimationCache animations_;
    AutoreleasePool pool_;
};

}  // namespace engine
