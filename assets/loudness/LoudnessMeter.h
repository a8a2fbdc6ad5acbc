#pragma once
// Integrated loudness after ITU-R BS.1770: K-weighting, 400 ms blocks with 75 % overlap,
// the absolute gate at -70 LUFS and the relative gate 10 LU under. The generator levels
// its sounds with it and the tests measure the game's recorded mix with it, so both
// speak of the same figure. A mono signal counts as played on both speakers, as the
// game plays it.

#include <cstddef>

namespace loudness {

constexpr double kSilent = -200.0;  // the loudness reported for silence

double integratedLufs(const float* interleaved, size_t frames, int channels, double rate);

}  // namespace loudness
