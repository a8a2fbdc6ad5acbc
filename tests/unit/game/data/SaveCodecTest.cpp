/*
 * Checks the text encoding of saved values, which is base64 with its 64 characters in another
 * order. Known base64 texts are translated by ours into that order and compared in both
 * directions. Further tests cover damaged or cut texts and random byte strings.
 */
#include "game/data/SaveCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/Random.h"

namespace {

// The position of a character is the six-bit value it stands for, which is what lets ours swap
// alphabets by index.
const std::string kStandardAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Standard base64 text rewritten into our alphabet, so expectations can be
// taken from the published base64 test vectors.
std::string ours(const std::string& standard) {
    std::string out;
    for (char c : standard) {
        size_t at = kStandardAlphabet.find(c);
        // The padding '=' is not in the alphabet and passes through unchanged.
        out.push_back(at == std::string::npos ? c : kSaveAlphabet[at]);
    }
    return out;
}

std::string encode(const std::string& bytes) {
    // Passing the size keeps NUL bytes inside the value.
    return keloSaveData(bytes.data(), bytes.size());
}

// A repeated character would make two six-bit values decode alike; equal sorted texts rule that
// out.
TEST(SaveCodec, AlphabetIsAPermutationOfTheBase64Characters) {
    std::string sortedOurs(kSaveAlphabet), sortedStandard(kStandardAlphabet);
    std::sort(sortedOurs.begin(), sortedOurs.end());
    std::sort(sortedStandard.begin(), sortedStandard.end());
    EXPECT_EQ(sortedOurs, sortedStandard);
}

TEST(SaveCodec, EncodesLikeBase64OverOurAlphabet) {
    struct Case {
        std::string bytes;
        std::string standard;
    } cases[] = {
        {"", ""},
        {"1", "MQ=="},
        {"10", "MTA="},
        {"100", "MTAw"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"1700000000.1234567", "MTcwMDAwMDAwMC4xMjM0NTY3"},
        {std::string("\0", 1), "AA=="},
        {"\xff\xfe\xfd", "//79"},
        {"\xfb\xff", "+/8="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standard);
        EXPECT_EQ(encode(c.bytes), ours(c.standard));
        EXPECT_EQ(keloLoadData(ours(c.standard)), c.bytes);
    }
}

// Two characters carry 12 bits and yield one byte, three carry 18 and yield two, and a single one
// has only 6 bits, too few for a byte.
TEST(SaveCodec, DecodingStopsAtPaddingOrAForeignCharacterAndKeepsPartialGroups) {
    const std::string foo = ours("Zm9v");
    struct Case {
        const char* what;
        std::string text;
        std::string bytes;
    } cases[] = {
        {"cut after 2 characters of the last group", ours("Zm9vYm"), "foob"},
        {"cut after 3 characters of the last group", ours("Zm9vYmF"), "fooba"},
        {"a lone last character gives nothing", ours("Zm9vY"), "foo"},
        {"one value cut to its first two characters", ours("MQ"), "1"},
        {"stops at '=' though more follows", foo + "=" + ours("YmFy"), "foo"},
        {"stops at a padded group's '='", ours("MQ==") + ours("MQ=="), "1"},
        {"stops at a character outside the alphabet", foo + "*" + ours("YmFy"), "foo"},
        {"stops at a space", foo + " " + ours("YmFy"), "foo"},
        {"stops at a non-ASCII byte", foo + "\xc3\xa9" + ours("YmFy"), "foo"},
        {"leading '=' gives nothing", "=" + foo, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keloLoadData(c.text), c.bytes);
    }
}

TEST(SaveCodec, RandomByteStringsRoundTrip) {
    engine::Random random(17);
    for (int i = 0; i < 2000; ++i) {
        std::string bytes(static_cast<size_t>(random.intInRange(0, 40)), '\0');
        for (char& b : bytes) b = static_cast<char>(random.intInRange(0, 255));
        std::string text = encode(bytes);
        // Every started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 =
        // 8, and no bytes give 0.
        ASSERT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
        ASSERT_EQ(keloLoadData(text), bytes) << "case " << i;
    }
}

}  // namespace
