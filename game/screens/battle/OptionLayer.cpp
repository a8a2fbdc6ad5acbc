/*
 * Builds the options window as it enters the scene, in an order its parts depend on: captions come
 * first because the sliders and the language row take their heights from them, and the buttons
 * exist before the menu collects them. Text is blank at creation and filled in by one relabelling
 * pass, which also serves a language change. The mode, set by the opener beforehand, decides which
 * buttons appear and how tall the box is. Slider moves go straight to the audio and the saved
 * settings. Leaving and restarting ask first, then share one flag so that a window starts a single
 * scene change at most.
 */
#include "game/screens/battle/OptionLayer.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/Audio.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/data/Data.h"
#include "game/screens/battle/PlayerBagLayer.h"
#include "game/screens/battle/VolumeSlider.h"
#include "game/shell/EnergyManager.h"
#include "game/shell/LoadingScene.h"
#include "game/ui/ClickSound.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Globals.h"
#include "game/ui/HelpLayer.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/NodeTags.h"
#include "game/ui/TipWindow.h"
#include "game/ui/Util.h"

using namespace engine;

namespace {

constexpr float kCaptionSize = 34;
constexpr Size kCaptionBox{300, 40};
constexpr int kCaptionZ = 200;
constexpr int kBoxZ = -10;
constexpr Color3B kNormal = Palette::kSand;
constexpr Color3B kPressed = Palette::kSky;
constexpr Size kLanguageLabel{200, 32};
constexpr float kLanguageSize = 26;
constexpr Size kButtonLabel{300, 44};
constexpr float kButtonScale = 0.8f;
// button() adds 12 to this, so the text is set at 34, and then scales the whole button by 0.8: an
// effective size of about 27.
constexpr int kButtonSize = 22;
// Taken from the width although it spaces the buttons vertically: a window 640 points wide gives a
// step of 83.2 points whatever its height.
constexpr float kStep = 0.13f;  // of the width, between buttons
constexpr float kIconGap = 30;
constexpr PopWindow::Slide kSlideIn{0.4f, 0.3f, PopWindow::SlideEase::BackOut};
constexpr float kBackTime = 0.1f;
constexpr PopWindow::Slide kSlideOut{0.8f, 0.2f, PopWindow::SlideEase::SineIn};
constexpr float kLeaveFade = 0.4f;
constexpr float kRestartFade = 0.5f;
constexpr Color4B kNoticeDim{0, 0, 0, 255};
constexpr Color4B kHelpDim{255, 255, 255, 255};
constexpr Color4B kRestartDim{50, 0, 0, 255};
constexpr Color3B kNoticeText{0, 255, 255};
constexpr Color3B kRestartText = Palette::kYellow;

Scene* running() {
    return Director::instance().runningScene();
}

// Returns a blank caption for flushLabel to fill. `at` is the middle of a box 300 points wide, so
// the left-aligned text starts 150 points to the left of it.
Label* caption(Layer* content, Vec2 at) {
    Label* label = Label::create("", GameFonts::kBold, kCaptionSize, kCaptionBox,
                                 TextAlignment::Left, VerticalTextAlignment::Center);
    label->setPosition(at);
    content->addChild(label, kCaptionZ);
    return label;
}

// The track of the scene the window is on: the build bar tells home from battle.
const char* sceneTrack() {
    Scene* scene = running();
    auto* bar =
        scene ? dynamic_cast<PlayerBagLayer*>(scene->getChildByTag(NodeTags::kPlayerBag)) : nullptr;
    // No scene, no bar under the tag, or a node of another type there all end in a null bar and
    // the main track.
    if (!bar) return "sound/music_main.mp3";
    return bar->type() == BAG_HOME ? "sound/music_home.mp3" : "sound/music_battle.mp3";
}

}  // namespace

OptionLayer* OptionLayer::initWithSEL(Ref* target, WindowCallback actionCallback,
                                      WindowCallback closeCallback, Color4B dimColor) {
    return build<OptionLayer>(target, actionCallback, closeCallback, dimColor);
}

void OptionLayer::onEnter() {
    PopWindow::onEnter();
    const int language = Texts::language();
    addBack();
    addCaptions();
    addSliders();
    addLanguage();
    createMenu(language);
    createBox();
    // Has to follow every step above: captions and buttons were created blank, and one made after
    // this call would stay blank until the language is switched.
    flushLabel();
    slideContentIn(kSlideIn, CallFunc::create(this, &OptionLayer::anmEnd));
}

