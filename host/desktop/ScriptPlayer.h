#pragma once
// Replays an input script through the main loop. Touches are handed over in
// pixels, where a finger on the window would land, so a replayed tap goes
// through the same letterbox mapping as a real one. Screenshots are taken after
// their frame is drawn, by a hook the host serves; a quit signal stops a queue
// of them between one and the next.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/FrameInput.h"
#include "host/desktop/InputScript.h"

namespace engine {
class Director;
}

namespace host {

class ScriptPlayer : public engine::FrameInput {
  public:
    // Saves the frame just drawn as the PNG `shot` names; false when it could not.
    using Screenshot = std::function<bool(const ScriptShot& shot)>;

    ScriptPlayer(InputScript script, engine::Director& director);
    void setScreenshot(Screenshot screenshot) { screenshot_ = std::move(screenshot); }
    // Asked between two screenshots of a frame: true stops the rest (a quit signal).
    void setStopShots(std::function<bool()> stop) { stopShots_ = std::move(stop); }

    bool poll(uint64_t frame, engine::HostEvent& event) override;
    bool wantsDrawn(uint64_t frame) const override { return !shotsDue_.empty(); }
    void frameDrawn(uint64_t frame) override;
    bool finished() const {
        return next_ >= script_.events().size() && nextShot_ >= script_.shots().size();
    }
    // The first screenshot that could not be saved; empty when none failed.
    const std::string& failedShot() const { return failedShot_; }
    // The first screenshot asked for that the run ended before taking; empty when none.
    std::string untakenShot() const;

  private:
    engine::HostEvent toHostEvent(const ScriptEvent& event) const;

    InputScript script_;
    engine::Director& director_;
    Screenshot screenshot_;
    std::function<bool()> stopShots_;
    size_t next_ = 0;
    size_t nextShot_ = 0;
    std::vector<const ScriptShot*> shotsDue_;
    std::string failedShot_;
};

}  // namespace host
