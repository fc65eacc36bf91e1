/*
 * Drives the lottery's proxy and controller in a small engine scene and checks what they hold and
 * which events they raise. Touches go through the number items, whose select and cancel events
 * call the controller, so the board is worked by the same path as its buttons. Server answers are
 * passed to the proxy as JSON, and the results are read back through its getters and its top score
 * event. The tests cover the rules of the two buttons, the automatic pick, and answers whose
 * numbers do not fit their fields.
 */
#include <gtest/gtest.h>

#include <set>

#include "events/rewards/collect/KelvoLottery.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;

class KelvoLotteryTest : public platform::testing::EngineFixture {
  protected:
    // The items are wired by hand: item i stands for number i + 1 and sits at index i, which Touch
    // relies on. The button listeners are added after the first step, so bet and ad record just
    // what follows it.
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            proxy = s.CreateObject("Proxy")->AddComponent<KelvoLotteryProxy>();
            platform::SceneObject* board = s.CreateObject("Board");
            controller = board->AddComponent<KelvoLotteryController>();
            for (int i = 0; i < 20; ++i) {
                auto* item = board->CreateChild("N" + std::to_string(i + 1))->AddComponent<KelvoLotteryNumberItem>();
                item->_OnSelect.AddListener([this, i] { controller->Select(i + 1); });
                item->_OnCancel.AddListener([this, i] { controller->Cancel(i + 1); });
                controller->_numberItems.emplace_back(item);
            }
        });
        Step();
        controller->_OnBetButton.AddListener([this](bool on) { bet = on; });
        controller->_OnAdButton.AddListener([this](bool on) { ad = on; });
    }
    void Touch(int number) { controller->_numberItems[static_cast<size_t>(number - 1)]->SelectState(); }
    platform::Ref<KelvoLotteryProxy> proxy;
    platform::Ref<KelvoLotteryController> controller;
    bool bet = false, ad = false;
};

TEST_F(KelvoLotteryTest, AFullBetLocksTheBoardAndTheButtonsFollowTheirRules) {
    std::vector<double> tops;
    // The listener is added before SetLotteryInfo because the proxy reports each reward's gold
    // while it takes the answer. The 5e9 lies above the 32-bit range, so it also shows that gold
    // is carried as a double.
    proxy->_OnTopScore.AddListener([&](double g) { tops.push_back(g); });
    proxy->SetLotteryInfo(Json{{"lotteryId", "7"},
                               {"diamond", {{"status", true}, {"need", 0}}},
                               {"ad", {{"status", true}}},
                               {"rewardList", Json::array({{{"prizeType", 1}, {"gold", 5e9}}, {{"prizeType", 1}, {"gold", 9}}})},
                               {"playerBet", Json::array({{4, 2, 9}})}});
    EXPECT_EQ(tops, (std::vector<double>{5e9, 9}));
    double top = 0;
    controller->_OnTopPrize.AddListener([&](double g) { top = g; });
    controller->SetInfo();
    EXPECT_EQ(top, 5e9);
    EXPECT_EQ(proxy->GetBetRecord(0), (std::vector<int32_t>{4, 2, 9}));  // the server's order

    for (int n : {7, 3, 15, 1}) Touch(n);
    EXPECT_FALSE(bet || ad);  // four numbers: no bet
    Touch(9);
    EXPECT_TRUE(bet && ad);
    Touch(2);  // locked out of the full bet
    EXPECT_EQ(controller->_mySelectedNumbers, (std::vector<int32_t>{7, 3, 15, 1, 9}));
    // The second touch of 3 takes it out of the middle; the others keep their order and 2 joins at
    // the end.
    Touch(3);  // a cancel frees the board
    Touch(2);
    EXPECT_EQ(controller->_mySelectedNumbers, (std::vector<int32_t>{7, 15, 1, 9, 2}));

    struct Case {
        bool diamondOpen;
        int32_t need, placed;
        bool bet, ad;
    } cases[] = {{true, 0, 0, true, true}, {false, 0, 0, false, true}, {true, 10, 0, false, true}, {true, 0, 90, false, false}};
    // Five numbers are still selected from above, so just the diamond state and the bets placed
    // vary here. A closed diamond bet or a need of 10 turns off the bet button alone, while 90
    // placed bets turn off both.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.need + 100 * c.placed);
        controller->_info.Diamond = {c.diamondOpen, c.need};
        controller->_info.PlayerBets.assign(static_cast<size_t>(c.placed), {});
        controller->ButtonState();
        EXPECT_EQ(bet, c.bet);
        EXPECT_EQ(ad, c.ad);
    }
    // a new bet goes first, in ascending order
    proxy->AddPlayerBet({7, 3, 15, 1, 9});
    EXPECT_EQ(proxy->GetBetRecord(0), (std::vector<int32_t>{1, 3, 7, 9, 15}));
    EXPECT_EQ(proxy->GetEventLists(4).Gold, 0);  // no event row: zeros
}

