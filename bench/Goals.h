// A bench's pass mark. Only ratios are held against goals: two sides timed
// side by side in one run share whatever load the machine carries, where a
// time in milliseconds would not. Each ratio is the median of its rounds
// (at least three), printed with the very goal it is checked against, and the
// bench's exit status says whether every goal was met.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace bench {

// The middle round's value; the mean of the middle two for an even count.
inline double medianOf(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t mid = v.size() / 2;
    return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
}

class Goals {
  public:
    static constexpr size_t kMinRounds = 3;

    // A run told to pick benchmarks or only list them may leave a goal
    // unmeasured on purpose; a full run may not.
    Goals(int argc, char** argv) {
        for (int i = 1; i < argc; ++i) {
            if (std::strncmp(argv[i], "--benchmark_filter", 18) == 0 ||
                std::strncmp(argv[i], "--benchmark_list_tests", 22) == 0) {
                partial_ = true;
            }
        }
    }

    // `what` met when the median of `rounds` is at most `goal` (an "x" ratio).
    void atMost(const std::string& what, const std::vector<double>& rounds, double goal) {
        if (rounds.empty() && partial_) {
            std::printf("%s: not measured in this run (goal within %.2fx)\n", what.c_str(), goal);
            return;
        }
        const double ratio = medianOf(rounds);
        const bool enough = rounds.size() >= kMinRounds;
        const bool met = enough && ratio <= goal;
        std::string each;
        for (double r : rounds) {
            char one[32];
            std::snprintf(one, sizeof one, "%s%.2f", each.empty() ? "" : " ", r);
            each += one;
        }
        std::printf("%s: %.2fx, median of %zu rounds [%s] (goal within %.2fx) %s\n", what.c_str(),
                    ratio, rounds.size(), each.c_str(), goal,
                    met      ? "met"
                    : enough ? "MISSED"
                             : "MISSED: too few rounds");
        missed_ += !met;
    }

    // 0 when every goal was met, 1 otherwise; the last line says which.
    int exitStatus(const char* bench) const {
        if (missed_) std::printf("%s: %d goal%s missed\n", bench, missed_, missed_ == 1 ? "" : "s");
        return missed_ ? 1 : 0;
    }

  private:
    bool partial_ = false;
    int missed_ = 0;
};

}  // namespace bench
