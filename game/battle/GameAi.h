#pragma once
// The battle director: an invisible layer (tag 793) at the centre of a battle,
// and the battle's state (`UnitDirector`: the lists of everything alive, the
// map, both headquarters, the counters, the context). It builds the player's
// finished tanks, releases the mission's enemy waves and its boss on the wave
// clock, fills the purse every 34th frame, runs special-weapon
// placement and its cooldown, counts kills and awards the kill medals, runs
// the three fire supports (GameAiSupport.cpp), pauses the battle and ends it
// when a headquarters falls. Units, projectiles, pickups and effects all find
// it through the pointer they were made with. What it shows on the screen it
// shows through its `BattleView`, which the screen hands in as it builds the
// battle; a battle without one shows nothing.

#include <array>
#include <functional>
#include <unordered_map>

#include "engine/scene/Layer.h"
#include "game/battle/FireSupport.h"
#include "game/battle/MedalTable.h"  // isMedalReached, asked as the kill counters grow
#include "game/battle/MissionTables.h"
#include "game/ui/NodeTags.h"
#include "game/units/BattleList.h"
#include "game/units/Elements.h"
#include "game/units/UnitDirector.h"

class BattleMap;
class Elements;

// Gold per tick by gold-rate level (save key 13), 0..20.
extern const std::array<int, 21> GOLD_RATE_TABLE;
// Seconds a weapon button stays disabled after a use, by weapon kind 1..3 and level 1..10.
float BOMB_COOLDOWN(int kind, int level);

// The wave clock.
struct MissionConfig {
    float nextWaveTime = 0;
    float bossTime = 0;
    bool bossCreated = false;
    bool wavesPaused = false;  // held by the freeze support
    float spawnClock = 0;
    bool waitingForRoom = false;
};

class GameAi : public engine::Layer, public UnitDirector {
  public:
    static constexpr int kTag = NodeTags::kGameAi;
    static constexpr int kMakerSlots = 21;
    static constexpr int kWaves = 10;
    // Fire supports, in panel order.
    static constexpr int kSupportPlain = 0;
    static constexpr int kSupportMissile = 1;
    static constexpr int kSupportFreeze = 2;
    static constexpr int kSupportMissiles = 10;

    // With the process-wide context (`BattleContext::standard`).
    static GameAi* layer(BattleMap* map);
    static GameAi* layer(BattleMap* map, BattleContext context);
    GameAi(BattleMap* map, BattleContext context);
    ~GameAi() override;

    virtual void createPlain(int kind);
    virtual void createPlain(int kind, int level, bool paused);
    virtual void creatBomb(int kind, engine::Node* button);
    virtual void creatBombIsTrue(engine::Node* tip, engine::Vec2 point);
    virtual void pauseGame();
    virtual void resumeGame();
    virtual void makersAnm();
    void endGame() override;
    virtual void endTip();
    virtual void newMedal(int id);
    // The same, with the banner put on `bannerParent` rather than the scene
    // (the result panel holds it under its title).
    void newMedalOn(int id, engine::Node* bannerParent);
    void setKillCount(int n) override;
    void setKillBigCount(int n) override;
    virtual void cancleBomb();
    virtual void cooldownCompleted(engine::Node* indicator, engine::Node* button);
    virtual void createBoos();
    virtual void beginCreateEnemy();
    virtual void showMissionLog(int mission);
    virtual void showAllMissionLog();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // --- fire supports ---
    // A level-15 super tank, paused until the battle resumes; false for n < 1.
    bool doSupportPlain(int n);
    // False while that support runs.
    bool doSupportMissile();
    bool doSupportFreeze();
    bool isSupportStarted(int index) const;
    void pauseEnemyWaves();
    void resumeEnemyWaves();
    // The enemy not dead nearest to `point` (the first of equals); null if none.
    Elements* findNearestAliveEnemy(engine::Vec2 point) const;
    void fireSupportMissileTo(engine::Vec2 from, engine::Vec2 to);
    void createSupportMissile(int kind, int level, engine::Vec2 from, engine::Vec2 to);
    void actionMissileSupport(float dt);
    void actionFreezeSupport(float dt);
    const FireSupport& support(int index) const { return supports_[static_cast<size_t>(index)]; }
    bool isMissileWaiting() const { return missileWaiting_; }

    // Where builds wait, in order (the battle's registries are the UnitDirector's).
    std::array<engine::Vec2, kMakerSlots> makerSlots{};

    int frameCount() const { return frameCount_; }
    int wave() const { return wave_; }
    int wavesBegun() const { return wavesBegun_; }
    int mission() const { return mission_; }
    int maxEnemies() const { return maxEnemies_; }
    int bossKind() const { return bossKind_; }
    int waveSize() const { return waveSize_; }
    int spawnedInWave() const { return spawnedInWave_; }
    bool waveSpawning() const { return waveSpawning_; }
    float battleTime() const { return battleTime_; }
    int goldPerTick() const { return goldPerTick_; }
    const MissionConfig& waveClock() const { return clock_; }
    MissionConfig& waveClock() { return clock_; }
    bool hasEnded() const { return ended_; }
    // The open placement prompt, or null.
    engine::Node* placementTip() const { return placementTip_.get(); }
    // Who won, once the result is up: 0 the player, 1 the enemy; -1 before.
    int winner() const { return winner_; }
    int enemiesCreated() const { return enemiesCreated_; }

    // Called with each enemy as the wave creates it (the report's spawn log).
    std::function<void(Elements&)> onEnemyCreated;

  private:
    void feedGold();
    void runWaveClock(float dt);
    void beginWave();
    void finishWaveSpawning();
    void awardMedals(std::initializer_list<int> ids);
    void killAll(BattleList<Elements>& list);
    void forEachPausable(const std::function<void(engine::Node*)>& f);
    void placeOnField(Elements* unit, float y);
    void startCooldown(int kind, engine::Node* button);
    void freezeEnemies(bool frozen);
    // Adds `node` to the battle's scene at `z`; false without one.
    bool addToScene(engine::Node* node, int z);

    int goldPerTick_ = 0;
    int goldFrames_ = 0;
    int frameCount_ = 0;
    std::array<int, 26> medalCache_{};
    engine::Ptr<engine::Node> placementTip_;
    int armedKind_ = 0;
    engine::Node* armedButton_ = nullptr;
    bool waveSpawning_ = false;
    int bossKind_ = 0;
    int maxEnemies_ = 0;
    int wave_ = 0;
    int wavesBegun_ = 0;
    int mission_ = 0;
    MissionConfig clock_;
    int waveSize_ = 0;
    int spawnedInWave_ = 0;
    int enemiesCreated_ = 0;
    float battleTime_ = 0;
    bool ended_ = false;
    int winner_ = -1;
    std::unordered_map<const engine::Node*, int> makerSlot_;  // slot each build stands in
    std::array<FireSupport, 3> supports_{};
    float freezeLength_ = 0;     // ticks
    float missileInterval_ = 0;  // ticks the counter must reach
    bool missileWaiting_ = false;
};
