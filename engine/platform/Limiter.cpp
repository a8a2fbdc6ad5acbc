#include "engine/platform/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(float ceiling, size_t lookAhead, double releaseSeconds, double rate)
    : ceiling_(ceiling),
      lookAhead_(std::max<size_t>(1, lookAhead)),
      release_(static_cast<float>(1.0 - std::exp(-1.0 / (releaseSeconds * rate)))),
      delayed_(2 * lookAhead_, 0.0f),
      held_(lookAhead_, 1.0f),
      heldSum_(static_cast<double>(lookAhead_)) {}

void Limiter::process(float* stereo, size_t frames) {
    const size_t n = lookAhead_;
    for (size_t i = 0; i < frames; ++i, ++frame_) {
        float* frame = stereo + 2 * i;
        float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
        float need = peak > ceiling_ ? ceiling_ / peak : 1.0f;

        // The least gain needed over the last n + 1 frames...
        while (!needed_.empty() && needed_.back().second >= need) needed_.pop_back();
        needed_.emplace_back(frame_, need);
        while (needed_.front().first + n < frame_) needed_.pop_front();
        float least = needed_.front().second;
        // ...averaged over the last n frames: a ramp that has reached it when the frame
        // that needed it comes out of the delay, n frames on.
        size_t slot = frame_ % n;
        heldSum_ += static_cast<double>(least) - static_cast<double>(held_[slot]);
        held_[slot] = least;
        float target = static_cast<float>(heldSum_ / static_cast<double>(n));
        gain_ = target < gain_ ? target : gain_ + (target - gain_) * release_;

        float out[2] = {delayed_[2 * slot], delayed_[2 * slot + 1]};
        delayed_[2 * slot] = frame[0];
        delayed_[2 * slot + 1] = frame[1];
        // The ramp holds the ceiling already; the clamp only catches float rounding.
        frame[0] = std::clamp(out[0] * gain_, -ceiling_, ceiling_);
        frame[1] = std::clamp(out[1] * gain_, -ceiling_, ceiling_);
    }
}

}  // namespace engine
