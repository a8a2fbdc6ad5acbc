// Headless shots of the battle screen in both languages: a stage-1 battle and
// a stage-12 battle with its guards, with tanks built from the bar. The PNGs
// go to shots/ in the build folder; a few pixel probes check what they show.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/Label.h"
#include "game/units/FixedEnemy.h"
#include "tests/unit/game/screens/battle/BattleScreenFixture.h"

namespace {

class BattleScreenShotTest : public BattleScreenTest {
  protected:
    engine::Image shoot(int mission, const char* language, const std::string& file) {
        Data::SAVE(KEY_LANGUAGE, language);
        Data::SAVE(KEY_BOMBS_UNLOCKED, "1");
        Data::SAVE(KEY_GOLD_MAX_LEVEL, "8");
        for (int kind = 1; kind <= 4; ++kind) {
            Data::SET_HAVE_PLAIN(kind, true);
            Data::SET_PLAIN_LEVEL(kind, 3 * kind);
        }
        Data::SET_PLAIN_IS_NEW(4, true);
        start(mission);
        // The new tank's tip holds the bar until its button is tapped.
        press(bar_->tankButton(4));
        EXPECT_FALSE(bar_->getChildByTag(PlayerBagLayer::kTipTag));
        for (int kind : {1, 2, 3}) press(bar_->tankButton(kind));
        EXPECT_EQ(ai_->makerList.size(), 3);
        tick(framesFor(5));
        press(bar_->tankButton(1));
        press(bar_->tankButton(4));
        tick(20, true);
        std::filesystem::create_directories("shots");
        EXPECT_TRUE(renderer_->savePng("shots/" + file));
        engine::Image frame;
        EXPECT_TRUE(renderer_->readPixels(frame));
        return frame;
    }
    static int brightness(engine::Color4B c) { return c.r + c.g + c.b; }
};

TEST_F(BattleScreenShotTest, StageOneAndTwelveInBothLanguages) {
    struct Case {
        int mission;
        const char* language;
        const char* file;
    };
    const Case cases[] = {
        {1, "0", "battle_stage1_en.png"},
        {1, "1", "battle_stage1_zh.png"},
        {12, "0", "battle_stage12_en.png"},
        {12, "1", "battle_stage12_zh.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        useWindow(640, 960);
        engine::Image frame = shoot(c.mission, c.language, c.file);
        // The ground is drawn over the backdrop in the middle of the field.
        const engine::Color4B backdrop = Background::backdropOf(c.mission == 1 ? 1 : 6);
        const engine::Color4B ground = frame.pixel(20, 480);
        EXPECT_NE(brightness(ground), brightness(backdrop));
        // The gold counter shows what the bar holds, in white digits.
        EXPECT_EQ(bar_->goldLabel()->string(), std::to_string(bar_->getCurrentMoney()));
        const engine::Vec2 gold = bar_->goldLabel()->convertToWorldSpaceAR({-10, 0});
        bool digit = false;
        for (int dx = -40; dx < 0 && !digit; ++dx)
            for (int dy = -8; dy <= 8 && !digit; ++dy)
                digit = brightness(frame.pixel(int(gold.x) + dx, 960 - int(gold.y) + dy)) > 600;
        EXPECT_TRUE(digit);
    }
}

TEST_F(BattleScreenShotTest, StageTwelvesGuardsAfterDraggingTheFieldUp) {
    engine::Image frame = shoot(12, "0", "battle_stage12_before_drag.png");
    // Two slow drags by a finger, frames apart, so neither flings.
    for (int i = 0; i < 2; ++i) {
        touches().touchDown(1, {320, 800});
        for (int step = 1; step <= 11; ++step) {
            touches().touchMove(1, {320, 800 - 50.0f * float(step)});
            tick(1);
        }
        touches().touchUp(1, {320, 250});
    }
    EXPECT_FLOAT_EQ(containerY(), -1100);
    tick(2, true);
    EXPECT_TRUE(renderer_->savePng("shots/battle_stage12_guards_en.png"));
    // The eight guards of stage 12 now stand inside the window.
    int inView = 0;
    for (const auto& g : map_->unitLayer()->children()) {
        if (!dynamic_cast<FixedEnemy*>(g.get())) continue;  // guns stand beside their guards
        const engine::Vec2 at = g->convertToWorldSpaceAR({0, 0});
        inView += at.y > 0 && at.y < 960;
    }
    EXPECT_EQ(inView, 8);
}

}  // namespace
