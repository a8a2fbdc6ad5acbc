/*
 * Builds the panel that closes a battle and, on a win, stores the progress and rewards before
 * drawing them. onEnter does its work once: addStats places the title and figures and returns the
 * height the rest hangs from, then showVictory calls applyVictory and draws what the returned
 * VictoryReward says, while a loss gets just its two buttons. Order matters, since medal banners
 * use the line addStats sets and the buttons go into a menu made beforehand. The button handlers
 * leave through leaveTo, which latches so that one press wins; retry and next first charge energy
 * through payReplay.
 */
#include "game/screens/battle/MissionResult.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/battle/GameAi.h"
#include "game/battle/MedalAward.h"
#include "game/battle/MedalTable.h"
#include "game/data/Data.h"
#include "game/data/Saturating.h"
#include "game/screens/battle/NewMedalTip.h"
#include "game/screens/battle/PlayerBagLayer.h"
#include "game/shell/AllValue.h"
#include "game/shell/EnergyManager.h"
#include "game/shell/HomeAdSwitch.h"
#include "game/shell/LoadingScene.h"
#include "game/ui/ClickSound.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Globals.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/Texts.h"
#include "game/ui/Util.h"
#include "game/units/BombStats.h"

using namespace engine;

namespace {
// Indexed by mission - 1. These are base amounts: applyVictory doubles them on a first clear and
// shrinks them as the player's progress moves past the mission.
constexpr std::array<int, 50> kGemBonus{
    300,   500,   700,   900,   1200,  1400,  1600,  1900,  2200,  2500,  3000,  3500,  4000,
    5000,  5500,  6200,  6900,  7700,  8600,  9500,  10400, 12100, 13800, 15500, 17500, 19500,
    22000, 25000, 28000, 31000, 34000, 37000, 40000, 43000, 46000, 49000, 52000, 55000, 57000,
    60000, 63000, 66000, 69000, 72000, 75000, 78000, 81000, 84000, 87000, 90000};
// Tank kinds 2..6.
constexpr std::array<int, 5> kTankMission{1, 5, 10, 20, 30};
// Kind 1 has no entry in kTankMission, so grantTank never hands it out. Lookups subtract this
// value: kind 4 reads entry 2, which is mission 10.
constexpr int kFirstTank = 2;
constexpr int kLastTank = 6;
// The title draws over a medal banner sliding in across it.
constexpr int kTitleZ = kNewMedalTipZ + 1;
// The most one draw can give, by kind - 1. Kind 1 can reach the full 5, kind 2 stops at 3 and kind
// 3 at 2.
constexpr std::array<int, 3> kBombCap{0, 3, 2};  // 0: no cap
// The medals a victory at a stage number reaching their threshold earns.
constexpr std::array<int, 3> kStageMedals{15, 16, 17};
constexpr int kAllTanksMedal = 14;
// The new tank's picture fills the room between the NEW TANK line and CHECK IT at a size a
// player knows the tank by, and wears its NEW mark on its top right corner, large enough
// to read; the line stands closer under the bonus row to make that room.
const engine::Size kNewTankPicture{96, 80};
constexpr float kNewTankLineDrop = 0.09f;  // of the screen's height, below the bonus row
constexpr float kNewTankBelowLine = 60;    // the picture's centre, below the line's
constexpr float kNewMarkScale = 0.8f;
constexpr Color3B kAwardColour{255, 236, 150};

// Rarer draws give more: r below each bound gives that many.
struct CountStep {
    double below;
    int count;
};
constexpr double kBombChance = 0.3;
// Tested against the same draw that passed kBombChance, so the bounds are shares of all draws:
// below 0.02 gives 5, 0.02 up to 0.03 gives 4, and 0.05 up to 0.3 falls through to a single bomb.
// Keep the bounds ascending, because the first match wins.
constexpr std::array<CountStep, 4> kBombCountSteps{{{0.02, 5}, {0.03, 4}, {0.04, 3}, {0.05, 2}}};

constexpr Color4B kBlock{0, 0, 0, 100};
constexpr Color3B kWinColour{255, 222, 0};
constexpr Color3B kLoseColour{255, 0, 0};
constexpr Color3B kValueColour{100, 255, 255};
constexpr Color3B kLineColour{175, 175, 175};
constexpr Color3B kGemColour = Palette::kYellow;
constexpr Color3B kNoticeColour{255, 204, 102};
constexpr Color3B kGrantTint{255, 220, 180};
constexpr Color3B kSand = Palette::kSand;
constexpr Color3B kSky = Palette::kSky;
constexpr int kEnergyTipZ = 10000;
constexpr float kFade = 0.5f;
constexpr float kSlideTime = 0.5f;

Size window() {
    return Director::instance().designSize();
}

Label* text(const std::string& s, const std::string& font, float size, Size box,
            TextAlignment align, Color3B colour) {
    Label* l = Label::create(s, font, size, box, align, VerticalTextAlignment::Center);
    l->setColor(colour);
    return l;
}

// Button art may be missing; the panel then simply lacks that button.
void place(MenuItemSpriteEx* item, Vec2 at) {
    if (item) item->setPosition(at);
}

void relabel(MenuItemSpriteEx* item, TextId id, Vec2 at) {
    if (!item) return;
    item->setString(Texts::get(id));
    item->setPosition(at);
}

std::string twoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, v >= 10 ? "%d" : "0%d", v);
    return buf;
}

