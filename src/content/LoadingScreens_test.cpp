/*
 * Runs the scene names, the screen rules, the stored record, the picture rotation, the entry
 * screen's timing, the notices and the bars inside an engine fixture. SetUp gives the tests one
 * table of five rules, and BuildControl loads a scene whose control appends the key of a raised
 * screen to shown. A test then sets a pair of scenes, raises the screens and compares shown, order
 * included. Loading the next scene destroys the previous control, so a test that spans scenes must
 * go on with the pointer from the latest BuildControl.
 */
#include "content/LoadingScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/BootParameter.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace {

// The title is the part of the lower-case name before the kind, and what follows the kind is
// dropped: "RezaBonusGame2" gives "bonusgame" and "reza". "OceanFishMainGame" holds both
// "fishmaingame" and "maingame"; the longer kind wins, yet the title keeps its "fish". A select
// scene has a kind but an empty title.
TEST(LoadSceneFundationTest, KindsAndTitlesOfSceneNames) {
    struct Case {
        const char* name;
        const char* kind;
        const char* title;
    };
    const Case cases[] = {
        {"Lobby", "lobby", ""},
        {"Boot", "boot", ""},
        {"ExitRoom", "exitroom", ""},
        {"MachineHall", "machinehall", ""},
        {"LuxuryRoom", "luxuryroom", ""},
        {"ZarezudORMainGame", "maingame", "zarezudor"},
        {"ZarezudORFreeGame", "freegame", "zarezudor"},
        {"RezaBonusGame2", "bonusgame", "reza"},
        {"RezaSelectGame", "selectgame", ""},
        {"OceanFishMainGame", "fishmaingame", "oceanfish"},
        {"SomethingElse", "somethingelse", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadSceneFundation::CheckSceneType(c.name), c.kind);
        EXPECT_EQ(LoadSceneFundation::CheckSceneTitle(c.name), c.title);
    }
}

class LoadingScreensTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        // The record is stored under the player's prefix, so a fixed uid lets the control of a
        // later scene find what an earlier one saved.
        PlayerPrefsUtility::uid = "p1";
        rules = std::make_shared<LoadingRuleParameter>();
        // The rows hold kinds as CheckSceneType returns them, not scene names. The last two serve
        // the error scene: "ExitRoom" to "Lobby" is looked up as exitroom to other, and a main
        // game to "ExitRoom" as other to exitroom.
        rules->_loadingRuleParameterInformation = {
            {0, "boot", "lobby", "leaveBoot", "enterLobby", ""},
            {1, "lobby", "maingame", "leaveLobby", "enterGame", ""},
            {2, "bonusgame", "maingame", "leaveBonus", "enterBack", ""},
            {3, "exitroom", "other", "leaveError", "enterAfterError", ""},
            {4, "other", "exitroom", "leaveToError", "enterError", ""},
        };
    }
    // A scene named `name` with a loading control whose screens record their keys.
    LoadingControl* BuildControl(const std::string& name) {
        LoadingControl* made = nullptr;
        LoadScene(
            [&](platform::Scene&) {
                made = platform::SceneObject::Create("LoadingControl")->AddComponent<LoadingControl>();
                made->_loadingParameter = rules;
                // Both lists get the same keys, so a leave type looked up for an entry would show
                // up as a wrong key instead of the fallback. "fallback" must stay first, since a
                // type without a screen raises the first entry.
                for (auto* list : {&made->_SceneLeaveEvent, &made->_SceneEntryEvent}) {
                    for (const char* key :
                         {"fallback", "leaveBoot", "enterLobby", "leaveLobby", "enterGame", "leaveBonus", "enterBack",
                          "leaveError", "enterAfterError", "leaveToError", "enterError"}) {
                        list->push_back({key, {}});
                        // The key is captured by value because the loop variable is gone when the
                        // event is raised. The keys go into the fixture's list, so controls of
                        // successive scenes write to the same one.
                        list->back()._OnSceneEvent.AddListener([this, key] { shown.push_back(key); });
                    }
                }
            },
            name);
        return made;
    }
    std::shared_ptr<LoadingRuleParameter> rules;
    std::vector<std::string> shown;
};

