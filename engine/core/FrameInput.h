#pragma once
// Input a run replays on top of the window's own, keyed by frame: the desktop
// program's script, or a test's. Frames count from 0, the first frame the loop
// runs; the events of frame N are handled just before frame N runs.

#include <cstdint>

#include "engine/core/HostWindow.h"

namespace engine {

class FrameInput {
  public:
    virtual ~FrameInput() = default;
    // The next event due at `frame`; false once none is left for it.
    virtual bool poll(uint64_t frame, HostEvent& event) = 0;
    // True when frame `frame` must be drawn even where frames are not looked
    // at (a screenshot is due); asked after its events were polled.
    virtual bool wantsDrawn(uint64_t frame) const { return false; }
    // Frame `frame` has been drawn and presented (screenshots are taken here).
    virtual void frameDrawn(uint64_t frame) {}
};

}  // namespace engine
