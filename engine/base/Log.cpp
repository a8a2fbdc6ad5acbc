#include "engine/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/FileRotation.h"

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    LogSink sink;
    FILE* file = nullptr;
    std::string path;
    std::uintmax_t written = 0;  // bytes in the file, to rotate it once it is full
    bool holding = false;
    std::vector<std::pair<LogLevel, std::string>> held;
    ~LogState() {
        if (file) std::fclose(file);
    }
};
// Built on first use, so logging already works while other static objects are being constructed.
LogState& state() {
    static LogState s;
    return s;
}
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            break;
    }
    return "";
}
}  // namespace

void setLogLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().level = level;
}

LogLevel logLevel() {
    std::lock_guard lock(state().mutex);
    return state().level;
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard lock(state().mutex);
    // After the swap the parameter holds the previous sink, which is what the caller gets back.
    std::swap(state().sink, sink);
    return sink;
}

void holdLogLinesForFile() {
    std::lock_guard lock(state().mutex);
    state().holding = true;
    state().held.clear();
}

namespace {

// Opens the log at `s.path`, a full one moved aside first. Called with the lock held.
void openLogFile(LogState& s) {
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.written = 0;
    if (s.path.empty()) return;
    rotateWhenFull(s.path);
    // Opened without blocking, so a named pipe nobody reads cannot hold the start.
    int fd = ::open(s.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return;
    s.file = ::fdopen(fd, "a");
    if (!s.file) {
        ::close(fd);
        return;
    }
    const off_t end = ::lseek(fd, 0, SEEK_END);
    s.written = end > 0 ? static_cast<std::uintmax_t>(end) : 0;
}

// Writes one line to the log file, starting a fresh file once this one is full.
void writeToFile(LogState& s, LogLevel level, const std::string& line) {
    if (s.written >= kRotateAtBytes) openLogFile(s);
    if (!s.file) return;
    const int n = std::fprintf(s.file, "[%s] %s\n", levelName(level), line.c_str());
    if (n > 0) s.written += static_cast<std::uintmax_t>(n);
}

}  // namespace

void setLogFile(const std::string& path) {
    std::lock_guard lock(state().mutex);
    LogState& s = state();
    s.path = path;
    openLogFile(s);
    for (const auto& [level, line] : s.held) writeToFile(s, level, line);
    if (s.file) std::fflush(s.file);
    s.holding = false;
    s.held.clear();
}

void logMessage(LogLevel level, const std::string& line) {
    LogSink sink;
    {
        std::lock_guard lock(state().mutex);
        if (level < state().level) return;
        if (state().holding && state().held.size() < kHeldLogLines)
            state().held.emplace_back(level, line);
        if (state().file) {
            writeToFile(state(), level, line);
            if (state().file) std::fflush(state().file);
        }
        sink = state().sink;
        // With a log file the terminal only hears about problems.
        bool toTerminal = !state().file || level >= LogLevel::Warning;
        if (!sink && toTerminal) {
            std::fprintf(stderr, "[%s] %s\n", levelName(level), line.c_str());
            return;
        }
    }
    if (sink) sink(level, line);
}

void logf(LogLevel level, const char* format, ...) {
    // Spares the formatting of lines that would be dropped; logMessage checks again because it can
    // be called directly.
    if (level < logLevel()) return;
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 1023 characters and still terminated.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    logMessage(level, buffer);
}

}  // namespace engine
