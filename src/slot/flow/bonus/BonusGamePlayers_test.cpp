/*
 * These tests drive the bonus game's components by hand and check what they announce and what they
 * leave in the shared GameProxy. The controller opens a game from a won spin, the current and next
 * players judge one round each, the pay player adds up prizes, and the score player closes the
 * game. The counts and the bonus response live in GameProxy, so a step sees what the one before it
 * left there; the tests therefore set the counts and scores again before each table row. Delays
 * pass only when a test calls Advance or Step.
 */
#include "slot/flow/bonus/BonusGamePlayers.h"

#include <gtest/gtest.h>

#include <limits>

#include "slot/core/GameProxy.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/flow/bonus/BonusGameController.h"
#include "slot/present/score/BonusGameScorePlayer.h"

namespace {

using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

class BonusGamePlayersTest : public slot_test::SlotCoreFixture {
  protected:
    void SetUp() override {
        BuildMachine([this](platform::Scene& s, SlotsMachine*) {
            s.CreateObject("Game")->AddComponent<GameProxy>();
            auto* o = s.CreateObject("Players");
            controller = o->AddComponent<BonusGameController>();
            current = o->AddComponent<SlotModule::BonusCurrentPlayer>();
            next = o->AddComponent<SlotModule::BonusNextPlayer>();
            pay = o->AddComponent<SlotModule::BonusPayResultPlayer>();
            score = o->AddComponent<SlotModule::BonusGameScorePlayer>();
        });
        // One frame runs before the proxy is fetched, so the tests begin with components that have
        // already been through it.
        Step();
        game = GameProxy::Instance();
    }
    // Builds a spin that won one feature with the given number of rounds. The bet matters too: the
    // first test expects to find the same 180 on the bonus response.
    static std::shared_ptr<SlotModule::SlotModule_SlotsResponse> Won(int32_t times, double bet = 180) {
        auto spin = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
        SlotModule::SlotModule_FeatureGameResult feature;
        feature.FeatureID = 2;
        feature.PlayTimes = times;
        spin->FeatureGameResult = {feature};
        spin->Bet = bet;
        return spin;
    }

