// The platform's log. Only what the system means to report reaches it (errors and warnings of the
// platform layer, and the errors that the system's own logging facade passes on). It writes to the
// standard error stream unless a sink is installed (the test harness records the lines instead).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Installs a sink and returns the one it replaces (an empty sink means the standard error stream).
    static Sink SetSink(Sink sink);
};

}  // namespace platform
