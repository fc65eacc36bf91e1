// The text tables that ship hold a text for every key that the client's code asks for, in every language:
// the keys are walked in the sources (the lookups given a key as text, the toasts, alerts and purchase
// errors given a key, the keys chosen in a statement that sets a variable named `key`, the members that
// hold a message's key, the captions' keys, the keys handed to the error scene and to a mini game's entry
// error) and in the tables that the code keeps its keys in, so that a new lookup without a text fails here
// instead of showing its key to a player.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/I18n.h"
#include "platform/app/Application.h"
#include "platform/data/Json.h"
#include "platform/services/Purchases.h"
#include "platform/testing/EngineFixture.h"
#include "social/chat/CannedMsg.h"
#include "social/championship/ChampionshipRankShowPlayer.h"
#include "store/MoneyFlow.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;

std::string TextTablesRead(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The statements of `text` that begin at each `opening` (up to the next ";"); with `wholeName`, only where
// the opening is not the end of a longer name or a member ("hotkey =", "row.key =").
std::vector<std::string> TextTablesStatements(const std::string& text, const std::string& opening,
                                              bool wholeName = false) {
    std::vector<std::string> out;
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
        if (wholeName && at > 0) {
            const char before = text[at - 1];
            if (std::isalnum(static_cast<unsigned char>(before)) || before == '_' || before == '.' || before == '>')
                continue;
        }
        const size_t end = text.find(';', at);
        out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    }
    return out;
}

