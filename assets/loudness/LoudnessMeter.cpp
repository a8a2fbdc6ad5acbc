/*
 * Turns interleaved samples into one loudness figure in LUFS. Each channel runs through the shelf
 * and then the low cut, the squared outputs add up to one power per frame, and those powers are
 * averaged over overlapping blocks. Two gating passes pick the blocks that count, the second with
 * a threshold taken from the first. Nothing is kept between calls.
 */
#include "LoudnessMeter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace loudness {

namespace {

// One biquad section, direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two K-weighting stages for any rate: the head's high shelf and the low cut.
Biquad shelf(double rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    double k = std::tan(M_PI * f0 / rate);
    double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}
Biquad lowCut(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    double k = std::tan(M_PI * f0 / rate);
    double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Weighted power of each frame, the channels summed.
std::vector<double> weightedPower(const float* s, size_t frames, int channels, double rate) {
    std::vector<double> power(frames, 0.0);
    const double weight = channels == 1 ? 2.0 : 1.0;
    for (int c = 0; c < channels; ++c) {
        // Fresh filters for each channel, so the history of one never leaks into the next.
        Biquad a = shelf(rate), b = lowCut(rate);
        for (size_t i = 0; i < frames; ++i) {
            double y = b.run(a.run(s[i * size_t(channels) + size_t(c)]));
            power[i] += y * y * weight;
        }
    }
    return power;
}

}  // namespace

double integratedLufs(const float* s, size_t frames, int channels, double rate) {
    if (frames == 0 || channels <= 0) return kSilent;
    const std::vector<double> power = weightedPower(s, frames, channels, rate);
    // A sound shorter than a block is one block.
    const size_t block = std::min(frames, size_t(0.4 * rate)), hop = std::max<size_t>(1, block / 4);
    std::vector<double> blocks;
    // Frames left over after the last full block are not measured. At 48000 Hz a block is 19200
    // frames and the hop 4800, so one second gives 7 blocks.
    for (size_t at = 0; at + block <= frames; at += hop) {
        double sum = 0;
        for (size_t i = at; i < at + block; ++i) sum += power[i];
        blocks.push_back(sum / double(block));
    }
    auto loudness = [](double meanPower) { return -0.691 + 10 * std::log10(meanPower); };
    // Averages power, not decibels, over the blocks louder than the gate; 0 means that none
    // passed. The p > 0 test keeps log10 away from zero.
    auto gatedMean = [&](double gate) {
        double sum = 0;
        size_t count = 0;
        for (double p : blocks)
            if (p > 0 && loudness(p) > gate) sum += p, ++count;
        return count ? sum / double(count) : 0.0;
    };
    double absolute = gatedMean(-70);
    if (absolute <= 0) return kSilent;
    // A first mean of -20 LUFS puts the second gate at -30.
    double relative = gatedMean(loudness(absolute) - 10);
    return relative > 0 ? loudness(relative) : kSilent;
}

}  // namespace loudness