std::string number(const char* format, int v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

void flushStore() {
    SettingsStore::shared().flush();
}

// Relies on the keys of one family being consecutive in KEYS, in kind order: kind 1 is `first`
// itself, kind 3 is two further on. A key inserted between them would make bombs read and write
// the wrong setting.
KEYS offsetKey(KEYS first, int kind) {
    return static_cast<KEYS>(first + kind - 1);
}

int bombCountFor(double r) {
    for (const CountStep& s : kBombCountSteps) {
        if (r < s.below) return s.count;
    }
    return 1;
}

// q lies between 1 and 2. Spread evenly, q > 1.7 makes kind 2 about three in ten for missions 16
// to 35; from mission 36 kind 1 no longer drops, and kind 3 goes from about one in ten to two in
// ten at mission 43.
int bombKindFor(int mission, double q) {
    if (mission <= 15) return 1;
    if (mission <= 35) return q > 1.7 ? 2 : 1;
    if (mission <= 42) return q > 1.9 ? 3 : 2;
    return q > 1.8 ? 3 : 2;
}

// The bomb draw; kind 0 when none.
void giveBomb(Random& rng, int mission, VictoryReward& out) {
    // One draw decides both whether there is a bomb and how many, so a changed chance also shifts
    // how common single bombs are. The kind takes a second draw, made only when the first
    // succeeds.
    const double r = rng.uniform();
    if (r >= kBombChance) return;
    int n = bombCountFor(r);
    const int kind = bombKindFor(mission, rng.range(1, 2));
    if (kBombCap[kind - 1] > 0) n = std::min(n, kBombCap[kind - 1]);
    const int level = Data::LOAD(offsetKey(KEY_BOMB_LEVEL_1, kind));
    const int held = Data::LOAD(offsetKey(KEY_BOMB_COUNT_1, kind));
    // The bag's limit applies to the stored total, apart from the cap per draw above: with 9 held,
    // 3 drawn and room for 10, the store ends at 10.
    const int cap = MissionResult::bombCapacity(kind, level);
    // A count already over the cap (an old save) is never cut back.
    Data::SET_BOMB_COUNT(kind, std::max(held, std::min(saturatingAdd(held, n), cap)));
    out.bomb = kind;
    out.bombCount = n;
}

// Gives at most one tank per victory, the lowest kind not yet owned whose mission has been
// reached. A player who wins mission 10 while owning neither kind 3 nor kind 4 gets kind 3 now,
// and kind 4 on a later win at mission 10 or above. Returns 0 when nothing is due.
int grantTank(int mission) {
    for (int kind = kFirstTank; kind <= kLastTank; ++kind) {
        if (Data::GET_HAVE_PLAIN(kind) || MissionResult::tankMission(kind) > mission) continue;
        Data::SET_HAVE_PLAIN(kind, true);
        flushStore();
        return kind;
    }
    return 0;
}
}  // namespace

// --- the rules ---

int MissionResult::baseGemBonus(int mission) {
    if (mission < 1 || mission > kLastMission) return 0;
    return kGemBonus[mission - 1];
}

int MissionResult::bombCapacity(int kind, int level) {
    // The leading :: picks the free function; without it the name would resolve to this member,
    // which would call itself without end.
    return ::bombCapacity(kind, level);
}

