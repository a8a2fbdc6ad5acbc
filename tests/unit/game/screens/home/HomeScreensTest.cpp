// The home scene's two screens driven through the real director: the stage
// list for a given progress, choosing a stage, FIGHT! with and without the
// energy, and the home layer's new-medal mark and its way to the stage select.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ProgressTimer.h"
#include "game/data/Data.h"
#include "game/screens/home/EnergyDisplayLayer.h"
#include "game/screens/home/HomeLayer.h"
#include "game/screens/home/MainMenuScene.h"
#include "game/screens/home/MissionLayer.h"
#include "game/screens/home/SpaceStationScene.h"
#include "game/ui/Button.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/ScrollLayerEx.h"
#include "tests/unit/game/shell/ShellFixture.h"

namespace {

// Looks at direct children only, in child order, and returns the first of type T. Null means there
// is none, which tests also use to show that a layer has gone, so a deeper match must not count.
template <class T>
T* childOf(engine::Node* parent) {
    for (const auto& child : parent->children()) {
        if (auto* found = dynamic_cast<T*>(child.get())) return found;
    }
    return nullptr;
}

// A button without the label gives a default colour instead of failing here, so a missing label
// shows up as a colour mismatch in the caller.
engine::Color3B labelColor(Button* button) {
    auto* label = dynamic_cast<engine::Label*>(button->getChildByTag(MissionLayer::kStageLabelTag));
    return label ? label->color() : engine::Color3B{};
}

class HomeScreensTest : public shell_test::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        host.network = false;
        MainMenuScene::initializeGameData();
    }

    // While the doors move, the part of each door still in its frame covers the
    // list (the frame differs from one drawn without the doors) and the part slid
    // away lets it show (the frames agree there).
    void expectDoorsCoverWhatTheyStillShow(MissionLayer* select) {
        // The two pictures are taken with no tick asked for in between, so hiding the doors is the
        // one change made from one to the other. The doors are shown again before any check,
        // because an ASSERT below can leave early.
        const engine::Image withDoors = frameAsDrawn();
        select->leftDoor()->setVisible(false);
        select->rightDoor()->setVisible(false);
        const engine::Image withoutDoors = frameAsDrawn();
        select->leftDoor()->setVisible(true);
        select->rightDoor()->setVisible(true);
        // Takes a point in the door's own coordinates to a pixel and compares that pixel in both
        // pictures. The channel differences are summed and alpha is ignored: 4 + 4 + 4 = 12 still
        // counts as the same, 13 as different.
        auto differs = [&](engine::Sprite* door, float nodeX, float nodeY) {
            const engine::Vec2 pixel = engine::Director::instance().designToPixel(
                door->convertToWorldSpace({nodeX, nodeY}));
            const int x = int(pixel.x), y = int(pixel.y);
            const engine::Color4B a = withDoors.pixel(x, y), b = withoutDoors.pixel(x, y);
            return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12;
        };
        for (engine::Sprite* door : {select->leftDoor(), select->rightDoor()}) {
            const engine::Rect rect = door->textureRect();
            const float w = rect.size.width, h = rect.size.height;
            // The texture column at node x is rect x + node x: what exists is [0, w] of it.
            const float shownFrom = std::max(0.0f, -rect.origin.x);
            // With w = 300 and an origin of 90 the door shows nodes 0 to 210, so the samples are
            // 105 (shown) and 255 (gone). With an origin of -90 it shows 90 to 300, giving 195 and
            // 45. The sign tells which side has slid away.
            const float shownTo = std::min(w, w - rect.origin.x);
            // Both parts must be wider than 20, or a sample could fall on an edge. A failed ASSERT
            // leaves this helper alone; the calling test runs on.
            ASSERT_GT(shownTo - shownFrom, 20) << "the door is not mid-way";
            ASSERT_LT(shownTo - shownFrom, w - 20) << "the door is not mid-way";
            const float shown = (shownFrom + shownTo) / 2;
            const float gone = shownFrom > 0 ? shownFrom / 2 : (shownTo + w) / 2;
            for (float k : {0.3f, 0.5f, 0.7f}) {
                SCOPED_TRACE(testing::Message()
                             << "door at x " << rect.origin.x << ", height " << k);
                EXPECT_TRUE(differs(door, shown, h * k));
                EXPECT_FALSE(differs(door, gone, h * k));
            }
        }
    }

    // Opens the home scene and waits until the doors are open.
    MissionLayer* openStageSelect(int passed) {
        // Both keys go in before the scene is created, so it is built from this progress. Every
        // call builds a new home scene, which lets a test loop over several cases.
        Data::SAVE(KEY_OPEN_STAGE_SELECT, "1");
        Data::SAVE(KEY_MISSION_DONE, Data::i2s(passed));
        run(SpaceStationScene::scene());
        tick(40);
        MissionLayer* select = childOf<MissionLayer>(running());
        // An EXPECT, since ASSERT cannot be used in a function that returns a value. The result
        // can therefore be null or have its doors still shut, and callers assert the pointer
        // before using it.
        EXPECT_TRUE(select && select->doorsOpen());
        return select;
    }

    // One finger goes down and up on the same spot, so it is a tap and not a drag, and no finger
    // stays down for the next one. The tick then lets the scene move on a frame.
    void tap(engine::Vec2 at) {
        auto& touches = engine::Director::instance().touchDispatcher();
        touches.touchDown(1, at);
        touches.touchUp(1, at);
        tick();
    }

    // A point on a stage button, in screen space.
    static engine::Vec2 onScreen(Button* button) {
        // The middle of the button in its own coordinates, taken to world space. It holds for the
        // list's present scroll position, so ask for it just before the tap.
        return button->convertToWorldSpace(
            {button->contentSize().width / 2, button->contentSize().height / 2});
    }
};

