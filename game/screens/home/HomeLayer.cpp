/*
 * Brings the home screen in from above the top edge and takes it out again when another screen
 * opens. init puts the moving parts at their hidden places and starts the slide; the menu is
 * disabled until addLight runs, once the roof has landed, and again from the start of hideHome.
 * Medals and missions are added to the running scene, after which hideHome moves the parts out and
 * homeHidden removes this layer. The options open over the home, which stays. Parts whose pictures
 * failed to load are null and are skipped.
 */
#include "game/screens/home/HomeLayer.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/battle/MedalTable.h"
#include "game/data/Data.h"
#include "game/screens/battle/OptionLayer.h"
#include "game/screens/battle/PlayerBagLayer.h"
#include "game/screens/home/Medal.h"
#include "game/screens/home/MissionLayer.h"
#include "game/shell/AllValue.h"
#include "game/ui/ClickSound.h"
#include "game/ui/GameStyle.h"
#include "game/ui/MenuItemSpriteEx.h"
#include "game/ui/Texts.h"

namespace {

using engine::Vec2;

constexpr engine::Color3B kLabelNormal = Palette::kSand;
constexpr engine::Color3B kLabelSelected = Palette::kSky;
constexpr float kSlideIn = 0.3f;
constexpr float kLightUp = 0.4f;
constexpr float kHide = 0.2f;
constexpr int kOptionsZ = 99;

engine::Size design() {
    return engine::Director::instance().designSize();
}

// Coming in, a part slows down as it arrives; going out, it starts slowly and speeds up. The casts
// give both branches the one type that the conditional needs.
engine::FiniteTimeAction* slide(engine::FiniteTimeAction* move, bool in) {
    return in ? static_cast<engine::FiniteTimeAction*>(engine::EaseSineOut::create(move))
              : static_cast<engine::FiniteTimeAction*>(engine::EaseSineIn::create(move));
}

MenuItemSpriteEx* textButton(TextId text, engine::MenuCallback callback) {
    return MenuItemSpriteEx::itemWithFrameName(
        "btA_0.png", "btA_1.png", "btA_1.png", Texts::get(text), kLabelNormal, kLabelSelected,
        kLabelSelected, {200, 40}, engine::TextAlignment::Center, GameFonts::kBold, 32,
        std::move(callback));
}

}  // namespace

// The layer is autoreleased, so the caller has to add it to a parent to keep it.
HomeLayer* HomeLayer::layer() {
    auto* home = engine::makeAutoreleased<HomeLayer>();
    return home->init() ? home : nullptr;
}

bool HomeLayer::init() {
    setName("HomeLayer");
    // The order matters: the places come first because the parts are set at them, and the menu
    // comes before the medal check, which hangs a badge on its item. slideIn is last because it
    // starts actions on all of these and may call addLight at once.
    computePlaces();
    addRoof();
    addFire();
    addMenu();
    addLightSprite();
    checkNewMedal();
    slideIn();
    return true;
}

void HomeLayer::computePlaces() {
    const float w = design().width;
    const float h = design().height;
    // Each pair holds the hidden place, above the top edge, and then the shown one. On a design of
    // 640 x 960 the options button waits at (320, 1062) and comes to rest at (320, 910).
    roofPlace_ = {{w / 2, h + 100}, {w / 2, h}};
    firePlace_ = {{w / 2, h + 36}, {w / 2, h - 50}};
    optionPlace_ = {{w / 2, h + 102}, {w / 2, h - 50}};
    medalPlace_ = {{w * 0.2f, h + 102}, {w * 0.2f, h - 50}};
    battlePlace_ = {{w * 0.8f, h + 102}, {w * 0.8f, h - 50}};
}

void HomeLayer::addRoof() {
    roof_ = engine::Sprite::createWithSpriteFrameName("dingjia.png");
    if (!roof_) return;
    roof_->setAnchorPoint({1, 1});
    roof_->setPosition(roofPlace_.hidden);
    addChild(roof_, 0);
    // The mirrored half hangs off the right edge, so the two meet at the centre.
    if (engine::Sprite* other = engine::Sprite::createWithSpriteFrameName("dingjia.png")) {
        other->setFlippedX(true);
        // With its position left at zero, an anchor of -1 shifts the copy right by its own width,
        // so its left edge meets the roof's right edge. As a child of the roof it follows every
        // move without an action of its own.
        other->setAnchorPoint({-1, 0});
        roof_->addChild(other);
    }
}

