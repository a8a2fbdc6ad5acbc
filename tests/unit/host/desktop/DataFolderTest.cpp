// One data folder, one game: a second game on a folder already in play is
// refused with one line before it reads or writes anything there.
#include "host/desktop/DataFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

#include "tests/unit/host/desktop/TestFiles.h"

namespace {

TEST(DataFolder, ASecondGameOnTheSameFolderIsRefused) {
    auto dir = testfiles::scratchDir();
    const auto data = dir / "data";
    auto first = testfiles::runProgram("--headless --frames 60 --data-dir " + data.string(), dir);
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string saveBefore = testfiles::readFile(data / "settings.dat");

    // The game in play holds the lock as the program does: flock on the folder's lock file.
    const int held = ::open((data / host::kDataFolderLock).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    auto second =
        testfiles::runProgram("--headless --frames 60 --lang zh --data-dir " + data.string(), dir);
    EXPECT_EQ(second.status, 2);
    EXPECT_EQ(second.err, "tankascent: another Tank Ascent is already playing on the data folder " +
                              data.string() + "\n");
    EXPECT_EQ(testfiles::readFile(data / "settings.dat"), saveBefore);

    // Once the first game is gone the folder is free again.
    ::close(held);
    auto third = testfiles::runProgram("--headless --frames 60 --data-dir " + data.string(), dir);
    EXPECT_EQ(third.status, 0) << third.err;
}

}  // namespace
