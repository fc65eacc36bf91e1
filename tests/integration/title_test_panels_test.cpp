// The titles' tester panels against the stand-in, through the client (tester builds): a guest enters each
// title by its lobby tile, opens its panel with "Canvas/BackDoorButton" (the machine stands still, test
// mode on), presses one of its prepared windows (the panel hides, the machine runs again and the window
// waits as the local-engine input), then opens and closes the panel again (test mode off, the input
// kept). Dezur's door bonus keeps the result its panel's switches choose; ZarezudOR's bonus aids force the
// local engine's next step; the sample wheel game's light hooks play its shows and an extra run; DidurArovid's
// keeper takes its step from the panel's drop-down.
#ifdef GLIX_TESTER_TOOLS

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "ClassicTitleClientTest.h"
#include "devtools/BackDoors.h"
#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "slot/core/DllSlotMachineBackend.h"
#include "slot/core/GameProxy.h"
#include "slot/core/LocalRandEngine.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/flow/bonus/BonusGameController.h"
#include "slot/flow/bonus/WheelGame.h"
#include "titles/pick_wheel/ZarezudOR/WheelRewardPlayer.h"
#include "titles/pick_wheel/ZarezudOR/ZarezudOR_TestResult.h"

using glix::integration::Control;
using platform::Json;

