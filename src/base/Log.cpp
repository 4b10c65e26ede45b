/*
 * Sends each line to one spdlog logger, whose distributing sink passes it on to the terminal and
 * to any file opened later. On the main thread the line is then raised as an event too, and an
 * uncaught exception raises a second event after that. All state sits in one object, built on
 * first use.
 */
#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <unistd.h>

#include <cstdlib>

#include "base/ProcessWide.h"

namespace vx::Log {
namespace {

constexpr size_t MaxFileBytes = 4 << 20;

spdlog::level::level_enum Convert(LogLevel level) {
    // In the order of `LogLevel`, whose value is the index, so a new level needs its entry here.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                    spdlog::level::critical};
    return levels[static_cast<int>(level)];
}

struct State {
    State() {
        const char* wanted = std::getenv("VEXMOOR_LOG");
        IsVerbose = wanted && std::string_view(wanted) == "info";
        Terminal->set_level(IsVerbose ? spdlog::level::info : spdlog::level::warn);
        Terminal->set_pattern("%^%l%$: %v");
        Sinks->add_sink(Terminal);
        // Lines below a warning may wait in a file's buffer until a warning or worse flushes it.
        Logger.flush_on(spdlog::level::warn);
        // Replaces spdlog's own handler, which would print a sink's failure to stderr.
        Logger.set_error_handler([](const std::string&) {});
    }

    bool IsVerbose = false;
    spdlog::sink_ptr Terminal = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::sinks::dist_sink_mt> Sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
    // Takes `Sinks` when it is built, so it must be declared after it.
    spdlog::logger Logger{"vexmoor", Sinks};
    Event<LogLevel, const std::string&> Message;
    Event<const std::string&> Uncaught;
};

/// Never destroyed, since the destructors of other statics may still log.
State& Get() {
    [[clang::no_destroy]] static State state;
    // Who hears the messages is chosen anew, as in a new process; what hears an uncaught exception is the program's.
    [[maybe_unused]] static const bool isKept = ProcessWide::OnReset([] { state.Message.Clear(); });
    return state;
}

bool IsMainThread() {
    // On Linux the first thread's id equals the process id.
    return gettid() == getpid();
}

}  // namespace

void Write(LogLevel level, const std::string& text) {
    // Handed over as finished text, so braces in it are not taken for a format.
    Get().Logger.log(Convert(level), spdlog::string_view_t(text));
    if (IsMainThread()) Get().Message.Raise(level, text);
}

void Exception(const std::exception& exception) {
    Write(LogLevel::Exception, exception.what());
}

void Uncaught(const std::exception_ptr& exception) {
    std::string text = "An exception of an unknown type";
    try {
        // Only by throwing it again can its type be learned; the pointer must not be null.
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        text = known.what();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the text above stands
    }
    Write(LogLevel::Exception, text);
    if (IsMainThread()) Get().Uncaught.Raise(text);
}

Event<LogLevel, const std::string&>& OnMessage() {
    return Get().Message;
}

Event<const std::string&>& OnUncaught() {
    return Get().Uncaught;
}

void SetTerminalLevel(LogLevel level) {
    if (!Get().IsVerbose) Get().Terminal->set_level(Convert(level));
}

void OpenFile(const std::filesystem::path& path) {
    try {
        // Rotates on opening and again whenever the file reaches its limit, with one older file
        // kept.
        Get().Sinks->add_sink(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, MaxFileBytes, 1, true));
    } catch (const spdlog::spdlog_ex& failure) {
        Warning("The log file cannot be written: {}", failure.what());
    }
}

}  // namespace vx::Log
