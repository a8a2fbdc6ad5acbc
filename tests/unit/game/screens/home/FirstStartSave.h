#pragma once
// A data folder whose save has been through a first start: the program ran
// once and PLAY was pressed. The store is left open on it, so a scenario can
// shape the save (first battle won, gems, medals) before it runs the program.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "tests/unit/host/desktop/TestFiles.h"

namespace testfiles {

inline void openFirstStartSave(const std::filesystem::path& dir, const std::string& flags = "") {
    writeFile(dir / "play.txt", "60 tap 320 373\n");
    auto first = runProgram("--headless --frames 70 " + flags + " --data-dir " + dir.string() +
                                " --script " + (dir / "play.txt").string(),
                            dir);
    ASSERT_EQ(first.status, 0) << first.err;
    engine::SettingsStore::shared().open((dir / engine::SettingsStore::kFileName).string());
}

}  // namespace testfiles
