// Medals: when each is due, that every award point grants it once with its
// banner (banners stacking 90 points apart), the medal window's list order and
// entry states, and collecting a bonus: what it pays, the weapon cap, nothing
// before weapons exist, the gem medals it may earn in turn, and the way home.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "game/battle/GameAi.h"
#include "game/battle/MedalAward.h"
#include "game/battle/MedalTable.h"
#include "game/data/Data.h"
#include "game/screens/battle/MissionResult.h"
#include "game/screens/battle/NewMedalTip.h"
#include "game/screens/battle/PlayerBagLayer.h"
#include "game/screens/home/GetMedalBonusTip.h"
#include "game/screens/home/HomeLayer.h"
#include "game/screens/home/MainMenuScene.h"
#include "game/screens/home/Medal.h"
#include "game/screens/home/SpaceStationScene.h"
#include "game/ui/Button.h"
#include "game/ui/Globals.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/ScrollLayerEx.h"
#include "tests/unit/game/battle/BattleTestSupport.h"
#include "tests/unit/game/shell/ShellFixture.h"

namespace {

// The store takes text, so numbers go through i2s here. Nothing is flushed to disk.
void setKey(KEYS key, int value) {
    Data::SAVE(key, Data::i2s(value));
}

// A banner's text: the name in its quotation marks.
std::string quoted(const std::string& name) {
    std::string out;
    out.reserve(name.size() + 2);
    out += '"';
    out += name;
    out += '"';
    return out;
}

// The order is that of the scene's children, so index 0 is the banner added first. A banner
// sliding out still counts until it is removed from the scene.
std::vector<NewMedalTip*> bannersOn(engine::Node* scene) {
    std::vector<NewMedalTip*> out;
    for (const auto& child : scene->children()) {
        if (auto* tip = dynamic_cast<NewMedalTip*>(child.get())) out.push_back(tip);
    }
    return out;
}

// Direct children only, first match in child order, null when there is none. Tests rely on the
// null to show that a window or popup has been removed.
template <class T>
T* childOf(engine::Node* parent) {
    for (const auto& child : parent->children()) {
        if (auto* found = dynamic_cast<T*>(child.get())) return found;
    }
    return nullptr;
}

// --- when a medal is due ---

TEST(MedalTableTest, TheListShowsTheKillMedalsInRisingThresholdOrder) {
    // Ids 24 and 25 stand out of number order because their thresholds fall between others: 1000
    // kills lies between medal 2's 100 and medal 3's 2000, and 5000 between medal 3's 2000 and
    // medal 4's 10000.
    const std::array<int, 25> expected{1,  2,  24, 3,  25, 4,  5,  6,  7,  8,  9,  10, 11,
                                       12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    EXPECT_EQ(MedalTable::displayOrder(), expected);
}

using MedalConditionTest = SaveFixture;

TEST_F(MedalConditionTest, CounterMedalsAreDueFromTheirThresholdUntilOwned) {
    struct Case {
        int id;
        KEYS counter;
        int threshold;
    };
    // Each case checks both sides of its threshold: medal 2 is not due at 99 kills and is due at
    // 100. Owning it then ends that, though the counter still stands at 100.
    const Case cases[] = {
        {2, KEY_KILLS, 100},       {24, KEY_KILLS, 1000},     {3, KEY_KILLS, 2000},
        {25, KEY_KILLS, 5000},     {4, KEY_KILLS, 10000},     {5, KEY_GEMS, 50000},
        {6, KEY_GEMS, 100000},     {7, KEY_GEMS, 500000},     {8, KEY_GEMS, 1000000},
        {9, KEY_GEMS, 5000000},    {10, KEY_BOSS_KILLS, 10},  {11, KEY_BOSS_KILLS, 50},
        {12, KEY_BOMBS_USED, 100}, {13, KEY_BOMBS_USED, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new store per case, since several medals share a counter and ownership from an earlier
        // case would linger.
        freshStore();
        setKey(c.counter, c.threshold - 1);
        EXPECT_FALSE(isMedalReached(c.id));
        setKey(c.counter, c.threshold);
        EXPECT_TRUE(isMedalReached(c.id));
        Data::SET_HAVE_MEDAL(c.id, true);
        EXPECT_FALSE(isMedalReached(c.id));
    }
}

TEST_F(MedalConditionTest, MedalsWhoseCallersTestTheConditionAreDueUntilOwned) {
    // No counter is set for these, and they are due all the same: isMedalReached checks ownership
    // alone, so whoever awards one must test its condition first.
    for (int id : {1, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(isMedalReached(id));
        Data::SET_HAVE_MEDAL(id, true);
        EXPECT_FALSE(isMedalReached(id));
    }
    // Ids run from 1 to 25, so these are the values just outside. They are never due, even though
    // nobody owns them.
    EXPECT_FALSE(isMedalReached(0));
    EXPECT_FALSE(isMedalReached(26));
}

// --- the battle director's awards and their banners ---

class MedalBattleTest : public BattleFixture {
  protected:
    // A view that shows medal banners as the battle screen's does.
    struct BannerView : BattleView {
        engine::Node* medalBanner(int id) override { return NewMedalTip::banner(id); }
    };
    // Hides the base fixture's start to put the banner view in place before any kill is counted.
    // The director takes ownership of the view.
    Battle start(int stage) {
        Battle b = BattleFixture::start(stage);
        b.director->setView(std::make_unique<BannerView>());
        return b;
    }
    // Reads the running scene anew on each call, so a list fetched earlier does not show banners
    // that came or went since.
    static std::vector<NewMedalTip*> banners() {
        return bannersOn(engine::Director::instance().runningScene());
    }
};

TEST_F(MedalBattleTest, EachCounterMedalComesOnceAtItsThreshold) {
    struct Case {
        int id;
        KEYS counter;
        int threshold;
        bool big;
    };
    const Case cases[] = {
        {2, KEY_KILLS, 100, false},     {24, KEY_KILLS, 1000, false},
        {3, KEY_KILLS, 2000, false},    {25, KEY_KILLS, 5000, false},
        {4, KEY_KILLS, 10000, false},   {10, KEY_BOSS_KILLS, 10, true},
        {11, KEY_BOSS_KILLS, 50, true},
    };
    // The counter starts two short, so the first kill must grant nothing, the second the medal and
    // the third no repeat. For medal 24 that is 998, then 999, 1000 and 1001.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        freshStore();
        // The medals of lower thresholds are already owned.
        for (const Case& lower : cases) {
            if (lower.counter == c.counter && lower.threshold < c.threshold)
                Data::SET_HAVE_MEDAL(lower.id, true);
        }
        setKey(c.counter, c.threshold - 2);
        Battle b = start(1);
        // Bosses are counted by a call of their own, so the boss medals need the other setter.
        auto kill = [&] { c.big ? b.director->setKillBigCount(1) : b.director->setKillCount(1); };
        kill();
        EXPECT_FALSE(Data::GET_HAVE_MEDAL(c.id));
        EXPECT_TRUE(banners().empty());
        kill();
        EXPECT_TRUE(Data::GET_HAVE_MEDAL(c.id));
        ASSERT_EQ(banners().size(), 1u);
        EXPECT_EQ(banners()[0]->quotedName(), quoted(MedalTable::name(c.id)));
        kill();
        EXPECT_EQ(banners().size(), 1u);
        // Looks at every medal in the table, so a kill that also granted a boss medal, or a medal
        // of a higher threshold, would be caught.
        for (const auto& other : cases)
            EXPECT_EQ(Data::GET_HAVE_MEDAL(other.id),
                      other.counter == c.counter && other.threshold <= c.threshold)
                << other.id;
        // Drops the scene with its banners, so the next case starts from none.
        engine::Director::instance().reset();
    }
}

TEST_F(MedalBattleTest, TwoMedalsOfOneKillStackTheirBannersNinetyApartAndBothLeave) {
    // Medal 2 is left unowned on purpose: the kill that makes 1000 passes both the 100 and the
    // 1000 threshold, so two banners come at once.
    setKey(KEY_KILLS, 999);
    Battle b = start(1);
    b.director->setKillCount(1);
    EXPECT_TRUE(Data::GET_HAVE_MEDAL(2));
    EXPECT_TRUE(Data::GET_HAVE_MEDAL(24));
    std::vector<NewMedalTip*> shown = banners();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->quotedName(), "\"Land Warrior!\"");
    EXPECT_EQ(shown[1]->quotedName(), "\"Land Killer!\"");
    // The newest banner holds kTag and the one before it is moved to kOlderTag. The first sits at
    // y 816 and the second 90 below it, at 726.
    EXPECT_EQ(shown[0]->tag(), NewMedalTip::kOlderTag);
    EXPECT_EQ(shown[1]->tag(), NewMedalTip::kTag);
    EXPECT_EQ(shown[0]->zOrder(), 999);
    EXPECT_FLOAT_EQ(shown[0]->position().y, 960 * 0.85f);
    EXPECT_FLOAT_EQ(shown[1]->position().y, 960 * 0.85f - 90);
    // 17 ticks at 30 a second are 0.57 s, just past the end of the slide.
    run(17);  // the 0.5 s slide
    EXPECT_FLOAT_EQ(shown[0]->position().x, 640 * 0.52f);
    EXPECT_FLOAT_EQ(shown[1]->position().x, 640 * 0.52f);
    // A banner lives 2 + 0.5 s, which is 75 ticks. With the 17 already run this makes 79, so both
    // must have been removed.
    run(2 * 30 + 2);  // shown 2 s from its start, then slides out for 0.5 s
    EXPECT_TRUE(banners().empty());
}

// --- the banner itself ---

class MedalScreenTest : public shell_test::ShellFixture {
  protected:
    // The keys are written after initializeGameData, so they stand over whatever it stores. With
    // the stage select key at 0 the home scene opens on its home layer, which openHome and
    // openMedals depend on.
    void SetUp() override {
        ShellFixture::SetUp();
        host.network = false;
        MainMenuScene::initializeGameData();
        setKey(KEY_FIRST_BATTLE_DONE, 1);
        setKey(KEY_TUTORIAL_1, 1);
        setKey(KEY_OPEN_STAGE_SELECT, 0);
        // A player who has seen the tours: their tips would hold the taps.
        for (int flag = 2; flag <= 5; ++flag) Data::SET_HAVE_TUTORIAL(flag, true);
    }

    // The home scene with its home layer settled.
    void openHome() {
        run(SpaceStationScene::scene());
        tick(20);
    }

    // MEDAL on the home layer; the window has slid in and its list settled.
    Medal* openMedals() {
        openHome();
        auto* home = dynamic_cast<HomeLayer*>(running()->getChildByTag(HomeLayer::kTag));
        EXPECT_TRUE(home);
        // A null check with a return, as ASSERT cannot be used in a function that returns a value.
        // Callers must assert the result, which is also null if the window did not open.
        if (!home) return nullptr;
        home->initMedalFromHome(nullptr);
        tick(45);
        return childOf<Medal>(running());
    }

    // Looked up in the running scene on each call, and null in a scene without a build bar.
    PlayerBagLayer* bar() {
        return dynamic_cast<PlayerBagLayer*>(running()->getChildByTag(PlayerBagLayer::kTag));
    }

    // Down and up on one spot with the same finger, so the list sees a tap and not a drag, and no
    // finger is left down.
    void tap(engine::Vec2 at) {
        auto& touches = engine::Director::instance().touchDispatcher();
        touches.touchDown(1, at);
        touches.touchUp(1, at);
        tick();
    }

    // The result moves with the list as it scrolls, so take it right before the tap.
    static engine::Vec2 centreOf(engine::Node* node) {
        return node->convertToWorldSpace(
            {node->contentSize().width / 2, node->contentSize().height / 2});
    }
};

TEST_F(MedalScreenTest, AwardShowsTheQuotedNameInTheCurrentLanguage) {
    setKey(KEY_LANGUAGE, LAN_CHINESE);
    // An award puts its banner in the running scene, so there has to be one, even an empty one.
    run(engine::Scene::create());
    NewMedalTip::award(6);
    EXPECT_TRUE(Data::GET_HAVE_MEDAL(6));
    std::vector<NewMedalTip*> shown = bannersOn(running());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->quotedName(), "\"做个有钱人！\"");
    // Id 0 is no medal: the award must pass quietly and leave the single banner as it was.
    NewMedalTip::award(0);
    EXPECT_EQ(bannersOn(running()).size(), 1u);
}

TEST_F(MedalScreenTest, ALongNameIsCutToTheBufferOnACharacterBoundary) {
    std::string chinese;
    // 30 characters make 90 bytes. The two quotation marks leave 62 bytes for the name, and 62 is
    // not a multiple of 3, so the cut falls back to 60 bytes, 20 whole characters. The plain
    // letters below fill all 62.
    for (int i = 0; i < 30; ++i) chinese += "陆";  // 3 bytes each
    NewMedalTip* tip = NewMedalTip::newMedalWithName(chinese);
    ASSERT_TRUE(tip);
    const std::string& shown = tip->quotedName();
    EXPECT_LE(shown.size(), NewMedalTip::kNameBuffer - 1);
    EXPECT_EQ(shown, quoted(chinese.substr(0, 60)));
    const std::string ascii(70, 'a');
    EXPECT_EQ(NewMedalTip::newMedalWithName(ascii)->quotedName(), quoted(ascii.substr(0, 62)));
}

// --- the victory awards of the result panel ---

TEST_F(MedalScreenTest, AVictoryAwardsTheFirstWinAndTheStageMedalsItReaches) {
    struct Case {
        int mission;
        std::vector<int> ownedBefore;
        std::vector<int> awarded;  // in the order of their banners
    };
    // A win awards every stage medal reached so far, not just the latest: at stage 50 with only
    // medal 1 owned, 15, 16 and 17 all come. Stage 29 is one short of medal 15, and the last case
    // owns everything already.
    const Case cases[] = {
        {29, {}, {1}},           {30, {}, {1, 15}},         {40, {1, 15}, {16}},
        {50, {1}, {15, 16, 17}}, {50, {1, 15, 16, 17}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        freshStore();
        setKey(KEY_TUTORIAL_1, 1);
        setKey(KEY_ENERGY, 50);
        // With all six tanks owned none is handed out, so the award for the last tank adds no
        // banner to the expected list.
        for (int kind = 1; kind <= 6; ++kind) Data::SET_HAVE_PLAIN(kind, true);
        for (int id : c.ownedBefore) Data::SET_HAVE_MEDAL(id, true);
        setKey(KEY_MISSION, c.mission);
        setKey(KEY_MISSION_DONE, c.mission);
        engine::Scene* scene = engine::Scene::create();
        // The panel is in the scene before the scene runs, so the awards it makes find a running
        // scene to put their banners in.
        scene->addChild(MissionResult::layer(nullptr, 0));
        run(scene);
        std::vector<std::string> names;
        for (NewMedalTip* tip : bannersOn(scene)) names.push_back(tip->quotedName());
        std::vector<std::string> expected;
        for (int id : c.awarded) {
            expected.push_back(quoted(MedalTable::name(id)));
            EXPECT_TRUE(Data::GET_HAVE_MEDAL(id)) << id;
        }
        // Compares order as well as content: banners are children in the order they were awarded.
        EXPECT_EQ(names, expected);
        engine::Director::instance().reset();
    }
}

TEST_F(MedalScreenTest, HandingOutTheLastTankAwardsAllTanksUnlocked) {
    setKey(KEY_TUTORIAL_1, 1);
    setKey(KEY_ENERGY, 50);
    // Stage 30 would award these two as well. Owning them leaves medal 14 as the sole banner.
    Data::SET_HAVE_MEDAL(1, true);
    Data::SET_HAVE_MEDAL(15, true);
    // Kind 6 is the one missing, and stage 30 is won here for the first time, as 29 is the last
    // one done. That win hands out the tank and so completes the set.
    for (int kind = 1; kind <= 5; ++kind) Data::SET_HAVE_PLAIN(kind, true);
    setKey(KEY_MISSION, 30);
    setKey(KEY_MISSION_DONE, 29);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(MissionResult::layer(nullptr, 0));
    run(scene);
    EXPECT_TRUE(Data::GET_HAVE_PLAIN(6));
    EXPECT_TRUE(Data::GET_HAVE_MEDAL(14));
    ASSERT_EQ(bannersOn(scene).size(), 1u);
    EXPECT_EQ(bannersOn(scene)[0]->quotedName(), "\"Great achievements!\"");
}

// --- collecting a bonus ---

TEST_F(MedalConditionTest, CollectingPaysGemsAndWeaponsUpToTheCapacityOnlyOnce) {
    struct Case {
        const char* what;
        int medal;
        bool owned, collected, weapons;
        int level;  // of the medal's weapon kind, as stored
        int held;
        bool paid;
        int gemsAfter;
        int heldAfter;
    };
    // Medal 4 pays 100000 gems and 8 bombs: gems go from 100 to 100100, and 3 + 8 = 11 bombs are
    // held to the capacity of 5. Medal 7's 2 lasers fit under 3. A count of 7 is already over 5,
    // so it is neither raised nor cut, yet the gems are still paid.
    const Case cases[] = {
        {"8 bombs, 3 carried, capacity 5", 4, true, false, true, 1, 3, true, 100100, 5},
        {"2 lasers, capacity 3", 7, true, false, true, 3, 0, true, 40100, 2},
        {"a level stored as 0 counts as 1", 4, true, false, true, 0, 0, true, 100100, 5},
        {"an old count over the capacity stays", 1, true, false, true, 1, 7, true, 400, 7},
        {"no weapons before they are available", 4, true, false, false, 1, 3, true, 100100, 3},
        {"not owned", 4, false, false, true, 1, 3, false, 100, 3},
        {"already collected", 4, true, true, true, 1, 3, false, 100, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshStore();
        const int kind = MedalTable::find(c.medal)->weaponKind;
        setKey(KEY_GEMS, 100);
        setKey(KEY_BOMBS_UNLOCKED, c.weapons ? 1 : 0);
        // The level and count keys of the weapon kinds lie in a row, so kind 1 is the first key
        // and kind k is k - 1 further on. The level sets the capacity.
        setKey(static_cast<KEYS>(KEY_BOMB_LEVEL_1 + kind - 1), c.level);
        Data::SET_BOMB_COUNT(kind, c.held);
        Data::SET_HAVE_MEDAL(c.medal, c.owned);
        Data::SET_HAVE_MEDAL_BONUS(c.medal, c.collected);
        const MedalBonus bonus = GetMedalBonusTip::collect(c.medal);
        EXPECT_EQ(bonus.paid, c.paid);
        EXPECT_EQ(Data::LOAD(KEY_GEMS), c.gemsAfter);
        EXPECT_EQ(Data::LOAD(static_cast<KEYS>(KEY_BOMB_COUNT_1 + kind - 1)), c.heldAfter);
        EXPECT_EQ(Data::GET_HAVE_MEDAL_BONUS(c.medal), c.paid || c.collected);
        // A weapon kind is reported whenever weapons are available, even if the capacity let none
        // in, as with 7 held. It is 0 when nothing was paid or weapons are not available yet.
        EXPECT_EQ(bonus.weaponKind, c.paid && c.weapons ? kind : 0);
        // Nothing is kept back for later, and a second collection pays nothing.
        EXPECT_FALSE(GetMedalBonusTip::collect(c.medal).paid);
        EXPECT_EQ(Data::LOAD(KEY_GEMS), c.gemsAfter);
        EXPECT_EQ(Data::LOAD(static_cast<KEYS>(KEY_BOMB_COUNT_1 + kind - 1)), c.heldAfter);
    }
}

// --- the medal window ---

TEST_F(MedalScreenTest, EntriesFollowTheDisplayOrderAndShowTheirState) {
    // One medal for each state: 1 is owned and collected, 2 is owned with its bonus waiting, and
    // the others are not owned.
    Data::SET_HAVE_MEDAL(1, true);
    Data::SET_HAVE_MEDAL_BONUS(1, true);
    Data::SET_HAVE_MEDAL(2, true);
    Medal* medal = openMedals();
    ASSERT_TRUE(medal);
    ASSERT_TRUE(medal->list());
    EXPECT_TRUE(medal->list()->isVisible());
    EXPECT_EQ(medal->list()->getCurrentPage(), 1);

    // Walks the pages and their children in list order. Each bonus button carries its medal's id
    // as tag, so the tags spell out the order shown.
    std::vector<int> listed;
    for (const auto& page : medal->list()->getContainer()->children()) {
        for (const auto& child : page->children()) {
            if (auto* button = dynamic_cast<Button*>(child.get())) listed.push_back(button->tag());
        }
    }
    EXPECT_EQ(listed, std::vector<int>(MedalTable::displayOrder().begin(),
                                       MedalTable::displayOrder().end()));

    const engine::Color3B gold{210, 174, 78};
    for (int id = 1; id <= MedalTable::kCount; ++id) {
        SCOPED_TRACE(id);
        Button* button = medal->bonusButton(id);
        ASSERT_TRUE(button);
        auto* label = dynamic_cast<engine::Label*>(button->getChildByTag(Medal::kLabelTag));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->string(), "GET BONUS");
        const bool got = button->getChildByTag(Medal::kGetIconTag) != nullptr;
        if (id == 1) {  // collected
            // The flag reads the other way round from its name: it is true just for a bonus that
            // can be collected. A collected entry hides its button by opacity 0 and keeps it in
            // place, since the collected icon is its child.
            EXPECT_FALSE(button->getDisabled());
            EXPECT_EQ(button->opacity(), 0);
            EXPECT_FALSE(label->isVisible());
            EXPECT_TRUE(got);
            EXPECT_EQ(medal->nameLabel(id)->color(), gold);
        } else if (id == 2) {  // bonus waiting
            EXPECT_TRUE(button->getDisabled());
            EXPECT_EQ(label->color(), (engine::Color3B{255, 255, 0}));
            EXPECT_TRUE(label->isVisible());
            EXPECT_FALSE(got);
            EXPECT_EQ(medal->nameLabel(id)->color(), gold);
        } else {  // not owned
            EXPECT_FALSE(button->getDisabled());
            EXPECT_EQ(label->color(), (engine::Color3B{100, 100, 100}));
            EXPECT_FALSE(got);
            EXPECT_EQ(medal->nameLabel(id)->color(), (engine::Color3B{155, 155, 155}));
            EXPECT_EQ(medal->medalIcon(id)->color(), (engine::Color3B{90, 90, 90}));
            EXPECT_EQ(medal->medalIcon(id)->opacity(), 130);
        }
    }
    EXPECT_EQ(medal->counters()[0]->string(), "0");
}

TEST_F(MedalScreenTest, GetBonusPaysAndCanEarnAGemMedalAndHomeComesBackMarked) {
    // 99000 plus medal 2's 1000 gems is exactly the 100000 that medal 6 needs. Medal 5, due from
    // 50000, is owned beforehand so it adds no banner, and its bonus is collected so that the mark
    // at the end can come from medal 6 alone.
    setKey(KEY_GEMS, 99000);
    setKey(KEY_BOMBS_UNLOCKED, 1);
    Data::SET_HAVE_MEDAL(2, true);  // 1000 gems and 2 Super bombs
    Data::SET_HAVE_MEDAL(5, true);
    Data::SET_HAVE_MEDAL_BONUS(5, true);
    Medal* medal = openMedals();
    ASSERT_TRUE(medal);
    Button* button = medal->bonusButton(2);
    ASSERT_TRUE(button);
    // A real tap, so this also shows that the button can be reached where the settled list puts
    // it. The payment and the new look of the entry are there after the tap's single tick.
    tap(centreOf(button));
    EXPECT_TRUE(Data::GET_HAVE_MEDAL_BONUS(2));
    EXPECT_EQ(Data::LOAD(KEY_GEMS), 100000);
    EXPECT_EQ(Data::LOAD(KEY_BOMB_COUNT_1), 2);
    EXPECT_FALSE(button->getDisabled());
    EXPECT_EQ(button->opacity(), 0);
    EXPECT_TRUE(button->getChildByTag(Medal::kGetIconTag));
    EXPECT_FALSE(button->getChildByTag(Medal::kLabelTag)->isVisible());
    auto* tip = childOf<GetMedalBonusTip>(medal);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->zOrder(), Medal::kBonusTipZ);
    EXPECT_EQ(tip->bonus().weaponCount, 2);
    // The build bar's gem refresh that follows grants "To be a rich man!".
    EXPECT_TRUE(Data::GET_HAVE_MEDAL(6));
    ASSERT_EQ(bannersOn(running()).size(), 1u);
    EXPECT_EQ(bannersOn(running())[0]->quotedName(), "\"To be a rich man!\"");
    Button* bomb = bar()->bombButton(1);
    ASSERT_TRUE(bomb);
    auto* count = dynamic_cast<engine::Label*>(bomb->getChildByTag(PlayerBagLayer::kCountTag));
    ASSERT_TRUE(count);
    // The bar's label has to follow the save without the bar being opened again.
    EXPECT_EQ(count->string(), "2");

    // OK removes the popup at once.
    tick(5);
    ASSERT_TRUE(tip->okItem());
    tip->okItem()->activate();
    // No tick comes between, so the popup is removed within the call and the window under it is on
    // top again.
    EXPECT_FALSE(childOf<GetMedalBonusTip>(medal));
    EXPECT_EQ(Globals::instance()->topWin(), medal);

    // Back: the window leaves and a home layer comes back, marked for medal 6.
    ASSERT_TRUE(medal->backItem());
    medal->backItem()->activate();
    // The second press comes before any tick, while the window is leaving. It must not bring a
    // second home layer, which is why they are counted below.
    medal->backItem()->activate();
    tick(30);
    EXPECT_FALSE(childOf<Medal>(running()));
    int homes = 0;
    for (const auto& child : running()->children())
        homes += dynamic_cast<HomeLayer*>(child.get()) != nullptr;
    EXPECT_EQ(homes, 1);
    auto* home = dynamic_cast<HomeLayer*>(running()->getChildByTag(HomeLayer::kTag));
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->medalItem()->getChildByTag(HomeLayer::kNewMedalTag));
    // The window stack is back to the raised build bar.
    EXPECT_EQ(Globals::instance()->topWin(), bar());
}

