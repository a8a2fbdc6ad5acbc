#pragma once
// A battle screen whose tutorials may run: finds the map's tip and full mask in
// the scene and the bar's tip in the bar, taps where a player would, tells a
// running battle from a paused one and reads flags back from the saved file.

#include "game/screens/battle/Tutorial.h"
#include "tests/unit/game/screens/battle/BattleScreenFixture.h"

class TutorialTest : public BattleScreenTest {
  protected:
    // A finger that never lifts off the screen counts as no touch, so every
    // touch here ends.
    void tapAt(engine::Vec2 at) {
        touches().touchDown(1, at);
        touches().touchUp(1, at);
    }
    void swipe(engine::Vec2 from, engine::Vec2 to) {
        touches().touchDown(1, from);
        touches().touchMove(1, to);
        touches().touchUp(1, to);
    }
    static engine::Vec2 middleOf(const Tutorial* tip) {
        const Tutorial::Hole h = tip->hole();
        return {0.5f * float(h.left + h.right), 0.5f * float(h.top + h.bottom)};
    }
    void tapTip(const Tutorial* tip) { tapAt(middleOf(tip)); }

    Tutorial* mapTip() const {
        return dynamic_cast<Tutorial*>(scene_->getChildByTag(Background::kTipTag));
    }
    Tutorial* barTip() const {
        return dynamic_cast<Tutorial*>(bar_->getChildByTag(PlayerBagLayer::kTipTag));
    }
    int mapTips() const {
        int n = 0;
        for (const auto& child : scene_->children()) n += child->tag() == Background::kTipTag;
        return n;
    }
    bool fullMask() const { return scene_->getChildByTag(Background::kMaskTag) != nullptr; }
    static std::string text(const Tutorial* tip) {
        return tip && tip->label() ? tip->label()->string() : std::string();
    }

    // The director's frame count moves only while the battle runs.
    bool battleRuns() {
        const int before = ai_->frameCount();
        tick();
        return ai_->frameCount() > before;
    }

    // A flag as the file on disk holds it: true only if it was flushed.
    bool flushedFlag(int flag) {
        store().open(store().path());
        return Data::GET_HAVE_TUTORIAL(flag);
    }

    static engine::Vec2 firstTankButton() { return {78, 72}; }
};
