/*
 * Front-to-back searches over the editor tables, plus the text replacement that fills
 * placeholders. A search that finds nothing logs nothing and answers with a neutral value (an
 * empty text or row, -1, a null pointer or "en-US"), so the caller has to test for it.
 * Per-language texts take two steps: the player's language gives a column number, which then
 * indexes the values of the row.
 */
#include "content/MultiLanguageParameters.h"

#include <charconv>

#include "foundation/core/Debug.h"
#include "foundation/state/SystemProxy.h"

VexloSystemLanguage CurrentPlayerLanguage() {
    return SystemProxy::IsExist() ? SystemProxy::Instance()->Language() : VexloSystemLanguage::English;
}

std::string MultiLanguageServerKeyParameter::GetLanguageServerKey(VexloSystemLanguage Langues) const {
    for (const auto& row : _Table)
        if (row.Langues == Langues) return row.ServerKey;
    return "en-US";
}

std::vector<VexloSystemLanguage> MultiLanguageServerKeyParameter::GetLanguageLists() const {
    std::vector<VexloSystemLanguage> list;
    for (const auto& row : _Table)
        if (row.android) list.push_back(row.Langues);
    return list;
}

const std::string* MultiLanguageKeyTypeParameter::GetValue(std::string_view type, std::string_view index) const {
    for (const auto& row : _Table) {
        if (row.Type != type) continue;
        int64_t at = -1;
        // from_chars stops at the first character that is no digit, so `end` must also reach the
        // end of the text: "1" gives 1, while "1x", "" and "-1" give null.
        auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), at);
        if (ec != std::errc{} || end != index.data() + index.size() || at < 0 ||
            at >= static_cast<int64_t>(row.Key.size()))
            return nullptr;
        // Points into the table's own row, so the caller must copy the text before the table
        // changes or goes away.
        return &row.Key[static_cast<size_t>(at)];
    }
    return nullptr;
}

MultiLanguageParameter::KeyValuesPair MultiLanguageParameter::GetValues(std::string_view key) const {
    for (const auto& row : _Table)
        if (row.Key == key) return row;
    return {};
}

int32_t MultiLanguageParameter::GetLanguageIndex(VexloSystemLanguage language) const {
    (void)language;
    const VexloSystemLanguage current = CurrentPlayerLanguage();
    for (size_t i = 0; i < _Langues.size(); ++i)
        if (_Langues[i] == current) return static_cast<int32_t>(i);
    return -1;
}

std::string MultiLanguageParameter::GetValue(VexloSystemLanguage language, std::string_view key) const {
    if (key.empty()) return {};
    const int32_t column = GetLanguageIndex(language);
    for (const auto& row : _Table) {
        if (row.Key != key) continue;
        // A row may hold fewer values than there are languages: with column 1 and the single value
        // "only TW" the answer is "".
        if (column < 0 || column >= static_cast<int32_t>(row.Values.size())) return {};
        return row.Values[static_cast<size_t>(column)];
    }
    return {};
}

std::string MultiLanguageTextParameter::GetValue(std::string_view key) const {
    if (key.empty()) return {};
    for (const auto& row : _TableList)
        if (row.Key == key) return row.Values;
    return {};
}

std::string MultiLanguageTextParameter::GetSecondValue(std::string_view key) const {
    if (key.empty()) return {};
    // An empty first text hides the second: {"none", "", "second"} gives "".
    for (const auto& row : _TableList)
        if (row.Key == key) return row.Values.empty() ? std::string() : row.Values2;
    return {};
}

std::string MultiLanguageTool::Transform(std::string str, const std::vector<std::string>& obj) {
    if (obj.size() % 2 != 0) {
        Debug::LogError("[Error] MultiLanguageTool Transform object[] Error !!");
        return str;
    }
    // Later pairs also see what earlier ones put in: {"a", "b", "b", "c"} turns "a" into "c".
    for (size_t i = 0; i < obj.size(); i += 2) ReplaceAll(str, obj[i], obj[i + 1]);
    return str;
}

void MultiLanguageTool::ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    // Building a new string keeps inserted text out of the search, so replacing "a" with "aa"
    // ends.
    std::string out;
    size_t at = 0;
    for (size_t hit; (hit = text.find(from, at)) != std::string::npos; at = hit + from.size())
        out.append(text, at, hit - at).append(to);
    out.append(text, at, std::string::npos);
    text = std::move(out);
}
