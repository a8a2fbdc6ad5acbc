// Integrated loudness of synthesised samples (the shared meter in assets/loudness), so
// every sound is levelled to a loudness for its role rather than to a peak.
#pragma once

#include <vector>

namespace gen::synth {

double integratedLufs(const std::vector<float>& interleaved, int channels);

// Scales the samples to `lufs`, but never past `peak`; returns the loudness reached.
double levelTo(std::vector<float>& interleaved, int channels, double lufs, double peak);

}  // namespace gen::synth
