#include "foundation/assets/TextLength.h"

#include "platform/text/Utf16.h"

std::string TextLength::Cut(const std::string& message) const {
    std::u16string units = platform::ToUtf16(message);
    std::string whole = platform::FromUtf16(units);
    if (static_cast<int64_t>(whole.size()) <= _length) return whole;

    int64_t sum = 0;
    size_t kept = 0;
    for (; kept < units.size(); ++kept) {
        sum += static_cast<int64_t>(platform::Utf8BytesOfUnit(units[kept]));
        if (sum > _length) break;
    }
    return platform::FromUtf16(std::u16string_view(units).substr(0, kept)) + _suffix;
}

void TextLength::Initialize(const std::string& message) {
    if (!_uiText) return;
    _uiText->setText(Cut(message));
}
