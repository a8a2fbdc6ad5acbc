#pragma once
// A list of sprite frames shown one after another, each for the same delay,
// repeated a number of times; optionally the sprite goes back to the frame it
// showed before once the animation ends. Explosions and exhaust flames are
// animations run by Animate.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Animation : public Ref {
  public:
    static Animation* create();
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                             unsigned loops = 1);
    // Frames by name from the sprite-frame cache; missing ones are skipped (and logged).
    static Animation* createWithFrameNames(const std::vector<std::string>& names,
                                           float delayPerFrame, unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    bool addSpriteFrameWithName(const std::string& frameName);
    // A whole image file as one frame.
    bool addSpriteFrameWithFile(const std::string& fileName);

    const std::vector<Ptr<SpriteFrame>>& frames() const { return frames_; }
    float delayPerFrame() const { return delay_; }
    void setDelayPerFrame(float delay) { delay_ = delay; }
    unsigned loops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    bool restoresOriginalFrame() const { return restoreOriginal_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginal_ = restore; }
    // Seconds for all frames and loops.
    float duration() const { return delay_ * static_cast<float>(frames_.size()) * loops_; }

  private:
    std::vector<Ptr<SpriteFrame>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginal_ = false;
};

}  // namespace engine
