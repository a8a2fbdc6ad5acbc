// Writes a save for the soak and for checks that need one made by hand:
//   write_save hostile FILE  every flag set, every count and level at the largest
//                            int, as a tampered or very long-lived save may hold
//   write_save strong FILE   a player far along: every tank owned at the top level,
//                            special weapons held, the gold levels raised, every
//                            tutorial seen, energy full
// then any KEY=VALUE (a save key's number and its text) on top, e.g. 12=25.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "game/data/Data.h"

namespace {

void writeHostile() {
    const std::set<int> counts = {
        KEY_MUSIC_VOLUME,    KEY_SFX_VOLUME,      KEY_GEMS,          KEY_GOLD_MAX_LEVEL,
        KEY_GOLD_RATE_LEVEL, KEY_MISSION_DONE,    KEY_PLAIN_LEVEL_1, KEY_PLAIN_LEVEL_2,
        KEY_PLAIN_LEVEL_3,   KEY_PLAIN_LEVEL_4,   KEY_PLAIN_LEVEL_5, KEY_PLAIN_LEVEL_6,
        KEY_BOMB_COUNT_1,    KEY_BOMB_COUNT_2,    KEY_BOMB_COUNT_3,  KEY_BOMB_LEVEL_1,
        KEY_BOMB_LEVEL_2,    KEY_BOMB_LEVEL_3,    KEY_KILLS,         KEY_BOSS_KILLS,
        KEY_BOMBS_USED,      KEY_AID_SUPER_PLAIN, KEY_AID_MISSILE,   KEY_AID_FREEZE,
        KEY_ENERGY};
    for (int key = 0; key < kSaveKeyCount; ++key) {
        const KEYS k = static_cast<KEYS>(key);
        if (counts.count(key)) {
            Data::SAVE(k, Data::i2s(INT_MAX));
        } else if (key == KEY_LANGUAGE || key == KEY_APP_FREEZE) {
            Data::SAVE(k, "0");  // English; no maintenance notice
        } else if (key == KEY_MISSION) {
            Data::SAVE(k, "1");
        } else if (key == KEY_DATA_VERSION) {
            Data::SAVE(k, "100");
        } else if (key == KEY_ENERGY_RESTORE_TIME) {
            Data::SAVE(k, Data::t2s(0));
        } else {
            Data::SAVE(k, "1");  // every flag: owned, seen, collected
        }
    }
}

void writeStrong() {
    for (int key = 0; key < kSaveKeyCount; ++key) {
        const KEYS k = static_cast<KEYS>(key);
        if (key >= KEY_PLAIN_LEVEL_1 && key <= KEY_PLAIN_LEVEL_6) {
            Data::SAVE(k, "15");
        } else if (key >= KEY_PLAIN_IS_NEW_1 && key <= KEY_PLAIN_IS_NEW_6) {
            Data::SAVE(k, "0");
        } else if (key >= KEY_BOMB_COUNT_1 && key <= KEY_BOMB_COUNT_3) {
            Data::SAVE(k, "9");
        } else if (key >= KEY_BOMB_LEVEL_1 && key <= KEY_BOMB_LEVEL_3) {
            Data::SAVE(k, "10");
        } else if (key >= KEY_HAVE_MEDAL_1 && key <= KEY_HAVE_MEDAL_BONUS_15) {
            Data::SAVE(k, "0");  // medals still to win
        } else if (key == KEY_GOLD_MAX_LEVEL || key == KEY_GOLD_RATE_LEVEL) {
            Data::SAVE(k, "20");
        } else if (key == KEY_GEMS) {
            Data::SAVE(k, "5000");
        } else if (key == KEY_MISSION_DONE) {
            Data::SAVE(k, "50");
        } else if (key == KEY_MUSIC_VOLUME || key == KEY_SFX_VOLUME) {
            Data::SAVE(k, "50");
        } else if (key == KEY_LANGUAGE || key == KEY_APP_FREEZE) {
            Data::SAVE(k, "0");
        } else if (key == KEY_MISSION) {
            Data::SAVE(k, "1");
        } else if (key == KEY_DATA_VERSION) {
            Data::SAVE(k, "100");
        } else if (key == KEY_ENERGY) {
            Data::SAVE(k, "100");
        } else if (key == KEY_ENERGY_RESTORE_TIME) {
            Data::SAVE(k, Data::t2s(0));
        } else if (key >= KEY_AID_SUPER_PLAIN && key <= KEY_AID_FREEZE) {
            Data::SAVE(k, "3");
        } else if (key >= KEY_KILLS) {
            Data::SAVE(k, "0");  // running totals and the later medals start at none
        } else {
            Data::SAVE(k, "1");  // flags: owned, seen, unlocked
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[1], "hostile") != 0 && std::strcmp(argv[1], "strong") != 0)) {
        std::fprintf(stderr, "usage: write_save hostile|strong FILE [KEY=VALUE...]\n");
        return 2;
    }
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.open(argv[2]);
    if (std::strcmp(argv[1], "hostile") == 0) {
        writeHostile();
    } else {
        writeStrong();
    }
    for (int i = 3; i < argc; ++i) {
        const char* equals = std::strchr(argv[i], '=');
        if (!equals) {
            std::fprintf(stderr, "write_save: '%s' is not KEY=VALUE\n", argv[i]);
            return 2;
        }
        Data::SAVE(static_cast<KEYS>(std::atoi(argv[i])), equals + 1);
    }
    return store.flush() ? 0 : 1;
}
