// The options window: volumes reach the save and the audio, closing reports
// once, and the battle mode's restart and exits.
#include <gtest/gtest.h>

#include "engine/action/TransitionScene.h"
#include "engine/core/Director.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Menu.h"
#include "game/data/Data.h"
#include "game/screens/battle/OptionLayer.h"
#include "game/screens/battle/VolumeSlider.h"
#include "game/shell/EnergyManager.h"
#include "game/shell/LoadingScene.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "tests/unit/game/ui/WindowFixture.h"

namespace {

// The tests open the options window in one of its modes through openMode, press its items by
// calling their methods, and check the saved keys, the audio volumes, the close count or the
// running scene. A scene change shows only after a tick, so the tests that leave the window tick
// before asking fadingToLoading, while energy is charged within the call itself. The store and the
// director are shared with the window, so energy is written just before the call that reads it.
class OptionLayerTest : public window_test::WindowFixture {
  protected:
    // The fade on its way to the loading scene, if one is running.
    static bool fadingToLoading() {
        // Both casts give null on a mismatch, so a plain scene, a fade to some other scene, or a
        // loading scene running without a fade all count as false.
        auto* fade =
            dynamic_cast<engine::TransitionScene*>(engine::Director::instance().runningScene());
        return fade && dynamic_cast<LoadingScene*>(fade->inScene());
    }

    OptionLayer* openMode(int mode) {
        OptionLayer* window = OptionLayer::initWithSEL(receiver_.get(), onAction_, onClose_);
        // The mode is set before the window is opened, and one frame has run by the time the test
        // gets it.
        window->setMode(mode);
        open(window);
        tick();
        return window;
    }
};

TEST_F(OptionLayerTest, SlidersWriteTheirKeysAndSetTheVolumes) {
    OptionLayer* window = openMode(OptionLayer::kFromTitle);
    struct Case {
        float value;
        int stored;
    };
    // The save holds whole percents, so 0.5 is stored as 50, while the audio takes the fraction
    // itself. The other two values are the ends of the slider.
    for (Case c : {Case{0.5f, 50}, Case{0.0f, 0}, Case{1.0f, 100}}) {
        window->musicSlider()->setValue(c.value);
        window->sfxSlider()->setValue(c.value);
        EXPECT_EQ(Data::LOAD(KEY_MUSIC_VOLUME), c.stored) << c.value;
        EXPECT_EQ(Data::LOAD(KEY_SFX_VOLUME), c.stored) << c.value;
        EXPECT_FLOAT_EQ(engine::Audio::shared().musicVolume(), c.value);
        EXPECT_FLOAT_EQ(engine::Audio::shared().effectsVolume(), c.value);
    }
}

TEST_F(OptionLayerTest, TitleModeShowsOnlySlidersLanguageAndBack) {
    OptionLayer* window = openMode(OptionLayer::kFromTitle);
    EXPECT_NE(window->languageItem(), nullptr);
    EXPECT_TRUE(window->languageItem()->isEnabled());
    EXPECT_EQ(window->retryOrHelpItem(), nullptr);
    EXPECT_EQ(window->mainItem(), nullptr);
    EXPECT_EQ(window->resumeItem(), nullptr);
    // The two are the language and back items; the sliders are not children of the menu.
    EXPECT_EQ(window->menu()->children().size(), 2u);
}

TEST_F(OptionLayerTest, ClosingCallsTheCloseCallbackOnce) {
    OptionLayer* window = openMode(OptionLayer::kFromBattle);
    window->closeCall();
    // The second call comes before settle, while the first close may still be under way.
    window->closeCall();
    settle();
    EXPECT_EQ(receiver_->closes, 1);
    EXPECT_FALSE(onScreen(window));
}

TEST_F(OptionLayerTest, RestartSpendsTenEnergyAndRefusesBelowTen) {
    OptionLayer* window = openMode(OptionLayer::kFromBattle);
    Data::SAVE(KEY_ENERGY, Data::i2s(9));
    window->touchRestart_Agree();
    EXPECT_EQ(EnergyManager::energy(), 9);
    tick();
    EXPECT_FALSE(fadingToLoading());

    // Exactly the price is enough: 10 pays and leaves 0.
    Data::SAVE(KEY_ENERGY, Data::i2s(10));
    window->touchRestart_Agree();
    window->touchRestart_Agree();  // a second confirmation does not pay again
    EXPECT_EQ(EnergyManager::energy(), 0);
    tick();
    EXPECT_TRUE(fadingToLoading());
}

TEST_F(OptionLayerTest, LeavingGoesThroughTheLoadingScene) {
    for (bool toHome : {true, false}) {
        OptionLayer* window = openMode(OptionLayer::kFromBattle);
        toHome ? window->returnToHome() : window->returnToMain();
        tick();
        EXPECT_TRUE(fadingToLoading()) << toHome;
        // Puts the fixture's own scene back in place of the fade, so the next round opens its
        // window there.
        run(scene_.get());
    }
}

}  // namespace
