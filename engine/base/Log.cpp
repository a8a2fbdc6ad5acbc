/*
 * Filters log lines by level and passes them to the file, the sink or stderr. The macros' calls
 * enter at logf, which formats the text and hands it to logMessage, where the routing is decided.
 * All settings live in one state guarded by one mutex. Lines held before a file is set are written
 * when setLogFile opens it.
 */
#include "engine/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    LogSink sink;
    FILE* file = nullptr;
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

// An empty path just closes the current file. Holding ends here whether or not a file opens, and
// without one the held lines are dropped.
void setLogFile(const std::string& path) {
    std::lock_guard lock(state().mutex);
    LogState& s = state();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (!path.empty()) {
        // Opened without blocking, so a named pipe nobody reads cannot hold the start.
        int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
        if (fd >= 0) {
            s.file = ::fdopen(fd, "a");
            // Once fdopen succeeds, fclose also closes the descriptor; when it fails the
            // descriptor is still ours to close.
            if (!s.file) ::close(fd);
        }
    }
    if (s.file) {
        for (const auto& [level, line] : s.held)
            std::fprintf(s.file, "[%s] %s\n", levelName(level), line.c_str());
        std::fflush(s.file);
    }
    s.holding = false;
    s.held.clear();
}

void logMessage(LogLevel level, const std::string& line) {
    LogSink sink;
    {
        std::lock_guard lock(state().mutex);
        // Filtered before holding, so a line below the level never reaches the file later. A level
        // of Off stops everything beneath it.
        if (level < state().level) return;
        if (state().holding && state().held.size() < kHeldLogLines)
            state().held.emplace_back(level, line);
        if (state().file) {
            std::fprintf(state().file, "[%s] %s\n", levelName(level), line.c_str());
            // Flushed per line, so the last lines before a crash are not left in the buffer.
            std::fflush(state().file);
        }
        sink = state().sink;
        // With a log file the terminal only hears about problems.
        bool toTerminal = !state().file || level >= LogLevel::Warning;
        if (!sink && toTerminal) {
            std::fprintf(stderr, "[%s] %s\n", levelName(level), line.c_str());
            return;
        }
    }
    // Called on a copy after the lock is released: the mutex is not recursive, so a sink that logs
    // would otherwise deadlock.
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
