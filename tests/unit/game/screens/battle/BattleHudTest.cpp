// The battle HUD over a real battle screen: the stage title's timeline and
// the one battle start it triggers, the top bar's life bars and pause button,
// the minimap's mapping of the field and its dots following the director's
// lists, and the battle scene putting it all together.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ProgressTimer.h"
#include "game/screens/battle/BattleLayer.h"
#include "game/screens/battle/BattleScene.h"
#include "game/screens/battle/MiniMap.h"
#include "game/screens/battle/MissionTitle.h"
#include "game/screens/battle/OptionLayer.h"
#include "game/screens/home/AppShell.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/units/Boos.h"
#include "game/units/Elements.h"
#include "game/units/Enemys.h"
#include "tests/unit/game/screens/battle/BattleScreenFixture.h"

namespace {

constexpr float kFrame = 1.0f / 30;

// A battle scene that only counts its starts.
class CountingBattle : public BattleScene {
  public:
    void gameStart() override { ++starts; }
    int starts = 0;
};

class BattleHudTest : public BattleScreenTest {
  protected:
    // The battle as the scene has it once the title has gone: minimap and top bar added.
    void startHud(int mission) {
        start(mission, 0);
        miniMap_ = MiniMap::layer(ai_, map_);
        scene_->addChild(miniMap_, 0, MiniMap::kTag);
        hud_ = screen_.addHud();
        tick(framesFor(BattleLayer::kSlideTime) + 1);
    }

    engine::Image frame() {
        tick(1, true);
        engine::Image image;
        EXPECT_TRUE(renderer_->readPixels(image));
        return image;
    }
    // A pixel at a point of the design area (origin bottom left).
    engine::Color4B at(const engine::Image& image, engine::Vec2 p) const {
        return image.pixel(int(p.x), int(height() - p.y));
    }

    MiniMap* miniMap_ = nullptr;
    BattleLayer* hud_ = nullptr;
};

// --- stage title ---

struct TitleTrace {
    std::optional<float> growStart, grown, shrinkStart, started, removed;
    int startsAtEnd = 0;
    uint8_t dimAtStart = 0;
    float boxScaleAtStart = -1;
    uint8_t dimHalfwayThroughFade = 0;
};

TitleTrace runTitle() {
    engine::Ptr<CountingBattle> battle(engine::makeAutoreleased<CountingBattle>());
    MissionTitle* title = MissionTitle::layer();
    engine::Ptr<MissionTitle> keep(title);
    battle->addChild(title);
    engine::Director::instance().runWithScene(battle.get());
    TitleTrace t;
    for (int f = 1; f <= 90; ++f) {
        engine::Director::instance().tick(nullptr);
        const float now = f * kFrame;
        const float s = title->box()->scaleY();
        if (!t.growStart && s != 0) t.growStart = now;
        if (t.growStart && !t.grown && s == 1) t.grown = now;
        if (t.grown && !t.shrinkStart && s != 1) t.shrinkStart = now;
        if (!t.started && battle->starts > 0) {
            t.started = now;
            t.dimAtStart = title->backdrop()->opacity();
            t.boxScaleAtStart = s;
        }
        if (t.started && std::abs(now - (*t.started + 0.25f)) < kFrame / 2)
            t.dimHalfwayThroughFade = title->backdrop()->opacity();
        if (!t.removed && !title->parent()) t.removed = now;
    }
    t.startsAtEnd = battle->starts;
    return t;
}

TEST_F(BattleHudTest, TitleGrowsShowsShrinksThenStartsTheBattleOnceAsTheDimmingFades) {
    const TitleTrace t = runTitle();
    // Each step may land a frame or two after its moment (timers and actions
    // take whole frames), never earlier.
    const float grow = MissionTitle::kGrowDelay;
    const float grown = grow + MissionTitle::kGrowTime;
    const float shrink = grown + MissionTitle::kShownTime;
    const float fade = shrink + MissionTitle::kShrinkTime;
    const float gone = fade + MissionTitle::kFadeTime;
    struct Step {
        const char* name;
        std::optional<float> seen;
        float expected;
    };
    for (const Step& s : {Step{"grow", t.growStart, grow}, Step{"grown", t.grown, grown},
                          Step{"shrink", t.shrinkStart, shrink}, Step{"start", t.started, fade},
                          Step{"removed", t.removed, gone}}) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(s.seen);
        EXPECT_GE(*s.seen, s.expected - 0.001f);
        EXPECT_LE(*s.seen, s.expected + 2 * kFrame + 0.001f);
    }
    EXPECT_EQ(t.startsAtEnd, 1);
    // The battle starts as the fade begins: box folded, dimming still full.
    EXPECT_FLOAT_EQ(t.boxScaleAtStart, 0);
    EXPECT_EQ(t.dimAtStart, 120);
    EXPECT_NEAR(t.dimHalfwayThroughFade, 60, 12);
}

