/*
 * Tests the bonus from the reading of a step's text to the final score, and the resuming from a
 * last-roll record. The fixture builds a small scene with the same listener chain the bonus needs:
 * engine text to reader, reader to score player, score player to controller. Server tests feed
 * answers by hand through Answer, while local-engine tests queue them in StandInRandEngine and
 * examine the inputs it recorded. Counters in the fixture collect what the controller raises, and
 * since Build does not clear them, tests that build more than once do so themselves.
 */
#include <gtest/gtest.h>

#include "platform/testing/EngineFixture.h"
#include "scenes/StateServices.h"
#include "slot/core/GameProxy.h"
#include "slot/core/GameProxyStorage.h"
#include "slot/core/LocalRandEngine.h"
#include "slot/core/RandEngineProxy.h"
#include "titles/pick_wheel/ZarezudOR/ZarezudOR_TestResult.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovController.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovPayTableProducer.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovReconnect.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovScorePlayer.h"

namespace {

using SlotModule::ZuzuvoZidovController;
using SlotModule::ZuzuvoZidovData;
using SlotModule::ZuzuvoZidovPayTableProducer;

// One card step's text as the game server and the engine hand it on.
std::string CardStep(int digit, int result, int times, int64_t win, int64_t total, int golden = 0) {
    // The two offered cards and the rounds value are fixed; callers vary what steers the flow: the
    // result (255 for a round step), the rounds left and the wins.
    platform::Json bg3 = {
        {"digit", digit},   {"oneround", {{"golden_chance_flag", golden}, {"golden_result", 7}, {"player_result", 3}}},
        {"result", result}, {"rounds", 5},
        {"times", times},   {"total_win", total},
        {"win", win}};
    return platform::Json{{"bg_script", {{"bg3", bg3}}}}.dump();
}

TEST(ZuzuvoZidovPayTableProducer, ReadsTheNamedEntryWithDefaultsAndWideWins) {
    struct Case {
        const char* name;
        std::string text;
        std::string entry;
        ZuzuvoZidovData want;
    };
    // Above 4,294,967,295, so a cut to 32 bits would show. The total is one unit higher, which
    // also reveals win and total being mixed up or rounded.
    const int64_t big = 5'000'000'000LL;
    // The wanted records follow the field order of ZuzuvoZidovData, where the total win stands
    // before the step's win. The third case names an entry its text lacks, so the values must come
    // from "bg_script" itself; the fourth sets null and "" (−1) against keys left out (0).
    std::vector<Case> cases = {
        {"round step", CardStep(2, 255, 4, 0, 1200, 1), "bg3", {2, {1, 7, 3}, 255, 5, 4, 1200, 0}},
        {"swap step with a win past 32 bits",
         CardStep(2, 10, 3, big, big + 1),
         "bg3",
         {2, {0, 7, 3}, 10, 5, 3, double(big + 1), double(big)}},
        {"values in bg_script itself",
         R"({"bg_script": {"digit": 1, "times": 2, "win": 50}})",
         "bg3",
         {1, {0, 0, 0}, 0, 0, 2, 0, 50}},
        {"present but empty reads -1",
         R"({"bg_script": {"bg3": {"digit": null, "win": "", "oneround": {"golden_result": null}}}})",
         "bg3",
         {-1, {0, -1, 0}, 0, 0, 0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto got = ZuzuvoZidovPayTableProducer::Read(platform::Json::parse(c.text), c.entry);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->Digit, c.want.Digit);
        EXPECT_EQ(got->OneRound.GoldenChanceFlag, c.want.OneRound.GoldenChanceFlag);
        EXPECT_EQ(got->OneRound.GoldenResult, c.want.OneRound.GoldenResult);
        EXPECT_EQ(got->OneRound.PlayerResult, c.want.OneRound.PlayerResult);
        EXPECT_EQ(got->Result, c.want.Result);
        EXPECT_EQ(got->Rounds, c.want.Rounds);
        EXPECT_EQ(got->Times, c.want.Times);
        EXPECT_EQ(got->TotalWin, c.want.TotalWin);
        EXPECT_EQ(got->Win, c.want.Win);
    }
    // Two ways to hold no step: an object without the key, and JSON that is no object.
    EXPECT_FALSE(ZuzuvoZidovPayTableProducer::Read(platform::Json::parse(R"({"reel": {}})"), "bg3"));
    EXPECT_FALSE(ZuzuvoZidovPayTableProducer::Read(platform::Json::parse("[1]"), "bg3"));
}

class ZuzuvoZidovTest : public platform::testing::EngineFixture {
  public:
    // Each call loads a new scene and points the members at its components, so anything set on the
    // engine or controller has to be set again afterwards.
    void Build(BackendType backend, int plays, bool callApi = true) {
        LoadScene([this](platform::Scene& s) {
            scenes::BuildStateServices(*s.CreateObject("StateServices"));
            engine = s.CreateObject("Engine")->AddComponent<RandEngineProxy>();
            engine->_GameSlotType = SlotModule::SlotType::BonusGame;
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            auto* bonus = s.CreateObject("Bonus");
            controller = bonus->AddComponent<ZuzuvoZidovController>();
            reader = bonus->AddComponent<ZuzuvoZidovPayTableProducer>();
            reader->_dataObjectName = "bg3";
            score = bonus->AddComponent<SlotModule::ZuzuvoZidovScorePlayer>();
            score->_delay = 0.1f;
            // the scene's chain: step text → record → rounds left → next step
            engine->_OnBonusGameRawData.AddPersistentListener(reader, &ZuzuvoZidovPayTableProducer::GenerateRawData);
            // The score player must stand between reader and controller: it stores the step's
            // rounds left, which the controller's check reads.
            reader->_OnStop.AddPersistentListener(score, &SlotModule::ZuzuvoZidovScorePlayer::Play);
            reader->_OnNoData.AddPersistentListener(controller, &ZuzuvoZidovController::StepMissing);
            score->_OnStop.AddPersistentListener(controller, &ZuzuvoZidovController::Next);
        });
        Step();
        controller->_inBonusGameCallAPI = callApi;
        // The request is only counted. No answer follows by itself, so a test decides when one
        // arrives, and whether it does.
        controller->_GetBonusSpinAPI.AddListener([this] { ++asks; });
        controller->_OnFinalScore.AddListener([this](double v) { finals.push_back(v); });
        controller->_OnFinish.AddListener([this] { ++finishes; });
        main = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        main->_ResponseType = backend;
        main->Bet = 50;
        SlotModule::SlotModule_FeatureGameResult f;
        f.FeatureID = 2;
        f.PlayTimes = plays;
        // The response's index stays at its default, which has to select this entry for the number
        // of plays to be found.
        main->FeatureGameResult.push_back(f);
        game->SlotModule_Response(main);
    }
    // A step arrives as the engine service hands on a bonus result.
    void Answer(const std::string& text) {
        engine->SetBonusRawData(text);
        Advance(0.2);
    }

    RandEngineProxy* engine = nullptr;
    GameProxy* game = nullptr;
    ZuzuvoZidovController* controller = nullptr;
    ZuzuvoZidovPayTableProducer* reader = nullptr;
    SlotModule::ZuzuvoZidovScorePlayer* score = nullptr;
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> main;
    int asks = 0, finishes = 0;
    std::vector<double> finals;
};

TEST_F(ZuzuvoZidovTest, ServerStepsBookEachWinOnceAndEndWithTheLastTotal) {
    Build(BackendType::Server, 2);
    controller->Initialize();
    Step();
    EXPECT_EQ(game->BonusGameTotalCount(), 2);
    EXPECT_EQ(game->BonusGameCurrentCount(), 2);
    EXPECT_EQ(asks, 1);
    // A round step leaves the count at 2; the swap step after it brings it down to 1. Each play
    // therefore takes two requests, four for the two plays.
    Answer(CardStep(1, 255, 2, 0, 0));
    EXPECT_EQ(asks, 2);
    Answer(CardStep(1, 4, 1, 300, 300));
    Answer(CardStep(2, 255, 1, 0, 300));
    // No rounds are left here, so the check ends the bonus and asks no fifth time. The booked wins
    // 300 + 900 match the total of 1200 that the step reports.
    Answer(CardStep(2, 10, 0, 900, 1200));
    EXPECT_EQ(asks, 4);
    EXPECT_EQ(main->CurrentScore, 1200);
    EXPECT_EQ(finals, std::vector<double>{1200});
    EXPECT_EQ(finishes, 1);
}

// Each case breaks the chain at another place, in the server's answer, the step's text or the
// request itself, and all must end in the same state.
TEST_F(ZuzuvoZidovTest, AStepThatDoesNotComeEndsTheBonusWithItsWinSoFar) {
    struct Case {
        const char* name;
        std::function<void(ZuzuvoZidovTest&)> fail;
    };
    const std::vector<Case> cases = {
        {"answer without bg_script",
         [](ZuzuvoZidovTest& t) {
             t.controller->CheckServerAnswer({{"spinData", {{"reel", nullptr}}}});
         }},
        {"step text without bg_script", [](ZuzuvoZidovTest& t) { t.Answer(R"({"other": 1})"); }},
        {"failed request", [](ZuzuvoZidovTest& t) { t.controller->StepMissing(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters live in the fixture and would otherwise carry over from the case before.
        asks = finishes = 0;
        finals.clear();
        Build(BackendType::Server, 3);
        controller->Initialize();
        Step();
        Answer(CardStep(1, 255, 3, 0, 0));
        // After this booking 2 rounds are left, a further step has been asked for, and 250 is the
        // win so far that the ending must report.
        Answer(CardStep(1, 6, 2, 250, 250));
        controller->CheckServerAnswer({{"spinData", {{"bg_script", {{"bg3", {}}}}}}});  // a step comes: no end
        EXPECT_EQ(finishes, 0);
        // The failure meets a pending step; without one, StepMissing would do nothing and no
        // ending would be seen.
        c.fail(*this);
        EXPECT_EQ(finals, std::vector<double>{250});
        EXPECT_EQ(finishes, 1);
        // Still 250: the ending reports the win so far but does not add it to the score again.
        EXPECT_EQ(main->CurrentScore, 250);
        controller->StepMissing();  // once over, it stays over
        EXPECT_EQ(finishes, 1);
    }
}

TEST_F(ZuzuvoZidovTest, ClientBackendAsksForNothingAndReconnectKeepsTheRoundsLeft) {
    Build(BackendType::Clinet, 5);
    // Set before the start, as a reconnect would do. Because it is not 0, Initialize keeps it and
    // sets only the total to the 5 plays.
    game->BonusGameCurrentCount(2);
    controller->Initialize();
    Step();
    EXPECT_EQ(game->BonusGameTotalCount(), 5);
    EXPECT_EQ(game->BonusGameCurrentCount(), 2);
    EXPECT_EQ(asks, 0);
    EXPECT_EQ(finishes, 0);
    // The check marks a step as pending first, and the client branch takes the mark back.
    EXPECT_FALSE(controller->IsStepPending());
}

TEST_F(ZuzuvoZidovTest, TheStartPresentationWaitIsBounded) {
    Build(BackendType::Server, 1);
    controller->_waitInitEffect = true;
    controller->Initialize();
    // One second lies well within the limit of 10, so the start must still be waiting and no
    // request may have gone out.
    Advance(1.0);
    EXPECT_EQ(asks, 0);
    controller->EndWait();
    // EndWait only clears the flag; the waiting routine notices it when the scene next runs.
    Step();
    EXPECT_EQ(asks, 1);

    // The second half lets the limit pass without any EndWait. The count is cleared because the
    // first half left it at 1.
    asks = 0;
    Build(BackendType::Server, 1);
    controller->_waitInitEffect = true;
    controller->Initialize();
    // Half a second past the limit, the bonus must have gone on by itself with exactly one
    // request.
    Advance(controller->_waitLimit + 0.5);
    EXPECT_EQ(asks, 1);
}

// The next step's source for each backend, and what the local engine is asked.
TEST_F(ZuzuvoZidovTest, EachBackendAsksForTheNextStepWhereItsStepsComeFrom) {
    struct Case {
        const char* name;
        BackendType backend;
        bool callApi;
        bool testAid;
        int asks;       // game server requests
        size_t rounds;  // round calls of the local engine
        bool testRaised;
        int finishes;  // ended at once (nothing to replay)
    };
    // The columns after the backend are callApi and testAid, then the expected requests, round
    // calls, test event and endings. In the second case no stored step can be handed on, so
    // StepMissing ends the bonus within the first check.
    const std::vector<Case> cases = {
        {"server asks the game server", BackendType::Server, true, false, 1, 0, false, 0},
        {"server without requests has no stored results", BackendType::Server, false, false, 0, 0, false, 1},
        {"local engine deals a round", BackendType::Dll, true, false, 0, 1, false, 0},
#ifdef GLIX_TESTER_TOOLS
        {"local engine through the tester's aid", BackendType::Dll, true, true, 0, 0, true, 0},
#endif
        {"client asks nothing", BackendType::Clinet, true, false, 0, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInRandEngine::Reset();
        // Queued for every case, though only a case that calls the engine's round method uses it
        // up.
        StandInRandEngine::Queue(ZuzuvoZidovController::kRoundMethod, CardStep(1, 255, 3, 0, 0));
        asks = finishes = 0;
        Build(c.backend, 3, c.callApi);
        // Set after Build, which has just made a new engine component, and before Initialize,
        // whose check may call it.
        engine->_libRandEngineClassName = StandInRandEngine::kClassName;
        controller->TestResult(c.testAid);
        bool testRaised = false;
        controller->_OnTestResult.AddListener([&] { testRaised = true; });
        controller->Initialize();
        // A single step is enough for the first request; the round's answer is still held by the
        // score player's delay, so no swap belongs to the counts.
        Step();
        EXPECT_EQ(asks, c.asks);
        EXPECT_EQ(StandInRandEngine::Inputs(ZuzuvoZidovController::kRoundMethod).size(), c.rounds);
        EXPECT_EQ(testRaised, c.testRaised);
        // Only an ending inside the first check shows here, as nothing has been booked yet.
        EXPECT_EQ(finishes, c.finishes);
    }
}

// The steps run round, swap, round, swap with 3, 2, 2 and 0 rounds left. The first swap sees 3 of
// 3 and sends false; the second sees 2 of 3 and sends the player's choice.
TEST_F(ZuzuvoZidovTest, LocalEngineAlternatesRoundAndSwapAndTheFirstSwapSendsFalse) {
    StandInRandEngine::Reset();
    // Answers are queued per method, so both rounds can be listed before both swaps although the
    // calls alternate.
    StandInRandEngine::Queue(ZuzuvoZidovController::kRoundMethod, CardStep(1, 255, 3, 0, 0));
    StandInRandEngine::Queue(ZuzuvoZidovController::kRoundMethod, CardStep(2, 255, 2, 0, 100));
    StandInRandEngine::Queue(ZuzuvoZidovController::kSwapMethod, CardStep(1, 4, 2, 100, 100));
    StandInRandEngine::Queue(ZuzuvoZidovController::kSwapMethod, CardStep(2, 10, 0, 400, 500));
    Build(BackendType::Dll, 3);
    engine->_libRandEngineClassName = StandInRandEngine::kClassName;
    engine->RandomEngine.max_line_num = 25;  // an initialised engine: the steps carry their line members
    // Chosen before the start on purpose: the first swap must send false even though an answer of
    // 1 is already there.
    controller->Select(1);
    controller->Initialize();
    // Four bookings with a delay of 0.1 each fit into this second, so the whole bonus runs through
    // here.
    Advance(1.0);
    const auto& round = StandInRandEngine::Inputs(ZuzuvoZidovController::kRoundMethod);
    const auto& swap = StandInRandEngine::Inputs(ZuzuvoZidovController::kSwapMethod);
    ASSERT_EQ(round.size(), 2u);
    ASSERT_EQ(swap.size(), 2u);
    const auto first = platform::Json::parse(swap[0]), second = platform::Json::parse(swap[1]);
    EXPECT_EQ(first["swap_flag"], false);
    EXPECT_EQ(second["swap_flag"], 1);
    // The bet set on the main-game result in Build has travelled through the controller into the
    // engine's input.
    EXPECT_EQ(platform::Json::parse(round[0])["bet_per_line"], 50.0);
    EXPECT_TRUE(platform::Json::parse(round[0]).contains("hall_idx"));
    EXPECT_EQ(main->CurrentScore, 500);
    EXPECT_EQ(finals, std::vector<double>{500});
    EXPECT_EQ(finishes, 1);

    // an engine that answers nothing ends the bonus with its win so far
    StandInRandEngine::Reset();
    // No swap is queued. The round books a win of 0, the swap request gets no answer, and the
    // bonus ends with 0.
    StandInRandEngine::Queue(ZuzuvoZidovController::kRoundMethod, CardStep(1, 255, 3, 0, 0));
    finals.clear();
    finishes = 0;
    Build(BackendType::Dll, 3);
    engine->_libRandEngineClassName = StandInRandEngine::kClassName;
    controller->Initialize();
    Advance(1.0);
    EXPECT_EQ(finals, std::vector<double>{0});
    EXPECT_EQ(finishes, 1);
    StandInRandEngine::Reset();
}

#ifdef GLIX_TESTER_TOOLS
// With the test flag set, the controller raises _OnTestResult for a round step and leaves the
// request to the listener, here the aid. The answer then returns through the usual chain.
TEST_F(ZuzuvoZidovTest, TheTestersAidForcesTheTypedCardsAndItsAnswerIsARoundStep) {
    StandInRandEngine::Reset();
    StandInRandEngine::Queue(ZuzuvoZidovController::kRoundMethod, CardStep(1, 255, 3, 0, 0));
    StandInRandEngine::Queue(ZarezudOR_TestResult::kCheckMethod, CardStep(1, 255, 3, 0, 0));
    StandInRandEngine::Queue(ZuzuvoZidovController::kSwapMethod, CardStep(1, 4, 2, 40, 40));
    Build(BackendType::Dll, 3);
    engine->_libRandEngineClassName = StandInRandEngine::kClassName;
    auto* aid = controller->sceneObject()->AddComponent<ZarezudOR_TestResult>();
    controller->_OnTestResult.AddPersistentListener(aid, &ZarezudOR_TestResult::CheckBG3RoundResult);
    // One text is padded and the other blank, to show the clean-up: they must reach the engine as
    // the numbers 4 and 0.
    aid->PlayerResult("  4 ");
    aid->GoldenResult(" ");
    controller->TestResult(true);
    controller->Initialize();
    Step();
    EXPECT_EQ(aid->GoldenResult(), "0");
    // This one round call belongs to the aid, since the controller skips its own while the test
    // flag is set.
    EXPECT_EQ(StandInRandEngine::Inputs(ZuzuvoZidovController::kRoundMethod).size(), 1u);
    const auto& checks = StandInRandEngine::Inputs(ZarezudOR_TestResult::kCheckMethod);
    ASSERT_EQ(checks.size(), 1u);
    const auto input = platform::Json::parse(checks[0]);
    EXPECT_EQ(input["player_result"], 4);
    EXPECT_EQ(input["golden_result"], 0);
    // its answer is booked like a round step, and the swap comes next
    Advance(0.2);
    // The controller switched to the swap before it raised the test event, so booking the aid's
    // answer leads straight to the swap request.
    EXPECT_EQ(StandInRandEngine::Inputs(ZuzuvoZidovController::kSwapMethod).size(), 1u);
    StandInRandEngine::Reset();
}

TEST(ZarezudORTestResult, EachInnerKindHoldsItsPatternAndDrawsAgainForTakenNumbers) {
    struct Case {
        int32_t kind;
        std::vector<int32_t> draws;
        std::vector<int32_t> want;
    };
    // Kind 1 with draws 4, 4, 4, 7 keeps the first 4 for two places, passes over the repeated ones
    // and takes 7. Kind 3 needs three different numbers, so it skips the second 2 and later the 2
    // and 5 already taken before it accepts 9.
    const std::vector<Case> cases = {
        {0, {6}, {6, 6, 6}},
        {1, {4, 4, 4, 7}, {4, 4, 7}},
        {2, {1, 1, 3}, {1, 3, 1}},
        {3, {2, 2, 5, 2, 5, 9}, {2, 5, 9}},
    };
    for (const Case& c : cases) {
        size_t next = 0;
        // The draws come from a fixed list, and at() throws if more are taken than the case
        // provides.
        const auto inner = ZarezudOR_TestResult::InnerOfKind(c.kind, [&] { return c.draws.at(next++); });
        EXPECT_EQ(inner, c.want) << "kind " << c.kind;
        // All draws must be used up; together with at(), this fixes the exact number of draws.
        EXPECT_EQ(next, c.draws.size()) << "kind " << c.kind;
    }
}

TEST_F(ZuzuvoZidovTest, TheWheelAidsSendTheirInnerNumbersAndOuterNumberToTheEngine) {
    StandInRandEngine::Reset();
    // A single answer is queued for two inner calls. That is enough, because the test looks at the
    // recorded inputs and not at what comes back.
    StandInRandEngine::Queue(ZarezudOR_TestResult::kInnerMethod, "{}");
    StandInRandEngine::Queue(ZarezudOR_TestResult::kOuterMethod, "{}");
    Build(BackendType::Dll, 3);
    engine->_libRandEngineClassName = StandInRandEngine::kClassName;
    auto* aid = controller->sceneObject()->AddComponent<ZarezudOR_TestResult>();
    aid->BG1InnerAllSame();
    aid->BG1InnerTwoSameNotAdjacent();
    aid->CheckBG1OuterResult(10);
    const auto& inner = StandInRandEngine::Inputs(ZarezudOR_TestResult::kInnerMethod);
    ASSERT_EQ(inner.size(), 2u);
    const auto same = platform::Json::parse(inner[0])["inner_result"].get<std::vector<int32_t>>();
    ASSERT_EQ(same.size(), 3u);
    // The drawn numbers are not known in advance, so the test checks the range 0 to 9 and the
    // pattern instead of fixed values.
    EXPECT_TRUE(same[0] >= 0 && same[0] <= 9);
    EXPECT_EQ(same, std::vector<int32_t>(3, same[0]));
    const auto parted = platform::Json::parse(inner[1])["inner_result"].get<std::vector<int32_t>>();
    ASSERT_EQ(parted.size(), 3u);
    // The first and last are equal and the middle one differs, so the matching pair is never side
    // by side.
    EXPECT_EQ(parted[0], parted[2]);
    EXPECT_NE(parted[0], parted[1]);
    const auto& outer = StandInRandEngine::Inputs(ZarezudOR_TestResult::kOuterMethod);
    ASSERT_EQ(outer.size(), 1u);
    const auto sent = platform::Json::parse(outer[0]);
    EXPECT_EQ(sent["outer_result"], 10);
    // with the bonus bet's standard inputs
    EXPECT_TRUE(sent.contains("hall_idx"));
    StandInRandEngine::Reset();
}
#endif

TEST(ZuzuvoZidovReconnect, PendingRoundIsShownAgainOtherwiseTheNextStepIsAskedFor) {
    struct Case {
        const char* name;
        platform::Json lastRoll;
        bool init, roundData, callRound;
        std::vector<int32_t> selected, items;
    };
    // Kept apart from the table so that the resent text can be compared with the very object the
    // record held.
    const platform::Json bgPending = {{"bg3", {{"result", 255}, {"digit", 2}}}};
    // The flags are init, roundData and callRound, with one of them true in each case. The lists
    // are filled only in the first case; a null "item" and a record without "symbolRecord" must
    // both give empty ones.
    const std::vector<Case> cases = {
        {"pending round",
         {{"bg_script", bgPending}, {"symbolRecord", {{"bg", {{"selectedItemList", {4, 9}}, {"item", {1, 1, 0}}}}}}},
         false,
         true,
         false,
         {4, 9},
         {1, 1, 0}},
        {"swap done",
         {{"bg_script", {{"bg3", {{"result", 3}}}}}, {"symbolRecord", {{"bg", {{"item", nullptr}}}}}},
         false,
         false,
         true,
         {},
         {}},
        {"no bg3", {{"bg_script", platform::Json::object()}}, false, false, true, {}, {}},
        {"no bg_script", {{"symbolRecord", platform::Json::object()}}, true, false, false, {}, {}},
        {"null bg_script", {{"bg_script", nullptr}}, true, false, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A plain local object is enough, because InitState uses only its argument and its own
        // events.
        ZuzuvoZidovReconnect reconnect;
        bool init = false, callRound = false;
        std::vector<std::string> rounds;
        std::vector<std::vector<int32_t>> lists;
        reconnect._OnInit.AddListener([&] { init = true; });
        reconnect._OnCallRound.AddListener([&] { callRound = true; });
        reconnect._OnRoundData.AddListener([&](const std::string& t) { rounds.push_back(t); });
        // Both events append to the same vector, so its order also proves that the selected digits
        // come before the items.
        reconnect._OnSelectedItemList.AddListener([&](const auto& v) { lists.push_back(v); });
        reconnect._OnItem.AddListener([&](const auto& v) { lists.push_back(v); });
        reconnect.InitState(c.lastRoll);
        EXPECT_EQ(init, c.init);
        EXPECT_EQ(callRound, c.callRound);
        EXPECT_EQ(rounds.size(), c.roundData ? 1u : 0u);
        // Compared as JSON, so the layout of the text plays no part; the match also shows that
        // "symbolRecord" was left out.
        if (c.roundData) EXPECT_EQ(platform::Json::parse(rounds[0]), (platform::Json{{"bg_script", bgPending}}));
        // A fresh start returns before the lists are sent, so not even empty ones may arrive.
        if (c.init) {
            EXPECT_TRUE(lists.empty());
        } else {
            ASSERT_EQ(lists.size(), 2u);
            EXPECT_EQ(lists[0], c.selected);
            EXPECT_EQ(lists[1], c.items);
        }
    }
}

}  // namespace

namespace {

// Without requests in the bonus, the server's steps come from the ones the main-game answer brought along;
// a step whose "win" is empty reads -1 and books nothing.
TEST_F(ZuzuvoZidovTest, StoredStepsReplayOneAtATimeAndAnEmptyWinBooksNothing) {
    Build(BackendType::Server, 1, false);
    auto* storage = engine->sceneObject()->AddComponent<GameProxyStorage>();
    Step();
    // The win is a Json value so that null can be passed, which the integer parameter of CardStep
    // does not allow. Each step is the content of "bg_script" without that outer key.
    auto step = [](int digit, int result, int times, platform::Json win, int64_t total) {
        return platform::Json{{"bg3",
                               {{"digit", digit},
                                {"oneround", {{"golden_chance_flag", 0}, {"golden_result", 7}, {"player_result", 3}}},
                                {"result", result},
                                {"rounds", 1},
                                {"times", times},
                                {"total_win", total},
                                {"win", win}}}};
    };
    storage->SetBonusGameData(platform::Json::array({step(1, 255, 1, nullptr, 0), step(1, 4, 0, 200, 200)}).dump());
    main->CurrentScore = 1000;
    controller->Initialize();
    // No answer is fed by hand: each booking makes the controller fetch the following stored step,
    // and both delays of 0.1 fit into this time.
    Advance(1.5);
    // Both steps were handed out one after the other, and none was asked for after the ending.
    EXPECT_EQ(storage->BonusGameIndex(), 2);
    EXPECT_EQ(main->CurrentScore, 1200);
    EXPECT_EQ(finals, std::vector<double>{200});
    EXPECT_EQ(finishes, 1);
}

}  // namespace