TEST_F(HomeScreensTest, StageListFollowsProgress) {
    // The chosen stage is the one after the last passed, held at 50: 40 passed gives 41, while 50
    // passed gives 50 and not 51. The list is longer than the progress: 16 stages are there with
    // none passed.
    struct Case {
        int passed, shown, chosen, page;
    } cases[] = {{0, 16, 1, 1}, {40, 50, 41, 39}, {50, 50, 50, 46}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passed);
        MissionLayer* select = openStageSelect(c.passed);
        ASSERT_TRUE(select);
        // Asserted, because the loop below fetches a button for every stage up to this count.
        ASSERT_EQ(select->stageButtonCount(), c.shown);
        EXPECT_EQ(Data::LOAD(KEY_MISSION), c.chosen);
        EXPECT_EQ(select->stageList()->getCurrentPage(), c.page);
        for (int stage = 1; stage <= c.shown; ++stage) {
            Button* button = select->stageButton(stage);
            // The flag reads the other way round from its name: it is true on stages that can be
            // chosen. With 40 passed it is true for 1 to 41 and false for the locked 42 to 50.
            EXPECT_EQ(button->getDisabled(), stage - 1 <= c.passed) << stage;
            EXPECT_EQ(button->getSelected(), stage == c.chosen) << stage;
        }
        EXPECT_EQ(labelColor(select->stageButton(c.chosen)), (engine::Color3B{0, 255, 255}));
    }
}

TEST_F(HomeScreensTest, ChoosingAStageWritesItAndLockedOnesDoNothing) {
    MissionLayer* select = openStageSelect(2);
    ASSERT_TRUE(select);
    // With 2 passed, stages 1 to 3 are open and 3 is chosen. The checks below need this start, as
    // they show the key staying at 3 and then moving to 1.
    ASSERT_EQ(Data::LOAD(KEY_MISSION), 3);
    // Stage 4 is locked; both it and stage 1 are in view.
    tap(onScreen(select->stageButton(4)));
    EXPECT_EQ(Data::LOAD(KEY_MISSION), 3);
    tap(onScreen(select->stageButton(1)));
    EXPECT_EQ(Data::LOAD(KEY_MISSION), 1);
    EXPECT_TRUE(select->stageButton(1)->getSelected());
    EXPECT_FALSE(select->stageButton(3)->getSelected());
    EXPECT_EQ(labelColor(select->stageButton(1)), (engine::Color3B{0, 255, 255}));
    EXPECT_EQ(labelColor(select->stageButton(3)), (engine::Color3B{180, 180, 180}));
}