TEST_F(KelvoLotteryTest, TheAutomaticPickEndsWithDistinctNumbersOfTheBoard) {
    for (int round = 0; round < 20; ++round) {
        controller->AutoSelect();
        const std::set<int32_t> distinct(controller->_mySelectedNumbers.begin(), controller->_mySelectedNumbers.end());
        // This has to be an ASSERT: it ends the test on a wrong size, before an empty set could be
        // dereferenced below. The rounds follow each other without a cancel, so each pick must
        // also replace the last one.
        ASSERT_EQ(distinct.size(), 5u);
        EXPECT_GE(*distinct.begin(), 1);
        EXPECT_LE(*distinct.rbegin(), 20);
    }
    // a board of fewer buttons than a bet's numbers: the pick stops at the buttons there are
    controller->_numberItems.resize(3);
    controller->AutoSelect();
    EXPECT_EQ(controller->_mySelectedNumbers.size(), 3u);
}

// A number that is there but none that fits: a prize row, an event row or a past draw is left out, a count
// of the answer keeps the one held (the score shown stays).
TEST_F(KelvoLotteryTest, ANumberThatIsNoFittingOneLeavesItsRowOutOrKeepsTheHeldCount) {
    std::vector<double> tops;
    proxy->_OnTopScore.AddListener([&](double g) { tops.push_back(g); });
    // A text, a double far outside the 32-bit range, an integer above 2147483647 and an array: the
    // first and last are no numbers at all, the middle two fit a double field but no int32_t.
    const Json hostile[] = {Json("lots"), Json(1e300), Json(3000000000LL), Json::array({1})};
    for (const Json& bad : hostile) {
        SCOPED_TRACE(bad.dump());
        const bool whole = !bad.is_number();  // the doubles (gold, diamond, prize, score) take any number
        // The 7 is the held score to fall back on. Clearing tops leaves just the second answer's
        // event, which is raised even when the score is refused.
        proxy->SetLobbyLottery(Json{{"score", 7}});
        tops.clear();
        proxy->SetLobbyLottery(Json{{"score", bad}});
        EXPECT_EQ(tops, std::vector<double>{whole ? 7.0 : bad.get<double>()});

        for (const char* key : {"prizeType", "gold"}) {
            Json row{{"prizeType", 2}, {"gold", 10}};
            row[key] = bad;
            proxy->SetLotteryInfo(Json{{"rewardList", Json::array({Json{{"prizeType", 3}, {"gold", 5}}, row})}});
            const bool fits = std::string(key) == "gold" && bad.is_number();
            EXPECT_EQ(proxy->GetInfo().RewardLists.size(), fits ? 2u : 1u) << key;
            EXPECT_EQ(proxy->GetInfo().RewardLists[0].PrizeType, 3);
        }
        for (const char* key : {"prizeType", "gold", "diamond", "premiumDays"}) {
            Json row{{"prizeType", 2}, {"gold", 10}, {"diamond", 1}, {"premiumDays", 1}};
            row[key] = bad;
            // One answer carries the bad value in three places, so a refused loseCount or need
            // must not stop the event row from being judged by itself.
            proxy->SetLotteryInfo(Json{{"eventList", Json::array({row})}, {"loseCount", bad}, {"diamond", {{"need", bad}}}});
            const std::string name = key;
            const bool fits = (name == "gold" || name == "diamond") && bad.is_number();
            EXPECT_EQ(proxy->GetInfo().EventLists.size(), fits ? 1u : 0u) << key;
            EXPECT_EQ(proxy->GetInfo().LoseCount, 0);
            EXPECT_EQ(proxy->GetInfo().Diamond.Need, -1);  // unknown, as without one
        }
        for (const char* key : {"topNumber", "topPrize"}) {
            Json draw{{"lotteryId", "2"}, {"topNumber", 4}, {"topPrize", 100}};
            draw[key] = bad;
            proxy->SetHistory(Json{{"data", Json::array({Json{{"lotteryId", "1"}}, draw})}});
            const bool fits = std::string(key) == "topPrize" && bad.is_number();
            // An empty id at index 1 means the draw was left out; the good draw before it must
            // stay at index 0.
            EXPECT_EQ(proxy->GetHistory(1).LotteryId, fits ? "2" : "") << key;
            EXPECT_EQ(proxy->GetHistory(0).LotteryId, "1");
        }
    }
}

}  // namespace
