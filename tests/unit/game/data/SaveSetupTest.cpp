#include "game/data/SaveSetup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/unit/game/data/SaveFixture.h"

namespace {

using Saved = std::map<int, std::string>;
using Start = SaveSetup::Start;

// What a first start leaves, written out key by key from the save table.
Saved firstStartSave(const std::string& now) {
    // Both ends of a span count. Keys 0, 15, 74 to 76, 97 and 101 are in no span, so the
    // comparison fails if a first start writes one of them.
    struct Span {
        int first, last;
        const char* value;
    } spans[] = {
        {1, 6, "0"},   {7, 7, "1"},    {8, 8, "0"},       {9, 10, "100"}, {11, 11, "100"},
        {12, 13, "1"}, {14, 14, "0"},  {16, 16, "1"},     {17, 21, "0"},  {22, 27, "1"},
        {28, 28, "0"}, {29, 33, "1"},  {34, 37, "0"},     {38, 40, "1"},  {41, 73, "0"},
        {77, 96, "0"}, {98, 100, "0"}, {102, 103, "100"},
    };
    Saved out;
    for (const Span& span : spans)
        for (int key = span.first; key <= span.last; ++key) out[key] = span.value;
    out[104] = now;
    return out;
}

void save(const Saved& values) {
    for (const auto& [key, value] : values) Data::SAVE(static_cast<KEYS>(key), value);
}

class SaveSetupTest : public SaveFixture {};

TEST_F(SaveSetupTest, FirstStartWritesEveryDefaultAndFlushesThem) {
    EXPECT_EQ(SaveSetup::prepareAtStart(1234.5), Start::First);
    const Saved expected = firstStartSave("1234.5000000");
    EXPECT_EQ(saved(), expected);

    // A new game: only the light tank, at level 1, and 100 gems.
    EXPECT_TRUE(Data::GET_HAVE_PLAIN(1));
    for (int kind = 2; kind <= 6; ++kind) EXPECT_FALSE(Data::GET_HAVE_PLAIN(kind));
    EXPECT_EQ(Data::GET_PLAIN_LEVEL(1), 1);
    EXPECT_EQ(Data::LOAD(KEY_GEMS), 100);

    // A second store opened on the same path sees only what reached the disk, so equal key sets
    // show that the defaults were flushed.
    engine::SettingsStore onDisk;
    EXPECT_EQ(onDisk.open(store().path()), engine::SettingsStore::OpenResult::Loaded);
    EXPECT_EQ(onDisk.keys(), store().keys());
}

TEST_F(SaveSetupTest, LaterStartsWriteEnergyOnlyForSavesWithoutIt) {
    struct Case {
        const char* what;
        Saved before;
        Start start;
        Saved after;
    } cases[] = {
        {"save from a version without energy",
         {{0, "1"}, {11, "340"}, {103, "12"}},
         Start::Upgrade,
         {{0, "1"}, {11, "340"}, {102, "100"}, {103, "100"}, {104, "5000.0000000"}}},
        {"older data version",
         {{0, "1"}, {102, "99"}, {103, "40"}, {104, "10.0000000"}},
         Start::Upgrade,
         {{0, "1"}, {102, "100"}, {103, "100"}, {104, "5000.0000000"}}},
        {"current save",
         {{0, "1"}, {11, "340"}, {102, "100"}, {103, "40"}, {104, "10.0000000"}},
         Start::Ready,
         {{0, "1"}, {11, "340"}, {102, "100"}, {103, "40"}, {104, "10.0000000"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // save() sets only the keys it is given; keys left by the previous case would break the
        // whole-map comparison.
        freshStore();
        save(c.before);
        EXPECT_EQ(SaveSetup::prepareAtStart(5000), c.start);
        EXPECT_EQ(saved(), c.after);
        // The next start finds the save current and writes nothing.
        EXPECT_EQ(SaveSetup::prepareAtStart(9000), Start::Ready);
        // Key 104 must not have become 9000.0000000.
        EXPECT_EQ(saved(), c.after);
    }
}

// Until the first battle is won every start sets up a new game again, and the
// defaults replace what an unfinished first session wrote; the language and
// the volumes the save already holds stay as the player left them.
TEST_F(SaveSetupTest, BeforeTheFirstWinStartsRewriteTheGameButKeepTheSettings) {
    save({{8, "1"}, {9, "0"}, {11, "250"}, {17, "1"}, {103, "60"}});
    EXPECT_EQ(SaveSetup::prepareAtStart(77), Start::First);
    // Built by emplacing: assigning into the copy trips a false -Wrestrict in GCC 12.
    auto expected = [](const std::string& now) {
        Saved out = firstStartSave(now);
        for (const int key : {8, 9}) out.erase(key);
        out.emplace(8, "1");
        out.emplace(9, "0");
        return out;
    };
    EXPECT_EQ(saved(), expected("77.0000000"));
    EXPECT_EQ(SaveSetup::prepareAtStart(78), Start::First);
    EXPECT_EQ(saved(), expected("78.0000000"));
}

TEST_F(SaveSetupTest, DefaultsReportAFailedFlush) {
    // The folder does not exist, so the flush fails, yet the defaults can still be read from
    // memory.
    store().open(dir.file("no-such-folder/settings.dat"));
    EXPECT_FALSE(SaveSetup::writeNewGameDefaults(1));
    EXPECT_EQ(Data::LOAD(KEY_ENERGY), 100);
}

}  // namespace
