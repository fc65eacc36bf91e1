/*
 * Feeds well-formed and spoiled reel and bonus objects to the engine proxy's parses and checks
 * what is kept, what is raised and what is refused. ReelObject builds a valid reel, and the cases
 * change a copy of it. The fixture turns the events it listens to into short texts in `raised`, so
 * a test can compare the order of events with one list of strings. Parses within a test share that
 * list and the engine, so the list is cleared where a later parse is judged from its start.
 */
#include "slot/core/RandEngineProxy.h"

#include <gtest/gtest.h>

#include "slot/core/SlotCoreTestSupport.h"

namespace {

using platform::Json;
using SlotModule::SCRIPT_DATA_ST;
using SlotModule::SlotIntArray;

// Fifteen numbers for a window of 5 columns by 3 rows, read row by row. The value 100 + i names
// the position it came from, so a reordered list shows where a cell went: 107 is row 1, column 2.
std::vector<int32_t> RowMajor15() {
    std::vector<int32_t> v;
    for (int i = 0; i < 15; ++i) v.push_back(100 + i);
    return v;
}

// The filler 255 stands once in start_pos, stop_pos, index and symbol, so a test can tell the
// lists that drop it from those that keep it. There is no attach list, which lets a test tell an
// absent list from an empty one.
Json ReelObject() {
    // The same entry goes in three times. Its scheme and symbol hold the full 15 cells, since one
    // number fewer fails the parse.
    Json entry = {{"bet_lines", 25}, {"bet_per_line", 2},      {"id", 7},
                  {"multi", 1},      {"scheme", RowMajor15()}, {"symbol", RowMajor15()}};
    return Json{{"start_pos", {1, 255, 3, 4, 5}},
                {"stop_pos", {255, 2, 3, 4, 5}},
                {"index", {0, 0, 255, 0, 0}},
                {"mode", {0, 0, 0, 0, 0}},
                {"reel_length", {40, 40, 40, 40, 40}},
                {"symbol", {1, 2, 255, 4}},
                {"symbol_top", {1, 2, 3, 4, 5}},
                {"symbol_bot", {5, 4, 3, 2, 1}},
                {"script", Json::array({entry, entry, entry})}};
}

// Listens to part of the engine's events: stop positions, index, mode, ranges and top symbols are
// not recorded, so an expected list in `raised` leaves them out.
class EngineParse : public slot_test::SlotCoreFixture {
  protected:
    void SetUp() override {
        BuildMachine();
        engine->_OnReelStartPos.AddListener(
            [this](const std::vector<int32_t>& v) { raised.push_back("start " + Json(v).dump()); });
        engine->_OnJackpotPos.AddListener(
            [this](const std::vector<int32_t>& v) { raised.push_back("jackpot " + Json(v).dump()); });
        // The entries are copied because they differ from those in the record: the event gives
        // scheme and symbol column by column.
        engine->_OnScriptDataSt.AddListener([this](const std::vector<SCRIPT_DATA_ST>& v) {
            handedOut = v;
            raised.push_back("script " + std::to_string(v.size()));
        });
        engine->_OnFinalBotSymbol.AddListener([this](const std::vector<int32_t>&) { raised.push_back("bot"); });
        // Eight characters are enough to show the key that wraps the reel without comparing the
        // whole text.
        engine->_OnGameRawData.AddListener([this](const std::string& t) { raised.push_back("raw " + t.substr(0, 8)); });
        engine->_OnChooseData.AddListener(
            [this](const ChooseResult& c) { raised.push_back("choose " + std::to_string(c.Win)); });
        engine->_OnBonusGameRawData.AddListener([this](const std::string& t) { raised.push_back("bonusraw " + t); });
    }
    // Event texts in the order they were raised, collected across parses until a test clears them.
    std::vector<std::string> raised;
    // The entries of the last script event; a parse that raises none leaves the earlier ones here.
    std::vector<SCRIPT_DATA_ST> handedOut;
};

// start_pos and stop_pos come back unchanged in the three cases, while index and symbol lose their
// 255 unless the main-game call asks for all values. {0, 0, 255, 0, 0} becomes four zeros, so
// whatever follows a dropped filler moves up one place.
TEST_F(EngineParse, FillersDropUnlessAllValuesAreAskedAndStartStopKeepThemInBothGames) {
    struct Case {
        const char* name;
        int game;  // 0 main, 1 main with all values, 2 free
        std::vector<int32_t> start, stop, index, symbol;
    };
    const Case cases[] = {
        {"main", 0, {1, 255, 3, 4, 5}, {255, 2, 3, 4, 5}, {0, 0, 0, 0}, {1, 2, 4}},
        {"main, all values", 1, {1, 255, 3, 4, 5}, {255, 2, 3, 4, 5}, {0, 0, 255, 0, 0}, {1, 2, 255, 4}},
        {"free", 2, {1, 255, 3, 4, 5}, {255, 2, 3, 4, 5}, {0, 0, 0, 0}, {1, 2, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool ok = c.game == 2 ? engine->SetFreeGameResult(ReelObject())
                              : engine->SetMainGameResult(ReelObject(), c.game == 1);
        ASSERT_TRUE(ok) << engine->LastParseError();
        // The free-game parse fills a record of its own, so its result must not be looked for in
        // the main game's.
        const auto& r = c.game == 2 ? engine->_FreeGameResult : engine->_MainGameResult;
        EXPECT_EQ(*r.start_pos, c.start);
        EXPECT_EQ(*r.stop_pos, c.stop);
        EXPECT_EQ(*r.index, c.index);
        EXPECT_EQ(*r.symbol, c.symbol);
        EXPECT_FALSE(r.attach.has_value());  // absent stays null, not empty
        EXPECT_EQ(*r.max_range, (std::vector<int32_t>{40, 40, 40, 40, 40}));
        EXPECT_EQ(*r.final_top_symbol, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    }
}

// A window exists in two forms after a parse: the record holds it as the engine sent it, the event
// hands out a reordered copy. The cell at row r, column c moves from r * 5 + c to c * 3 + r.
TEST_F(EngineParse, EntriesStayRowMajorInTheRecordAndAreHandedOutReelMajorInOrder) {
    ASSERT_TRUE(engine->SetMainGameResult(ReelObject()));
    // The whole list is compared, so the order counts too. The raw text comes last, and the
    // jackpot event is raised with an empty list for this reel.
    EXPECT_EQ(raised,
              (std::vector<std::string>{"start [1,255,3,4,5]", "jackpot []", "script 3", "bot", "raw {\"reel\":"}));
    ASSERT_EQ(engine->_MainGameResult.ScriptDataST.size(), 3u);
    ASSERT_EQ(handedOut.size(), 3u);
    EXPECT_EQ(*engine->_MainGameResult.ScriptDataST[0].symbol, RowMajor15());
    const auto& out = *handedOut[1].symbol;
    // engine position 1 (row 0, column 1) is index 3; position 5 (row 1, column 0) index 1; 14 stays
    EXPECT_EQ(out[3], 101);
    EXPECT_EQ(out[1], 105);
    EXPECT_EQ(out[14], 114);
    EXPECT_EQ((*handedOut[2].scheme)[3], 101);
    EXPECT_EQ(handedOut[0].bet_lines, 25);
    EXPECT_EQ(handedOut[0].id, 7);
}

// Runs with all values asked for, to show that a prize's pos loses its 255 even then. Keys and
// fields differ in name: "symbol" goes to rank, "rank" to linerank, "type" to plateidx and "id" to
// featureIdx.
TEST_F(EngineParse, PrizesReadLinesPlatesAndFeaturesWithFillersAlwaysDropped) {
    Json reel = ReelObject();
    reel["script"][0]["prize"] = {
        {"line", {{{"number", 3}, {"win", 50}, {"symbol", 7}, {"pos", {0, 1, 2, 255}}, {"rank", {7, 7, 7}}}}},
        {"all_plate", {{"win", 9}, {"pos", {255}}, {"rank", {1}}, {"type", 2}}},
        {"feature",
         {{{"times", 10}, {"win", 6000000000LL}, {"id", 1}, {"pos", {4}}, {"rank", {15}}, {"game_no", 3}, {"sp", {{"k", "v"}}}}}}};
    reel["script"][1]["prize"] = {
        {"all_plate", {{"win", 1}, {"pos", Json::array()}, {"rank", Json::array()}, {"type", 0}}}};
    // A prize that is no object does not fail the parse; the entry keeps an empty prize, with null
    // lists and a win of 0.
    reel["script"][2]["prize"] = "not an object";
    ASSERT_TRUE(engine->SetMainGameResult(reel, true)) << engine->LastParseError();
    const auto& p0 = engine->_MainGameResult.ScriptDataST[0].prize;
    ASSERT_TRUE(p0.linePrize.has_value());
    const auto& line = p0.linePrize->at(0);
    EXPECT_EQ(line.number, 3);
    EXPECT_EQ(line.win, 50);
    EXPECT_EQ(line.rank, 7);
    EXPECT_EQ(*line.pos, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(*line.linerank, (std::vector<int32_t>{7, 7, 7}));
    EXPECT_EQ(p0.allPlate.plateidx, 2);
    EXPECT_TRUE(p0.allPlate.pos->empty());  // its only value was a filler
    EXPECT_TRUE(engine->_MainGameResult.ScriptDataST[1].prize.allPlate.rank->empty());
    ASSERT_TRUE(p0.featureGame.has_value());
    EXPECT_EQ(p0.featureGame->at(0).featureIdx, 1);
    EXPECT_EQ(p0.featureGame->at(0).featureGameNo, 3);
    EXPECT_EQ(p0.featureGame->at(0).sp.at("k"), "v");
    EXPECT_EQ(p0.featureGame->at(0).win, 6000000000LL);  // money keeps 64 bits
    const auto& p1 = engine->_MainGameResult.ScriptDataST[1].prize;
    EXPECT_FALSE(p1.linePrize.has_value());  // no "line" is null, not empty
    EXPECT_FALSE(p1.featureGame.has_value());
    const auto& p2 = engine->_MainGameResult.ScriptDataST[2].prize;
    EXPECT_FALSE(p2.allPlate.rank.has_value());
    EXPECT_EQ(p2.allPlate.win, 0);
}

// Each case spoils one thing in a valid reel. The refusal must come before the first event: a
// fault in the third entry may not leave listeners with the start positions of a half-read reel.
TEST_F(EngineParse, MalformedDataFailsWithAnErrorAndRaisesNothing) {
    struct Case {
        const char* name;
        std::function<void(Json&)> spoil;
    };
    // The window case writes 255 over one of the 15 symbols; it is dropped as a filler, and the 14
    // left do not fill the window. 4294967296 is 2^32, which a plain cast to 32 bits would turn
    // into 0 unnoticed.
    const Case cases[] = {
        {"no script", [](Json& r) { r.erase("script"); }},
        {"script not a list", [](Json& r) { r["script"] = Json::object(); }},
        {"entry not an object", [](Json& r) { r["script"][1] = 5; }},
        {"entry without scheme", [](Json& r) { r["script"][0].erase("scheme"); }},
        {"entry without symbol", [](Json& r) { r["script"][2].erase("symbol"); }},
        {"list that is no list", [](Json& r) { r["stop_pos"] = 3; }},
        {"number beyond 32 bits", [](Json& r) { r["start_pos"][0] = int64_t{1} << 33; }},
        {"fraction beyond 32 bits", [](Json& r) { r["index"][0] = 3.0e10; }},
        {"text for a number", [](Json& r) { r["mode"][0] = "1"; }},
        {"entry number beyond 32 bits", [](Json& r) { r["script"][0]["multi"] = 4294967296LL; }},
        {"window of the wrong length", [](Json& r) { r["script"][0]["symbol"][3] = 255; }},
        {"line prize without pos",
         [](Json& r) {
             r["script"][0]["prize"] = {{"line", {{{"number", 1}, {"win", 1}, {"symbol", 1}, {"rank", {1}}}}}};
         }},
        {"feature without times",
         [](Json& r) {
             r["script"][0]["prize"] = {{"feature", {{{"win", 1}, {"id", 1}, {"pos", {1}}, {"rank", {1}}}}}};
         }},
        {"plate without type",
         [](Json& r) {
             r["script"][0]["prize"] = {{"all_plate", {{"win", 1}, {"pos", {1}}, {"rank", {1}}}}};
         }},
        {"line not a list",
         [](Json& r) {
             r["script"][0]["prize"] = {{"line", Json::object()}};
         }},
        {"reel object null", [](Json& r) { r = nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        // The reel is built anew for each case because spoil changes it in place.
        Json reel = ReelObject();
        c.spoil(reel);
        EXPECT_FALSE(engine->SetMainGameResult(reel));
        EXPECT_FALSE(engine->LastParseError().empty());
        EXPECT_TRUE(raised.empty());
    }
}

// A half goes to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4, where rounding up would
// give 3 and 4. A null counts as present and reads 0, while a missing required key fails the
// parse.
TEST_F(EngineParse, FractionsRoundHalvesToEvenAndNullReadsZero) {
    Json reel = ReelObject();
    reel["script"][0]["bet_per_line"] = 2.5;
    reel["script"][1]["bet_per_line"] = 3.5;
    reel["script"][2]["bet_per_line"] = nullptr;
    ASSERT_TRUE(engine->SetMainGameResult(reel));
    EXPECT_EQ(engine->_MainGameResult.ScriptDataST[0].bet_per_line, 2);
    EXPECT_EQ(engine->_MainGameResult.ScriptDataST[1].bet_per_line, 4);
    EXPECT_EQ(engine->_MainGameResult.ScriptDataST[2].bet_per_line, 0);
}

// The flag works once: the first parse holds the raw text back and clears the flag, so the second
// parse ends with the raw text again.
TEST_F(EngineParse, ATestCallSkipsTheRawDataOfTheNextReelParseOnly) {
    engine->checkHacker = true;
    ASSERT_TRUE(engine->SetMainGameResult(ReelObject()));
    EXPECT_EQ(raised.back(), "bot");
    ASSERT_TRUE(engine->SetMainGameResult(ReelObject()));
    // rfind from position 0 is a prefix test: it answers 0 just when the text begins with "raw ".
    EXPECT_EQ(raised.back().rfind("raw ", 0), 0u);
}

// The raw text goes out after the choice, wrapped under "bg_script". An absent number reads 0,
// while an absent list stays null.
TEST_F(EngineParse, BonusResultsFillTheChoiceAndMayCarryASlotResult) {
    ASSERT_TRUE(engine->SetBonusGameResult(Json{{"win", 20}}));
    EXPECT_EQ(raised, (std::vector<std::string>{"choose 20", "bonusraw {\"bg_script\":{\"win\":20}}"}));
    EXPECT_EQ(engine->_BonusGameResult.Win, 20);
    EXPECT_EQ(engine->_BonusGameResult.Id, 0);
    EXPECT_FALSE(engine->_BonusGameResult.RemainId.has_value());

    raised.clear();
    // The reel lists stand beside "win" in the one bonus object, so the same input serves with the
    // slot parse off and on.
    Json withSlot = ReelObject();
    withSlot["win"] = 5;
    ASSERT_TRUE(engine->SetBonusGameResult(withSlot));
    EXPECT_EQ(raised.at(0), "choose 5");  // no slot parse while it is off

    raised.clear();
    engine->_useSlotResult = true;
    ASSERT_TRUE(engine->SetBonusGameResult(withSlot));
    // Six covers the start, jackpot, script and bottom-symbol events, then the choice and the
    // bonus raw text. A reel raw text in between would pass as well, so the choice is counted from
    // the end.
    ASSERT_GE(raised.size(), 6u);
    EXPECT_EQ(raised[0], "start [1,255,3,4,5]");
    EXPECT_EQ(raised[raised.size() - 2], "choose 5");

    // the step's wins are money: read whole past 32 bits
    raised.clear();
    ASSERT_TRUE(engine->SetBonusGameResult(Json{{"win", 3'000'000'000}, {"total_win", 5'000'000'000.0}}));
    EXPECT_EQ(raised.at(0), "choose 3000000000");
    EXPECT_EQ(engine->_BonusGameResult.Win, 3'000'000'000);
    EXPECT_EQ(engine->_BonusGameResult.TotalWin, 5'000'000'000);

    raised.clear();
    // A number where a list belongs and a null in place of the object are both refused without an
    // event.
    EXPECT_FALSE(engine->SetBonusGameResult(Json{{"remain_id", 3}}));
    EXPECT_FALSE(engine->SetBonusGameResult(nullptr));
    EXPECT_TRUE(raised.empty());
}

// Wins and unpicked prizes are read into 64 bits, ids into 32. The cases sit close to the edges:
// 2^63 is one above the largest signed 64-bit value, and 3000000000 fits a win but not an id,
// whose limit is 2147483647.
TEST_F(EngineParse, ABonusStepsUnpickedPrizesReadIn64BitsAndAValueBeyondItsTypeRefusesTheStep) {
    // an unpicked prize of a large bet passes 32 bits: the step is read whole
    ASSERT_TRUE(engine->SetBonusGameResult(
        Json::parse(R"({"win": 3000000000, "remain_id": [1, 2, 3], "remain_win": [3000000000, 1e12, 7]})")));
    ASSERT_TRUE(engine->_BonusGameResult.RemainWin.has_value());
    EXPECT_EQ(*engine->_BonusGameResult.RemainWin, (std::vector<int64_t>{3'000'000'000, 1'000'000'000'000, 7}));

    // a value its field cannot hold refuses the step (logged), never a cast
    struct Case {
        const char* name;
        const char* answer;
    };
    const Case cases[] = {
        {"a prize of 1e300", R"({"remain_win": [1e300]})"},
        {"a prize of -1e300", R"({"remain_win": [-1e300]})"},
        {"a prize of 2^63", R"({"remain_win": [9223372036854775808]})"},
        {"a win of 1e300", R"({"win": 1e300})"},
        {"a win of 2^64 - 1", R"({"win": 18446744073709551615})"},
        {"an id of 3000000000", R"({"id": 3000000000})"},
        {"a multiplier of 1e12", R"({"multi": 1e12})"},
        {"an id left of 3000000000", R"({"remain_id": [3000000000]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        EXPECT_FALSE(engine->SetBonusGameResult(Json::parse(c.answer)));
        EXPECT_TRUE(raised.empty());
    }
}

// No parse is involved: the prize goes straight to the event, once per entry, so two entries of 77
// add up to 154.
TEST_F(EngineParse, CheckPrizeHandsTheEntrysPrizeToItsListener) {
    SCRIPT_DATA_ST entry;
    entry.prize.allPlate.win = 77;
    int32_t got = 0;
    engine->_OnPrizeDataEvent.AddListener([&](const SlotModule::PRIZE_DATA_ST& p) { got += p.allPlate.win; });
    engine->CheckAllPrize({entry, entry});
    EXPECT_EQ(got, 154);
}

}  // namespace
