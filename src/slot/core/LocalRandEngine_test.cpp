#include "slot/core/LocalRandEngine.h"

#include <gtest/gtest.h>

#include "foundation/state/PlayerProxy.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotCoreTestSupport.h"

namespace {

using platform::Json;
using SlotModule::SlotType;

// The 5 × 3 machine with a player and the game state, its engine calling the stand-in engine.
class LocalEngineCalls : public slot_test::SlotCoreFixture {
  protected:
    void SetUp() override {
        StandInRandEngine::Reset();
        BuildMachine([](platform::Scene& s, SlotsMachine*) {
            s.CreateObject("Player")->AddComponent<PlayerProxy>();
            s.CreateObject("Game")->AddComponent<GameProxy>();
        });
        engine->_libRandEngineClassName = StandInRandEngine::kClassName;
        engine->RandomEngine.max_line_num = 25;
        auto table = std::make_shared<SlotModule::SlotModule_PayTableParameter>();
        // Row 1, place 2 of this table is 500, matching the two levels set below; the rows differ
        // so that a wrong level shows in the result.
        table->Bets({BetArray{{1, 2, 5}}, BetArray{{100, 200, 500}}});
        engine->_Parameter = table;
        PlayerProxy::Instance()->BetLevel(1);
        PlayerProxy::Instance()->ChildBetLevel(2);
    }
    void TearDown() override { StandInRandEngine::Reset(); }

