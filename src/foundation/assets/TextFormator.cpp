#include "foundation/assets/TextFormator.h"

#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

void TextFormator::SetStringFormatWithFloat(std::string format) {
    _Format = std::move(format);
    _OnFormat.Invoke(platform::Format(_Format, _float));
}

void TextFormator::Int(int32_t value) {
    _OnFormat.Invoke(platform::Format(FormatFor(value > 1), value));
}

void TextFormator::Long(int64_t value) {
    _OnFormat.Invoke(platform::Format(FormatFor(value > 1), value));
}

void TextFormator::Float(float value) {
    _float = value;
    _OnFormat.Invoke(platform::Format(FormatFor(value > 1.0f), value));
}

void TextFormator::Double(double value) {
    _OnFormat.Invoke(platform::Format(FormatFor(value > 1.0), value));
}

void TextFormator::String(const std::string& value) {
    _OnFormat.Invoke(platform::Format(_Format, value));
}

void TextFormator::StringComma(const std::string& value) {
    std::string digits;
    digits.reserve(value.size());
    for (char c : value) {
        if (c != ',') digits += c;
    }
    Int(platform::ParseInt32(digits));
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
