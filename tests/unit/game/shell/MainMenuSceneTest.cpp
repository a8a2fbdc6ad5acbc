/*
 * Starts the title scene on prepared save stores and locale variables, then looks at what it
 * wrote, which language its buttons show, how they unfold and how it answers the back key.
 * Starting it again with run() stands for a later visit to the title within the same process, with
 * the same store. The fixture puts the process environment back after each test, since a changed
 * locale would leak into other tests.
 */
#include "game/screens/home/MainMenuScene.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/BackKeyDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/Texts.h"
#include "tests/unit/game/shell/ShellFixture.h"

namespace {

using shell_test::ShellFixture;

class MainMenuSceneTest : public ShellFixture {
  protected:
    // LC_ALL and LC_MESSAGES take precedence over LANG, so both are cleared; otherwise the machine
    // running the tests could decide the language. The old values are saved before the first
    // change.
    void SetUp() override {
        ShellFixture::SetUp();
        saveLocale("LANG");
        saveLocale("LC_ALL");
        saveLocale("LC_MESSAGES");
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "en_US.UTF-8", 1);
    }
    void TearDown() override {
        // A variable that was unset was saved as an empty string, and it is unset again here
        // instead of being set to nothing.
        for (auto& [name, value] : locale_) {
            value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
        }
        ShellFixture::TearDown();
    }

    // Looks the title up in the scene now running, so a pointer obtained before another run() must
    // not be reused afterwards.
    static MainMenuScene* title() {
        return static_cast<MainMenuScene*>(running()->getChildByTag(MainMenuScene::kTag));
    }
    // Decodes the stored entry itself, so the checks see what was saved and not what Data answers
    // for a key.
    static std::string text(KEYS key) {
        return keloLoadData(store().getString(Data::storeKey(key)));
    }

  private:
    void saveLocale(const char* name) {
        // getenv returns null for an unset variable, and a string cannot be built from null.
        const char* value = std::getenv(name);
        locale_.emplace_back(name, value ? value : "");
    }
    std::vector<std::pair<std::string, std::string>> locale_;
};

TEST_F(MainMenuSceneTest, FirstStartTakesTheSystemLanguageAndSecondStartWritesNothingNew) {
    // Set before the scene is created, so the first start finds it in place of the English default
    // from SetUp.
    setenv("LANG", "zh_CN.UTF-8", 1);
    run(MainMenuScene::scene());
    auto first = saved();
    EXPECT_EQ(first[KEY_LANGUAGE], "1");
    EXPECT_EQ(first[KEY_MUSIC_VOLUME], "100");
    EXPECT_EQ(first[KEY_SFX_VOLUME], "100");
    EXPECT_EQ(first[KEY_GEMS], "100");
    EXPECT_EQ(first[KEY_ENERGY], "100");
    EXPECT_EQ(title()->button(0)->label(0)->string(), "开始");
    // Flushed: a store opened on the file again reads the same.
    store().open(store().path());
    EXPECT_EQ(saved(), first);

    run(MainMenuScene::scene());
    // The whole store is compared, so a second start that added or changed any entry would fail
    // here.
    EXPECT_EQ(saved(), first);
}

TEST_F(MainMenuSceneTest, TheLaunchLanguageIsWrittenOnceOverTheStoredOne) {
    run(MainMenuScene::scene());
    Data::SAVE(KEY_FIRST_BATTLE_DONE, Data::b2s(true));
    EXPECT_EQ(text(KEY_LANGUAGE), "0");

    // The launch language overrides the English already stored, but only at the next title. The
    // third start below shows it is used up by then: the language set in between is not
    // overwritten again.
    AppShell::setLaunchLanguage(LAN_CHINESE);
    run(MainMenuScene::scene());
    EXPECT_EQ(text(KEY_LANGUAGE), "1");
    EXPECT_EQ(title()->button(3)->label(0)->string(), "关于");

    // A later change (the options window) stands at the next title.
    Data::SET_LANGUAGE(LAN_ENGLISH);
    run(MainMenuScene::scene());
    EXPECT_EQ(text(KEY_LANGUAGE), "0");
    EXPECT_EQ(title()->button(3)->label(0)->string(), "ABOUT");
}

