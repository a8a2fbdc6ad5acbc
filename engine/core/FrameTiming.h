#pragma once
// What the frames of a paced run cost and how evenly they were shown: the
// work of each frame (events, tick, present) and the wall time from one
// present to the next, summed up as median, p95, p99 and max in milliseconds.

#include <cstddef>
#include <vector>

namespace engine {

class FrameTiming {
  public:
    struct Summary {
        double medianMs = 0, p95Ms = 0, p99Ms = 0, maxMs = 0;
    };

    // A frame that took `workSeconds` of work (waits left out) and whose
    // present returned at `presented`, in seconds on the loop's clock.
    void addFrame(double workSeconds, double presented);
    // Time away (the background) is no interval between shown frames.
    void forgetLastPresent() { lastPresent_ = -1; }

    Summary work() const { return summarize(workMs_); }
    Summary presentToPresent() const { return summarize(intervalMs_); }
    size_t frames() const { return workMs_.size(); }

    // Nearest-rank percentiles of `ms`.
    static Summary summarize(std::vector<double> ms);

  private:
    std::vector<double> workMs_, intervalMs_;
    double lastPresent_ = -1;
};

}  // namespace engine
