// The help window's pages: what each shows for the save at hand, and the
// list scrolling under a swipe and away on close.

#include "game/ui/HelpLayer.h"

#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/data/Data.h"
#include "game/ui/ScrollLayerEx.h"
#include "tests/unit/game/ui/WindowFixture.h"

namespace window_test {
namespace {

class HelpLayerTest : public WindowFixture {
  protected:
    HelpLayer* help() { return open(HelpLayer::initWithSEL(receiver_.get(), nullptr, onClose_)); }
    // Index counts from 0 and isn't checked here, so the first test asserts the page count before
    // it reads pages.
    static engine::Node* page(HelpLayer* window, int index) {
        return window->pageList()->getContainer()->children()[index].get();
    }
    // A page holds its background, its icon and its text, in that order.
    static std::string pageText(HelpLayer* window, int index) {
        // A page whose last child is no label gives "?", so the string comparison fails instead of
        // dereferencing null.
        auto* label = dynamic_cast<engine::Label*>(page(window, index)->children().back().get());
        return label ? label->string() : "?";
    }
    static bool pageIcon(HelpLayer* window, int index, const char* frame) {
        auto* icon = dynamic_cast<engine::Sprite*>(page(window, index)->children()[1].get());
        return icon && icon->isFrameDisplayed(
                           engine::SpriteFrameCache::instance().spriteFrameByName(frame));
    }
};

TEST_F(HelpLayerTest, PagesShowWhatTheSaveHasUnlocked) {
    // Tank n is shown at index n + 1: tank 1 at level 3 gives t_1_3.png at index 2, and tank 4 at
    // level 15 gives t_4_15.png at index 5. Tanks 2, 3, 5 and 6 stay unset, hence the locked
    // indices 3, 4, 6 and 7.
    Data::SET_HAVE_PLAIN(1, true);
    Data::SET_PLAIN_LEVEL(1, 3);
    Data::SET_HAVE_PLAIN(4, true);
    Data::SET_PLAIN_LEVEL(4, 15);
    HelpLayer* locked = help();
    ASSERT_EQ(locked->pageList()->getPageCount(), HelpLayer::kPages);
    EXPECT_TRUE(pageIcon(locked, 0, "icon_stone.png"));
    EXPECT_TRUE(pageIcon(locked, 1, "icon_gem.png"));
    EXPECT_TRUE(pageIcon(locked, 2, "t_1_3.png"));
    EXPECT_EQ(pageText(locked, 2), "Light tank is a good choice at the beginning.");
    EXPECT_TRUE(pageIcon(locked, 5, "t_4_15.png"));
    for (int index : {3, 4, 6, 7}) {
        EXPECT_TRUE(pageIcon(locked, index, "icon_unknown.png"));
        EXPECT_EQ(pageText(locked, index), "\nTank locked.");
    }
    for (int index : {8, 9, 10}) EXPECT_EQ(pageText(locked, index), "\nWeapon locked.");
    locked->removeFromParent();

    // One key unlocks the weapon pages together. Bomb n is shown at index n + 7, so bomb 2 at
    // level 4 gives bomb_2_4.png at index 9. The changes come before the second window is opened,
    // as its pages are expected to show the new values.
    Data::SAVE(KEY_BOMBS_UNLOCKED, "1");
    Data::SET_BOMB_LEVEL(2, 4);
    Data::SET_LANGUAGE(LAN_CHINESE);
    HelpLayer* open = help();
    EXPECT_TRUE(pageIcon(open, 9, "bomb_2_4.png"));
    // rfind from position 0 matches only at the start, so this checks the heading and leaves the
    // rest of the text open.
    EXPECT_EQ(pageText(open, 10).rfind("·磁极漩涡·", 0), 0u);
    EXPECT_EQ(open->title()->string(), "· 帮助 ·");
}

TEST_F(HelpLayerTest, TheWindowSlidesInAndItsPagesScrollUnderASwipe) {
    HelpLayer* window = help();
    EXPECT_FLOAT_EQ(window->contentLayer()->position().y, 960);
    tick(8);
    EXPECT_FLOAT_EQ(window->contentLayer()->position().y, 0);

    ScrollLayerEx* list = window->pageList();
    engine::TouchDispatcher& touches = engine::Director::instance().touchDispatcher();
    touches.touchDown(1, {320, 300});
    touches.touchMove(1, {320, 620});
    EXPECT_FLOAT_EQ(list->getContainer()->position().y, 320);  // follows the finger
    touches.setInputTime(touches.inputTime() + 12);  // a slow drag: pages by the page size
    touches.touchUp(1, {320, 620});
    EXPECT_EQ(list->getCurrentPage(), 3);  // 320 / (150 x 0.8) + 1
    tick(20);                              // 0.48 s of back-out easing
    // Page 3 rests at (3 - 1) x 155 = 310, so the list eases back 10 points from where the finger
    // left it at 320.
    EXPECT_FLOAT_EQ(list->getContainer()->position().y, 2 * 155);

    window->closeCall();
    // Closing scrolls to the last page, further than a release can, which stops four pages short.
    // The page number changes at once, so it is checked before any frame runs.
    EXPECT_EQ(list->getCurrentPage(), HelpLayer::kPages);
    EXPECT_FALSE(window->backItem()->isVisible());
    settle();
    EXPECT_EQ(receiver_->closes, 1);
}

}  // namespace
}  // namespace window_test