TEST_F(MedalScreenTest, AGemMedalAtHomeMarksTheMedalButton) {
    openHome();
    auto* home = dynamic_cast<HomeLayer*>(running()->getChildByTag(HomeLayer::kTag));
    ASSERT_TRUE(home);
    ASSERT_FALSE(home->medalItem()->getChildByTag(HomeLayer::kNewMedalTag));
    // Writing the key grants nothing by itself; the bar's refresh on the next line tests the
    // total. 50000 is exactly medal 5's threshold. The home layer already open must get its mark
    // at once, without a tick.
    setKey(KEY_GEMS, 50000);
    bar()->flushGem();
    EXPECT_TRUE(Data::GET_HAVE_MEDAL(5));
    EXPECT_TRUE(home->medalItem()->getChildByTag(HomeLayer::kNewMedalTag));
    EXPECT_EQ(bannersOn(running()).size(), 1u);
}

TEST_F(MedalScreenTest, AButtonScrolledUnderTheHeaderDoesNotTakeATap) {
    Data::SET_HAVE_MEDAL(1, true);
    // Both medals are owned with their bonuses waiting, so medal 1's button would pay if the tap
    // got through to it.
    Data::SET_HAVE_MEDAL(2, true);
    Medal* medal = openMedals();
    ASSERT_TRUE(medal);
    // Going to page 2 pushes the first entry up behind the header. The next assert makes sure of
    // that: its middle must lie above y 805, or the tap would prove nothing.
    medal->list()->moveToPage(2, 0, 0);
    tick(2);
    const engine::Vec2 hidden = centreOf(medal->bonusButton(1));
    ASSERT_GT(hidden.y, 960 - 155);
    tap(hidden);
    EXPECT_FALSE(Data::GET_HAVE_MEDAL_BONUS(1));
    EXPECT_FALSE(childOf<GetMedalBonusTip>(medal));
    // The same kind of tap on an entry in view does pay, so the first was stopped by the header
    // and not by taps failing in general.
    tap(centreOf(medal->bonusButton(2)));
    EXPECT_TRUE(Data::GET_HAVE_MEDAL_BONUS(2));
}

}  // namespace