// One control serves all the cases, so each SetSceneData must fully replace the pair before it,
// titles included; a title left over would upset the two bonus game cases.
TEST_F(LoadingScreensTest, RulesChooseTheLeaveAndEntryScreens) {
    struct Case {
        const char* from;
        const char* to;
        const char* leave;
        const char* entry;
    };
    const Case cases[] = {
        {"Boot", "lobby", "leaveBoot", "enterLobby"},
        {"Lobby", "ZarezudORMainGame", "leaveLobby", "enterGame"},
        {"ZarezudORBonusGame", "ZarezudORMainGame", "leaveBonus", "enterBack"},
        // from one title's bonus game into another title's main game: the lobby's screens
        {"ZarezudORBonusGame", "RezaMainGame", "leaveLobby", "enterGame"},
        {"ExitRoom", "Lobby", "leaveError", "enterAfterError"},
        {"ZarezudORMainGame", "ExitRoom", "leaveToError", "enterError"},
        {"Lobby", "MachineHall", "fallback", "fallback"},  // no rule: the first screen
    };
    LoadingControl* control = BuildControl("Somewhere");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        shown.clear();
        control->SetSceneData(c.from, c.to);
        control->DoLeaveEvent();
        control->DoEntryEvent();
        // Comparing the whole list also catches a screen raised twice, or the entry raised before
        // the leave.
        EXPECT_EQ(shown, (std::vector<std::string>{c.leave, c.entry}));
    }
}

// The second control is never given a pair by SetSceneData, so what it knows of the change can
// come only from the record.
TEST_F(LoadingScreensTest, TheRecordCarriesThePairIntoTheNextScene) {
    LoadingControl* control = BuildControl("Boot");
    control->SetSceneData("Boot", "Lobby");
    control->ProcessLoadingPlay();  // nothing in the boot scene
    EXPECT_TRUE(shown.empty());
    control = BuildControl("Lobby");  // the old control saved the record when destroyed
    EXPECT_EQ(control->LoadInBootData().fromScene, "boot");
    EXPECT_EQ(control->LoadInBootData().toScene, "lobby");
    control->ProcessLoadingPlay();
    // The pair boot to lobby matches the first rule, whose entry type is "enterLobby". No leave
    // screen is raised on arrival.
    EXPECT_EQ(shown, (std::vector<std::string>{"enterLobby"}));
    EXPECT_EQ(control->FromScene(), "boot");
}

// The place in the table has to outlive the scene, since each start builds a new control and a new
// proxy. With "Current" as the one row in period, two starts in a row both ask for it.
TEST_F(LoadingScreensTest, PicturesRotateThroughTheRowsInPeriod) {
    auto config = std::make_shared<LoadingConfigSpriteParameter>();
    config->_Table = {{"Old", "2000-01-01", "2000-12-31"},
                      {"Current", "2000-01-01", "2999-12-31"},
                      {"Broken", "not a date", "2999-12-31"}};
    config->_DefaultTable = {"Default", platform::Sprite::Create("Default", 10, 10)};
    std::vector<std::string> asked;
    // The table, the control and the listener must be in place before Step, because the proxy's
    // Start runs in that frame and asks for the picture.
    auto start = [&](const std::string& sceneName) {
        LoadingSpriteProxy* proxy = nullptr;
        LoadingControl* control = BuildControl(sceneName);
        proxy = platform::SceneObject::Create("Pictures")->AddComponent<LoadingSpriteProxy>();
        proxy->_loadingConfigParameter = config;
        proxy->_loadingControl = platform::Ref<LoadingControl>(control);
        proxy->_OnDownloadSprite.AddListener([&](const std::string& name) { asked.push_back(name); });
        Step();
        return proxy;
    };
    start("Boot");
    EXPECT_TRUE(asked.empty());  // the boot scene only takes the default
    start("Lobby");
    start("ZarezudORMainGame");
    EXPECT_EQ(asked, (std::vector<std::string>{"Current", "Current"}));
    // The proxies share this config object, so the change reaches the next one built.
    config->_Table[1].endDate = "2000-12-31";  // none in period: nothing asked, the default stays
    LoadingSpriteProxy* proxy = start("Lobby");
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(proxy->LoadingSpr()->name(), "Default");
    // The flag is static and would leak into later tests if it were not put back right after the
    // start.
    LoadingSpriteProxy::IgnoreTimeSetting(true);
    start("Lobby");
    LoadingSpriteProxy::IgnoreTimeSetting(false);
    // "Current" at index 1 was the last choice, so with the dates ignored the next row is index 2,
    // "Broken", whose start date cannot be read.
    EXPECT_EQ(asked.back(), "Broken");  // the row after the last one chosen
    EXPECT_TRUE(errors().empty());
}

