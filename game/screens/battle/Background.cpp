#include "game/screens/battle/Background.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/ClipOutside.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/battle/GameAi.h"
#include "game/data/Data.h"
#include "game/screens/battle/MissionLayouts.h"
#include "game/screens/battle/PlayerBagLayer.h"
#include "game/screens/battle/Tutorial.h"
#include "game/screens/battle/TutorialMask.h"
#include "game/ui/GameStyle.h"
#include "game/ui/Globals.h"
#include "game/ui/NodeTags.h"
#include "game/ui/Texts.h"
#include "game/units/Base.h"
#include "game/units/FixedEnemy.h"
#include "game/units/XTrack.h"

using namespace engine;

namespace {

constexpr float kPlayerBaseY = 230;
constexpr float kEnemyBaseBelowEnd = 85;
constexpr double kMapLength = 3.1;
constexpr double kTallMapLength = 3.11;
constexpr float kTallHeight = 1136;
constexpr int kMaps = 6;
constexpr int kGroundRepeats = 4;
constexpr float kForegroundRatio = 1.8f;
constexpr float kCraterDelay = 2.4f;
constexpr float kCraterFade = 4.6f;
constexpr double kClockTicksPerFlingUnit = 200;

// The tutorial: the wait before its first tip, the field's moves between tips,
// where the stage-2 guard stands, and the text style of every tip.
constexpr float kFirstTipDelay = 1.2f;
constexpr float kTutorialPanTime = 1.3f;
constexpr float kGuardTipY = 800;
constexpr float kTipFontSize = 24;
const Color3B kTipColour{0, 255, 255};

// z-orders under the container, and of the decoration.
constexpr int kMapZ = 0;
constexpr int kUnitZ = 99;
constexpr int kForegroundZ = 100;
constexpr int kBasesZ = 99;
constexpr int kDecorationZ = 0;
constexpr int kBaseTopZ = 2;
constexpr int kBaseBackZ = 1;
constexpr int kBackdropZ = -1;
constexpr Vec2 kPlayerBaseTopOffset{0, 165};
constexpr Vec2 kBaseBackAt{0, 5};

// Backdrop colour of maps 1..6.
constexpr std::array<Color4B, kMaps> kBackdrops{{
    {7, 24, 35, 255},
    {7, 24, 35, 255},
    {0, 47, 51, 255},
    {4, 26, 22, 255},
    {0, 26, 32, 255},
    {39, 24, 0, 255},
}};

using MapMaker = Color4B (Background::*)();
constexpr std::array<MapMaker, kMaps> kMapMakers{
    &Background::createMap_1, &Background::createMap_2, &Background::createMap_3,
    &Background::createMap_4, &Background::createMap_5, &Background::createMap_6,
};

Size window() {
    return Director::instance().designSize();
}

Node* realGuard(GameAi* director, int kind, int level) {
    return FixedEnemy::initWithCode(director, kind, level);
}

Layer* plainLayer() {
    Layer* layer = Layer::create();
    layer->setContentSize(window());
    return layer;
}

}  // namespace

Background* Background::layer() {
    return engine::autoreleasedIfInit(new Background(), [&](auto& map) { return map.init(); });
}

Background::Background() : guardMaker_(realGuard) {}

Background::~Background() = default;

Color4B Background::backdropOf(int map) {
    return kBackdrops[static_cast<size_t>(std::clamp(map, 1, kMaps) - 1)];
}

bool Background::init() {
    const Size w = window();
    setContentSize(w);
    setTouchPriority(0);
    setSwallowsTouches(true);
    mapLength_ =
        (w.height >= kTallHeight ? kTallMapLength : kMapLength) * static_cast<double>(w.height);
    buildLayers();
    buildBases();
    startPan();
    return true;
}

