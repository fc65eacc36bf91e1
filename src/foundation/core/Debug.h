// Debug: the system's logging facade, through which all of its code logs. Only errors reach the
// platform's log (LogError, LogErrorFormat); informational, warning and exception logs, assertions,
// breaks and debug drawing do nothing, whatever they are given.
//
//   Debug::LogErrorFormat("{0} is a singleton! There is already an instance in the scene.", name);
//   Debug::Log("spin sent");   // no effect
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/text/Format.h"

namespace platform {
class Object;
}

class Debug {
  public:
    // ---- errors: to the platform's error log ----
    static void LogError(std::string_view message);
    // The context object is the one the message is about; the platform's log takes the text only.
    static void LogError(std::string_view message, const platform::Object* context);
    // The format is a composite format ("{0}", "{1:D2}") filled with the arguments. A format that does
    // not fit its arguments is logged as it stands rather than failing the caller.
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        WriteFormatted(format, [&] { return platform::Format(format, args...); });
    }
    template <class... Args>
    static void LogErrorFormat(const platform::Object* context, std::string_view format, const Args&... args) {
        (void)context;
        WriteFormatted(format, [&] { return platform::Format(format, args...); });
    }

    // ---- everything else: no effect ----
    template <class... A>
    static void Log(const A&...) {}
    template <class... A>
    static void LogFormat(const A&...) {}
    template <class... A>
    static void LogWarning(const A&...) {}
    template <class... A>
    static void LogWarningFormat(const A&...) {}
    template <class... A>
    static void LogException(const A&...) {}
    // The condition is not tested.
    template <class... A>
    static void Assert(const A&...) {}
    static void Break() {}
    static void DebugBreak() {}
    static void ClearDeveloperConsole() {}
    template <class... A>
    static void DrawLine(const A&...) {}
    template <class... A>
    static void DrawRay(const A&...) {}

  private:
    template <class F>
    static void WriteFormatted(std::string_view format, F&& fill) {
        std::string text;
        try {
            text = fill();
        } catch (const std::exception&) {
            text = std::string(format);
        }
        WriteError(text);
    }
    static void WriteError(std::string_view text);
};
