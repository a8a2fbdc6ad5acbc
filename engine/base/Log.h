#pragma once
// Logging with levels. Lines go to an optional file and to stderr (only warnings
// and errors once a file is set); tests may
// install a sink to see what was logged.

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

using LogSink = std::function<void(LogLevel, const std::string&)>;

void setLogLevel(LogLevel level);
LogLevel logLevel();
// Replaces the default stderr sink; an empty sink restores it. Returns the old one.
LogSink setLogSink(LogSink sink);
void setLogFile(const std::string& path);
// Keeps the lines logged from now until the next setLogFile (at most
// kHeldLogLines) and writes them into that file first, so what a program
// says before its log file can open (the renderer, the audio) is in it too.
// The lines are shown as usual meanwhile.
inline constexpr size_t kHeldLogLines = 200;
void holdLogLinesForFile();

void logMessage(LogLevel level, const std::string& line);
void logf(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

#define ENGINE_LOG_DEBUG(...) ::engine::logf(::engine::LogLevel::Debug, __VA_ARGS__)
#define ENGINE_LOG_INFO(...) ::engine::logf(::engine::LogLevel::Info, __VA_ARGS__)
#define ENGINE_LOG_WARN(...) ::engine::logf(::engine::LogLevel::Warning, __VA_ARGS__)
#define ENGINE_LOG_ERROR(...) ::engine::logf(::engine::LogLevel::Error, __VA_ARGS__)

}  // namespace engine
