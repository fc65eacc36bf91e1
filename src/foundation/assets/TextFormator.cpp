/*
 * Turns values into text for _OnFormat. The number methods choose a format by size and String
 * always takes the first; both go through Raise, which handles broken formats. Language, Error and
 * TextClean raise their text directly.
 */
#include "foundation/assets/TextFormator.h"

#include "foundation/core/Debug.h"
#include "platform/text/Errors.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

// Only the formatting is inside the try, so an exception from a listener is not reported as a
// broken format.
void TextFormator::Raise(const std::string& format, const platform::FormatArg& value) {
    std::string text;
    try {
        text = platform::Format(format, value);
    } catch (const platform::FormatException& e) {
        Debug::LogErrorFormat("TextFormator on {0}: \"{1}\" is not a format ({2})", name(), format, e.what());
        return;
    }
    _OnFormat.Invoke(text);
}

void TextFormator::SetStringFormatWithFloat(std::string format) {
    _Format = std::move(format);
    // Uses _Format even when the stored value is above 1.
    Raise(_Format, _float);
}

void TextFormator::Int(int32_t value) {
    // 0, 1 and negative numbers take _Format; 2 and up can take the second format.
    Raise(FormatFor(value > 1), value);
}

void TextFormator::Long(int64_t value) {
    Raise(FormatFor(value > 1), value);
}

void TextFormator::Float(float value) {
    // Stored for SetStringFormatWithFloat, which raises it again.
    _float = value;
    Raise(FormatFor(value > 1.0f), value);
}

void TextFormator::Double(double value) {
    Raise(FormatFor(value > 1.0), value);
}

void TextFormator::String(const std::string& value) {
    Raise(_Format, value);
}

void TextFormator::StringComma(const std::string& value) {
    std::string digits;
    digits.reserve(value.size());
    for (char c : value) {
        // Commas are dropped wherever they stand: "1,234" gives 1234, and "1,2" gives 12.
        if (c != ',') digits += c;
    }
    // 64 bits: counts and amounts above 2^31 are shown whole.
    int64_t number = 0;
    if (!platform::TryParseInt64(digits, number)) {
        Debug::LogErrorFormat("TextFormator on {0}: \"{1}\" is not a whole number", name(), value);
        return;
    }
    Long(number);
}

void TextFormator::Language(platform::SystemLanguage language) {
    _OnFormat.Invoke(platform::ToString(language));
}

void TextFormator::Error(const ErrorInfo& error) {
    _OnFormat.Invoke(platform::Format("Code: {0}, Message{1}", error.Code, error.Message));
}

void TextFormator::TextClean() {
    _OnFormat.Invoke(std::string());
}
