#pragma once
// Stored counters (gems, kills, weapon counts, supports) never wrap: a sum that
// would leave the int range stops at its end, so a save holding the largest
// count stays at it instead of turning negative.

#include <climits>

constexpr int saturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}