    BonusGameController* controller = nullptr;
    SlotModule::BonusCurrentPlayer* current = nullptr;
    SlotModule::BonusNextPlayer* next = nullptr;
    SlotModule::BonusPayResultPlayer* pay = nullptr;
    SlotModule::BonusGameScorePlayer* score = nullptr;
    GameProxy* game = nullptr;
};

TEST_F(BonusGamePlayersTest, AGameStartsWithItsRoundCountsAndEachRoundChoosesWhatFollows) {
    // the start: rounds after the first; a resumed game keeps its count
    controller->Initialize(Won(5));
    EXPECT_EQ(game->BonusGameTotalCount(), 5);
    EXPECT_EQ(game->BonusGameCurrentCount(), 4);
    ASSERT_TRUE(game->SlotModule_BonusGameResponse());
    EXPECT_EQ(game->SlotModule_BonusGameResponse()->Bet, 180);
    // With 3 already in the count, a second Initialize for 5 rounds must leave 3 and not go back
    // to 4.
    game->BonusGameCurrentCount(3);
    controller->Initialize(Won(5));
    EXPECT_EQ(game->BonusGameCurrentCount(), 3);

    // In these rows an Exit above 0 gives "end" and any other value "round". Next alone decides
    // the second event: 1 gives "next" and takes one round off, 3 to 2, while 0 gives "finish" and
    // leaves the 3.
    struct Case {
        int32_t exit, next;
        const char* currentSays;  // BonusCurrentPlayer's event
        const char* nextSays;     // BonusNextPlayer's event
        int32_t countAfter;       // from 3
    };
    const Case cases[] = {
        {0, 1, "round", "next", 2},    {1, 0, "end", "finish", 3},   {2, 1, "end", "next", 2},
        {-1, 0, "round", "finish", 3}, {0, 0, "round", "finish", 3},
    };
    std::string said;
    // The listeners append instead of assigning, so an event raised twice would show up as
    // "roundround" and fail the comparison.
    current->_OnRound.AddListener([&](const Bonus&) { said += "round"; });
    current->_OnNextRound.AddListener([&](const Bonus&) { said += "end"; });
    next->_OnNext.AddListener([&](const Bonus&) { said += "next"; });
    next->_OnFinish.AddListener([&](const Bonus&) { said += "finish"; });
    current->_DelayTime = 0.5f;
    for (const auto& c : cases) {
        game->BonusGameCurrentCount(3);
        auto round = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        round->BonusChooseData.Exit = c.exit;
        round->BonusChooseData.Next = c.next;
        said.clear();
        current->Play(round);
        // With a delay of 0.5, nothing may be said at 0.4; the further 0.2 brings the time to 0.6,
        // past the delay.
        Advance(0.4);
        EXPECT_EQ(said, "");  // after its delay
        Advance(0.2);
        EXPECT_EQ(said, c.currentSays) << c.exit << "/" << c.next;
        said.clear();
        next->Play(round);
        Step();
        EXPECT_EQ(said, c.nextSays) << c.exit << "/" << c.next;
        EXPECT_EQ(game->BonusGameCurrentCount(), c.countAfter);
    }
}

TEST_F(BonusGamePlayersTest, RoundWinsAddUpInSixtyFourBitsAndTheTotalIsCreditedOnce) {
    controller->Initialize(Won(3));
    const Bonus bonus = game->SlotModule_BonusGameResponse();
    std::vector<int64_t> prizes;
    pay->_OnWinPrize.AddListener([&](int64_t v) { prizes.push_back(v); });
    // Both the first win and the sum lie above 2147483647, so a 32-bit step anywhere on the way
    // would spoil the result.
    for (int64_t win : {3000000000LL, 2000000000LL}) {
        auto round = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        round->BonusChooseData.Win = win;
        pay->PlayAdd(round);
    }
    EXPECT_DOUBLE_EQ(bonus->TotalScore, 5000000000.0);
    // the game's total beside the main result's whole scores
    auto main = Won(3);
    // Each score is cut to its whole part before the sum: 10 + 5 + 100 = 115. Adding first would
    // give 116.6 and so 116.
    main->TotalScore = 10.7;
    main->CurrentScore = 5.9;
    game->SlotModule_Response(main);
    auto last = std::make_shared<SlotModule::SlotModule_BonusResponse>();
    last->BonusChooseData.TotalWin = 100;
    pay->GameResponse(last);
    pay->Play();
    EXPECT_EQ(prizes, (std::vector<int64_t>{3000000000LL, 2000000000LL, 115}));
    // The closing total replaces the 5000000000 added up so far; it is not added to it.
    EXPECT_DOUBLE_EQ(bonus->TotalScore, 100.0);

    // the score player: a server or local-engine total is credited, a client-random one is not; both
    // clear the counts and the total
    struct Case {
        BackendType type;
        double total;
        double credited;
        int events;
    };
    const Case cases[] = {{BackendType::Server, 5000000000.0, 5000000000.0, 1},
                          {BackendType::Dll, 0, 0, 0},
                          {BackendType::Clinet, 80, 0, 0}};
    for (const auto& c : cases) {
        // The credit is read back through the same main result that was handed to the proxy, so
        // its score starts at 20 again in each row.
        main->CurrentScore = 20;
        game->BonusGameTotalCount(3);
        game->BonusGameCurrentCount(2);
        auto ended = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        ended->_ResponseType = c.type;
        ended->TotalScore = c.total;
        std::vector<double> scores;
        // The listeners hold references to variables of this loop pass, so those of the previous
        // pass must go before the event can be raised again.
        score->_OnGetScore.RemoveAllListeners();
        score->_OnGetScore.AddListener([&](double v) { scores.push_back(v); });
        int stops = 0;
        score->_OnStop.RemoveAllListeners();
        score->_OnStop.AddListener([&](const Bonus&) { ++stops; });
        score->Play(ended);
        EXPECT_DOUBLE_EQ(main->CurrentScore, 20 + c.credited);
        EXPECT_EQ(static_cast<int>(scores.size()), c.events);
        if (!scores.empty()) EXPECT_DOUBLE_EQ(scores[0], 20 + c.credited);  // the running score
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(ended->TotalScore, 0);
        EXPECT_EQ(game->BonusGameTotalCount(), 0);
        EXPECT_EQ(game->BonusGameCurrentCount(), 0);
    }
}

TEST_F(BonusGamePlayersTest, ATotalBesideScoresNoDoubleCountsInWholeUnitsShowsNoPrizeAndTheGameGoesOn) {
    controller->Initialize(Won(3));
    struct Case {
        const char* name;
        double mainTotal, mainCurrent;
        std::vector<int64_t> prizes;
    };
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    // The last row's two scores add up to 9007199254740992, exactly 2^53, so the 100 of the game
    // takes the sum past it. Above that limit a double no longer holds every whole number.
    const Case cases[] = {
        {"whole scores beside the total", 10.7, 5.9, {115}},
        {"a score of 1e300", 1e300, 0, {}},
        {"a score that is no number", 0, kNaN, {}},
        {"a sum past 2^53", 9007199254740000.0, 992.0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto main = Won(3);
        main->TotalScore = c.mainTotal;
        main->CurrentScore = c.mainCurrent;
        game->SlotModule_Response(main);
        auto last = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        last->BonusChooseData.TotalWin = 100;
        std::vector<int64_t> prizes;
        int stops = 0;
        pay->_OnWinPrize.RemoveAllListeners();
        pay->_OnWinPrize.AddListener([&](int64_t v) { prizes.push_back(v); });
        pay->_OnStop.RemoveAllListeners();
        pay->_OnStop.AddListener([&](const Bonus&) { ++stops; });
        pay->GameResponse(last);
        pay->Play();
        EXPECT_EQ(prizes, c.prizes);
        // The stop is expected in the refused rows as well: only the prize is left out, and
        // whatever waits for the stop still goes on.
        EXPECT_EQ(stops, 1);
    }
}

}  // namespace
