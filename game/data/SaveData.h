#pragma once
// One save: every persistent value of the game in one settings store, under
// the store key "VQAC<N>" of its save key, as text encoded with keloSaveData.
// The typed accessors map an item number (tank kind, weapon kind, medal,
// tutorial) to its key; an item out of range stores nothing and reads as false
// or 0.
//
// A SaveData is a handle on its store, cheap to copy. A battle reads and
// writes the one its context names (`UnitDirector::save()`); the screens use
// the process's through `Data`. Nothing here flushes: a caller that writes a
// group of values flushes the store once after them.

#include <string>

#include "game/data/LanType.h"
#include "game/data/SaveKeys.h"

namespace engine {
class SettingsStore;
}

class SaveData {
  public:
    explicit SaveData(engine::SettingsStore& store) : store_(&store) {}

    engine::SettingsStore& store() const { return *store_; }
    // Writes the store out, for a caller that has finished a group of values.
    void flush() const;
    static std::string storeKey(KEYS key);

    // Values as the save writes them; time stamps "%.7f".
    static std::string i2s(int value);
    static std::string b2s(bool value);
    static std::string t2s(double seconds);

    void save(KEYS key, const std::string& value) const;
    // Decoded and read as atoi reads it (clamped to int); an absent key is 0.
    int load(KEYS key) const;
    // Decoded and read as strtod reads it; an absent key is 0.0.
    double loadDouble(KEYS key) const;
    // Adds n to a stored counter, saturating at the ends of the int range;
    // returns the value stored.
    int add(KEYS key, int n) const;

    void setHavePlain(int kind, bool owned) const;  // kind 1..6
    bool havePlain(int kind) const;
    void setPlainLevel(int kind, int level) const;
    int plainLevel(int kind) const;
    void setPlainIsNew(int kind, bool isNew) const;
    bool plainIsNew(int kind) const;

    void setBombCount(int kind, int count) const;  // kind 1..3
    void setBombLevel(int kind, int level) const;

    void setHaveMedal(int medal, bool owned) const;  // medal 1..25
    bool haveMedal(int medal) const;
    void setHaveMedalBonus(int medal, bool collected) const;
    bool haveMedalBonus(int medal) const;

    void setHaveTutorial(int tutorial, bool seen) const;  // tutorial 1..6
    bool haveTutorial(int tutorial) const;

    void setAidSuperPlain(int count) const;
    void setAidMissile(int count) const;
    void setAidFreeze(int count) const;
    void setAppFreeze(int value) const;
    void setEnergyRestoreTime(double seconds) const;
    void setLanguage(Lan_Type language) const;

  private:
    engine::SettingsStore* store_;
};
