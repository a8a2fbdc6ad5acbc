#pragma once
// Process-wide registry the screens share: the window stack that decides which
// open window gets the back key, the battle-running flag, the fire-support
// inventory (written through to the save store) and the frame names of tanks
// and special weapons. Created on first use and never destroyed.

#include <array>
#include <deque>
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Node;
class Sprite;
struct Size;
}  // namespace engine

struct SupportConfig {
    int count = 0;
};

class Globals : public engine::Ref {
  public:
    static Globals* instance();

    // --- window stack: the last opened window is on top and retained there ---
    void pushWin(engine::Node* node);
    void popWin();
    // Takes a window off wherever it is, so one closing beneath a newer one
    // leaves the newer one on top.
    void removeWin(engine::Node* node);
    engine::Node* topWin() const;
    void cleanWinStack();
    int winCount() const { return static_cast<int>(windows_.size()); }

    // --- battle flag ---
    bool isGameRunning() const { return gameRunning_; }
    void setGameRunning(bool running) { gameRunning_ = running; }
    // Set for a run that jumps straight into a later stage: a player who got
    // there has played a first battle, so its guided tips are left out (the
    // save is not touched; only this run).
    bool skipsFirstBattleTips() const { return skipFirstBattleTips_; }
    void setSkipsFirstBattleTips(bool skip) { skipFirstBattleTips_ = skip; }

    // --- fire supports: 0 super tank, 1 missile barrage, 2 freeze ---
    bool loadSupports();
    bool addSupportBy(int index, unsigned n);
    bool subSupportBy(int index, unsigned n);
    void cleanSupports() { supportsLoaded_ = false; }
    bool supportsLoaded() const { return supportsLoaded_; }
    int supportCount(int index) const;

    // --- frame names ---
    static std::string getPlainName(int kind, int level);
    static std::string getPlainCannon(int kind, int level);
    static std::string getBombFile(int kind, int level);
    // The tank of that kind and level as one sprite: the body with its cannon
    // (tag 1) at its centre, shrunk to fit `maximum` when both its sides are
    // above 0. Null when the body's frame is missing. Not yet in any parent.
    static engine::Sprite* getPlainIcon(int kind, int level, const engine::Size& maximum);
    static constexpr int kCannonTag = 1;

  private:
    Globals() = default;
    static bool validSupport(int index) { return index >= 0 && index < 3; }
    static void storeSupport(int index, int count);

    std::deque<engine::Node*> windows_;
    bool gameRunning_ = false;
    bool skipFirstBattleTips_ = false;
    bool supportsLoaded_ = false;
    std::array<SupportConfig, 3> supports_{};
};
