/*
 * Runs the tester tools in a small scene and reads back what a press leaves in the backend, the
 * wheel controller or the game tool's proxy. Tests that need the scene call Build first, because
 * the fixture's component pointers are null until then. Build fixes the running part of the game,
 * the 25 lines and the bet levels, and the expected bet keys follow from those. Results are
 * checked straight after a call returns, with no engine step in between. The special rows' rules
 * are a plain function, so their test needs no Build.
 */
#include "devtools/SlotTool.h"

#ifdef GLIX_TESTER_TOOLS

#include <gtest/gtest.h>

#include "devtools/GameTool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "slot/core/DllSlotMachineBackend.h"
#include "slot/core/PayTable.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/present/bonus/WheelGameController.h"

namespace {

using platform::Json;

class SlotToolTest : public platform::testing::EngineFixture {
  protected:
    void Build(SlotModule::SlotType part = SlotModule::SlotType::MainGame, bool wheel = false) {
        LoadScene([&](platform::Scene&) {
            engine_ = platform::SceneObject::Create("Engine")->AddComponent<RandEngineProxy>();
            engine_->RandomEngine.max_line_num = 25;
            engine_->GameSlotType(part);
            auto* table = platform::SceneObject::Create("PayTable")->AddComponent<PayTable>();
            table->SlotModule_Bets({BetArray{{100, 250, 500}}});
            platform::SceneObject::Create("Player")->AddComponent<PlayerProxy>();
            backend_ = platform::SceneObject::Create("Machine")->AddComponent<DllSlotMachineBackend>();
            if (wheel) wheel_ = platform::SceneObject::Create("Wheel")->AddComponent<WheelGameController>();
            proxy_ = platform::SceneObject::Create("SlotTool")->AddComponent<SlotToolProxy>();
            item_ = platform::SceneObject::Create("Row")->AddComponent<SlotToolItem>();
            games_ = platform::SceneObject::Create("GameTool")->AddComponent<GameToolProxy>();
        });
        Step();
        // Levels 0 and 1 select the second bet of the table's only row, 250. The tests expect the
        // same pair back as bet_rank 1 in the main game and as hall_idx 0 and bet_idx 1 on the
        // wheel.
        PlayerProxy::Instance()->BetLevel(0);
        PlayerProxy::Instance()->ChildBetLevel(1);
    }
    // The whole entry travels as text in info, as it does for a downloaded row, so Setting has to
    // parse it again. A missing label or key becomes an empty string, which lets the faulty
    // entries below leave both out.
    bool Press(const Json& entry, const char* type = "mg") {
        item_->Initialize(SlotToolData{entry.value("debug_key", ""), entry.value("memo", ""), entry.dump(), type});
        return item_->Setting();
    }
    RandEngineProxy* engine_ = nullptr;
    DllSlotMachineBackend* backend_ = nullptr;
    // Stays null unless Build is called with wheel set.
    WheelGameController* wheel_ = nullptr;
    SlotToolProxy* proxy_ = nullptr;
    SlotToolItem* item_ = nullptr;
    GameToolProxy* games_ = nullptr;
};

TEST_F(SlotToolTest, AMainGameRowWritesItsEntryWithTheBetKeysAndAFaultyRowKeepsTheInput) {
    Build();
    // level arrives as lv and must convert to an integer, while cols keeps its own name and must
    // be an integer array. rollType and typeIndex need no translation here and still arrive as
    // roll_type and type_index.
    proxy_->_Variables = {{VariablesManager::Type::Int, "level", "lv"}, {VariablesManager::Type::IntArray, "cols", ""}};
    ASSERT_TRUE(Press({{"memo", "Lines"},
                       {"debug_key", "k"},
                       {"rollType", 2},
                       {"typeIndex", 1},
                       {"roll", {1, 2, 3}},
                       {"level", 4},
                       {"cols", {0, 1}}}));
    EXPECT_TRUE(backend_->OpenTestMode);
    const Json& in = backend_->InputData();
    EXPECT_EQ(in["roll"], (Json{1, 2, 3}));
    EXPECT_EQ(in["roll_type"], 2);
    EXPECT_EQ(in["type_index"], 1);
    EXPECT_EQ(in["lv"], 4);
    EXPECT_EQ(in["cols"], (Json{0, 1}));
    EXPECT_EQ(in["bet_lines"], 25);
    EXPECT_DOUBLE_EQ(in["bet_per_line"].get<double>(), 10.0);  // 250 over 25 lines
    EXPECT_EQ(in["bet_rank"], 1);
    // The labels do not belong in the engine input, and the special rows stay out of it as long as
    // IsBonusRow is false.
    EXPECT_FALSE(in.contains("memo") || in.contains("debug_key") || in.contains("bonus_row") ||
                 in.contains("auto_bonus_row") || in.contains("auto_scatter"));

    // A copy, so that a write to the backend's input during the faulty presses cannot change the
    // expected value along with it.
    const Json kept = in;
    // Each entry has a single fault. In the second one the first element is fine, so one bad
    // element must reject the whole array. In the third, 1 << 40 is a proper integer but far above
    // 2147483647, so a check of the JSON type alone would let it through.
    struct Case {
        const char* name;
        Json entry;
    } faults[] = {
        {"roll and freeRoll", {{"roll", {1}}, {"freeRoll", {2}}}},
        {"an element that is no integer", {{"roll", {1, "x"}}}},
        {"beyond 32 bits", {{"roll", {int64_t{1} << 40}}}},
        {"a variable that does not convert", {{"level", "four"}}},
    };
    // The input and test mode both still stand from the good press above, so a failed press must
    // leave the two untouched.
    for (const auto& c : faults) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Press(c.entry));
        EXPECT_EQ(backend_->InputData(), kept);
        EXPECT_TRUE(backend_->OpenTestMode);
    }
    // the special rows, only while they are in use
    proxy_->IsBonusRow = true;
    // None of the proxy's row lists is set yet, so turning IsBonusRow on gives auto_bonus_row its
    // 0 and auto_scatter no value, and bonus_row is left out altogether.
    ASSERT_TRUE(Press({{"roll", {1}}}));
    EXPECT_EQ(backend_->InputData()["auto_bonus_row"], 0);
    EXPECT_TRUE(backend_->InputData()["auto_scatter"].is_null());
    EXPECT_FALSE(backend_->InputData().contains("bonus_row"));
    // the clearing row switches test mode off
    item_->Initialize(SlotToolData{"", "Clear", "", ""});
    item_->Setting();
    EXPECT_FALSE(backend_->OpenTestMode);
}

