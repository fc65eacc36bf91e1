/*
 * Passes a log line to the message listeners first and then to one output, either the installed
 * sink or the standard error stream. The sink and the listener table live in function-local
 * statics, so they are ready even for a caller that logs during static initialisation. The table's
 * mutex is held only while listeners are added, removed or copied.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace platform {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

struct LogListeners {
    std::mutex lock;
    std::map<int, Log::MessageListener> listeners;
    // Ids count up from 1 and are not reused after a removal. As the map is sorted by id,
    // listeners are called in the order they were added.
    int next = 1;
};

LogListeners& LogMessageListeners() {
    static LogListeners listeners;
    return listeners;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // the listeners first, each from a copy taken under the lock (a listener may log or remove itself)
    std::vector<MessageListener> listeners;
    {
        LogListeners& l = LogMessageListeners();
        std::lock_guard<std::mutex> guard(l.lock);
        for (const auto& [id, listener] : l.listeners) listeners.push_back(listener);
    }
    for (const auto& listener : listeners) listener(message, std::string_view(), TypeOf(level));
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    const char* tag = level == LogLevel::Error ? "error" : (level == LogLevel::Warning ? "warning" : "info");
    // The precision argument bounds the output, because a string_view need not end in a null
    // character.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

int Log::AddMessageListener(MessageListener listener) {
    LogListeners& l = LogMessageListeners();
    std::lock_guard<std::mutex> guard(l.lock);
    const int id = l.next++;
    l.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveMessageListener(int id) {
    LogListeners& l = LogMessageListeners();
    std::lock_guard<std::mutex> guard(l.lock);
    // An unknown id is ignored. A Write that has already taken its copy may still call the
    // listener once after this returns.
    l.listeners.erase(id);
}

LogType Log::TypeOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error:
            return LogType::Error;
        case LogLevel::Warning:
            return LogType::Warning;
        case LogLevel::Info:
            break;
    }
    return LogType::Log;
}

}  // namespace platform
