// Integrated loudness (ITU-R BS.1770: K-weighting, 400 ms blocks, absolute and relative
// gates) of synthesised samples, so every sound is levelled to a loudness for its role
// rather than to a peak. A mono effect counts as played on both speakers, as the game
// plays it.
#pragma once

#include <vector>

namespace gen::synth {

double integratedLufs(const std::vector<float>& interleaved, int channels);

// Scales the samples to `lufs`, but never past `peak`; returns the loudness reached.
double levelTo(std::vector<float>& interleaved, int channels, double lufs, double peak);

}  // namespace gen::synth