// 10 is the exact price, so this is the lowest energy that still starts a battle, and it must end
// at 0.
TEST_F(HomeScreensTest, FightSpendsTenEnergyAndStartsTheBattle) {
    Data::SAVE(KEY_ENERGY, "10");
    MissionLayer* select = openStageSelect(0);
    ASSERT_TRUE(select);
    // Both calls come before any tick, so the second arrives while the first one's change of scene
    // is still pending.
    select->fightItem()->activate();
    select->fightItem()->activate();  // a second tap during the fade pays nothing
    EXPECT_EQ(Data::LOAD(KEY_ENERGY), 0);
    EXPECT_EQ(Globals::instance()->winCount(), 0);
    tick(30);
    EXPECT_EQ(running()->name(), "LoadingScene");
}

TEST_F(HomeScreensTest, FightWithoutEnoughEnergyShowsTheBannerAndStays) {
    struct Case {
        const char* language;
        const char* banner;
    };
    // 9 is one short of the price. The save is written anew for each language, before the scene is
    // made, so the banner is built in that language.
    for (const Case& c : {Case{"0", "Not enough energy!"}, Case{"1", "能量不足！"}}) {
        SCOPED_TRACE(c.language);
        Data::SAVE(KEY_LANGUAGE, c.language);
        Data::SAVE(KEY_ENERGY, "9");
        MissionLayer* select = openStageSelect(0);
        ASSERT_TRUE(select);
        select->fightItem()->activate();
        EXPECT_EQ(Data::LOAD(KEY_ENERGY), 9);
        // The banner is looked for by its exact text among the layer's direct children, before any
        // tick, so it has to be there as soon as FIGHT! is pressed.
        bool found = false;
        for (const auto& child : select->children()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            found = found || (label && label->string() == c.banner);
        }
        EXPECT_TRUE(found);
        // The same 30 ticks that take a paid fight to the loading scene, so still being here shows
        // that no change of scene was started.
        tick(30);
        EXPECT_EQ(running()->name(), "SpaceStationScene");
    }
}

// At 30 energy or less the gauge's bar is drawn red; above, in its own blue.
TEST_F(HomeScreensTest, TheEnergyBarIsRedWhenLowAndBlueOtherwise) {
    struct Case {
        int energy;
        bool red;
    };
    // One value on each side of the limit; the limit of 30 itself is not tried.
    for (const Case& c : {Case{25, true}, Case{60, false}}) {
        SCOPED_TRACE(c.energy);
        Data::SAVE(KEY_ENERGY, Data::i2s(c.energy));
        MissionLayer* select = openStageSelect(0);
        ASSERT_TRUE(select);
        auto* gauge =
            dynamic_cast<EnergyDisplayLayer*>(select->getChildByTag(MissionLayer::kEnergyTag));
        ASSERT_TRUE(gauge && gauge->bar());
        engine::ProgressTimer* bar = gauge->bar();
        const engine::Size size = bar->contentSize();
        // With 25 of 100 energy about a quarter of the bar is filled. A sample at a fifth of the
        // width is inside the fill in both cases; one at the middle would miss it when energy is
        // low.
        const engine::Vec2 pixel = engine::Director::instance().designToPixel(
            bar->convertToWorldSpace({size.width * 0.2f, size.height * 0.5f}));
        const engine::Color4B at = frameAsDrawn().pixel(int(pixel.x), int(pixel.y));
        // Tinted red, the blue picture keeps only its red part.
        if (c.red) {
            EXPECT_GT(at.r, 40);
            EXPECT_LT(at.g + at.b, 20);
        } else {
            EXPECT_GT(at.b, at.r + 60);
        }
    }
}

