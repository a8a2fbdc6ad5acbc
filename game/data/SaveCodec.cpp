/*
 * Packs bytes into text and back, three bytes to four characters, through one alphabet and an
 * inverse table built from it at compile time. Encoding fills a short last group with zero bits
 * and marks the gap with '='; decoding gathers four positions at a time and handles an unfinished
 * group after the loop.
 */
#include "game/data/SaveCodec.h"

#include <array>

namespace {

// sizeof counts the closing null as well, hence 65.
static_assert(sizeof kSaveAlphabet == 65, "the alphabet has 64 characters");

// Position of each character in the alphabet; -1 for characters outside it.
constexpr std::array<int, 256> makeDecodeTable() {
    std::array<int, 256> table{};
    for (int& entry : table) entry = -1;
    // The cast keeps the index from going negative where char is signed.
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kSaveAlphabet[i])] = i;
    return table;
}

constexpr std::array<int, 256> kDecode = makeDecodeTable();

void encodeGroup(const unsigned char (&in)[3], size_t bytes, std::string& out) {
    const unsigned char sixBits[4] = {
        static_cast<unsigned char>(in[0] >> 2),
        static_cast<unsigned char>(((in[0] & 0x03) << 4) | (in[1] >> 4)),
        static_cast<unsigned char>(((in[1] & 0x0F) << 2) | (in[2] >> 6)),
        static_cast<unsigned char>(in[2] & 0x3F),
    };
    // A group of n bytes needs n + 1 characters: one byte spreads its 8 bits over two characters,
    // and two '=' complete the four.
    for (size_t i = 0; i <= bytes; ++i) out.push_back(kSaveAlphabet[sixBits[i]]);
    out.append(3 - bytes, '=');
}

void decodeGroup(const int (&in)[4], size_t bytes, std::string& out) {
    const char decoded[3] = {
        static_cast<char>(((in[0] << 2) + ((in[1] & 0x30) >> 4)) & 0xFF),
        static_cast<char>((((in[1] & 0x0F) << 4) + ((in[2] & 0x3C) >> 2)) & 0xFF),
        static_cast<char>((((in[2] & 0x03) << 6) + in[3]) & 0xFF),
    };
    // In a short group the later bytes are built from zero filler, so just the first `bytes` are
    // kept.
    out.append(decoded, bytes);
}

}  // namespace

std::string keloSaveData(const char* bytes, size_t length) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
    out.reserve((length + 2) / 3 * 4);
    for (size_t pos = 0; pos < length; pos += 3) {
        size_t take = length - pos < 3 ? length - pos : 3;
        unsigned char group[3] = {0, 0, 0};
        for (size_t i = 0; i < take; ++i) group[i] = static_cast<unsigned char>(bytes[pos + i]);
        encodeGroup(group, take, out);
    }
    return out;
}

std::string keloLoadData(const std::string& text) {
    std::string out;
    int group[4] = {0, 0, 0, 0};
    size_t filled = 0;
    for (unsigned char c : text) {
        int value = kDecode[c];
        if (value < 0) break;  // '=' and every foreign character end the data
        group[filled++] = value;
        if (filled == 4) {
            decodeGroup(group, 3, out);
            filled = 0;
        }
    }
    // A single leftover character carries 6 bits, too few for a byte, and is dropped.
    if (filled >= 2) {
        for (size_t i = filled; i < 4; ++i) group[i] = 0;
        decodeGroup(group, filled - 1, out);
    }
    return out;
}
