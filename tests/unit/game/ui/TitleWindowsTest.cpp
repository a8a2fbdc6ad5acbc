// The title screen's windows through its real buttons and back key: the quit
// question (never two at once, OK quits), help and about on top of the title,
// and the about window's mail button.

#include <string>

#include "engine/scene/MenuItem.h"
#include "game/screens/home/MainMenuScene.h"
#include "game/ui/AboutLayer.h"
#include "game/ui/Globals.h"
#include "game/ui/HelpLayer.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/QuitGameTip.h"
#include "game/ui/TipWindow.h"
#include "tests/unit/game/shell/ShellFixture.h"

namespace {

using shell_test::ShellFixture;

// One recorded sendEmail call. The texts are copied into strings, so they outlive the caller's
// pointers.
struct Mail {
    bool firstIsNull;
    std::string to, text1, text2, text3;
};

class MailHost : public shell_test::FakeHost {
  public:
    void sendEmail(const char* first, const char* to, const char* text1, const char* text2,
                   const char* text3) override {
        // A null text is stored as "?", which keeps it distinct from an empty one. The first
        // argument is only noted as null or not.
        mails.push_back({first == nullptr, to ? to : "?", text1 ? text1 : "?", text2 ? text2 : "?",
                         text3 ? text3 : "?"});
    }
    bool canSendEmail() override { return mailProgram; }
    std::vector<Mail> mails;
    bool mailProgram = true;
};

class TitleWindowsTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Util::setHost(&mail_);
        run(MainMenuScene::scene());
        tick(45);  // the buttons have unfolded
    }

    // The cast is unchecked, so this holds only while the title scene is the running one.
    static MainMenuScene* title() {
        return static_cast<MainMenuScene*>(running()->getChildByTag(MainMenuScene::kTag));
    }
    // Counts by type among the title's children, since a lookup by tag would return one tip and
    // hide a second.
    static int quitTips() {
        int tips = 0;
        for (const auto& child : title()->children()) {
            tips += dynamic_cast<QuitGameTip*>(child.get()) != nullptr;
        }
        return tips;
    }
    // Help, about and notice windows are children of the running scene, beside the title, whereas
    // the quit question is a child of the title itself. Gives the first match, or null once the
    // window is gone.
    template <class W>
    static W* window() {
        for (const auto& child : running()->children()) {
            if (auto* w = dynamic_cast<W*>(child.get())) return w;
        }
        return nullptr;
    }
    static void back() { engine::Director::instance().backKeyDispatcher().dispatch(); }
    // Down and up at the same point with no frame between, so nothing moves during the tap.
    static void tap(engine::Vec2 at) {
        engine::TouchDispatcher& touches = engine::Director::instance().touchDispatcher();
        touches.touchDown(1, at);
        touches.touchUp(1, at);
    }
    // The position is worked out at the time of the call, so a window that is still sliding must
    // be ticked to rest before its buttons are tapped.
    static engine::Vec2 centre(const engine::Node* item) {
        engine::Size s = item->contentSize();
        return item->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    // HELP and ABOUT, the second and the fourth title button.
    static constexpr engine::Vec2 kHelp{320, 960 * 0.42f - 30 - 95};
    // 960 x 0.42 is 403.2, which puts this button at y = 88.2 and HELP at 278.2, two steps of 95
    // higher.
    static constexpr engine::Vec2 kAbout{320, 960 * 0.42f - 30 - 3 * 95};

    MailHost mail_;
};

TEST_F(TitleWindowsTest, BackKeyOpensOneQuitQuestionAndClosesIt) {
    back();
    ASSERT_EQ(quitTips(), 1);
    auto* tip = static_cast<QuitGameTip*>(title()->getChildByTag(MainMenuScene::kQuitTipTag));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->zOrder(), 100);
    EXPECT_EQ(Globals::instance()->topWin(), tip);
    EXPECT_EQ(tip->question()->string(), "Quit this game?");

    // The second press starts the closing. The third arrives two frames later, while the tip is
    // still on its way out, and must not add another question.
    back();
    tick(2);
    back();
    EXPECT_EQ(quitTips(), 1);
    tick(12);
    EXPECT_EQ(quitTips(), 0);
    EXPECT_EQ(Globals::instance()->topWin(), title());
    EXPECT_EQ(mail_.quits, 0);

    // The question can be opened again once the old one is gone. The earlier tip pointer is stale
    // by now, so it is looked up afresh.
    back();
    ASSERT_EQ(quitTips(), 1);
    tick(5);
    tip = static_cast<QuitGameTip*>(title()->getChildByTag(MainMenuScene::kQuitTipTag));
    tap(centre(tip->okItem()));
    EXPECT_EQ(mail_.quits, 1);
}

TEST_F(TitleWindowsTest, HelpAndAboutOpenAboveTheTitleAndTheBackKeyClosesThemFirst) {
    tap(kHelp);
    HelpLayer* help = window<HelpLayer>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(Globals::instance()->topWin(), help);
    back();
    tick(12);
    EXPECT_EQ(window<HelpLayer>(), nullptr);
    // No question here means the press went to the help window alone and did not reach the title
    // as well.
    EXPECT_EQ(quitTips(), 0);
    EXPECT_EQ(Globals::instance()->topWin(), title());

    tap(kAbout);
    AboutLayer* about = window<AboutLayer>();
    ASSERT_NE(about, nullptr);
    tick(10);
    // The test host has no version of its own: the one the game was built as shows.
    EXPECT_EQ(about->versionLabel()->string(), "Tank Ascent V" TA_TEST_VERSION);
    tap(centre(about->emailItem()));
    ASSERT_EQ(mail_.mails.size(), 1u);
    const Mail& mail = mail_.mails[0];
    EXPECT_TRUE(mail.firstIsNull);
    EXPECT_EQ(mail.to, AboutLayer::kSupportEmail);
    // A null among the three would have added a "?", so an empty sum shows that each was passed as
    // an empty string.
    EXPECT_EQ(mail.text1 + mail.text2 + mail.text3, "");
    tap(centre(about->backItem()));
    tick(8);
    EXPECT_EQ(window<AboutLayer>(), nullptr);
    EXPECT_EQ(Globals::instance()->topWin(), title());
}

TEST_F(TitleWindowsTest, WithNoMailProgramEmailShowsTheAddressInAWindow) {
    // With no mail program the button must not call sendEmail, so the record stays empty and the
    // address appears in a notice instead.
    mail_.mailProgram = false;
    tap(kAbout);
    AboutLayer* about = window<AboutLayer>();
    ASSERT_NE(about, nullptr);
    tick(10);
    tap(centre(about->emailItem()));
    tick();
    EXPECT_TRUE(mail_.mails.empty());
    TipWindow* tip = window<TipWindow>();
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(tip->text().find(AboutLayer::kSupportEmail), std::string::npos);
    // The notice has to be drawn over the about window, which stays open beneath it.
    EXPECT_GT(tip->zOrder(), about->zOrder());
    // A notice: OK alone.
    ASSERT_TRUE(tip->okItem() && tip->cancelItem());
    EXPECT_TRUE(tip->okItem()->isVisible());
    EXPECT_FALSE(tip->cancelItem()->isVisible());
}

}  // namespace
