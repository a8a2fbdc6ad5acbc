/*
 * Puts a counting renderer in front of the inner window's own and reduces the counted frames to a
 * few rounded figures. The meter comes into being at the first renderer() call that finds a real
 * renderer, so summary() before that reports zero frames and nothing else.
 */
#include "host/desktop/OverdrawWindow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace host {

engine::Renderer* OverdrawWindow::renderer() {
    engine::Renderer* real = inner_.renderer();
    if (!real) return nullptr;
    // While the inner window returns the same pointer the meter is kept and its frames add up; a
    // different pointer starts a new meter with no frames.
    if (real != metered_) {
        meter_ = std::make_unique<engine::OverdrawMeter>(*real);
        metered_ = real;
    }
    return meter_.get();
}

nlohmann::json OverdrawWindow::summary() const {
    const std::vector<engine::OverdrawMeter::Frame> none;
    const auto& frames = meter_ ? meter_->frames() : none;
    auto two = [](double v) { return std::round(v * 100) / 100; };
    std::vector<double> overdraw;
    double cleared = 0, borders = 0, opaque = 0, blended = 0, targets = 0, draws = 0;
    for (const auto& f : frames) {
        overdraw.push_back(f.overdraw());
        // A frame without output pixels adds nothing to the per-pixel sums instead of dividing by
        // zero.
        const double per = f.outputPixels > 0 ? 1 / f.outputPixels : 0;
        cleared += f.cleared * per;
        borders += f.borders * per;
        opaque += f.opaque * per;
        blended += f.blended * per;
        targets += f.intoTargets * per;
        draws += f.screenDraws;
    }
    nlohmann::json out{{"frames", frames.size()}};
    // Returning here keeps the divisions by n, back() and rank() away from an empty list.
    if (frames.empty()) return out;
    std::sort(overdraw.begin(), overdraw.end());
    // Nearest rank on the sorted values: with 10 frames, 0.5 gives ceil(5) = 5, the fifth
    // smallest, and 0.95 gives ceil(9.5) = 10, the largest.
    auto rank = [&overdraw](double p) {
        const size_t n = overdraw.size();
        const auto at = static_cast<size_t>(std::ceil(p * static_cast<double>(n)));
        return overdraw[std::clamp<size_t>(at, 1, n) - 1];
    };
    const double n = static_cast<double>(frames.size());
    out["median"] = two(rank(0.5));
    out["p95"] = two(rank(0.95));
    out["max"] = two(overdraw.back());
    out["perFrame"] = {{"cleared", two(cleared / n)},     {"borders", two(borders / n)},
                       {"opaque", two(opaque / n)},       {"blended", two(blended / n)},
                       {"intoTargets", two(targets / n)}, {"screenDraws", std::round(draws / n)}};
    return out;
}

}  // namespace host
