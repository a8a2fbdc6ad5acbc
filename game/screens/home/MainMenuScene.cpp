/*
 * Builds the title screen in a single pass in init and then lets actions carry it: the splash
 * breaks up, the logo fades in and floats, and the buttons unfold in a chain. Save data and audio
 * are set up midway through static helpers that need no title object. The four buttons, their
 * texts and their handlers are tied together by index alone. A tap either replaces the scene or
 * lays a window over the running one, and the window stack in Globals decides whether the back key
 * belongs to this layer.
 */
#include "game/screens/home/MainMenuScene.h"

#include "engine/action/Actions.h"
#include "engine/action/TileFadeOut.h"
#include "engine/core/Director.h"
#include "engine/platform/Audio.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "game/data/Data.h"
#include "game/data/SaveSetup.h"
#include "game/screens/battle/OptionLayer.h"
#include "game/screens/home/AppShell.h"
#include "game/shell/AllValue.h"
#include "game/shell/LoadingScene.h"
#include "game/ui/AboutLayer.h"
#include "game/ui/ClickSound.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Globals.h"
#include "game/ui/HelpLayer.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/QuitGameTip.h"
#include "game/ui/Texts.h"
#include "game/ui/Util.h"

// Static, so it outlives any one title: the first onEnter clears it, and later title screens skip
// the ad.
bool MainMenuScene::adSwitch = true;

namespace {

using engine::Vec2;

// Used for both preloading and drawing, so the picture decoded ahead is the one addSplash asks
// for.
const char* splashImage() {
    return AllValue::tallScreen() ? "Default-568h@2x.png" : "Default@2x.png";
}

constexpr const char* kAtlases[] = {
    "img/allBt.plist", "img/icons.plist",     "img/tanks.plist",
    "img/bombs.plist", "img/playerBag.plist",
};
// Entry 0 is the track startAudio loops; the others are just preloaded there.
constexpr const char* kMusic[] = {
    "sound/music_main.mp3",
    "sound/music_home.mp3",
    "sound/music_battle.mp3",
};
// The index order is shared with kHandlers in addButtons and with buttons_, so a new or moved
// entry has to change in all three.
constexpr TextId kButtonTexts[] = {TEXT_PLAY, TEXT_HELP, TEXT_OPTIONS, TEXT_ABOUT};

constexpr engine::Color3B kLabelNormal{210, 195, 165};
constexpr engine::Color3B kLabelSelected = Palette::kSky;

constexpr float kSplashFade = 0.8f;
constexpr int kSplashTiles = 45;
constexpr float kLoadingSize = 26;
constexpr float kLoadingDown = 0.82f;  // of the height, from the top
constexpr engine::Color3B kLoadingColour{200, 200, 200};
constexpr float kLogoFade = 0.8f;
constexpr float kLogoFloat = 3.0f;
constexpr int kParticlesZ = 9;
constexpr float kButtonsWait = 0.6f;
constexpr float kButtonUnfold = 0.2f;

engine::Size design() {
    return engine::Director::instance().designSize();
}

void addCentred(engine::Node* parent, const char* file, int zOrder = 0) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) return;
    sprite->setPosition(design().width / 2, design().height / 2);
    parent->addChild(sprite, zOrder);
}

}  // namespace

// The scene is returned even when the title could not be built; it is then empty.
engine::Scene* MainMenuScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->setName("MainMenuScene");
    if (MainMenuScene* title = layer()) scene->addChild(title, 0, kTag);
    return scene;
}

MainMenuScene* MainMenuScene::layer() {
    auto* title = engine::makeAutoreleased<MainMenuScene>();
    return title->init() ? title : nullptr;
}

void MainMenuScene::initializeGameData() {
    SaveSetup::writeNewGameDefaults(Util::getDateTime());
}

// The order matters: images are preloaded before the first sprite needs one, and both the atlases
// and the save set-up come before addButtons, which builds from frame names and reads texts in the
// language prepareSave has applied.
bool MainMenuScene::init() {
    setName("MainMenuScene");
    preloadImages();
    addSplash();
    loadAtlases();
    addBackgrounds();
    setUpStart();
    addButtons();
    addLogo();
    runAction(engine::Sequence::create({engine::DelayTime::create(kButtonsWait),
                                        engine::CallFunc::create([this] { unfoldButton(0); })}));
    addParticles();
    return true;
}

