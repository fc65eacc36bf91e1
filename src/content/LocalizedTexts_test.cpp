// The localized text components: the fetcher's table wait and its quoted variables, the random loading
// texts, and the language buttons.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/I18n.h"
#include "content/LoadRandText.h"
#include "content/MultiLanguageFetcher.h"
#include "content/SelectLanguagePanel.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SystemProxy.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// The text table is global state, so it is dropped both before and after a test; each test starts
// with the fetcher waiting and decides itself when LoadTable ends the wait. The fetcher's texts
// are collected in fetched, which also shows when nothing was raised.
class LocalizedTextsTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        Mgl::I18n::reInit();
        LoadScene([this](platform::Scene&) {
            player = platform::SceneObject::Create("Player")->AddComponent<PlayerProxy>();
            system = platform::SceneObject::Create("System")->AddComponent<SystemProxy>();
            fetcher = platform::SceneObject::Create("Label")->AddComponent<MultiLanguageFetcher>();
            fetcher->_Key = "ok";
            fetcher->_OnFetch.AddListener([this](const std::string& t) { fetched.push_back(t); });
        });
    }
    void TearDown() override {
        Mgl::I18n::reInit();
        EngineFixture::TearDown();
    }
    // InitConfig takes JSON text, hence the dump. There is no text for "tw", "plain" or "nokey",
    // which the tests use as values that are no keys.
    static void LoadTable() {
        Mgl::I18n::InitConfig(Json{{"ok", "OK"}, {"hall", "Hall"}, {"es", "Español"}, {"en", "English"}}.dump());
    }
    // Rooms 3 and 5 have a row but room 9 has none, and the jackpot row exists for room 3 alone,
    // so a wrong room number yields an empty text.
    std::shared_ptr<MultiLanguageTextParameter> RoomTable() {
        auto table = std::make_shared<MultiLanguageTextParameter>();
        table->_TableList = {{"ROOM_TYPE_3", "Gold room", ""},
                             {"ROOM_TYPE_5", "Diamond room", ""},
                             {"ROOM_TYPE_JP_3", "Gold jackpot", ""}};
        return table;
    }

    platform::Ref<PlayerProxy> player;
    platform::Ref<SystemProxy> system;
    platform::Ref<MultiLanguageFetcher> fetcher;
    std::vector<std::string> fetched;
};

TEST_F(LocalizedTextsTest, FetcherShowsItsTextOnceTheTableArrivesAndOnlyKnownKeys) {
    // Three frames without a table must leave the wait running; a single frame after LoadTable is
    // then enough for "OK".
    Step(3);
    EXPECT_TRUE(fetched.empty());
    LoadTable();
    Step();
    EXPECT_EQ(fetched, (std::vector<std::string>{"OK"}));
    // A key without a text comes back as itself, and NewFetch raises no event for a text equal to
    // its key.
    fetcher->Fetch("missing.key");
    EXPECT_EQ(fetched.size(), 1u);
    // Only the first key given after the start is taken.
    fetcher->_Key.clear();
    // With _Key emptied, "hall" is stored and fetched; the call with "ok" then finds _Key set and
    // returns at once.
    fetcher->InvokeFetchAfterCheck("hall");
    fetcher->InvokeFetchAfterCheck("ok");
    EXPECT_EQ(fetched, (std::vector<std::string>{"OK", "Hall"}));
}

TEST_F(LocalizedTextsTest, QuotedVariables) {
    Step();
    LoadTable();
    // The room is the number put after "ROOM_TYPE_" and "ROOM_TYPE_JP_", so the cases without an
    // argument read the rows ending in 3.
    player->GetPlayerMachineInfo().Room = 3;
    fetcher->_MultiLanguageTextParameter = {RoomTable()};
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    } cases[] = {
        {"room and a text key", "Play in '$ROOM_TYPE' of the '$hall'", "Play in Gold room of the Hall"},
        {"an argument wins over the room", "'$ROOM_TYPE&5'!", "Diamond room!"},
        {"the jackpot room", "'$ROOM_TYPE_JP'", "Gold jackpot"},
        {"a repeated variable", "'$hall' and '$hall'", "Hall and Hall"},
        {"a value that is no key", "'$nokey'", "nokey"},
        {"a missing row shows empty", "['$ROOM_TYPE&9']", "[]"},
        {"a quote without a partner", "It's '$hall'", "Its $hall'"},
        {"line breaks", "a\\nb", "a\nb"},
        {"other braces stay", "{x} '$hall' {7}", "{x} Hall {7}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In "It's '$hall'" the quotes pair from the left: the first pair encloses "s ", which has
        // no "$" and is no key, so it returns unchanged without its quotes, and the last quote
        // stays. In the brace case "{7}" stays because there is just one message.
        EXPECT_EQ(fetcher->AnalyticTextString(c.text), c.expected);
    }
    // Without a text-parameter table the variables stay as written.
    fetcher->_MultiLanguageTextParameter.clear();
    EXPECT_EQ(fetcher->AnalyticTextString("'$ROOM_TYPE'"), "'$ROOM_TYPE'");
    // The result goes to the event when it has listeners, else into the object's text.
    fetcher->FetchWithText("x");
    EXPECT_EQ(fetched.back(), "x");
    auto* bare = platform::SceneObject::Create("Bare");
    auto* text = bare->AddComponent<platform::Text>();
    // This fetcher has no listener, so the text lands in the Text of its own object.
    bare->AddComponent<MultiLanguageFetcher>()->FetchWithText("plain");
    EXPECT_EQ(text->text(), "plain");
}

