/*
 * Runs a battle from entry to result: onEnter loads saved levels and the mission's times, then
 * update pays gold, advances battle time and drives the wave clock. A wave passes through
 * beginWave, one beginCreateEnemy a second and finishWaveSpawning, which dates the next wave or
 * waits for room. Weapon use goes from creatBomb through creatBombIsTrue to startCooldown, linked
 * by the armed kind and button. Pausing and the final kills work through the unit lists, so a unit
 * must be listed when it is built.
 */
#include "game/battle/GameAi.h"

#include <array>

#include "engine/action/Actions.h"
#include "engine/action/ProgressFromTo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/battle/BagTables.h"
#include "game/battle/MedalAward.h"
#include "game/data/Saturating.h"
#include "game/ui/Util.h"
#include "game/units/BattleMap.h"
#include "game/units/BattleSound.h"
#include "game/units/Bombs.h"
#include "game/units/Boos.h"
#include "game/units/Elements.h"
#include "game/units/Enemys.h"
#include "game/units/Plains.h"

const std::array<int, 21> GOLD_RATE_TABLE{0,  4,  5,  7,  10,  14,  19,  25,  32,  40, 49,
                                          59, 70, 82, 95, 109, 124, 140, 157, 175, 195};

namespace {

constexpr std::array<std::array<float, 10>, 3> kBombCooldown{{
    {2.1f, 3.2f, 4.3f, 5.4f, 6, 6, 6.5f, 7, 7.5f, 8},
    {4.1f, 6.2f, 8.3f, 11.4f, 13.5f, 13.5f, 13.5f, 13.5f, 13.5f, 13.5f},
    {5, 7, 9, 12, 15, 17, 19, 21, 23, 25},
}};

// Heights are fractions of the design height: on a field 1000 high a tank starts at 120 and an
// enemy at 3200.
constexpr float kPlainY = 0.12f;
constexpr float kEnemyY = 3.2f;
constexpr float kBossY = 3.3f;
constexpr float kEndTipDelay = 1.2f;
constexpr int kResultZ = 110;
constexpr int kMakerMoveTag = 9999;
// Matches no slot index, since those stop at 20, so makersAnm moves a new build on its first pass.
constexpr int kNewSlot = 255;
constexpr float kFreezeLength = 40;
constexpr float kMissileInterval = 6;
constexpr float kBombLaunchY = 0.06f;

}  // namespace

// Kind and level count from 1, the table from 0: kind 2 at level 4 reads row 1, column 3, which is
// 11.4 s. Values out of range give 0.
float BOMB_COOLDOWN(int kind, int level) {
    if (kind < 1 || kind > 3 || level < 1 || level > 10) return 0;
    return kBombCooldown[static_cast<size_t>(kind - 1)][static_cast<size_t>(level - 1)];
}

// --- creation ---

GameAi* GameAi::layer(BattleMap* map) {
    if (!map) return nullptr;
    return layer(map, BattleContext::standard());
}

GameAi* GameAi::layer(BattleMap* map, BattleContext context) {
    if (!map) return nullptr;
    return engine::makeAutoreleased<GameAi>(map, std::move(context));
}

GameAi::GameAi(BattleMap* map, BattleContext context) : UnitDirector(map, std::move(context)) {
    for (int i = 0; i < kMakerSlots; ++i) {
        // Slots stand 72 apart at height 240; with a design width of 640 the first is at x = 65.6,
        // the second at 137.6.
        makerSlots[static_cast<size_t>(i)] = {-0.01f * designSize().width + 72.0f * (i + 1), 240};
    }
    const int capacityLevel = save().load(KEY_GOLD_MAX_LEVEL);
    purse_ = GoldPurse(goldAtStart(capacityLevel), goldCapacity(capacityLevel));
    mission_ = context_.stage;
    ENGINE_LOG_INFO("==================== MISSION %d ====================", mission_);
    maxEnemies_ = MISSION_MAX_ENEMYS(mission_);
    freezeLength_ = kFreezeLength;
    missileInterval_ = kMissileInterval;
    setTag(kTag);
}

GameAi::~GameAi() = default;

