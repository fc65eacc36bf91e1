#include "foundation/assets/TextWrap.h"

#include "platform/text/Utf16.h"

std::string TextWrap::Wrap(const std::string& message) const {
    std::u16string units = platform::ToUtf16(message);
    std::string whole = platform::FromUtf16(units);
    if (static_cast<int64_t>(whole.size()) <= _lineLength) return whole;

    std::u16string out;
    out.reserve(units.size() + units.size() / 4 + 1);
    int64_t sum = 0;
    for (char16_t unit : units) {
        size_t bytes = platform::Utf8BytesOfUnit(unit);
        sum += static_cast<int64_t>(bytes);
        if (sum < _lineLength) {
            out += unit;
            continue;
        }
        if (bytes == 3) {
            out += u'\n';
            out += unit;
        } else {
            out += unit;
            out += u'\n';
        }
        sum = 0;
    }
    return platform::FromUtf16(out);
}

void TextWrap::Initialize(const std::string& message) {
    if (!_uiText) return;
    _uiText->setText(Wrap(message));
}
