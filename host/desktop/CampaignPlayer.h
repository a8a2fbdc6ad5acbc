#pragma once
// The built-in player's life between battles, for --campaign: from a fresh
// save it taps PLAY on the title, collects its medal bonuses, spends its gems on the upgrade screen
// by the shopping rules of PlayPolicy, opens the stage select and fights the next stage, and at the
// result panel goes on, retries or goes home to shop. Energy runs on the campaign's own clock, game
// time since the start (`now`, which the host hands the game as its date and time), so waiting for
// energy is frames run, not seconds waited. It stops once its last stage is won, or when one stage
// has been lost too often in a row. Like the battle play it only reads the screen and taps it; it
// keeps the record of the campaign for the run's report.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Geometry.h"
#include "host/desktop/PlayPolicy.h"
#include "host/desktop/ScreenButtons.h"

class Medal;
class MissionLayer;

namespace host {

class CampaignPlayer {
  public:
    // The campaign's clock starts here (seconds, as the host's date and time).
    static constexpr double kEpoch = 1.8e9;
    static constexpr double kStepsPerSecond = 30;
    // The next stage lost this often in a row (with a replay of the last one
    // cleared after each loss) ends the campaign: it cannot be won with what
    // the rules have earned so far.
    static constexpr int kLossesInARow = 150;
    // Steps away from a battle, not waiting for energy, after which a screen
    // is taken to hold the player fast (ten minutes of game time).
    static constexpr uint64_t kStuckAfter = 18000;

    // The band of the window (fractions of its height) where a list's entry can be tapped.
    struct ListView {
        float bottom;
        float top;
    };

    explicit CampaignPlayer(int lastStage = 50) : lastStage_(lastStage) {}

    // What to do at fixed step `step`; Battle leaves it to the battle play.
    ScreenStep next(uint64_t step);
    // The clock the game reads while the campaign runs.
    void setStep(uint64_t step) { step_ = step; }
    double now() const { return kEpoch + static_cast<double>(step_) / kStepsPerSecond; }

    bool won() const { return won_; }
    nlohmann::json report() const;

  private:
    struct Battle {
        int stage = 0;
        bool won = false;
        int frames = 0;
        int gemsEarned = 0;
        int weaponsUsed = 0;
    };
    struct StageRecord {
        int stage = 0;
        int attempts = 0;
        int wins = 0;
        bool won = false;
        int64_t frames = 0;
        int64_t gemsEarned = 0;
        int64_t gemsSpent = 0;
        int64_t gemsFromMedals = 0;  // bonuses collected before this stage's battles
        std::vector<int> medals;
        int weaponsUsed = 0;
        std::vector<std::string> upgrades;
        int tankLevelsAfter = 0;  // sum over owned kinds, when the stage was first won
    };

    ScreenStep onTitle();
    ScreenStep onHome();
    ScreenStep onResult();
    ScreenStep shop();
    ScreenStep shopStep(const ShopMove& move);
    ScreenStep fight(MissionLayer& stages);
    ScreenStep collectBonuses(Medal& medals);
    // The first medal, in the window's order, earned and its bonus not collected; 0 if none.
    int firstPendingBonus() const;
    // A tap on `at` once it stood still since the last look (panels slide in).
    ScreenStep tapWhenStill(std::optional<engine::Vec2> at);
    std::optional<ScreenStep> bringIntoView(engine::Vec2 at, ListView view);
    // At the tap that starts a battle: what its record is measured from.
    void startBattle();
    void recordBattle();
    StageRecord& record(int stage);
    int nextStage() const;
    // The cleared stage to replay for gems (PlayPolicy's chooseReplay).
    int replayStage() const;

    int lastStage_;
    uint64_t step_ = 0;
    bool won_ = false;
    bool givenUp_ = false;
    std::string stuckOn_;  // the scene where nothing more could be done, and what was tried
    std::string doing_;
    uint64_t lastActive_ = 0;
    std::optional<engine::Vec2> lastSeen_;
    // The battle whose result has been written down, by its place in the battle log.
    size_t battlesRecorded_ = 0;
    int gemsAtStart_ = -1;
    int passedAtStart_ = 0;  // stages cleared when the battle began
    int weaponsUsedBefore_ = 0;
    int lossesInARow_ = 0;  // of the next stage to clear, replays between them aside
    bool farming_ = false;  // the next battle replays a stage cleared, for gems
    // Shopping: the move under way, the gems before it, and whether this
    // visit home is done with shopping.
    std::optional<ShopMove> buying_;
    int gemsBeforeBuy_ = 0;
    uint64_t buyingSince_ = 0;
    bool doneShopping_ = false;
    uint64_t waitedForEnergy_ = 0;
    uint64_t waitingSince_ = 0;
    std::vector<StageRecord> stages_;
};

}  // namespace host