void GameAi::onEnter() {
    engine::Layer::onEnter();
    // Without a scene in the context the topmost ancestor serves. This has to wait for onEnter, as
    // a node has no parent during construction.
    if (!context_.scene) {
        engine::Node* root = this;
        while (root->parent()) root = root->parent();
        context_.scene = root;
    }
    frameCount_ = 0;
    waveSpawning_ = false;
    battleTime_ = 0;
    wave_ = 0;
    spawnedInWave_ = 0;
    clock_ = MissionConfig{};
    for (FireSupport& support : supports_) support.reset();
    missileWaiting_ = false;
    const int rateLevel = save().load(KEY_GOLD_RATE_LEVEL);
    // A saved level outside 0 to 20 earns nothing instead of reading past the table.
    goldPerTick_ =
        rateLevel >= 0 && rateLevel <= 20 ? GOLD_RATE_TABLE[static_cast<size_t>(rateLevel)] : 0;
    // Ids index the cache directly, so entry 0 stays unused.
    for (int id = 1; id <= MedalTable::kCount; ++id)
        medalCache_[static_cast<size_t>(id)] = save().haveMedal(id);
    scheduleUpdate();
    clock_.nextWaveTime = MISSION_START_TIME(mission_, random());
    const BossTimer boss = MISSION_BOOS_TIMER(mission_, random());
    bossKind_ = boss.kind;
    clock_.bossTime = boss.time;
    // Kind 0 means no boss; the flag then reads as if the boss had already come.
    if (bossKind_ == 0) clock_.bossCreated = true;
    ENGINE_LOG_INFO("BOSS TIME: %f", static_cast<double>(clock_.bossTime));
}

void GameAi::onExit() {
    unscheduleAllCallbacks();
    unscheduleUpdate();
    plainList.clear();
    enemyList.clear();
    bulletList.clear();
    effectList.clear();
    makerList.clear();
    bombList.clear();
    engine::Layer::onExit();
}

// --- per frame ---

void GameAi::update(float dt) {
    // Gold comes before the pause test, so the freeze support holds waves, boss and battle time
    // but not income.
    feedGold();
    ++frameCount_;
    if (clock_.wavesPaused) return;
    battleTime_ += dt;
    if (battleTime_ >= clock_.bossTime && bossKind_ != 0 && !clock_.bossCreated) createBoos();
    runWaveClock(dt);
}

void GameAi::feedGold() {
    ++goldFrames_;
    // With a frame interval of 1/30 s the limit is 33.3, so the 34th call pays and the count
    // restarts.
    if (goldFrames_ > 1000 * engine::Director::instance().frameInterval()) {
        goldFrames_ = 0;
        addGold(goldPerTick_, false);
    }
}

void GameAi::runWaveClock(float dt) {
    if (clock_.waitingForRoom) {
        if (enemyList.size() < maxEnemies_) {
            clock_.waitingForRoom = false;
            // Counts from the finished wave's due time, not from now: due at 40 with a delay of 15
            // gives 55, so if room came at 60 the next wave begins on the following update.
            clock_.nextWaveTime +=
                static_cast<float>(getCodeAndLv(mission_, wave_, random()).delay);
            waveSpawning_ = false;
        }
        return;
    }
    if (battleTime_ < clock_.nextWaveTime) return;
    if (!waveSpawning_) {
        beginWave();
        return;
    }
    clock_.spawnClock += dt;
    if (clock_.spawnClock < 1.0f) return;
    // Subtracting carries the remainder over: 1.02 leaves 0.02, which keeps the average at one
    // enemy a second.
    clock_.spawnClock -= 1.0f;
    beginCreateEnemy();
    if (spawnedInWave_ >= waveSize_) finishWaveSpawning();
}

void GameAi::beginWave() {
    // A full second on the clock brings the first enemy on the next update rather than a second
    // later.
    clock_.spawnClock = 1.0f;
    spawnedInWave_ = 0;
    waveSpawning_ = true;
    // After wave 10 the count returns to 1, while wavesBegun_ goes on rising.
    wave_ = wave_ >= kWaves ? 1 : wave_ + 1;
    ++wavesBegun_;
    waveSize_ = getCodeAndLv(mission_, wave_, random()).count;
    ENGINE_LOG_INFO("------------------------------------BeginCreateEnemy\tENEMY NUM: %d",
                    waveSize_);
    // Long runs (the soak) compare these lines to see that memory stays flat.
    ENGINE_LOG_INFO("wave %d begins: %zu kB resident", wavesBegun_, engine::residentKilobytes());
}

