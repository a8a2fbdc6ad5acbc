// Runs independent jobs on a few threads. Every job writes its own files, so the order in
// which they finish never changes the output.
#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gen {

class JobPool {
  public:
    using Job = std::function<bool(std::string& error)>;

    void add(std::string name, Job job) { jobs_.push_back({std::move(name), std::move(job)}); }

    // Returns the failures as "name: error" lines (empty when all succeeded).
    std::vector<std::string> run(unsigned threads) {
        std::atomic<size_t> next{0};
        std::vector<std::string> failures;
        std::mutex lock;
        auto worker = [&] {
            for (size_t i; (i = next++) < jobs_.size();) {
                std::string error;
                if (!jobs_[i].job(error)) {
                    std::lock_guard<std::mutex> g(lock);
                    failures.push_back(jobs_[i].name + ": " + error);
                }
            }
        };
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
        for (auto& t : pool) t.join();
        std::sort(failures.begin(), failures.end());
        return failures;
    }

  private:
    struct Entry {
        std::string name;
        Job job;
    };
    std::vector<Entry> jobs_;
};

}  // namespace gen
