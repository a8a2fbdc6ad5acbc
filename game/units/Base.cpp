/*
 * Gives both headquarters their life, body, damage display and fall. `layer` loads the frame and
 * looks up the life for the stage, and `onEnter` builds the visible body from two mirrored halves.
 * From then on `setLife` drives the rest: it lowers the life, tells the HUD, adds smoke and fire
 * as thresholds are passed and, at zero, starts a repeating run of explosions and ends the battle.
 * The explosions go on until the node leaves its scene.
 */
#include "game/units/Base.h"

#include <algorithm>
#include <array>

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/units/BattleSound.h"
#include "game/units/Explode.h"
#include "game/units/UnitDirector.h"

namespace {

constexpr std::array<int, 50> kPlayerLife{
    600,    1000,   2000,   3500,   5000,   7000,   10000,  15000,  23000,  32000,
    43000,  53000,  63000,  73000,  83000,  93000,  100000, 110000, 120000, 130000,
    140000, 150000, 160000, 170000, 180000, 190000, 200000, 210000, 220000, 230000,
    250000, 270000, 290000, 310000, 330000, 350000, 370000, 390000, 410000, 430000,
    460000, 490000, 520000, 550000, 570000, 600000, 640000, 660000, 690000, 720000};
// The same as the player's table through stage 11 and higher from stage 12 on, where it has 55000
// against 53000.
constexpr std::array<int, 50> kEnemyLife{
    600,    1000,    2000,    3500,    5000,    7000,    10000,   15000,   23000,   32000,
    43000,  55000,   67000,   79000,   91000,   105000,  120000,  140000,  170000,  200000,
    230000, 250000,  270000,  300000,  330000,  360000,  400000,  440000,  470000,  500000,
    530000, 560000,  600000,  640000,  680000,  720000,  760000,  800000,  850000,  900000,
    950000, 1000000, 1050000, 1100000, 1150000, 1200000, 1250000, 1300000, 1350000, 1400000};

constexpr float kPlayerHalfY = 82;
// Where the explosions of a fall land around the headquarters.
constexpr float kFallSpreadX = 160;
constexpr float kFallSpreadY = 30;
// Where damage shows on each headquarters' body, in the base's own coordinates (the
// body is twice the frame's width, centred on it): smoke first, then fire, then all.
constexpr std::array<engine::Vec2, 3> kPlayerBreaches{{{-10, 122}, {150, 108}, {70, 138}}};
constexpr std::array<engine::Vec2, 3> kEnemyBreaches{{{-20, 196}, {180, 168}, {85, 214}}};
constexpr engine::Color3B kWreck{92, 84, 80};

// Entry 0 belongs to stage 1. A stage out of range takes the nearest end: stage 0 reads 600 from
// either table, stage 60 reads 720000 for the player and 1400000 for the enemy.
int lifeAt(const std::array<int, 50>& table, int stage) {
    return table[static_cast<size_t>(std::clamp(stage, 1, 50) - 1)];
}

template <class B>
B* makeBase(bool enemySide, int stage) {
    return engine::autoreleasedIfInit(new B(),
                                      [&](auto& b) { return b.initBase(enemySide, stage); });
}

}  // namespace

int Base::playerLifeFor(int stage) {
    return lifeAt(kPlayerLife, stage);
}

int Base::enemyLifeFor(int stage) {
    return lifeAt(kEnemyLife, stage);
}

bool Base::initBase(bool enemySide, int stage) {
    if (!setSpriteFrame(enemySide ? "e_base_1a.png" : "base_1a.png")) return false;
    // The base's own frame is hidden because the halves draw the body; it still supplies
    // `contentSize()` and the frame the halves are made from.
    setOpacity(0);
    enemy = enemySide;
    life = maxLife = enemySide ? enemyLifeFor(stage) : playerLifeFor(stage);
    hudSide = enemySide ? 0 : 1;
    return true;
}

void Base::addHalves(const Halves& halves) {
    const engine::Size size = contentSize();
    const engine::Vec2 at{size.width * 0.5f, halves.y < 0 ? size.height * 0.5f : halves.y};
    // Both callers anchor the halves on their right edge at the frame's centre, so the flip of -1
    // swings the second one over to the right. With a frame 100 wide they meet at x 50 and cover
    // -50 to 150.
    for (float flip : {1.0f, -1.0f}) {
        engine::Sprite* half = engine::Sprite::createWithSpriteFrame(spriteFrame());
        if (!half) return;
        half->setAnchorPoint(halves.anchor);
        half->setPosition(at);
        half->setScaleX(flip);
        addChild(half);
        halves_.push_back(half);
    }
}