TEST_F(BattleHudTest, TitleReadsTheStageInTheCurrentLanguage) {
    Data::SAVE(KEY_MISSION, "7");
    for (auto [language, text] : {std::pair{"0", "STAGE - 7"}, std::pair{"1", "关卡 - 7"}}) {
        Data::SAVE(KEY_LANGUAGE, language);
        engine::Ptr<MissionTitle> title(MissionTitle::layer());
        ASSERT_TRUE(title);
        EXPECT_EQ(title->label()->string(), text);
        EXPECT_FLOAT_EQ(title->box()->position().y, 0.6f * height());
        EXPECT_FLOAT_EQ(title->box()->scaleY(), 0);
    }
}

// --- top bar ---

TEST_F(BattleHudTest, LifeBarsFollowTheHeadquartersAndEmptyTowardsTheirOuterEdges) {
    startHud(3);
    Elements* player = ai_->playerBase();
    Elements* enemy = ai_->enemyBase();
    EXPECT_FLOAT_EQ(hud_->playerBar()->percentage(), 100);
    EXPECT_FLOAT_EQ(hud_->enemyBar()->percentage(), 100);

    // Real hits: a headquarters takes damage without a defence term.
    enemy->setLife(enemy->maxLife / 2, false);
    player->setLife(player->maxLife / 4, false);
    EXPECT_FLOAT_EQ(hud_->enemyBar()->percentage(), 50);
    EXPECT_FLOAT_EQ(hud_->playerBar()->percentage(), 75);

    // Half an enemy bar keeps its right half; three quarters of the player's keep its left.
    const engine::Image image = frame();
    auto probe = [&](engine::ProgressTimer* bar, float fraction) {
        const engine::Rect box = bar->boundingBox();
        return at(image, {box.origin.x + fraction * box.size.width,
                          box.origin.y + 0.5f * box.size.height});
    };
    auto red = [](engine::Color4B c) { return c.r > c.g + 60 && c.r > c.b + 60; };
    auto green = [](engine::Color4B c) { return c.g > c.r + 40 && c.g > c.b + 40; };
    EXPECT_FALSE(red(probe(hud_->enemyBar(), 0.25f)));
    EXPECT_TRUE(red(probe(hud_->enemyBar(), 0.75f)));
    EXPECT_TRUE(green(probe(hud_->playerBar(), 0.5f)));
    EXPECT_FALSE(green(probe(hud_->playerBar(), 0.9f)));

    // A fall overshoots to below zero: the bar is empty, not negative.
    player->setLife(player->maxLife, false);
    EXPECT_FLOAT_EQ(hud_->playerBar()->percentage(), 0);
}

