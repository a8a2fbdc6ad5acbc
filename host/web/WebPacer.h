#pragma once
// Which of the browser's animation frames run a frame of the game: one every
// `interval` seconds of the page's clock, whatever the display's refresh rate.
// An animation frame a little early for its deadline (within a quarter of
// the interval, the jitter of a fast display) still runs it, and the deadlines
// stay on their grid, so the frames average exactly one an interval. After a
// stall (the page hidden, a slow device) longer than kMaxLagFrames the count
// starts afresh instead of racing to catch up.

namespace host {

class WebPacer {
  public:
    static constexpr int kMaxLagFrames = 5;

    explicit WebPacer(double interval) : interval_(interval) {}

    // Whether the animation frame at `now` (seconds) runs a frame.
    bool due(double now);

  private:
    double interval_;
    double next_ = -1;
};

}  // namespace host
