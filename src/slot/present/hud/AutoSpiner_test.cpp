/*
 * Tests the auto-spin controller together with the spin button, the settings panel, the drop-down
 * button and the timing text. Each test calls Build for a scene with the shared objects, drives
 * them through button states or direct calls, and checks counters, events and texts. The fixture's
 * button is wired to the controller's CheckAutoSpin, so a state change alone can lead to a spin.
 */
#include "slot/present/AutoSpiner.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/GameProxy.h"
#include "slot/present/hud/AutoButton.h"
#include "slot/present/hud/AutoSpinerPanel.h"
#include "slot/present/hud/ButtonSwitcher.h"

namespace {

class AutoSpinTest : public platform::testing::EngineFixture {
  protected:
    // Creates the proxy, button and controller, then lets the caller add objects through more
    // before the scene takes its first step. The pointers are set inside the load callback, so
    // they may be used in more and after Build, and they point into the newest scene when a test
    // builds again.
    void Build(std::function<void(platform::Scene&)> more = {}) {
        LoadScene([this, more](platform::Scene& s) {
            game = s.CreateObject("Game")->AddComponent<GameProxy>();
            auto* buttonObject = s.CreateObject("SpinButton");
            button = buttonObject->AddComponent<ButtonSwitcher>();
            for (const char* state : {"Spin", "Stop", "AutoSpin"}) {
                button->_StateEvents.emplace_back();
                button->_StateEvents.back().State = state;
                // Each listener captures its own copy of the name, so it does not depend on the
                // loop variable.
                std::string name = state;
                button->_StateEvents.back().OnEnter.AddListener([this, name] { seen.push_back("enter " + name); });
                button->_StateEvents.back().OnClick.AddListener([this, name] { seen.push_back("click " + name); });
            }
            spiner = s.CreateObject("AutoSpiner")->AddComponent<AutoSpiner>();
            if (more) more(s);
        });
        Step();
        // Added after the first step, so state changes made during start-up are neither recorded
        // nor passed to the controller. The recorder comes before CheckAutoSpin.
        button->_OnStateChanged.AddListener([this](const std::string& s) { seen.push_back("changed " + s); });
        button->_OnStateChanged.AddListener(spiner, &AutoSpiner::CheckAutoSpin);
        spiner->_OnSpin.AddListener([this] { ++spins; });
        spiner->_OnStopAutoSpin.AddListener([this] { ++stops; });
    }
    GameProxy* game = nullptr;
    ButtonSwitcher* button = nullptr;
    AutoSpiner* spiner = nullptr;
    std::vector<std::string> seen;
    int spins = 0, stops = 0;
};

// Entering "Spin" twice yields one enter and one changed entry. RefreshState then raises the enter
// event again without a change, which explains the last entry in the expected list.
TEST_F(AutoSpinTest, TheSpinButtonEntersNamedStatesOnce) {
    Build();
    button->State("Spin");
    button->State("Spin");
    button->Click();
    button->State("Nowhere");  // a name no pair carries: nothing
    button->RefreshState();
    EXPECT_EQ(button->State(), "Spin");
    EXPECT_EQ(seen, (std::vector<std::string>{"enter Spin", "changed Spin", "click Spin", "enter Spin"}));
#ifdef GLIX_TESTER_TOOLS
    // The log is emptied so that only the key press counts; the space key must act as exactly one
    // click, even over three steps.
    seen.clear();
    platform::Input::TapKey(platform::KeyCode::Space);
    Step(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"click Spin"}));
#endif
}

