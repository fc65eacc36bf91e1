/*
 * Feeds hand-made prize records through the producer and checks the pay results, the events raised
 * and the scene named for loading ahead. The fixture wires the engine's prize event back into the
 * producer, so a record placed in a script entry travels through CheckPrize and returns as the
 * held prize. Each event adds a word to one shared list, which shows at once which event came, how
 * often and in what order. The last test covers the prize check, which walks a result's script
 * entries and compares their sums.
 */
#include "slot/present/pay/PayTableProducer.h"

#include <gtest/gtest.h>

#include <optional>

#include "slot/flow/SlotFlowTestSupport.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"

namespace {

using slot_flow_test::Cells;
using slot_flow_test::MakeResponse;
using slot_flow_test::Response;
using SlotModule::FEATURE_GAME_DATA_ST;
using SlotModule::LINE_PRIZE_DATA_ST;
using SlotModule::PRIZE_DATA_ST;
using SlotModule::SlotModule_SymbolRank;

// Positions are given in the engine's row-major numbering. The rank list is sized from pos before
// pos is moved into the record; the other way round it could come out empty.
LINE_PRIZE_DATA_ST ProducerTestLine(int32_t number, int64_t win, std::vector<int32_t> pos, int32_t rank = 2) {
    LINE_PRIZE_DATA_ST l;
    l.number = number;
    l.win = win;
    l.rank = rank;
    l.linerank = std::vector<int32_t>(pos.size(), rank);
    l.pos = std::move(pos);
    return l;
}

// Every feature shares the same cell, rank and play count, so the tests vary only the id and the
// game number. Cell 6 is expected back as reel-major cell 4, and rank 12 as Jack.
FEATURE_GAME_DATA_ST ProducerTestFeature(int32_t id, int32_t gameNo) {
    FEATURE_GAME_DATA_ST f;
    f.featureIdx = id;
    f.featureGameNo = gameNo;
    f.times = 8;
    f.pos = std::vector<int32_t>{6};
    f.rank = std::vector<int32_t>{12};
    return f;
}

class PayTableProducerTest : public slot_flow_test::SlotFlowFixture {
  protected:
    // Builds a fresh scene around the current kindTable, so a test has to set that member first.
    // The producer is new each time too, and anything set on it must follow this call. Its
    // listeners only append to the fixture's lists, which the tests empty between cases.
    void BuildProducer() {
        auto table = std::make_shared<SlotModule::SlotModule_PayTableParameter>();
        // The row for id 3 has an empty scene name on purpose: finding it must not stop the search
        // for a scene to load.
        table->_FeatureGameSceneTable = {{1, "SceneA"}, {2, "SceneB"}, {3, ""}, {9, "SceneNine"}};
        table->_FeatureGameKindIDTable = kindTable;
        BuildSlot([this, table](platform::Scene& s, SlotsMachine*) {
            engine->_Parameter = table;
            producer = s.CreateObject("PayTableProducer")->AddComponent<PayTableProducer>();
            // This listener is the link that carries the prize back from the engine. Without it
            // the held record would stay empty and every expected win would be missing; the
            // counter proves whether the engine was asked at all.
            engine->_OnPrizeDataEvent.AddListener([this](const PRIZE_DATA_ST& p) {
                ++engineCalls;
                producer->PRIZE_DATA_ST(p);
            });
        });
        producer->_SlotModule_OnResponse.AddListener([this](const Response&) { raised.push_back("response"); });
        producer->_SlotModule_OnPass.AddListener([this](const Response&) { raised.push_back("pass"); });
        producer->_SlotModule_OnWindowResult.AddListener([this](const Response&) { raised.push_back("window"); });
        producer->_PreloadingFeatureGame.AddListener([this](const std::string& s) { preloads.push_back(s); });
    }
    // A one-entry result whose every cell scores, carrying `prize`.
    static Response Scoring(const PRIZE_DATA_ST& prize) {
        auto r = MakeResponse({{Cells(1), Cells(2)}});
        r->SCRIPT_DATA_ST[0].prize = prize;
        // A marker value that shows whether the entry's sp reached the result.
        r->SCRIPT_DATA_ST[0].sp["obj"] = 3;
        return r;
    }

