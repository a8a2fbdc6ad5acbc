/*
 * Builds each name by putting the kind, and the level for tanks and mobile enemies, into a fixed
 * pattern. Numbers are neither padded nor range-checked, so a code outside the tables still yields
 * a name.
 */
#include "game/units/UnitFrames.h"

#include <cstdio>

#include "game/units/UnitKinds.h"

namespace {

// snprintf cuts the text at 63 characters, and the patterns used here stay below that for any
// 32-bit number.
std::string format(const char* pattern, int a) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a);
    return text;
}

std::string format(const char* pattern, int a, int b) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

}  // namespace

std::string tankBodyFrame(int kind, int level) {
    // Kind 3 at level 12 gives t_3_12.png.
    return format("t_%d_%d.png", kind, level);
}

std::optional<std::string> tankGunFrame(int kind, int level) {
    if (kind == static_cast<int>(TankKind::Heavy)) return std::nullopt;
    return format("c_%d_%d.png", kind, level);
}

std::string enemyBodyFrame(int kind, int level) {
    return format("e_%d_%d.png", kind, level);
}
std::string enemyGunFrame(int kind, int level) {
    return format("b_%d_%d.png", kind, level);
}

std::string guardBodyFrame(int kind) {
    return format("fixed_enemy_%d.png", kind);
}
std::string guardGunFrame(int kind) {
    return format("fixed_enemy_%d_gun.png", kind);
}

std::string bossBodyFrame(int kind) {
    return format("boss_e_%d.png", kind);
}
std::string bossGunFrame(int kind) {
    return format("boss_b_%d.png", kind);
}
