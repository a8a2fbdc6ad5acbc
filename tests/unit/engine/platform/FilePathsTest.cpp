/*
 * Checks which folders FilePaths picks for saved data, state files and assets, using a temporary
 * directory per test. The folder tests steer it through environment variables or an explicit data
 * folder, while the asset test passes executable paths directly. The environment and the working
 * directory belong to the whole process, so each test must put back what it changes before another
 * relies on them.
 */
#include "engine/platform/FilePaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/unit/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::FilePaths;
using testing_support::TempDir;
using testing_support::writeFile;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before the change, because setenv or unsetenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty old_ means the variable did not exist, which is different from existing with an
        // empty value.
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(FilePaths, DataFolderFollowsXdgThenHomeAndIsCreated) {
    TempDir dir;
    const std::string xdg = dir.file("xdg");
    const std::string home = dir.file("home");
    struct Case {
        const char* xdg;
        std::string expected;
    } cases[] = {
        {xdg.c_str(), xdg + "/tankascent"},
        {nullptr, home + "/.local/share/tankascent"},
        {"", home + "/.local/share/tankascent"},
        {"relative/xdg", home + "/.local/share/tankascent"},
    };
    ScopedEnv homeEnv("HOME", home.c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        // Scoped to one pass, so each case starts from the surrounding environment. A null value
        // unsets the variable.
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg);
        FilePaths paths;
        EXPECT_EQ(FilePaths::defaultDataDir(), c.expected);
        EXPECT_EQ(paths.dataFile("settings.dat"), c.expected + "/settings.dat");
        // The last three cases share one folder, so the second is the one that shows it being
        // created.
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

// The log and its kind live in the state folder, away from the save; a run
// given its own data folder keeps them all there.
TEST(FilePaths, StateFilesFollowXdgStateUnlessTheHostChoseTheDataFolder) {
    TempDir dir;
    const std::string home = dir.file("home");
    ScopedEnv homeEnv("HOME", home.c_str());
    ScopedEnv dataEnv("XDG_DATA_HOME", nullptr);
    {
        ScopedEnv stateEnv("XDG_STATE_HOME", dir.file("state").c_str());
        FilePaths paths;
        EXPECT_EQ(paths.stateFile("tankascent.log"),
                  dir.file("state") + "/tankascent/tankascent.log");
        EXPECT_TRUE(fs::is_directory(dir.file("state/tankascent")));
        EXPECT_EQ(paths.dataFile("settings.dat"), home + "/.local/share/tankascent/settings.dat");
        // Set on an object that has already answered from XDG_STATE_HOME, so the choice must
        // override that earlier result.
        ASSERT_TRUE(paths.setDataDir(dir.file("chosen")));
        EXPECT_EQ(paths.stateFile("tankascent.log"), dir.file("chosen") + "/tankascent.log");
    }
    ScopedEnv stateEnv("XDG_STATE_HOME", "relative");
    EXPECT_EQ(FilePaths::defaultStateDir(), home + "/.local/state/tankascent");
}

TEST(FilePaths, AChosenDataFolderIsMadeAbsoluteAndCreated) {
    TempDir dir;
    const fs::path previous = fs::current_path();
    fs::current_path(dir.path());
    FilePaths paths;
    EXPECT_TRUE(paths.setDataDir("a/b/../c"));
    // Going back before the checks shows that the path was fixed when it was set: "a/b/../c" stays
    // under the temporary folder.
    fs::current_path(previous);
    EXPECT_EQ(paths.dataDir(), fs::path(dir.path()) / "a/c");
    EXPECT_TRUE(fs::is_directory(dir.file("a/c")));

    // A folder that cannot exist leaves no data folder rather than a wrong one.
    writeFile(dir.file("plain-file"), "x");
    FilePaths blocked;
    // The parent is a regular file, so no directory can be created beneath it.
    EXPECT_FALSE(blocked.setDataDir(dir.file("plain-file/data")));
    EXPECT_EQ(blocked.dataDir(), "");
    EXPECT_EQ(blocked.dataFile("settings.dat"), "");
}

TEST(FilePaths, AssetsAreFoundBesideTheBinaryInBothLayouts) {
    TempDir dir;
    auto makeDirs = [&](const std::string& sub) { fs::create_directories(dir.file(sub)); };
    makeDirs("build/host/desktop");
    makeDirs("build/assets");
    makeDirs("install/assets");
    makeDirs("install/host/desktop");
    makeDirs("bare/bin");
    struct Case {
        const char* exe;
        const char* expected;  // relative to the folder, or empty for none
    } cases[] = {
        {"build/host/desktop/tankascent", "build/assets"},
        {"install/tankascent", "install/assets"},
        {"bare/bin/tankascent", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exe);
        std::string expected = *c.expected ? dir.file(c.expected) : "";
        EXPECT_EQ(FilePaths::findAssetRoot(dir.file(c.exe)), expected);
    }
    // The real program in this build tree finds the generated assets.
    EXPECT_EQ(fs::path(FilePaths::findAssetRoot(TA_BINARY)),
              fs::path(TA_ASSET_DIR).lexically_normal());
}

}  // namespace
