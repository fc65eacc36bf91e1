/*
 * Checks the light data set, the laser and the light step on a small machine that each test builds
 * for itself. Build creates the scene, a pay table with four bet amounts and a chosen number of
 * lights. The tests then feed JSON in the form of a spin result's "sp", or write the data set's
 * fields directly, and compare the outcome. Lights() folds what the scene shows into one short
 * string, while listeners count the events raised. Timed behaviour is driven by Step and Advance,
 * so a check made before and one made after a delay together pin down its length.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/core/PlayerPrefsUtility.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "titles/pick_wheel/DidoVuRir/DidoVuRir_LaserPos.h"
#include "titles/pick_wheel/DidoVuRir/DidoVuRir_MonoSingletonDataset.h"

namespace {

using platform::Json;

// A light's state machine with the trigger "Win".
const char* kDidoVuRirTestLight = R"({"name": "Light", "parameters": [{"name": "Win", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "loop": true}]}]})";

// Holds the scene that the tests share. Build has to run first in each test, since the pointers
// below are null until then and Lights() reads through data.
class DidoVuRirTest : public slot_test::SlotCoreFixture {
  protected:
    // Builds a machine whose slot type decides whether the main or the free-game states are shown.
    // The last light is the final one to break, so with three lights _FinalBreakIndex is 2.
    void Build(SlotModule::SlotType type = SlotModule::SlotType::MainGame, int lights = 3) {
        std::string error;
        auto controller = platform::AnimatorController::FromJsonText(kDidoVuRirTestLight, &error);
        ASSERT_TRUE(controller) << error;
        auto pay = std::make_shared<SlotModule::SlotModule_PayTableParameter>();
        pay->Bets({{{10, 20}}, {{20, 50}}});  // amounts 10, 20, 20, 50
        BuildMachine([this, type, controller, pay, lights](platform::Scene& s, SlotsMachine*) {
            engine->_GameSlotType = type;
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            auto* holder = s.CreateObject("Data");
            // The holder stays inactive while the component is filled, so that its Awake runs only
            // at SetActive(true) below and finds the pay table and the lights in place. Activating
            // it earlier would start the data set with empty lists.
            holder->SetActive(false);
            data = holder->AddComponent<DidoVuRir_MonoSingletonDataset>();
            data->_PayTableParameter = pay;
            data->_FinalBreakIndex = lights - 1;
            for (int i = 0; i < lights; ++i) {
                auto* light = platform::SceneObject::Create("Light" + std::to_string(i), holder->transform());
                light->AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
                light->SetActive(false);
                data->LightList.push_back(light);
                auto* broken = platform::SceneObject::Create("Break" + std::to_string(i), holder->transform());
                broken->SetActive(false);
                data->LightBreakList.push_back(broken);
                auto* ring = platform::SceneObject::Create("Ring" + std::to_string(i), holder->transform());
                ring->SetActive(false);
                data->LightCircle.push_back(ring);
            }
            holder->SetActive(true);
        });
        Step();
        // The counters are attached after the first step, so events raised while the scene starts
        // up are not counted and a test begins at zero.
        data->_SetLightStateStop.AddListener([this] { ++shown; });
        data->_LightWinStart.AddListener([this] { ++wins; });
    }
    // Each light: 'L' lit, 'B' broken (its broken form), '-' neither.
    std::string Lights() const {
        std::string out;
        // A lit light wins over its broken form: if both objects are active the letter is 'L'. The
        // objects' own flags are read, so the state of the parent plays no part.
        for (size_t i = 0; i < data->LightList.size(); ++i)
            out += data->LightList[i]->activeSelf() ? 'L' : data->LightBreakList[i]->activeSelf() ? 'B' : '-';
        return out;
    }
    // The outer list holds the main game's states first and the free game's second. Each has four
    // lists, one per bet amount of Build, and each of those has one state for each of three
    // lights.
    static Json Sp() {
        return {{"game_light_state",
                 {{{1, 0, 0}, {1, 1, 0}, {0, 1, 1}, {1, 1, 1}}, {{2, 0, 0}, {3, 1, 0}, {0, 0, 2}, {2, 2, 3}}}},
                {"fg_catch_flag", 1},
                {"fg_catch_pos", 8},
                {"fg_out_times", 2}};
    }

    GameProxy* game = nullptr;
    DidoVuRir_MonoSingletonDataset* data = nullptr;
    int shown = 0;
    int wins = 0;
};

// Follows one set of states through bet changes, incomplete results, saving and loading. The slot
// type is the main game, so the lights follow MgLightState even though FgLightState is chosen
// along with it.
TEST_F(DidoVuRirTest, TheStatesOfTheCurrentBetAreShownAndKeptAcrossBetsAndRecords) {
    Build();
    EXPECT_EQ(data->BetLevelList, (std::vector<double>{10, 20, 20, 50}));
    // The field is written directly because the CurrentBet setter also shows the lights, as the
    // bet change below relies on. Bet 20 is at index 1 of 10, 20, 20, 50, which selects {1, 1, 0}
    // and {3, 1, 0}.
    data->_CurrentBet = 20;  // the first 20 of the amounts selects the second lists
    data->SpDataAnalyze(Sp());
    EXPECT_EQ(data->MgLightState, (std::vector<int32_t>{1, 1, 0}));
    EXPECT_EQ(data->FgLightState, (std::vector<int32_t>{3, 1, 0}));
    EXPECT_EQ(data->CatchPos(), 8);
    data->SetLightState();
    EXPECT_EQ(Lights(), "LL-");
    EXPECT_EQ(shown, 1);

    // a bet change shows the new bet's states; a bet that is no amount keeps them
    data->CurrentBet(50);
    // Bet 50 is at index 3, whose main-game states are {1, 1, 1}. Bet 30 has no index, so the
    // states of 50 stay.
    EXPECT_EQ(Lights(), "LLL");
    data->CurrentBet(30);
    EXPECT_EQ(data->MgLightState, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(Lights(), "LLL");
    // a response without light states changes nothing, the catch included
    data->SpDataAnalyze({{"fg_catch_pos", "x"}, {"other", 1}});
    EXPECT_EQ(data->CatchPos(), 8);
    // a catch beyond 32 bits is no catch, never a cast (4294967305 would wrap to 9)
    for (const char* v : {"4294967305", "3000000000", "1e300", "-1e300", "9223372036854775808"}) {
        SCOPED_TRACE(v);
        data->SpDataAnalyze({{"fg_catch_pos", Json::parse(v)}});
        EXPECT_EQ(data->CatchPos(), 8);
    }
    // a state list shorter than the lights leaves the rest as shown
    data->SetLightState({0});
    EXPECT_EQ(Lights(), "-LL");

    // the stored record brings the lists back under the player's name
    data->_CurrentBet = 10;
    data->SaveData();
    // Both the chosen states and the record are emptied, so that the values checked after the load
    // can come only from the store. Bet 10 is at index 0, which gives {1, 0, 0}.
    data->MgLightState.clear();
    data->_SpDataSave = {};
    data->DllLoadData();
    EXPECT_EQ(data->MgLightState, (std::vector<int32_t>{1, 0, 0}));
    EXPECT_EQ(data->CatchFlag(), 1);
    // The loaded values are there as soon as DllLoadData returns; the lights are checked after one
    // more step.
    Step();
    EXPECT_EQ(Lights(), "L--");
    // a record that cannot be read is replaced by a new one: nothing stored, nothing changed
    PlayerPrefsUtility::SaveData(std::string("{not json"), data->SaveDataGameId);
    data->DllLoadData();
    // The catch position is back at the record's default of -1, while the chosen light states are
    // those of the load before.
    EXPECT_EQ(data->CatchPos(), -1);
    EXPECT_EQ(data->MgLightState, (std::vector<int32_t>{1, 0, 0}));
}

// The win goes to the last light in state 1, or without one to the last in state 3. In {1, 3, 1,
// 0} that is light 2, which is lit already and is not switched on again, hence "----". In {3, 0,
// 3} it is light 2 too, but as a marked light it is restored, hence "--L-". States 0 and 2 give no
// win.
TEST_F(DidoVuRirTest, TheWinPlaysOnTheLastLitOrMarkedLight) {
    Build(SlotModule::SlotType::MainGame, 4);
    struct Case {
        std::vector<int32_t> last;
        int light;  // -1: no win
        std::string lights;
    };
    const Case cases[] = {{{1, 3, 1, 0}, 2, "----"}, {{3, 0, 3}, 2, "--L-"}, {{0, 2}, -1, "----"}, {{}, -1, "----"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.last));
        for (const auto& l : data->LightList) l->SetActive(false);
        // The test controller has no transition that would use up the trigger, so it stays set and
        // can be read after the win. It must be reset here, or a light from the case before would
        // seem to win again.
        for (const auto& a : data->LightAnimatorList) a->ResetTrigger("Win");
        wins = 0;
        data->_SpDataSave.LastLightState = c.last;
        data->SetLightWin();
        EXPECT_EQ(wins, c.light >= 0 ? 1 : 0);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(data->LightAnimatorList[static_cast<size_t>(i)]->GetTrigger("Win"), i == c.light);
        EXPECT_EQ(Lights(), c.lights);
    }
}

// Covers the two ways a free game breaks lights: one after another when a saved game resumes, and
// the final light alone when no free games are left.
TEST_F(DidoVuRirTest, AUsedUpFreeGameBreaksTheFinalLightAndAResumeBreaksInTurn) {
    Build(SlotModule::SlotType::FreeGame);
    data->_CurrentBet = 20;
    // resuming: the broken forms of lights 0 and 2, 0.5 s apart, then all states and the ring of light 2
    data->_SpDataSave.intFgOutTimes = 1;
    data->SpDataAnalyze({{"game_light_state", {{{0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {2, 0, 3}}}}});
    int breaks = 0;
    data->_LightBreakStart.AddListener([&breaks] { ++breaks; });
    data->_SpDataSave.intCatchFlag = 0;
    data->SaveData();
    data->DllLoadData();
    // The first break comes at once and the next after FGReconnectWaitLightBreakForSec, 0.5 by
    // default; each advance of 0.55 passes just one such wait. Light 1 has state 0 and takes no
    // turn.
    EXPECT_EQ(breaks, 1);
    Advance(0.55);
    EXPECT_EQ(breaks, 2);
    Advance(0.55);
    EXPECT_EQ(Lights(), "B-B");
    EXPECT_TRUE(data->LightCircle[2]->activeSelf());
    // Light 0 is broken with state 2, and only state 3 shows the ring.
    EXPECT_FALSE(data->LightCircle[0]->activeSelf());
    // the free games used up: unlit lights dark, the final light broken
    data->SpDataAnalyze({{"game_light_state", {{{0, 0, 0}, {0, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}}}, {"fg_out_times", 0}});
    EXPECT_EQ(GameProxy::Instance()->FreeGameCurrentCount(), 0);
    // Light 0 is switched on by hand to show that a lit light stays lit. The states for bet 20 are
    // {1, 1, 0}, yet light 1 stays dark and light 2 breaks, so the result is "L-B" and not "LL-".
    data->LightList[0]->SetActive(true);
    data->SetLightState();
    EXPECT_EQ(Lights(), "L-B");
    // a final index outside the lights breaks none
    data->_FinalBreakIndex = 7;
    // The 'B' is still the one from the call before, as index 7 lies beyond the three lights.
    data->SetLightState();
    EXPECT_EQ(Lights(), "L-B");
}

// Catch positions count from 1, so a window of 15 cells accepts 1 to 15. The values -1, 0 and 16
// lie outside and pass without a start.
TEST_F(DidoVuRirTest, TheLaserCrossesOnTheCaughtCellOrPasses) {
    Build(SlotModule::SlotType::FreeGame);
    auto* laser = platform::SceneObject::Create("Laser")->AddComponent<DidoVuRir_LaserPos>();
    auto holder = [](const std::string& name) { return platform::SceneObject::Create(name)->transform(); };
    for (int r = 0; r < 3; ++r) laser->_HorizontalLaserEffectRoot.push_back(holder("Row" + std::to_string(r)));
    for (int c = 0; c < 5; ++c) laser->_VerticalLaserEffectRoot.push_back(holder("Column" + std::to_string(c)));
    for (int p = 0; p < 15; ++p) laser->_RecEffectRoot.push_back(holder("Cell" + std::to_string(p)));
    int passed = 0, started = 0, stopped = 0, catches = 0;
    laser->_OnPass.AddListener([&](const auto&) { ++passed; });
    laser->_OnStart.AddListener([&](const auto&) { ++started; });
    laser->_OnStop.AddListener([&](const auto&) { ++stopped; });
    laser->_OnRecCatch.AddListener([&] { ++catches; });
    for (int32_t pos : {-1, 0, 16}) {
        SCOPED_TRACE(pos);
        data->CatchPos(pos);
        laser->Play(nullptr);
    }
    EXPECT_EQ(passed, 3);
    EXPECT_EQ(started, 0);
    // cell 8 of a 5-column window: row 1, column 2, marker of cell 7; no effects in the pool, so the
    // step goes on without waiting
    data->CatchPos(8);
    data->CatchFlag(1);
    laser->Play(nullptr);
    Step(2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 1);
    laser->SetRecIndexInvoke();
    EXPECT_EQ(catches, 1);
    // The catch event depends on the flag at the moment of the call, so with flag 0 the count
    // stays at 1.
    data->CatchFlag(0);
    laser->SetRecIndexInvoke();
    EXPECT_EQ(catches, 1);
}

// Only features whose id equals _featureId, 1 by default, are added: 5 + 3 gives 8 and the 7 plays
// of feature 2 are left out. A sum above the 32-bit maximum gives 0, neither a wrapped nor a
// capped count.
TEST_F(DidoVuRirTest, TheFreeSpinsWonCountTheFreeGameFeaturesAndNoneThatDoNotFit) {
    Build();
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> features;  // id, plays
        int32_t times;
    };
    const int32_t most = std::numeric_limits<int32_t>::max();
    const Case cases[] = {
        {"the free game's features", {{1, 5}, {2, 7}, {1, 3}}, 8},
        {"the largest count", {{1, most - 1}, {1, 1}}, most},
        {"a count past 32 bits", {{1, most}, {1, 1}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto response = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        for (auto [id, plays] : c.features) {
            SlotModule::SlotModule_FeatureGameResult f;
            f.FeatureID = id;
            f.PlayTimes = plays;
            response->FeatureGameResult.push_back(f);
        }
        EXPECT_EQ(data->GetFreeGamePlayTimes(response), c.times);
    }
}

// The 0.5 second wait runs from EffectStop and not from Play: a full second after Play the step
// has still not stopped. After EffectStop it is still waiting at 0.4 seconds and done at 0.6.
TEST_F(DidoVuRirTest, TheLightStepWaitsForTheLightsOrPasses) {
    Build();
    auto* step = platform::SceneObject::Create("Step")->AddComponent<DidoVuRir_SetLightStatePlayer>();
    step->SetLightWaitForSec = 0.5f;
    int played = 0, stopped = 0, passed = 0;
    step->_OnPlay.AddListener([&](const auto&) { ++played; });
    step->_OnStop.AddListener([&](const auto&) { ++stopped; });
    step->_OnPass.AddListener([&](const auto&) { ++passed; });
    step->Play(nullptr);
    Advance(1.0);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(stopped, 0);
    step->EffectStop(true);
    Advance(0.4);
    EXPECT_EQ(stopped, 0);
    Advance(0.2);
    EXPECT_EQ(stopped, 1);
    // Without an effect the step passes at once, with no time advanced.
    step->HasEffect = false;
    step->Play(nullptr);
    EXPECT_EQ(passed, 1);
}

}  // namespace