    // The request of the last call of `function`, decoded.
    static Json LastRequest(const std::string& function) {
        const auto& inputs = StandInRandEngine::Inputs(function);
        // No recorded call gives a null value, not an empty object, which lets a test tell the two
        // apart.
        return inputs.empty() ? Json() : Json::parse(inputs.back());
    }
};

TEST_F(LocalEngineCalls, StandInAnswersInOrderRepeatsTheLastAndRecordsInputs) {
    StandInRandEngine::Queue("Rand_X", "first");
    StandInRandEngine::Queue("Rand_X", "second");
    EXPECT_EQ(engine->GetJsonString("Rand_X", "a"), "first");
    EXPECT_EQ(engine->GetJsonString("Rand_X", "b"), "second");
    EXPECT_EQ(engine->GetJsonString("Rand_X", "c"), "second");
    EXPECT_EQ(StandInRandEngine::Inputs("Rand_X"), (std::vector<std::string>{"a", "b", "c"}));
    StandInRandEngine::Reset();
    EXPECT_EQ(engine->GetJsonString("Rand_X", "d"), std::nullopt);  // nothing queued: no text
    // an unknown class or operation answers nothing
    EXPECT_EQ(engine->GetJsonString("Rand_Unknown", "{}"), std::nullopt);
    engine->_libRandEngineClassName = "libNoSuchEngine";
    StandInRandEngine::Queue("Rand_X", "third");
    EXPECT_EQ(engine->GetJsonString("Rand_X", "{}"), std::nullopt);
}

TEST_F(LocalEngineCalls, MainGameRequestTakesThePlayersLevelsOverCustomInputs) {
    // The custom hall_idx of 9 must lose to the player's level 1, while debug must go through as
    // given.
    engine->CustomizedInputs(Json{{"hall_idx", 9}, {"debug", 1}});
    engine->HasModeIndexMaxBet = true;
    int customised = 0;
    engine->hasRandEngineCostomize = true;
    engine->RandEngineCostomize.AddListener([&] {
        ++customised;
        engine->RandomEngine.max_line_num = 50;  // a title's customiser sets the line count first
    });
    std::string raw;
    engine->OnRawData.AddListener([&](const std::string& text) { raw = text; });
    StandInRandEngine::Queue("Rand_GetMainGameResult", R"({"no_reel": 1})");
    EXPECT_FALSE(engine->GetResult(500));  // an answer without "reel" only raises the raw data
    EXPECT_EQ(customised, 1);
    EXPECT_EQ(raw, R"({"no_reel": 1})");
    Json r = LastRequest("Rand_GetMainGameResult");
    EXPECT_EQ(r["hall_idx"], 1);
    EXPECT_EQ(r["debug"], 1);
    EXPECT_EQ(r["bet_idx"], 2);
    EXPECT_EQ(r["bet_rank"], 2);
    EXPECT_EQ(r["bet_lines"], 50);
    // The bet of 500 is shared over the 50 lines set by the customiser, giving 10; the 25 lines of
    // SetUp would have given 20.
    EXPECT_DOUBLE_EQ(r["bet_per_line"].get<double>(), 10.0);
    EXPECT_EQ(r["mode_index"], 2);
    EXPECT_DOUBLE_EQ(r["max_bet"].get<double>(), 500.0);
    EXPECT_EQ(r["mg_setup_rate"], 0);

    // an engine without a line count sends no line members
    engine->hasRandEngineCostomize = false;
    engine->RandomEngine.max_line_num = 0;
    engine->GetResult(500);
    r = LastRequest("Rand_GetMainGameResult");
    EXPECT_FALSE(r.contains("bet_lines"));
    EXPECT_FALSE(r.contains("bet_per_line"));
}

TEST_F(LocalEngineCalls, FreeGameRequestCountsTheSpinBeingPlayed) {
    engine->_GameSlotType = SlotType::FreeGame;
    GameProxy::Instance()->FreeGameCurrentCount(3);
    GameProxy::Instance()->FreeGameTotalCount(10);
    StandInRandEngine::Queue("Rand_GetFreeGameResult", "not json");
    EXPECT_FALSE(engine->GetResult(250));
    Json r = LastRequest("Rand_GetFreeGameResult");
    // Three free spins are counted so far, so the one now asked for is number 4.
    EXPECT_EQ(r["fg_times"], 4);
    EXPECT_EQ(r["fg_total_times"], 10);
    EXPECT_DOUBLE_EQ(r["bet_per_line"].get<double>(), 10.0);
}

TEST_F(LocalEngineCalls, BonusRequestCarriesTheGameNumberAndItsAnswerIsParsed) {
    engine->_GameSlotType = SlotType::BonusGame;
    struct Case {
        int32_t gameNo;
        bool otherField;
        const char* field;
        Json expectGameNo;  // null: no "game_no" member
        Json expectField;   // null: no member named `field`
    };
    // The number goes out as a top-level game_no or, with isOtherFieldGameNo, inside the named
    // field. With -1 there is no number to send, and with an empty field name there is no place
    // for it, so neither form appears.
    const Case cases[] = {
        {-1, false, "", Json(), Json()},
        {2, false, "", Json(2), Json()},
        {2, true, "bg3", Json(), Json{{"game_no", 2}}},
        {2, true, "", Json(), Json()},
    };
    // One queued answer serves all four cases because the last answer repeats.
    StandInRandEngine::Queue("Rand_GetBonusGameResult", R"({"bg_script": {"win": 40, "times": 3}})");
    for (const Case& c : cases) {
        engine->_gameNo = c.gameNo;
        engine->isOtherFieldGameNo = c.otherField;
        engine->_FieldName = c.field;
        int32_t win = -1;
        // The listener holds win by reference, and win lives for one pass, so the old listener
        // must go before the next call.
        engine->_OnChooseData.RemoveAllListeners();
        engine->_OnChooseData.AddListener([&](const ChooseResult& r) { win = r.Win; });
        EXPECT_TRUE(engine->GetResult(4));
        EXPECT_EQ(win, 40) << c.gameNo << c.field;
        Json r = LastRequest("Rand_GetBonusGameResult");
        EXPECT_DOUBLE_EQ(r["bet_per_line"].get<double>(), 4.0);  // the caller passes the bet per line
        EXPECT_EQ(r.contains("game_no") ? r["game_no"] : Json(), c.expectGameNo) << c.gameNo << c.field;
        if (*c.field) EXPECT_EQ(r.contains(c.field) ? r[c.field] : Json(), c.expectField) << c.field;
    }
    StandInRandEngine::Queue("Rand_GetBonusGameResult", R"({"result": 1})");
    EXPECT_FALSE(engine->GetResult(4));  // no "bg_script": nothing parsed
    engine->_GameSlotType = SlotType::None;
    EXPECT_FALSE(engine->GetResult(4));
}

}  // namespace

