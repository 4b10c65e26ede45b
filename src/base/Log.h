/// The program's log. It may be written from any thread. No secret, token or receipt ever goes into it.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <filesystem>
#include <string>

#include "base/Event.h"

namespace vx {

enum class LogLevel { Info, Warning, Error, Exception };

namespace Log {

void Write(LogLevel level, const std::string& text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs an exception that the caller has caught and dealt with.
void Exception(const std::exception& exception);

/// Logs an exception that no code dealt with: one that reached the frame loop or ended a task that nobody awaits.
void Uncaught(const std::exception_ptr& exception);

/// Raised for every line written on the main thread.
Event<LogLevel, const std::string&>& OnMessage();
/// Raised after `Uncaught` on the main thread; tests and the driver fail on it.
Event<const std::string&>& OnUncaught();

/// Lines below this level, at first `Warning`, stay off the terminal. VEXMOOR_LOG=info in the environment shows all.
void SetTerminalLevel(LogLevel level);
/// From now on every line also goes to this file; the previous run's is kept beside it.
void OpenFile(const std::filesystem::path& path);

}  // namespace Log
}  // namespace vx
