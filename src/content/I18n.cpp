/*
 * Looks up texts in a static JSON table and fills in plural forms and arguments. InitConfig
 * without arguments fetches the table's asset by the language's server key and hands its text to
 * the parsing overload, which replaces the table and ends the loading state. A fetch that fails
 * ends in FailLoad instead. reInit raises a generation number, by which the callback of an older
 * fetch recognises that its result is no longer wanted.
 */
#include "content/I18n.h"

#include "content/MultiLanguageParameters.h"
#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonConvert.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/TextAsset.h"
#include "platform/data/JsonText.h"
#include "platform/services/CrashReporter.h"

namespace Mgl {

namespace {

// The plural form that the first argument selects.
const char* I18nPluralForm(const std::vector<platform::Json>& args) {
    if (args.empty()) return "zero";
    const platform::Json& count = args.front();
    double value = 0;
    if (count.is_boolean()) {
        value = count.get<bool>() ? 1 : 0;
    } else if (count.is_number()) {
        // A number that cannot be read as a double counts as 0 and so selects "zero".
        value = AnswerValue::Of<double>(count).value_or(0);
    } else {
        return "zero";
    }
    if (value == 0) return "zero";
    if (value == 1 || value == -1) return "one";
    // Fractions and other negatives end here too: 0.5 and -2 both give "other".
    return "other";
}

std::string I18nFillPositional(std::string text, const std::vector<platform::Json>& args) {
    // The mark's number is the argument's position. A mark without an argument stays in the text:
    // with one argument, "{1}" is left as it is.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        MultiLanguageTool::ReplaceAll(text, mark, json_detail::TextOf(args[i]));
    }
    return text;
}

}  // namespace

I18n& I18n::Instance() {
    static I18n instance;
    return instance;
}

bool I18n::isInit() {
    return config.has_value();
}

void I18n::reInit() {
    config.reset();
    // Clearing the flag lets the next InitConfig start at once instead of waiting for the
    // forgotten load.
    _loading = false;
    _loadFailed = false;
    ++_loadGeneration;
}

void I18n::BeginLoad() {
    _loading = true;
    _loadFailed = false;
}

// Leaves config alone, so after a failed reload the lookups go on using the earlier table.
void I18n::FailLoad() {
    _loading = false;
    _loadFailed = true;
}

void I18n::InitConfig() {
    // Keeps repeated lookups without a table from starting a fetch each.
    if (_loading) return;
    const VexloSystemLanguage language = CurrentPlayerLanguage();
    std::string serverKey = MultilanguageManager::GetLanguageServerKey(language).value_or("");
    _currentLocale = serverKey;
    platform::services::CrashReporter::Current().SetCustomKey("Language", serverKey);
    BeginLoad();
    // Captured by value: if a load starts at generation 3 and reInit makes it 4, the callback
    // still holds 3 and drops its result.
    const uint64_t generation = _loadGeneration;
    auto load = platform::Addressables::LoadAssetAsync<platform::TextAsset>(serverKey);
    load.AddCompleted([generation](const platform::AsyncOperationHandle<std::shared_ptr<platform::TextAsset>>& op) {
        // A stale result releases its handle but leaves the flags alone, as they may already
        // describe a newer load.
        if (generation != _loadGeneration) {
            op.Release();
            return;
        }
        std::shared_ptr<platform::TextAsset> asset = op.Result();
        if (!asset) {
            Debug::LogErrorFormat("[LOG] Download spriteatlas fail, the result is Null! tags:{0}", _currentLocale);
            FailLoad();
            op.Release();
            return;
        }
        // The text is parsed into the table before the handle that keeps the asset loaded is
        // released.
        InitConfig(asset->text());
        op.Release();
    });
}

void I18n::InitConfig(std::string_view str) {
    platform::Json table;
    // Parsing goes into a local value, so a broken text cannot damage the table in use.
    if (!platform::TryParseJson(str, table) || !table.is_object()) {
        Debug::LogError("[I18n] the text table is not a JSON object");
        FailLoad();
        return;
    }
    config = std::move(table);
    _loading = false;
    _loadFailed = false;
}

const std::string& I18n::GetLocale() {
    return _currentLocale;
}

void I18n::SetLocale(std::string_view newLocale) {
    if (newLocale.empty()) return;
    _currentLocale = std::string(newLocale);
    InitConfig();
}

void I18n::SetPath(std::string_view localePath) {
    if (localePath.empty()) return;
    _localePath = std::string(localePath);
    InitConfig();
}

void I18n::Configure(std::string_view localePath, std::string_view newLocale, bool logMissing) {
    _isLoggingMissing = logMissing;
    SetPath(localePath);
    SetLocale(newLocale);
    InitConfig();
}

std::string I18n::__(std::string_view key, const std::vector<platform::Json>& args) const {
    if (!config) {
        // Only a running load blocks this call, so a lookup after a failed load tries again.
        InitConfig();
        return {};
    }
    auto it = config->find(key);
    if (it == config->end()) {
        if (_isLoggingMissing) Debug::Log("Missing translation for:" + std::string(key));
        return std::string(key);
    }
    const platform::Json& value = *it;
    std::string text;
    // An empty object has no forms to choose from and is treated like a plain text.
    if (value.is_object() && !value.empty()) {
        // The form depends on the arguments alone: a plural entry looked up without any gives its
        // "zero" text.
        const char* form = I18nPluralForm(args);
        auto chosen = value.find(form);
        if (chosen == value.end()) {
            if (_isLoggingMissing) Debug::Log(std::string("Missing singPlurKey:") + form + " for:" + std::string(key));
            return std::string(key);
        }
        text = json_detail::TextOf(*chosen);
    } else {
        text = json_detail::TextOf(value);
    }
    // Without arguments the text is returned unchanged, marks included.
    return args.empty() ? text : I18nFillPositional(std::move(text), args);
}

}  // namespace Mgl
