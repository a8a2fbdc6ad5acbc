/*
 * Makes a fresh handle at every call; the values stay in the shared store.
 */
#include "game/data/Data.h"

#include "engine/platform/SettingsStore.h"

SaveData Data::standard() {
    return SaveData(engine::SettingsStore::shared());
}
