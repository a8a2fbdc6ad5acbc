/*
 * Shows a banner for a newly earned medal that slides in from the right, stays a while, slides
 * back out and removes itself. The quoted name has to be set before initNewMedal, which builds the
 * labels from it, places the banner at its hidden spot and sets the timer. onEnter then finds a
 * free height among the banners under the same parent and starts the slide; timeOver and anmEnd
 * finish the run. `award` is the way in for callers without a holder: it records the medal and
 * puts the banner on the running scene.
 */
#include "game/screens/battle/NewMedalTip.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"
#include "game/battle/BattleSetup.h"
#include "game/battle/MedalAward.h"
#include "game/battle/MedalTable.h"
#include "game/data/Data.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Texts.h"

using namespace engine;

namespace {

constexpr Color3B kCaptionColour{50, 50, 50};
constexpr Color3B kNameColour{110, 45, 0};
constexpr Size kTextBox{400, 28};
// Small enough that the name's descenders stay clear of a result title below.
constexpr float kNameSize = 21;
// Leaves room for the two quote marks, with one byte to spare.
constexpr size_t kMaxNameBytes = NewMedalTip::kNameBuffer - 3;

Size window() {
    return Director::instance().designSize();
}

// Cut to the buffer on a character boundary, so a long Chinese name never
// ends in half a character.
std::string fitted(const std::string& name) {
    if (name.size() <= kMaxNameBytes) return name;
    // name[end] is the first byte cut off. While it is a UTF-8 continuation byte the cut falls
    // inside a character, so it moves back to that character's lead byte. If the limit were 10,
    // three-byte characters would be cut at 9, keeping three whole ones.
    size_t end = kMaxNameBytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end);
}

float hiddenX(const Node& banner) {
    return window().width * 0.9f + banner.contentSize().width;
}

}  // namespace

NewMedalTip* NewMedalTip::newMedalWithName(const std::string& name) {
    auto* tip = makeAutoreleased<NewMedalTip>();
    std::string& quoted = tip->quoted_;
    quoted.reserve(kNameBuffer);
    quoted.push_back('"');
    quoted.append(fitted(name));
    quoted.push_back('"');
    return tip->initNewMedal() ? tip : nullptr;
}

float NewMedalTip::shownX() {
    return window().width * 0.52f;
}

bool NewMedalTip::initNewMedal() {
    Texture* box = TextureCache::instance().addImage(kBoxImage);
    // Without its box image there is no banner: newMedalWithName returns null, and callers have to
    // test for it.
    if (!box) return false;
    setTexture(box);
    const Size size = contentSize();
    loadMedalAtlas();
    if (Sprite* icon = Sprite::createWithSpriteFrameName("icon_medal.png")) {
        icon->setPosition(0, size.height / 2);
        addChild(icon);
    }
    Label* caption = Label::create(Texts::get(TEXT_MEDAL_NEW), GameFonts::kBold, 20, kTextBox,
                                   TextAlignment::Left, VerticalTextAlignment::Center);
    caption->setColor(kCaptionColour);
    caption->setPosition(0.53f * size.width, size.height / 2 - 1);
    addChild(caption);
    Label* name = Label::create(quoted_, GameFonts::kBold, kNameSize, kTextBox,
                                TextAlignment::Center, VerticalTextAlignment::Center);
    name->setColor(kNameColour);
    name->setPosition(caption->position().x + window().width * 0.085f, caption->position().y);
    addChild(name);
    // Needs the texture set above, because hiddenX adds the banner's own width.
    setPosition(hiddenX(*this), window().height * kHeightShare);
    scheduleOnce(
        "NewMedalTip::timeOver", [this](float) { timeOver(); }, kShowTime);
    return true;
}

void NewMedalTip::onEnter() {
    Sprite::onEnter();
    // Banners stack with the ones beside them (on the scene, or on a panel).
    if (Node* holder = parent()) {
        // kTag marks the newest banner. It is looked up before this one takes the tag, and the
        // older one is retagged so the next arrival finds this one and goes a further kStackStep
        // below.
        if (Node* older = holder->getChildByTag(kTag); older && older != this) {
            older->setTag(kOlderTag);
            setPosition(position().x, older->position().y - kStackStep);
        }
    }
    setTag(kTag);
    runAction(EaseExponentialOut::create(MoveTo::create(kSlideTime, {shownX(), position().y})));
}

void NewMedalTip::timeOver() {
    // Drops the pending timer and any slide still running, so that a single movement controls the
    // banner on its way out.
    unschedule("NewMedalTip::timeOver");
    stopAllActions();
    runAction(Sequence::create(
        {EaseExponentialIn::create(MoveTo::create(kSlideTime, {hiddenX(*this), position().y})),
         CallFunc::create([this] { anmEnd(); })}));
}

void NewMedalTip::anmEnd() {
    removeFromParent(true);
}

void NewMedalTip::onExit() {
    // Banners that are still up hold the image themselves.
    TextureCache::instance().removeTextureForName(kBoxImage);
    Sprite::onExit();
}

NewMedalTip* NewMedalTip::banner(int id) {
    return newMedalWithName(MedalTable::name(id));
}

void NewMedalTip::award(int id) {
    // A false result means no banner is shown. The award comes before the scene check, so it does
    // not depend on there being a scene to show it on.
    if (!awardMedal(id, Data::standard())) return;
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    if (NewMedalTip* tip = banner(id)) scene->addChild(tip, kNewMedalTipZ);
}