TEST_F(SlotToolTest, TheListTakesTheRunningPartsEntriesAndABonusRowFeedsTheWheelGame) {
    Build(SlotModule::SlotType::FreeGame, true);
    std::vector<SlotToolData> shown;
    // The rows arrive through this event while CreateSlotToolList is still running, so the
    // listener has to be in place before the call.
    proxy_->OnToolDatasEvent.AddListener([&](const std::vector<SlotToolData>& d) { shown = d; });
    ASSERT_TRUE(proxy_->CreateSlotToolList(
        R"({"mg": [{"memo": "m", "debug_key": "a"}], "fg": [{"debug_key": "f1"}, {"memo": "F2", "debug_key": "f2"}],
            "bg": [{"memo": "b"}]})"));
    // The text holds four entries, but the free game is running, so just the two under "fg" become
    // rows.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].key, "f1");
    EXPECT_EQ(shown[0].memo, "");
    EXPECT_EQ(shown[1].slottype, "fg");
    // A list can fail in two ways: valid JSON whose element is a number instead of an object, and
    // text that is no JSON at all, such as an error page.
    EXPECT_FALSE(proxy_->CreateSlotToolList(R"({"fg": [3]})"));
    EXPECT_FALSE(proxy_->CreateSlotToolList("<html>"));

    // The row's type decides where the entry goes: this "bg" row reaches the wheel although the
    // engine is in the free game.
    ASSERT_TRUE(Press({{"special", {{"curRoll", {1, 2}}, {"curLamp", 3}, {"type", 1}, {"result", 9}}}}, "bg"));
    EXPECT_TRUE(wheel_->OpenTestMode);
    EXPECT_EQ(wheel_->_InputData["curRoll"], (Json{1, 2}));
    EXPECT_EQ(wheel_->_InputData["curLamp"], 3);
    // The contents of special are picked by key and not copied whole, so result is dropped.
    EXPECT_FALSE(wheel_->_InputData.contains("result"));
    EXPECT_EQ(wheel_->_InputData["hall_idx"], 0);
    EXPECT_EQ(wheel_->_InputData["bet_idx"], 1);
    // A bonus row switches on the wheel's test mode only; the backend's stays off.
    EXPECT_FALSE(backend_->OpenTestMode);
    // special has to be an object, so a bare number fails the press.
    EXPECT_FALSE(Press({{"special", 5}}, "bg"));
}

