#include "engine/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    LogSink sink;
    FILE* file = nullptr;
    ~LogState() {
        if (file) std::fclose(file);
    }
};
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
    std::swap(state().sink, sink);
    return sink;
}

void setLogFile(const std::string& path) {
    std::lock_guard lock(state().mutex);
    if (state().file) std::fclose(state().file);
    state().file = nullptr;
    if (path.empty()) return;
    // Opened without blocking, so a named pipe nobody reads cannot hold the start.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return;
    state().file = ::fdopen(fd, "a");
    if (!state().file) ::close(fd);
}

void logMessage(LogLevel level, const std::string& line) {
    LogSink sink;
    {
        std::lock_guard lock(state().mutex);
        if (level < state().level) return;
        if (state().file) {
            std::fprintf(state().file, "[%s] %s\n", levelName(level), line.c_str());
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
    if (sink) sink(level, line);
}

void logf(LogLevel level, const char* format, ...) {
    if (level < logLevel()) return;
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    logMessage(level, buffer);
}

}  // namespace engine
