/*
 * Holds the constant tables for shots and the lookups that read them. The lookups go through
 * byIndex, which takes a 1-based kind or level and falls back to a given value outside the table.
 * Enemy sounds take two steps: the kind gives a projectile type, and the type picks the sound.
 * Nothing here changes at run time, so calls may come in any order.
 */
#include "game/units/BulletTables.h"

#include <array>
#include <cstddef>

namespace {

using engine::Color3B;

constexpr float kOtherSpeed = 6;
constexpr std::array<float, 6> kTankSpeeds{20, 20, 8, 14, 8, 16};
constexpr std::array<float, 10> kEnemySpeeds{14, 10, 10, 14, 6, 14, 8, 14, 14, 10};
// Differs from the enemies' row only at kind 1, which flies at 10 instead of 14.
constexpr std::array<float, 10> kBossSpeeds{10, 10, 10, 14, 6, 14, 8, 14, 14, 10};

constexpr std::array<int, 10> kEnemyTypes{kEnemyShell,   kEnemyMissile, kEnemyShell,   kEnemyLaser,
                                          kEnemyMissile, kEnemyShell,   kEnemyMissile, kEnemyShell,
                                          kEnemyLaser,   kEnemyMissile};
// Indexed by projectile type, not by kind, so the order must match EnemyBulletType and a new type
// needs an entry here.
constexpr std::array<const char*, 3> kEnemyLaunchSounds{"sound/bullet_normal.mp3",
                                                        "sound/bullet_missile_enemy_start.mp3",
                                                        "sound/bullet_light_enemy.mp3"};
// The Super tank is silent here: each missile of its volley sounds as it leaves.
constexpr std::array<const char*, 6> kTankLaunchSounds{
    "sound/bullet_normal.mp3", "sound/bullet_normal.mp3",  "sound/bullet_missile_plain_start.mp3",
    "sound/bullet_light.wav",  "sound/bullet_5_start.mp3", nullptr};

constexpr Color3B kWhite{255, 255, 255};

// clang-format off
constexpr std::array<Color3B, 15> kLaserColours{{
    {255, 255, 255}, {125, 255, 255}, {0, 255, 255}, {0, 255, 122}, {0, 255, 0},
    {125, 255, 0}, {255, 255, 0}, {255, 125, 0}, {255, 0, 0}, {255, 0, 255},
    {255, 190, 0}, {255, 255, 0}, {145, 255, 255}, {255, 0, 155}, {0, 255, 255},
}};

constexpr std::array<Color3B, 15> kLightShellColours{{
    {255, 255, 255}, {0, 215, 255}, {248, 155, 96}, {104, 186, 252}, {230, 140, 255},
    {255, 167, 51}, {195, 255, 87}, {115, 212, 255}, {122, 255, 168}, {79, 185, 233},
    {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255},
}};

constexpr std::array<Color3B, 15> kSuperMissileColours{{
    {255, 255, 255}, {125, 255, 255}, {0, 255, 255}, {0, 255, 122}, {0, 255, 0},
    {125, 255, 0}, {255, 255, 0}, {255, 125, 0}, {255, 0, 0}, {255, 0, 255},
    {160, 255, 0}, {255, 255, 0}, {210, 0, 255}, {0, 145, 255}, {0, 255, 255},
}};

// Radius and count grow up to level 11 and stay at 360 and 6 from there on, which is also what a
// level past the table gets.
constexpr std::array<ChainReach, 15> kChains{{
    {220, 2}, {240, 2}, {260, 3}, {280, 3}, {300, 4}, {310, 4}, {320, 5}, {330, 5},
    {340, 6}, {350, 6}, {360, 6}, {360, 6}, {360, 6}, {360, 6}, {360, 6},
}};
// clang-format on
constexpr ChainReach kOtherChain{360, 6};

// Grows from 2 to 6 over levels 1 to 10, then starts again at 2 for level 11 and gains one missile
// a level up to 15.
constexpr std::array<int, 15> kVolleySizes{2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 2, 3, 4, 5, 6};
constexpr int kOtherVolleySize = 2;

// T is deduced from both the table and the fallback, so the two must agree exactly; hence the
// casts at some calls. Index 0 and negatives take the fallback too.
template <class T, std::size_t N>
T byIndex(const std::array<T, N>& table, int oneBased, T other) {
    return oneBased >= 1 && oneBased <= static_cast<int>(N)
               ? table[static_cast<std::size_t>(oneBased - 1)]
               : other;
}

}  // namespace

float bulletSpeed(ShooterFamily family, int kind) {
    switch (family) {
        case ShooterFamily::Tank:
            return byIndex(kTankSpeeds, kind, kOtherSpeed);
        case ShooterFamily::Enemy:
            return byIndex(kEnemySpeeds, kind, kOtherSpeed);
        case ShooterFamily::Boss:
            return byIndex(kBossSpeeds, kind, kOtherSpeed);
    }
    // Reached only by a value that is none of the enumerators.
    return kOtherSpeed;
}

int enemyBulletType(int kind) {
    return byIndex(kEnemyTypes, kind, static_cast<int>(kEnemyShell));
}

const char* enemyLaunchSound(int kind) {
    // Needs no range check, as the type is one of the three in the table even for an unknown kind.
    // Kind 4 gives type 2, the third sound.
    return kEnemyLaunchSounds[static_cast<std::size_t>(enemyBulletType(kind))];
}

const char* tankLaunchSound(int kind) {
    // Null stands both for the silent kind 6 and for a kind outside 1 to 6.
    return byIndex(kTankLaunchSounds, kind, static_cast<const char*>(nullptr));
}

engine::Color3B laserColour(int level) {
    return byIndex(kLaserColours, level, kWhite);
}

engine::Color3B lightShellColour(int level) {
    return byIndex(kLightShellColours, level, kWhite);
}

engine::Color3B superMissileColour(int level) {
    return byIndex(kSuperMissileColours, level, kWhite);
}

ChainReach magneticChain(int level) {
    return byIndex(kChains, level, kOtherChain);
}

int superVolleySize(int level) {
    return byIndex(kVolleySizes, level, kOtherVolleySize);
}
