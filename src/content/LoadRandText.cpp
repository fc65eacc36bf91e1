/*
 * Draws a row number, finds the row by its Index text and puts the result, directly or as a text
 * key, into the text component.
 */
#include "content/LoadRandText.h"

#include "content/I18n.h"
#include "content/MultilanguageManager.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"

std::string TextPlatformParameter::GetValue(const std::string& key) const {
    if (key.empty()) return {};
    for (const TextListItem& row : _TextListItem) {
        // Compared as text, so an Index of "01" does not answer to the key "1".
        if (row.Index != key) continue;
        // The first matching row decides: if it has no content the result is "", even if a later
        // row has the same Index.
        return row.Content.empty() ? std::string() : row.Content.front();
    }
    return {};
}

std::string TextPlatformParameter::GetRandomValue() const {
    if (_TextListItem.empty()) return {};
    const int32_t drawn = platform::Random::Range(0, static_cast<int32_t>(_TextListItem.size()));
    // The number is looked up by Index and not by position, so a gap in the numbering can give "".
    return GetValue(std::to_string(drawn));
}

std::string LoadRandText::GetRandText() const {
    return _parameter ? _parameter->GetRandomValue() : std::string();
}

std::string LoadRandText::GetRandMultiLanguageText() const {
    // Before the text table is there a key shows "" (and a lookup would start a load of its own).
    if (!Mgl::I18n::isInit()) return {};
    return MultilanguageManager::GetMultiLanguageData(GetRandText());
}

void LoadRandText::SetRandText() {
    if (!_text) return;
    _text->setText(_textType == TextType::Multilangue ? GetRandMultiLanguageText() : GetRandText());
}