void MainMenuScene::addSplash() {
    engine::Sprite* splash = engine::Sprite::create(splashImage());
    if (!splash) return;
    splash->setPosition(design().width / 2, design().height / 2);
    // Drawn above the logo (z 5) and the buttons (z 10), which are built underneath while it still
    // covers them. Afterwards it is hidden, not removed, so it stays a child.
    addChild(splash, 100);
    splash->runAction(engine::Sequence::create(
        {engine::TileFadeOut::create(kSplashFade, kSplashTiles, kSplashTiles),
         engine::Hide::create()}));
    // The picture has no words: its line is a label, in the player's language.
    engine::Label* loading =
        engine::Label::create(Texts::get(TEXT_SPLASH_LOADING), GameFonts::kBold, kLoadingSize);
    loading->setColor(kLoadingColour);
    // Heights count from the bottom, hence 1 - 0.82: on a 960-high design the line sits at about
    // 173.
    loading->setPosition(design().width / 2, (1 - kLoadingDown) * design().height);
    addChild(loading, 101);
    loading->runAction(
        engine::Sequence::create({engine::FadeOut::create(kSplashFade), engine::Hide::create()}));
}

// The title's images are decoded side by side before the first of them is
// needed: start-up is mostly inflating PNGs.
void MainMenuScene::preloadImages() {
    std::vector<std::string> images = {splashImage(), "img/mainBackground.png", "logo_quarn.png",
                                       "img/logo.png"};
    // Same condition as in addBackgrounds, so the extra picture is decoded only where it is drawn.
    if (AllValue::tallScreen()) images.push_back("img/mainBackground_bg.png");
    for (const char* atlas : kAtlases) {
        images.push_back(engine::SpriteFrameCache::textureFileOf(atlas));
    }
    engine::TextureCache::instance().preload(images);
}

void MainMenuScene::loadAtlases() {
    for (const char* atlas : kAtlases) {
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(atlas);
    }
}

void MainMenuScene::addBackgrounds() {
    if (AllValue::tallScreen()) addCentred(this, "img/mainBackground_bg.png");
    addCentred(this, "img/mainBackground.png");
    if (engine::Sprite* maker = engine::Sprite::create("logo_quarn.png")) {
        maker->setAnchorPoint({0, 0});
        maker->setPosition(4, 5);
        addChild(maker);
    }
}

// Save first, audio second: startAudio reads the volumes from the save, which has to be prepared
// by then. The flush comes last so that it follows the writes of the set-up.
void MainMenuScene::setUpStart() {
    prepareSave();
    startAudio();
    engine::SettingsStore::shared().flush();
}

void MainMenuScene::prepareSave() {
    // Asked before prepareAtStart runs, so the answer describes the save as it was found, not what
    // the set-up may have put into it.
    const bool languageSaved = SaveSetup::holds(KEY_LANGUAGE);
    SaveSetup::Start start = SaveSetup::prepareAtStart(Util::getDateTime());
    AppShell::applyStartLanguage(start, languageSaved);
}

void MainMenuScene::startAudio() {
    engine::Audio& audio = engine::Audio::shared();
    for (const char* music : kMusic) audio.preloadMusic(music);
    // Volumes are saved as percentages: 70 becomes 0.7.
    float musicVolume = Data::LOAD(KEY_MUSIC_VOLUME) * 0.01f;
    audio.setMusicVolume(musicVolume);
    if (musicVolume <= 0) {
        audio.pauseMusic();
    } else if (!audio.isMusicPlaying()) {
        audio.resumeMusic();
    }
    audio.setEffectsVolume(Data::LOAD(KEY_SFX_VOLUME) * 0.01f);
    audio.preloadEffect(ClickSound::kFile);
    if (musicVolume > 0) audio.playMusic(kMusic[0], true);
}

void MainMenuScene::addButtons() {
    using Handler = void (MainMenuScene::*)(engine::Node*);
    constexpr Handler kHandlers[] = {&MainMenuScene::touchBattle, &MainMenuScene::touchHelp,
                                     &MainMenuScene::touchOption, &MainMenuScene::touchAbout};
    const float step = design().height >= 1136 ? 105 : 95;
    // On a 960-high design the first button is placed at 403 and the next ones 95 lower each: 308,
    // 213, 118. The menu's own offset of -30 then brings them to 373, 278, 183 and 88.
    Vec2 at{design().width / 2, design().height * 0.42f};
    menu_ = engine::Menu::create();
    for (size_t i = 0; i < buttons_.size(); ++i) {
        MenuItemSpriteEx* item = MenuItemSpriteEx::itemWithFrameName(
            "bt_main_0.png", "bt_main_1.png", "bt_main_4.png", Texts::get(kButtonTexts[i]),
            kLabelNormal, kLabelSelected, kLabelSelected, {300, 40}, engine::TextAlignment::Center,
            GameFonts::kBold, 36, MenuItemSpriteEx::bind(this, kHandlers[i]));
        buttons_[i] = item;
        // A button that could not be made leaves a null slot and no gap on screen, because the
        // position only moves on for a real one. Code that walks buttons_ has to check for null.
        if (!item) continue;
        item->setPosition(at);
        // Folded flat until unfoldButton reaches it, so a button the chain never gets to would
        // stay invisible.
        item->setScaleY(0);
        item->setTextScale(0.9f, 1.0f);
        menu_->addChild(item);
        at.y -= step;
    }
    menu_->setPosition(0, -30);
    addChild(menu_, 10);
}