void Background::buildLayers() {
    container_ = ParallaxNode::create();
    addChild(container_);
    mapLayer_ = plainLayer();
    unitLayer_ = plainLayer();
    foregroundLayer_ = plainLayer();
    basesLayer_ = plainLayer();
    decorationLayer_ = plainLayer();
    container_->addChild(mapLayer_, kMapZ, {1, 1}, {0, 0});
    container_->addChild(unitLayer_, kUnitZ, {1, 1}, {0, 0});
    container_->addChild(foregroundLayer_, kForegroundZ, {kForegroundRatio, kForegroundRatio},
                         {0, 0});
    container_->addChild(basesLayer_, kBasesZ, {1, 1}, {0, 0});
    container_->addChild(decorationLayer_, kDecorationZ, {1, 1}, {0, 0});
    tracks_ = XTrack::create();
    mapLayer_->addChild(tracks_, kTrackZ);
}

void Background::buildBases() {
    const int stage = Data::LOAD(KEY_MISSION);
    const float midX = 0.5f * window().width;
    playerBase_ = Base_1::layer(stage);
    enemyBase_ = Base_2::layer(stage);
    const Vec2 playerAt{midX, kPlayerBaseY};
    const Vec2 enemyAt{midX, static_cast<float>(mapLength_ - kEnemyBaseBelowEnd)};
    if (playerBase_) {
        playerBase_->setPosition(playerAt);
        basesLayer_->addChild(playerBase_.get());
    }
    if (enemyBase_) {
        enemyBase_->setPosition(enemyAt);
        basesLayer_->addChild(enemyBase_.get());
    }
    if (Sprite* top = Sprite::createWithSpriteFrameName("base_1b.png")) {
        top->setPosition(playerAt + kPlayerBaseTopOffset);
        decorationLayer_->addChild(top, kBaseTopZ);
    }
    if (Sprite* top = Sprite::createWithSpriteFrameName("e_base_1b.png")) {
        top->setPosition(enemyAt);
        decorationLayer_->addChild(top, kBaseTopZ);
    }
    if (Sprite* back = Sprite::createWithSpriteFrameName("base_back.png")) {
        back->setAnchorPoint({0, 0});
        back->setPosition(kBaseBackAt);
        decorationLayer_->addChild(underPlate(back), kBaseBackZ);
    }
}

// The field opens on the enemy end and slides down to the player's base.
void Background::startPan() {
    container_->setPosition(0, kLowestY * window().height);
    container_->runAction(Sequence::create({
        EaseSineOut::create(MoveTo::create(kPanTime, {0, 0})),
        CallFunc::create(this, &Background::startAnmCompleted),
    }));
}

Elements* Background::playerBase() {
    return playerBase_.get();
}

Elements* Background::enemyBase() {
    return enemyBase_.get();
}

// --- scene entry and exit ---

void Background::onEnter() {
    Layer::onEnter();
    keyListener_ = Director::instance().keyDispatcher().add(
        {nullptr, [this](Vec2, float notches) { wheelTurned(notches); }});
    if (fieldBuilt_) return;  // a second entry must not lay a second set of guards
    fieldBuilt_ = true;
    const int mission = Data::LOAD(KEY_MISSION);
    const int map = MissionLayouts::mapOf(mission);
    backdrop_ = (this->*kMapMakers[static_cast<size_t>(map - 1)])();
    for (const GuardPlacement& g : MissionLayouts::drawGuards(mission))
        createFixedEnemy(g.kind, g.point);
    backdropLayer_ = BackdropLayer::create(backdrop_, window());
    addChild(backdropLayer_, kBackdropZ);
}

// The backdrop colour shows only where the ground does not reach. Where the
// ground's opaque pictures stack over the whole window, it is drawn only in
// strips along the ground's edges (the window's sides, where two pictures meet,
// an end of the field in view), wide enough to hold every pixel a renderer may
// leave uncovered when it rounds those edges: the rest would be painted over
// pixel for pixel, a whole screen of writes every frame.
BackdropLayer* BackdropLayer::create(Color4B color, Size size) {
    auto* layer = engine::makeAutoreleased<BackdropLayer>(color);
    layer->setContentSize(size);
    return layer;
}