    std::vector<SlotModule::FeatureGameKindIDTable> kindTable;
    PayTableProducer* producer = nullptr;
    int engineCalls = 0;
    std::vector<std::string> raised, preloads;
};

// Each row gives a prize record and the results expected from it. All rows have scoring cells, so
// each must raise exactly one response and ask the engine exactly once.
TEST_F(PayTableProducerTest, PrizeRecordsBecomePayResults) {
    struct Case {
        const char* name;
        PRIZE_DATA_ST prize;
        bool playLineState = true;
        std::vector<SlotModule::FeatureGameKindIDTable> kinds;
        int32_t kindId;
        double kindPrize;
        std::vector<double> linePrizes = {};
        std::vector<std::vector<int32_t>> positions = {};  // checked when given
        std::vector<int32_t> countTypes = {};              // checked when given
        std::vector<int32_t> featureIds = {};
        std::vector<std::string> preloads = {};
    };
    // Three lines of 10, 20 and 30, so a fold into the kind prize is easy to see: 500 + 60 = 560.
    // Only the plate index and its own win vary between the rows.
    auto threeLines = [](int32_t plateidx, int64_t plateWin) {
        PRIZE_DATA_ST p;
        p.allPlate.plateidx = plateidx;
        p.allPlate.win = plateWin;
        p.linePrize =
            std::vector<LINE_PRIZE_DATA_ST>{ProducerTestLine(0, 10, {0, 1, 2}), ProducerTestLine(1, 20, {5, 6, 7}),
                                            ProducerTestLine(2, 30, {10, 11, 12})};
        return p;
    };
    PRIZE_DATA_ST emptyLines;
    // The last two values are the win and the plate index, expected back as prize 500 and kind 7.
    // The line list is present but empty, so the fold runs over no lines and adds 0.
    emptyLines.allPlate = {std::nullopt, std::nullopt, 500, 7};
    emptyLines.linePrize = std::vector<LINE_PRIZE_DATA_ST>{};
    // The engine's cells {5, 6, 7} become {1, 4, 7} on three reels, {0, 1, 5} become {0, 3, 1} on
    // two, and {0} stays on one. The second line shows that two cells of one reel count once and
    // that the order of cells is kept.
    PRIZE_DATA_ST cells;
    // engine cells row-major: 6 is row 1, column 1, reel-major cell 4
    cells.linePrize = std::vector<LINE_PRIZE_DATA_ST>{ProducerTestLine(4, 5, {5, 6, 7}),
                                                      ProducerTestLine(3, 6, {0, 1, 5}), ProducerTestLine(1, 0, {0})};
    // Takes pairs of feature id and game number and keeps their order, which decides whose scene
    // is loaded ahead.
    auto features = [](std::vector<std::pair<int32_t, int32_t>> ids) {
        PRIZE_DATA_ST p;
        std::vector<FEATURE_GAME_DATA_ST> list;
        for (auto [id, no] : ids) list.push_back(ProducerTestFeature(id, no));
        p.featureGame = list;
        return p;
    };
    // Five thousand million is more than 32 bits can hold, so narrowing anywhere between the
    // record and the pay result would change the prize.
    PRIZE_DATA_ST big;
    big.linePrize = std::vector<LINE_PRIZE_DATA_ST>{ProducerTestLine(0, 5'000'000'000LL, {0, 1, 2})};

    const std::vector<Case> cases = {
        {"plateidx 0 keeps the lines", threeLines(0, 0), true, {}, 0, 0, {10, 20, 30}},
        {"plateidx 255 is no kind win", threeLines(255, 40), true, {}, 255, 40, {10, 20, 30}},
        {"plateidx 7 folds the lines into the kind prize", threeLines(7, 500), true, {}, 7, 560, {}},
        {"plateidx 7 keeps the lines shown when told", threeLines(7, 500), false, {}, 7, 560, {10, 20, 30}},
        {"plateidx 7 with an empty line list", emptyLines, true, {}, 7, 500, {}},
        {"cells turn reel-major and count their reels",
         cells,
         true,
         {},
         0,
         0,
         {5, 6, 0},
         {{1, 4, 7}, {0, 3, 1}, {0}},
         {3, 2, 1}},
        {"a win beyond 32 bits", big, true, {}, 0, 0, {5'000'000'000.0}},
        {"features preload the first scene",
         features({{1, 0}, {2, 0}}),
         true,
         {},
         0,
         0,
         {},
         {},
         {},
         {1, 2},
         {"SceneA"}},
        {"a feature without a scene row leaves the preload to the next",
         features({{5, 0}, {3, 0}, {2, 0}}),
         true,
         {},
         0,
         0,
         {},
         {},
         {},
         {5, 3, 2},
         {"SceneB"}},
        {"game numbers map through the kind-id table",
         features({{1, 2}, {1, 3}, {4, 0}}),
         true,
         {{1, 2, 9}},
         0,
         0,
         {},
         {},
         {},
         {9, 0, 4},
         {"SceneNine"}},
        {"an empty kind-id table keeps the engine's ids",
         features({{2, 2}}),
         true,
         {},
         0,
         0,
         {},
         {},
         {},
         {2},
         {"SceneB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        preloads.clear();
        engineCalls = 0;
        // Has to come before BuildProducer, which copies the table into the parameter object the
        // scene uses.
        kindTable = c.kinds;
        BuildProducer();
        producer->PlayLinePayResultState = c.playLineState;
        auto r = Scoring(c.prize);
        r->CurrentScore = 99;  // cleared by the production
        producer->GenerateWindowPrizes(r);
        EXPECT_EQ(raised, (std::vector<std::string>{"response"}));
        EXPECT_EQ(engineCalls, 1);
        EXPECT_EQ(r->CurrentScore, 0);
        EXPECT_EQ(r->KindOfKindResult.KindID, c.kindId);
        EXPECT_EQ(r->KindOfKindResult.Prize, c.kindPrize);
        std::vector<double> prizes;
        for (const auto& l : r->LinePayResults) prizes.push_back(l.Prize);
        EXPECT_EQ(prizes, c.linePrizes);
        // The loop also stops at the shorter list, because a wrong number of lines is reported
        // above but does not end the test. A row that gives positions must give as many count
        // types.
        for (size_t i = 0; i < c.positions.size() && i < r->LinePayResults.size(); ++i) {
            const auto& l = r->LinePayResults[i];
            EXPECT_EQ(l.Position, c.positions[i]);
            EXPECT_EQ(l.LineCountType, c.countTypes[i]);
            // The helper's default engine rank 2 is expected as One, both for the line itself and
            // for each of its cells.
            EXPECT_EQ(l.Rank, SlotModule_SymbolRank::One);
            EXPECT_EQ(l.LineSymbolRanks,
                      std::vector<SlotModule_SymbolRank>(l.Position.size(), SlotModule_SymbolRank::One));
        }
        std::vector<int32_t> ids;
        for (const auto& f : r->FeatureGameResult) ids.push_back(f.FeatureID);
        EXPECT_EQ(ids, c.featureIds);
        // Only the first feature is looked at in full, as all of them come from the same helper
        // and differ only in id and game number.
        if (!r->FeatureGameResult.empty()) {
            EXPECT_EQ(r->FeatureGameResult[0].Position, std::vector<int32_t>{4});
            EXPECT_EQ(r->FeatureGameResult[0].LineSymbolRanks,
                      std::vector<SlotModule_SymbolRank>{SlotModule_SymbolRank::Jack});
            EXPECT_EQ(r->FeatureGameResult[0].PlayTimes, 8);
        }
        EXPECT_EQ(preloads, c.preloads);
        EXPECT_EQ(r->sp.at("obj"), 3);
    }
}

// Three different reasons for not reading a window must end alike: one pass event, no call to the
// engine and no wins left in the result.
TEST_F(PayTableProducerTest, AWindowWithoutAScoreCellPassesWithoutAskingTheEngine) {
    struct Case {
        const char* name;
        Response result;
    };
    // None of these cells carries the Score flag, unlike those made by Scoring. The sp marker is
    // set here to check later that a passed result still receives it.
    auto noScore = MakeResponse({{Cells(64), Cells(2)}});
    noScore->SCRIPT_DATA_ST[0].sp["obj"] = 3;
    // The short scheme has 9 cells where the window needs 15, so it passes although its length is
    // the only thing wrong with it.
    const std::vector<Case> cases = {
        {"no Score cell", noScore},
        {"a scheme shorter than the window", MakeResponse({{std::vector<int32_t>(9, 1), Cells(2)}})},
        {"no script entry", MakeResponse({})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        engineCalls = 0;
        BuildProducer();
        // pay results of an earlier entry
        c.result->LinePayResults.push_back({});
        // Stale wins are planted in the result before the call. They must be gone afterwards,
        // which shows that clearing comes before the decision to pass.
        c.result->KindOfKindResult = {3, 40};
        producer->GenerateWindowPrizes(c.result);
        EXPECT_EQ(raised, (std::vector<std::string>{"pass"}));
        EXPECT_EQ(engineCalls, 0);
        EXPECT_TRUE(c.result->LinePayResults.empty());
        EXPECT_EQ(c.result->KindOfKindResult.KindID, 0);
    }
    EXPECT_EQ(noScore->sp.at("obj"), 3);

    // the indexed road ends with the window result whether or not the entry scores
    raised.clear();
    auto two = MakeResponse({{Cells(64), Cells(2)}, {Cells(1), Cells(2)}});
    // Entry 1 scores and entry 0 does not, yet both calls must raise the window event. The engine
    // count starts at 0 from the last case above, so a final 1 means that only the scoring entry
    // was checked.
    producer->GenerateIndexWindowPrize(1, two);
    producer->GenerateIndexWindowPrize(0, two);
    EXPECT_EQ(raised, (std::vector<std::string>{"window", "window"}));
    EXPECT_EQ(engineCalls, 1);
    // The index of the latest call stays in the result, even though that entry had nothing to
    // read.
    EXPECT_EQ(two->DllIndex, 0);
}

// A won feature on a window where no cell scores (its trigger cells unflagged, no line win) is still
// read, so the feature game follows the spin; an empty feature list passes as before.
TEST_F(PayTableProducerTest, AFeatureIsReadOnAWindowWithoutAScoreCell) {
    // The two rows differ only in whether the feature list has an entry, so the outcome depends on
    // that alone.
    struct Case {
        const char* name;
        std::optional<std::vector<FEATURE_GAME_DATA_ST>> features;
        std::vector<std::string> raised;
        std::vector<int32_t> featureIds;
    };
    const std::vector<Case> cases = {
        {"a won free game", std::vector<FEATURE_GAME_DATA_ST>{ProducerTestFeature(1, 0)}, {"response"}, {1}},
        {"an empty feature list", std::vector<FEATURE_GAME_DATA_ST>{}, {"pass"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        preloads.clear();
        engineCalls = 0;
        BuildProducer();
        // The same cells as in the passing test above: without a feature this window would raise a
        // pass.
        auto r = MakeResponse({{Cells(64), Cells(2)}});
        // Placed in the script entry because the decision to read the window looks there before
        // the engine has been asked.
        r->SCRIPT_DATA_ST[0].prize.featureGame = c.features;
        r->SCRIPT_DATA_ST[0].sp["obj"] = 3;
        producer->GenerateWindowPrizes(r);
        EXPECT_EQ(raised, c.raised);
        std::vector<int32_t> ids;
        for (const auto& f : r->FeatureGameResult) ids.push_back(f.FeatureID);
        EXPECT_EQ(ids, c.featureIds);
        // Feature 1 has game number 0, so it keeps its id and finds the scene row of id 1. The
        // passing row must not name a scene.
        EXPECT_EQ(preloads, c.featureIds.empty() ? std::vector<std::string>{} : std::vector<std::string>{"SceneA"});
        EXPECT_TRUE(r->LinePayResults.empty());
        // Holds for both rows, as sp is copied on the pass as well as on the response.
        EXPECT_EQ(r->sp.at("obj"), 3);
    }
}

// The check adds each entry's win to a total and asks for the next entry until none is left, then
// raises its response once.
TEST_F(PayTableProducerTest, ThePrizeCheckWalksTheScriptEntriesAndChecksTheSum) {
    struct Case {
        const char* name;
        bool onlyFirst;
        std::vector<int32_t> sentBack;  // DllIndex at each send-back
    };
    const std::vector<Case> cases = {
        {"three entries", false, {1, 2}},
        {"only the first entry is played", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildProducer();
        machine->_IsGameOnlyPlayFirstScript = c.onlyFirst;
        auto* check = platform::SceneObject::Create("Check")->AddComponent<CheckPrizeDataPlayer>();
        std::vector<int32_t> sentBack;
        int responses = 0;
        // PayTableProducer here is an event of the check player, raised when it wants another
        // entry produced. The listener only notes the index and produces nothing, so the loop
        // below calls Check again in the producer's place.
        check->PayTableProducer.AddListener([&](const Response& r) { sentBack.push_back(r->DllIndex); });
        check->OnResponse.AddListener([&](const Response&) { ++responses; });
        auto r = MakeResponse({{Cells(1), Cells(2)}, {Cells(1), Cells(2)}, {Cells(1), Cells(2)}});
        r->CurrentScore = 10;
        const size_t rounds = c.onlyFirst ? 1 : 3;
        for (size_t i = 0; i < rounds; ++i) check->Check(r);
        EXPECT_EQ(sentBack, c.sentBack);
        EXPECT_EQ(responses, 1);
        // CurrentScore stays at 10 throughout, so three entries add up to 30 and a single one to
        // 10.
        EXPECT_EQ(r->TotalScore, 10.0 * static_cast<double>(rounds));
    }

    auto* check = platform::SceneObject::Create("Check2")->AddComponent<CheckPrizeDataPlayer>();
    SlotModule::SlotModule_SlotsResponse r;
    r.LinePayResults = {{}, {}};
    r.LinePayResults[0].Prize = 10;
    r.LinePayResults[1].Prize = 20;
    r.KindOfKindResult.Prize = 5;
    // The middle value 255 is not counted. The expected total is 10 + 20 from the lines, 5 from
    // the kind win and 100 + 50 from this list, which makes 185; counting 255 as well would give
    // 440.
    r.sp["scatter_score"] = platform::Json::array({100, 255, 50});
    r.CurrentScore = 185;
    // Empties the log first, so that the check for no error looks only at the call below.
    ClearLog();
    EXPECT_EQ(check->GetTotalPrize(r), 185);
    EXPECT_FALSE(LoggedError("CurrentScore is different from Dll Score"));
    // The score now lacks the 150 from the list. The mismatch is logged, but the returned total is
    // still the computed 185 and not the score.
    r.CurrentScore = 35;
    EXPECT_EQ(check->GetTotalPrize(r), 185);
    EXPECT_TRUE(LoggedError("CurrentScore is different from Dll Score"));
    // With this flag set the expected total is 35, which is 10 + 20 + 5 with the 150 of the list
    // left out.
    r.IsInFeatureGamePlayerState = true;
    EXPECT_EQ(check->GetTotalPrize(r), 35);
}

}  // namespace