TEST_F(LocalEngineCalls, NoCallSendsLineMembersWhileTheLineCountIsZero) {
    engine->RandomEngine.max_line_num = 0;
    struct Case {
        const char* name;
        SlotType type;
        const char* function;
    };
    for (const Case& c : {Case{"free game", SlotType::FreeGame, "Rand_GetFreeGameResult"},
                          Case{"bonus", SlotType::BonusGame, "Rand_GetBonusGameResult"}}) {
        SCOPED_TRACE(c.name);
        engine->_GameSlotType = c.type;
        StandInRandEngine::Queue(c.function, "{}");
        // An empty object parses but holds no result, so the call fails; its request was still
        // recorded.
        EXPECT_FALSE(engine->GetResult(250));
        Json r = LastRequest(c.function);
        // A null value contains no members either, so without this check the two tests below would
        // pass when no request was made.
        ASSERT_TRUE(r.is_object());
        EXPECT_FALSE(r.contains("bet_lines"));
        EXPECT_FALSE(r.contains("bet_per_line"));
        EXPECT_EQ(r["mg_setup_rate"], 0);
    }
}

TEST_F(LocalEngineCalls, InitialisationFillsTheRecordOnceAndGivesTheFirstWindows) {
    // Starts from a blank record, dropping the line count that SetUp put in.
    engine->RandomEngine = InitRandomEngine{};
    StandInRandEngine::Queue("Rand_InitRandomEngine",
                             Json{{"prize_toint", 1},
                                  {"max_line_num", 20},
                                  {"reel_data_count_mg", {{30}, {31}}},
                                  {"mg", Json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})},
                                  {"mg_top", {1, 2, 3, 4, 5}},
                                  {"fg", Json::array({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2})}}
                                 .dump());
    int inits = 0;
    engine->OnInit.AddListener([&](const Json&) { ++inits; });
    ASSERT_TRUE(engine->Initialize());
    EXPECT_EQ(engine->RandomEngine.max_line_num, 20);
    EXPECT_EQ(engine->RandomEngine.reel_data_count_mg, (std::vector<std::vector<int32_t>>{{30}, {31}}));
    ASSERT_TRUE(engine->Initialize());  // initialised: not asked again
    EXPECT_EQ(inits, 1);
    // This count has to be read before the GetJsonString call below, which records a second input.
    EXPECT_EQ(StandInRandEngine::Inputs("Rand_InitRandomEngine").size(), 1u);

    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> mg, fg;
    engine->OnMainGameWindows.AddListener([&](const auto& r) { mg = r; });
    engine->OnFreeGameWindows.AddListener([&](const auto& r) { fg = r; });
    engine->GetInitGameResult(Json::parse(StandInRandEngine::Inputs("Rand_InitRandomEngine").empty()
                                              ? "{}"
                                              : *engine->GetJsonString("Rand_InitRandomEngine", "{}")));
    ASSERT_TRUE(mg && fg);
    EXPECT_EQ(mg->WindowSymbolAndAttachementRanks.size(), 15u);
    // the free game has no top row of its own: it keeps the main game's
    EXPECT_EQ(fg->WindowTopSymbolAndAttachementRanks, mg->WindowTopSymbolAndAttachementRanks);
    EXPECT_EQ(fg->WindowTopSymbolAndAttachementRanks.size(), 5u);

    // a machine on the server backend never asks the library
    machine->_BackendType = BackendType::Server;
    engine->RandomEngine = InitRandomEngine{};
    EXPECT_TRUE(engine->Initialize());
    // The queued answer would still repeat and set this to 1, so 0 shows that the library was not
    // asked.
    EXPECT_EQ(engine->RandomEngine.prize_toint, 0);
}