// Puts the back button just past the window's top right corner, 4 points clear of both edges, and
// hides it. It stays hidden until anmEnd brings it in, so it does not travel with the sliding
// content.
void OptionLayer::addBack() {
    backItem_ = imageItem("back_0.png", "back_1.png", [this](Node*) { closeCall(); });
    if (!backItem_) return;
    const Size size = visibleSize();
    const Size item = backItem_->contentSize();
    backItem_->setPosition(size.width + item.width / 2 + 4, size.height + item.height / 2 + 4);
    backItem_->setVisible(false);
}

void OptionLayer::addCaptions() {
    const Size size = visibleSize();
    Layer* content = contentLayer();
    musicCaption_ = caption(content, {size.width * 0.46f, size.height * 0.85f});
    sfxCaption_ = caption(content, {size.width * 0.46f, size.height * 0.75f});
    languageCaption_ = caption(content, {size.width * 0.35f, size.height * 0.65f});
    // The icons stand just left of where the caption text starts.
    const std::pair<const char*, Label*> icons[] = {{"icon_music.png", musicCaption_},
                                                    {"icon_sfx.png", sfxCaption_}};
    for (const auto& [frame, label] : icons) {
        if (Sprite* icon = Sprite::createWithSpriteFrameName(frame)) {
            // On a window 640 points wide the caption's middle is at 294.4, its text starts at
            // 144.4 and the icon is centred at 114.4.
            icon->setPosition(label->position().x - kCaptionBox.width / 2 - kIconGap,
                              label->position().y);
            content->addChild(icon, kCaptionZ);
        }
    }
}

void OptionLayer::addSliders() {
    // Makes the slider of one row. Volumes are stored as whole percentages while the slider works
    // from 0 to 1, so a stored 70 starts it at 0.7. `chose` is the method that receives each
    // change.
    auto make = [&](KEYS key, Label* row, void (OptionLayer::*chose)(Node*)) {
        VolumeSlider* slider = VolumeSlider::create(
            "sound_slider_bg_1.png", "sound_slider_bg_0.png", "sound_slider_bt_0.png",
            Data::LOAD(key) * 0.01f, [this, chose](VolumeSlider* s) { (this->*chose)(s); });
        if (slider) {
            // Placed only after creation because sliderX needs the slider's real size and its
            // thumb's.
            slider->setPosition(sliderX(slider), row->position().y);
            contentLayer()->addChild(slider, kCaptionZ);
        }
        return slider;
    };
    music_ = make(KEY_MUSIC_VOLUME, musicCaption_, &OptionLayer::choseMusic);
    sfx_ = make(KEY_SFX_VOLUME, sfxCaption_, &OptionLayer::choseSFX);
}

// At 0.7 of the width a full slider's thumb reached the window's frame: it
// stands further left when it must, so the thumb stays on the window's face.
float OptionLayer::sliderX(const VolumeSlider* slider) const {
    constexpr float kThumbClearance = 12;
    const float width = visibleSize().width;
    // Repeats createBox's rounding: the box is centred on int(width / 2) and int(width * 0.9)
    // wide. At 640 its right edge is 320 + 288 = 608, less the frame's rim. A change to the box's
    // width or centre must be made here too.
    const float faceRight = float(int(width / 2)) + float(int(width * 0.9f)) / 2 - kFrameRim;
    // At full volume the thumb's middle is on the slider's right end, so half the thumb sticks out
    // beyond half the slider; both are taken off along with the clearance.
    const float furthest = faceRight - kThumbClearance - slider->thumbSize().width / 2 -
                           slider->contentSize().width / 2;
    return std::min(width * 0.7f, furthest);
}

void OptionLayer::addLanguage() {
    languageItem_ = MenuItemSpriteEx::itemWithFrameName(
        "btD_0.png", "btD_1.png", "btD_1.png", Texts::get(TEXT_OPTION_LANGUAGE_NAME), kNormal,
        kPressed, kPressed, kLanguageLabel, TextAlignment::Center, GameFonts::kBold, kLanguageSize,
        [this](Node*) { actionCall(); });
    if (!languageItem_) return;
    languageItem_->setPosition(visibleSize().width * 0.7f, languageCaption_->position().y);
}

// The shared look of the window's main buttons. The text is left blank for flushLabel, which knows
// each button by the member it is stored in, so a new button needs an entry there as well.
MenuItemSpriteEx* OptionLayer::button(int size, MenuCallback callback) {
    MenuItemSpriteEx* item = MenuItemSpriteEx::itemWithFrameName(
        "bt_main_0.png", "bt_main_1.png", "bt_main_1.png", "", kNormal, kPressed, kPressed,
        kButtonLabel, TextAlignment::Center, GameFonts::kBold, float(size + 12),
        std::move(callback));
    if (item) item->setScale(kButtonScale);
    return item;
}