// key -> the first source file that asks for it
std::map<std::string, std::string> TextTablesKeysInSources(const fs::path& src) {
    // A lookup whose key is written out (not the start of a key put together with "+").
    static const std::regex kLookup(
        R"re(\b(?:GetMultiLanguageData|__|Text|ChampionshipPanelsText|GateText|VerifyText|ServerBackendText|HintText|ChatText|ConvertLanguageUse|MoneyFlowHasText|Toast|WindowAlert|PhotoSharePrompt|SendIAPClientError)\(\s*"([^"]+)"(?!\s*\+))re");
    // A mini game's entry error: the key after the error.
    static const std::regex kEntryError(R"re(\bShowEntryError\(\s*\w+,\s*"([^"]+)")re");
    // A member that holds the key of a message: its name ends in "MsgKey" and it starts with a text.
    static const std::regex kKeyMember(R"re(^MsgKey\s*=\s*"([^"]+)"$)re");
    // In a lookup that chooses between keys, or a statement that sets a variable `key`: a text right after
    // "=", "?" or ":" (so not a text compared with "==").
    static const std::regex kChosen(R"re((?:\?|:|[^=!<>]=)\s*"([^"]+)"(?!\s*\+))re");
    static const std::regex kKeyVariable(R"re(^key\s*=[^=])re");
    // A caption taken from the table (FetchCaption, LobbyCaption, SettingsCaptionOn, SettingsSwitch, CaptionOr):
    // its keys are its texts in lower camel case (the objects' names and the English captions begin with a
    // capital).
    static const std::regex kCaptionKey(R"re("([a-z][A-Za-z0-9]*)")re");
    // The key handed to the error scene: the first text of the call.
    static const std::regex kFirstText(R"re("([^"]+)")re");

    std::map<std::string, std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& file = entry.path();
        const std::string name = file.filename().string();
        if (!entry.is_regular_file() || (file.extension() != ".cpp" && file.extension() != ".h")) continue;
        if (name.size() > 9 && name.compare(name.size() - 9, 9, "_test.cpp") == 0) continue;
        const std::string text = TextTablesRead(file);
        const std::string where = fs::relative(file, src).string();
        auto add = [&](const std::string& key) { keys.emplace(key, where); };
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("(\"") == std::string::npos) continue;
            for (std::sregex_iterator m(line.begin(), line.end(), kLookup), end; m != end; ++m) add((*m)[1]);
        }
        for (const std::string& s : TextTablesStatements(text, "ShowEntryError("))
            for (std::sregex_iterator m(s.begin(), s.end(), kEntryError), end; m != end; ++m) add((*m)[1]);
        for (const std::string& s : TextTablesStatements(text, "MsgKey ="))
            for (std::sregex_iterator m(s.begin(), s.end(), kKeyMember), end; m != end; ++m) add((*m)[1]);
        std::vector<std::string> chosen = TextTablesStatements(text, "GetMultiLanguageData(");
        for (const std::string& s : TextTablesStatements(text, "key =", true))
            if (std::regex_search(s, kKeyVariable)) chosen.push_back(s);
        for (const std::string& s : chosen) {
            if (s.find('?') == std::string::npos && s.rfind("key", 0) != 0) continue;
            for (std::sregex_iterator k(s.begin(), s.end(), kChosen), end; k != end; ++k) add((*k)[1]);
        }
        for (const char* opening : {"FetchCaption(", "LobbyCaption(", "SettingsCaptionOn(", "SettingsSwitch<", "CaptionOr("})
            for (const std::string& s : TextTablesStatements(text, opening, true))
                for (std::sregex_iterator m(s.begin(), s.end(), kCaptionKey), end; m != end; ++m) add((*m)[1]);
        for (const std::string& s : TextTablesStatements(text, "->ShowErrorAndGoToExitRoom(")) {
            std::smatch first;
            if (std::regex_search(s, first, kFirstText)) add(first[1]);
        }
    }
    return keys;
}

class TextTablesTest : public platform::testing::EngineFixture {};

TEST_F(TextTablesTest, EveryKeyTheCodeAsksForHasATextInEveryShippedLanguage) {
    const fs::path root = fs::path(platform::Application::streamingAssetsPath()).parent_path().parent_path();
    ASSERT_TRUE(fs::exists(root / "src")) << root;
    std::map<std::string, std::string> keys = TextTablesKeysInSources(root / "src");
    // Keys the code keeps in tables of its own.
    for (const char* key : {"500Error", "reSignIn", "sleepTooLong", "accountBlocked",  // the request layer's codes
                            "02013", "02014", "02015", "02016", "05019",               // the free-spin box's rooms
                            "loadingNotice1", "loadingNotice2", "loadingNotice3",      // the loading notices
                            "time0001", "time0002", "time0003"})  // the units of a remaining time
        keys.emplace(key, "(a table of the code)");
    keys.emplace(ChampionshipRankShowPlayer::kCaptionKey, "ChampionshipRankShowPlayer");
    keys.emplace(CannedMsgCDTimeCtrl::kCoolDownKey, "CannedMsgCDTimeCtrl");
    for (int reason = 0; reason <= static_cast<int>(platform::services::PurchaseFailureReason::Unknown); ++reason) {
        const auto shown = MoneyFlow::FailureTextOf(static_cast<MoneyFlow::FailureReason>(reason));
        if (shown.key && *shown.key) keys.emplace(shown.key, "MoneyFlow");
    }
    ASSERT_GT(keys.size(), 60u);  // the walk found the lookups

    // The packaged bundle of the texts, and the tables of the test mode's download.
    const Json bundle = Json::parse(TextTablesRead(root / "assets/static/prod/bundles/texts.bundle"));
    std::map<std::string, Json> tables;
    for (const Json& asset : bundle.at("assets")) tables[asset.at("name").get<std::string>()] = asset.at("json");
    for (const std::string& locale : Mgl::I18n::locales) {
        SCOPED_TRACE(locale);
        ASSERT_EQ(tables.count(locale), 1u);
        const Json download =
            Json::parse(TextTablesRead(root / "assets/static/MultilanguageManager" / (locale + ".json")));
        for (const auto& [key, where] : keys) {
            EXPECT_TRUE(tables[locale].contains(key)) << "\"" << key << "\" asked for in " << where;
            EXPECT_TRUE(download.contains(key)) << "\"" << key << "\" asked for in " << where;
        }
    }
}

}  // namespace