void MainMenuScene::addLogo() {
    logo_ = engine::Sprite::create("img/logo.png");
    if (!logo_) return;
    logo_->setPosition(design().width / 2, design().height * 0.85f);
    logo_->setOpacity(0);
    addChild(logo_, 5);
    // Floating starts from the end of the fade, when the logo still stands at 0.85 of the height.
    // floatLogo returns to that same height, so the loop has no jump.
    logo_->runAction(
        engine::Sequence::create({engine::FadeIn::create(kLogoFade),
                                  engine::CallFunc::create(this, &MainMenuScene::floatLogo)}));
}

void MainMenuScene::floatLogo() {
    const float x = design().width / 2;
    logo_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveTo::create(kLogoFloat, {x, design().height * 0.83f}),
         engine::MoveTo::create(kLogoFloat, {x, design().height * 0.85f})})));
}

// Each call animates one button and has its end callback start the next; an index past the array
// ends the chain. With the 0.6 s wait and 0.2 s per button, the fourth is open after about 1.4 s.
// The final vertical scale is 0.82, not 1.
void MainMenuScene::unfoldButton(int index) {
    if (index >= static_cast<int>(buttons_.size())) return;
    MenuItemSpriteEx* item = buttons_[index];
    // A null slot is passed over at once, otherwise the buttons after it would never unfold.
    if (!item) {
        unfoldButton(index + 1);
        return;
    }
    item->runAction(engine::Sequence::create(
        {engine::EaseSineIn::create(engine::ScaleTo::create(kButtonUnfold, 1.0f, 0.82f)),
         engine::CallFunc::create([this, index] { unfoldButton(index + 1); })}));
}

void MainMenuScene::addParticles() {
    engine::ParticleSystem* glow = engine::ParticleSystem::create("plist/main_effect2.plist");
    if (!glow) return;
    glow->setPosition(design().width / 2, design().height / 2);
    glow->setScale(2.0f);
    // Just under the buttons (z 10), so the sparkles never draw over their text.
    addChild(glow, kParticlesZ);
}

void MainMenuScene::flushLabel() {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i]) buttons_[i]->setString(Texts::get(kButtonTexts[i]));
    }
}

// Only choice 0 leaves the app; any other answer keeps the title as it is.
void MainMenuScene::onQuitGame(int choice) {
    if (choice == 0) Util::exitApp();
}

void MainMenuScene::touchBattle(engine::Node*) {
    ClickSound::play();
    // onEnter pushed this layer and onExit does not pop it, so the stack is emptied before the
    // scene changes.
    Globals::instance()->cleanWinStack();
    engine::Director::instance().replaceScene(
        engine::TransitionFade::create(0.3f, LoadingScene::scene(SCENE_SPACE_STATION)));
}

void MainMenuScene::touchHelp(engine::Node*) {
    ClickSound::play();
    if (HelpLayer* help = HelpLayer::initWithSEL(nullptr, nullptr, nullptr)) {
        // Added to the running scene, not to this layer, so the window is a sibling of the title.
        engine::Director::instance().runningScene()->addChild(help);
    }
}

void MainMenuScene::touchOption(engine::Node*) {
    ClickSound::play();
    // The options window relabels the buttons through flushLabel.
    if (OptionLayer* options = OptionLayer::initWithSEL(
            this, windowCallback(&MainMenuScene::flushLabel), nullptr, {0, 0, 0, 255})) {
        options->setMode(OptionLayer::kFromTitle);
        engine::Director::instance().runningScene()->addChild(options);
    }
}

void MainMenuScene::touchAbout(engine::Node*) {
    ClickSound::play();
    if (AboutLayer* about = AboutLayer::initWithSEL(nullptr, nullptr, nullptr)) {
        engine::Director::instance().runningScene()->addChild(about);
    }
}

void MainMenuScene::onEnter() {
    engine::Layer::onEnter();
    setBackKeyEnabled(true);
    Globals::instance()->pushWin(this);
    if (adSwitch) {
        Util::showAd();
        adSwitch = false;
    }
}

void MainMenuScene::onExit() {
    setBackKeyEnabled(false);
    engine::Audio::shared().stopMusic();
    Util::closeAd();
    engine::Layer::onExit();
}

void MainMenuScene::backKeyPressed() {
    // Another window on top of the stack gets the key instead.
    if (Globals::instance()->topWin() != this) return;
    // The confirmation is looked up by its tag, so a second press does not stack another one.
    if (getChildByTag(kQuitTipTag)) return;
    // The confirmation answers through onQuitGame.
    QuitGameTip::create(this, this, quitCallback(&MainMenuScene::onQuitGame), kQuitTipTag,
                        kQuitTipTag);
    ClickSound::play();
}
