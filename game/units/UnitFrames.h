#pragma once
// Sprite frame names of every unit, built from its kind (and, for tanks and
// mobile enemies, its level). A missing frame is what makes a unit's init fail,
// so these names and the generated atlases must agree.

#include <optional>
#include <string>

std::string tankBodyFrame(int kind, int level);
// The Heavy tank (kind 2) has no turret and so no gun frame.
std::optional<std::string> tankGunFrame(int kind, int level);

std::string enemyBodyFrame(int kind, int level);
std::string enemyGunFrame(int kind, int level);

std::string guardBodyFrame(int kind);
std::string guardGunFrame(int kind);

std::string bossBodyFrame(int kind);
// Bosses without this frame in the atlas aim with their whole body.
std::string bossGunFrame(int kind);
