#pragma once
// The built-in player of --autoplay and --campaign: it presses the real
// buttons through the same touch path a finger takes. In a battle it follows
// the rules of PlayPolicy: the best tank the gold pays for, special weapons
// on bosses and crowds, fire supports when the headquarters is in danger; and
// it drags the field now and then so the front stays in view. Once the battle
// is decided it neither orders nor drags. While a tutorial tip waits for a tap
// it reads the tip for a second, then taps the middle of its hole, as a player
// follows the tutorial; while the tutorial lets no touch through it waits.
// With a campaign it also walks the screens between battles (CampaignPlayer).
// It plays on game time: the main loop asks it before every fixed step, with
// the steps run so far, so a fast-forwarded battle is played exactly as one at
// normal speed. It reads the running scene but never changes the game except
// by touches, so a seed replays an autoplayed battle exactly.

#include <cstdint>
#include <deque>

#include "engine/base/Geometry.h"
#include "engine/core/FrameInput.h"
#include "engine/core/HostWindow.h"
#include "host/desktop/PlayPolicy.h"

class GameAi;
class PlayerBagLayer;
class Tutorial;

namespace host {

class CampaignPlayer;

class AutoPlayer : public engine::FrameInput {
  public:
    // How often it looks at the game, and how often it may drag the field.
    static constexpr uint64_t kThinkEvery = 15;
    static constexpr uint64_t kDragEvery = 90;
    // How long a tip is read before its tap.
    static constexpr uint64_t kReadTip = 30;

    // Without a campaign it plays only the battle it is in.
    explicit AutoPlayer(CampaignPlayer* campaign = nullptr) : campaign_(campaign) {}

    // `step`: the fixed steps run so far.
    bool poll(uint64_t step, engine::HostEvent& event) override;

    // Ends the run `frames` steps after its battle is decided (0: never), so a
    // long run spends its frames fighting, not on the result screen.
    void setQuitAfterBattle(uint64_t frames) { quitAfterBattle_ = frames; }

    int tanksOrdered() const { return tanksOrdered_; }
    int drags() const { return drags_; }
    int tutorialTaps() const { return tutorialTaps_; }
    int weaponsDropped() const { return weaponsDropped_; }
    int supportsCalled() const { return supportsCalled_; }

  private:
    struct Planned {
        uint64_t frame;
        engine::HostEvent event;
    };

    void think(uint64_t frame);
    void playBattle(uint64_t frame, GameAi& director, PlayerBagLayer& bar);
    // With a quit after the battle asked for: ends the run once it is due.
    void quitWhenDue(uint64_t frame);
    // True while a tutorial holds the game: its tip is then followed or waited on.
    bool followTutorial(uint64_t frame);
    // True while the bar is not yet on the page wanted (it is then turned).
    bool showPage(uint64_t frame, PlayerBagLayer& bar, bool weapons);
    void orderTank(uint64_t frame, PlayerBagLayer& bar, int kind);
    void armWeapon(uint64_t frame, PlayerBagLayer& bar, const BattleMove& move);
    bool placeArmedWeapon(uint64_t frame, GameAi& director, PlayerBagLayer& bar);
    void openSupports(uint64_t frame, PlayerBagLayer& bar, int support);
    bool callOpenSupport(uint64_t frame);
    void followFront(uint64_t frame, GameAi& director);
    void plan(uint64_t frame, engine::HostEvent::Type type, engine::Vec2 point);
    void tap(uint64_t frame, engine::Vec2 point);
    // A drag over kDragSteps frames; held still at its end for `hold` more.
    void drag(uint64_t frame, engine::Vec2 from, engine::Vec2 to, int hold = 0);

    CampaignPlayer* campaign_;
    std::deque<Planned> planned_;
    uint64_t lastThought_ = UINT64_MAX;
    uint64_t lastDrag_ = 0;
    int tanksOrdered_ = 0;
    int drags_ = 0;
    int tutorialTaps_ = 0;
    int weaponsDropped_ = 0;
    int supportsCalled_ = 0;
    uint64_t tipSeen_ = 0;  // the serial of the tip being read; 0 for none
    uint64_t tipSeenAt_ = 0;
    // A weapon armed and the point it was meant for; the prompt then takes the tap.
    int armedWeapon_ = 0;
    engine::Vec2 armedTarget_{};
    uint64_t armedAt_ = 0;
    int supportWanted_ = -1;  // the support to call once its panel has opened
    uint64_t panelOpenedAt_ = 0;
    uint64_t quitAfterBattle_ = 0;
    uint64_t decidedAt_ = UINT64_MAX;
};

}  // namespace host
