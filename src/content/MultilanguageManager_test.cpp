/*
 * Checks the lookups from the raw text table up to the filled and line-broken result, mostly
 * through MultilanguageManager's static functions and for plural forms on Mgl::I18n directly. The
 * first fixture needs no scene; the second loads one whose manager starts with a room table, and
 * its tests add the other editor tables step by step. Several tests compare the exact number of
 * logged errors, so a new error line in the code they run makes them fail.
 */
#include "content/MultilanguageManager.h"

#include <gtest/gtest.h>

#include <string>

#include "content/I18n.h"
#include "platform/services/CrashReporter.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/TestEngine.h"

namespace {

// Has no engine of its own; a test that needs a scene or the error log creates a TestEngine
// itself.
class MultilanguageManagerTest : public ::testing::Test {
  protected:
    // The text table is shared by the whole process, so without this reset the next test would
    // find the texts of this one.
    void TearDown() override { Mgl::I18n::reInit(); }
};

TEST_F(MultilanguageManagerTest, LookupBeforeAnyTableGivesEmptyText) {
    Mgl::I18n::reInit();
    EXPECT_FALSE(Mgl::I18n::isInit());
    // Without a table the answer is "", not the key; a loaded table that lacks the key gives the
    // key itself.
    EXPECT_EQ(MultilanguageManager::GetMultiLanguageData("ok"), "");
}

TEST_F(MultilanguageManagerTest, KeysResolveInTheLoadedTable) {
    // In this raw string, \\n is an escaped backslash followed by n, so the parsed text still
    // holds the two characters that the manager turns into a line break. A single \n would already
    // be a line break after parsing and would leave that step untested.
    Mgl::I18n::InitConfig(R"({
        "ok": "OK",
        "sleep10Mins": "Still there?\\nTap to go on",
        "coins": {"zero": "no coins", "one": "one coin", "other": "{0} coins"},
        "noZero": {"one": "one", "other": "many"},
        "level": 5
    })");
    struct Case {
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"ok", "OK"},
        {"sleep10Mins", "Still there?\nTap to go on"},  // backslash-n becomes a line break
        {"coins", "no coins"},                          // plural forms: without a count, "zero"
        {"noZero", "noZero"},                           // ... or the key when it is missing
        {"missing.key", "missing.key"},
        {"level", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(MultilanguageManager::GetMultiLanguageData(c.key), c.expected);
    }
}

TEST_F(MultilanguageManagerTest, BrokenTableKeepsThePreviousOne) {
    platform::testing::TestEngine t;  // records the error log
    Mgl::I18n::InitConfig(R"({"ok": "OK"})");
    // Well-formed JSON, but an array instead of an object: it is refused with one error line and
    // "ok" stays readable.
    Mgl::I18n::InitConfig("[1, 2]");
    EXPECT_EQ(MultilanguageManager::GetMultiLanguageData("ok"), "OK");
    EXPECT_EQ(t.errors().size(), 1u);
}

TEST_F(MultilanguageManagerTest, IsTheScenesSingleton) {
    platform::testing::TestEngine t;
    MultilanguageManager* m = nullptr;
    // Keeping the pointer while the scene is built lets the test compare the singleton with this
    // very component, not just see that one exists.
    t.LoadScene([&](platform::Scene& s) { m = s.CreateObject("Texts")->AddComponent<MultilanguageManager>(); });
    EXPECT_EQ(MultilanguageManager::Instance(), m);
}

}  // namespace

namespace {

// The manager gets room captions only; its other tables stay null, so a test can check the
// fallbacks before it adds them.
class TextLookupTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        // "game.name" and "game.G1.name" work as a pair: the first is the sentence with the mark,
        // the second the name put into it.
        Mgl::I18n::InitConfig(R"({
            "coins": {"zero": "no coins", "one": "one coin", "other": "{0} coins"},
            "onlyOne": {"one": "single"},
            "hello": "Hi {name}, you won {amount}",
            "twice": "{name} and {name} got {amount}",
            "open": "Value {amount",
            "game.name": "Play {game_name}",
            "game.G1.name": "Lucky Seven",
            "room.name": "Room: {room_name}",
            "pos": "{0}-{1}-{0}"
        })");
        LoadScene([this](platform::Scene& s) {
            manager = s.CreateObject("Texts")->AddComponent<MultilanguageManager>();
            manager->_KeyTypeParameter = std::make_shared<MultiLanguageKeyTypeParameter>();
            // The position is the room index: "0" is Bronze, "1" is Silver, and a higher number
            // has no caption.
            manager->_KeyTypeParameter->_Table.push_back({"{room_name}", {"Bronze", "Silver"}});
        });
    }
    void TearDown() override { Mgl::I18n::reInit(); }
    MultilanguageManager* manager = nullptr;
};