TEST_F(BattleHudTest, StationProgressPicksTheBarBySide) {
    startHud(1);
    struct Case {
        int side, maxLife, life;
        float player, enemy;
    };
    const Case cases[] = {
        {0, 600, 150, 100, 25},  // 0 is the enemy's headquarters
        {1, 600, 300, 50, 25},   // 1 the player's
        {7, 600, 600, 100, 25},  // any other side is the player's too
        {0, 0, 0, 100, 0},       // nothing to lose: empty, never NaN
    };
    for (const Case& c : cases) {
        hud_->setStationProgress(c.side, c.maxLife, c.life);
        EXPECT_FLOAT_EQ(hud_->playerBar()->percentage(), c.player) << c.side << " " << c.life;
        EXPECT_FLOAT_EQ(hud_->enemyBar()->percentage(), c.enemy) << c.side << " " << c.life;
    }
}

TEST_F(BattleHudTest, PauseButtonPausesTheBattleUntilTheBattleIsDecided) {
    startHud(3);
    const int optionsBefore = scene_->childCount();
    press(hud_->pauseItem());
    EXPECT_TRUE(engine::Director::instance().scheduler().isTargetPaused(ai_));
    EXPECT_EQ(scene_->childCount(), optionsBefore + 1);  // the options window
    auto* options = dynamic_cast<OptionLayer*>(scene_->children().back().get());
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->mode(), OptionLayer::kFromBattle);
    tick(2);
    EXPECT_TRUE(engine::Director::instance().scheduler().isTargetPaused(ai_));
    // RESUME closes the window, and its close resumes the battle.
    options->closeCall();
    tick(30);
    EXPECT_FALSE(engine::Director::instance().scheduler().isTargetPaused(ai_));
    EXPECT_EQ(scene_->childCount(), optionsBefore);

    // The enemy headquarters falls: the director switches the button off.
    ai_->enemyBase()->setLife(ai_->enemyBase()->maxLife, false);
    ASSERT_TRUE(ai_->hasEnded());
    EXPECT_FALSE(hud_->pauseMenu()->isTouchEnabled());
    press(hud_->pauseItem());
    EXPECT_FALSE(engine::Director::instance().scheduler().isTargetPaused(ai_));
    EXPECT_EQ(scene_->childCount(), optionsBefore);
}

// The speed button and F cycle 1x, 2x, 4x; whatever holds the battle (a pause,
// its end) brings it to one step a frame, and leaving the battle does too.
TEST_F(BattleHudTest, SpeedButtonAndFCycleTheStepsAndAHeldBattleRunsOneAFrame) {
    startHud(3);
    engine::Director& director = engine::Director::instance();
    auto pressF = [&] { director.keyDispatcher().keyPressed(engine::Key::F); };
    struct Step {
        std::function<void()> press;
        int steps;
        const char* label;
    };
    const Step cycle[] = {{[&] { press(hud_->speedItem()); }, 2, "2x"},
                          {pressF, 4, "4x"},
                          {pressF, 1, "1x"},
                          {[&] { press(hud_->speedItem()); }, 2, "2x"},
                          {pressF, 4, "4x"}};
    EXPECT_EQ(director.stepsPerFrame(), 1);
    for (const Step& step : cycle) {
        step.press();
        EXPECT_EQ(director.stepsPerFrame(), step.steps);
        EXPECT_EQ(hud_->speedItem()->label(0)->string(), step.label);
    }
    Data::SAVE(KEY_LANGUAGE, "1");
    hud_->flushLabel();
    EXPECT_EQ(hud_->speedItem()->label(0)->string(), "4倍速");

    press(hud_->pauseItem());
    EXPECT_EQ(director.stepsPerFrame(), 1);
    dynamic_cast<OptionLayer*>(scene_->children().back().get())->closeCall();
    tick(30);
    EXPECT_EQ(director.stepsPerFrame(), 4);

    ai_->enemyBase()->setLife(ai_->enemyBase()->maxLife, false);
    tick();
    EXPECT_EQ(director.stepsPerFrame(), 1);
    pressF();
    EXPECT_EQ(director.stepsPerFrame(), 1);
}