int MissionResult::tankMission(int kind) {
    if (kind < kFirstTank || kind > kLastTank) return 0;
    return kTankMission[kind - kFirstTank];
}

std::string MissionResult::battleTime(int seconds) {
    // Minutes are not folded into hours: 65 seconds gives 01' 05'' and 3725 seconds gives 62'
    // 05''.
    return twoDigits(seconds / 60) + "' " + twoDigits(seconds % 60) + "''";
}

VictoryReward MissionResult::applyVictory(Random& rng) {
    VictoryReward out;
    // Both values are read before anything is saved. The first-clear test and the gem formula need
    // the progress as it stood before this victory, so m and h must not be reloaded further down.
    const int m = std::clamp(Data::LOAD(KEY_MISSION), 1, kLastMission);
    const int h = Data::LOAD(KEY_MISSION_DONE);
    out.mission = m;
    // A first clear is the mission directly after the last one done; replays earn no energy. The
    // saturating add keeps a stored largest int from overflowing, and it then simply fails to
    // match.
    if (saturatingAdd(h, 1) == m) {
        out.firstClear = true;
        Data::SAVE(KEY_MISSION_DONE, Data::i2s(std::min(m, kLastMission)));
        EnergyManager::getInstance()->addEnergy(kFirstClearEnergy);
    }
    // Moves the current mission on, so nextMission only has to open the battle scene. At mission
    // 50 it stays put, which is why placeButtons offers a replay there.
    Data::SAVE(KEY_MISSION, Data::i2s(std::min(m + 1, kLastMission)));
    if (!Data::GET_HAVE_TUTORIAL(1)) {
        Data::SAVE(KEY_FIRST_BATTLE_DONE, Data::i2s(1));
        Data::SAVE(KEY_OPEN_STAGE_SELECT, Data::i2s(0));
        Data::SET_HAVE_TUTORIAL(1, true);
        flushStore();
    }
    // A mission past the next one (a hand-edited save) would divide by zero
    // or less; it pays as a first clear.
    // Worked out wide: a save may hold the largest int as the mission done.
    const long long steps = std::max(static_cast<long long>(h) - m + 2, 1LL);
    // The divisor grows by a half for each mission of progress. Mission 10 has a base of 2500:
    // with 9 done steps is 1 and it pays 5000, with 10 done steps is 2 and it pays 2500, with 12
    // done steps is 4 and it pays 1250.
    int b = static_cast<int>(baseGemBonus(m) / (static_cast<double>(steps) * 0.5));
    // Varies the pay by up to a tenth either way, the cast dropping the fraction: 5000 becomes
    // something from 4500 to 5500.
    b += static_cast<int>(rng.range(-0.1 * b, 0.1 * b));
    out.gems = b;
    // Bombs are drawn only once the feature is unlocked. The win at mission 2 that unlocks it
    // gives no bomb itself, so featureUnlocked and bomb are never both set in one reward.
    if (Data::LOAD(KEY_BOMBS_UNLOCKED) == 0) {
        if (m == kFeatureMission) {
            Data::SAVE(KEY_BOMBS_UNLOCKED, Data::i2s(1));
            out.featureUnlocked = true;
        }
    } else {
        giveBomb(rng, m, out);
    }
    Data::ADD(KEY_GEMS, b);
    flushStore();
    // Runs after the flush above because grantTank flushes for itself when it gives a tank.
    out.newTank = grantTank(m);
    return out;
}

bool MissionResult::payReplay() {
    // Checked first so that too little energy leaves the store untouched; consumeEnergy reports
    // success as 0, hence the comparison.
    if (EnergyManager::energy() < kReplayEnergy) return false;
    return EnergyManager::getInstance()->consumeEnergy(kReplayEnergy) == 0;
}

// --- the panel ---

MissionResult* MissionResult::layer(GameAi* director, winnerType outcome) {
    auto* result = makeAutoreleased<MissionResult>(director, outcome);
    result->setName("MissionResult");
    return result;
}

MissionResult::MissionResult(GameAi* director, winnerType outcome)
    : director_(director), outcome_(outcome) {}

