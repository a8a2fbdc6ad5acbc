#pragma once
// How each kind fires, by kind and level: the projectiles of one shot with
// their offsets, pushes and turns, the timed shots that follow (Light tank
// bursts, the kind-3 boss, the kind-11 guard), and how the table attack is
// shared among them. Tanks, enemies, guards and bosses read their row when
// they enter the field (the share) and when they fire.

#include <array>
#include <initializer_list>

// One projectile: `createBullet(offsetX, pushed, push, kick)`, then turned
// `turn` degrees from the shooter's rotation (0 leaves it as fired).
struct Shot {
    int offsetX = 0;
    float push = 1;
    bool pushed = true;
    float turn = 0;
    bool kick = true;
};

// Attack per projectile: trunc(attack × times), then integer division by `over`.
struct AttackShare {
    double times = 1;
    int over = 1;
    constexpr int apply(int attack) const { return static_cast<int>(attack * times) / over; }
};

// Shots on a repeating timer: repeat + 1 runs, `interval` seconds apart, the
// first one interval after the shot.
struct Burst {
    float interval = 0;
    unsigned repeat = 0;
    int count = 0;
    std::array<Shot, 2> shots{};
};

struct FirePattern {
    int firstLevel = 1;
    int lastLevel = 15;
    // Projectiles fired at once; 0 with no burst is the ordinary single shot.
    int count = 0;
    std::array<Shot, 5> shots{};
    AttackShare share;
    Burst burst;
    // The kind-5 boss fires without checking the range itself.
    bool rangeTest = true;
    // The Missile tank's two missiles, leaping to opposite sides.
    bool mirroredPair = false;

    constexpr bool single() const { return count == 0 && burst.count == 0 && !mirroredPair; }
};

enum class PatternFamily { Tank, Enemy, Guard, Boss };

// The row of `kind` at `level`; kinds and levels without one fire singly with
// their whole attack.
const FirePattern& firePattern(PatternFamily family, int kind, int level);
// The same row found by walking the table; the quick lookup above must agree.
const FirePattern& firePatternByWalk(PatternFamily family, int kind, int level);
