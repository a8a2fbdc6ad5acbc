/*
 * Exercises SettingsStore on real files in temporary folders: what a flush leaves on disk, what
 * open makes of it, and what happens when the file is damaged, unreadable, too large or a link.
 * The usual path is open, change values, flush, then open a second store on the same path to see
 * what was really saved. A flush keeps the previous version as a backup, and many tests depend on
 * telling the two apart by value. Two tests fork a child, one to be killed in the middle of its
 * writes and one to run under a file-size limit.
 */
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "tests/unit/support/TempDir.h"

namespace {

using engine::SettingsStore;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;
using Names = std::vector<std::string>;

// Two flushed versions: the file holds v = "2", its backup v = "1".
void writeTwoVersions(const std::string& path) {
    // The first flush creates the file; the second turns that version into the backup. A failed
    // ASSERT here returns from this helper alone, not from the test that called it.
    SettingsStore store;
    store.open(path);
    store.setString("v", "1");
    ASSERT_TRUE(store.flush());
    store.setString("v", "2");
    ASSERT_TRUE(store.flush());
}

// Gives each test a folder of its own. Tests that try several cases in a loop make a new TempDir
// per round instead, so that file names left by one case can't reach the next.
class SettingsStoreTest : public ::testing::Test {
  protected:
    std::string file() const { return dir.file("settings.dat"); }
    std::string backup() const { return dir.file("settings.dat.bak"); }

    TempDir dir;
};

TEST_F(SettingsStoreTest, ValuesSurviveAReopenAndTheBackupHoldsThePreviousFlush) {
    // The length is given because the value has a zero byte inside; built from the bare literal
    // the string would stop after "a". The key "k\0ey" below needs the same care.
    const std::string binary("a\0b\xff", 4);
    const std::string large(100000, 'x');
    {
        SettingsStore store;
        EXPECT_EQ(store.open(file()), SettingsStore::OpenResult::Fresh);
        store.setString("gone", "soon");
        store.setString("empty", "");
        ASSERT_TRUE(store.flush());
        store.setString(std::string("k\0ey", 4), binary);
        store.setString("text", "开始");
        store.setString("large", large);
        store.remove("gone");
        ASSERT_TRUE(store.flush());
    }
    SettingsStore store;
    EXPECT_EQ(store.open(file()), SettingsStore::OpenResult::Loaded);
    EXPECT_EQ(store.getString(std::string("k\0ey", 4)), binary);
    EXPECT_EQ(store.getString("text"), "开始");
    EXPECT_EQ(store.getString("large"), large);
    EXPECT_TRUE(store.contains("empty"));
    // An empty value is still a value: the fallback is for keys that are absent, as "gone" is
    // after its removal.
    EXPECT_EQ(store.getString("empty", "fallback"), "");
    EXPECT_FALSE(store.contains("gone"));
    EXPECT_EQ(store.getString("gone", "fallback"), "fallback");
    EXPECT_EQ(dir.entries(), (Names{"settings.dat", "settings.dat.bak"}));

    // The backup is a complete store file that can be opened by itself. It shows the state of the
    // first flush: "gone" is still there and the keys set later are not.
    SettingsStore previous;
    EXPECT_EQ(previous.open(backup()), SettingsStore::OpenResult::Loaded);
    EXPECT_EQ(previous.keys(), (Names{"empty", "gone"}));
}

// A host that copies the folder elsewhere copies it exactly when the file changed.
TEST_F(SettingsStoreTest, FilesWrittenCountsOnlyFlushesThatReplacedTheFile) {
    SettingsStore store;
    store.open(file());
    EXPECT_EQ(store.filesWritten(), 0u);
    // With nothing to save a flush succeeds but leaves the file alone, so the count stays where it
    // was.
    EXPECT_TRUE(store.flush());  // nothing changed yet
    EXPECT_EQ(store.filesWritten(), 0u);
    store.setString("a", "1");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.filesWritten(), 1u);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.filesWritten(), 1u);
    store.setString("a", "2");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.filesWritten(), 2u);

    SettingsStore nowhere;
    nowhere.open(dir.file("missing-folder/settings.dat"));
    nowhere.setString("a", "b");
    // The store doesn't create missing folders, so the flush fails, and a failed flush isn't
    // counted.
    EXPECT_FALSE(nowhere.flush());
    EXPECT_EQ(nowhere.filesWritten(), 0u);
}

TEST_F(SettingsStoreTest, FlushWithoutAFileFails) {
    SettingsStore store;
    store.setString("a", "b");
    EXPECT_FALSE(store.flush());
    store.open(dir.file("missing-folder/settings.dat"));
    store.setString("a", "b");
    EXPECT_FALSE(store.flush());
}