void MissionResult::onEnter() {
    Layer::onEnter();
    // Entering the scene a second time must not build again: showVictory would apply the victory
    // twice and pay the rewards twice.
    if (built_) return;
    built_ = true;
    const Size w = window();
    addBlocker();
    content_ = Layer::create();
    addChild(content_);
    // Outcome 0 means the enemy's base fell; any other value is shown as a loss.
    const bool won = outcome_ == 0;
    box_ = NineSliceSprite::create("img/windowBox.png");
    if (box_) {
        box_->setPreferredSize(
            {float(int(0.9f * w.width)), float(int((won ? 0.67f : 0.5f) * w.height))});
        box_->setAnchorPoint({0.5f, 1});
        box_->setPosition(float(int(0.5f * w.width)), float(int(0.9f * w.height)));
        content_->addChild(box_);
    }
    menu_ = Menu::create();
    menu_->setPosition(0.5f * w.width, 0.5f * w.height);
    // Must come before showVictory, which hangs its rows below the returned height and, through
    // medalHolder, uses the medalLineY_ set here.
    const float lossY = addStats();
    if (won) {
        showVictory(lossY);
    } else {
        createHomeBtn();
        // Item positions are offsets from the menu's own place at the window's centre, so y 0.07
        // of the height lies a little above the middle.
        place(homeItem_, {0, 0.07f * w.height});
        createRetryBtn();
        place(retryItem_, {0, 0.07f * w.height - 80});
    }
    flushStore();
    content_->addChild(menu_);
    // The whole panel starts 0.8 of a window height up and drops into place. Everything that
    // should travel with it has to be a child of content_.
    content_->setPosition(0, 0.8f * w.height);
    content_->runAction(EaseExponentialOut::create(MoveTo::create(kSlideTime, {0, 0})));
}

void MissionResult::addBlocker() {
    // Added to the layer itself, behind content_, so the dimming stays still while the panel
    // slides in. The empty callback makes a press on it do nothing.
    auto* item = MenuItemSprite::create(ColorLayer::create(kBlock), ColorLayer::create(kBlock),
                                        nullptr, [](Node*) {});
    Menu* blocker = Menu::create({item});
    blocker->setPosition(0, 0);
    item->setAnchorPoint({0, 0});
    item->setPosition(0, 0);
    addChild(blocker, -10);
}

float MissionResult::addStats() {
    const Size w = window();
    const bool won = outcome_ == 0;
    const float boxY = float(int(0.9f * w.height));
    const float boxH = box_ ? box_->contentSize().height : 0;
    const float titleY = boxY - 0.11f * boxH;
    Label* title = text(Texts::get(won ? TEXT_RESULT_WON : TEXT_RESULT_LOST), GameFonts::kBold, 38,
                        {600, 44}, TextAlignment::Center, won ? kWinColour : kLoseColour);
    title->setPosition(0.5f * w.width, titleY);
    content_->addChild(title, kTitleZ);
    // Time is counted in battle frames multiplied by the frame interval, not read from a clock.
    // Without a director the time, kills and losses all show as 0.
    const int seconds =
        director_ ? int(director_->frameCount() * Director::instance().frameInterval()) : 0;
    const std::array<std::pair<TextId, std::string>, 3> rows{{
        {TEXT_RESULT_TIME, battleTime(seconds)},
        {TEXT_RESULT_KILLS, number("%d", director_ ? director_->killCount() : 0)},
        {TEXT_RESULT_LOSSES, number("%d", director_ ? director_->lossCount() : 0)},
    }};
    float y = titleY - 0.08f * w.height;
    // Halfway between the title and the first row, which sits 0.08 of the height below the title;
    // medalHolder brings the banners to this line.
    medalLineY_ = titleY - 0.04f * w.height;
    float lastY = y;
    for (const auto& [id, value] : rows) {
        Label* label = text(Texts::get(id), GameFonts::kBold, 28, {200, 40}, TextAlignment::Left,
                            {255, 255, 255});
        label->setPosition(0.44f * w.width, y);
        content_->addChild(label);
        Label* v =
            text(value, AllValue::digitFont(), 28, {200, 40}, TextAlignment::Left, kValueColour);
        v->setPosition(0.44f * w.width + 0.32f * w.width, y - 3);
        content_->addChild(v);
        lastY = y - 3;
        y -= 50;
    }
    return lastY;
}