void GameAi::finishWaveSpawning() {
    spawnedInWave_ = 0;
    // Room is tested after a whole wave, not per spawn, so a wave can carry the field past
    // maxEnemies_. With a limit of 10 and 12 listed, the next wave is not dated until 9 remain.
    if (enemyList.size() < maxEnemies_) {
        waveSpawning_ = false;
        const int delay = getCodeAndLv(mission_, wave_, random()).delay;
        clock_.nextWaveTime = battleTime_ + static_cast<float>(delay);
        ENGINE_LOG_INFO(
            "------------------------------------CreateCompleted\tNEXT TIME: %d, CURRENT WAVE: "
            "[ %d ]\n",
            delay, wave_);
    } else {
        clock_.waitingForRoom = true;
    }
}

bool GameAi::addToScene(engine::Node* node, int z) {
    if (!node || !context_.scene) return false;
    context_.scene->addChild(node, z);
    return true;
}

// Picks a random x in the middle 60% of the width; `y` is a fraction of the design height, not a
// coordinate.
void GameAi::placeOnField(Elements* unit, float y) {
    const float x = designSize().width * static_cast<float>(random().range(0.2, 0.8));
    unit->setPosition(x, y * designSize().height);
    if (map() && map()->unitLayer()) map()->unitLayer()->addChild(unit);
}

void GameAi::beginCreateEnemy() {
    const int code = getCodeAndLv(mission_, wave_, random()).kind;
    const int level = getCodeAndLv(mission_, wave_, random()).level;
    ENGINE_LOG_DEBUG("Create Enemy: Code: %d\tLEVEL: %d", code, level);
    // A code without art builds nothing, but still takes its place in the wave.
    if (Enemys* e = Enemys::initWithCode(this, code, level)) {
        e->setRotation(180);
        placeOnField(e, kEnemyY);
        enemyList.add(e);
        ++enemiesCreated_;
        if (onEnemyCreated) onEnemyCreated(*e);
    }
    ++spawnedInWave_;
}

void GameAi::createBoos() {
    // Set before building, so a kind that yields no boss is not tried again on each update.
    clock_.bossCreated = true;
    Boos* b = Boos::initWithCode(this, bossKind_);
    if (!b) return;
    b->setRotation(180);
    placeOnField(b, kBossY);
    // In this list the boss takes up room under maxEnemies_, though it counts in neither
    // spawnedInWave_ nor enemiesCreated_.
    enemyList.add(b);
    const engine::Vec2 warningAt{b->position().x, 0.91f * designSize().height};
    view().showBossWarning(warningAt);
    playBattleEffect("sound/boos_warning.mp3");
    if (!save().haveTutorial(5) && map()) map()->tutorial_boos(warningAt);
}

void GameAi::createPlain(int kind) {
    createPlain(kind, 0, false);
}

void GameAi::createPlain(int kind, int level, bool paused) {
    Plains* p =
        level > 0 ? Plains::initWithCode(this, kind, level) : Plains::initWithCode(this, kind);
    if (!p) return;
    placeOnField(p, kPlainY);
    plainList.add(p);
    // resumeGame walks plainList, so a tank paused here wakes with the rest of the battle.
    if (paused) p->pauseSchedulerAndActions();
}

void GameAi::makersAnm() {
    // A finished build's entry must go: a new build at the same address would
    // inherit its slot and never move.
    std::erase_if(makerSlot_, [this](const auto& e) { return !makerList.contains(e.first); });
    // Closes gaps in the queue: when the build in slot 0 leaves, the next one is found at index 0
    // and slides there. Builds past the 21st wait for a lower index.
    for (int i = 0; i < makerList.size() && i < kMakerSlots; ++i) {
        engine::Node* maker = makerList.at(i);
        auto slot = makerSlot_.try_emplace(maker, kNewSlot).first;
        if (slot->second == i) continue;
        slot->second = i;
        // Drops a slide still under way to the former slot; two moves at once would both set the
        // position.
        maker->stopActionByTag(kMakerMoveTag);
        engine::Action* move = engine::EaseExponentialOut::create(
            engine::MoveTo::create(0.4f, makerSlots[static_cast<size_t>(i)]));
        move->setTag(kMakerMoveTag);
        maker->runAction(move);
    }
}

