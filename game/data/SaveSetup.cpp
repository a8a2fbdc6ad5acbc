#include "game/data/SaveSetup.h"

#include "engine/platform/SettingsStore.h"
#include "game/data/Data.h"

namespace {

constexpr int kDataVersion = 100;
constexpr int kFullEnergy = 100;
constexpr int kStartingGems = 100;
constexpr int kFullVolume = 100;
constexpr int kPlainKinds = 6;
constexpr int kBombKinds = 3;
constexpr int kMedals = 25;
constexpr int kTutorials = 6;

void fillEnergy(double now) {
    Data::SAVE(KEY_ENERGY, Data::i2s(kFullEnergy));
    // Stored together with the energy, so the next start finds a matching version and does not
    // refill it.
    Data::SAVE(KEY_DATA_VERSION, Data::i2s(kDataVersion));
    Data::set_ENERGY_RESTORE_TIME(now);
}

// A setting the save holds is the player's (or an earlier start's) and stays.
void keepOrSeed(KEYS key, const std::string& value) {
    if (!SaveSetup::holds(key)) Data::SAVE(key, value);
}

}  // namespace

bool SaveSetup::holds(KEYS key) {
    return engine::SettingsStore::shared().contains(Data::storeKey(key));
}

bool SaveSetup::writeNewGameDefaults(double now) {
    Data::SAVE(KEY_OPEN_STAGE_SELECT, Data::b2s(true));
    for (int t = 1; t <= kTutorials; ++t) Data::SET_HAVE_TUTORIAL(t, false);
    Data::SAVE(KEY_GEMS, Data::i2s(kStartingGems));
    Data::SAVE(KEY_GOLD_MAX_LEVEL, Data::i2s(1));
    Data::SAVE(KEY_GOLD_RATE_LEVEL, Data::i2s(1));
    Data::SAVE(KEY_MISSION_DONE, Data::i2s(0));
    for (int kind = 1; kind <= kPlainKinds; ++kind) {
        Data::SET_PLAIN_LEVEL(kind, 1);
        // The light tank is the one the player starts with.
        Data::SET_HAVE_PLAIN(kind, kind == 1);
        // Kind 1 starts owned and not new; kinds 2 to 6 start unowned with the new flag set.
        Data::SET_PLAIN_IS_NEW(kind, kind != 1);
    }
    Data::SAVE(KEY_BOMBS_UNLOCKED, Data::b2s(false));
    for (int kind = 1; kind <= kBombKinds; ++kind) {
        Data::SET_BOMB_LEVEL(kind, 1);
        Data::SET_BOMB_COUNT(kind, 0);
    }
    for (int medal = 1; medal <= kMedals; ++medal) {
        Data::SET_HAVE_MEDAL(medal, false);
        Data::SET_HAVE_MEDAL_BONUS(medal, false);
    }
    Data::SAVE(KEY_BOMBS_USED, Data::i2s(0));
    Data::SAVE(KEY_KILLS, Data::i2s(0));
    Data::SAVE(KEY_BOSS_KILLS, Data::i2s(0));
    Data::SET_AID_SUPER_PLAIN(0);
    Data::SET_AID_MISSILE(0);
    Data::SET_AID_FREEZE(0);
    fillEnergy(now);
    // On a first start this one flush also covers the language and volumes written just before the
    // call.
    return engine::SettingsStore::shared().flush();
}

SaveSetup::Start SaveSetup::prepareAtStart(double now) {
    if (Data::LOAD(KEY_FIRST_BATTLE_DONE) == 0) {
        // Until the first win every start sets up a new game again, but the
        // language and the volumes are settings: only a save without them gets them.
        if (!holds(KEY_LANGUAGE)) Data::SET_LANGUAGE(LAN_ENGLISH);
        keepOrSeed(KEY_MUSIC_VOLUME, Data::i2s(kFullVolume));
        keepOrSeed(KEY_SFX_VOLUME, Data::i2s(kFullVolume));
        writeNewGameDefaults(now);
        return Start::First;
    }
    if (Data::LOAD(KEY_DATA_VERSION) != kDataVersion) {
        // A save from a version without energy.
        Data::SAVE(KEY_DATA_VERSION, Data::i2s(kDataVersion));
        Data::SAVE(KEY_ENERGY, Data::i2s(kFullEnergy));
        Data::set_ENERGY_RESTORE_TIME(now);
        return Start::Upgrade;
    }
    return Start::Ready;
}