TEST_F(LocalizedTextsTest, RandomLoadingTextDrawsEveryRowAndLooksKeysUp) {
    Step();
    auto parameter = std::make_shared<TextPlatformParameter>();
    // Two rows hold keys of the table and one holds plain text, so a lookup that fails must fall
    // back to the row's own text once the table is loaded.
    parameter->_TextListItem = {{"0", {"ok"}}, {"1", {"hall"}}, {"2", {"plain"}}};
    auto* label = platform::SceneObject::Create("Saying")->AddComponent<platform::Text>();
    auto* saying = label->sceneObject()->AddComponent<LoadRandText>();
    saying->_parameter = parameter;
    saying->_text = platform::Ref<platform::Text>(label);
    saying->_textType = LoadRandText::TextType::Multilangue;
    // Before the table is loaded a key shows "".
    saying->SetRandText();
    EXPECT_EQ(label->text(), "");
    LoadTable();
    std::map<std::string, int> counts;
    // With equal chances each row comes up about 100 times in 300 draws, with a spread of about 8,
    // so the bound of 60 leaves ample room for chance.
    for (int i = 0; i < 300; ++i) {
        saying->SetRandText();
        ++counts[label->text()];
    }
    // The size is checked before the loop below, because reading counts with a text that was never
    // drawn would add an entry for it.
    EXPECT_EQ(counts.size(), 3u);
    for (const char* shown : {"OK", "Hall", "plain"}) EXPECT_GT(counts[shown], 60) << shown;
    EXPECT_EQ(parameter->GetValue(""), "");
    EXPECT_EQ(parameter->GetValue("7"), "");
}

TEST_F(LocalizedTextsTest, LanguageButtonsAreLitByTheStoredCodeAndTakeTheServerList) {
    Step();
    LoadTable();
    system->LanguageCode("es");
    auto* panelObject = platform::SceneObject::Create("SelectLanguagePanel");
    auto* panel = panelObject->AddComponent<SelectLanguagePanelAPI>();
    platform::RectTransform* border = platform::EnsureRectTransform(*panelObject);
    // The height of 300 and the template's button height of 50 are the numbers behind the 450
    // expected later: 300 + 3 * 50.
    border->setSizeDelta({400, 300});
    panel->MainBorder = platform::Ref<platform::RectTransform>(border);
    platform::SceneObject* root = panelObject->CreateChild("LayoutRoot");
    panel->LayoutRoot = platform::Ref<platform::RectTransform>(platform::EnsureRectTransform(*root));
    // The button template is built by a prefab, as clones are.
    auto prefab = platform::Prefab::Make("Sample", [](platform::SceneObject& o) {
        platform::EnsureRectTransform(o)->setSizeDelta({300, 50});
        o.AddComponent<SelectLanguageBtnText>();
    });
    platform::SceneObject* sample = platform::Object::Instantiate(*prefab, panelObject->transform());
    panel->LanguageBtnSample = platform::Ref<platform::SceneObject>(sample);

    // No "data", and an entry without "code": nothing, or that entry only, is left out.
    EXPECT_FALSE(panel->ReadLanguageList(Json{{"code", "200"}}));
    // The entry without a code gets no button but still counts for the frame, which is sized for
    // six entries while five buttons are built.
    EXPECT_TRUE(panel->ReadLanguageList(Json{{"data",
                                              {{{"code", "en"}, {"name", "en-US"}},
                                               {{"name", "nameless"}},
                                               {{"code", "es"}, {"name", "es"}},
                                               {{"code", "tw"}},
                                               {{"code", "cn"}},
                                               {{"code", "ms"}}}}}));
    // Six entries: the frame grows by three button heights, once however often the list comes.
    EXPECT_FLOAT_EQ(border->sizeDelta().y, 450.0f);
    // A direct second call with the same three rows must not add another 150.
    panel->BorderResize(3);
    EXPECT_FLOAT_EQ(border->sizeDelta().y, 450.0f);
    // The five buttons are children of LayoutRoot; the sample hangs under the panel itself and is
    // not counted.
    ASSERT_EQ(root->transform()->childCount(), 5);
    struct Lit {
        const char* code;
        const char* caption;
        bool lit;
    } expected[] = {{"en", "English", false}, {"es", "Español", true}, {"tw", "tw", false}};
    for (const Lit& e : expected) {
        SCOPED_TRACE(e.code);
        // Each button's object is named after its language code, which is how it is found here and
        // for the tap below.
        auto* button = root->transform()->Find(e.code)->sceneObject()->GetComponent<SelectLanguageBtnText>();
        std::string caption;
        bool lit = false, other = false;
        // The listeners are added before ShowValue because that call raises the events they
        // record.
        button->_BtnText.AddListener([&](const std::string& t) { caption = t; });
        button->_OnHightLightEvent.AddListener([&](bool on) { lit = on; });
        button->_OnOtherSystemCodeEvent.AddListener([&](bool on) { other = on; });
        button->ShowValue();
        // The caption is the table's text for the code, not the server's name: "en" shows
        // "English" although its entry says "en-US". "tw" has no text and shows the code.
        EXPECT_EQ(caption, e.caption);
        EXPECT_EQ(lit, e.lit);
        // The two events are opposites: the button of the stored code "es" is lit, while the
        // others report another language.
        EXPECT_EQ(other, !e.lit);
    }
    // A tap stores the code and drops the table.
    root->transform()->Find("tw")->sceneObject()->GetComponent<SelectLanguageBtnText>()->ClickChangeLanguage();
    // The table belongs to the old language, so it is no longer initialized after the tap and
    // texts wait for a new one.
    EXPECT_EQ(system->LanguageCode(), "tw");
    EXPECT_FALSE(Mgl::I18n::isInit());
}

}  // namespace
