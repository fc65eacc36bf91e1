#include <gtest/gtest.h>

#include "platform/testing/EngineFixture.h"
#include "scenes/StateServices.h"
#include "slot/core/GameProxy.h"
#include "slot/core/GameProxyStorage.h"
#include "slot/core/RandEngineProxy.h"
#include "titles/pick_wheel/ZarezudOR/LuckyNumberReconnect.h"
#include "titles/pick_wheel/ZarezudOR/OuterWheelRollByPic.h"
#include "titles/pick_wheel/ZarezudOR/WheelRewardPlayer.h"
#include "titles/pick_wheel/ZarezudOR/WheelSpinPlayers.h"
#include "titles/pick_wheel/ZarezudOR/ZarezudOR_ChoiceSymbolPlayer.h"
#include "titles/pick_wheel/ZarezudOR/ZarezudOR_SelectBonus.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovController.h"

namespace {

using Flash = WheelRewardPlayer::Flash;

TEST(WheelRewardPlayer, OuterShowFlashesTheMatchingInnerNumbers) {
    struct Case {
        const char* name;
        std::vector<int32_t> inner;
        int32_t outer, prizeType;
        std::vector<Flash> flashes;
        std::vector<int32_t> lit;
    };
    const std::vector<Case> cases = {
        {"one", {1, 2, 3}, 1, 0, {{0, 0}}, {0}},
        {"pair on the left", {1, 1, 2}, 1, 0, {{1, 0}}, {0, 1}},
        {"pair on the right", {2, 1, 1}, 1, 0, {{1, 1}}, {1, 2}},
        {"pair apart", {1, 2, 1}, 1, 0, {{0, 0}, {0, 2}}, {0, 2}},
        {"all three", {1, 1, 1}, 1, 0, {{2, 1}}, {0, 1, 2}},
        {"wild lights all with prize type 3", {1, 2, 3}, 10, 3, {{3, 1}}, {0, 1, 2}},
        {"no match shows nothing", {1, 2, 3}, 7, 0, {}, {}},
        {"a short inner list shows nothing", {1, 1}, 1, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plan = WheelRewardPlayer::OuterPlan(c.inner, c.outer, c.prizeType, 4);
        EXPECT_EQ(plan.flashes, c.flashes);
        EXPECT_EQ(plan.lit, c.lit);
    }
}

TEST(ZarezudORChoice, RevealOrderAndPlateKeysFollowTheTables) {
    const std::vector<ChoiceTypeAndEffectName> effects = {{1, "Free"}, {2, "Bonus"}, {255, "Prize"}};
    EXPECT_EQ(ZarezudOR_ChoiceSymbolPlayer::RevealNames(effects, 2),
              (std::vector<std::string>{"Bonus", "Free", "Prize"}));
    EXPECT_EQ(ZarezudOR_ChoiceSymbolPlayer::RevealNames(effects, 1),
              (std::vector<std::string>{"Free", "Bonus", "Prize"}));
    EXPECT_TRUE(ZarezudOR_ChoiceSymbolPlayer::RevealNames(effects, 9).empty());

    const std::vector<IdAndMultiLanguageKey> keys = {{1, "k1"}, {2, "k2"}, {3, "k3"}};
    EXPECT_EQ(ZarezudOR_SelectBonus::PlateKeys(keys, 3, 3, 0), (std::vector<std::string>{"k3", "k1", "k2"}));
    EXPECT_EQ(ZarezudOR_SelectBonus::PlateKeys(keys, 1, 3, 2), (std::vector<std::string>{"k2", "k3", "k1"}));
    // more plates than keys: the last gets nothing
    EXPECT_EQ(ZarezudOR_SelectBonus::PlateKeys(keys, 2, 4, 1), (std::vector<std::string>{"k1", "k2", "k3", ""}));

    SlotModule::SlotModule_FeatureGameResult f;
    f.FeatureID = 255;
    f.Sp["instant_pays_bet"] = 5;
    EXPECT_EQ(ZarezudOR_ChoiceSymbolPlayer::InstantPrize(f, 100), 500);
    f.Sp["instant_pays_bet"] = 3'000'000'000LL;
    EXPECT_EQ(ZarezudOR_ChoiceSymbolPlayer::InstantPrize(f, 2), 6'000'000'000.0);
}

TEST(OuterWheelRollByPic, StepsRunFromTheLastStop) {
    EXPECT_EQ(OuterWheelRollByPic::Steps(3, 5, 12, 7), 56);
    EXPECT_EQ(OuterWheelRollByPic::Steps(0, 5, 12, 0), 60);
}

class ZarezudORWheelTest : public platform::testing::EngineFixture {
  public:
    void Build() {
        LoadScene([this](platform::Scene& s) {
            scenes::BuildStateServices(*s.CreateObject("StateServices"));
            game = s.CreateObject("GameProxy")->AddComponent<GameProxy>();
            auto* bonus = s.CreateObject("Bonus");
            inner = bonus->AddComponent<InnerSpinPlayer>();
            outer = bonus->AddComponent<OuterSpinPlayer>();
            reconnect = bonus->AddComponent<LuckyNumberReconnect>();
            wheel = bonus->AddComponent<OuterWheelRollByPic>();
        });
        Step();
    }
    static std::shared_ptr<SlotModule::SlotModule_BonusResponse> Wheel(std::vector<int32_t> in, int32_t out,
                                                                       int32_t prizeType, int64_t win) {
        auto r = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        r->WheelResultData.InnerResults = std::move(in);
        r->WheelResultData.OuterResult = out;
        r->WheelResultData.PrizeType = prizeType;
        r->WheelResultData.Win = win;
        return r;
    }
    GameProxy* game = nullptr;
    InnerSpinPlayer* inner = nullptr;
    OuterSpinPlayer* outer = nullptr;
    LuckyNumberReconnect* reconnect = nullptr;
    OuterWheelRollByPic* wheel = nullptr;
};

TEST_F(ZarezudORWheelTest, InnerRollsOncePerBonusAndBooksItsWinAtTheEnd) {
    Build();
    std::vector<std::string> seen;
    inner->_OnPrize.AddListener([&](double v) { seen.push_back("prize " + std::to_string(int64_t(v))); });
    inner->_OnThreeSame.AddListener([&] { seen.push_back("same"); });
    inner->_OnDifferent.AddListener([&] { seen.push_back("different"); });
    inner->_OnChangePanel.AddListener([&] { seen.push_back("panel"); });
    int passes = 0;
    inner->_OnPass.AddListener([&](const auto&) { ++passes; });
    auto r = Wheel({4, 4, 4}, 0, 1, 500);
    inner->Play(r);
    Step();
    inner->EndWait();  // the roll's stop
    Step();
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"prize 500", "same"}));
    EXPECT_EQ(r->CurrentScore, 0);
    inner->EndWait();  // the reward show
    Step();
    Step();
    inner->EndWait();  // the panel change
    Step();
    Step();
    EXPECT_EQ(seen.back(), "panel");
    EXPECT_EQ(r->CurrentScore, 500);
    inner->Play(Wheel({1, 2, 3}, 0, 0, 0));
    EXPECT_EQ(passes, 1);
}

