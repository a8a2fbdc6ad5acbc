#pragma once
// The process's save under the names the game calls it by: every call here
// forwards to `Data::standard()`, the one SaveData over the engine's
// process-wide settings store (see SaveData.h for the keys and encoding).
// The screens and the shell use it. A battle never does: it reads and writes
// the save its context names, and the include order keeps this header out of
// the battle's folders, so none of its code can reach this store by accident.
//
// Nothing here flushes: a caller that writes a group of values flushes the
// settings store once after them.

#include <string>

#include "game/data/LanType.h"
#include "game/data/SaveData.h"
#include "game/data/SaveKeys.h"

class Data {
  public:
    static SaveData standard();
    static std::string storeKey(KEYS key) { return SaveData::storeKey(key); }

    static void SAVE(KEYS key, const std::string& value) { standard().save(key, value); }
    // Decoded and read as atoi reads it (clamped to int); an absent key is 0.
    static int LOAD(KEYS key) { return standard().load(key); }
    // Decoded and read as strtod reads it; an absent key is 0.0.
    static double LOAD_DOUBLE(KEYS key) { return standard().loadDouble(key); }
    // Adds n to a stored counter, saturating at the ends of the int range;
    // returns the value stored.
    static int ADD(KEYS key, int n) { return standard().add(key, n); }

    static std::string i2s(int value) { return SaveData::i2s(value); }
    static std::string b2s(bool value) { return SaveData::b2s(value); }
    // Time stamps: "%.7f".
    static std::string t2s(double seconds) { return SaveData::t2s(seconds); }

    // kind 1..6
    static void SET_HAVE_PLAIN(int kind, bool owned) { standard().setHavePlain(kind, owned); }
    static bool GET_HAVE_PLAIN(int kind) { return standard().havePlain(kind); }
    static void SET_PLAIN_LEVEL(int kind, int level) { standard().setPlainLevel(kind, level); }
    static int GET_PLAIN_LEVEL(int kind) { return standard().plainLevel(kind); }
    static void SET_PLAIN_IS_NEW(int kind, bool isNew) { standard().setPlainIsNew(kind, isNew); }
    static bool GET_PLAIN_IS_NEW(int kind) { return standard().plainIsNew(kind); }

    // kind 1..3
    static void SET_BOMB_COUNT(int kind, int count) { standard().setBombCount(kind, count); }
    static void SET_BOMB_LEVEL(int kind, int level) { standard().setBombLevel(kind, level); }

    // medal 1..25
    static void SET_HAVE_MEDAL(int medal, bool owned) { standard().setHaveMedal(medal, owned); }
    static bool GET_HAVE_MEDAL(int medal) { return standard().haveMedal(medal); }
    static void SET_HAVE_MEDAL_BONUS(int medal, bool collected) {
        standard().setHaveMedalBonus(medal, collected);
    }
    static bool GET_HAVE_MEDAL_BONUS(int medal) { return standard().haveMedalBonus(medal); }

    // tutorial 1..6
    static void SET_HAVE_TUTORIAL(int tutorial, bool seen) {
        standard().setHaveTutorial(tutorial, seen);
    }
    static bool GET_HAVE_TUTORIAL(int tutorial) { return standard().haveTutorial(tutorial); }

    static void SET_AID_SUPER_PLAIN(int count) { standard().setAidSuperPlain(count); }
    static void SET_AID_MISSILE(int count) { standard().setAidMissile(count); }
    static void SET_AID_FREEZE(int count) { standard().setAidFreeze(count); }
    static void SET_APP_FREEZE(int value) { standard().setAppFreeze(value); }
    static void set_ENERGY_RESTORE_TIME(double seconds) {
        standard().setEnergyRestoreTime(seconds);
    }
    static void SET_LANGUAGE(Lan_Type language) { standard().setLanguage(language); }
};
