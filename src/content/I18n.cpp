#include "content/I18n.h"

#include "foundation/core/Debug.h"
#include "foundation/core/JsonConvert.h"
#include "platform/data/JsonText.h"

namespace Mgl {

I18n& I18n::Instance() {
    static I18n instance;
    return instance;
}

bool I18n::isInit() {
    return config.has_value();
}

void I18n::reInit() {
    config.reset();
}

void I18n::InitConfig(std::string_view str) {
    platform::Json table;
    if (!platform::TryParseJson(str, table) || !table.is_object()) {
        Debug::LogError("[I18n] the text table is not a JSON object");
        return;
    }
    config = std::move(table);
}

const std::string& I18n::GetLocale() {
    return _currentLocale;
}

std::string I18n::__(std::string_view key) const {
    if (!config) return {};
    auto it = config->find(key);
    if (it == config->end()) {
        if (_isLoggingMissing) Debug::Log("Missing translation for:" + std::string(key));
        return std::string(key);
    }
    const platform::Json& value = *it;
    if (value.is_object() && !value.empty()) {
        // Without a count argument the plural form is "zero".
        auto form = value.find("zero");
        if (form == value.end()) {
            if (_isLoggingMissing) Debug::Log("Missing singPlurKey:zero for:" + std::string(key));
            return std::string(key);
        }
        return json_detail::TextOf(*form);
    }
    return json_detail::TextOf(value);
}

}  // namespace Mgl
