#pragma once
// A frame-animated explosion ("explode_A" 16 frames, "explode_C" 20 frames)
// that plays once at 0.03 s a frame and removes itself. Registered ones sit in
// the director's effectList while they play, so pausing the battle holds them.

#include <string>

#include "engine/scene/Sprite.h"

class UnitDirector;
namespace engine {
class Animation;
}

class Explode : public engine::Sprite {
  public:
    static constexpr float kFrameTime = 0.03f;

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

    UnitDirector* director_ = nullptr;
    bool registered_ = false;
    std::string name_;
    int frameCount_ = 0;
};