void BackdropLayer::draw(Renderer& renderer, const RenderState& state) {
    if (!stripsOnly_) {
        ColorLayer::draw(renderer, state);
        return;
    }
    const AffineTransform& t = state.transform;
    const Color4B color{state.color.r, state.color.g, state.color.b, state.opacity};
    for (const Rect& r : strips_) {
        Vec2 corners[4] = {t.apply({r.minX(), r.minY()}), t.apply({r.maxX(), r.minY()}),
                           t.apply({r.maxX(), r.maxY()}), t.apply({r.minX(), r.maxY()})};
        renderer.fillQuad(corners, color);
    }
}

Rect Background::plateCover() const {
    return leavesOutHidden_ && coveredByPlate_ ? coveredByPlate_() : Rect{};
}

Node* Background::underPlate(Node* node) {
    ClipOutside* holder = ClipOutside::create();
    holder->setCovered([this] { return plateCover(); });
    holder->addChild(node);
    return holder;
}

void Background::visit(Renderer& renderer, const RenderState& parentState) {
    if (backdropLayer_) {
        const AffineTransform toDesign = parentState.transform * nodeToParentTransform();
        std::vector<Rect> strips;
        const bool covered = leavesOutHidden_ && isVisible() && groundStrips(toDesign, strips);
        backdropLayer_->showStripsOnly(covered, std::move(strips));
    }
    Layer::visit(renderer, parentState);
}

bool Background::groundStrips(const AffineTransform& toDesign, std::vector<Rect>& strips) const {
    if (!ground_ || !toDesign.isAxisAligned() || !backdropLayer_ ||
        backdropLayer_->position() != Vec2{0, 0} || backdropLayer_->scaleX() != 1 ||
        backdropLayer_->scaleY() != 1)
        return false;
    const Size area = backdropLayer_->contentSize();
    // From the ground up to this layer: every node shown, and where each places its child.
    AffineTransform toThis;
    for (const Node* n = ground_; n != this; n = n->parent()) {
        if (!n || !n->isVisible()) return false;
        toThis = n->nodeToParentTransform() * toThis;
    }
    struct Span {
        float minY, maxY;
    };
    std::vector<Span> spans;
    // An opaque picture drawn upright across the whole width.
    auto add = [&spans, area](const Node& piece, const AffineTransform& t) {
        const auto* sprite = dynamic_cast<const Sprite*>(&piece);
        if (!sprite || !piece.isVisible() || !sprite->texture() || !sprite->texture()->isOpaque() ||
            piece.displayedOpacity() != 255 || sprite->blendFunc() != BlendFunc::normal() ||
            !t.isAxisAligned())
            return false;
        const Vec2* c = sprite->localQuad().corners;
        const Vec2 a = t.apply(c[0]), b = t.apply(c[2]);
        if (std::min(a.x, b.x) > 0 || std::max(a.x, b.x) < area.width) return false;
        spans.push_back({std::min(a.y, b.y), std::max(a.y, b.y)});
        return true;
    };
    if (!add(*ground_, toThis)) return false;
    for (const auto& child : ground_->children()) {
        if (child) add(*child, toThis * child->nodeToParentTransform());
    }
    // Three pixels either side of an edge, whatever the scale.
    const float pixelsPerPoint = std::min(std::fabs(toDesign.a), std::fabs(toDesign.d)) *
                                 Director::instance().contentScale();
    const float margin = std::max(4.0f, 3.0f / std::max(pixelsPerPoint, 1e-3f));
    std::sort(spans.begin(), spans.end(), [](Span a, Span b) { return a.minY < b.minY; });
    auto strip = [&strips, area](float y0, float y1) {
        y0 = std::max(y0, 0.0f), y1 = std::min(y1, area.height);
        if (y1 > y0) strips.push_back({0, y0, area.width, y1 - y0});
    };
    if (spans.front().minY > 0) return false;
    float reach = spans.front().maxY;
    strip(spans.front().minY - margin, spans.front().minY + margin);
    for (size_t i = 1; i < spans.size() && reach < area.height; ++i) {
        if (spans[i].minY > reach) return false;  // a gap in view
        strip(std::min(spans[i].minY, reach) - margin, std::max(spans[i].minY, reach) + margin);
        reach = std::max(reach, spans[i].maxY);
    }
    if (reach < area.height) return false;
    strip(reach - margin, reach + margin);
    strips.push_back({0, 0, margin, area.height});
    strips.push_back({area.width - margin, 0, margin, area.height});
    return true;
}

