#pragma once
// Points the process-wide settings store at an empty file of its own for each
// test, and reads back what `Data` stored.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "game/data/Data.h"
#include "game/data/SaveCodec.h"
#include "tests/unit/support/TempDir.h"

class SaveFixture : public ::testing::Test {
  protected:
    void SetUp() override { freshStore(); }

    // Opens the shared store on a new, empty file.
    void freshStore() { store().open(dir.file("settings-" + std::to_string(++opened_) + ".dat")); }

    static engine::SettingsStore& store() { return engine::SettingsStore::shared(); }

    // Save key number -> decoded text, for every key present.
    static std::map<int, std::string> saved() {
        std::map<int, std::string> out;
        for (int key = 0; key < 1000; ++key) {
            std::string storeKey = Data::storeKey(static_cast<KEYS>(key));
            if (store().contains(storeKey)) out[key] = keloLoadData(store().getString(storeKey));
        }
        return out;
    }

    testing_support::TempDir dir;

  private:
    int opened_ = 0;
};
