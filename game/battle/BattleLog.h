#pragma once
// Every battle of a run, for the run's report: the battle scene announces its
// director when it is built and hands in its summary when it is left; the
// report asks at the end for all of them, the one still running included.

#include <functional>
#include <vector>

#include "game/battle/BattleSetup.h"

class GameAi;

class BattleLog {
  public:
    // `gold` reads the build bar's gold when the summary is taken.
    static void battleStarted(GameAi* director, std::function<int()> gold);
    // Takes the summary of `director` if it is the battle being logged.
    static void battleLeft(const GameAi* director);
    static std::vector<BattleReport> all();
    static void clear();
};
