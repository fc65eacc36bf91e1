// The chat's two tables. EmojiSpriteParameter: the emoji pictures by group index and key (the first match
// wins; an absent group or key gives no picture). SwearWordsParameter: the words that chat text must not
// hold, one per language in each row; the test and the filter match each word as literal text with upper
// and lower case alike (a word is never read as a pattern), and empty words are skipped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Sprite;
}

class EmojiSpriteData {
  public:
    std::string key;
    std::shared_ptr<platform::Sprite> sprite;
    std::string type;
};

class EmojiSpriteMain {
  public:
    std::string index;
    std::vector<EmojiSpriteData> emojiSprite;
};

class EmojiSpriteParameter {
  public:
    std::vector<EmojiSpriteMain> _emojiMain;

    std::shared_ptr<platform::Sprite> GetEmoji(const std::string& index, const std::string& key) const;
    std::shared_ptr<platform::Sprite> GetEmoji(const std::string& key) const;
    const EmojiSpriteMain* GetEmojiGroup(const std::string& index) const;
    int32_t GetGroupMax() const { return static_cast<int32_t>(_emojiMain.size()); }
};

class SwearWordsTable {
  public:
    std::vector<std::string> Values;  // by system-language number
};

class SwearWordsParameter {
  public:
    static constexpr int32_t kEnglish = 10;
    static constexpr int32_t kSpanish = 34;
    static constexpr int32_t kSimplifiedChinese = 40;
    static constexpr int32_t kTraditionalChinese = 41;
    static constexpr int32_t kLanguageCount = 42;

    std::vector<SwearWordsTable> _swearWordsTable;

    // The system-language number of a device language code (English for codes outside the table).
    static int32_t LanguageNumber(const std::string& langCode);
    // A row holding `word` in the four languages.
    void AddWord(const std::string& word);

    // True when the text holds a word of the device language.
    bool CheckSwearWords(const std::string& str) const;
    bool CheckSwearWords(const std::string& str, const std::string& langCode) const;
    // Each found word becomes one "*"; then double quotes become "〃" and backslashes "＼" (for a table
    // with rows).
    void Filter(std::string& text) const;
    void Filter(std::string& text, const std::string& langCode) const;

  private:
    static std::string DeviceLanguage();
};