void Background::onExit() {
    Director::instance().keyDispatcher().remove(keyListener_);
    setTouchEnabled(false);
    Layer::onExit();
}

// --- ground ---

Color4B Background::createMap_1() {
    createMap(1);
    return backdropOf(1);
}

Color4B Background::createMap_2() {
    createMap(2);
    return backdropOf(2);
}

Color4B Background::createMap_3() {
    createMap(3);
    return backdropOf(3);
}

Color4B Background::createMap_4() {
    createMap(4);
    return backdropOf(4);
}

Color4B Background::createMap_5() {
    createMap(5);
    return backdropOf(5);
}

Color4B Background::createMap_6() {
    createMap(6);
    return backdropOf(6);
}

// One picture repeated four times up the field.
void Background::createMap(int n) {
    char file[40];
    std::snprintf(file, sizeof file, "img/map/map_00%d.png", std::clamp(n, 1, kMaps));
    Sprite* first = Sprite::create(file);
    if (!first) return;
    first->setAnchorPoint({0, 0});
    first->setPosition(0, 0);
    mapLayer_->addChild(underPlate(first));
    ground_ = first;
    const float h = first->contentSize().height;
    for (int i = 1; i < kGroundRepeats; ++i) {
        Sprite* copy = Sprite::create(file);
        copy->setAnchorPoint({0, 0});
        copy->setPosition(0, h * static_cast<float>(i));
        first->addChild(copy);
    }
}

// --- guards and craters ---

GameAi* Background::director() const {
    // The director is the map's sibling; while the battle scene fades in, the
    // running scene is still the transition, so look beside the map first.
    if (parent()) {
        if (auto* ai = dynamic_cast<GameAi*>(parent()->getChildByTag(NodeTags::kGameAi))) return ai;
    }
    Scene* scene = Director::instance().runningScene();
    return scene ? dynamic_cast<GameAi*>(scene->getChildByTag(NodeTags::kGameAi)) : nullptr;
}

// Mission layouts are written at half size.
void Background::createFixedEnemy(int kind, Vec2 point) {
    if (kind < 1) kind = 1;
    Node* guard = guardMaker_ ? guardMaker_(director(), kind, kGuardLevel) : nullptr;
    if (!guard) return;
    guard->setPosition(2 * point.x, 2 * point.y);
    unitLayer_->addChild(guard);
}

void Background::makeCrater(Vec2 position, bool /*enemySide*/) {
    Sprite* crater = Sprite::create("img/crater.png");
    if (!crater) return;
    crater->setPosition(position);
    // A crater's turn is only looks, so it must not draw from the game's source.
    crater->setRotation(
        static_cast<float>(Random::visual().nextInt() * std::ldexp(1.0, -31) * 360));
    mapLayer_->addChild(crater);
    crater->runAction(Sequence::create({
        DelayTime::create(kCraterDelay),
        FadeTo::create(kCraterFade, 0),
        RemoveSelf::create(),
    }));
}

// --- the end of the opening pan ---

void Background::startAnmCompleted() {
    const bool firstSeen = Data::GET_HAVE_TUTORIAL(1);
    if (!firstSeen && !Globals::instance()->skipsFirstBattleTips()) {
        addFullMask();
        after(&Background::tutorialShow, kFirstTipDelay);
    } else if (firstSeen && Data::LOAD(KEY_MISSION) == 2 && !Data::GET_HAVE_TUTORIAL(4)) {
        // The guard warning is for a player who has fought the first battle;
        // a run that skipped its tips has not, whatever stage it starts in.
        addFullMask();
        after(&Background::tutorial_fixed, kFirstTipDelay);
    } else {
        enableDragging();
    }
}

// --- the moves the steps are made of ---

// The tips and masks go on the scene that holds the map, above everything.
Node* Background::battleScene() const {
    if (parent()) return parent();
    return Director::instance().runningScene();
}