// Makes HELP and MAIN MENU. The battle pause calls it too, for the sake of mainItem_, which
// create3 then moves to the bottom of its own column.
void OptionLayer::create2(int size, int /*language*/) {
    const Size screen = visibleSize();
    retryOrHelpItem_ = button(size, [this](Node*) { addHelp(); });
    if (retryOrHelpItem_) retryOrHelpItem_->setPosition(screen.width / 2, screen.height * 0.54f);
    mainItem_ = button(size, [this](Node*) { touchToMain(); });
    if (mainItem_)
        mainItem_->setPosition(screen.width / 2, screen.height * 0.54f - screen.width * kStep);
}

// Must run after create2: it positions the mainItem_ made there and replaces retryOrHelpItem_ with
// RETRY. On a 640 by 960 window the four buttons stand at heights 528, 444.8, 361.6 and 278.4.
void OptionLayer::create3(int size, int /*language*/) {
    const Size screen = visibleSize();
    const float step = screen.width * kStep;
    float y = screen.height * 0.55f;
    resumeItem_ = button(size, [this](Node*) { closeCall(); });
    if (resumeItem_) resumeItem_->setPosition(screen.width / 2, y);
    // RETRY stands where HELP would.
    retryOrHelpItem_ = button(size, [this](Node*) { touchRestart(); });
    // The step down is taken only when the button exists, so a missing one leaves no gap in the
    // column.
    if (retryOrHelpItem_) retryOrHelpItem_->setPosition(screen.width / 2, y -= step);
    homeItem_ = button(size, [this](Node*) { touchToHome(); });
    if (homeItem_) homeItem_->setPosition(screen.width / 2, y -= step);
    if (mainItem_) mainItem_->setPosition(screen.width / 2, y - step);
}

void OptionLayer::createMenu(int language) {
    menu_ = Menu::create();
    menu_->setPosition(0, 0);
    // The two items every mode has. From the title nothing is added to them. Either may be null if
    // its images could not be loaded, which is why the loop below tests each entry.
    std::vector<MenuItem*> items{backItem_, languageItem_};
    if (mode_ == kFromHome) {
        create2(kButtonSize, language);
        items.insert(items.end(), {retryOrHelpItem_, mainItem_});
    } else if (mode_ == kFromBattle) {
        create2(kButtonSize, language);
        create3(kButtonSize, language);
        // Collected only after both calls, so the list holds RETRY and not the HELP item that
        // create2 had put in the same member.
        items.insert(items.end(), {resumeItem_, mainItem_, retryOrHelpItem_, homeItem_});
    }
    for (MenuItem* item : items) {
        if (item) menu_->addChild(item);
    }
    contentLayer()->addChild(menu_);
}

void OptionLayer::createBox() {
    const Size size = visibleSize();
    // The box grows with the number of buttons: on a 960-point-high window it is 710 points tall
    // in battle, 556 from home and 403 from the title.
    const float fraction = mode_ == kFromBattle ? 0.74f : mode_ == kFromHome ? 0.58f : 0.42f;
    // The same share of a tall screen: 40 points less there left the last button on the
    // window's bottom rim, since the buttons stand a fixed step apart.
    const int height = int(size.height * fraction);
    box_ = windowBox({float(int(size.width * 0.9f)), float(height)},
                     {float(int(size.width / 2)), float(int(size.height * 0.97f))});
    if (box_) contentLayer()->addChild(box_, kBoxZ);
}

// Runs when the slide-in is over. It shows the back button and moves it from outside the corner to
// its resting place; without a box to rest on it goes to the window's own corner.
void OptionLayer::anmEnd() {
    if (!backItem_) return;
    backItem_->setVisible(true);
    // It comes to rest on the window's face, clear of the frame's corner.
    const Size item = backItem_->contentSize();
    backItem_->runAction(EaseSineOut::create(
        MoveTo::create(kBackTime, box_ ? insideTopRight(item, *box_) : topRightCorner(item))));
}