namespace {

struct TitlePanelCase {
    std::string name;
    std::string enter;  // play lines from the lobby into the title
    std::string scene;
    std::string button;             // the prepared window pressed
    std::vector<std::string> keys;  // the input's keys, in order
    std::function<void(const Json&)> check;
};

void PrintTo(const TitlePanelCase& c, std::ostream* os) {
    *os << c.name;
}

std::string TileLines(const std::string& tile, bool secondHall) {
    std::string lines;
    if (secondHall)
        lines +=
            "tap LobbyCanvas/HallButton\n"
            "wait object LobbyCanvas/LobbyHallPanel/Hall1 30\n"
            "tap LobbyCanvas/LobbyHallPanel/Hall1\n"
            "wait gone LobbyCanvas/LobbyHallPanel 30\n";
    const std::string path = "LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/" + tile;
    return lines + "wait object " + path + " 30\ntap " + path + "\n";
}

std::vector<int32_t> Roll(const Json& input) {
    return input.at("roll").get<std::vector<int32_t>>();
}

const std::vector<std::string> kBase = {"mg_setup_rate", "mg_setup_rate_type", "bet_lines", "bet_per_line", "roll"};

std::vector<std::string> With(std::vector<std::string> more) {
    std::vector<std::string> keys = kBase;
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

std::vector<TitlePanelCase> Cases() {
    return {
        {"Zazer", TileLines("9105", false), "Zazer", "W4", With({"sp_obj"}),
         [](const Json& input) {
             const std::vector<int32_t> roll = Roll(input);
             ASSERT_EQ(roll.size(), 15u);
             for (int i = 0; i < 5; ++i) EXPECT_EQ(roll[i], 0) << i;
             for (int i : {5, 6, 7}) EXPECT_EQ(roll[i], 5) << i;
             for (int i : {10, 12, 14}) EXPECT_EQ(roll[i], 13) << i;
             for (int i : {8, 9, 11, 13}) EXPECT_TRUE(roll[i] == 3 || (roll[i] >= 5 && roll[i] <= 10)) << i;
             EXPECT_EQ(input["sp_obj"], 4);
         }},
        {"Razorudi", TileLines("9613", false), "Razorudi", "W3Allword", With({"wild_type"}),
         [](const Json& input) {
             const std::vector<int32_t> roll = Roll(input);
             ASSERT_EQ(roll.size(), 15u);
             // one shared code at both ends of every row, wilds between
             for (int row = 0; row < 3; ++row) {
                 EXPECT_EQ(roll[row * 5], roll[0]) << row;
                 EXPECT_EQ(roll[row * 5 + 4], roll[0]) << row;
                 for (int c = 1; c < 4; ++c) EXPECT_EQ(roll[row * 5 + c], 0) << row << "," << c;
             }
             EXPECT_EQ(input["wild_type"], 3);
         }},
        {"RerovOriz", TileLines("9710", true), "RerovOriz", "SP2", With({"roll_type", "door_obj", "count"}),
         [](const Json& input) {
             EXPECT_EQ(Roll(input), (std::vector<int32_t>{5, 0, 0, 0, 6, 7, 0, 6, 0, 6, 6, 0, 0, 6, 8}));
             EXPECT_EQ(input["roll_type"], 12);
             EXPECT_EQ(input["door_obj"], 0);
             EXPECT_EQ(input["count"], 7);
         }},
        {"DeduzuRE", TileLines("9708", false), "DeduzuRE", "W3", With({"type"}),
         [](const Json& input) {
             EXPECT_EQ(Roll(input), (std::vector<int32_t>{18, 0, 0, 3, 18, 8, 3, 10, 11, 12, 13, 14, 3, 16, 17}));
             // fixed lines, whatever the engine reports
             EXPECT_EQ(input["bet_lines"], 58);
             EXPECT_EQ(input["bet_per_line"], 1);
             EXPECT_EQ(input["type"], 0);
         }},
    };
}

class TitleTestPanelsTest : public glix::integration::ClassicTitleClientTest,
                            public ::testing::WithParamInterface<TitlePanelCase> {
  protected:
    bool Shown(const std::string& path) const {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    // Plays scripts/plays/`name` from its line `from` up to and with its line `to`.
    void PlayBetween(const std::string& name, const std::string& from, const std::string& to) {
        std::ifstream file(std::string(glix::integration::DevServer::SourceDir()) + "/scripts/plays/" + name);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const size_t begin = text.find(from);
        const size_t end = begin == std::string::npos ? begin : text.find(to, begin);
        ASSERT_NE(end, std::string::npos) << name;
        ASSERT_NO_FATAL_FAILURE(PlayLines(text.substr(begin, end + to.size() - begin) + "\n"));
    }
};

TEST_P(TitleTestPanelsTest, APreparedWindowWaitsAsTheLocalEngineInputUntilThePanelClosesWithoutOne) {
    const TitlePanelCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(PlayLines(c.enter + "wait scene " + c.scene + " 60\nwait object Canvas/SpinButton 30\n"));
    auto* backend = engine_->FindComponent<DllSlotMachineBackend>("Canvas/BackDoor");
    ASSERT_TRUE(backend);
    EXPECT_FALSE(backend->OpenTestMode);

    ASSERT_TRUE(Tap("Canvas/BackDoorButton"));
    EXPECT_TRUE(Shown("Canvas/BackDoor"));
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_TRUE(backend->OpenTestMode);
    EXPECT_TRUE(backend->InputData().empty());

    ASSERT_TRUE(Tap("Canvas/BackDoor/" + c.button));
    EXPECT_FALSE(Shown("Canvas/BackDoor"));
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(backend->OpenTestMode);
    const Json input = backend->InputData();
    std::vector<std::string> keys;
    for (const auto& [key, value] : input.items()) keys.push_back(key);
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(input["mg_setup_rate"], 0);
    ASSERT_NO_FATAL_FAILURE(c.check(input));

    // closed without a choice: test mode off, the window kept for a later opening
    ASSERT_TRUE(Tap("Canvas/BackDoorButton"));
    ASSERT_TRUE(Tap("Canvas/BackDoor/Close"));
    EXPECT_FALSE(Shown("Canvas/BackDoor"));
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(backend->OpenTestMode);
    EXPECT_EQ(backend->InputData(), input);
}

// Dezur's door bonus: the switches that are on choose the round's result (the last one wins), which the
// bonus keeps as its test input; the panel switches no test mode on, and the doors still open.
TEST_F(TitleTestPanelsTest, TheDezurBonusSwitchesChooseTheResultItsBonusKeeps) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(PlayLines(TileLines("9532", false) +
                                      "wait scene Dezur 60\nwait object Canvas/SpinButton 30\ntap Canvas/SpinButton\n"
                                      "wait scene Dezur_BonusGame 60\nwait gone Canvas/DezurDoors/Busy 30\n"));
    auto* bonus = engine_->FindComponent<BonusGameController>("Canvas/DezurDoors");
    auto* door = engine_->FindComponent<EgyptBgBackDoor>("Canvas/BackDoor");
    ASSERT_TRUE(bonus && door);
    EXPECT_EQ(door->_testResult, -1);
    ASSERT_TRUE(Tap("Canvas/BackDoorButton"));
    ASSERT_TRUE(Shown("Canvas/BackDoor"));
    ASSERT_TRUE(Tap("Canvas/BackDoor/Result0"));
    EXPECT_EQ(bonus->_InputData, (Json{{"result", 0}}));
    ASSERT_TRUE(Tap("Canvas/BackDoor/Result2"));
    EXPECT_EQ(door->_testResult, 2);
    EXPECT_EQ(bonus->_InputData, (Json{{"result", 2}}));
    // a switch turned off chooses nothing
    ASSERT_TRUE(Tap("Canvas/BackDoor/Result2"));
    EXPECT_EQ(door->_testResult, 2);
    EXPECT_EQ(bonus->_InputData, (Json{{"result", 2}}));
    EXPECT_FALSE(bonus->OpenTestMode);
    ASSERT_TRUE(Tap("Canvas/BackDoor/Close"));
    EXPECT_FALSE(Shown("Canvas/BackDoor"));
    ASSERT_NO_FATAL_FAILURE(PlayLines("tap Canvas/DezurDoors/Doors/Door1\nwait text Level 2 20\n"));
}

// ZarezudOR's wheel and card bonuses: their aids' buttons force the local engine's next step (an engine
// stands in for the one the game server's titles lack): inner numbers of a kind and an outer number, then
// the two typed cards.
TEST_F(TitleTestPanelsTest, ZarezudORsBonusAidsSendTheirForcedStepsToTheLocalEngine) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const std::string play = "pick-bonus-titles.play";
    ASSERT_NO_FATAL_FAILURE(PlayBetween(play, "wait object LobbyCanvas/LobbyMiddleLayout/GameEntranceRoot/9402",
                                        "wait scene ZarezudOR_WheelGame 60"));
    StandInRandEngine::Reset();
    for (const char* method :
         {ZarezudOR_TestResult::kInnerMethod, ZarezudOR_TestResult::kOuterMethod, ZarezudOR_TestResult::kCheckMethod})
        StandInRandEngine::Queue(method, "{}");
    auto standIn = [] {
        ASSERT_TRUE(RandEngineProxy::IsExist());
        RandEngineProxy::Instance()->_libRandEngineClassName = StandInRandEngine::kClassName;
    };
    ASSERT_NO_FATAL_FAILURE(standIn());
    ASSERT_TRUE(Tap("Canvas/BackDoorButton"));
    ASSERT_TRUE(Tap("Canvas/BackDoor/InnerTwoSameAdjacent"));
    engine_->FindComponent<platform::InputField>("Canvas/BackDoor/OuterResult")->setText("10");
    ASSERT_TRUE(Tap("Canvas/BackDoor/Outer"));
    const auto& inner = StandInRandEngine::Inputs(ZarezudOR_TestResult::kInnerMethod);
    ASSERT_EQ(inner.size(), 1u);
    const auto pair = Json::parse(inner[0])["inner_result"].get<std::vector<int32_t>>();
    ASSERT_EQ(pair.size(), 3u);
    EXPECT_EQ(pair[0], pair[1]);
    EXPECT_NE(pair[1], pair[2]);
    const auto& outer = StandInRandEngine::Inputs(ZarezudOR_TestResult::kOuterMethod);
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_EQ(Json::parse(outer[0])["outer_result"], 10);
    // the reward shows on made-up wheels: the flashes each plays and the inner numbers it lights
    {
        auto* reward = platform::Object::FindObjectOfType<WheelRewardPlayer>();
        auto* pick = engine_->FindComponent<platform::Dropdown>("Canvas/BackDoor/WheelShow");
        ASSERT_TRUE(reward && pick);
        struct Show {
            const char* name;
            std::vector<std::string> flashes;
            std::vector<bool> lit;
        };
        const Show shows[] = {
            {"InnerSame", {"ZarezudORFlashAll"}, {true, true, true}},
            {"Outer1", {"ZarezudORFlashOne"}, {true, false, false}},
            {"Outer2L", {"ZarezudORFlashPair"}, {true, true, false}},
            {"Outer2R", {"ZarezudORFlashPair"}, {false, true, true}},
            {"Outer3", {"ZarezudORFlashAll"}, {true, true, true}},
            {"Outer2NoPair", {"ZarezudORFlashOne", "ZarezudORFlashOne"}, {true, false, true}},
            {"OuterWild", {"ZarezudORFlashWild"}, {false, false, false}},
        };
        for (size_t i = 0; i < std::size(shows); ++i) {
            SCOPED_TRACE(shows[i].name);
            pick->setValue(static_cast<int>(i));
            ASSERT_TRUE(Tap("Canvas/BackDoor/ShowReward"));
            std::vector<std::string> flashes;
            for (const auto& e : reward->Effects()) {
                ASSERT_TRUE(e);
                std::string name = e->sceneObject()->name();
                flashes.push_back(name.substr(0, name.find("(Clone)")));
            }
            EXPECT_EQ(flashes, shows[i].flashes);
            std::vector<bool> lit;
            for (const auto& l : reward->_lightInnerNumbers) lit.push_back(l && l->activeSelf());
            EXPECT_EQ(lit, shows[i].lit);
        }
        reward->DespawnEffects();
    }
    ASSERT_TRUE(Tap("Canvas/BackDoor/Close"));

    ASSERT_NO_FATAL_FAILURE(PlayLines("wait scene ZarezudOR 60\nwait object Canvas/SpinButton 30\n"));
    ASSERT_NO_FATAL_FAILURE(
        PlayBetween(play, "# the third spin wins the card bonus", "wait scene ZarezudOR_BonusGame 60"));
    ASSERT_NO_FATAL_FAILURE(standIn());
    ASSERT_TRUE(Tap("Canvas/BackDoorButton"));
    engine_->FindComponent<platform::InputField>("Canvas/BackDoor/PlayerResult")->setText(" 6 ");
    ASSERT_TRUE(Tap("Canvas/BackDoor/Check"));
    const auto& checks = StandInRandEngine::Inputs(ZarezudOR_TestResult::kCheckMethod);
    ASSERT_EQ(checks.size(), 1u);
    const Json cards = Json::parse(checks[0]);
    EXPECT_EQ(cards["player_result"], 6);
    EXPECT_EQ(cards["golden_result"], 0);
    StandInRandEngine::Reset();
}

// The sample machine's wheel game: the light's hooks play the main light's "Once" and "Loop" shows and
// run an extra light to a cell of the symbol 64.
TEST_F(TitleTestPanelsTest, TheWheelGamesLightHooksPlayItsShowsAndRunAnExtraLightToTheSymbol64) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", "SampleMainGame"));
    const Json queued = Control("POST", "/__control/game/sample_bonus", Json{{"game", "wheel"}, {"uid", uid_}});
    ASSERT_TRUE(queued.value("ok", false)) << queued.dump();
    ASSERT_TRUE(Tap("Canvas/SpinButton"));
    ASSERT_TRUE(StepUntil([&] { return ActiveScene() == "SampleWheelGame"; })) << ActiveScene();
    auto* run = platform::Object::FindObjectOfType<SlotModule::SlotModule_WheelRunPlayer>();
    ASSERT_TRUE(run);
    ASSERT_TRUE(StepUntil([&] { return run->_effect && !run->Running(); }));
    auto state = [run](const char* name) {
        auto* animator = run->_effect ? run->_effect->GetComponent<platform::Animator>() : nullptr;
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(name);
    };
    ASSERT_TRUE(Tap("Canvas/BackDoorButton"));
    ASSERT_TRUE(Tap("Canvas/BackDoor/PlayOnce"));
    EXPECT_TRUE(state("Once"));
    ASSERT_TRUE(Tap("Canvas/BackDoor/PlayLoop"));
    EXPECT_TRUE(state("Loop"));
    ASSERT_TRUE(StepUntil([&] { return !run->Running(); }));
    const size_t lights = run->_otherSymbolEffect.size();
    ASSERT_TRUE(Tap("Canvas/BackDoor/OtherSix"));
    EXPECT_TRUE(run->Running());
    EXPECT_TRUE(run->_isOtherEffect);
    EXPECT_EQ(run->_otherSymbolEffect.size(), lights + 1);
    ASSERT_FALSE(run->_usedRankAndIndices.empty());
    EXPECT_EQ(run->_usedRankAndIndices.back().Rank, static_cast<SlotModule::SlotModule_SymbolRank>(64));
    ASSERT_TRUE(run->_maryParameter);
    const int32_t target = run->_targetGrid;
    ASSERT_GE(target, 0);
    ASSERT_LT(static_cast<size_t>(target), run->_maryParameter->_IndexAndPosition.size());
    EXPECT_EQ(run->_maryParameter->_IndexAndPosition[static_cast<size_t>(target)].Rank,
              static_cast<SlotModule::SlotModule_SymbolRank>(64));
}

