#pragma once
// The unit families as they are drawn: how many kinds and levels each has, the
// sprite frame name of every body and gun, and which units carry no gun frame
// of their own. The game asks for frames by these names and the asset
// generator draws them under the same names, so both read this one table.
// It needs nothing but the standard library: the generator includes it too.

#include <optional>
#include <string>
#include <string_view>

constexpr int kTankKinds = 6;
constexpr int kTankLevels = 15;

constexpr int kEnemyKinds = 10;
constexpr int kEnemyLevels = 10;

// Guard kinds the map places (the stat table carries two more rows).
constexpr int kGuardKinds = 11;

constexpr int kBossKinds = 10;

// Guards and bosses have no level of their own: they fight, and fire, at these.
constexpr int kGuardLevel = 10;
constexpr int kBossLevel = 10;

constexpr int kBombKinds = 3;  // 1 Super bomb, 2 Laser shooter, 3 Magnetic vortex
constexpr int kBombLevels = 10;

// The Heavy tank's gun is part of its hull: it has no turret to turn.
constexpr int kHeavyTankKind = 2;
constexpr bool tankHasGun(int kind) {
    return kind != kHeavyTankKind;
}

// The laser bosses' emitter is built into the hull; the whole machine turns to aim.
constexpr bool bossHasGun(int kind) {
    return kind != 4 && kind != 9;
}

namespace unit_art_detail {
inline std::string frameName(const char* prefix, int a) {
    return prefix + std::to_string(a) + ".png";
}
inline std::string frameName(const char* prefix, int a, int b) {
    return prefix + std::to_string(a) + "_" + std::to_string(b) + ".png";
}
}  // namespace unit_art_detail

inline std::string tankBodyFrame(int kind, int level) {
    return unit_art_detail::frameName("t_", kind, level);
}
inline std::optional<std::string> tankGunFrame(int kind, int level) {
    if (!tankHasGun(kind)) return std::nullopt;
    return unit_art_detail::frameName("c_", kind, level);
}

inline std::string enemyBodyFrame(int kind, int level) {
    return unit_art_detail::frameName("e_", kind, level);
}
inline std::string enemyGunFrame(int kind, int level) {
    return unit_art_detail::frameName("b_", kind, level);
}

inline std::string guardBodyFrame(int kind) {
    return unit_art_detail::frameName("fixed_enemy_", kind);
}
inline std::string guardGunFrame(int kind) {
    return "fixed_enemy_" + std::to_string(kind) + "_gun.png";
}

inline std::string bossBodyFrame(int kind) {
    return unit_art_detail::frameName("boss_e_", kind);
}
inline std::optional<std::string> bossGunFrame(int kind) {
    if (!bossHasGun(kind)) return std::nullopt;
    return unit_art_detail::frameName("boss_b_", kind);
}

// A shot's frame, by its shooter: `side` "p" for the player's tanks, "e" for
// enemies and guards, "b" for bosses. Every shot fired names its frame, so it
// is put together without a format string.
inline std::string shotFrame(std::string_view side, int kind, int level) {
    std::string name;
    name.reserve(side.size() + 32);
    name.append(side)
        .append("_bullet_")
        .append(std::to_string(kind))
        .append("_")
        .append(std::to_string(level))
        .append(".png");
    return name;
}

inline std::string bombFrame(int kind, int level) {
    return unit_art_detail::frameName("bomb_", kind, level);
}
// The halves the Laser shooter opens into: 'A' the left, 'B' the right.
inline std::string bombHalfFrame(int kind, int level, char half) {
    return "bomb_" + std::to_string(kind) + "_" + std::to_string(level) + "_" + half + ".png";
}
