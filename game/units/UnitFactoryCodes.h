#pragma once
// Which class each unit factory builds for a code. Codes inside a family's
// range pick that kind's own class (`Plain_3`, `Enemy_7`, ...); the rest fall
// back as the game always has: tanks, enemies and bosses to the family's plain
// base class, guards to `E_Fixed_1` still carrying the code it was given.

// The plain base class of a family (`Plains`, `Enemys`, `Boos`).
constexpr int kBaseClass = 0;

struct FactoryCodes {
    int first;     // first code with a class of its own
    int last;      // last code with a class of its own
    int fallback;  // class for any other code: kBaseClass or a kind
};

constexpr FactoryCodes kTankFactoryCodes{1, 6, kBaseClass};
constexpr FactoryCodes kEnemyFactoryCodes{1, 10, kBaseClass};
constexpr FactoryCodes kGuardFactoryCodes{1, 11, 1};
constexpr FactoryCodes kBossFactoryCodes{1, 10, kBaseClass};

// The kind whose class the factory builds for `code` (1 means `Plain_1`,
// `Enemy_1`, `E_Fixed_1` or `Boos_1`), or kBaseClass for the plain class.
constexpr int factoryClassFor(const FactoryCodes& codes, int code) {
    return code >= codes.first && code <= codes.last ? code : codes.fallback;
}

constexpr int tankClassFor(int code) {
    return factoryClassFor(kTankFactoryCodes, code);
}
constexpr int enemyClassFor(int code) {
    return factoryClassFor(kEnemyFactoryCodes, code);
}
constexpr int guardClassFor(int code) {
    return factoryClassFor(kGuardFactoryCodes, code);
}
constexpr int bossClassFor(int code) {
    return factoryClassFor(kBossFactoryCodes, code);
}