TEST_F(BattleHudTest, ANewBattleStartsAtTheRunSpeedAndLeavingItGoesBackToOne) {
    for (int runSpeed : {0, 4}) {
        SCOPED_TRACE(runSpeed);
        BattleSpeed::setRunSpeed(runSpeed);
        startHud(3);
        EXPECT_EQ(engine::Director::instance().stepsPerFrame(), runSpeed ? runSpeed : 1);
        hud_->cycleSpeed();
        scene_->removeChild(hud_, true);
        EXPECT_EQ(engine::Director::instance().stepsPerFrame(), 1);
    }
    BattleSpeed::setRunSpeed(1);
}

// Back from the background a running battle waits in its pause options; one
// the player had paused stays as it was. Space pauses and resumes.
TEST_F(BattleHudTest, ForegroundOpensThePauseOptionsAndSpaceTogglesThem) {
    startHud(3);
    engine::Scheduler& scheduler = engine::Director::instance().scheduler();
    const int childrenBefore = scene_->childCount();
    AppShell app;
    app.toBackground();
    app.toForeground();
    EXPECT_TRUE(scheduler.isTargetPaused(ai_));
    EXPECT_EQ(scene_->childCount(), childrenBefore + 1);
    auto* options = dynamic_cast<OptionLayer*>(scene_->children().back().get());
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->mode(), OptionLayer::kFromBattle);
    tick(10);

    app.toBackground();
    app.toForeground();
    EXPECT_EQ(scene_->childCount(), childrenBefore + 1);

    auto space = [] {
        engine::Director::instance().keyDispatcher().keyPressed(engine::Key::Space);
    };
    space();
    tick(30);
    EXPECT_FALSE(scheduler.isTargetPaused(ai_));
    EXPECT_EQ(scene_->childCount(), childrenBefore);
    space();
    EXPECT_TRUE(scheduler.isTargetPaused(ai_));
    EXPECT_EQ(scene_->childCount(), childrenBefore + 1);
}

// Turning to another window holds a running battle in its pause options at
// once (the frames go on behind them); a battle already held opens nothing more.
TEST_F(BattleHudTest, LosingTheFocusOpensThePauseOptions) {
    startHud(3);
    engine::Scheduler& scheduler = engine::Director::instance().scheduler();
    const int childrenBefore = scene_->childCount();
    AppShell app;
    app.lostFocus();
    EXPECT_TRUE(scheduler.isTargetPaused(ai_));
    ASSERT_EQ(scene_->childCount(), childrenBefore + 1);
    EXPECT_NE(dynamic_cast<OptionLayer*>(scene_->children().back().get()), nullptr);
    tick(10);
    app.lostFocus();
    EXPECT_EQ(scene_->childCount(), childrenBefore + 1);
}