// A step on a timer runs once: it cancels its timer first, so a tip's tap
// and the timer never both run it.
void Background::after(Step step, float seconds) {
    scheduleOnce(
        Node::methodKey(step), [this, step](float) { (this->*step)(nullptr); }, seconds);
}

void Background::cancel(Step step) {
    unschedule(Node::methodKey(step));
}

void Background::addFullMask() {
    Node* scene = battleScene();
    if (!scene) return;
    scene->removeChildByTag(kMaskTag);
    scene->addChild(TutorialMask::maskWithRange(0, 0, 0, 0), kTutorialZ, kMaskTag);
}

void Background::removeMask() {
    if (Node* scene = battleScene()) scene->removeChildByTag(kMaskTag);
}

// The boss warning is left alone: a first battle fought in a boss stage would
// otherwise lose the tip it waits on when the warning ends, or keep a tip that
// swallows every touch.
void Background::removeTip() {
    Node* scene = battleScene();
    if (!scene) return;
    std::vector<Node*> tips;
    for (const auto& child : scene->children())
        if (child->tag() == kTipTag && child.get() != bossTip_.get()) tips.push_back(child.get());
    for (Node* tip : tips) scene->removeChild(tip, true);
}

void Background::showTip(Node* tip) {
    Node* scene = battleScene();
    if (!scene || !tip) return;
    scene->addChild(tip, kTutorialZ, kTipTag);
}

void Background::moveFieldTo(float y, void (Background::*then)()) {
    container_->stopAllActions();
    container_->runAction(Sequence::create({
        EaseSineOut::create(MoveTo::create(kTutorialPanTime, {0, y})),
        CallFunc::create(this, then),
    }));
}

void Background::pauseBattle() {
    if (GameAi* ai = director()) ai->pauseGame();
}

void Background::resumeBattle() {
    if (GameAi* ai = director()) ai->resumeGame();
}

namespace {

// One tip of the map's sequences: its frame, arrow and text box.
struct MapTip {
    Vec2 at;
    Size size;
    ArrowPosType arrow;
    TextId text;
    Size textSize;
    Vec2 textAt;
};

// The first tank button, where the first battle's build tips point.
constexpr Vec2 kFirstButton{78, 72};
constexpr Size kFirstButtonFrame{90, 120};
// The enemy base's frame: as wide as the base, clear of the speed button at the right.
constexpr Size kEnemyBaseFrame{420, 92};
// The text of the ten watching seconds stands above the road's first stretch, where
// the first tanks drive in those seconds.
constexpr float kWatchTextY = 0.8f;

Tutorial* makeTip(const MapTip& t, Background* target, void (Background::*step)(Node*),
                  bool tapToContinue) {
    Tutorial* tip =
        step ? Tutorial::create(t.at, t.size, t.arrow, target, step, tapToContinue, false)
             : Tutorial::create(t.at, t.size, t.arrow, nullptr, nullptr, tapToContinue, false);
    if (!tip) return nullptr;
    tip->setString(Texts::get(t.text), t.textSize, TextAlignment::Left, GameFonts::kBold,
                   kTipFontSize, t.textAt, kTipColour);
    return tip;
}

// The build tips' frame lies on the first tank button, right under the bar's
// gold counter: the bar moves their arrow off its icon and digits.
Tutorial* clearOfCounters(Tutorial* tip, Node* scene) {
    auto* bar =
        scene ? dynamic_cast<PlayerBagLayer*>(scene->getChildByTag(NodeTags::kPlayerBag)) : nullptr;
    if (tip && bar) bar->steerArrowOffCounters(tip, bar->convertToNodeSpace({0, 0}));
    return tip;
}

// The boss warning's text, its bottom this high at every window size: above
// the bar, the cards of the tanks being built and the gold pop-up over them.
constexpr Size kBossText{560, 170};
constexpr float kBossTextBottom = 284;

// A tip that waits only for its timer ends at a tap anywhere as well.
Tutorial* timedTip(Tutorial* tip) {
    if (tip) tip->endOnAnyTap();
    return tip;
}

// A tip of text alone over the whole window: touches pass but for its top 6 points.
Tutorial* makeWindowTip(const MapTip& t, bool tapToContinue) {
    Tutorial* tip = makeTip(t, nullptr, nullptr, tapToContinue);
    if (tip) tip->hideFrameAndArrow();
    return tip;
}

}  // namespace