// Applies a new music volume at once and saves it. At zero the music is paused rather than
// stopped, so raising the slider again can resume it where it was.
void OptionLayer::choseMusic(Node* sender) {
    auto* slider = static_cast<VolumeSlider*>(sender);
    Audio& audio = Audio::shared();
    const float value = slider->value();
    audio.setMusicVolume(value);
    if (value <= 0) {
        audio.pauseMusic();
    } else if (!audio.isMusicPlaying()) {
        audio.resumeMusic();
    }
    // The fraction is cut off: 0.756 is saved as 75, and 0.005 as 0. The test below reads the
    // saved number back, so the saving must come first, and so faint a volume does not start a
    // track.
    Data::SAVE(KEY_MUSIC_VOLUME, Data::i2s(int(value * 100)));
    // Nothing to resume (the volume was 0 when the scene began): start its track.
    if (Data::LOAD(KEY_MUSIC_VOLUME) * 0.01f > 0 && !audio.isMusicPlaying())
        audio.playMusic(sceneTrack(), true);
}

void OptionLayer::choseSFX(Node* sender) {
    const float value = static_cast<VolumeSlider*>(sender)->value();
    Audio::shared().setEffectsVolume(value);
    Data::SAVE(KEY_SFX_VOLUME, Data::i2s(int(value * 100)));
}

// Asks before leaving the scene. Until tutorial 1 is done it shows a notice with no cancel button
// instead, and `agree` is not passed on, so the player cannot leave from here.
void OptionLayer::confirmLeave(TextId text, WindowCallback agree) {
    Scene* scene = running();
    if (!scene) return;
    if (!Data::GET_HAVE_TUTORIAL(1)) {
        TipWindow* notice = TipWindow::initWithSEL(nullptr, nullptr, nullptr, kNoticeDim);
        if (!notice) return;
        notice->setText(Texts::get(TEXT_OPTION_IN_TUTORIAL));
        scene->addChild(notice, zOrder() + 1);
        // The colour and the box size are set after addChild because the tip window builds its
        // text and box as it enters; the text itself is given before.
        notice->setTextColor(kNoticeText);
        if (notice->cancelItem()) notice->cancelItem()->setVisible(false);
        const Size size = visibleSize();
        if (notice->box()) notice->box()->setContentSize({size.width * 0.9f, size.height * 0.38f});
        return;
    }
    TipWindow* tip = TipWindow::initWithSEL(this, agree, nullptr);
    if (!tip) return;
    tip->setText(Texts::get(text));
    scene->addChild(tip, zOrder() + 1);
    ClickSound::play();
}

void OptionLayer::touchToMain() {
    unschedule("OptionLayer::touchToMain");
    confirmLeave(TEXT_OPTION_TO_MENU, windowCallback(&OptionLayer::returnToMain));
}

void OptionLayer::touchToHome() {
    unschedule("OptionLayer::touchToHome");
    confirmLeave(TEXT_OPTION_TO_BASE, windowCallback(&OptionLayer::returnToHome));
}

// The common end of both ways out, reached after the player has agreed. The flag is raised before
// anything else, so a second confirmation during the fade changes nothing.
void OptionLayer::leaveTo(int sceneType) {
    if (leaving_) return;
    leaving_ = true;
    // Only a battle on a mission above 0 has a level to mark as failed; leaving from home skips
    // this.
    if (mode_ == kFromBattle && Data::LOAD(KEY_MISSION) > 0)
        Util::umFailLevel(Util::getLevelId(Data::LOAD(KEY_MISSION)));
    // The windows go away with the old scene, so the stack is emptied before the new one takes
    // over.
    Globals::instance()->cleanWinStack();
    Director::instance().replaceScene(
        TransitionFade::create(kLeaveFade, LoadingScene::scene(static_cast<SceneType>(sceneType))));
    ClickSound::play();
}

void OptionLayer::returnToMain() {
    unschedule("OptionLayer::returnToMain");
    leaveTo(SCENE_MAIN_MENU);
}

void OptionLayer::returnToHome() {
    unschedule("OptionLayer::returnToHome");
    leaveTo(SCENE_SPACE_STATION);
}

// Puts the help window in this one's place. Help receives this window's target and close callback,
// since this window goes without running its own closeCall.
void OptionLayer::addHelp() {
    unschedule("OptionLayer::addHelp");
    Scene* scene = running();
    if (!scene) return;
    Globals* globals = Globals::instance();
    // Taken off before it is pushed again below, so the stack never lists it twice.
    globals->removeWin(this);
    if (HelpLayer* help = HelpLayer::initWithSEL(target(), nullptr, closeCallback(), kHelpDim))
        scene->addChild(help, zOrder() + 1);
    // Leaving takes this window off the stack again; the help window stays on top.
    globals->pushWin(this);
    // The call comes from a button inside this window, and the scene may hold the last reference
    // to it; this one keeps the window alive until the method returns.
    Ptr<OptionLayer> keep(this);
    removeFromParent(true);
    ClickSound::play();
}

