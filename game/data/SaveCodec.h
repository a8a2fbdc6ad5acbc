#pragma once
// The reversible text encoding every saved value goes through before it
// reaches the settings store: base64 over our own ordering of the 64
// characters, so a save file does not show its numbers in plain sight. `Data`
// is the only caller; tests check it directly.

#include <cstddef>
#include <string>

// A permutation of A-Z, a-z, 0-9, '+' and '/'. Fixed for the life of the save
// data: any change makes every stored value unreadable.
inline constexpr char kSaveAlphabet[] =
    "pkceEK+8jbCiYudR9ISqnNoZ42g0fGl6hyPAUM1vLF5xWaDHmT/sOBV73wtXJzQr";

// Four characters per three bytes; a final group of one or two bytes is padded
// with '='. The output length is always 4 * ceil(length / 3).
std::string keloSaveData(const char* bytes, size_t length);

// Reads up to the end, the first '=' or the first character outside the
// alphabet; an unfinished last group of j characters gives j - 1 bytes.
std::string keloLoadData(const std::string& text);
