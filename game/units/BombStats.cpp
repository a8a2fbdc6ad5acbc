#include "game/units/BombStats.h"

#include <array>
#include <cstddef>

namespace {

constexpr int kKinds = 3;
constexpr int kLevels = 10;
using Table = std::array<std::array<float, kLevels>, kKinds>;

constexpr Table kDamage{{
    {500, 800, 1500, 2800, 5000, 7500, 10000, 13000, 15000, 18000},
    {10, 15, 20, 25, 31, 37, 45, 52, 60, 70},
    {999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999},
}};

constexpr Table kDuration{{
    {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
    {7.5f, 9.5f, 11.5f, 13.5f, 15.5f, 17.5f, 19.5f, 21.5f, 23.5f, 25.0f},
    {3.6f, 4.0f, 4.4f, 5.0f, 5.5f, 6.0f, 6.5f, 7.0f, 7.0f, 7.0f},
}};

constexpr int kBlastBase = 140;
constexpr int kBlastStep = 10;
constexpr int kBandBase = 70;
constexpr int kBandStep = 2;

float lookUp(const Table& table, int kind, int level) {
    if (kind < 1 || kind > kKinds || level < 1 || level > kLevels) return 0;
    return table[static_cast<size_t>(kind - 1)][static_cast<size_t>(level - 1)];
}

}  // namespace

float bombDamage(int kind, int level) {
    return lookUp(kDamage, kind, level);
}

float bombDuration(int kind, int level) {
    return lookUp(kDuration, kind, level);
}

int bombBlastRadius(int level) {
    return kBlastBase + kBlastStep * level;
}

int bombLaserBand(int level) {
    return kBandBase + kBandStep * (level - 1);
}