void MissionResult::showVictory(float lossY) {
    const Size w = window();
    Random& rng = Random::game();
    // The rewards are in the store before any of them is drawn, so the code below only reports
    // reward_ and refreshes the bar.
    reward_ = applyVictory(rng);
    if (reward_.firstClear && box_) {
        if (Sprite* award = Sprite::create("img/FirstTimeAward.png")) {
            award->setPosition(0.5f * box_->contentSize().width, box_->contentSize().height);
            box_->addChild(award, 100);
            // The ribbon says what it rewards, on its face between the end stars.
            const Size ribbon = award->contentSize();
            Label* words = text(Texts::get(TEXT_RESULT_FIRST_CLEAR), GameFonts::kBold, 20,
                                {0.66f * ribbon.width, 0.5f * ribbon.height}, TextAlignment::Center,
                                kAwardColour);
            words->setPosition(0.5f * ribbon.width, 0.57f * ribbon.height);
            award->addChild(words);
        }
    }
    // Takes the mission from the reward, since KEY_MISSION has by now moved on to the next one.
    checkVictoryMedals(reward_.mission);
    Label* bonus = text(Texts::get(TEXT_RESULT_BONUS), GameFonts::kBold, 28, {600, 36},
                        TextAlignment::Center, kLineColour);
    bonus->setPosition(0.5f * w.width, lossY - 56);
    content_->addChild(bonus);
    Vec2 gem{0.3f * w.width, lossY - 56 - 54};
    // With no bomb to show on the right, the gem icon and its amount shift 80 to the right to sit
    // nearer the middle.
    if (reward_.bomb == 0) gem.x += 80;
    if (Sprite* icon = Sprite::createWithSpriteFrameName("icon_gem.png")) {
        icon->setPosition(gem);
        content_->addChild(icon);
    }
    Label* amount = text(number("%d", reward_.gems), AllValue::digitFont(), 32, {200, 36},
                         TextAlignment::Left, kGemColour);
    amount->setPosition(gem.x + 126, gem.y - 4);
    content_->addChild(amount);
    if (reward_.bomb != 0) showBomb(gem);
    if (reward_.featureUnlocked) showFeature(gem);
    if (bar_) bar_->flushGem();
    if (reward_.newTank != 0) showNewTank(gem);
    // A new tank or feature leaves CHECK IT as the sole button, so the player goes home to see it;
    // showFeature and showNewTank have placed that button already. The tint marks the panel as a
    // special one.
    if (reward_.newTank == 0 && !reward_.featureUnlocked) {
        placeButtons();
    } else if (box_) {
        box_->setColor(kGrantTint);
    }
}

void MissionResult::showBomb(Vec2 gem) {
    const int kind = reward_.bomb;
    // The picture's name carries kind and level, so kind 2 at level 3 asks for bomb_2_3.png. A
    // stored level of 0 uses the level 1 picture.
    const int level = std::max(1, Data::LOAD(offsetKey(KEY_BOMB_LEVEL_1, kind)));
    char frame[32];
    std::snprintf(frame, sizeof frame, "bomb_%d_%d.png", kind, level);
    if (Sprite* bomb = Sprite::createWithSpriteFrameName(frame)) {
        bomb->setRotation(90);
        bomb->setPosition(gem.x + 190, gem.y);
        content_->addChild(bomb);
    }
    Label* count = text(number("x%d", reward_.bombCount), GameFonts::kBold, 32, {80, 36},
                        TextAlignment::Center, kGemColour);
    count->setPosition(gem.x + 290, gem.y);
    content_->addChild(count);
    refreshBombButton(kind);
}

void MissionResult::refreshBombButton(int kind) {
    Node* button = bar_ ? bar_->bombButton(kind) : nullptr;
    if (!button) return;
    bar_->showBombCount(kind);
    if (ParticleSystem* glow = ParticleSystem::create("plist/upgrade_bt_effect.plist")) {
        const Size b = button->contentSize();
        glow->setPosition(0.5f * b.width, 0.22f * b.height);
        glow->setScale(0.4f);
        button->addChild(glow);
    }
}

void MissionResult::showFeature(Vec2 gem) {
    const Size w = window();
    // Cleared so that backToHome turns HomeAdSwitch off for this trip; showNewTank does the same.
    homeAd_ = 0;
    createHomeBtn();
    relabel(homeItem_, TEXT_RESULT_CHECK_IT, {0, -0.21f * w.height});
    NineSliceSprite* back = NineSliceSprite::createWithSpriteFrameName("numBackground.png");
    const Vec2 at{0.5f * w.width, gem.y - 110};
    if (back) {
        back->setPreferredSize({0.6f * w.width, 120});
        back->setPosition(at);
        content_->addChild(back);
    }
    Label* notice = text(Texts::get(TEXT_RESULT_FEATURE), GameFonts::kBold, 28, {400, 100},
                         TextAlignment::Center, kNoticeColour);
    notice->setPosition(at.x, at.y - 20);
    content_->addChild(notice);
}

