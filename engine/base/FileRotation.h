#pragma once
// Files the program only appends to (its log, the analytics) are kept small:
// once one reaches kRotateAtBytes it becomes NAME.1, replacing the one before,
// and writing starts afresh, so at most about twice the cap is ever kept.

#include <cstdint>
#include <string>

namespace engine {

inline constexpr std::uintmax_t kRotateAtBytes = 1024 * 1024;

// Moves `path` to `path`.1 when it is a regular file of at least `cap` bytes;
// true when it did.
bool rotateWhenFull(const std::string& path, std::uintmax_t cap = kRotateAtBytes);

}  // namespace engine
