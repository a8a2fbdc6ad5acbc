// Writes a save that is well formed but hostile: every flag set, and every
// count and level at the largest int, as a tampered or very long-lived save
// may hold. The soak plays battles on it.
#include <climits>
#include <cstdio>
#include <set>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "game/data/Data.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_hostile_save FILE\n");
        return 2;
    }
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.open(argv[1]);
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
    return store.flush() ? 0 : 1;
}