TEST_F(MainMenuSceneTest, AnUpgradedSaveGetsEnergyOnce) {
    // A finished first battle and a gem count, with no data version, make this a save from before
    // the upgrade. Energy and its reference time are filled in, and the gems stay at 777 instead
    // of getting the starting 100.
    Data::SAVE(KEY_FIRST_BATTLE_DONE, Data::b2s(true));
    Data::SAVE(KEY_GEMS, Data::i2s(777));
    run(MainMenuScene::scene());
    auto upgraded = saved();
    EXPECT_EQ(upgraded[KEY_DATA_VERSION], "100");
    EXPECT_EQ(upgraded[KEY_ENERGY], "100");
    EXPECT_EQ(upgraded[KEY_ENERGY_RESTORE_TIME], "1700000000.2500000");
    EXPECT_EQ(upgraded[KEY_GEMS], "777");
    // No language is written for such a save, unlike on a first start.
    EXPECT_EQ(upgraded.count(KEY_LANGUAGE), 0u);

    Data::SAVE(KEY_ENERGY, Data::i2s(40));
    // The clock moves on so that a second upgrade would show: it would put energy back to 100 and
    // store a time 500 s later.
    host.now += 500;
    run(MainMenuScene::scene());
    EXPECT_EQ(text(KEY_ENERGY), "40");
    EXPECT_EQ(text(KEY_ENERGY_RESTORE_TIME), "1700000000.2500000");
}

TEST_F(MainMenuSceneTest, ButtonsUnfoldOneAfterAnotherAfterTheLogoStarts) {
    run(MainMenuScene::scene());
    MainMenuScene* menu = title();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(menu->button(i)) << i;
    // Stacked 95 apart from 0.42 H, in a menu 30 lower.
    EXPECT_EQ(menu->button(0)->position(), engine::Vec2(320, 960 * 0.42f));
    // Button 3 sits at 403.2 - 285 = 118.2, measured inside the menu and before the menu's own
    // shift.
    EXPECT_FLOAT_EQ(menu->button(3)->position().y, 960 * 0.42f - 3 * 95);
    EXPECT_EQ(menu->menu()->position(), engine::Vec2(0, -30));

    // f frames of 1/30 s after the title shows: the first button waits 18
    // (0.6 s), each unfolds in 6 (0.2 s) once the one above has.
    for (uint64_t f = 0; f <= 48; ++f) {
        for (int i = 0; i < 4; ++i) {
            float scaleY = menu->button(i)->scaleY();
            // Button 2 starts at 18 + 12 = 30 and is done at 36, the frame in which button 3
            // starts. Button 3 ends at 42, so running to 48 also shows that the buttons stay put.
            uint64_t starts = 18 + 6 * i, ends = starts + 6;
            SCOPED_TRACE("button " + std::to_string(i) + " frame " + std::to_string(f));
            // In its starting frame a button is still folded; the first visible step comes one
            // frame later.
            if (f <= starts) {
                EXPECT_EQ(scaleY, 0);
            } else if (f < ends) {
                EXPECT_GT(scaleY, 0);
                EXPECT_LT(scaleY, 0.82f);
            } else {
                EXPECT_FLOAT_EQ(scaleY, 0.82f);
            }
        }
        tick();
    }
    // Only the height is animated to 0.82, the width stays at full scale.
    EXPECT_EQ(menu->button(0)->scaleX(), 1.0f);
    EXPECT_EQ(menu->logo()->opacity(), 255);
}

TEST_F(MainMenuSceneTest, BackKeyOpensOneQuitTipOnlyWhenTheTitleIsOnTop) {
    run(MainMenuScene::scene());
    MainMenuScene* menu = title();
    ASSERT_EQ(Globals::instance()->topWin(), menu);

    // The title answers the back key only while it is the top window. A plain node on top of it is
    // enough to block that.
    engine::Ptr<engine::Node> window(engine::Node::create());
    Globals::instance()->pushWin(window.get());
    menu->backKeyPressed();
    EXPECT_FALSE(menu->getChildByTag(MainMenuScene::kQuitTipTag));

    Globals::instance()->popWin();
    // This press goes through the dispatcher, which shows that the title has registered itself
    // there; the other presses call the handler directly.
    engine::Director::instance().backKeyDispatcher().dispatch();
    ASSERT_TRUE(menu->getChildByTag(MainMenuScene::kQuitTipTag));
    menu->backKeyPressed();
    // Children are counted by tag, because a lookup by tag would find one tip and not reveal a
    // second.
    int tips = 0;
    for (const auto& child : menu->children()) tips += child->tag() == MainMenuScene::kQuitTipTag;
    EXPECT_EQ(tips, 1);
}

}  // namespace
