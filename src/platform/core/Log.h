// The platform's log. Only what the system means to report reaches it (errors and warnings of the
// platform layer, and the errors that the system's own logging facade passes on). It writes to the
// standard error stream unless a sink is installed (the test harness records the lines instead).
//
// Beside the sink, any number of message listeners hear every line (its text, a stack trace and its
// type), from whatever thread wrote it; a listener must be safe to call from any thread, and is called
// outside the log's lock, so that it may log in turn.
//
//   int id = Log::AddMessageListener([](std::string_view text, std::string_view stack, LogType type) {...});
//   Log::RemoveMessageListener(id);
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// The type of a log message as its listeners hear it.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    using MessageListener = std::function<void(std::string_view message, std::string_view stackTrace, LogType type)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Installs a sink and returns the one it replaces (an empty sink means the standard error stream).
    static Sink SetSink(Sink sink);

    // ---- message listeners ----
    // Adds a listener; the id removes it again.
    static int AddMessageListener(MessageListener listener);
    static void RemoveMessageListener(int id);
    // The type a level is heard as.
    static LogType TypeOf(LogLevel level);
};

}  // namespace platform
