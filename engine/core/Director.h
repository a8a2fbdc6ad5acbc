#pragma once
// Owns what every scene shares: the scheduler, the action manager, the design
// resolution and the scene being shown. One tick advances game time by exactly
// one frame interval (1/30 s), whatever the wall clock did, then draws.
// Fast-forward shows one frame for several whole steps (never a longer step),
// so a battle runs the same at every speed.
//
// The design area is shown whole, scaled uniformly into the frame, with
// borders where the aspect ratios differ.

#include <cstdint>

#include "engine/action/ActionManager.h"
#include "engine/backend/Texture.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/BackKeyDispatcher.h"
#include "engine/core/KeyDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TouchDispatcher.h"

namespace engine {

class EngineContext;
class Node;
class Renderer;
class Scene;

class Director {
  public:
    // Posted with the scene as object each time a scene starts to run (not for
    // transitions). The game may post it too, for screens it counts as scenes.
    static constexpr const char* kSceneEntered = "director.scene-entered";

    static Director& instance();

    // The caches, the notification centre and the autorelease pool in use.
    EngineContext& context() { return *context_; }

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actionManager_; }
    TouchDispatcher& touchDispatcher() { return touchDispatcher_; }
    BackKeyDispatcher& backKeyDispatcher() { return backKeyDispatcher_; }
    KeyDispatcher& keyDispatcher() { return keyDispatcher_; }

    // --- resolution ---
    void setFrameSize(Size pixels);
    Size frameSize() const { return frameSize_; }
    void setDesignSize(Size points);
    Size designSize() const { return designSize_; }
    // Design points to pixels and back; the viewport is where the design area lands.
    float contentScale() const { return scale_; }
    Rect viewport() const { return viewport_; }
    // Pixel coordinates have their origin top left, design points bottom left.
    Vec2 pixelToDesign(Vec2 pixel) const;
    Vec2 designToPixel(Vec2 point) const;

    // --- time ---
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    // Fixed steps run so far (not frames shown).
    uint64_t frameCount() const { return frameCount_; }
    // Steps the main loop runs per shown frame: 1, or more to fast-forward.
    void setStepsPerFrame(int steps) { stepsPerFrame_ = steps < 1 ? 1 : steps; }
    int stepsPerFrame() const { return stepsPerFrame_; }
    // The main loop skips ticks while stopped (the app is in the background).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // --- scenes ---
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return running_.get(); }
    // True while a transition stands in for the running scene; touches and
    // the back key are ignored meanwhile.
    bool isInTransition() const;
    // A transition at its end hands over its incoming scene, which it has
    // already entered: it is shown at this frame's switch without a new entry.
    void showEnteredScene(Scene* scene);
    // Asks the main loop to end after the current frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // A node shown above every scene, through scene changes, until replaced or
    // cleared (null): the in-game notice. It enters when set and exits when gone.
    void setOverlay(Node* overlay);
    Node* overlay() const { return overlay_.get(); }

    // The picture tiled over the letterbox borders of wide or tall windows (null: plain).
    void setBorderPattern(Texture* pattern) { borderPattern_ = pattern; }

    // One frame: a step, then drawing.
    void tick(Renderer* renderer);
    // One fixed step: network replies, timers, updates and actions, the scene switch.
    void advance();
    // Draws the running scene; null draws nothing.
    void draw(Renderer* renderer);
    // Ends the running scene and forgets the frame state: scheduled
    // callbacks, actions, input handlers, the overlay, counters and speed.
    void reset();
    // Resets, then replaces the engine context with a new one: empty caches
    // (and no renderer for the textures), no observers, an empty pool. Tests
    // start from here.
    void startNewContext();

  private:
    Director();
    void setNextScene();
    void updateViewport();

    // Owned; never destroyed with the director (see instance()). A raw
    // pointer, so that while an old context goes, lookups still reach it.
    EngineContext* context_;
    Ptr<Texture> borderPattern_;
    Scheduler scheduler_;
    ActionManager actionManager_;
    TouchDispatcher touchDispatcher_;
    BackKeyDispatcher backKeyDispatcher_;
    KeyDispatcher keyDispatcher_;
    Size frameSize_{640, 960};
    Size designSize_{640, 960};
    float scale_ = 1;
    Rect viewport_{0, 0, 640, 960};
    float frameInterval_ = 1.0f / 30.0f;
    uint64_t frameCount_ = 0;
    int stepsPerFrame_ = 1;
    bool animating_ = true;
    bool ended_ = false;
    Ptr<Scene> running_;
    Ptr<Node> overlay_;
    Ptr<Scene> next_;
    Ptr<Scene> entered_;  // next_ when a transition entered it already
};

}  // namespace engine
