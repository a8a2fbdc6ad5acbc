/*
 * Measures interleaved samples with the shared meter and scales them in place by a single gain,
 * which keeps their dynamics.
 */
#include "audio/Loudness.h"

#include <algorithm>
#include <cmath>

#include "LoudnessMeter.h"
#include "audio/Synth.h"

namespace gen::synth {

double integratedLufs(const std::vector<float>& s, int channels) {
    return loudness::integratedLufs(s.data(), s.size() / size_t(channels), channels, kRate);
}

double levelTo(std::vector<float>& s, int channels, double lufs, double peak) {
    double now = integratedLufs(s, channels);
    float largest = 0;
    for (float x : s) largest = std::max(largest, std::fabs(x));
    // Silence has no usable loudness or peak to divide by, so it stays unscaled.
    if (now <= -200 || largest <= 0) return now;
    // The smaller gain wins: 6 dB asks for about 2x, but a 0.5 peak under 0.93 allows 1.86x.
    double gain = std::min(std::pow(10.0, (lufs - now) / 20.0), peak / largest);
    for (float& x : s) x = float(x * gain);
    return now + 20 * std::log10(gain);
}

}  // namespace gen::synth
