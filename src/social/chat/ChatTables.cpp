/*
 * Looks up emoji pictures and finds or masks unwanted words in chat text. The emoji lookups are
 * linear searches in table order. For words, a language code is turned into a column number,
 * ChatTablesWord picks that column's word from each row, and ChatTablesFind looks for it in the
 * text; CheckSwearWords stops at the first hit, while Filter goes through all rows and edits the
 * text in place.
 */
#include "social/chat/ChatTables.h"

#include <algorithm>

#include "foundation/state/SystemProxy.h"

namespace {

// Latin capitals to small ones, every other byte as it is (the invariant culture's case of the words; the
// bytes of other scripts' UTF-8 never change, whatever locale the process has). Inline, since the filter
// asks it for every byte of a line against every word of the table.
char ChatTablesLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The position of `word` in `text` from `from` on, upper and lower case alike; npos when absent.
size_t ChatTablesFind(const std::string& text, const std::string& word, size_t from) {
    // The loop bound adds instead of subtracting, so a `from` at or past the end simply finds
    // nothing. In "a BAD" the word "bad" is found at 2.
    if (word.empty() || text.size() < word.size()) return std::string::npos;
    for (size_t at = from; at + word.size() <= text.size(); ++at) {
        size_t i = 0;
        while (i < word.size() && ChatTablesLower(text[at + i]) == ChatTablesLower(word[i])) ++i;
        if (i == word.size()) return at;
    }
    return std::string::npos;
}

void ChatTablesReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The pointer refers into the row itself, so it holds only while the table is unchanged. A row too
// short for the language yields null and is skipped by the callers.
const std::string* ChatTablesWord(const SwearWordsTable& row, int32_t language) {
    if (language < 0 || static_cast<size_t>(language) >= row.Values.size()) return nullptr;
    const std::string& word = row.Values[static_cast<size_t>(language)];
    return word.empty() ? nullptr : &word;  // an empty word would be found in every text
}

}  // namespace

std::shared_ptr<platform::Sprite> EmojiSpriteParameter::GetEmoji(const std::string& index,
                                                                 const std::string& key) const {
    // Only the first group with this index is searched; a later group with the same index is not
    // tried when the key is missing.
    const EmojiSpriteMain* group = GetEmojiGroup(index);
    if (!group) return nullptr;
    for (const auto& emoji : group->emojiSprite)
        if (emoji.key == key) return emoji.sprite;
    return nullptr;
}

std::shared_ptr<platform::Sprite> EmojiSpriteParameter::GetEmoji(const std::string& key) const {
    for (const auto& group : _emojiMain)
        for (const auto& emoji : group.emojiSprite)
            if (emoji.key == key) return emoji.sprite;
    return nullptr;
}

const EmojiSpriteMain* EmojiSpriteParameter::GetEmojiGroup(const std::string& index) const {
    for (const auto& group : _emojiMain)
        if (group.index == index) return &group;
    return nullptr;
}

int32_t SwearWordsParameter::LanguageNumber(const std::string& langCode) {
    // Codes match in all capitals or all small letters; a mixed form such as "Es" falls through to
    // English.
    if (langCode == "ES" || langCode == "es") return kSpanish;
    if (langCode == "CN" || langCode == "cn") return kSimplifiedChinese;
    if (langCode == "TW" || langCode == "tw") return kTraditionalChinese;
    return kEnglish;
}

void SwearWordsParameter::AddWord(const std::string& word) {
    SwearWordsTable row;
    // The row gets all 42 columns so that the language numbers can index it directly. The columns
    // not filled below stay empty, which ChatTablesWord treats as no word.
    row.Values.assign(kLanguageCount, std::string());
    for (int32_t language : {kEnglish, kSpanish, kSimplifiedChinese, kTraditionalChinese})
        row.Values[static_cast<size_t>(language)] = word;
    _swearWordsTable.push_back(std::move(row));
}

std::string SwearWordsParameter::DeviceLanguage() {
    return SystemProxy::IsExist() ? SystemProxy::Instance()->LanguageCode() : std::string("en");
}

bool SwearWordsParameter::CheckSwearWords(const std::string& str) const {
    return CheckSwearWords(str, DeviceLanguage());
}

bool SwearWordsParameter::CheckSwearWords(const std::string& str, const std::string& langCode) const {
    if (str.empty()) return false;
    const int32_t language = LanguageNumber(langCode);
    return std::any_of(_swearWordsTable.begin(), _swearWordsTable.end(), [&](const SwearWordsTable& row) {
        const std::string* word = ChatTablesWord(row, language);
        return word && ChatTablesFind(str, *word, 0) != std::string::npos;
    });
}

void SwearWordsParameter::Filter(std::string& text) const {
    Filter(text, DeviceLanguage());
}

void SwearWordsParameter::Filter(std::string& text, const std::string& langCode) const {
    const int32_t language = LanguageNumber(langCode);
    for (const auto& row : _swearWordsTable) {
        if (const std::string* word = ChatTablesWord(row, language)) {
            // The search resumes just behind the star, so the star is never searched again, even
            // if a word contains one. With "bad", "a BAD bad" becomes "a * bad" by the hit at 2;
            // the search from 3 then hits at 4 and gives "a * *".
            for (size_t at = ChatTablesFind(text, *word, 0); at != std::string::npos;
                 at = ChatTablesFind(text, *word, at + 1))
                text.replace(at, word->size(), "*");
        }
        // This stands outside the word test, so it also runs for a row with no word in this
        // language. The first row's pass replaces every quote and backslash, and later passes find
        // none left.
        ChatTablesReplaceAll(text, "\"", "\xE3\x80\x83");  // 〃
        ChatTablesReplaceAll(text, "\\", "\xEF\xBC\xBC");  // ＼
    }
}