// The widest count, "100 / 100", stays inside its gauge, clear of the rim.
TEST_F(HomeScreensTest, TheFullEnergyCountFitsItsGauge) {
    Data::SAVE(KEY_ENERGY, "100");
    MissionLayer* select = openStageSelect(0);
    ASSERT_TRUE(select);
    auto* gauge =
        dynamic_cast<EnergyDisplayLayer*>(select->getChildByTag(MissionLayer::kEnergyTag));
    ASSERT_TRUE(gauge && gauge->countLabel() && gauge->bar());
    engine::Label* count = gauge->countLabel();
    ASSERT_EQ(count->string(), "100 / 100");
    const engine::Node* frame = count->parent();
    // The label is placed by its middle, so half its drawn width is added: at x 100, 80 wide and
    // scaled by 0.5, it ends at 120. Position and frame width are both in the frame's coordinates
    // and need no conversion.
    const float right = count->position().x + count->contentSize().width * count->scaleX() / 2;
    EXPECT_LE(right, frame->contentSize().width - 8) << "the count reaches the gauge's rim";
}

TEST_F(HomeScreensTest, TheDoorsCoverTheListWhileTheyOpenAndClose) {
    Data::SAVE(KEY_OPEN_STAGE_SELECT, "1");
    run(SpaceStationScene::scene());
    MissionLayer* select = childOf<MissionLayer>(running());
    ASSERT_TRUE(select && select->leftDoor() && select->rightDoor());
    const float doorWidth = select->leftDoor()->textureRect().size.width;
    // The left door's texture origin serves as its progress: it grows as the door opens and
    // shrinks as it closes.
    auto leftX = [&] { return select->leftDoor()->textureRect().origin.x; };
    // Stops once about a third of the door has gone, so both a shown and a gone part are wide
    // enough to sample. The limit of 60 ticks turns a stuck door into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 60 && leftX() < doorWidth * 0.3f; ++i) tick();
    ASSERT_FALSE(select->doorsOpen());
    expectDoorsCoverWhatTheyStillShow(select);

    for (int i = 0; i < 60 && !select->doorsOpen(); ++i) tick();
    ASSERT_TRUE(select->doorsOpen());
    select->hideMission();
    // Closing runs the origin back down from fully open, so this waits for it to fall to 0.6 of
    // the width. The door must still be moving then, hence the isClosing check.
    for (int i = 0; i < 60 && leftX() > doorWidth * 0.6f; ++i) tick();
    ASSERT_TRUE(select->isClosing());
    expectDoorsCoverWhatTheyStillShow(select);
}

TEST_F(HomeScreensTest, HomeLayerMarksANewMedalOnceAndOpensTheStageSelect) {
    Data::SAVE(KEY_OPEN_STAGE_SELECT, "0");
    // Owned with its bonus not collected is the state that earns the mark.
    Data::SET_HAVE_MEDAL(7, true);
    Data::SET_HAVE_MEDAL_BONUS(7, false);
    run(SpaceStationScene::scene());
    tick(20);
    auto* home = dynamic_cast<HomeLayer*>(running()->getChildByTag(HomeLayer::kTag));
    ASSERT_TRUE(home);
    // The layer has already marked the button on its own, so this asks a second time. Children are
    // counted by tag because getChildByTag would find one mark and hide a duplicate.
    home->addNewMedalIcon();
    int marks = 0;
    for (const auto& child : home->medalItem()->children()) {
        marks += child->tag() == HomeLayer::kNewMedalTag;
    }
    EXPECT_EQ(marks, 1);
    EXPECT_TRUE(home->menu()->isEnabled());
    home->battleItem()->activate();
    // Time for the home layer to leave. It has to be removed from the scene, not just hidden, with
    // the stage select in its place.
    tick(15);
    EXPECT_EQ(running()->getChildByTag(HomeLayer::kTag), nullptr);
    EXPECT_TRUE(childOf<MissionLayer>(running()));
}

TEST_F(HomeScreensTest, NoNewMedalMarkWhenEveryBonusIsCollected) {
    Data::SAVE(KEY_OPEN_STAGE_SELECT, "0");
    Data::SET_HAVE_MEDAL(7, true);
    // The one difference from the marked case is that medal 7's bonus is collected, so owning a
    // medal is not enough for the mark.
    Data::SET_HAVE_MEDAL_BONUS(7, true);
    run(SpaceStationScene::scene());
    auto* home = dynamic_cast<HomeLayer*>(running()->getChildByTag(HomeLayer::kTag));
    ASSERT_TRUE(home);
    EXPECT_EQ(home->medalItem()->getChildByTag(HomeLayer::kNewMedalTag), nullptr);
}

}  // namespace