void MissionResult::showNewTank(Vec2 gem) {
    const Size w = window();
    homeAd_ = 0;
    Label* line = text(Texts::get(TEXT_RESULT_NEW_TANK), GameFonts::kBold, 28, {600, 36},
                       TextAlignment::Center, kLineColour);
    line->setPosition(0.5f * w.width, gem.y - kNewTankLineDrop * w.height);
    content_->addChild(line);
    if (Sprite* tank = Globals::getPlainIcon(reward_.newTank, 1, kNewTankPicture)) {
        tank->setPosition(0.5f * w.width, line->position().y - kNewTankBelowLine);
        content_->addChild(tank, 1);
        if (Sprite* mark = Sprite::createWithSpriteFrameName(Texts::newBadgeFrame())) {
            mark->setPosition(tank->contentSize().width, tank->contentSize().height);
            // A child is drawn at its parent's scale times its own, so dividing keeps the mark the
            // same size however far the tank was shrunk. With the tank at 0.5 the mark gets 1.6,
            // which shows as 0.8.
            mark->setScale(kNewMarkScale / tank->scale());
            tank->addChild(mark);
        }
    }
    // One victory can unlock the feature and give a tank, and then showFeature has already made
    // this button. A second one would lie on top of it.
    if (!homeItem_) createHomeBtn();
    relabel(homeItem_, TEXT_RESULT_CHECK_IT, {0, -0.21f * w.height});
    // grantTank works upwards, so the last kind comes after kinds 2 to 5 are owned; this is the
    // one moment when the set can become complete here.
    if (reward_.newTank == kLastTank) checkAllTanksMedal();
}

void MissionResult::placeButtons() {
    const Size w = window();
    createHomeBtn();
    place(homeItem_, {0, -0.12f * w.height});
    const Vec2 below{0, -0.12f * w.height - 80};
    if (reward_.mission >= kLastMission) {
        createRetryBtn();
        relabel(retryItem_, TEXT_RESULT_PLAY_AGAIN, below);
    } else {
        createNextBtn();
        place(nextItem_, below);
    }
}

void MissionResult::grantMedal(int id) {
    if (director_) {
        director_->newMedalOn(id, medalHolder());
    } else {
        NewMedalTip::award(id);
    }
}

// Banners slide in between the title and the first row, so neither hides the
// other; a holder moves each banner's own height to that line. When one clear
// wins several medals they take turns in that one place (stacked, the later
// ones would lie over the rows): each waits off the panel, its clock stopped,
// until the banner before it has slid away.
engine::Node* MissionResult::medalHolder() {
    Node* holder = Node::create();
    // The banner sets its own y to kHeightShare of the window's height; taking that amount off the
    // holder makes the two add up to medalLineY_.
    holder->setPosition(0, medalLineY_ - NewMedalTip::kHeightShare * window().height);
    const int turn = medalsAwarded_++;
    if (turn == 0) {
        content_->addChild(holder, kNewMedalTipZ);
    } else {
        // The holder has no parent yet, so the Ptr captured by the callback keeps it alive until
        // its turn. Turn 1 waits one kTurnTime, turn 2 waits two.
        engine::Ptr<Node> waiting(holder);
        scheduleOnce(
            "MissionResult::medal" + std::to_string(turn),
            [this, waiting](float) { content_->addChild(waiting.get(), kNewMedalTipZ); },
            float(turn) * NewMedalTip::kTurnTime);
    }
    return holder;
}

void MissionResult::checkVictoryMedals(int mission) {
    if (isMedalReached(1)) grantMedal(1);
    for (int id : kStageMedals) {
        // The stage just won must reach the threshold itself, so replaying an early stage does not
        // bring up a stage medal. A win at a high stage can pass several thresholds, which is when
        // the banners queue.
        if (mission >= MedalTable::threshold(id) && isMedalReached(id)) grantMedal(id);
    }
}

