// Mgl::I18n: the loaded text table of the player's language, kept in static storage so that it survives
// scene changes. The table is a JSON object whose member names are text keys (flat: "game.{0}.name" is
// one name) and whose values are texts or objects of plural forms ("zero", "one", "other").
//
// States: none (before the first load and after reInit) and loaded. A lookup in state none gives "".
#pragma once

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
    // Drops the table (state none).
    static void reInit();
    // Takes the table from a JSON text; a text that is no JSON object leaves the table as it was and is
    // reported as an error.
    static void InitConfig(std::string_view str);
    static const std::string& GetLocale();

    // ---- lookup ----
    // The text of the key: "" while no table is loaded; the key itself when the table lacks it (or lacks
    // the plural form asked for); an entry of plural forms gives its "zero" form.
    std::string __(std::string_view key) const;

    // ---- state ----
    inline static std::optional<platform::Json> config;
    inline static const std::vector<std::string> locales{"zh-TW", "zh-CN", "en-US", "es"};
    inline static std::string _currentLocale = "en-US";
    inline static std::string _localePath = "zqv2-i18n/resources/common/";
    inline static bool _isLoggingMissing = true;
};

}  // namespace Mgl
