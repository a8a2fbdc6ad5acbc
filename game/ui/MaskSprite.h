#pragma once
// A sprite whose picture scrolls sideways inside a fixed shape: the planets of
// the stage list turn inside their round mask. Two copies of the picture (the
// second mirrored, so the seam matches) slide right one point a frame and wrap
// around; each frame they are drawn over the mask into an offscreen target,
// keeping only the mask's opaque pixels, and the sprite shows that target.

#include <string>

#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

class MaskSprite : public engine::Sprite {
  public:
    // Null when either frame is missing or no render target can be made.
    static MaskSprite* maskWithFrameName(const std::string& streakFrame,
                                         const std::string& maskFrame);

    virtual bool initWithFrameName(const std::string& streakFrame, const std::string& maskFrame);
    // Starts the sweep, or resumes it after endRun().
    virtual void startRun();
    // Pauses the sweep; actions on the sprite go on.
    virtual void endRun();
    // Redraws the picture into the mask's shape.
    virtual void updateTexture();

    void update(float dt) override;
    void onExit() override;

    engine::Sprite* streakA() const { return streakA_.get(); }
    engine::Sprite* streakB() const { return streakB_.get(); }
    engine::Size maskSize() const { return maskSize_; }

  private:
    void advance(engine::Sprite* streak) const;

    engine::Ptr<engine::RenderTexture> target_;
    engine::Ptr<engine::Sprite> streakA_;
    engine::Ptr<engine::Sprite> streakB_;
    engine::Ptr<engine::Sprite> mask_;
    engine::Size maskSize_;
    bool scheduled_ = false;  // the update was scheduled once; later runs resume it
};
