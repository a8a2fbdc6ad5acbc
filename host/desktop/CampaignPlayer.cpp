/*
 * Plays the game's menus one small step at a time: each call of next looks at the settled scene,
 * hands over to the routine for that scene and returns a single tap, drag, quit or empty step.
 * Nothing waits inside a routine, so progress lives in members such as buying_, farming_ and
 * lastSeen_, and every call reads the save and the screen afresh. Taps go through tapWhenStill,
 * which needs two sightings of a button at the same place. startBattle must run at the tap that
 * begins a battle, because recordBattle later measures gems and weapons against the values it
 * stored. Purchases, medal bonuses and battles are booked per stage through record, and report
 * turns those books into JSON.
 */
#include "host/desktop/CampaignPlayer.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleLog.h"
#include "game/battle/MedalTable.h"
#include "game/data/Data.h"
#include "game/screens/battle/MissionResult.h"
#include "game/screens/battle/PlayerBagLayer.h"
#include "game/screens/home/GetMedalBonusTip.h"
#include "game/screens/home/HomeLayer.h"
#include "game/screens/home/Medal.h"
#include "game/screens/home/MissionLayer.h"
#include "game/screens/home/UpgradeLayer.h"
#include "game/screens/home/UpgradeTables.h"
#include "game/screens/home/UpgradeTip.h"
#include "game/ui/Button.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/ScrollLayerEx.h"
#include "game/ui/TipWindow.h"
#include "game/units/BombStats.h"

