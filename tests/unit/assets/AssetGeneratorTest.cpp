// The generator is deterministic: two runs from the same sources write the same files,
// byte for byte (no time stamps, fixed seeds, thread order irrelevant).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "AssetFiles.h"

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            files[fs::relative(e.path(), root).string()] = assets_test::readFile(e.path().string());
    return files;
}

int generate(const fs::path& out, int jobs) {
    std::string cmd = std::string("\"") + TA_ASSET_GENERATOR + "\" --out \"" + out.string() +
                      "\" --font \"" + TA_ASSET_FONT + "\" --jobs " + std::to_string(jobs);
    return std::system(cmd.c_str());
}

}  // namespace

TEST(AssetGenerator, TwoRunsWriteIdenticalFiles) {
    fs::path base =
        fs::temp_directory_path() /
        ("ta-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         std::to_string(std::rand()));
    fs::remove_all(base);
    // Different thread counts, so a result that depends on job order would show.
    ASSERT_EQ(generate(base / "a", 1), 0);
    ASSERT_EQ(generate(base / "b", 3), 0);
    auto a = snapshot(base / "a"), b = snapshot(base / "b");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        auto it = b.find(name);
        ASSERT_NE(it, b.end()) << name << " only in the first run";
        EXPECT_TRUE(it->second == bytes) << name << " differs between runs";
    }
    fs::remove_all(base);
}
