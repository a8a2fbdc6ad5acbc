/*
 * Collects per-frame times in milliseconds and sorts a copy of them when a summary is asked for.
 */
#include "engine/core/FrameTiming.h"

#include <algorithm>
#include <cmath>

namespace engine {

void FrameTiming::addFrame(double workSeconds, double presented) {
    workMs_.push_back(1000 * workSeconds);
    if (lastPresent_ >= 0) intervalMs_.push_back(1000 * (presented - lastPresent_));
    lastPresent_ = presented;
}

FrameTiming::Summary FrameTiming::summarize(std::vector<double> ms) {
    if (ms.empty()) return {};
    std::sort(ms.begin(), ms.end());
    auto rank = [&ms](double p) {
        // Ranks count from 1: ten samples at 0.95 give ceil(9.5) = 10, the largest. The clamp
        // keeps the index in range.
        size_t k = static_cast<size_t>(std::ceil(p * static_cast<double>(ms.size())));
        return ms[std::clamp<size_t>(k, 1, ms.size()) - 1];
    };
    return {rank(0.5), rank(0.95), rank(0.99), ms.back()};
}

}  // namespace engine
