/*
 * Both error overloads end in one private write to the platform's error log, which receives the
 * text alone.
 */
#include "foundation/core/Debug.h"

#include "platform/core/Log.h"

void Debug::LogError(std::string_view message) {
    WriteError(message);
}

void Debug::LogError(std::string_view message, const platform::Object* context) {
    (void)context;
    WriteError(message);
}

void Debug::WriteError(std::string_view text) {
    platform::Log::Error(text);
}
