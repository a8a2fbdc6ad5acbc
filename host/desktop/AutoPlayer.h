#pragma once
// The built-in player of --autoplay: it presses the real buttons through the
// same touch path a finger takes. In a battle it orders the strongest tank the
// gold pays for whenever its button is ready, and drags the field now and then
// so the front stays in view. While a tutorial tip waits for a tap it reads the
// tip for a second, then taps the middle of its hole, as a player follows the
// tutorial; while the tutorial lets no touch through it waits. Once the battle
// is decided it neither orders nor drags.
// It plays on game time: the main loop asks it before every fixed step, with
// the steps run so far, so a fast-forwarded battle is played exactly as one at
// normal speed. It reads the running scene but never changes the game except
// by touches, so a seed replays an autoplayed battle exactly.

#include <cstdint>
#include <deque>

#include "engine/base/Geometry.h"
#include "engine/core/FrameInput.h"
#include "engine/core/HostWindow.h"

class PlayerBagLayer;
class Tutorial;

namespace host {

class AutoPlayer : public engine::FrameInput {
  public:
    // How often it looks at the game, and how often it may drag the field.
    static constexpr uint64_t kThinkEvery = 15;
    static constexpr uint64_t kDragEvery = 90;
    // How long a tip is read before its tap.
    static constexpr uint64_t kReadTip = 30;

    // `step`: the fixed steps run so far.
    bool poll(uint64_t step, engine::HostEvent& event) override;

    // Ends the run `frames` steps after its battle is decided (0: never), so a
    // long run spends its frames fighting, not on the result screen.
    void setQuitAfterBattle(uint64_t frames) { quitAfterBattle_ = frames; }

    int tanksOrdered() const { return tanksOrdered_; }
    int drags() const { return drags_; }
    int tutorialTaps() const { return tutorialTaps_; }

  private:
    struct Planned {
        uint64_t frame;
        engine::HostEvent event;
    };

    void think(uint64_t frame);
    // True while a tutorial holds the game: its tip is then followed or waited on.
    bool followTutorial(uint64_t frame);
    bool showTankPage(uint64_t frame, PlayerBagLayer& bar);
    bool orderTank(uint64_t frame, PlayerBagLayer& bar);
    void followFront(uint64_t frame);
    void plan(uint64_t frame, engine::HostEvent::Type type, engine::Vec2 point);
    void tap(uint64_t frame, engine::Vec2 point);

    std::deque<Planned> planned_;
    uint64_t lastThought_ = UINT64_MAX;
    uint64_t lastDrag_ = 0;
    int tanksOrdered_ = 0;
    int drags_ = 0;
    int tutorialTaps_ = 0;
    const Tutorial* tipSeen_ = nullptr;  // only compared, never followed
    uint64_t tipSeenAt_ = 0;
    uint64_t quitAfterBattle_ = 0;
    uint64_t decidedAt_ = UINT64_MAX;
};

}  // namespace host
