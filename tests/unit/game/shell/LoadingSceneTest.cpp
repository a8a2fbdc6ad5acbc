/*
 * Checks how the loading scene draws a tip number and how it hands over to its target. The tip is
 * a pure calculation tested without a fixture. The handover is stepped through the director frame
 * by frame, comparing the scene's state before and after each tick to find the frames in which it
 * purged, built and began to fade.
 */
#include "game/shell/LoadingScene.h"

#include <gtest/gtest.h>

#include "engine/action/TransitionFade.h"
#include "engine/scene/ProgressTimer.h"
#include "game/screens/home/SpaceStationScene.h"
#include "tests/unit/game/shell/ShellFixture.h"

namespace {

using shell_test::ShellFixture;

class LoadingSceneTest : public ShellFixture {};

// The draw is scaled by 11: 0.0909 gives just under 1 and stays on tip 1, 0.091 gives just over
// and moves to tip 2. A draw of exactly 1.0 is held at 11.
TEST(LoadingSceneTips, EveryDrawGivesATipFromOneToEleven) {
    EXPECT_EQ(LoadingScene::tipNumber(0.0), 1);
    EXPECT_EQ(LoadingScene::tipNumber(0.0909), 1);
    EXPECT_EQ(LoadingScene::tipNumber(0.091), 2);
    EXPECT_EQ(LoadingScene::tipNumber(0.5), 6);
    EXPECT_EQ(LoadingScene::tipNumber(4294967295.0 / 4294967296.0), 11);
    EXPECT_EQ(LoadingScene::tipNumber(1.0), 11);
}

// Frame by frame: the caches empty once past 35 %, the home scene is built
// once past 65 %, never in the same frame, and at 100 % a 0.4 s fade hands over.
TEST_F(LoadingSceneTest, PurgesThenBuildsInSeparateFramesThenFadesToTheTarget) {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    // Fills the caches beforehand, so that the purge has something to remove.
    ASSERT_TRUE(frames.addSpriteFramesWithFile("img/allBt.plist"));
    LoadingScene* loading = LoadingScene::scene(SCENE_SPACE_STATION);
    // The scene is still examined after the fade has replaced it, so the test holds a reference of
    // its own.
    engine::Ptr<LoadingScene> keep(loading);
    run(loading);

    int purgeFrame = -1, buildFrame = -1, fadeFrame = -1;
    float purgeAt = 0, buildAt = 0;
    for (int f = 0; f < 60 && fadeFrame < 0; ++f) {
        // Read before the tick, so this is the percentage the frame starts with.
        float p = loading->bar()->percentage();
        bool wasPurged = loading->hasPurged(), wasBuilt = loading->target() != nullptr;
        tick();
        if (!wasPurged && loading->hasPurged()) {
            purgeFrame = f;
            purgeAt = p;
            EXPECT_EQ(engine::TextureCache::instance().textureCount(), 0);
        }
        if (!wasBuilt && loading->target()) {
            buildFrame = f;
            buildAt = p;
            // The home scene loaded its own atlases after the purge.
            EXPECT_TRUE(frames.hasSpriteFrame("bt_main_0.png"));
        }
        if (running() != loading) fadeFrame = f;
        if (purgeFrame < 0) {
            EXPECT_TRUE(frames.hasSpriteFrame("bt_main_0.png")) << f;
        }
    }
    // The bar rises 5 a frame from 0.
    EXPECT_EQ(purgeAt, 40);
    EXPECT_EQ(buildAt, 70);
    EXPECT_EQ(buildFrame - purgeFrame, 6);
    auto* fade = dynamic_cast<engine::TransitionFade*>(running());
    ASSERT_TRUE(fade);
    EXPECT_FLOAT_EQ(fade->duration(), 0.4f);
    // 40 is the first step of 5 past 35. The fade starts in the frame that begins at 100, which is
    // (100 - 40) / 5 = 12 frames after the purge.
    EXPECT_EQ(fadeFrame - purgeFrame, 12);
    // The loading scene has given its target away to the fade by now.
    EXPECT_EQ(loading->target(), nullptr);

    tick(20);
    EXPECT_EQ(running()->name(), "SpaceStationScene");
}

}  // namespace
