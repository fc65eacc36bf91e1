/*
 * Turns keys into finished texts and starts the loading of the table they come from. A lookup
 * takes the raw text from Mgl::I18n, fills its named placeholders on request and restores line
 * breaks last. The editor tables belong to the current scene's manager, which the static functions
 * fetch anew on every call; without it, or without the table they need, they give an empty text,
 * no value or index 0. In test mode a coroutine downloads the text table and passes the outcome to
 * Mgl::I18n.
 */
#include "content/MultilanguageManager.h"

#include "content/I18n.h"
#include "foundation/core/Debug.h"
#include "platform/app/Application.h"
#include "platform/net/HttpRequest.h"

std::string MultilanguageManager::RestoreLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The bound check leaves a backslash at the very end as it is; the extra step below skips
        // the 'n' already used.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

namespace {

// Null while no manager exists, which every caller tests before touching a table.
MultilanguageManager* CurrentTextManager() {
    return MultilanguageManager::IsExist() ? MultilanguageManager::Instance() : nullptr;
}

}  // namespace

// ---- loading ----

void MultilanguageManager::Initialize() {
    if (!testConfig) {
        Mgl::I18n::InitConfig();
        return;
    }
    // Tested before BeginLoad, so a call made while a table is loading starts no second download.
    if (Mgl::I18n::isLoading()) return;
    std::string serverKey = GetLanguageServerKey(CurrentPlayerLanguage()).value_or("");
    Mgl::I18n::BeginLoad();
    StartCoroutine(DownloadTestTable(std::move(serverKey)));
}

// The key is taken by value: it then lives in the coroutine's frame and outlasts Initialize, which
// returns while the download still runs.
platform::Routine MultilanguageManager::DownloadTestTable(std::string serverKey) {
    const std::string file = serverKey + ".json";
    std::shared_ptr<platform::HttpRequest> request =
        platform::HttpRequest::Get(platform::Application::gateUrl() + "/MultilanguageManager/" + file);
    request->Send();
    // The raw pointer stays valid during the wait because `request`, held in the coroutine's
    // frame, owns the object.
    platform::HttpRequest* inFlight = request.get();
    co_await platform::WaitUntil{[inFlight] { return inFlight->isDone(); }};
    if (request->result() != platform::HttpResult::Success) {
        Debug::LogError(file + ": Error: " + request->error());
        Mgl::I18n::FailLoad();
    } else {
        Mgl::I18n::_currentLocale = serverKey;
        Mgl::I18n::InitConfig(request->downloadedText());
    }
    request->Dispose();
}

// ---- lookups ----

std::string MultilanguageManager::GetMultiLanguageData(std::string_view key) {
    return __(key, false, {});
}

std::string MultilanguageManager::__(std::string_view key, bool _isAnalyticText, const std::vector<std::string>& args) {
    std::string text = Mgl::I18n::Instance().__(key);
    // Filling comes before the line breaks, so a backslash-n inside an argument or a room caption
    // becomes a line break too.
    if (_isAnalyticText) text = FillPlaceholders(std::move(text), args);
    return RestoreLineBreaks(text);
}