// Goes to Mgl::I18n itself, because the manager passes on the key without arguments and so cannot
// reach the counted forms.
TEST_F(TextLookupTest, PluralFormsAndPositionalPlaceholders) {
    struct Case {
        const char* name;
        const char* key;
        std::vector<platform::Json> args;
        const char* expected;
    };
    // The first argument picks the form: 0 takes "zero"; 1, -1 and true take "one"; other numbers
    // take "other". 5000000000 does not fit into 32 bits, so it also checks that a large count is
    // printed whole. "3" is a text, so it counts as no number and gives the "zero" form.
    const Case cases[] = {
        {"no count", "coins", {}, "no coins"},
        {"zero", "coins", {0}, "no coins"},
        {"one", "coins", {1}, "one coin"},
        {"minus one", "coins", {-1}, "one coin"},
        {"true counts as one", "coins", {true}, "one coin"},
        {"a fraction", "coins", {1.5}, "1.5 coins"},
        {"many", "coins", {int64_t{5000000000}}, "5000000000 coins"},
        {"a text is no number", "coins", {"3"}, "no coins"},
        {"missing form", "onlyOne", {2}, "onlyOne"},
        {"positional twice", "pos", {"a", "b"}, "a-b-a"},
        {"more arguments than marks", "pos", {"a", "b", "c"}, "a-b-a"},
        {"missing key", "nope", {1}, "nope"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Mgl::I18n::Instance().__(c.key, c.args), c.expected);
    }
}