// Only opens the question; nothing is charged until touchRestart_Agree runs.
void OptionLayer::touchRestart() {
    unschedule("OptionLayer::touchRestart");
    Scene* scene = running();
    TipWindow* tip = TipWindow::initWithSEL(this, windowCallback(&OptionLayer::touchRestart_Agree),
                                            nullptr, kRestartDim);
    if (!scene || !tip) return;
    tip->setText(Texts::get(TEXT_OPTION_RESTART));
    scene->addChild(tip, kRestartTipZ);
    tip->setTextColor(kRestartText);
    ClickSound::play();
}

void OptionLayer::touchRestart_Agree() {
    unschedule("OptionLayer::touchRestart_Agree");
    // One restart per window: a second confirmation during the fade must not pay again.
    if (leaving_) return;
    // Tested before leaving_ is raised, so a refusal leaves the window fully usable. An energy of
    // 10 is enough, 9 brings up the banner.
    if (EnergyManager::energy() < kRestartCost) {
        showNoEnergy();
        return;
    }
    leaving_ = true;
    EnergyManager::getInstance()->consumeEnergy(kRestartCost);
    const std::string level = Util::getLevelId(Data::LOAD(KEY_MISSION));
    // The restart ends the current attempt as failed and opens a new one on the same level, in
    // that order.
    Util::umFailLevel(level);
    Util::umStartLevel(level);
    Globals::instance()->cleanWinStack();
    Globals::instance()->cleanSupports();
    Director::instance().replaceScene(
        TransitionFade::create(kRestartFade, LoadingScene::scene(SCENE_BATTLE)));
}

void OptionLayer::showNoEnergy() {
    Scene* scene = running();
    if (!scene) return;
    const Size size = visibleSize();
    Label* banner = Label::create(Texts::get(TEXT_NO_ENERGY), GameFonts::kBold, 38, {},
                                  TextAlignment::Center, VerticalTextAlignment::Center);
    banner->setPosition(size.width / 2, size.height / 2);
    banner->setScaleX(1);
    banner->setScaleY(0);
    scene->addChild(banner, kBannerZ);
    banner->runAction(Sequence::create({ScaleTo::create(0.2f, 1, 1), DelayTime::create(3),
                                        ScaleTo::create(0.1f, 1, 0), RemoveSelf::create()}));
}

// Writes every text in the current language. Members the mode did not create are null and skipped,
// and the shared RETRY or HELP button gets its word from the mode.
void OptionLayer::flushLabel() {
    const std::pair<Label*, TextId> captions[] = {{musicCaption_, TEXT_OPTION_MUSIC},
                                                  {sfxCaption_, TEXT_OPTION_SFX},
                                                  {languageCaption_, TEXT_OPTION_LANGUAGE}};
    for (const auto& [label, text] : captions) {
        if (label) label->setString(Texts::get(text));
    }
    const std::pair<MenuItemSpriteEx*, TextId> buttons[] = {
        {languageItem_, TEXT_OPTION_LANGUAGE_NAME},
        {resumeItem_, TEXT_OPTION_RESUME},
        {homeItem_, TEXT_OPTION_BACK_TO_BASE},
        {retryOrHelpItem_, mode_ == kFromBattle ? TEXT_OPTION_RETRY : TEXT_OPTION_HELP},
        {mainItem_, TEXT_OPTION_MAIN_MENU}};
    for (const auto& [item, text] : buttons) {
        if (item) item->setString(Texts::get(text));
    }
}

// Saves the other language first, then relabels this window, and only then calls the base, so the
// opener's callback already reads the new language. Any language but Chinese turns into Chinese.
void OptionLayer::actionCall() {
    if (isClosing()) return;
    Data::SET_LANGUAGE(Texts::language() == LAN_CHINESE ? LAN_ENGLISH : LAN_CHINESE);
    SettingsStore::shared().flush();
    flushLabel();
    ClickSound::play();
    PopWindow::actionCall();
}

void OptionLayer::closeCall() {
    cancelStep(Step::Close);
    if (isClosing()) return;
    SettingsStore::shared().flush();
    // The buttons are cut off before the slide begins, so none can be pressed while the window
    // moves out.
    if (menu_) menu_->setEnabled(false);
    if (backItem_) backItem_->setVisible(false);
    slideContentOut(kSlideOut);
    ClickSound::play();
    PopWindow::closeCall();
}