// Drives each run by switching the button between "Stop" and "AutoSpin", and counts the spins the
// controller raises. The cases share one scene, so each must leave the controller stopped for the
// next.
TEST_F(AutoSpinTest, RunsCountDownAndStop) {
    Build();
    struct Case {
        const char* name;
        bool limited;
        int32_t length;
        // May exceed the run length, to show that a finished run spins no further: 5 rounds on a
        // run of 3 still give 3 spins. In the unlimited case 7 rounds pass the stored length of 5
        // and the count stays 5.
        int rounds;          // times the button enters "AutoSpin"
        int spins;           // _OnSpin raised
        int32_t countAfter;  // the count left
        int stops;           // _OnStopAutoSpin raised
    };
    const Case cases[] = {
        {"a limited run of 3 spins three times and stops itself", true, 3, 5, 3, 0, 1},
        {"a limited run of 10", true, 10, 10, 10, 0, 1},
        {"an unlimited run keeps its count", false, 5, 7, 7, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spins = stops = 0;
        // The kind and length must be set before StartAutoSpin, which copies the length into the
        // proxy's total, as checked below.
        spiner->isStopAtCount(c.limited);
        spiner->StopAtCount(c.length);
        spiner->StartAutoSpin();
        EXPECT_TRUE(spiner->isInAutoSpinState);
        EXPECT_EQ(game->AutoTotalCount(), c.length);
        for (int i = 0; i < c.rounds; ++i) {
            // State ignores a repeated name, so the button has to leave "AutoSpin" before it can
            // enter it again and trigger the next check.
            button->State("Stop");
            button->State("AutoSpin");
            // The round's 0.06 seconds are split in two, so that the last 0.02 can be checked on
            // their own for more than one spin.
            Advance(0.04);
            const int before = spins;
            Advance(0.02);
            EXPECT_LE(spins - before, 1);
        }
        EXPECT_EQ(spins, c.spins);
        EXPECT_EQ(spiner->CurrentCount(), c.countAfter);
        EXPECT_EQ(stops, c.stops);
        // A run that stopped itself has left the auto-spin state; the unlimited one is still in it
        // until Stop is called.
        EXPECT_EQ(spiner->isInAutoSpinState, c.stops == 0);
        // Stop must clear both counters in the proxy, even for the unlimited run, which still
        // holds 5.
        spiner->Stop();
        EXPECT_EQ(game->AutoCurrentCount(), 0);
        EXPECT_EQ(game->AutoTotalCount(), 0);
    }
}

// Checks AddCurrentCount without starting a run. A change that would go below 0 is refused as a
// whole, not clamped: 1 − 2 leaves 1, not 0.
TEST_F(AutoSpinTest, CountChangesFollowTheRunKind) {
    Build();
    struct Case {
        const char* name;
        bool limited;
        int32_t start, delta, after;
    };
    const Case cases[] = {
        {"limited: a spin fewer", true, 4, -1, 3},
        {"limited: never below 0", true, 1, -2, 1},
        {"unlimited: a spin fewer is ignored", false, 4, -1, 4},
        {"unlimited: additions still apply", false, 4, 5, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spiner->isStopAtCount(c.limited);
        spiner->CurrentCount(c.start);
        spiner->AddCurrentCount(c.delta);
        EXPECT_EQ(spiner->CurrentCount(), c.after);
    }
}

// Feeds TimeStart with counts set directly in the proxy, so no spin has to be played.
TEST_F(AutoSpinTest, TheTimingTextCountsTheSpinsPlayedAndShowsNoneForCountsPastThirtyTwoBits) {
    AutoSpinCountDownPlayer* timing = nullptr;
    platform::Text* text = nullptr;
    Build([&](platform::Scene& s) {
        auto* o = s.CreateObject("Timing");
        text = o->AddComponent<platform::Text>();
        timing = o->AddComponent<AutoSpinCountDownPlayer>();
        timing->_AutoText = text;
        timing->IsAutoTextSet = true;
    });
    struct Case {
        const char* name;
        int32_t total, current;
        const char* counted;  // the count the text shows; null for no text
    };
    const Case cases[] = {
        {"ten spins of which four were left", 10, 4, " 滾動次數: 7 "},
        {"a stored count past 32 bits from the total", std::numeric_limits<int32_t>::max(),
         std::numeric_limits<int32_t>::min() + 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game->AutoTotalCount(c.total);
        game->AutoCurrentCount(c.current);
        timing->TimeStart();
        // While the run flag is set TimeStop returns before it writes the text, so the flag is
        // cleared first.
        timing->AutoStop();
        timing->TimeStop();
        if (c.counted)
            EXPECT_NE(text->text().find(c.counted), std::string::npos) << text->text();
        else
            EXPECT_EQ(text->text(), "");
    }
}

// Tries the four combinations of the setting and a jackpot score; only the setting switched on
// together with a score of 500 may stop the run.
TEST_F(AutoSpinTest, AJackpotWinStopsTheRunWhenAsked) {
    Build();
    auto main = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    game->SlotModule_Response(main);
    for (bool stopAtJp : {false, true}) {
        for (double jackpot : {0.0, 500.0}) {
            SCOPED_TRACE(std::to_string(stopAtJp) + " " + std::to_string(jackpot));
            stops = 0;
            main->JackpotPayResult.Score = jackpot;
            spiner->isStopAtJpWin(stopAtJp);
            spiner->StartAutoSpin();
            spiner->CheckAutoSpinSop(30);
            // Checked before the Stop below, so the count covers CheckAutoSpinSop alone.
            EXPECT_EQ(stops, stopAtJp && jackpot > 0 ? 1 : 0);
            spiner->Stop();
        }
    }
    // no spins left: nothing to check
    stops = 0;
    main->JackpotPayResult.Score = 500;
    // The setting is still on and the score is 500, so the count of 0 left by Stop is the only
    // thing that holds the stop event back.
    spiner->CheckAutoSpinSop(30);
    button->State("AutoSpin");
    Advance(0.1);
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(spins, 0);
}

// Loads the controller with different stored records. Whatever cannot be read as a record gives
// the same defaults as no record: skip type 0, jackpot stop on, unlimited, length 50.
TEST_F(AutoSpinTest, TheSettingsSurviveInTheStoredRecord) {
    struct Case {
        const char* name;
        const char* stored;  // null: no record
        int32_t skip;
        bool jp, limited;
        int32_t length;
    };
    const Case cases[] = {
        {"no record", nullptr, 0, true, false, 50},
        {"a damaged record", "{not json", 0, true, false, 50},
        {"a record of another kind", "[1,2]", 0, true, false, 50},
        {"a saved record", R"({"SkipType":1,"isStopAtJpWin":false,"isStopAtCount":true,"StopAtCount":10})", 1, false,
         true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadScene([](platform::Scene&) {});  // the last scene's controller saves as it goes
        Step();
        // Has to follow the unloading above, or the old controller's save would put a record back,
        // and precede Build, whose controller reads the record.
        platform::PlayerPrefs::DeleteAll();
        // Written straight to the store, so the key needs the uid prefix that the LoadDataString
        // call further down is not given.
        if (c.stored) platform::PlayerPrefs::SetString(PlayerPrefsUtility::uid + "AutoSpinInfo", c.stored);
        Build();
        EXPECT_EQ(spiner->SkipType(), c.skip);
        EXPECT_EQ(spiner->isStopAtJpWin(), c.jp);
        EXPECT_EQ(spiner->isStopAtCount(), c.limited);
        EXPECT_EQ(spiner->StopAtCount(), c.length);
    }
    // pausing saves the fields in their order
    spiner->StopAtCount(25);
    spiner->SkipType(1);
    // The expected record mixes the two values set here with the two flags loaded from the last
    // case, so that case must stay last or the text below must change with it.
    Pause(true);
    EXPECT_EQ(PlayerPrefsUtility::LoadDataString("AutoSpinInfo"),
              R"({"SkipType":1,"isStopAtJpWin":false,"isStopAtCount":true,"StopAtCount":25})");
}

// Follows the skip type from the panel to the controller and on to its set-up rows.
TEST_F(AutoSpinTest, TheSkipTypeAndItsSetUps) {
    AutoSpinerPanel* panel = nullptr;
    Build([&](platform::Scene& s) { panel = s.CreateObject("Panel")->AddComponent<AutoSpinerPanel>(); });
    std::vector<std::string> got;
    panel->SkipTypeFast.AddListener([&] { got.push_back("fast"); });
    panel->SkipTypeNormal.AddListener([&] { got.push_back("normal"); });
    spiner->_OnSpinPlayerSkip.AddListener([&](bool skip) { got.push_back(skip ? "skip" : "no skip"); });
    spiner->_OnTypeSpinInitial.resize(2);
    spiner->_OnTypeSpinInitial[0].Type = 1;
    spiner->_OnTypeSpinInitial[0]._OnInit.AddListener([&] { got.push_back("init fast"); });
    // Both rows carry type 1 on purpose: TypeInitial runs the first match only, so "init fast
    // again" must not appear.
    spiner->_OnTypeSpinInitial[1].Type = 1;
    spiner->_OnTypeSpinInitial[1]._OnInit.AddListener([&] { got.push_back("init fast again"); });
    panel->SwitchSkipType();  // 0 → 1
    spiner->SetSkip();
    spiner->TypeInitial();
    // Set on the controller, not through the panel, so neither panel event is raised for 7.
    spiner->SkipType(7);
    panel->SwitchSkipType();  // any other → 0
    spiner->SetSkip();
    spiner->TypeInitial();  // no row for 0
    EXPECT_EQ(got, (std::vector<std::string>{"fast", "skip", "init fast", "normal", "no skip"}));
    EXPECT_EQ(spiner->SkipType(), 0);
}

// Opening the panel twice must still leave three buttons, and the counts 10, 50, −1 must come out
// in reverse.
TEST_F(AutoSpinTest, ThePanelMakesItsChoiceButtonsOnceFromTheLastCount) {
    AutoSpinerPanel* panel = nullptr;
    std::vector<int32_t> made;
    Build([&](platform::Scene& s) {
        auto* pool = s.CreateObject("GameObjectPool");
        pool->AddComponent<GameObjectPool>();
        // The template name must equal AutoSample below, since the panel asks the pool for its
        // buttons by that name.
        scenes::AddPoolTemplate(pool->transform(), "Choice",
                                [](platform::SceneObject& root) { root.AddComponent<AutoSampleBtn>(); });
        panel = s.CreateObject("Panel")->AddComponent<AutoSpinerPanel>();
        panel->AutoSample = "Choice";
        panel->Layout = s.CreateObject("Layout")->transform();
        panel->AutoCountParameter = {10, 50, -1};
    });
    panel->OpenSettingPanel();
    panel->OpenSettingPanel();
    std::vector<std::string> clicks;
    for (auto* b : panel->Layout->sceneObject()->GetComponentsInChildren<AutoSampleBtn>()) {
        made.push_back(b->_AutoCount);
        // Both events are listened to before the click, so a button that raised the wrong one
        // would show up in the list.
        b->_StartLimitAutoSpin.AddListener([&](int32_t n) { clicks.push_back("limited " + std::to_string(n)); });
        b->_StartUnLimitAutoSpin.AddListener([&](int32_t n) { clicks.push_back("unlimited " + std::to_string(n)); });
        b->Click();
    }
    EXPECT_EQ(made, (std::vector<int32_t>{-1, 50, 10}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"unlimited -1", "limited 50", "limited 10"}));
}

// Picks the second run, takes two spins off it and then switches it off.
TEST_F(AutoSpinTest, TheDropDownButtonRunsAThousandSpins) {
    AutoButton* drop = nullptr;
    platform::Text* label = nullptr;
    Build([&](platform::Scene& s) {
        auto* o = s.CreateObject("Auto");
        label = o->AddComponent<platform::Text>();
        drop = o->AddComponent<AutoButton>();
        drop->_autoText = label;
        // Build has already assigned button when it calls this function.
        drop->_spinButtonSwitcher = button;
    });
    std::vector<std::string> got;
    drop->_onAuto2.AddListener([&] { got.push_back("auto2"); });
    drop->_onStart.AddListener([&] { got.push_back("start"); });
    drop->_onAutoStop.AddListener([&] { got.push_back("stop"); });
    button->State("Spin");
    drop->DropIndex(2);
    drop->SetAuto();
    EXPECT_EQ(label->text(), "AUTO2");
    // SetAuto stores 1000 and its own PlayAuto call takes the first spin off; the total is left at
    // 1000.
    EXPECT_EQ(game->AutoCurrentCount(), 999);
    EXPECT_EQ(game->AutoTotalCount(), 1000);
    EXPECT_EQ(drop->TotalCount, 1000);
    EXPECT_EQ(got, (std::vector<std::string>{"auto2", "start"}));
    button->State("Stop");  // not in "Spin": no start
    drop->PlayAuto();
    EXPECT_EQ(game->AutoCurrentCount(), 998);
    // The second call adds "auto2" but no "start", since the button is in "Stop".
    EXPECT_EQ(got.back(), "auto2");
    drop->DropIndex(0);
    // Index 0 sets the count to 0, and the PlayAuto call that follows finds it there and clears
    // the total as well.
    drop->SetAuto();
    EXPECT_EQ(label->text(), "AUTO");
    EXPECT_EQ(game->AutoCurrentCount(), 0);
    EXPECT_EQ(game->AutoTotalCount(), 0);
}

}  // namespace
