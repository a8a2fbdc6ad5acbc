#pragma once
// A look-ahead peak limiter for interleaved stereo floats: the output is delayed by
// `lookAhead` frames, and the gain starts to fall that long before a peak, so the peak
// itself lands at the ceiling at most and nothing is clipped. Between peaks the gain
// recovers with the release time: it acts on the peaks, not as a constant loss.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace engine {

class Limiter {
  public:
    Limiter(float ceiling, size_t lookAhead, double releaseSeconds, double rate);

    void process(float* stereo, size_t frames);
    // The gain applied to the last frame out, 1 when the limiter is at rest.
    float gain() const { return gain_; }
    size_t latency() const { return lookAhead_; }

  private:
    float ceiling_;
    size_t lookAhead_;
    float release_;  // share of the way back to the target gain each frame
    float gain_ = 1;
    uint64_t frame_ = 0;
    // Frames waiting to go out, and the gains the peaks ahead of them need.
    std::vector<float> delayed_;
    std::deque<std::pair<uint64_t, float>> needed_;  // rising gains, oldest first
    std::vector<float> held_;                        // the window's least gain, per frame
    double heldSum_;
};

}  // namespace engine
