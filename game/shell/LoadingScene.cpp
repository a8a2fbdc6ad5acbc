/*
 * Puts up a backdrop, logo, bar and tip, then lets the bar's percentage drive the change of scene.
 * The logo's fade-in ends in startLoading, which resets the one-shot flags and turns on update;
 * update then purges the caches, builds the target and hands it to the director as the bar passes
 * each threshold. The target is held in target_ from the build until the handover. The bar must
 * exist before the logo's action fires, since update reads it without a check.
 */
#include "game/shell/LoadingScene.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "game/shell/SceneBuilders.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Texts.h"

namespace {

constexpr const char* kLogo = "img/logo.png";
constexpr const char* kBarEmpty = "img/loading_bar_a.png";
constexpr const char* kBarFull = "img/loading_bar_b.png";
constexpr uint8_t kBoxOpacity = 150;
constexpr float kLogoFade = 0.3f;
constexpr float kFadeToTarget = 0.4f;

engine::Size design() {
    return engine::Director::instance().designSize();
}

}  // namespace

LoadingScene* LoadingScene::scene(SceneType type) {
    auto* loading = engine::makeAutoreleased<LoadingScene>();
    return loading->init(type) ? loading : nullptr;
}

int LoadingScene::tipNumber(double r) {
    // r = 0.5 gives 0.5 * 11 + 1 = 6.5, so tip 6. The clamp matters for a draw of exactly 1, which
    // would give 12.
    return std::clamp(static_cast<int>(r * kTips + 1), 1, kTips);
}

bool LoadingScene::init(SceneType type) {
    setName("LoadingScene");
    type_ = type;
    addBackdrop();
    addLogo();
    addBar();
    addTip();
    return true;
}

void LoadingScene::addBackdrop() {
    addChild(engine::ColorLayer::create({0, 0, 0, 255}));
    const float middle = design().height / 2;
    if (engine::Sprite* left = engine::Sprite::create("img/medal_box.png")) {
        left->setAnchorPoint({0, 0.5f});
        left->setPosition(0, middle);
        left->setOpacity(kBoxOpacity);
        addChild(left);
    }
    if (engine::Sprite* right = engine::Sprite::create("img/medal_box.png")) {
        // The same picture serves both edges: mirrored, and anchored on its right side.
        right->setFlippedX(true);
        right->setAnchorPoint({1, 0.5f});
        right->setPosition(design().width, middle);
        right->setOpacity(kBoxOpacity);
        addChild(right);
    }
}

void LoadingScene::addLogo() {
    // One callback for both paths below, so loading starts after the same 0.3 s with or without
    // the logo.
    auto start = engine::CallFunc::create(this, &LoadingScene::startLoading);
    engine::Sprite* logo = engine::Sprite::create(kLogo);
    if (!logo) {
        // The bar still has to run when the picture is missing.
        runAction(engine::Sequence::create({engine::DelayTime::create(kLogoFade), start}));
        return;
    }
    logo->setScale(0.6f);
    logo->setPosition(design().width / 2, design().height * 0.6f);
    logo->setOpacity(0);
    addChild(logo);
    logo->runAction(engine::Sequence::create({engine::FadeIn::create(kLogoFade), start}));
}

void LoadingScene::addBar() {
    const engine::Vec2 at{design().width / 2, design().height * 0.45f};
    if (engine::Sprite* empty = engine::Sprite::create(kBarEmpty)) {
        empty->setPosition(at);
        addChild(empty);
    }
    engine::Sprite* full = engine::Sprite::create(kBarFull);
    // Without its picture the bar is invisible but still counts.
    bar_ = engine::ProgressTimer::create(full ? full : engine::Sprite::create());
    bar_->setType(engine::ProgressTimer::Type::Bar);
    // The midpoint on the left edge and a change rate in x alone make the bar grow from left to
    // right at full height.
    bar_->setMidpoint({0, 0.5f});
    bar_->setBarChangeRate({1, 0});
    bar_->setPercentage(0);
    bar_->setPosition(at);
    addChild(bar_);
}

void LoadingScene::addTip() {
    int n = tipNumber(engine::Random::visual().uniform());
    // Relies on the tip ids being consecutive: tip 1 is the first id itself, hence the - 1.
    auto tip = static_cast<TextId>(TEXT_LOADING_TIP_1 + n - 1);
    engine::Label* label =
        engine::Label::create(Texts::get(tip), GameFonts::kBold, 26, {design().width * 0.9f, 200},
                              engine::TextAlignment::Center, engine::VerticalTextAlignment::Center);
    label->setColor({190, 190, 190});
    label->setPosition(design().width / 2, design().height * 0.3f);
    addChild(label);
}

void LoadingScene::startLoading() {
    purged_ = false;
    built_ = false;
    scheduleUpdate();
}

void LoadingScene::update(float) {
    // Read before this frame's step, and the thresholds are strict. From 0 in steps of 5, the
    // purge comes at 40, the build at 70 and the handover at 100, so the steps fall in separate
    // frames.
    const float p = bar_->percentage();
    if (!purged_ && p > kPurgeAbove) {
        // Must come before the build: run afterwards, it would empty the caches of what the new
        // scene had just loaded.
        engine::SpriteFrameCache::instance().removeAllSpriteFrames();
        engine::TextureCache::instance().removeAllTextures();
        purged_ = true;
    } else if (!built_ && p > kBuildAbove) {
        // The owning pointer keeps the new scene alive over the frames until the bar is full, as
        // nothing else here holds it.
        target_ = build(type_);
        built_ = true;
    }
    if (p > kDoneAbove) {
        // Stops the updates first, so the handover happens once even though this scene stays on
        // screen during the fade.
        unscheduleUpdate();
        // Null when the type has no builder; no transition starts and this scene stays up.
        if (target_) {
            engine::Director::instance().replaceScene(
                engine::TransitionFade::create(kFadeToTarget, target_.get()));
        }
        // The director has the transition by now, so this scene gives up its own hold on the
        // target.
        target_.reset();
        return;
    }
    bar_->setPercentage(p + kStep);
}

engine::Scene* LoadingScene::build(SceneType type) {
    return SceneBuilders::build(type);
}

void LoadingScene::onExit() {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    for (const char* name : {kLogo, kBarEmpty, kBarFull}) frames.removeSpriteFrameByName(name);
    engine::Scene::onExit();
}