// The options window's language row switches the language for good and
// relabels the pause window and the battle under it, each way.
TEST_F(BattleHudTest, TheLanguageRowSwitchesAndRelabelsTheOpenScreens) {
    Data::SAVE(KEY_BOMBS_UNLOCKED, "1");
    startHud(4);
    press(hud_->pauseItem());
    auto* options = dynamic_cast<OptionLayer*>(scene_->children().back().get());
    ASSERT_NE(options, nullptr);
    tick(30);
    struct Case {
        int key;
        const char *language, *pause, *resume, *stage, *qty, *speed;
    };
    const Case cases[] = {{1, "简体中文", "暂停", "继续游戏", "关卡 4", "数量:", "1倍速"},
                          {0, "ENGLISH", "PAUSE", "RESUME", "STAGE 4", "QTY:", "1x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        press(options->languageItem());
        EXPECT_EQ(Data::LOAD(KEY_LANGUAGE), c.key);
        engine::SettingsStore reread;
        reread.open(engine::SettingsStore::shared().path());
        EXPECT_EQ(keloLoadData(reread.getString(Data::storeKey(KEY_LANGUAGE))),
                  std::to_string(c.key));
        EXPECT_EQ(options->languageItem()->label(0)->string(), c.language);
        EXPECT_EQ(options->resumeItem()->label(0)->string(), c.resume);
        EXPECT_EQ(hud_->pauseItem()->label(0)->string(), c.pause);
        EXPECT_EQ(hud_->speedItem()->label(0)->string(), c.speed);
        EXPECT_EQ(miniMap_->stageName()->string(), c.stage);
        auto* qty = dynamic_cast<engine::Label*>(
            bar_->bombButton(1)->getChildByTag(PlayerBagLayer::kQtyTag));
        ASSERT_TRUE(qty);
        EXPECT_EQ(qty->string(), c.qty);
    }
}

TEST_F(BattleHudTest, TopBarSlidesDownFromAboveTheWindow) {
    start(1, 0);
    hud_ = screen_.addHud();
    const float boxHeight = hud_->box()->contentSize().height;
    EXPECT_FLOAT_EQ(hud_->position().y, boxHeight);
    EXPECT_FLOAT_EQ(hud_->box()->position().y, height() - 0.5f * boxHeight);
    tick(framesFor(BattleLayer::kSlideTime) + 1);
    EXPECT_FLOAT_EQ(hud_->position().y, 0);
}

TEST_F(BattleHudTest, LanguageChangeRelabelsPauseBuildBarAndStageName) {
    Data::SAVE(KEY_BOMBS_UNLOCKED, "1");
    startHud(4);
    EXPECT_EQ(hud_->pauseItem()->label(0)->string(), "PAUSE");
    EXPECT_FLOAT_EQ(hud_->pauseItem()->label(0)->scaleX(), 0.8f);
    EXPECT_EQ(miniMap_->stageName()->string(), "STAGE 4");
    Data::SAVE(KEY_LANGUAGE, "1");
    hud_->flushLabel();
    for (int state = 0; state < 3; ++state) {
        EXPECT_EQ(hud_->pauseItem()->label(state)->string(), "暂停");
        EXPECT_FLOAT_EQ(hud_->pauseItem()->label(state)->scaleX(), 1.2f);
    }
    EXPECT_EQ(miniMap_->stageName()->string(), "关卡 4");
    auto* qty =
        dynamic_cast<engine::Label*>(bar_->bombButton(1)->getChildByTag(PlayerBagLayer::kQtyTag));
    ASSERT_TRUE(qty);
    EXPECT_EQ(qty->string(), "数量:");
}

// --- minimap ---

TEST_F(BattleHudTest, MinimapScaleAndOffsetByWindowHeight) {
    struct Case {
        int w, h;
        float s, o, frameGrowth;
    };
    for (const Case& c : {Case{640, 960, 0.1f, 0, 0}, Case{640, 1135, 0.1f, 0, 0},
                          Case{640, 1136, 0.0812f, 4, 8}}) {
        SCOPED_TRACE(c.h);
        useWindow(c.w, c.h);
        startHud(1);
        EXPECT_FLOAT_EQ(miniMap_->scaleY(), c.s);
        EXPECT_FLOAT_EQ(miniMap_->offsetY(), c.o);
        ai_->createPlain(1);
        ai_->plainList.at(0)->setPosition(300, 1000);
        tick(1);
        ASSERT_EQ(miniMap_->plainIcons().size(), 1u);
        const engine::Vec2 icon = miniMap_->plainIcons()[0]->position();
        EXPECT_FLOAT_EQ(icon.x, 30);
        EXPECT_NEAR(icon.y, 1000 * c.s + c.o + 6, 1e-3);

        // The screen frame slides up the box as the field is scrolled up.
        engine::NineSliceSprite* screen = miniMap_->screenFrame();
        const float frameHeight = screen->originalSize().height + c.frameGrowth;
        EXPECT_FLOAT_EQ(screen->contentSize().height, frameHeight);
        map_->container()->stopAllActions();
        map_->container()->setPosition(0, -1.5f * float(c.h));
        tick(1);
        EXPECT_NEAR(screen->position().y, 1.5f * float(c.h) * c.s + frameHeight + 20, 1e-3);

        // The stage name hangs under the box; the support button lines up under it.
        const engine::Sprite* box = miniMap_->mapBox();
        EXPECT_FLOAT_EQ(box->position().x, std::trunc(0.018f * c.w));
        EXPECT_FLOAT_EQ(box->position().y, std::trunc(0.95f * float(c.h)));
        const engine::Sprite* name = miniMap_->stageNameBox();
        const engine::Vec2 bottom = miniMap_->centerBottomInWorld();
        EXPECT_FLOAT_EQ(bottom.x, name->position().x);
        EXPECT_FLOAT_EQ(bottom.y, name->position().y - 0.5f * name->contentSize().height);
        EXPECT_FLOAT_EQ(miniMap_->getBottomOffset(), name->position().y - 14);
    }
}

// The minimap may draw before the units move in a frame: a dot lags its unit
// by at most one frame's drive, a tenth of a point or so in the box.
void expectNear(engine::Vec2 dot, engine::Vec2 unit, size_t i) {
    EXPECT_NEAR(dot.x, unit.x, 0.5f) << i;
    EXPECT_NEAR(dot.y, unit.y, 0.5f) << i;
}

// Every dot stands where the unit at its place in the list stands; bosses' dots are doubled.
void expectDotsMatch(const MiniMap& miniMap, const GameAi& ai) {
    const auto& dots = miniMap.enemyIcons();
    ASSERT_EQ(dots.size(), size_t(ai.enemyList.size()));
    for (size_t i = 0; i < dots.size(); ++i) {
        const Elements* unit = ai.enemyList.at(int(i));
        expectNear(dots[i]->position(), miniMap.toBox(unit->position(), false), i);
        EXPECT_FLOAT_EQ(dots[i]->scale(), unit->boss ? 2 : 1) << i;
    }
    ASSERT_EQ(miniMap.plainIcons().size(), size_t(ai.plainList.size()));
    for (size_t i = 0; i < miniMap.plainIcons().size(); ++i) {
        expectNear(miniMap.plainIcons()[i]->position(),
                   miniMap.toBox(ai.plainList.at(int(i))->position(), true), i);
    }
}

class MiniMapDotsTest : public BattleHudTest {
  protected:
    // An enemy or a boss put on the field the way the director puts them.
    Elements* addEnemy(bool boss, float x, float y) {
        Elements* unit = boss ? static_cast<Elements*>(Boos::initWithCode(ai_, 1))
                              : Enemys::initWithCode(ai_, 1, 1);
        EXPECT_TRUE(unit);
        unit->setRotation(180);
        unit->setPosition(x, y);
        map_->unitLayer()->addChild(unit);
        ai_->enemyList.add(unit);
        return unit;
    }
};

TEST_F(MiniMapDotsTest, DotsFollowUnitsComingAndGoing) {
    startHud(2);
    const int guards = ai_->enemyList.size();
    tick(1);
    EXPECT_TRUE(miniMap_->plainIcons().empty());
    EXPECT_EQ(int(miniMap_->enemyIcons().size()), guards);
    EXPECT_TRUE(miniMap_->bombIcons().empty());
    const int frameOnly = miniMap_->mapBox()->childCount() - guards;

    for (int i = 0; i < 3; ++i) ai_->createPlain(1);
    addEnemy(false, 200, 2900);
    addEnemy(true, 300, 3100);
    addEnemy(false, 400, 3000);
    engine::Ptr<engine::Node> bomb(engine::Node::create());
    bomb->setPosition(100, 2000);
    ai_->bombList.add(bomb.get());
    tick(1);
    expectDotsMatch(*miniMap_, *ai_);
    ASSERT_EQ(miniMap_->bombIcons().size(), 1u);
    EXPECT_EQ(miniMap_->bombIcons()[0]->position(), (engine::Vec2{10, 200}));
    EXPECT_EQ(miniMap_->mapBox()->childCount(), frameOnly + guards + 3 + 3 + 1);

    // The first tank dies: the oldest dot goes, the others move up a place.
    const engine::Sprite* secondDot = miniMap_->plainIcons()[1].get();
    ai_->plainList.at(0)->die();
    // The boss dies from the middle of the list: its doubled dot now stands for
    // an ordinary enemy and shrinks back.
    ai_->enemyList.at(guards + 1)->die();
    tick(1);
    EXPECT_EQ(miniMap_->plainIcons()[0].get(), secondDot);
    expectDotsMatch(*miniMap_, *ai_);

    // Long after the dead have left the field the dots still match, and a
    // weapon that has landed takes its dot with it.
    ai_->bombList.remove(bomb.get());
    tick(framesFor(2));
    expectDotsMatch(*miniMap_, *ai_);
    EXPECT_TRUE(miniMap_->bombIcons().empty());
    EXPECT_EQ(miniMap_->mapBox()->childCount(),
              frameOnly + ai_->plainList.size() + ai_->enemyList.size());

    // Leaving the scene empties the lists and takes the dots off the box.
    engine::Ptr<MiniMap> keep(miniMap_);
    miniMap_->removeFromParent(true);
    EXPECT_TRUE(miniMap_->plainIcons().empty());
    EXPECT_TRUE(miniMap_->enemyIcons().empty());
    EXPECT_EQ(miniMap_->mapBox()->childCount(), frameOnly);
}

// --- the battle scene ---

TEST_F(BattleHudTest, BattleSceneAddsHudOnceTheTitleHasGoneAndTheAidButtonUnderTheMinimap) {
    Data::SAVE(KEY_MISSION, "2");
    engine::Ptr<engine::Scene> battle(BattleScene::scene());
    ASSERT_TRUE(battle);
    engine::Director::instance().runWithScene(battle.get());
    tick(framesFor(1.4f));
    EXPECT_FALSE(battle->getChildByTag(MiniMap::kTag));
    EXPECT_FALSE(battle->getChildByTag(BattleLayer::kTag));
    EXPECT_FALSE(Globals::instance()->isGameRunning());
    auto count = [&](auto isIt) {
        int n = 0;
        for (const auto& child : battle->children()) n += isIt(child.get());
        return n;
    };
    auto miniMaps = [](engine::Node* n) {
        return n->tag() == MiniMap::kTag && dynamic_cast<MiniMap*>(n);
    };
    auto huds = [](engine::Node* n) {
        return n->tag() == BattleLayer::kTag && dynamic_cast<BattleLayer*>(n);
    };
    auto titles = [](engine::Node* n) { return dynamic_cast<MissionTitle*>(n) != nullptr; };
    // 1.8 s: the title is fading and the battle has started, once.
    tick(framesFor(0.4f));
    EXPECT_TRUE(Globals::instance()->isGameRunning());
    EXPECT_EQ(count(miniMaps), 1);
    EXPECT_EQ(count(huds), 1);
    EXPECT_EQ(count(titles), 1);
    // 2.2 s: the title has gone.
    tick(framesFor(0.4f));
    EXPECT_EQ(count(titles), 0);
    EXPECT_EQ(count(miniMaps), 1);
    EXPECT_EQ(count(huds), 1);
    // The bar has slid up (0.7 s from the start) and the support button under it (0.4 s).
    tick(framesFor(0.5f) + 3);
    auto* miniMap = dynamic_cast<MiniMap*>(battle->getChildByTag(MiniMap::kTag));
    auto* bar = dynamic_cast<PlayerBagLayer*>(battle->getChildByTag(PlayerBagLayer::kTag));
    ASSERT_TRUE(miniMap && bar && bar->aidMenu());
    engine::Node* aid = bar->aidMenu()->getChildByTag(PlayerBagLayer::kAidTag);
    ASSERT_TRUE(aid);
    const engine::Vec2 bottom = miniMap->centerBottomInWorld();
    const engine::Vec2 placed = aid->convertToWorldSpaceAR({0, 0});
    EXPECT_NEAR(placed.x, bottom.x, 0.5f);
    EXPECT_NEAR(placed.y, bottom.y - 11 - miniMap->stageNameBox()->contentSize().height, 0.5f);
}

}  // namespace