// --- the first battle ---

void Background::tutorialShow(Node* /*tip*/) {
    cancel(&Background::tutorialShow);
    removeMask();
    const float midX = 0.5f * window().width;
    const float b = kPlayerBaseY;
    showTip(timedTip(
        makeTip({{midX, b - 6}, {520, 92}, ARROW_TOP, TEXT_TUTORIAL_1, {520, 92}, {midX, b + 154}},
                this, &Background::tutorial2, true)));
    after(&Background::tutorial2, 5);
}

void Background::tutorial2(Node* /*tip*/) {
    cancel(&Background::tutorial2);
    removeTip();
    addFullMask();
    moveFieldTo(kLowestY * window().height, &Background::tutorial2_2);
}

void Background::tutorial2_2() {
    removeMask();
    const Size w = window();
    showTip(timedTip(makeTip({{0.5f * w.width, 0.9f * w.height},
                              kEnemyBaseFrame,
                              ARROW_BOTTOM,
                              TEXT_TUTORIAL_2,
                              {360, 100},
                              {0.5f * w.width, 0.9f * w.height - 180}},
                             this, &Background::tutorial3, true)));
    after(&Background::tutorial3, 5);
}

void Background::tutorial3(Node* /*tip*/) {
    cancel(&Background::tutorial3);
    removeTip();
    addFullMask();
    moveFieldTo(0, &Background::tutorial3_2);
}

// The battle waits here for the first order.
void Background::tutorial3_2() {
    removeMask();
    pauseBattle();
    showTip(clearOfCounters(
        makeTip(
            {kFirstButton, kFirstButtonFrame, ARROW_TOP, TEXT_TUTORIAL_3, {320, 110}, {180, 286}},
            this, &Background::tutorial4, true),
        battleScene()));
}

void Background::tutorial4(Node* /*tip*/) {
    removeTip();
    resumeBattle();
    after(&Background::tutorial4_2, 1);
    addFullMask();
}

void Background::tutorial4_2(Node* /*tip*/) {
    cancel(&Background::tutorial4_2);
    removeMask();
    showTip(clearOfCounters(
        makeTip(
            {kFirstButton, kFirstButtonFrame, ARROW_TOP, TEXT_TUTORIAL_4, {320, 155}, {180, 370}},
            this, &Background::tutorial5, true),
        battleScene()));
    pauseBattle();
}

// Ten seconds of watching: the tip's hole is empty, so no touch reaches the field;
// a tap anywhere moves on at once.
void Background::tutorial5(Node* /*tip*/) {
    removeTip();
    resumeBattle();
    after(&Background::tutorial5_2, 10);
    const Size w = window();
    Tutorial* tip = makeTip({{-20, -20},
                             {0, 0},
                             ARROW_TOP,
                             TEXT_TUTORIAL_5,
                             {440, 140},
                             {0.5f * w.width, kWatchTextY * w.height}},
                            this, &Background::tutorial5_2, true);
    if (tip) tip->hideFrameAndArrow();
    showTip(timedTip(tip));
}

void Background::tutorial5_2(Node* /*tip*/) {
    cancel(&Background::tutorial5_2);
    removeTip();
    pauseBattle();
    showTip(clearOfCounters(
        makeTip(
            {kFirstButton, kFirstButtonFrame, ARROW_TOP, TEXT_TUTORIAL_6, {400, 155}, {220, 300}},
            this, &Background::tutorial6, true),
        battleScene()));
}

void Background::tutorial6(Node* /*tip*/) {
    removeTip();
    resumeBattle();
    const Size w = window();
    showTip(makeWindowTip({{0, 0},
                           {2 * w.width, 2 * w.height},
                           ARROW_TOP,
                           TEXT_TUTORIAL_7,
                           {400, 110},
                           {0.5f * w.width, 0.6f * w.height}},
                          false));
    enableDragging();
    after(&Background::tutorial6_2, 5);
}

