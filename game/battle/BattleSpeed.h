#pragma once
// How fast a battle runs: 1, 2 or 4 fixed steps per shown frame, never a
// longer step, so a battle is the same at every speed. Each battle starts at
// the run's speed (1x unless the command line chose one for the whole run);
// the HUD's speed button and the F key cycle 1x, 2x, 4x. While the battle is
// held (paused by any window, or decided) it runs one step a frame, so the
// windows over it move at their own pace.

class BattleSpeed {
  public:
    static constexpr int kSpeeds[] = {1, 2, 4};

    // 1, 2 or 4 for every battle of the run; anything else starts each at 1x.
    static void setRunSpeed(int speed);
    static int runSpeed();
    static bool isSpeed(int speed);

    BattleSpeed() : chosen_(runSpeed()) {}
    int chosen() const { return chosen_; }
    // 1x -> 2x -> 4x -> 1x.
    void cycle();
    int stepsPerFrame(bool held) const { return held ? 1 : chosen_; }

  private:
    static int& runSpeedSetting();

    int chosen_;
};