// --- special weapons ---

void GameAi::creatBomb(int kind, engine::Node* button) {
    // Must come first: it deselects the previous button, which the lines below overwrite.
    cancleBomb();
    armedKind_ = kind;
    armedButton_ = button;
    placementTip_ = view().placementPrompt();
    addToScene(placementTip_.get(), zOrder() + 1);
}

void GameAi::cancleBomb() {
    if (placementTip_) {
        placementTip_->removeFromParent(true);
        placementTip_ = nullptr;
    }
    if (armedButton_) view().setWeaponSelected(armedButton_, false);
}

// Needs creatBomb beforehand, which sets the kind and button used here; the initial kind 0 returns
// at once.
void GameAi::creatBombIsTrue(engine::Node* /*tip*/, engine::Vec2 point) {
    const int kind = armedKind_;
    if (kind < 1 || kind > 3) return;
    engine::Node* layer = map() ? map()->unitLayer() : nullptr;
    const engine::Vec2 p = layer ? layer->convertToNodeSpace(point) : point;
    if (Bombs* bomb = Bombs::bombWithID(this, kind, p)) {
        // It rises from the bottom of the view to the point.
        bomb->setPosition(p.x, kBombLaunchY * designSize().height);
        if (layer) layer->addChild(bomb);
        bombList.add(bomb);
    }
    // The key arithmetic relies on the count keys following KEY_BOMBS_UNLOCKED in kind order.
    const int count = save().load(static_cast<KEYS>(KEY_BOMBS_UNLOCKED + kind));
    save().setBombCount(kind, saturatingAdd(count, -1));
    save().flush();
    if (engine::Node* button = armedButton_) {
        view().showWeaponCount(button, count - 1);
        view().setWeaponSelected(button, false);
        view().setWeaponEnabled(button, false);
        startCooldown(kind, button);
    }
    view().showButtonStates();
}

// Lays a radial sweep over the button that runs from 100 to 0 during the cooldown, then calls
// cooldownCompleted. Kind 3 at level 2, for instance, takes 7 s.
void GameAi::startCooldown(int kind, engine::Node* button) {
    engine::Sprite* face = engine::Sprite::createWithSpriteFrameName("progressImg2.png");
    if (!face) return;
    const int level = save().load(static_cast<KEYS>(KEY_BOMB_LEVEL_1 + kind - 1));
    engine::ProgressTimer* indicator = engine::ProgressTimer::create(face);
    indicator->setType(engine::ProgressTimer::Type::Radial);
    indicator->setReverseDirection(true);
    indicator->setPercentage(100);
    indicator->setPosition(button->contentSize().width * 0.5f, button->contentSize().height * 0.5f);
    button->addChild(indicator);
    // pauseGame reaches the sweep through this list, so the cooldown stands still with the battle.
    effectList.add(indicator);
    indicator->runAction(engine::Sequence::create(
        {engine::ProgressFromTo::create(BOMB_COOLDOWN(kind, level), 100, 0),
         engine::CallFunc::create(
             [this, indicator, button] { cooldownCompleted(indicator, button); })}));
}

void GameAi::cooldownCompleted(engine::Node* indicator, engine::Node* button) {
    // This is called from the indicator's own action, and the removals below may drop the other
    // references; `keep` holds it until the method returns.
    engine::Ptr<engine::Node> keep(indicator);
    effectList.remove(indicator);
    indicator->removeFromParent(true);
    if (button) view().setWeaponEnabled(button, true);
}

// --- pause ---

void GameAi::forEachPausable(const std::function<void(engine::Node*)>& f) {
    // Snapshots let `f` change the lists without upsetting the loops.
    for (const auto& u : plainList.snapshot()) f(u.get());
    for (const auto& u : enemyList.snapshot()) f(u.get());
    for (const auto& u : bulletList.snapshot()) f(u.get());
    for (const auto& u : bombList.snapshot()) f(u.get());
}