// The end of the first battle's tips; its flag waits for a won battle.
void Background::tutorial6_2(Node* /*tip*/) {
    cancel(&Background::tutorial6_2);
    removeTip();
}

// --- the guard warning of stage 2 ---

void Background::tutorial_fixed(Node* /*tip*/) {
    cancel(&Background::tutorial_fixed);
    removeMask();
    const float midX = 0.5f * window().width;
    showTip(timedTip(makeTip({{midX, kGuardTipY},
                              {120, 120},
                              ARROW_BOTTOM,
                              TEXT_TUTORIAL_GUARDS,
                              {380, 220},
                              {midX, 570}},
                             this, &Background::tutorial_fixed_end, true)));
    after(&Background::tutorial_fixed_end, 10);
}

void Background::tutorial_fixed_end(Node* /*tip*/) {
    cancel(&Background::tutorial_fixed_end);
    removeTip();
    enableDragging();
    Data::SET_HAVE_TUTORIAL(4, true);
    SettingsStore::shared().flush();
}

// --- the warning at the first boss; the battle goes on under it ---

// The warning sign blinks at the top of the window over the boss's way in, and
// the boss comes down from there: the text stands low on the field instead,
// just above what the bar shows, where no boss gets to in its 8 seconds.
void Background::tutorial_boos(Vec2 /*position*/) {
    if (bossTip_) return;
    const Size w = window();
    bossTip_ = makeWindowTip({{0, 0},
                              {2 * w.width, 2 * w.height},
                              ARROW_BOTTOM,
                              TEXT_TUTORIAL_BOSS,
                              kBossText,
                              {0.5f * w.width, kBossTextBottom + 0.5f * kBossText.height}},
                             false);
    showTip(bossTip_.get());
    after(&Background::tutorial_boos_end, 8);
}

void Background::tutorial_boos_end(Node* /*tip*/) {
    cancel(&Background::tutorial_boos_end);
    if (bossTip_) bossTip_->removeFromParent(true);
    bossTip_ = nullptr;
    Data::SET_HAVE_TUTORIAL(5, true);
    SettingsStore::shared().flush();
}

void Background::enableDragging() {
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

// --- dragging ---

float Background::clampedY(float y) const {
    const float lowest = kLowestY * window().height;
    if (y < lowest) return lowest;
    if (y > 0) return 0;
    return y;
}

bool Background::touchBegan(const Touch& touch) {
    container_->stopAllActions();
    touchBegin_ = touch.location;
    return touchBegin_.y > kTouchFloor * window().height;
}

void Background::touchMoved(const Touch& touch) {
    const Vec2 at = container_->position();
    const float dy = touch.location.y - touch.previousLocation.y;
    container_->setPosition(at.x, clampedY(at.y + dy));
}

void Background::wheelTurned(float notches) {
    // Only where a drag would move it: not while a tutorial holds the field.
    if (!isDragging()) return;
    container_->stopAllActions();
    const Vec2 at = container_->position();
    container_->setPosition(at.x, clampedY(at.y - notches * kWheelStep));
}

void Background::touchEnded(const Touch& touch) {
    touchEnd_ = touch.location;
    if (std::fabs(touchBegin_.y - touchEnd_.y) < kTapDistance) return;
    // Timed in the frames the touch lasted; one inside a frame counts as one
    // frame, so t is never zero.
    const double t = gesture::clockTicks(touch) / kClockTicksPerFlingUnit;
    flingTime_ = t;
    if (t >= kFlingTimeLimit) return;
    const double d = touchBegin_.y - touchEnd_.y;
    flingDistance_ = d;
    const double v = std::fabs(d) / t;
    const Vec2 at = container_->position();
    const float target = clampedY(static_cast<float>(at.y - v * d));
    container_->runAction(
        EaseExponentialOut::create(MoveTo::create(static_cast<float>(v), {at.x, target})));
}