void MissionResult::checkAllTanksMedal() {
    for (int kind = 1; kind <= kLastTank; ++kind) {
        if (!Data::GET_HAVE_PLAIN(kind)) return;
    }
    if (isMedalReached(kAllTanksMedal)) grantMedal(kAllTanksMedal);
}

// --- buttons ---

namespace {
MenuItemSpriteEx* resultButton(TextId id, Color3B normal, Color3B other, MenuCallback cb) {
    MenuItemSpriteEx* item = MenuItemSpriteEx::itemWithFrameName(
        "bt_main_0.png", "bt_main_1.png", "bt_main_4.png", Texts::get(id), normal,
        normal == kSand ? kSky : kSand, other, {300, 36}, TextAlignment::Center, GameFonts::kBold,
        32, std::move(cb));
    if (!item) return nullptr;
    // The button is squashed to 0.7 of its height, and the taller text makes up for it: 0.7 × 1.2
    // = 0.84, close to the text's 0.8 width.
    item->setScaleY(0.7f);
    item->setTextScale(0.8f, 1.2f);
    return item;
}
}  // namespace

void MissionResult::createHomeBtn() {
    homeItem_ = resultButton(TEXT_RESULT_BACK, kSand, kSky,
                             MenuItemSpriteEx::bind(this, &MissionResult::backToHome));
    if (homeItem_) menu_->addChild(homeItem_);
}

void MissionResult::createNextBtn() {
    nextItem_ = resultButton(TEXT_RESULT_NEXT, kSky, kSky,
                             MenuItemSpriteEx::bind(this, &MissionResult::nextMission));
    if (nextItem_) menu_->addChild(nextItem_);
}

void MissionResult::createRetryBtn() {
    retryItem_ = resultButton(TEXT_RESULT_RETRY, kSky, kSky,
                              MenuItemSpriteEx::bind(this, &MissionResult::retryMission));
    if (retryItem_) menu_->addChild(retryItem_);
}

void MissionResult::leaveTo(int sceneType) {
    // A second press during the fade would charge again and stack scenes.
    leaving_ = true;
    if (menu_) menu_->setEnabled(false);
    // The old scene lives on through the fade, so both bases have their timers stopped to keep
    // them from acting behind a finished battle.
    if (director_) {
        if (director_->playerBase()) director_->playerBase()->unscheduleAllCallbacks();
        if (director_->enemyBase()) director_->enemyBase()->unscheduleAllCallbacks();
    }
    Director::instance().replaceScene(
        TransitionFade::create(kFade, LoadingScene::scene(static_cast<SceneType>(sceneType))));
    ClickSound::play();
}

void MissionResult::backToHome(Node* /*node*/) {
    if (leaving_) return;
    HomeAdSwitch::on = homeAd_ != 0;
    leaveTo(SCENE_SPACE_STATION);
}

void MissionResult::retryMission(Node* /*node*/) {
    if (leaving_) return;
    // Charged before leaving. A refusal shows the tip and leaves leaving_ false, so the buttons
    // still work and the player can go home instead.
    if (!payReplay()) {
        onEnergyTip();
        return;
    }
    leaveTo(SCENE_BATTLE);
}

void MissionResult::nextMission(Node* /*node*/) {
    if (leaving_) return;
    if (!payReplay()) {
        onEnergyTip();
        return;
    }
    // KEY_MISSION already names the next stage, as applyVictory advanced it; this reports the
    // start of that stage.
    Util::umStartLevel(Util::getLevelId(Data::LOAD(KEY_MISSION)));
    leaveTo(SCENE_BATTLE);
}

void MissionResult::onEnergyTip() {
    // The tip goes on the running scene rather than the panel, at a z-order above the panel's own.
    // It unfolds from zero height, stays 3 seconds, folds shut and removes itself, about 3.3
    // seconds in all.
    Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    const Size w = window();
    Label* tip = Label::create(Texts::get(TEXT_NO_ENERGY), GameFonts::kBold, 38);
    tip->setPosition(0.5f * w.width, 0.5f * w.height);
    tip->setScaleY(0);
    tip->runAction(Sequence::create({
        ScaleTo::create(0.2f, 1, 1),
        DelayTime::create(3),
        ScaleTo::create(0.1f, 1, 0),
        RemoveSelf::create(),
    }));
    scene->addChild(tip, kEnergyTipZ);
}
