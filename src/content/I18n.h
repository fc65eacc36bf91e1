// Mgl::I18n: the loaded text table of the player's language, kept in static storage so that it survives
// scene changes. The table is a JSON object whose member names are text keys (flat: "game.{0}.name" is
// one name) and whose values are texts or objects of plural forms ("zero", "one", "other").
//
// States: none (before the first load and after reInit), loading, loaded. A lookup in state none gives ""
// and starts a load unless one is already under way. A load that ends without a table is marked failed
// (isLoadFailed), so that whoever waits for the table can stop waiting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

namespace Mgl {

class I18n {
  public:
    static I18n& Instance();

    // ---- the table ----
    static bool isInit();
    // Drops the table (state none); a load still under way is forgotten.
    static void reInit();
    // Loads the table of the player's language at the address of its server key (the current scene's
    // MultilanguageManager gives the key); does nothing while a load is under way.
    static void InitConfig();
    // Takes the table from a JSON text; a text that is no JSON object leaves the table as it was, is
    // reported as an error and marks the load failed.
    static void InitConfig(std::string_view str);
    static const std::string& GetLocale();
    static void SetLocale(std::string_view newLocale);
    static void SetPath(std::string_view localePath);
    static void Configure(std::string_view localePath, std::string_view newLocale, bool logMissing);

    // A load was started and has not ended.
    static bool isLoading() { return _loading; }
    // The last load ended without a table (no asset at the address, a broken table, a network error).
    static bool isLoadFailed() { return _loadFailed; }
    // Marks the start and the failed end of a load made elsewhere (the test-mode download).
    static void BeginLoad();
    static void FailLoad();

    // ---- lookup ----
    // The text of the key: "" while no table is loaded (and a load is started); the key itself when the
    // table lacks it or the plural form asked for. The first argument chooses the plural form (0 "zero",
    // 1 or -1 "one", any other number "other", no number "zero"); {0}, {1}, ... are filled with the
    // arguments' texts.
    std::string __(std::string_view key, const std::vector<platform::Json>& args = {}) const;

    // ---- state ----
    inline static std::optional<platform::Json> config;
    inline static const std::vector<std::string> locales{"zh-TW", "zh-CN", "en-US", "es"};
    inline static std::string _currentLocale = "en-US";
    inline static std::string _localePath = "zqv2-i18n/resources/common/";
    inline static bool _isLoggingMissing = true;

  private:
    inline static bool _loading = false;
    inline static bool _loadFailed = false;
    inline static uint64_t _loadGeneration = 0;  // a load started before the last reInit is stale
};

}  // namespace Mgl