void HomeLayer::addFire() {
    fire_ = engine::ParticleSystem::create("plist/home_fire.plist");
    if (!fire_) return;
    fire_->setPosition(firePlace_.hidden);
    // Stays unseen until addLight, which shows it and moves it into place.
    fire_->setVisible(false);
    addChild(fire_, 10);
}

void HomeLayer::addMenu() {
    menu_ = engine::Menu::create();
    medalItem_ =
        textButton(TEXT_HOME_MEDAL, MenuItemSpriteEx::bind(this, &HomeLayer::initMedalFromHome));
    battleItem_ =
        textButton(TEXT_HOME_BATTLE, MenuItemSpriteEx::bind(this, &HomeLayer::initMissionFromHome));
    engine::Sprite* optionNormal = engine::Sprite::createWithSpriteFrameName("option_0.png");
    engine::Sprite* optionPressed = engine::Sprite::createWithSpriteFrameName("option_1.png");
    if (optionNormal) {
        optionItem_ = engine::MenuItemSprite::create(
            optionNormal, optionPressed, nullptr,
            [this](engine::Node* sender) { addOptionFromeHome(sender); });
        // Widens the touch area to the set minimum where the picture is smaller.
        if (optionItem_) optionItem_->setMinimumHitSize(TouchTargets::kMinimum);
    }
    const std::pair<engine::MenuItem*, Vec2> items[] = {{medalItem_, medalPlace_.hidden},
                                                        {battleItem_, battlePlace_.hidden},
                                                        {optionItem_, optionPlace_.hidden}};
    for (const auto& [item, at] : items) {
        if (!item) continue;
        item->setPosition(at);
        menu_->addChild(item);
    }
    // With the menu at the origin, the items' places are plain layer coordinates.
    menu_->setPosition(0, 0);
    // Taps do nothing while the buttons are still moving; addLight turns the menu on.
    menu_->setEnabled(false);
    addChild(menu_, 2);
}

void HomeLayer::addLightSprite() {
    light_ = engine::Sprite::createWithSpriteFrameName("light.png");
    if (!light_) return;
    light_->setPosition(design().width / 2,
                        design().height * (AllValue::tallScreen() ? 0.62f : 0.57f));
    light_->setScale(4.0f);
    light_->setVisible(false);
    addChild(light_, 0);
}

void HomeLayer::checkNewMedal() {
    // Looked up once for each layer, so the badge reflects the medals as they stood when this home
    // screen was built.
    if (MedalTable::anyBonusPending(Data::standard())) addNewMedalIcon();
}

void HomeLayer::addNewMedalIcon() {
    // The tag keeps a second call from stacking another badge on the button.
    if (!medalItem_ || medalItem_->getChildByTag(kNewMedalTag)) return;
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(Texts::newBadgeFrame());
    if (!icon) return;
    const engine::Size size = medalItem_->contentSize();
    // Fractions of the button's size put the badge near its upper right corner: on a button of 200
    // x 80 that is (188, 64).
    icon->setPosition(0.94f * size.width, 0.8f * size.height);
    medalItem_->addChild(icon, 0, kNewMedalTag);
}

void HomeLayer::slideIn() {
    // addLight hangs on the end of the roof's move because it also enables the menu. Without a
    // roof it is called directly, or the buttons would stay dead.
    if (roof_) {
        roof_->runAction(engine::Sequence::create(
            {slide(engine::MoveTo::create(kSlideIn, roofPlace_.shown), true),
             engine::CallFunc::create([this] { addLight(this); })}));
    } else {
        addLight(this);
    }
    const std::pair<engine::Node*, Vec2> items[] = {{medalItem_, medalPlace_.shown},
                                                    {battleItem_, battlePlace_.shown},
                                                    {optionItem_, optionPlace_.shown}};
    for (const auto& [item, at] : items) {
        if (item) item->runAction(slide(engine::MoveTo::create(kSlideIn, at), true));
    }
}

void HomeLayer::addLight(engine::Node*) {
    menu_->setEnabled(true);
    if (light_) {
        light_->setVisible(true);
        // FadeIn needs a clear start, or the light would flash at full strength first.
        light_->setOpacity(0);
        light_->runAction(engine::FadeIn::create(kLightUp));
    }
    if (fire_) {
        fire_->setVisible(true);
        fire_->runAction(engine::MoveTo::create(kLightUp, firePlace_.shown));
    }
}

