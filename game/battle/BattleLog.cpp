/*
 * Keeps the finished reports and at most one running battle in a single shared state. The running
 * director is a plain pointer that is read when a summary is taken, so it must be alive when it is
 * left, when another battle starts over it and when all() is called.
 */
#include "game/battle/BattleLog.h"

#include "game/battle/GameAi.h"

namespace {

struct Log {
    std::vector<BattleReport> finished;
    const GameAi* running = nullptr;
    std::function<int()> gold;
};

Log& log() {
    static Log instance;
    return instance;
}

BattleReport summary() {
    // Needs a running battle, which both callers check first; without a gold reader the gold is 0.
    return reportOf(*log().running, log().gold ? log().gold() : 0);
}

}  // namespace

void BattleLog::battleStarted(GameAi* director, std::function<int()> gold) {
    if (log().running) battleLeft(log().running);
    log().running = director;
    log().gold = std::move(gold);
}

void BattleLog::battleLeft(const GameAi* director) {
    if (!director || director != log().running) return;
    log().finished.push_back(summary());
    log().running = nullptr;
    log().gold = nullptr;
}

std::vector<BattleReport> BattleLog::all() {
    std::vector<BattleReport> reports = log().finished;
    if (log().running) reports.push_back(summary());
    return reports;
}

void BattleLog::clear() {
    log() = Log{};
}