void GameAi::pauseGame() {
    forEachPausable([](engine::Node* n) { n->pauseSchedulerAndActions(); });
    auto& actions = engine::Director::instance().actionManager();
    for (const auto& e : effectList.snapshot()) actions.pauseTarget(e.get());
    // Stops the director's own update and the fire support timers, which are scheduled on it.
    engine::Director::instance().scheduler().pauseTarget(this);
}

// Also starts what was made paused: the super tank from doSupportPlain, and the missile and freeze
// timers, whose setup pauses the director.
void GameAi::resumeGame() {
    forEachPausable([](engine::Node* n) { n->resumeSchedulerAndActions(); });
    auto& actions = engine::Director::instance().actionManager();
    for (const auto& e : effectList.snapshot()) actions.resumeTarget(e.get());
    engine::Director::instance().scheduler().resumeTarget(this);
}

// --- kills and medals ---

void GameAi::awardMedals(std::initializer_list<int> ids) {
    for (int id : ids) {
        // Progress is read from the save, so the stored counter must be up to date before this
        // call.
        if (medalCache_[static_cast<size_t>(id)] || !MedalTable::reached(save(), id)) continue;
        newMedal(id);
        medalCache_[static_cast<size_t>(id)] = 1;
    }
}

void GameAi::setKillCount(int n) {
    UnitDirector::setKillCount(n);
    // These are the medals that count KEY_KILLS; a new kill medal must be added here to be noticed
    // during battle.
    awardMedals({2, 3, 4, 24, 25});
}

void GameAi::setKillBigCount(int n) {
    UnitDirector::setKillBigCount(n);
    awardMedals({10, 11});
}

void GameAi::newMedal(int id) {
    newMedalOn(id, context_.scene);
}

void GameAi::newMedalOn(int id, engine::Node* bannerParent) {
    // awardMedal is evaluated first, so the medal is stored even with no parent for its banner.
    if (!awardMedal(id, save()) || !bannerParent) return;
    if (engine::Node* banner = view().medalBanner(id))
        bannerParent->addChild(banner, kNewMedalTipZ);
}

// --- end of battle ---

void GameAi::killAll(BattleList<Elements>& list) {
    while (!list.empty()) {
        // Holds the unit through die(), which may take it out of the list.
        engine::Ptr<Elements> first(list.at(0));
        first->die();
        // A unit whose death leaves it listed must not hold the loop.
        list.remove(first.get());
    }
}

void GameAi::endGame() {
    if (ended_) return;
    ended_ = true;
    unscheduleUpdate();
    // Must precede the scheduling of "endTip" below, which it would otherwise cancel.
    unscheduleAllCallbacks();
    // The losing side is cleared: enemies if their base is dead, otherwise the player's tanks and
    // unfinished builds.
    if (enemyBase() && enemyBase()->dead) {
        killAll(enemyList);
    } else {
        killAll(plainList);
        for (const auto& m : makerList.snapshot()) m->removeFromParent(true);
        makerList.clear();
        makerSlot_.clear();
    }
    schedule(
        "endTip", [this](float) { endTip(); }, kEndTipDelay);
    view().setPauseEnabled(false);
}

void GameAi::endTip() {
    // The timer would repeat, so its first call cancels it.
    unschedule("endTip");
    const bool won = enemyBase() && enemyBase()->dead;
    ENGINE_LOG_INFO("Level %d %s", mission_, won ? "finished" : "failed");
    if (context_.levelEnded) context_.levelEnded(Util::getLevelId(mission_), won);
    winner_ = won ? 0 : 1;
    addToScene(view().resultPanel(winner_), kResultZ);
}

// --- development aids ---

void GameAi::showMissionLog(int mission) {
    int total = 0;
    for (int w = 1; w <= kWaves; ++w) total += getCodeAndLv(mission, w, random()).count;
    ENGINE_LOG_DEBUG("Mission %d: %d enemies in 10 waves", mission, total);
}

void GameAi::showAllMissionLog() {
    for (int m = 1; m <= 50; ++m) showMissionLog(m);
}