PlayerBagLayer* HomeLayer::buildBar(engine::Node* parent) {
    return parent ? dynamic_cast<PlayerBagLayer*>(parent->getChildByTag(PlayerBagLayer::kTag))
                  : nullptr;
}

void HomeLayer::onEnter() {
    // The bar is a sibling found through the parent, so the layer must be added to the scene that
    // holds it. Without one, bag_ is null and the home works on its own.
    bag_ = buildBar(parent());
    if (bag_) bag_->toFull();
    engine::Layer::onEnter();
}

void HomeLayer::initMissionFromHome(engine::Node*) {
    engine::Scene* scene = engine::Director::instance().runningScene();
    MissionLayer* mission = MissionLayer::layer();
    // Checked before anything is changed, so a failure here leaves the home on screen and its menu
    // working.
    if (!scene || !mission) return;
    PlayerBagLayer* bag = buildBar(scene);
    // One below the bar, so that the bar stays in front of the new screen: a bar at 5 puts it at
    // 4. Without a bar it goes to 0.
    scene->addChild(mission, bag ? bag->zOrder() - 1 : 0);
    // Disables the menu at once, so a second tap during the slide cannot open another screen.
    hideHome();
    if (bag) bag->toHalf();
    ClickSound::play();
}

void HomeLayer::initMedalFromHome(engine::Node*) {
    engine::Scene* scene = engine::Director::instance().runningScene();
    Medal* medal = Medal::initWithSEL(this, nullptr, nullptr, {0, 0, 0, 0});
    // Without a scene or a window the home stays as it is; the click is heard either way.
    if (scene && medal) {
        PlayerBagLayer* bag = buildBar(scene);
        scene->addChild(medal, bag ? bag->zOrder() - 1 : 0);
        hideHome();
        if (bag) bag->toHalf();
    }
    ClickSound::play();
}

void HomeLayer::addOptionFromeHome(engine::Node*) {
    engine::Scene* scene = engine::Director::instance().runningScene();
    // flushLabel goes along as a callback so that the home, still there behind the options, can
    // take over a changed language.
    if (OptionLayer* options =
            OptionLayer::initWithSEL(this, windowCallback(&HomeLayer::flushLabel), nullptr)) {
        options->setMode(OptionLayer::kFromHome);
        // Added to the scene and not to this layer, so the order counts against the bar and the
        // backdrop.
        if (scene) scene->addChild(options, kOptionsZ);
    }
    ClickSound::play();
}

void HomeLayer::hideHome() {
    menu_->setEnabled(false);
    if (light_) light_->runAction(engine::FadeOut::create(kHide));
    if (fire_) fire_->runAction(engine::MoveTo::create(kHide, firePlace_.hidden));
    const std::pair<engine::Node*, Vec2> parts[] = {{battleItem_, battlePlace_.hidden},
                                                    {medalItem_, medalPlace_.hidden},
                                                    {roof_, roofPlace_.hidden}};
    for (const auto& [part, at] : parts) {
        if (part) part->runAction(slide(engine::MoveTo::create(kHide, at), false));
    }
    // Removing the layer is the last step of a single sequence, the options button's. The other
    // parts take the same 0.2 seconds, so they are out of sight by then.
    engine::FiniteTimeAction* last = engine::CallFunc::create([this] { homeHidden(this); });
    if (optionItem_) {
        optionItem_->runAction(engine::Sequence::create(
            {slide(engine::MoveTo::create(kHide, optionPlace_.hidden), false), last}));
    } else {
        // With no options button the layer itself waits the same time; otherwise it would never be
        // removed.
        runAction(engine::Sequence::create({engine::DelayTime::create(kHide), last}));
    }
}

void HomeLayer::homeHidden(engine::Node*) {
    // The parent may hold the last reference to the layer, so no member is to be used after this.
    removeFromParent(true);
}

void HomeLayer::flushLabel() {
    // The buttons were given their text when built and need it set again after a change of
    // language. The options button shows only a picture, so it is left alone.
    if (medalItem_) medalItem_->setString(Texts::get(TEXT_HOME_MEDAL));
    if (battleItem_) battleItem_->setString(Texts::get(TEXT_HOME_BATTLE));
    if (PlayerBagLayer* bag = buildBar(parent())) bag->flushLabel();
}
