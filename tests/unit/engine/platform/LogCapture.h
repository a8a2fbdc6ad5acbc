#pragma once
// Collects what the engine logs while it lives, for tests that check a line was written.

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace testing_support {

class LogCapture {
  public:
    LogCapture() {
        previous_ = engine::setLogSink(
            [this](engine::LogLevel, const std::string& line) { lines_.push_back(line); });
    }
    ~LogCapture() { engine::setLogSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int count(const std::string& part) const {
        int n = 0;
        for (const auto& line : lines_) n += line.find(part) != std::string::npos;
        return n;
    }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    engine::LogSink previous_;
    std::vector<std::string> lines_;
};

}  // namespace testing_support