TEST_F(LoadingScreensTest, AnEntryScreenLeavesByItselfWithItsTip) {
    LoadScene([](platform::Scene&) {});
    platform::SceneObject* screen = platform::SceneObject::Create("NormalLoading");
    platform::SceneObject* tip = screen->CreateChild("LoadingTip");
    // The screen starts hidden, so a visible tip below proves that Show activated the object.
    screen->SetActive(false);
    auto* entry = screen->AddComponent<LoadingEntryScreen>();
    entry->Show();
    // With kShowFrames at 3, the tip is still there after two frames and gone after the third.
    Step(LoadingEntryScreen::kShowFrames - 1);
    EXPECT_TRUE(tip->activeInHierarchy());
    Step();
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_FALSE(tip->activeInHierarchy());
    entry->Show();  // the next entry shows it again
    EXPECT_TRUE(tip->activeInHierarchy());
}

// A notice is raised when the percentage reaches a new step, not on each call: 0.1 is still the
// starting step and raises nothing, and the second 0.5 repeats "n2" and stays silent.
TEST_F(LoadingScreensTest, NoticesAdvanceWithThePercentageAndBarsFollowTheirValue) {
    LoadScene([](platform::Scene&) {});
    auto* page = platform::SceneObject::Create("Page")->AddComponent<LoadingPage>();
    EXPECT_EQ(page->GetCurLoadingIndex(0.9f), 0);  // no boot parameters
    EXPECT_EQ(page->GetTextByPercent(1), "");
    page->_bootParameter = std::make_shared<BootParameter>();
    page->_bootParameter->_LoadingNoticeKey = {"n1", "n2", "n3", "n4"};
    std::vector<std::string> notices;
    page->_OnNotice.AddListener([&](const std::string& key) { notices.push_back(key); });
    page->DoNoticeByPercent(0.1f);
    page->DoNoticeByPercent(0.5f);
    page->DoNoticeByPercent(0.5f);
    EXPECT_EQ(notices, (std::vector<std::string>{"n2"}));
    // The jump from 0.5 to 1.0 goes straight to "n4" without raising "n3". The reset then lets 0.5
    // raise "n2" again.
    page->DoNoticeByPercent(1.0f);
    page->ResetLoadingInfo();
    page->DoNoticeByPercent(0.5f);
    EXPECT_EQ(notices, (std::vector<std::string>{"n2", "n4", "n2"}));
    EXPECT_EQ(page->_bootParameter->GetLodingNoticeByIndex(5), "");

    platform::SceneObject* bar = platform::SceneObject::Create("Bar");
    // LoadingBarControl has no field for the image, so the image has to sit on the same object for
    // UpdateBarByFill to reach it.
    auto* image = bar->AddComponent<platform::Image>();
    auto* control = bar->AddComponent<LoadingBarControl>();
    control->width = 200;
    control->RectTf = platform::Ref<platform::RectTransform>(platform::EnsureRectTransform(*bar));
    struct Case {
        LoadingBarInfo info;
        float fill;
    };
    // 30 of 0 to 120 is 0.25, which makes a width of 50 out of 200. A value past the end is capped
    // at 1, and an empty range such as 5 to 5 counts as full, where a plain division would be 0 by
    // 0.
    const Case cases[] = {{{30, 0, 120}, 0.25f}, {{120, 0, 120}, 1.0f}, {{200, 0, 120}, 1.0f}, {{5, 5, 5}, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.info.curValue);
        control->UpdateBarByFill(c.info);
        control->UpdateBarByWidth(c.info);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.fill);
        EXPECT_FLOAT_EQ(control->RectTf->rect().width, 200 * c.fill);
    }
}

}  // namespace
