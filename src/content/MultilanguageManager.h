// MultilanguageManager: the front through which every screen looks up its texts. Every scene that shows
// texts carries one with the scene's editor tables (server keys, room names, per-language columns, symbol
// names); the text table itself is Mgl::I18n's, which survives scene changes, so the lookups are
// class-wide and read the tables of the current scene's instance.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/MultiLanguageParameters.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"

namespace platform {
class TextAsset;
}

struct MultilanguageTextAsset {
    std::string type;
    std::shared_ptr<platform::TextAsset> _textAsset;
};

class MultilanguageManager : public MonoSingleton<MultilanguageManager> {
  public:
    // ---- editor tables ----
    std::shared_ptr<MultiLanguageServerKeyParameter> _MultiLanguageServerKeyParameter;
    std::shared_ptr<MultiLanguageKeyTypeParameter> _KeyTypeParameter;
    std::shared_ptr<MultiLanguageParameter> _MultiLanguageParameter;
    std::shared_ptr<MultiLanguageTextParameter> _SymbolNameParameter;
    std::vector<::MultilanguageTextAsset> _MultilanguageTextAsset;
    const std::vector<::MultilanguageTextAsset>& MultilanguageTextAsset() const { return _MultilanguageTextAsset; }

    // Test mode: the table comes from the development file server instead of the asset delivery.
    inline static bool testConfig = false;

    // ---- loading ----
    // Starts loading the table of the player's language.
    void Initialize();

    // ---- lookups ----
    // The text of the key with every two-character backslash-n turned into a line break.
    static std::string GetMultiLanguageData(std::string_view key);
    // The same; with `_isAnalyticText` the named placeholders ("{name}", "{amount}", ...) are filled from
    // `args` in their order of appearance, "{game_name}" with the game's name and "{room_name}" with the
    // room's caption.
    static std::string __(std::string_view key, bool _isAnalyticText, const std::vector<std::string>& args);
    static std::string GetGameKey(std::string_view GameID);
    static std::string GetGameName(std::string_view gameID);
    static std::string GetRoomId(std::string_view roomId);
    // None when the current scene's manager has no server-key table.
    static std::optional<std::string> GetLanguageServerKey(VexloSystemLanguage language);
    static std::optional<std::vector<VexloSystemLanguage>> GetLanguageList();
    // The current language's column of the per-language table; 0 without that table (or the column).
    static int32_t GetLanguageIndex();
    static std::string GetAllPlateMultiLanguageData(std::string_view key);
    static std::optional<std::vector<std::string>> GetMultiLanguageDatas(std::string_view key);
    static std::string GetSymbolName(std::string_view key);

    // Every two-character backslash-n of the text turned into a line break.
    static std::string RestoreLineBreaks(const std::string& text);
    // Fills the named placeholders of `text` (the analytic pass of __).
    static std::string FillPlaceholders(std::string text, const std::vector<std::string>& args);

  private:
    platform::Routine DownloadTestTable(std::string serverKey);
};
