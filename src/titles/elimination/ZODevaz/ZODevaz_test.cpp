/*
 * Pins the rules of one elimination step without playing a spin: how far surviving cells fall,
 * which cell of a paying line turns wild, and what the step data does to the controller, its
 * animators and the history column. The two plain tests call static functions with tables of
 * cases. The scene tests feed hand-written JSON through the controller and then read back animator
 * parameters, event calls and history items. The last group runs on a built machine, because there
 * the window's shape decides which cell a flag means.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Json.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Image.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/core/SlotsMachine.h"
#include "titles/elimination/ZODevaz/ZODevazGameController.h"
#include "titles/elimination/ZODevaz/ZODevazHistory.h"
#include "titles/elimination/ZODevaz/ZODevazProcessPlayer.h"
#include "titles/elimination/ZODevaz/ZODevazSameMachine.h"

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

// Cells are numbered reel by reel, and a higher number within a reel lies lower. A survivor's
// distance is the count of missing cells below it in its own reel: with 0, 2 and 4 left of five,
// cell 0 passes the gaps 1 and 3 and falls 2, cell 2 passes 3 and falls 1, cell 4 stays. The
// result runs parallel to the survivor list.
TEST(ZODevazFallTest, DistancesOfTheStayingCells) {
    struct Case {
        const char* name;
        std::vector<int32_t> survive;
        int32_t perReel;
        std::vector<int32_t> fall;
    };
    const std::vector<Case> cases = {
        // cells 1 and 3 of a reel of five vanish
        {"two gaps", {0, 2, 4}, 5, {2, 1, 0}},
        // the second reel: cells 5..9; 6 is a not-displayed rank, so it gets no copy and counts empty
        {"a not-displayed rank", {5, 7, 8, 9}, 5, {1, 0, 0, 0}},
        {"none falling", {1, 2, 4, 5}, 3, {0, 0, 0, 0}},
        {"two reels", {0, 3, 4}, 3, {2, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(ZODevazSameMachine::FallDistances(c.survive, c.perReel), c.fall) << c.name;
}

// The choice depends on how many real cells remain once the 255 fillers are dropped, so {7, 12,
// 255, 17} is judged as three cells and yields 12. With four cells there is no middle one, and the
// line index and the first cell decide between the second and the third.
TEST(ZODevazWildTest, TheCellALineTurnsWild) {
    struct Case {
        std::vector<int32_t> position;
        int32_t lineIndex;
        std::optional<int32_t> wild;
    };
    const std::vector<Case> cases = {
        {{0, 5, 10, 15, 20}, 0, 10},       // five cells: the middle one
        {{7, 12, 255, 17}, 2, 12},         // three after the filler: the middle one
        {{7, 12, 17, 22}, 2, 17},          // four, line up to 4, first cell 5 or more: the third
        {{3, 8, 13, 18}, 2, 8},            // first cell below 5: the second
        {{10, 15, 20, 24}, 6, 15},         // line from 5, first cell a multiple of 5: the second
        {{11, 15, 20, 24}, 6, 20},         // first cell no multiple of 5: the third
        {{4, 9}, 1, std::nullopt},         // fewer than three cells: none
        {{4, 255, 255}, 1, std::nullopt},  // fillers do not count
    };
    for (const Case& c : cases) {
        SlotModule::SlotModule_LinePayResult line;
        line.Position = c.position;
        line.LineIndex = c.lineIndex;
        EXPECT_EQ(ZODevazProcessPlayer::PayResultWildCell(line), c.wild) << c.position.size() << " cells";
    }
}

// Builds a small scene with a controller, its three animators, a four-item history column and a
// processor, but no machine, so these tests cover what the step data alone brings about.
class ZODevazSceneTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        // the parameters the title's animations use, on one still state
        auto states = platform::AnimatorController::FromJsonText(R"({"parameters": [
            {"name": "BoardPos", "type": "Int"}, {"name": "Multi", "type": "Int"},
            {"name": "InitHistoryCount", "type": "Int"}, {"name": "FallingSpeed", "type": "Float"},
            {"name": "Play", "type": "Trigger"}, {"name": "Exit", "type": "Trigger"},
            {"name": "Init", "type": "Trigger"}],
            "layers": [{"states": [{"name": "A", "loop": true}]}]})");
        // The animators share one controller asset, yet each component holds its own parameter
        // values. Its single state has no transitions, so nothing consumes a trigger: once set, it
        // stays readable until a test resets it.
        auto animator = [states](platform::SceneObject* o) {
            auto* a = o->AddComponent<platform::Animator>();
            a->setRuntimeAnimatorController(states);
            return a;
        };
        LoadScene([this, animator](platform::Scene& s) {
            engine = s.CreateObject("Engine")->AddComponent<RandEngineProxy>();
            // Main game is the starting type because the board position reaches the animator in
            // that type; a test that needs the free game switches it later.
            engine->_GameSlotType = SlotModule::SlotType::MainGame;
            engine->_SymbolRankParameter = slot_test::NumberTable();
            auto* o = s.CreateObject("Controller");
            controller = o->AddComponent<ZODevazGameController>();
            controller->FreeGameBoardAnimator = animator(o);
            controller->LoopCircleLight = animator(s.CreateObject("Ring"));
            controller->MultiAni = animator(s.CreateObject("Banner"));
            // Records each announced multiplier in order, so a test can check the raw values as
            // well as what the animators make of them.
            controller->MultiSet.AddListener([this](int32_t v) { multis.push_back(v); });
            auto* column = s.CreateObject("History");
            animator(column);
            // The items and the column's animator are in place before the history player is added.
            // Nothing here hands them to the player, so it has to find them on its own object and
            // its children.
            for (int i = 0; i < 4; ++i)
                platform::SceneObject::Create("Item" + std::to_string(i), column->transform())
                    ->AddComponent<ZODevazHistoryItem>();
            history = column->AddComponent<ZODevazHistoryPlayer>();
            controller->_HistoryPlayer = history;
            processor = s.CreateObject("Processor")->AddComponent<ZODevazGameProcessor>();
        });
        Step();
    }

    // Wraps a JSON object as a response with exactly one script entry, each top-level key becoming
    // one item of the entry's sp map. An empty object gives an entry without data, which stands
    // for a step whose fields are all missing.
    Response Entry(const platform::Json& sp) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        SlotModule::SCRIPT_DATA_ST entry;
        for (auto it = sp.begin(); it != sp.end(); ++it) entry.sp[it.key()] = it.value();
        r->SCRIPT_DATA_ST.push_back(entry);
        return r;
    }

    // Borrowed pointers to components owned by the scene's objects, filled in SetUp.
    RandEngineProxy* engine = nullptr;
    ZODevazGameController* controller = nullptr;
    ZODevazHistoryPlayer* history = nullptr;
    ZODevazGameProcessor* processor = nullptr;
    std::vector<int32_t> multis;
};

// Types 1, 2 and 3 each raise their own event; an unknown number, a missing type and a text all
// end in stop, so a step is always answered. Appending to one string checks the order and also
// that each step raises a single event.
TEST_F(ZODevazSceneTest, TheStepTypeChoosesTheFeature) {
    std::string raised;
    processor->_OnChange.AddListener([&](const Response&) { raised += "change "; });
    processor->_OnRandom.AddListener([&](const Response&) { raised += "random "; });
    processor->_OnEliminate.AddListener([&](const Response&) { raised += "eliminate "; });
    processor->_OnStop.AddListener([&](const Response&) { raised += "stop "; });
    for (const char* sp :
         {R"({"type": 1})", R"({"type": 2})", R"({"type": 3})", R"({"type": 7})", R"({})", R"({"type": "x"})"}) {
        controller->SpDataInit(Entry(platform::Json::parse(sp)));
        // Play gets no response here, so the type it acts on is the one the controller took in
        // from SpDataInit just before. That call has to come first.
        processor->Play(nullptr);
    }
    EXPECT_EQ(raised, "change random eliminate stop stop stop ");
}

TEST_F(ZODevazSceneTest, ABoardPositionThatDoesNotReadLeavesTheBoardWhereItStands) {
    struct Case {
        const char* name;
        platform::Json rowIndex;
        int32_t board;
    };
    const Case cases[] = {
        {"no number", "x", 3}, {"beyond 32 bits", 3e9, 3}, {"null", nullptr, 3},
        {"a list", platform::Json::array({1}), 3}, {"a position", 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the board on 3 before each case, so a position that is not read must leave 3
        // standing, and the last case shows that a good value still moves it to 4. 3e9 is refused
        // because a signed 32-bit number ends at 2147483647.
        controller->SpDataInit(Entry(platform::Json{{"row_index", 3}}));
        controller->SpDataInit(Entry(platform::Json{{"row_index", c.rowIndex}}));
        EXPECT_EQ(controller->FreeGameBoardAnimator->GetInteger("BoardPos"), c.board);
    }
    ClearLog();
}

TEST_F(ZODevazSceneTest, StepDataReadsTheFlagsAndTheBoardOnlyInTheMainGame) {
    controller->SpDataInit(Entry(platform::Json::parse(R"({"active_pos": [0, 1, 1], "row_index": 3})")));
    // Stops the test here if no flags were read, since the next line dereferences the result.
    ASSERT_TRUE(controller->ActivePos());
    EXPECT_EQ(*controller->ActivePos(), (std::vector<int32_t>{0, 1, 1}));
    EXPECT_EQ(controller->FreeGameBoardAnimator->GetInteger("BoardPos"), 3);
    engine->_GameSlotType = SlotModule::SlotType::FreeGame;
    controller->SpDataInit(Entry(platform::Json::parse(R"({"row_index": 5})")));
    // In the free game the row index is still stored, but the animator keeps the 3 from the main
    // game step.
    EXPECT_EQ(controller->RowIndex(), 5);
    EXPECT_EQ(controller->FreeGameBoardAnimator->GetInteger("BoardPos"), 3);
    // The second entry has no active_pos, and the flags of the step before must not carry over
    // into it.
    EXPECT_FALSE(controller->ActivePos());
}

// Follows the multiplier up and back down: 3 plays the ring light, 5 plays the banner and gives
// the ring its new number without restarting it, and 1 sends the ring its exit.
TEST_F(ZODevazSceneTest, TheMultiplierAnimations) {
    controller->CurrentMulti(3);
    EXPECT_TRUE(controller->LoopCircleLight->GetTrigger("Play"));
    EXPECT_EQ(controller->LoopCircleLight->GetInteger("Multi"), 3);
    // Both Play triggers are cleared so that whatever is set afterwards can come from the call
    // with 5 alone.
    controller->LoopCircleLight->ResetTrigger("Play");
    controller->MultiAni->ResetTrigger("Play");
    controller->CurrentMulti(5);
    EXPECT_TRUE(controller->MultiAni->GetTrigger("Play"));
    EXPECT_FALSE(controller->LoopCircleLight->GetTrigger("Play"));
    EXPECT_EQ(controller->LoopCircleLight->GetInteger("Multi"), 5);
    controller->CurrentMulti(1);
    EXPECT_TRUE(controller->LoopCircleLight->GetTrigger("Exit"));
    // A multiplier of 1 counts as none for the ring, so its parameter goes to 0 while listeners of
    // MultiSet still receive 1.
    EXPECT_EQ(controller->LoopCircleLight->GetInteger("Multi"), 0);
    EXPECT_EQ(multis, (std::vector<int32_t>{3, 5, 1}));
}

TEST_F(ZODevazSceneTest, AReconnectRestoresTheLatestFourRecords) {
    // the last step's all-plate award and three lines fill the column; the earlier step is left
    controller->ReconnectInit(platform::Json::parse(R"({"symbolRecord": {"fg": {"finalMulti": 4, "script": [
        {"multi": 2, "prize": {"line": [{"win": 1, "rank": [1]}]}},
        {"multi": 3, "prize": {"all_plate": {"win": 500, "type": 13},
                               "line": [{"win": 10, "rank": [3, 4, 255]}, {"win": 20}, {"win": 30}]}}]}}})"));
    EXPECT_EQ(controller->CurrentMulti(), 4);
    EXPECT_EQ(history->LinePayHistoryCount, 4);
    EXPECT_EQ(history->ColumnAnimator()->GetInteger("InitHistoryCount"), 4);
    EXPECT_TRUE(history->ColumnAnimator()->GetTrigger("Init"));
    auto& items = history->_HistoryItems;
    ASSERT_EQ(items.size(), 4u);
    // item 0 the last collected, item 3 the first (the all-plate award)
    EXPECT_EQ(items[0]->_Score, 30);
    EXPECT_EQ(items[2]->_Score, 10);
    EXPECT_EQ(items[2]->_Multi, 3);
    // The rank list was 3, 4, 255; the filler is dropped, leaving two symbols.
    EXPECT_EQ(items[2]->_LineSymbolRank.size(), 2u);
    EXPECT_TRUE(items[3]->_Perfect);
    EXPECT_EQ(items[3]->_Score, 500);

    // a record without "fg", or not an object, restores nothing but the empty column
    controller->ReconnectInit(platform::Json::parse(R"({"symbolRecord": {"mg": {}}})"));
    EXPECT_EQ(history->LinePayHistoryCount, 0);
    controller->ReconnectInit(platform::Json::parse(R"({"symbolRecord": 5})"));
    EXPECT_EQ(history->LinePayHistoryCount, 0);
    // Without a free game record the multiplier is left alone, so it still reads 4 from the first
    // restore. The loop below differs: there the record exists but its finalMulti cannot be read,
    // and the multiplier becomes 1.
    EXPECT_EQ(controller->CurrentMulti(), 4);

    // numbers beyond their fields are not read (logged): each reads as a missing one
    for (const char* v : {"3000000000", "4294967301", "1e12", "1e300", "-1e300", "9223372036854775808"}) {
        SCOPED_TRACE(v);
        const std::string n = v;
        // The same oversized number stands in for the final multiplier, the step's multiplier and
        // one rank. The line itself is still recorded, with a score of 0 and one rank left. The
        // items are reused between restores, which is why item 0 still holds the 3 from the first
        // one.
        controller->ReconnectInit(
            platform::Json::parse(R"({"symbolRecord": {"fg": {"finalMulti": )" + n + R"(, "script": [{"multi": )" + n +
                                  R"(, "prize": {"line": [{"win": 1e300, "rank": [3, )" + n + R"(]}]}}]}}})"));
        EXPECT_EQ(controller->CurrentMulti(), 1);
        ASSERT_EQ(history->LinePayHistoryCount, 1);
        EXPECT_EQ(items[0]->_Score, 0);
        EXPECT_EQ(items[0]->_Multi, 3);  // no multiplier: the item's stays (4294967301 would wrap to 5)
        EXPECT_EQ(items[0]->_LineSymbolRank.size(), 1u);
    }
}

// On the 5 x 3 machine: the flags name reel-major cells; a list shorter than the window leaves the rest
// unflagged, flags past the window and values other than 1 name no cell.
class ZODevazFlagsTest : public slot_test::SlotCoreFixture {
  protected:
    ZODevazGameController* controller = nullptr;
};

// Flags are listed row by row, five to a row, while cells are counted down each reel, three to a
// reel: flag i means cell (i % 5) * 3 + i / 5. Flag 3 is reel 3, row 0, so cell 9; flag 7 is reel
// 2, row 1, so cell 7. The result keeps the order of the flags and is not sorted.
TEST_F(ZODevazFlagsTest, TheFlaggedCellsOfTheWindow) {
    BuildMachine([this](platform::Scene& s, SlotsMachine*) {
        controller = s.CreateObject("Controller")->AddComponent<ZODevazGameController>();
    });
    Step();
    struct Case {
        const char* name;
        const char* sp;
        std::vector<int32_t> cells;
    };
    // In the second case the flags at 15 and 16 need an explicit bound: by the same arithmetic 15
    // would give cell 3, which is a real cell of the window.
    const std::vector<Case> cases = {
        {"row-major 3 and 7", R"({"active_pos": [0, 0, 0, 1, 0, 0, 0, 1]})", {9, 7}},
        {"past the window", R"({"active_pos": [1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1]})", {0}},
        {"255 and 2 are no flag", R"({"active_pos": [255, 2, 1]})", {6}},
        {"none", R"({})", {}},
    };
    for (const Case& c : cases) {
        auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        SlotModule::SCRIPT_DATA_ST entry;
        const platform::Json sp = platform::Json::parse(c.sp);
        for (auto it = sp.begin(); it != sp.end(); ++it) entry.sp[it.key()] = it.value();
        r->SCRIPT_DATA_ST.push_back(entry);
        controller->SpDataInit(r);
        EXPECT_EQ(controller->FlaggedCells(15), c.cells) << c.name;
    }
}

// A rank with no identity to draw switches the copy's image off, but the copy still reports the
// rank it was given. The shown rank comes first, so the image has to go from on to off.
TEST_F(ZODevazFlagsTest, ARankWithoutAnIdentityFallsAsABlankCopy) {
    BuildMachine();
    Step();
    auto* o = platform::SceneObject::Create("Copy");
    auto* image = o->AddComponent<platform::Image>();
    auto* copy = o->AddComponent<ZODevazSameSymbol>();
    struct Case {
        SlotModule::SlotModule_SymbolRank rank;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{SlotModule::SlotModule_SymbolRank::Two, true},
                                           {SlotModule::SlotModule_SymbolRank::WildAll, false},
                                           {static_cast<SlotModule::SlotModule_SymbolRank>(0), false}}) {
        copy->Rank(c.rank);
        EXPECT_EQ(image->enabled(), c.shown) << static_cast<int32_t>(c.rank);
        EXPECT_EQ(copy->Rank(), c.rank);
    }
}

}  // namespace