// DidurArovid: the keeper reads its step from the tester panel's drop-down: "Random wilds" gives the cells
// of symbol 0 the random wilds' flags and every other cell the plain ones, and "None" leaves the answer's.
TEST_F(TitleTestPanelsTest, DidurArovidsKeeperTakesItsStepFromTheTesterPanelsDropDown) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9603", "DidurArovid"));
    ASSERT_TRUE(Tap("Canvas/BackDoorButton"));
    auto* choice = engine_->FindComponent<platform::Dropdown>("Canvas/BackDoor/TestBtn");
    ASSERT_TRUE(choice);
    ASSERT_EQ(choice->options().size(), 6u);
    EXPECT_EQ(choice->options()[5].text, "Random wilds");
    ASSERT_TRUE(Tap("Canvas/BackDoor/TestBtn"));
    choice->SelectOption(5);
    ASSERT_TRUE(Tap("Canvas/BackDoor/Close"));
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    const auto spin = GameProxy::Instance()->SlotModule_Response();
    ASSERT_TRUE(spin && !spin->SCRIPT_DATA_ST.empty());
    const auto& entry = spin->SCRIPT_DATA_ST[0];
    ASSERT_TRUE(entry.symbol && entry.scheme);
    ASSERT_EQ(entry.symbol->size(), entry.scheme->size());
    for (size_t i = 0; i < entry.symbol->size(); ++i) {
        EXPECT_EQ((*entry.scheme)[i], (*entry.symbol)[i] == 0 ? 69 : 65) << "cell " << i;
        if (i < spin->Scheme.size()) EXPECT_EQ(static_cast<int>(spin->Scheme[i]), (*entry.scheme)[i]) << "cell " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Titles, TitleTestPanelsTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TitlePanelCase>& info) { return info.param.name; });

}  // namespace

#endif  // GLIX_TESTER_TOOLS
