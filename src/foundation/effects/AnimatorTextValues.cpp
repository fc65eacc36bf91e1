/*
 * Turns text into numbers for the animator tools, settling the empty text first, so that only a
 * non-empty text can fail and be logged.
 */
#include "foundation/effects/AnimatorTextValues.h"

#include <string>

#include "foundation/core/Debug.h"
#include "platform/text/Numbers.h"

bool ReadAnimatorWholeNumber(std::string_view text, std::string_view who, int32_t& value) {
    if (text.empty()) {
        value = 0;
        return true;
    }
    // Callers may use value only after a true return, as nothing here restores it on failure.
    if (platform::TryParseInt32(text, value)) return true;
    Debug::LogError(std::string(who) + ": \"" + std::string(text) + "\" is not a 32-bit whole number");
    return false;
}

bool ReadAnimatorDecimal(std::string_view text, std::string_view who, float& value) {
    if (text.empty()) {
        value = 0;
        return true;
    }
    if (platform::TryParseFloat(text, value)) return true;
    Debug::LogError(std::string(who) + ": \"" + std::string(text) + "\" is not a number");
    return false;
}
