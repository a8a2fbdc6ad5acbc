#include "game/units/Bullets.h"

#include <array>
#include <cstdio>

#include "engine/base/Random.h"
#include "game/battle/GameAi.h"
#include "game/units/BattleSound.h"
#include "game/units/Elements.h"
#include "game/units/Explode.h"
#include "game/units/Move.h"

namespace {

constexpr float kOtherSpeed = 6;
constexpr std::array<float, 6> kTankSpeeds{20, 20, 8, 14, 8, 16};
constexpr std::array<float, 10> kEnemySpeeds{14, 10, 10, 14, 6, 14, 8, 14, 14, 10};
constexpr std::array<float, 10> kBossSpeeds{10, 10, 10, 14, 6, 14, 8, 14, 14, 10};
constexpr std::array<int, 10> kEnemyTypes{0, 1, 0, 2, 1, 0, 1, 0, 2, 1};

constexpr const char* kEnemyLaunchSounds[] = {"sound/bullet_normal.mp3",
                                              "sound/bullet_missile_enemy_start.mp3",
                                              "sound/bullet_light_enemy.mp3"};
constexpr const char* kTankLaunchSounds[] = {
    "sound/bullet_normal.mp3", "sound/bullet_normal.mp3",  "sound/bullet_missile_plain_start.mp3",
    "sound/bullet_light.wav",  "sound/bullet_5_start.mp3", nullptr};

template <size_t N>
float byKind(const std::array<float, N>& table, int kind) {
    return kind >= 1 && kind <= static_cast<int>(N) ? table[static_cast<size_t>(kind - 1)]
                                                    : kOtherSpeed;
}

void playLaunchSound(const Elements& shooter) {
    if (shooter.enemy) {
        playBattleEffect(kEnemyLaunchSounds[Bullets::enemyTypeFor(shooter.kind)]);
    } else if (shooter.kind >= 1 && shooter.kind <= 6) {
        if (const char* s = kTankLaunchSounds[shooter.kind - 1]) playBattleEffect(s);
    }
}

}  // namespace

float Bullets::speedFor(const Elements& s) {
    if (!s.enemy) return byKind(kTankSpeeds, s.kind);
    return s.boss ? byKind(kBossSpeeds, s.kind) : byKind(kEnemySpeeds, s.kind);
}

int Bullets::enemyTypeFor(int kind) {
    return kind >= 1 && kind <= 10 ? kEnemyTypes[static_cast<size_t>(kind - 1)] : 0;
}

Bullets* Bullets::initWithCodeAndLv(Elements* shooter, Elements* target) {
    if (!shooter || !target) return nullptr;
    // Every kind flies the shared shell until the kinds' own projectiles arrive.
    auto* b = new Bullets();
    b->type = shooter->enemy ? enemyTypeFor(shooter->kind) : 0;
    playLaunchSound(*shooter);
    if (!b->initWithTarget(shooter, target)) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

bool Bullets::initWithTarget(Elements* s, Elements* t) {
    char name[64];
    std::snprintf(name, sizeof name, "%s_bullet_%d_%d.png", s->sidePrefix.c_str(), s->kind,
                  s->level);
    // Check the frame before joining the list, so a failed shot leaves nothing behind.
    if (!setSpriteFrame(name)) return false;
    imageName = name;
    shooter = s;
    target = t;
    destination = t->position();
    defaultTarget = s->defaultTarget;
    opposingList = s->opposingList;
    director = s->director;
    kind = s->kind;
    level = s->level;
    attackPower = s->attackPower;
    enemy = s->enemy;
    speed = speedFor(*s);
    if (director) director->bulletList.add(this);
    scheduleUpdate();
    return true;
}

void Bullets::onEnter() {
    engine::Sprite::onEnter();
    origin = position();
}

void Bullets::onExit() {
    if (director) director->bulletList.remove(this);
    engine::Sprite::onExit();
}

void Bullets::update(float /*dt*/) {
    const double r = engine::Random::game().range(10, 28);
    if ((destination - position()).lengthSquared() > r * r) {
        track();
        return;
    }
    engine::Ptr<Bullets> keep(this);
    unscheduleUpdate();
    bomb();
    hurt();
    die();
}

void Bullets::track() {
    Move::Track(this, destination, speed, 0);
}

void Bullets::hurt() {
    const engine::Vec2 p = position();
    const bool pushes = enemy || kind != 2;  // the Heavy tank's shell never pushes
    if (opposingList) {
        for (const auto& unit : opposingList->snapshot()) {
            if (unit->dead || (unit->position() - p).lengthSquared() >= kSplashRadiusSq) continue;
            unit->setLife(attackPower, false);
            if (pushes) unit->hitAnm(origin, 1.0f);
        }
    }
    if (defaultTarget && !defaultTarget->dead &&
        (defaultTarget->position() - p).lengthSquared() < kSplashRadiusSq) {
        defaultTarget->setLife(attackPower, false);
    }
}

void Bullets::bomb() {
    Explode* e = Explode::explodeWithName("explode_A", 16, director, true);
    if (!e) return;
    e->setScale(0.4f + 0.04f * static_cast<float>(level));
    e->setPosition(position());
    if (parent()) parent()->addChild(e);
}

void Bullets::die() {
    engine::Ptr<Bullets> keep(this);
    if (director) director->bulletList.remove(this);
    removeFromParent(true);
}
