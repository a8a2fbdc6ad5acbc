// The window's place survives a restart; a file it did not write is ignored.
#include "host/desktop/WindowPlacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/unit/host/desktop/TestFiles.h"

namespace {

TEST(WindowPlacement, WhatIsSavedIsLoadedAndAnythingElseIsIgnored) {
    auto dir = testfiles::scratchDir();
    const std::string file = host::windowPlaceFile(dir.string());
    EXPECT_EQ(file, (dir / "window.txt").string());
    EXPECT_FALSE(host::loadWindowPlace(file));  // none yet

    // A negative x is valid, since a window can lie partly or wholly left of the main display's
    // origin.
    const engine::WindowPlace place{-40, 25, 720, 1080};
    ASSERT_TRUE(host::saveWindowPlace(file, place));
    EXPECT_EQ(host::loadWindowPlace(file), place);
    const engine::WindowPlace whole{10, 20, 640, 960, true};
    ASSERT_TRUE(host::saveWindowPlace(file, whole));
    EXPECT_EQ(host::loadWindowPlace(file), whole);

    // Covers no text, too few numbers, a fifth value of 5, words, a zero width, and sizes or
    // positions out of range.
    const char* unusable[] = {"", "10 20 640", "10 20 640 960 5", "a b c d", "0 0 0 960",
                              "0 0 640 99999", "0 0 50 50", "99999999 0 640 960",
                              // Larger than any display: 1 GiB a frame.
                              "0 0 16384 16384", "0 0 7680 7680"};
    for (const char* text : unusable) {
        SCOPED_TRACE(text);
        testfiles::writeFile(file, text);
        EXPECT_FALSE(host::loadWindowPlace(file));
    }
    // Saving refuses bad sizes too, so it does not write a place that loading would then ignore.
    EXPECT_FALSE(host::saveWindowPlace(file, {0, 0, 0, 0}));
    EXPECT_FALSE(host::saveWindowPlace(file, {0, 0, 16384, 16384}));
    // A height of 7680 passes with a width of 4320, about 33 million pixels; 7680 by 7680, about
    // 59 million, is refused above.
    EXPECT_TRUE(host::saveWindowPlace(file, {0, 0, 4320, 7680}));

    // Neither waited on nor read without end.
    std::filesystem::remove(file);
    // mkfifo fails if the name exists, hence the remove first. With no writer, a plain blocking
    // open for reading would hang the test here.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_FALSE(host::loadWindowPlace(file));
    std::filesystem::remove(file);
    ASSERT_EQ(::symlink("/dev/zero", file.c_str()), 0);
    EXPECT_FALSE(host::loadWindowPlace(file));
}

}  // namespace
