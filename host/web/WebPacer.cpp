/*
 * Keeps one deadline that each accepted frame moves on by one interval.
 */
#include "host/web/WebPacer.h"

namespace host {

bool WebPacer::due(double now) {
    if (next_ < 0 || now - next_ > kMaxLagFrames * interval_) next_ = now;
    if (now < next_ - interval_ / 4) return false;
    next_ += interval_;
    return true;
}

}  // namespace host