TEST_F(TextLookupTest, NamedPlaceholdersFillInOrderOfAppearance) {
    struct Case {
        const char* name;
        const char* key;
        std::vector<std::string> args;
        const char* expected;
    };
    // In "open" the mark is collected as "{amount}", which the text does not contain, so the 7
    // goes nowhere. "{name} left" is not in the table; the lookup gives the key back, and that is
    // then filled like any text. For "coins" the "1" is a placeholder value, not a count, hence
    // "no coins".
    const Case cases[] = {
        {"by order, not by name", "hello", {"Ann", "500"}, "Hi Ann, you won 500"},
        {"fewer arguments", "hello", {"Ann"}, "Hi Ann, you won {amount}"},
        {"more arguments", "hello", {"Ann", "5", "x", "y"}, "Hi Ann, you won 5"},
        {"a mark twice takes its first argument", "twice", {"A", "B", "9"}, "A and A got 9"},
        {"an open brace matches nothing", "open", {"7"}, "Value {amount"},
        {"game name", "game.name", {"G1"}, "Play Lucky Seven"},
        {"unknown game shows its key", "game.name", {"G2"}, "Play game.G2.name"},
        {"room caption", "room.name", {"1"}, "Room: Silver"},
        {"room without a row keeps the index", "room.name", {"7"}, "Room: 7"},
        {"room index that is no number", "room.name", {"x"}, "Room: x"},
        {"plural entry gives its zero form", "coins", {"1"}, "no coins"},
        {"missing key still filled", "{name} left", {"Bo"}, "Bo left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MultilanguageManager::__(c.key, true, c.args), c.expected);
    }
    EXPECT_EQ(MultilanguageManager::GetGameName("G1"), "Play Lucky Seven");
    EXPECT_EQ(MultilanguageManager::GetRoomId("0"), "Room: Bronze");
    // With the flag off the arguments are ignored and the marks stay visible.
    EXPECT_EQ(MultilanguageManager::__("hello", false, {"Ann"}), "Hi {name}, you won {amount}");
}

// The steps build on one another: a fallback is checked while its table is still null, then the
// table is added and checked again.
TEST_F(TextLookupTest, EditorTables) {
    // server keys: first row wins, "en-US" without a row, the Android list in row order
    EXPECT_EQ(MultilanguageManager::GetLanguageServerKey(VexloSystemLanguage::Spanish), std::nullopt);
    manager->_MultiLanguageServerKeyParameter = std::make_shared<MultiLanguageServerKeyParameter>();
    auto& keys = manager->_MultiLanguageServerKeyParameter->_Table;
    keys.push_back({VexloSystemLanguage::ChineseTraditional, "zh-TW", true, true});
    // This row is off for Android yet comes first, so it gives Spanish its server key "es". The
    // list of languages skips it and takes Spanish from the "es-2" row, which is why Spanish
    // stands last there.
    keys.push_back({VexloSystemLanguage::Spanish, "es", false, true});
    keys.push_back({VexloSystemLanguage::English, "en-US", true, true});
    keys.push_back({VexloSystemLanguage::Spanish, "es-2", true, true});
    EXPECT_EQ(MultilanguageManager::GetLanguageServerKey(VexloSystemLanguage::Spanish), "es");
    EXPECT_EQ(MultilanguageManager::GetLanguageServerKey(VexloSystemLanguage::Thai), "en-US");
    EXPECT_EQ(MultilanguageManager::GetLanguageList(),
              (std::vector<VexloSystemLanguage>{VexloSystemLanguage::ChineseTraditional, VexloSystemLanguage::English,
                                                VexloSystemLanguage::Spanish}));

    // per-language columns: the player's language (English here) picks the column
    EXPECT_EQ(MultilanguageManager::GetAllPlateMultiLanguageData("plate"), "");
    // Logs the first of the two errors counted at the end; the text lookup above stays silent
    // about the same missing table.
    EXPECT_EQ(MultilanguageManager::GetLanguageIndex(), 0);  // logged: no table
    manager->_MultiLanguageParameter = std::make_shared<MultiLanguageParameter>();
    auto& plates = *manager->_MultiLanguageParameter;
    // English stands second on purpose: index 1 proves a real match, since 0 is also the fallback.
    plates._Langues = {VexloSystemLanguage::ChineseTraditional, VexloSystemLanguage::English};
    plates._Table = {{"plate", {"TW", "Gold\\nPlate"}}, {"short", {"only TW"}}};
    EXPECT_EQ(MultilanguageManager::GetLanguageIndex(), 1);
    EXPECT_EQ(MultilanguageManager::GetAllPlateMultiLanguageData("plate"), "Gold\nPlate");
    EXPECT_EQ(MultilanguageManager::GetAllPlateMultiLanguageData("short"), "");  // no column in the row
    EXPECT_EQ(MultilanguageManager::GetAllPlateMultiLanguageData(""), "");
    EXPECT_EQ(MultilanguageManager::GetMultiLanguageDatas("nope"), std::nullopt);
    // With the table present but no column for English, the text is empty and the index falls back
    // to 0, this time without an error line.
    plates._Langues = {VexloSystemLanguage::Thai};  // the player's language has no column
    EXPECT_EQ(MultilanguageManager::GetAllPlateMultiLanguageData("plate"), "");
    EXPECT_EQ(MultilanguageManager::GetLanguageIndex(), 0);

    // symbol names
    manager->_SymbolNameParameter = std::make_shared<MultiLanguageTextParameter>();
    // "none" has a second text but an empty first one, so GetSecondValue must give "".
    manager->_SymbolNameParameter->_TableList = {{"wild", "Wild\\nCard", "W"}, {"none", "", "second"}};
    EXPECT_EQ(MultilanguageManager::GetSymbolName("wild"), "Wild\nCard");
    EXPECT_EQ(manager->_SymbolNameParameter->GetSecondValue("wild"), "W");
    EXPECT_EQ(manager->_SymbolNameParameter->GetSecondValue("none"), "");
    EXPECT_EQ(MultilanguageManager::GetSymbolName("missing"), "");

    EXPECT_EQ(MultiLanguageTool::Transform("a-b", {"a", "1", "b", "2"}), "1-2");
    // Three elements make no full pairs: the text comes back unchanged and the second error is
    // logged.
    EXPECT_EQ(MultiLanguageTool::Transform("a-b", {"a", "1", "b"}), "a-b");
    EXPECT_EQ(errors().size(), 2u);  // the missing per-language table, the odd transform
}

TEST_F(TextLookupTest, ALookupDuringALoadStartsNoSecondAndAFailedLoadIsReported) {
    // Drops the table that SetUp loaded; a lookup starts a load only while there is none.
    Mgl::I18n::reInit();
    // An empty table is enough: with no rows, the server key of any language is "en-US".
    manager->_MultiLanguageServerKeyParameter = std::make_shared<MultiLanguageServerKeyParameter>();
    EXPECT_EQ(MultilanguageManager::GetMultiLanguageData("ok"), "");
    // The repeat finds the load still running and again gives "" without waiting for it.
    EXPECT_EQ(MultilanguageManager::GetMultiLanguageData("ok"), "");
    EXPECT_TRUE(Mgl::I18n::isLoading());
    EXPECT_EQ(Mgl::I18n::GetLocale(), "en-US");
    // No catalog holds "en-US" here: the load ends without a table, once.
    Step(5);
    EXPECT_FALSE(Mgl::I18n::isLoading());
    EXPECT_TRUE(Mgl::I18n::isLoadFailed());
    // One error for two lookups shows that a single load ran; a second one would have failed and
    // logged as well.
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_EQ(platform::services::CrashReporterStandIn::Current().CustomKey("Language"), "en-US");
}

}  // namespace