// A way to spoil a file: apply takes the bytes of a good one and returns the bytes to write in its
// place.
struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> apply;
};

TEST(SettingsStoreRecovery, ADamagedFileIsSetAsideAndTheBackupIsUsed) {
    // The first two rows flip a single bit in their own copy and use the comma operator to return
    // that copy. Together the rows cover changed content, a changed checksum, missing bytes, extra
    // bytes and a file of another format.
    const Damage damages[] = {
        {"flipped byte in an entry", [](std::string b) { return b[b.size() / 2] ^= 0x01, b; }},
        {"flipped checksum byte", [](std::string b) { return b.back() ^= 0x80, b; }},
        {"cut in half", [](std::string b) { return b.substr(0, b.size() / 2); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"one byte too many", [](std::string b) { return b + "x"; }},
        {"plain text", [](const std::string&) { return std::string("v=3\n"); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        TempDir dir;
        const std::string file = dir.file("settings.dat");
        writeTwoVersions(file);
        const std::string damaged = damage.apply(readFile(file));
        writeFile(file, damaged);

        SettingsStore store;
        // The damaged file held "2", so reading "1" shows that the value came from the backup.
        EXPECT_EQ(store.open(file), SettingsStore::OpenResult::FromBackup);
        EXPECT_EQ(store.getString("v"), "1");
        // settings.dat itself is gone: open renames the damaged file and reads the backup, but
        // doesn't write a new file. That is left to the next flush.
        EXPECT_EQ(dir.entries(), (Names{"settings.dat.bad.1", "settings.dat.bak"}));
        // The file set aside has to keep its damaged bytes exactly, so that nothing of the user's
        // data is lost.
        EXPECT_EQ(readFile(dir.file("settings.dat.bad.1")), damaged);

        // The next flush puts a good file back even without a change.
        ASSERT_TRUE(store.flush());
        SettingsStore again;
        EXPECT_EQ(again.open(file), SettingsStore::OpenResult::Loaded);
        EXPECT_EQ(again.getString("v"), "1");
    }
}

TEST_F(SettingsStoreTest, WithBothFilesDamagedTheStoreStartsEmptyAndKeepsEveryBadFile) {
    writeTwoVersions(file());
    writeFile(file(), "junk 1");
    writeFile(backup(), "junk 2");
    SettingsStore store;
    EXPECT_EQ(store.open(file()), SettingsStore::OpenResult::Fresh);
    EXPECT_TRUE(store.keys().empty());
    EXPECT_EQ(dir.entries(), (Names{"settings.dat.bad.1", "settings.dat.bak.bad.1"}));

    store.setString("v", "3");
    ASSERT_TRUE(store.flush());
    writeFile(file(), "junk 3");
    // Fresh, not FromBackup: the flush above had no good earlier version to keep, so no backup
    // exists to fall back on.
    EXPECT_EQ(store.open(file()), SettingsStore::OpenResult::Fresh);
    EXPECT_EQ(readFile(dir.file("settings.dat.bad.1")), "junk 1");
    // The number goes up when a name is taken, so the older "junk 1" isn't overwritten. The
    // backup's bad files are numbered separately.
    EXPECT_EQ(readFile(dir.file("settings.dat.bad.2")), "junk 3");
    EXPECT_EQ(readFile(dir.file("settings.dat.bak.bad.1")), "junk 2");
}

// A file that is there but cannot be read is not damage: it stays where it
// is, nothing is restored over it and nothing is written, and finding that out
// never blocks (a FIFO with no writer) or eats memory (a link to /dev/zero).
TEST(SettingsStoreRecovery, AFileOutOfReachIsLeftAloneAndNothingIsWritten) {
    // make puts something unreadable at the path it is given, which must be free by then.
    struct OutOfReach {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    std::vector<OutOfReach> cases = {
        {"named pipe", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"link to /dev/zero",
         [](const std::string& f) { ASSERT_EQ(::symlink("/dev/zero", f.c_str()), 0); }},
        {"folder", [](const std::string& f) { std::filesystem::create_directory(f); }},
        {"larger than any save",
         [](const std::string& f) {
             writeFile(f, "x");
             // Growing the file in place gets it one byte past the limit without building that
             // much data in memory.
             std::filesystem::resize_file(f, SettingsStore::kMaxFileBytes + 1);
         }},
    };
    // Root reads a file of mode 000 all the same.
    if (::geteuid() != 0) {
        cases.push_back({"no permission", [](const std::string& f) {
                             writeFile(f, "x");
                             ::chmod(f.c_str(), 0);
                         }});
    }
    // Each obstacle is tried in both places: as the main file with a good backup beside it, and as
    // the backup with the main file missing.
    for (const std::string which : {"settings.dat", "settings.dat.bak"}) {
        for (const OutOfReach& c : cases) {
            SCOPED_TRACE(which + ": " + c.name);
            TempDir dir;
            const std::string file = dir.file("settings.dat");
            writeTwoVersions(file);
            // With a good main file there would be no need to look at the backup, so it has to go
            // for the obstacle to be met.
            if (which != "settings.dat") std::filesystem::remove(file);
            std::filesystem::remove_all(dir.file(which));
            c.make(dir.file(which));
            const auto before = dir.entries();

            SettingsStore store;
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(store.open(file), SettingsStore::OpenResult::Unreadable);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
            EXPECT_TRUE(store.keys().empty());
            store.setString("v", "3");
            // There is a change to save, yet the flush must refuse: writing would replace a file
            // whose content the store never saw.
            EXPECT_FALSE(store.flush());
            EXPECT_EQ(dir.entries(), before);
            if (which == "settings.dat") {
                SettingsStore previous;
                EXPECT_EQ(previous.open(dir.file("settings.dat.bak")),
                          SettingsStore::OpenResult::Loaded);
                // The good backup is neither used nor touched, though the main file can't be read.
                EXPECT_EQ(previous.getString("v"), "1");
            }
        }
    }
}

// A child writes and flushes in a loop and reports each completed flush down a
// pipe; it is killed at a random moment, and the file must then hold a complete
// version at least as new as the last completed flush.
TEST_F(SettingsStoreTest, AFlushKilledAtAnyMomentNeverLosesACompletedFlush) {
    // The padding follows from n alone, so the parent can work out what the child must have
    // written. Length and letter both change: n = 27 gives 3027 times 'b'. A mixture of two
    // versions would not match.
    auto padFor = [](long n) {
        return std::string(3000 + n % 1000, static_cast<char>('a' + n % 26));
    };
    // A fixed seed repeats the same delays on every run, though where each kill lands still
    // depends on the machine.
    engine::Random random(2024);
    long newestSeen = 0;
    long completedFlushes = 0;
    for (int round = 0; round < 200; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SettingsStore store;
            store.open(file());
            // The child goes on from the number on disk, so n keeps growing from round to round
            // and an old version can be recognised.
            long n = std::atol(store.getString("n", "0").c_str());
            for (;;) {
                ++n;
                store.setString("n", std::to_string(n));
                store.setString("pad", padFor(n));
                store.setString("twin", std::to_string(n));
                // The number is sent only after flush has returned true, so whatever the parent
                // reads was completed. _exit leaves without running the parent's destructors,
                // which would otherwise remove the shared test folder.
                if (store.flush() && ::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(3);
            }
        }
        ::close(fds[1]);
        // The kill lands after the child's first completed flush, however
        // slowly a loaded machine lets it start.
        long lastCompleted = 0, n = 0;
        ASSERT_EQ(::read(fds[0], &n, sizeof n), static_cast<ssize_t>(sizeof n));
        lastCompleted = n;
        ++completedFlushes;
        ::usleep(static_cast<useconds_t>(random.intInRange(0, 6000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped on its own, status " << status;
        // Collects the reports still in the pipe. The read returns 0 at the end only because the
        // child is dead and the parent has closed its own copy of the write end; with that copy
        // open it would wait for ever.
        while (::read(fds[0], &n, sizeof n) == sizeof n) {
            lastCompleted = n;
            ++completedFlushes;
        }
        ::close(fds[0]);

        SettingsStore store;
        SettingsStore::OpenResult opened = store.open(file());
        long stored = std::atol(store.getString("n", "0").c_str());
        ASSERT_TRUE(opened == SettingsStore::OpenResult::Loaded || stored == 0)
            << "round " << round;
        // The file may be ahead of the reports: if the kill lands between a flush and its write to
        // the pipe, the last report says 41 and the file holds 42. It may not be behind.
        ASSERT_GE(stored, lastCompleted) << "round " << round;
        ASSERT_GE(stored, newestSeen) << "round " << round;
        // n and twin are set on either side of pad, so equal values, with the matching pad, show
        // that all three come from one version.
        ASSERT_EQ(store.getString("twin", "0"), std::to_string(stored)) << "round " << round;
        if (stored > 0) {
            ASSERT_EQ(store.getString("pad"), padFor(stored)) << "round " << round;
        }
        newestSeen = stored;
    }
    EXPECT_GE(completedFlushes, 200);
    // Reopening swept the temporaries of interrupted flushes.
    for (const std::string& name : dir.entries())
        EXPECT_TRUE(name == "settings.dat" || name == "settings.dat.bak") << name;
}

// The file-size limit stands in for a full disk; it holds for root too.
TEST_F(SettingsStoreTest, AFailedWriteLeavesTheOldFilesAndALaterFlushRetries) {
    writeTwoVersions(file());
    const std::string fileBefore = readFile(file());
    const std::string backupBefore = readFile(backup());
    const Names entriesBefore = dir.entries();

    // The limit holds for a whole process, so a child takes it on and the test process can go on
    // writing freely.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Going over the limit raises SIGXFSZ, which would end the process; ignored as above, the
        // write fails with an error the store can handle.
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t unlimited = limit.rlim_cur;
        SettingsStore store;
        store.open(file());
        store.setString("big", std::string(64 * 1024, 'b'));
        // Lowers only the soft limit, which a process may raise again up to the hard one. 4096
        // bytes are far too few for the 64 KiB value.
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // A failed gtest check in the child would not reach the parent's results, so each step
        // that can go wrong has its own exit code.
        if (store.flush()) ::_exit(10);
        if (readFile(file()) != fileBefore) ::_exit(11);
        if (readFile(backup()) != backupBefore) ::_exit(12);
        if (dir.entries() != entriesBefore) ::_exit(13);
        limit.rlim_cur = unlimited;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(store.flush() ? 0 : 14);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // 10: the flush claimed success; 11-13: files changed; 14: the retry failed.
    ASSERT_EQ(WEXITSTATUS(status), 0);

    SettingsStore store;
    EXPECT_EQ(store.open(file()), SettingsStore::OpenResult::Loaded);
    EXPECT_EQ(store.getString("big").size(), 64u * 1024);
    // The backup is the version from before the child ran: the failed flush didn't move the files
    // along, and the retry did so once.
    EXPECT_EQ(readFile(backup()), fileBefore);
}

// What the store writes it can read: a store grown past the size open() reads is
// refused before anything is written, and the file on disk stays as it was.
TEST_F(SettingsStoreTest, AStoreTooLargeToReadBackIsNotWritten) {
    writeTwoVersions(file());
    const std::string fileBefore = readFile(file());
    const Names entriesBefore = dir.entries();
    SettingsStore store;
    store.open(file());
    // The value alone is as large as the limit, so with its key and the rest of the file it has to
    // exceed it.
    store.setString("big", std::string(SettingsStore::kMaxFileBytes, 'b'));
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(readFile(file()), fileBefore);
    EXPECT_EQ(dir.entries(), entriesBefore);
    // Back under the limit, the next flush goes through and reads back.
    store.setString("big", std::string(SettingsStore::kMaxFileBytes - 64, 'b'));
    // The 64 bytes given up leave room for the keys, the small entry "v" and the format's own
    // bytes.
    ASSERT_TRUE(store.flush());
    SettingsStore again;
    EXPECT_EQ(again.open(file()), SettingsStore::OpenResult::Loaded);
    EXPECT_EQ(again.getString("big").size(), SettingsStore::kMaxFileBytes - 64);
}

// A save that is a link keeps pointing where it pointed, dangling or not: the
// store writes its target, whose backup sits beside it.
TEST_F(SettingsStoreTest, ASaveThatIsALinkIsWrittenThroughToItsTarget) {
    for (bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists);
        TempDir elsewhere;
        const std::string target = elsewhere.file("real.dat");
        if (targetExists) writeTwoVersions(target);
        // The fixture's folder is shared by both rounds, and symlink fails if the name is taken,
        // so the first round's link has to be removed.
        std::filesystem::remove(file());
        ASSERT_EQ(::symlink(target.c_str(), file().c_str()), 0);
        SettingsStore store;
        store.open(file());
        store.setString("v", "3");
        ASSERT_TRUE(store.flush());
        // Replacing the file by renaming a new one over this path would have turned the link into
        // a plain file.
        EXPECT_TRUE(std::filesystem::is_symlink(file()));
        SettingsStore again;
        EXPECT_EQ(again.open(target), SettingsStore::OpenResult::Loaded);
        EXPECT_EQ(again.getString("v"), "3");
        // A target that didn't exist had no earlier version, so a backup is expected only in the
        // other case.
        if (targetExists) {
            EXPECT_TRUE(std::filesystem::exists(SettingsStore::backupPath(target)));
        }
    }
}

}  // namespace