std::string MultilanguageManager::FillPlaceholders(std::string text, const std::vector<std::string>& args) {
    if (args.empty() || text.find('{') == std::string::npos) return text;
    // The placeholders in order of appearance: "{" up to the next "}". A "{" without "}" takes the rest
    // of its piece as its name, which then matches nothing.
    std::vector<std::string> marks;
    // The marks are collected before any replacement, so braces inside an inserted value cannot
    // shift which argument belongs to which mark.
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        size_t next = text.find('{', open + 1);
        size_t close = text.find('}', open + 1);
        // A "{" that comes before the next "}" cuts the piece short: "{a{b}" gives the marks "{a}"
        // and "{b}". The first is not in the text but still uses up an argument, so {"1", "2"}
        // gives "{a2".
        if (close == std::string::npos || (next != std::string::npos && close > next)) {
            marks.push_back(text.substr(open, (next == std::string::npos ? text.size() : next) - open) + "}");
        } else {
            marks.push_back(text.substr(open, close - open + 1));
        }
    }
    MultilanguageManager* manager = CurrentTextManager();
    // Repeated marks count too. "{name} and {name} got {amount}" has three marks; with A, B and 9
    // the first pass fills both names with A, the second finds nothing left for B, and the third
    // puts in 9.
    for (size_t i = 0; i < args.size() && i < marks.size(); ++i) {
        const std::string& mark = marks[i];
        std::string value = args[i];
        if (mark == "{game_name}") {
            // The argument is a game id: "G1" becomes the key "game.G1.name", whose text is
            // inserted.
            value = Mgl::I18n::Instance().__(GetGameKey(value));
        } else if (mark == "{room_name}") {
            const std::string* room = manager && manager->_KeyTypeParameter
                                          ? manager->_KeyTypeParameter->GetValue("{room_name}", value)
                                          : nullptr;
            // Without a caption the argument itself is shown: with {"Bronze", "Silver"}, "1" gives
            // "Silver" and "7" stays "7".
            if (room) value = *room;
        }
        MultiLanguageTool::ReplaceAll(text, mark, value);
    }
    return text;
}

std::string MultilanguageManager::GetGameKey(std::string_view GameID) {
    return "game." + std::string(GameID) + ".name";
}

std::string MultilanguageManager::GetGameName(std::string_view gameID) {
    return __("game.name", true, {std::string(gameID)});
}

std::string MultilanguageManager::GetRoomId(std::string_view roomId) {
    return __("room.name", true, {std::string(roomId)});
}

std::optional<std::string> MultilanguageManager::GetLanguageServerKey(VexloSystemLanguage language) {
    MultilanguageManager* manager = CurrentTextManager();
    // No value means that there is no table; a language without a row in an existing table gives
    // "en-US" instead.
    if (!manager || !manager->_MultiLanguageServerKeyParameter) return std::nullopt;
    return manager->_MultiLanguageServerKeyParameter->GetLanguageServerKey(language);
}

std::optional<std::vector<VexloSystemLanguage>> MultilanguageManager::GetLanguageList() {
    MultilanguageManager* manager = CurrentTextManager();
    if (!manager || !manager->_MultiLanguageServerKeyParameter) return std::nullopt;
    return manager->_MultiLanguageServerKeyParameter->GetLanguageLists();
}

int32_t MultilanguageManager::GetLanguageIndex() {
    MultilanguageManager* manager = CurrentTextManager();
    if (!manager || !manager->_MultiLanguageParameter) {
        Debug::LogError("[ERROR] multi language parameter is null");
        return 0;
    }
    int32_t index = manager->_MultiLanguageParameter->GetLanguageIndex(CurrentPlayerLanguage());
    // A language without a column falls back to the first one here, whereas
    // GetAllPlateMultiLanguageData gives an empty text for it.
    return index < 0 ? 0 : index;
}

std::string MultilanguageManager::GetAllPlateMultiLanguageData(std::string_view key) {
    MultilanguageManager* manager = CurrentTextManager();
    if (!manager || !manager->_MultiLanguageParameter) return {};
    return RestoreLineBreaks(manager->_MultiLanguageParameter->GetValue(CurrentPlayerLanguage(), key));
}

std::optional<std::vector<std::string>> MultilanguageManager::GetMultiLanguageDatas(std::string_view key) {
    MultilanguageManager* manager = CurrentTextManager();
    if (!manager || !manager->_MultiLanguageParameter) return std::nullopt;
    // Copies the whole row, one text per language, with its backslash-n pairs still in place,
    // unlike the single-text lookups.
    for (const auto& row : manager->_MultiLanguageParameter->_Table)
        if (row.Key == key) return row.Values;
    return std::nullopt;
}

std::string MultilanguageManager::GetSymbolName(std::string_view key) {
    MultilanguageManager* manager = CurrentTextManager();
    if (!manager || !manager->_SymbolNameParameter) return {};
    return RestoreLineBreaks(manager->_SymbolNameParameter->GetValue(key));
}