TEST_F(ZarezudORWheelTest, OuterCountsTheRoundAndBooksTheWinOnceEvenWithoutEndReports) {
    Build();
    game->BonusGameCurrentCount(3);
    outer->_waitLimit = 1;
    outer->_prizeTypeAndSoundKeys = {{2, "Pair"}, {3, "All"}};
    std::vector<std::string> keys;
    outer->_OnSoundKey.AddListener([&](const std::string& k) { keys.push_back(k); });
    int stops = 0;
    outer->_OnStop.AddListener([&](const auto&) { ++stops; });
    auto win = Wheel({1, 1, 2}, 1, 2, 800);
    outer->Play(win);
    Advance(3);  // neither the wheel's stop nor the prize show reports: both waits end by themselves
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(win->CurrentScore, 800);
    EXPECT_EQ(keys, std::vector<std::string>{"Pair"});
    EXPECT_EQ(game->BonusGameCurrentCount(), 2);

    int noWins = 0;
    outer->_OnNoWin.AddListener([&] { ++noWins; });
    auto miss = Wheel({1, 2, 3}, 7, 0, 0);
    outer->Play(miss);
    Step();
    outer->EndWait();
    Advance(2.5);
    EXPECT_EQ(noWins, 1);
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(game->BonusGameCurrentCount(), 1);
    EXPECT_EQ(keys.size(), 1u);
}

TEST_F(ZarezudORWheelTest, ReconnectRestoresTheLuckyNumberAndThePaidFlag) {
    Build();
    struct Case {
        const char* name;
        const char* lastRoll;
        std::vector<std::vector<int32_t>> numbers;
        std::vector<bool> paid;
        std::vector<int32_t> panel;
    };
    const std::vector<Case> cases = {
        {"not rolled, no flag", R"({"symbolRecord": {"bg": {"innerResult": [-1, -1, -1]}}})", {}, {}, {}},
        {"rolled, three equal",
         R"({"symbolRecord": {"bg": {"innerResult": [5, 5, 5], "innerFlag": 1}}})",
         {{5, 5, 5}},
         {true},
         {1}},
        {"rolled, different",
         R"({"symbolRecord": {"bg": {"innerResult": [5, 2, 5], "innerFlag": 1}}})",
         {{5, 2, 5}},
         {true},
         {0}},
        {"flag 0", R"({"symbolRecord": {"bg": {"innerFlag": 0}}})", {}, {false}, {}},
        {"bg not an object", R"({"symbolRecord": {"bg": [1]}})", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<int32_t>> numbers;
        std::vector<bool> paid;
        std::vector<int32_t> panel;
        reconnect->_OnReconnect.RemoveAllListeners();
        reconnect->_OnInnerPaid.RemoveAllListeners();
        reconnect->_OnLeftPanelState.RemoveAllListeners();
        reconnect->_OnReconnect.AddListener([&](const std::vector<int32_t>& n) { numbers.push_back(n); });
        reconnect->_OnInnerPaid.AddListener([&](bool p) { paid.push_back(p); });
        reconnect->_OnLeftPanelState.AddListener([&](int32_t s) { panel.push_back(s); });
        reconnect->InitState(platform::Json::parse(c.lastRoll));
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(panel, c.panel);
    }
}

TEST_F(ZarezudORWheelTest, TheWheelTurnsOnePositionPerFrameToTheResult) {
    Build();
    wheel->_lightSprites.resize(12);
    wheel->_darkSprites.resize(12);
    wheel->_indexesAndWheelRewardSprites = {{{3}, nullptr}, {{5}, nullptr}};
    wheel->_lastIndex = 7;
    int stops = 0;
    wheel->_OnStop.AddListener([&] { ++stops; });
    wheel->Play(0);
    for (int i = 0; i < 55; ++i) Step();
    EXPECT_EQ(stops, 0);
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(wheel->_lastIndex, 3);
    wheel->Play(2);  // past the table: nothing
    Step();
    EXPECT_FALSE(wheel->IsTurning());
}

}  // namespace
