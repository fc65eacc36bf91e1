#include "foundation/assets/TextWidth.h"

#include <cstdlib>

#include "foundation/core/Debug.h"
#include "platform/text/Utf16.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"

namespace {

// The font that measures a text: its own, or the built-in one that it is drawn with when it has none.
const std::shared_ptr<platform::Font>& TextWidthFontOf(const platform::Text& text) {
    return text.font() ? text.font() : platform::Font::Default();
}

}  // namespace

void TextWidth::Initialize(const std::string& message) {
    auto* rect = targetObj ? targetObj->GetComponent<platform::RectTransform>() : nullptr;
    float width = rect ? rect->rect().width : 0.0f;
    if (rect && width > -2147483648.0f && width < 2147483648.0f) {
        _maxWidth = static_cast<int32_t>(width);  // toward zero
    } else {
        Debug::LogErrorFormat("TextWidth on {0}: the target has no usable rectangle", name());
    }
    suffixWidth = CalculateLengthOfText(_suffix);
    if (_uiText) _uiText->setText(StripLengthWithSuffix(message));
}

int32_t TextWidth::CalculateLengthOfText(const std::string& message) const {
    if (message.empty() || !_uiText) return 0;
    const auto& font = TextWidthFontOf(*_uiText);
    int size = _uiText->fontSize();
    font->RequestCharactersInTexture(message, size, _uiText->fontStyle());
    int64_t width = 0;
    for (char16_t unit : platform::ToUtf16(message)) width += font->Advance(unit, size);
    return static_cast<int32_t>(width);
}

std::string TextWidth::StripLengthWithSuffix(const std::string& input) const {
    if (CalculateLengthOfText(input) <= _maxWidth) return input;
    return StripLength(input, _maxWidth - suffixWidth) + _suffix;
}

std::string TextWidth::StripLength(const std::string& input, int32_t maxWidth) const {
    if (input.empty() || !_uiText) return {};
    const auto& font = TextWidthFontOf(*_uiText);
    int size = _uiText->fontSize();
    font->RequestCharactersInTexture(input, size, _uiText->fontStyle());

    std::u16string units = platform::ToUtf16(input);
    int64_t sum = 0;
    size_t kept = 0;
    for (; kept < units.size(); ++kept) {
        int64_t with = sum + font->Advance(units[kept], size);
        if (with > maxWidth) {
            int64_t overshoot = std::llabs(with - maxWidth);
            int64_t room = std::llabs(static_cast<int64_t>(maxWidth) - sum);
            if (overshoot <= room) ++kept;
            break;
        }
        sum = with;
    }
    return platform::FromUtf16(std::u16string_view(units).substr(0, kept));
}