TEST_F(SlotToolTest, TheSpecialRowsFollowTheirSwitches) {
    // In the first case the second column has no scatter chosen, yet its auto flag is 1 because a
    // value is drawn for it. In the second case bonus rows are off, nothing is drawn, and the same
    // kind of column keeps 0 in both lists.
    struct Case {
        const char* name;
        std::vector<int32_t> bonus, scatter;
        bool special, scatterOn;
        std::vector<int32_t> bonusroll, scatterroll, autoscatter;
        bool published;
    } cases[] = {
        {"bonus rows and scatter", {2, 1}, {3, 0}, true, true, {1, 0, 0, 1, 2, 3, 4}, {3, 0}, {1, 1}, true},
        {"scatter only", {1, 1}, {2, 0}, false, true, {}, {2, 0}, {1, 0}, true},
        {"both off", {1}, {1, 2}, false, false, {}, {}, {0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rows = slot_tool::BuildSpecialRows(c.bonus, c.scatter, c.special, c.scatterOn, true);
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->bonusroll, c.bonusroll);
        // a chosen bonus row with an unchosen scatter draws a scatter in [1, 4)
        if (c.name == std::string("bonus rows and scatter")) {
            EXPECT_GE(rows->scatterroll[1], 1);
            EXPECT_LT(rows->scatterroll[1], 4);
            // The drawn value differs from run to run, so once its range is checked it is set back
            // to the 0 that the table expects.
            rows->scatterroll[1] = 0;
        }
        EXPECT_EQ(rows->scatterroll, c.scatterroll);
        EXPECT_EQ(rows->autoscatterroll, c.autoscatter);
        EXPECT_EQ(rows->published, c.published);
    }
    // The same two rows pass in the "both off" case above; two scatter values against one bonus
    // value are refused only once bonus rows are on.
    EXPECT_FALSE(slot_tool::BuildSpecialRows({1}, {1, 2}, true, true, true));
}

TEST_F(SlotToolTest, TheGameToolStoresItsChoicesAndKeepsTheLuckyWheelsRowsOnce) {
    Build();
    ASSERT_TRUE(games_->CreateSlotGameTool(Json::parse(R"({
        "script": [{"memo": "S", "debug_key": "s1", "list": [{"roll": [1]}, {"roll": [2]}]}],
        "mg": [{"memo": "M", "debug_key": "m1", "special": {"x": 1}}], "fg": [{"memo": "F"}]})")));
    // With the main game running, the script and the "mg" entry make two rows, script first, and
    // "fg" is left out.
    ASSERT_EQ(games_->GetGameToolDatas().size(), 2u);
    EXPECT_TRUE(games_->GetGameToolDatas()[0].script);
    auto* row = platform::SceneObject::Create("GameRow")->AddComponent<GameToolItem>();
    row->Initialize(games_->GetGameToolDatas()[0]);
    ASSERT_TRUE(row->Setting());
    EXPECT_TRUE(games_->isMultipleMode);
    ASSERT_EQ(games_->scriptDataList.size(), 2u);
    // The list elements carry no debug_key of their own; the script's key is added to each stored
    // spin.
    EXPECT_EQ(Json::parse(games_->scriptDataList[1])["debug_key"], "s1");
    // Two spins are stored, at indices 0 and 1, so setting 2 runs past the end and reads back as
    // 0.
    games_->IsMultipleSpinIndex(2);
    EXPECT_EQ(games_->IsMultipleSpinIndex(), 0);
    // with the hacker bonus but no server test mode the entry is stored unchanged
    games_->IsHackerBonus = true;
    games_->IsBonusRow = true;
    row->Initialize(games_->GetGameToolDatas()[1]);
    ASSERT_TRUE(row->Setting());
    EXPECT_EQ(games_->mgTargetKey, games_->GetGameToolDatas()[1].info);
    games_->IsSpServer = true;
    // The same row is pressed again, so only the server switch can account for the added
    // autoBonusRow.
    ASSERT_TRUE(row->Setting());
    EXPECT_EQ(Json::parse(games_->mgTargetKey)["special"]["autoBonusRow"], 0);
    row->Initialize(GameToolData{"", "Clean", "Clean", "", "", false});
    ASSERT_TRUE(row->Setting());
    EXPECT_EQ(games_->mgTargetKey, "");

    // Memos are built from the two outer keys and the title, as in "100_1_A". The id w1 appears
    // again under 500 and must not give a second row.
    const Json wheel = Json::parse(R"({"data": {"virtual": {
        "100": {"1": [{"id": "w1", "title": "A"}], "2": [{"id": "w2", "title": "B"}]},
        "500": {"1": [{"id": "w1", "title": "again"}]}}}})");
    games_->ReadLuckyWheelToolList("", wheel);
    // Reading the same answer twice must add nothing, so ids are also matched against rows from
    // earlier reads.
    games_->ReadLuckyWheelToolList("", wheel);
    std::vector<std::string> memos;
    for (const auto& d : games_->GetGameToolDatas())
        if (d.slottype == "luckyWheel") memos.push_back(d.memo);
    EXPECT_EQ(memos, (std::vector<std::string>{"100_1_A", "100_2_B"}));
    const size_t before = games_->GetGameToolDatas().size();
    // The id z is new, so it is the missing title that keeps this entry out of the list.
    games_->ReadLuckyWheelToolList("", Json::parse(R"({"data": {"virtual": {"500": {"1": [{"id": "z"}]}}}})"));
    EXPECT_EQ(games_->GetGameToolDatas().size(), before);
}

}  // namespace

#endif  // GLIX_TESTER_TOOLS
