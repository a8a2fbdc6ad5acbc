#pragma once
// The projectiles' constant data: speeds and types by shooter, launch sounds,
// the colour tables of lasers, Light-tank blasts and Super-tank missiles, the
// Magnetic chain and the Super volley by level. Kinds and levels are 1-based;
// anything outside a table gets that table's "other" value.

#include "engine/base/Color.h"

enum class ShooterFamily { Tank, Enemy, Boss };

// Enemy projectile types.
enum EnemyBulletType { kEnemyShell = 0, kEnemyMissile = 1, kEnemyLaser = 2 };

// Points per frame.
float bulletSpeed(ShooterFamily family, int kind);
int enemyBulletType(int kind);
// Null when the shot makes no sound of its own.
const char* enemyLaunchSound(int kind);
const char* tankLaunchSound(int kind);

// Player lasers, chain lasers and enemy lasers.
engine::Color3B laserColour(int level);
// The Light tank's shell blast.
engine::Color3B lightShellColour(int level);
// The Super tank's missiles and their streaks.
engine::Color3B superMissileColour(int level);

struct ChainReach {
    float radius;  // points from the impact
    int count;     // further units struck
};
ChainReach magneticChain(int level);

// Missiles in one Super tank volley.
int superVolleySize(int level);
