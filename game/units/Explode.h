#pragma once
// A frame-animated explosion ("explode_A" 16 frames, "explode_C" 20 frames)
// that plays once at 0.03 s a frame and removes itself. Registered ones sit in
// the director's effectList while they play, so pausing the battle holds them.

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/Sprite.h"

class UnitDirector;
namespace engine {
class Animation;
}

class Explode : public engine::Sprite {
  public:
    static constexpr float kFrameTime = 0.03f;

    // An explosion that has played comes back from its director's pool
    // (ExplodePool), set up as a new one would be. None without a director.
    static Explode* explodeWithName(const std::string& name, int frameCount, UnitDirector* director,
                                    bool registered);
    bool initWithName(const std::string& name, int frameCount, UnitDirector* director,
                      bool registered);
    void onEnter() override;
    void anmEnd();

    const std::string& name() const { return name_; }
    int frameCount() const { return frameCount_; }
    bool isRegistered() const { return registered_; }

  private:
    engine::Animation* sharedAnimation() const;
    // Back to how a new explosion stands before its init: what callers set on
    // the last one (place, scale, tint, blend, order) must not show again.
    void startAfresh();

    UnitDirector* director_ = nullptr;
    bool registered_ = false;
    std::string name_;
    int frameCount_ = 0;
    // The frames then anmEnd, kept for the explosion's next life.
    engine::Ptr<engine::Action> play_;
};

// Explosions that have played out, kept by the battle for the next ones: they
// go off several times a second, and a kept one needs no new node.
class ExplodePool {
  public:
    static constexpr size_t kLimit = 32;

    // A kept explosion, or null when none is left.
    engine::Ptr<Explode> take();
    void give(Explode* explosion);
    int size() const { return static_cast<int>(kept_.size()); }

  private:
    std::vector<engine::Ptr<Explode>> kept_;
};