void Base::setLife(int damage, bool /*raw*/) {
    // Hits after the fall stop here, so the sound, the explosion timer and `endGame` are started
    // once.
    if (dead) return;
    life -= damage;
    if (director) director->view().showStationLife(hudSide, maxLife, life);
    showDamage();
    if (life > 0) return;
    dead = true;
    playBattleEffect("sound/base_fall.wav");
    bombAnm();
    schedule(&Base::fallTick, kFallInterval);
    if (director) director->endGame();
}

void Base::addEmitter(const char* file, engine::Vec2 at, float scale) {
    engine::Ptr<engine::ParticleSystem> p = engine::ParticleSystem::create(file);
    if (!p) return;
    p->setPosition(at);
    p->setScale(scale);
    addChild(p.get(), 2);
}

void Base::showDamage() {
    // Multiplying instead of dividing keeps the thirds exact. With a `maxLife` of 600, 401 left is
    // stage 0, 400 is stage 1, 200 is stage 2 and 0 is stage 3.
    const int stage = life <= 0 ? 3 : life * 3 <= maxLife ? 2 : life * 3 <= maxLife * 2 ? 1 : 0;
    const auto& spots = enemy ? kEnemyBreaches : kPlayerBreaches;
    // One heavy hit may pass several stages, and the skipped ones are still drawn: from intact
    // straight to zero runs cases 1, 2 and 3. `damageShown_` keeps a stage from being added twice.
    for (int next = damageShown_ + 1; next <= stage; ++next) {
        switch (next) {
            case 1:
                addEmitter("plist/base_smoke.plist", spots[0], 1);
                break;
            case 2:
                addEmitter("plist/base_fire.plist", spots[1], 1);
                addEmitter("plist/base_smoke.plist", spots[1], 1.2f);
                break;
            default:
                addEmitter("plist/base_fire.plist", spots[0], 1.4f);
                addEmitter("plist/base_fire.plist", spots[2], 1.6f);
                addEmitter("plist/base_smoke.plist", spots[2], 2);
                for (engine::Sprite* half : halves_) half->setColor(kWreck);
        }
    }
    damageShown_ = std::max(damageShown_, stage);
}

void Base::fallTick(float /*dt*/) {
    bombAnm();
}

void Base::bombAnm() {
    if (!director) return;
    Explode* e = Explode::explodeWithName("explode_C", 20, director, false);
    if (!e || !parent()) return;
    // Drawn from the visual source, so the explosions do not shift the numbers the battle's play
    // draws.
    auto& random = director->visualRandom();
    e->setPosition(position().x + static_cast<float>(random.range(-kFallSpreadX, kFallSpreadX)),
                   position().y + static_cast<float>(random.range(-kFallSpreadY, kFallSpreadY)));
    e->setScale(static_cast<float>(1 + random.range(0, 0.79999995)));
    parent()->addChild(e);
    // A second, smaller blast over the body layers the fall; it belongs to the
    // headquarters' own drawing, not to the explosions the battle places around it.
    const engine::Size size = contentSize();
    if (Explode* under = Explode::explodeWithName("explode_B", 16, director, false)) {
        // As a child, this blast is placed in the base's own coordinates; the first one is placed
        // around `position()` in the parent's.
        under->setPosition(
            size.width * 0.5f + static_cast<float>(random.range(-kFallSpreadX, kFallSpreadX)),
            size.height * (enemy ? 0.8f : 0.55f) +
                static_cast<float>(random.range(-kFallSpreadY, kFallSpreadY)));
        under->setScale(static_cast<float>(0.8 + random.range(0, 0.6)));
        addChild(under, 3);
    }
}

void Base::onExit() {
    // The fall timer has no end of its own, so leaving the scene is what stops it.
    unschedule(&Base::fallTick);
    Elements::onExit();
}

Base_1* Base_1::layer(int stage) {
    return makeBase<Base_1>(false, stage);
}

void Base_1::onEnter() {
    addHalves({{1, 0}, kPlayerHalfY});
    Base::onEnter();
}

Base_2* Base_2::layer(int stage) {
    return makeBase<Base_2>(true, stage);
}

void Base_2::onEnter() {
    addHalves({{1, 0.35f}, -1});
    Base::onEnter();
}