namespace host {

namespace {

constexpr int kBattleEnergy = 10;
// Caps the stage to fight next, and marks the stage whose battles count toward the losing streak
// even once it has been cleared.
constexpr int kLastStage = 50;
// A purchase not seen in the gems by then is given up for this visit.
constexpr uint64_t kPurchaseTimeout = 300;
// Where the lists show their entries whole (fractions of the window height).
constexpr CampaignPlayer::ListView kMedalsInView{0.2f, 0.82f};
constexpr CampaignPlayer::ListView kStagesInView{0.3f, 0.75f};

// The first node of type T in the settled scene that showsOnScreen accepts. Callers test the
// result for null to learn which window is up.
template <class T>
T* onScreen() {
    return findNode<T>(settledScene(), [](const T& node) { return showsOnScreen(node); });
}

int load(KEYS key) {
    return Data::LOAD(key);
}
// Works only while the keys of a family are consecutive enumerators: weapon kind 3 reads the key
// two places after KEY_BOMB_LEVEL_1.
KEYS keyAt(KEYS first, int offset) {
    return static_cast<KEYS>(static_cast<int>(first) + offset);
}

ShopSight senseShop() {
    ShopSight s;
    s.gems = load(KEY_GEMS);
    // Levels are clamped before they are used for cost lookups, so a stored 0 counts as level 1
    // and a level above the maximum as the maximum.
    s.rateLevel = std::clamp(load(KEY_GOLD_RATE_LEVEL), 1, kMaxGoldLevel);
    s.capacityLevel = std::clamp(load(KEY_GOLD_MAX_LEVEL), 1, kMaxGoldLevel);
    s.rateCost = goldUpgradeCost(s.rateLevel);
    s.capacityCost = goldUpgradeCost(s.capacityLevel);
    for (int kind = 1; kind <= kPolicyTankKinds; ++kind) {
        // Kinds count from 1 in the save and the tables, but from 0 in the arrays of ShopSight.
        const auto i = static_cast<size_t>(kind - 1);
        s.tankOwned[i] = Data::GET_HAVE_PLAIN(kind);
        s.tankLevel[i] = std::clamp(Data::GET_PLAIN_LEVEL(kind), 1, kMaxPlainLevel);
        s.tankCost[i] = plainUpgradeCost(kind, s.tankLevel[i]);
    }
    s.weaponsUnlocked = load(KEY_BOMBS_UNLOCKED) == 1;
    for (int kind = 1; kind <= kPolicyWeaponKinds; ++kind) {
        const auto i = static_cast<size_t>(kind - 1);
        s.weaponLevel[i] = std::clamp(load(keyAt(KEY_BOMB_LEVEL_1, kind - 1)), 1, kMaxBombLevel);
        s.weaponCount[i] = load(keyAt(KEY_BOMB_COUNT_1, kind - 1));
        // Without a table row the cost, price and capacity keep the values ShopSight starts with.
        if (auto row = bombTableRow(kind, s.weaponLevel[i])) {
            s.weaponCost[i] = row->upgradeCost;
            s.weaponPrice[i] = row->price;
            s.weaponCapacity[i] = row->capacity;
        }
    }
    return s;
}

// Adds the levels as saved, without the clamping of senseShop. Owned tanks at levels 3 and 5 give
// 8, whatever level is stored for a tank not owned.
int tankLevelsOwned() {
    int sum = 0;
    for (int kind = 1; kind <= kPolicyTankKinds; ++kind) {
        if (Data::GET_HAVE_PLAIN(kind)) sum += Data::GET_PLAIN_LEVEL(kind);
    }
    return sum;
}

}  // namespace

ScreenStep CampaignPlayer::next(uint64_t step) {
    step_ = step;
    // The three endings are final: once one is set, every later call answers Quit again.
    if (won_ || givenUp_ || !stuckOn_.empty()) return {ScreenStep::Quit};
    engine::Scene* scene = settledScene();
    if (!scene) return {};
    // Nothing the rules know how to do on this screen: say where, and stop.
    if (step_ > lastActive_ + kStuckAfter) {
        // lastActive_ moves only during a battle or a wait for energy, so menus and the result
        // panel use up the allowance. If it stands at 5000, step 23001 is the first to end the
        // run. doing_ holds the last attempt a routine noted.
        stuckOn_ = scene->name() + ": " + doing_;
        return {ScreenStep::Quit};
    }
    if (scene->name() == "MainMenuScene") return onTitle();
    if (scene->name() == "SpaceStationScene") return onHome();
    if (scene->name() == "BattleScene") {
        // The result panel belongs to the battle scene, so it has to be looked for before the step
        // is left to the battle play.
        if (onScreen<MissionResult>()) return onResult();
        // A battle may bring in gems, so the next visit home goes through the shop again.
        doneShopping_ = false;
        lastActive_ = step_;
        return {ScreenStep::Battle};
    }
    return {};
}

// Two sightings count as still when they lie less than half a point apart, since 0.25 is the
// squared distance: a move of 0.4 gives 0.16 and taps, a move of 0.5 does not. A missing point
// clears the memory, so a button that vanishes and returns must be seen twice again.
ScreenStep CampaignPlayer::tapWhenStill(std::optional<engine::Vec2> at) {
    const bool still = at && lastSeen_ && (*at - *lastSeen_).lengthSquared() < 0.25f;
    lastSeen_ = at;
    if (!still) return {};
    // Forgetting the spot after a tap forces two new sightings before the next one, so a button is
    // not tapped on consecutive calls.
    lastSeen_.reset();
    return {ScreenStep::Tap, *at};
}

ScreenStep CampaignPlayer::onTitle() {
    return tapWhenStill(textButton(TEXT_PLAY));
}

ScreenStep CampaignPlayer::onHome() {
    // The order of these checks matters: confirmation and notice are answered before the windows
    // and the home screen, whose own checks would otherwise pick the step first.
    if (auto* tip = onScreen<UpgradeTip>()) {
        doing_ = "agreeing to an upgrade";
        return tapWhenStill(pressPoint(tip->upgradeItem()));
    }
    if (auto* notice = onScreen<TipWindow>()) {
        doing_ = "closing a notice";
        buying_.reset();  // too few gems, or no room to carry more
        doneShopping_ = true;
        return tapWhenStill(pressPoint(notice->okItem()));
    }
    if (auto* stages = onScreen<MissionLayer>()) return fight(*stages);
    if (auto* medals = onScreen<Medal>()) return collectBonuses(*medals);
    if (onScreen<HomeLayer>()) {
        // Bonuses come before shopping so that their gems can already be spent on this visit.
        if (firstPendingBonus() != 0) {
            doing_ = "opening the medal window";
            return tapWhenStill(textButton(TEXT_HOME_MEDAL));
        }
        if (!doneShopping_) return shop();
        doing_ = "opening the stage select";
        return tapWhenStill(textButton(TEXT_HOME_BATTLE));
    }
    doing_ = "waiting for the home screen";
    return {};
}

// The medal window: each bonus earned and not yet collected is brought into
// the list's view and its GET BONUS pressed; then the window is left.
ScreenStep CampaignPlayer::collectBonuses(Medal& medals) {
    // The confirmation must be closed first. Until then no further medal is looked up.
    if (auto* tip = onScreen<GetMedalBonusTip>()) {
        return tapWhenStill(pressPoint(tip->okItem()));
    }
    const int id = firstPendingBonus();
    doing_ = "collecting the bonus of medal " + std::to_string(id);
    if (id == 0) return tapWhenStill(pressPoint(medals.backItem()));
    Button* button = medals.bonusButton(id);
    // While the list still runs an action its buttons are moving, so their positions are not used
    // yet.
    if (!button || !medals.list() || medals.list()->numberOfRunningActions() > 0) return {};
    const engine::Vec2 at = button->convertToWorldSpaceAR({0, 0});
    // A medal earned while the window is open (a bonus lifting the gems past
    // a gem medal's mark) shows there only once it is opened again.
    if (!button->getDisabled()) return tapWhenStill(pressPoint(medals.backItem()));
    if (std::optional<ScreenStep> drag = bringIntoView(at, kMedalsInView)) return *drag;
    if (!button->getTouchEnabled()) return {};
    ScreenStep tap = tapWhenStill(at);
    // The books are written at the tap itself, not when the confirmation closes. The bonus goes to
    // the stage to be fought next, and a medal missing from the table adds 0 gems.
    if (tap.kind == ScreenStep::Tap) {
        const MedalInfo* medal = MedalTable::find(id);
        record(nextStage()).medals.push_back(id);
        record(nextStage()).gemsFromMedals += medal ? medal->gems : 0;
    }
    return tap;
}

// A drag of a list toward the middle of its view when `at` lies outside it.
std::optional<ScreenStep> CampaignPlayer::bringIntoView(engine::Vec2 at, ListView view) {
    // Returns nothing when the entry is already inside the band. Otherwise the drag starts at the
    // band's middle and covers at most 0.3 of the height, so a distant entry takes several calls.
    // With a height of 1000 and the medal band, the middle is 510; an entry at y 100 would need
    // 410, is held to 300, and the drag runs from 510 to 810.
    const engine::Size design = engine::Director::instance().designSize();
    if (at.y >= view.bottom * design.height && at.y <= view.top * design.height) {
        return std::nullopt;
    }
    // The list is about to move, so a spot remembered from before the drag must not count as a
    // first sighting.
    lastSeen_.reset();
    const float middle = 0.5f * (view.bottom + view.top) * design.height;
    const float shift = std::clamp(middle - at.y, -0.3f * design.height, 0.3f * design.height);
    const engine::Vec2 from{0.5f * design.width, middle};
    return ScreenStep{ScreenStep::Drag, from, from + engine::Vec2{0, shift}};
}

int CampaignPlayer::firstPendingBonus() const {
    for (int id : MedalTable::displayOrder()) {
        if (Data::GET_HAVE_MEDAL(id) && !Data::GET_HAVE_MEDAL_BONUS(id)) return id;
    }
    return 0;
}

ScreenStep CampaignPlayer::fight(MissionLayer& stages) {
    // Waiting is not being stuck: lastActive_ follows the current step here, and an empty step
    // lets the clock run on. waitingSince_ keeps the first step of the wait, with 0 meaning no
    // wait.
    if (load(KEY_ENERGY) < kBattleEnergy) {
        if (waitingSince_ == 0) waitingSince_ = step_;
        lastActive_ = step_;
        return {};
    }
    if (waitingSince_ != 0) {
        // A wait begun at step 4000 and ended at step 4900 adds 900.
        waitedForEnergy_ += step_ - waitingSince_;
        waitingSince_ = 0;
    }
    // The stage select chooses the next stage; a replay is picked from the list.
    const int passed = load(KEY_MISSION_DONE);
    // With 12 stages cleared the next is 13, and with 50 cleared it stays at 50. After a loss
    // farming_ swaps in a cleared stage instead.
    const int wanted = farming_ && passed > 0 ? replayStage() : std::min(passed + 1, kLastStage);
    doing_ = "starting stage " + std::to_string(wanted);
    // FIGHT is pressed only once the save names the wanted stage. Until then each call works on
    // choosing it: scroll it into view, then tap it.
    if (load(KEY_MISSION) != wanted) {
        Button* button = stages.stageButton(wanted);
        if (!button || !button->getTouchEnabled()) return {};
        const engine::Vec2 at = button->convertToWorldSpaceAR({0, 0});
        if (std::optional<ScreenStep> drag = bringIntoView(at, kStagesInView)) return *drag;
        return tapWhenStill(at);
    }
    ScreenStep tap = tapWhenStill(textButton(TEXT_FIGHT));
    if (tap.kind == ScreenStep::Tap) startBattle();
    return tap;
}

ScreenStep CampaignPlayer::shop() {
    const int gems = load(KEY_GEMS);
    if (buying_) {
        // A purchase is known to have gone through only by the gems falling: 500 before and 380
        // now books 120 as spent. The code then goes on to choose the next move within the same
        // call.
        if (gems < gemsBeforeBuy_) {
            record(nextStage()).gemsSpent += gemsBeforeBuy_ - gems;
            record(nextStage()).upgrades.push_back(describe(*buying_));
            buying_.reset();
        } else if (step_ > buyingSince_ + kPurchaseTimeout) {
            // Giving up also ends shopping for this visit, otherwise the same move could be chosen
            // again at once.
            buying_.reset();
            doneShopping_ = true;
            return {};
        } else {
            return shopStep(*buying_);
        }
    }
    const ShopMove move = decideShopping(senseShop());
    if (move.kind == ShopMove::Done) {
        doneShopping_ = true;
        return {};
    }
    buying_ = move;
    doing_ = "buying " + describe(move);
    // The purse is noted before the first tap of the purchase, as the later comparison depends on
    // it.
    gemsBeforeBuy_ = gems;
    buyingSince_ = step_;
    return shopStep(move);
}

// One tap toward a purchase: the bar's button that shows the item on the
// upgrade screen, then the item's UPGRADE or BUY (the confirmation is
// answered in onHome).
ScreenStep CampaignPlayer::shopStep(const ShopMove& move) {
    auto* bar = onScreen<PlayerBagLayer>();
    auto* layer = onScreen<UpgradeLayer>();
    // Both the bar and the upgrade screen must be showing, since an item is chosen on one and paid
    // for on the other.
    if (!bar || !layer) return {};
    switch (move.kind) {
        case ShopMove::Rate:
            return tapWhenStill(pressPoint(layer->rateItem()));
        case ShopMove::Capacity:
            return tapWhenStill(pressPoint(layer->maxItem()));
        case ShopMove::Done:
            return {};
        default:
            break;
    }
    const bool tank = move.kind == ShopMove::Tank;
    // The kind alone is not enough, because tanks and weapons are both numbered from 1: the
    // selection type must match too.
    const bool shown = tank ? layer->selection() == UpgradeLayer::Selection::Plain &&
                                  layer->plainKind() == move.which
                            : layer->selection() == UpgradeLayer::Selection::Bomb &&
                                  layer->bombKind() == move.which;
    if (!shown) {
        const ScreenStep page = turnBarPage(*bar, !tank);
        // Battle is the answer that lets the code go on to the item's button. Any other kind is a
        // step still needed on the bar and is returned first.
        if (page.kind != ScreenStep::Battle) return page;
        Button* button = tank ? bar->tankButton(move.which) : bar->bombButton(move.which);
        if (!button || !button->getTouchEnabled()) return {};
        return tapWhenStill(button->convertToWorldSpaceAR({0, 0}));
    }
    if (move.kind == ShopMove::Tank) return tapWhenStill(pressPoint(layer->plainItem()));
    if (move.kind == ShopMove::WeaponLevel) return tapWhenStill(pressPoint(layer->bombItem()));
    return tapWhenStill(pressPoint(layer->buyItem()));
}

ScreenStep CampaignPlayer::onResult() {
    // Called on each step the panel is up, but it books a battle once. It must come before the
    // loss check below, which reads the streak it updates.
    recordBattle();
    const std::vector<BattleReport>& battles = BattleLog::all();
    const BattleReport& last = battles.back();
    if (last.outcome == "won" && last.stage >= lastStage_) {
        won_ = true;
        return {ScreenStep::Quit};
    }
    if (lossesInARow_ >= kLossesInARow) {
        givenUp_ = true;
        return {ScreenStep::Quit};
    }
    // A stage lost is tried again after a replay of a cleared stage, for its
    // gems: the stage select picks it (see fight and replayStage).
    const int passed = load(KEY_MISSION_DONE);
    // A replayed stage is never above the cleared count, so after a replay farming_ drops back to
    // false and the lost stage is tried again.
    farming_ = last.outcome != "won" && last.stage > passed && passed > 0;
    // Home when there is something to buy, a stage to replay or too little
    // energy to go on.
    const bool toShop = decideShopping(senseShop()).kind != ShopMove::Done;
    const bool energy = load(KEY_ENERGY) >= kBattleEnergy;
    if (!toShop && energy && !farming_) {
        const TextId onward = last.outcome == "won" ? TEXT_RESULT_NEXT : TEXT_RESULT_RETRY;
        // If that button is not found, the code falls through to the ways home below.
        if (auto at = textButton(onward)) {
            ScreenStep tap = tapWhenStill(at);
            if (tap.kind == ScreenStep::Tap) startBattle();
            return tap;
        }
    }
    if (auto home = textButton(TEXT_RESULT_BACK)) return tapWhenStill(home);
    return tapWhenStill(textButton(TEXT_RESULT_CHECK_IT));
}

// Must run before the battle changes the save. NEXT and RETRY call it as well as FIGHT, since they
// bypass the stage select.
void CampaignPlayer::startBattle() {
    passedAtStart_ = load(KEY_MISSION_DONE);
    weaponsUsedBefore_ = load(KEY_BOMBS_USED);
    gemsAtStart_ = load(KEY_GEMS);
}

// Once per battle, at its result panel: the outcome, its frames, the gems it paid.
void CampaignPlayer::recordBattle() {
    const std::vector<BattleReport>& battles = BattleLog::all();
    // The log's length tells a new battle from one already booked, which makes repeated calls
    // harmless. Only the newest report is taken.
    if (battles.size() <= battlesRecorded_) return;
    battlesRecorded_ = battles.size();
    const BattleReport& b = battles.back();
    StageRecord& r = record(b.stage);
    ++r.attempts;
    r.frames += b.frames;
    r.weaponsUsed += load(KEY_BOMBS_USED) - weaponsUsedBefore_;
    const int gems = load(KEY_GEMS);
    // gemsAtStart_ is -1 until a battle has been started from here, and then no gems are booked. A
    // smaller purse counts as 0, not as a negative gain.
    if (gemsAtStart_ >= 0) r.gemsEarned += std::max(0, gems - gemsAtStart_);
    // Uses the cleared count from before the battle, because a win may already have raised it:
    // with 12 cleared at the start, stage 13 counts as new even if the save now says 13. Replays
    // leave the streak alone.
    const bool frontier = b.stage > passedAtStart_ || b.stage == kLastStage;
    if (b.outcome == "won") {
        // Has to precede setting won, so that only the first win fixes the tank levels.
        if (!r.won) r.tankLevelsAfter = tankLevelsOwned();
        r.won = true;
        ++r.wins;
        if (frontier) lossesInARow_ = 0;
    } else if (frontier) {
        ++lossesInARow_;
    }
}

// Finds the stage's entry or adds one. Adding may move the vector's contents, so a reference from
// an earlier call must not be kept across a call for another stage.
CampaignPlayer::StageRecord& CampaignPlayer::record(int stage) {
    for (StageRecord& r : stages_) {
        if (r.stage == stage) return r;
    }
    stages_.push_back({});
    stages_.back().stage = stage;
    return stages_.back();
}

// A win of a cleared stage pays its base bonus divided by (stages back from
// the last one cleared + 2) / 2, give or take a random tenth.
int CampaignPlayer::replayStage() const {
    const int passed = load(KEY_MISSION_DONE);
    std::vector<ReplayOption> options;
    for (int stage = 1; stage <= passed; ++stage) {
        // With 10 stages cleared, stage 10 is divided by 1 and keeps its full bonus, while stage 8
        // is divided by (2 + 2) / 2 = 2 and yields half. The cast drops the fraction.
        ReplayOption o{stage, static_cast<int>(MissionResult::baseGemBonus(stage) /
                                               ((passed - stage + 2) * 0.5))};
        // Stages without a record keep the default counts of ReplayOption.
        for (const StageRecord& r : stages_) {
            if (r.stage == stage) {
                o.wins = r.wins;
                o.plays = r.attempts;
            }
        }
        options.push_back(o);
    }
    return chooseReplay(options);
}

// Also the entry under which gems spent and bonuses collected between battles are booked.
int CampaignPlayer::nextStage() const {
    return std::min(load(KEY_MISSION_DONE) + 1, kLastStage);
}

nlohmann::json CampaignPlayer::report() const {
    nlohmann::json stages = nlohmann::json::array();
    for (const StageRecord& r : stages_) {
        stages.push_back({{"stage", r.stage},
                          {"attempts", r.attempts},
                          {"wins", r.wins},
                          {"won", r.won},
                          {"battleFrames", r.frames},
                          {"gemsEarned", r.gemsEarned},
                          {"gemsSpent", r.gemsSpent},
                          {"medalBonuses", r.medals},
                          {"gemsFromMedals", r.gemsFromMedals},
                          {"weaponsUsed", r.weaponsUsed},
                          {"upgrades", r.upgrades},
                          {"tankLevels", r.tankLevelsAfter}});
    }
    // Read from the save at the moment of the call, so the values named as being at the end are
    // right only if the report is taken then.
    const ShopSight now = senseShop();
    nlohmann::json tanks = nlohmann::json::array();
    // An unowned tank is written as 0, which no owned one can show because senseShop clamps levels
    // to at least 1.
    for (size_t i = 0; i < now.tankLevel.size(); ++i)
        tanks.push_back(now.tankOwned[i] ? now.tankLevel[i] : 0);
    return {{"lastStage", lastStage_},
            {"finished", won_},
            {"gaveUp", givenUp_},
            {"stuckOn", stuckOn_},
            {"lossesInARow", lossesInARow_},
            {"levelsAtEnd", tanks},
            {"goldLevelsAtEnd", {now.rateLevel, now.capacityLevel}},
            {"weaponLevelsAtEnd", now.weaponLevel},
            {"gemsAtEnd", now.gems},
            {"framesWaitingForEnergy", waitedForEnergy_},
            {"stages", stages}};
}

}  // namespace host
