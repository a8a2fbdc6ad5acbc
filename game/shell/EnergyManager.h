#pragma once
// The owner of the energy rules: a battle costs energy, one point comes back
// every 180 s of wall-clock time up to 100, also while the game is closed, and
// a reminder is offered for when the store will be full again. The stage
// select, the result screen and the options window spend through it, the
// result screen's rewards add through it, and the app shell asks it to catch
// up and to plan the reminder. Every change is announced by name so the
// energy display can follow.

#include <map>
#include <string>

#include "engine/base/Ref.h"

class EnergyManager : public engine::Ref {
  public:
    static constexpr int kMaxEnergy = 100;
    static constexpr float kRestorePeriod = 180;
    static constexpr int kBattleCost = 10;
    static constexpr int kRemindBelow = 50;

    static constexpr const char* kNumChanged = "e-num-changed";
    static constexpr const char* kRestoreStart = "e-restore_start";
    static constexpr const char* kRestoreCancel = "e-restore-cancel";

    // What a notification carries: key "name" holds the notification's name.
    class Notice : public engine::Ref {
      public:
        explicit Notice(const std::string& name) { values_["name"] = name; }
        std::string valueFor(const std::string& key) const;

      private:
        std::map<std::string, std::string> values_;
    };

    static EnergyManager* getInstance();

    // 1 (nothing changed) when the energy is below n, else 0.
    int consumeEnergy(int n);
    void addEnergy(int n);
    // Restores what accrued since the reference time and plans the next point.
    void checkRestore();
    // True with the delay of a reminder for when the energy will be full.
    bool checkRemind(double* seconds);
    void scheduleRestore(float seconds);
    void cancelRestore();
    bool isRestoreScheduled() const { return restoreScheduled_; }

    static int energy();

  private:
    EnergyManager() = default;

    void restoreFunc(float dt);
    void unscheduleRestore();
    // Starts restoring when idle; the reference time is now.
    void startRestoring();
    static void saveEnergy(int energy);
    static void saveReference(double seconds);
    // The stored moment the next restore counts from, repaired to `now` when
    // it is no moment in [0, now].
    static double storedReference(double now);
    static void post(const char* name);

    bool restoreScheduled_ = false;
};
