#pragma once
// The save layer: every persistent value of the game goes through `Data` to the
// engine's process-wide settings store, under the store key "VQAC<N>" of its
// save key, as text encoded with keloSaveData. The typed accessors map an item
// number (tank kind, weapon kind, medal, tutorial) to its key; an item out of
// range stores nothing and reads as false or 0.
//
// Nothing here flushes: a caller that writes a group of values flushes the
// settings store once after them. The forms taking a store are for a battle,
// which writes to the store its context names.

#include <string>

#include "game/data/LanType.h"
#include "game/data/SaveKeys.h"

namespace engine {
class SettingsStore;
}

class Data {
  public:
    static std::string storeKey(KEYS key);

    static void SAVE(KEYS key, const std::string& value);
    static void SAVE(engine::SettingsStore& store, KEYS key, const std::string& value);
    // Decoded and read as atoi reads it (clamped to int); an absent key is 0.
    static int LOAD(KEYS key);
    static int LOAD(engine::SettingsStore& store, KEYS key);
    // Decoded and read as strtod reads it; an absent key is 0.0.
    static double LOAD_DOUBLE(KEYS key);
    // Adds n to a stored counter, saturating at the ends of the int range;
    // returns the value stored.
    static int ADD(KEYS key, int n);
    static int ADD(engine::SettingsStore& store, KEYS key, int n);

    static std::string i2s(int value);
    static std::string b2s(bool value);
    // Time stamps: "%.7f".
    static std::string t2s(double seconds);

    static void SET_HAVE_PLAIN(int kind, bool owned);  // kind 1..6
    static bool GET_HAVE_PLAIN(int kind);
    static void SET_PLAIN_LEVEL(int kind, int level);
    static int GET_PLAIN_LEVEL(int kind);
    static int GET_PLAIN_LEVEL(engine::SettingsStore& store, int kind);
    static void SET_PLAIN_IS_NEW(int kind, bool isNew);
    static bool GET_PLAIN_IS_NEW(int kind);

    static void SET_BOMB_COUNT(int kind, int count);  // kind 1..3
    static void SET_BOMB_COUNT(engine::SettingsStore& store, int kind, int count);
    static void SET_BOMB_LEVEL(int kind, int level);

    static void SET_HAVE_MEDAL(int medal, bool owned);  // medal 1..25
    static void SET_HAVE_MEDAL(engine::SettingsStore& store, int medal, bool owned);
    static bool GET_HAVE_MEDAL(int medal);
    static bool GET_HAVE_MEDAL(engine::SettingsStore& store, int medal);
    static void SET_HAVE_MEDAL_BONUS(int medal, bool collected);
    static bool GET_HAVE_MEDAL_BONUS(int medal);

    static void SET_HAVE_TUTORIAL(int tutorial, bool seen);  // tutorial 1..6
    static bool GET_HAVE_TUTORIAL(int tutorial);
    static bool GET_HAVE_TUTORIAL(engine::SettingsStore& store, int tutorial);

    static void SET_AID_SUPER_PLAIN(int count);
    static void SET_AID_MISSILE(int count);
    static void SET_AID_FREEZE(int count);
    static void SET_APP_FREEZE(int value);
    static void set_ENERGY_RESTORE_TIME(double seconds);
    static void SET_LANGUAGE(Lan_Type language);
};
