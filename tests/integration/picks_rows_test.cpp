// The RuZiz title against the stand-in: a guest enters RuZiz by its tile. Its first spin stops whole wild
// columns 1 to 3 with the listen, a wild on each column with its own variant and the large wild centred
// on column 2. Its second spin wins the pick bonus: the board's items are tapped until the stand-in ends
// the game (the player leaving after two picks and coming back to the rebuilt board), the items left are
// shown, and the prize shown is the bonus total the stand-in credited, once; the balance agrees with the
// stand-in's and the main game comes back. VadovAdizi's first spin grows reel 2 into wilds before its pay;
// its second opens the choice, whose second game opens the picture pick, played to its end (the player
// leaving after two picks and coming back to the rebuilt board) and credited as the stand-in booked it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "RecordingHttp.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "titles/choice_rows/ruziz/RuZiz_BonusGame.h"
#include "titles/choice_rows/ruziz/RuZiz_RandomGiveWildPlayer.h"
#include "titles/choice_rows/ruziz/RuZiz_ReelListenWildPlayer.h"
#include "titles/choice_rows/vadovadizi/VadovAdizi_Bonus.h"
#include "titles/choice_rows/vadovadizi/VadovAdizi_ExpandPlayer.h"

namespace {

using platform::Json;
using Rank = SlotModule::SlotModule_SymbolRank;

class PicksRowsTest : public glix::integration::LobbyClientTest {
  protected:
    double ServerCredit() const {
        const Json balance = glix::integration::Control("GET", "/__control/game?uid=" + uid_, Json())["balance"];
        return balance["gold"].get<double>() + balance["chip"].get<double>();
    }
    double ShownBalance() const {
        auto* text = engine_->FindComponent<platform::Text>("Canvas/BalanceText");
        if (!text) return -1;
        std::string digits;
        for (char c : text->text())
            if (c >= '0' && c <= '9') digits += c;
        return digits.empty() ? -1 : std::stod(digits);
    }
    // The bonus scene's prize, once per bonus scene.
    void EveryFrame() override {
        if (ActiveScene() != "RuZiz_BonusGame") {
            hooked_ = false;
            return;
        }
        if (hooked_) return;
        auto* pay = engine_->FindComponent<RuZiz_BonusPayResultPlayer>("Canvas/BonusGame");
        if (!pay) return;
        hooked_ = true;
        pay->_OnWinPrize.AddListener([this](int64_t v) { prizes_.push_back(v); });
    }
    void SpinToTheEnd() {
        ended_ = 0;
        auto* check = engine_->FindComponent<CheckPrizeDataPlayer>("SlotFlow/CheckPrizeDataPlayer");
        ASSERT_NE(check, nullptr);
        check->OnResponse.AddListener([this](const auto&) { ++ended_; });
        ASSERT_TRUE(Tap("Canvas/" + std::string(scenes::kSlotTitleSpinButton)));
        ASSERT_TRUE(StepUntil([&] { return ended_ > 0 && ReelsStill() && SpinButtonShown(); }));
    }
    Json Ruziz() const { return glix::integration::Control("GET", "/__control/titles/ruziz?uid=" + uid_, Json()); }

    bool hooked_ = false;
    int ended_ = 0;
    int listened_ = 0;
    std::vector<int64_t> prizes_;
};

TEST_F(PicksRowsTest, RuZizWildColumnsThenAPickBonusPaidOnceAsTheStandInCredits) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9212", "RuZiz"));
    ASSERT_NE(engine_->Find("Canvas/HintLights/Top"), nullptr);
    ASSERT_NE(engine_->Find("Canvas/HintLights/Bottom"), nullptr);
    auto* listen = engine_->FindComponent<RuZiz_ReelListenWildPlayer>("SlotFlow/SpinPlayer");
    ASSERT_NE(listen, nullptr);
    auto* variants = engine_->FindComponent<RuZiz_RandomGiveWildPlayer>("Canvas/WildEffects");
    ASSERT_NE(variants, nullptr);
    listen->_OnStart.AddListener([this](const auto&) { ++listened_; });

    // the first spin: three whole wild columns, listened, each given a variant
    ASSERT_NO_FATAL_FAILURE(SpinToTheEnd());
    EXPECT_EQ(listened_, 1);
    EXPECT_EQ(variants->CurrentEffectIndex, 3);
    std::vector<Rank> window;
    for (auto* s : SlotsMachine::Instance()->SlotModule_GetWindowSymbols()) window.push_back(s->Rank());
    ASSERT_EQ(window.size(), 15u);
    for (size_t cell = 3; cell < 12; ++cell) EXPECT_EQ(window[cell], Rank::WildAll) << cell;
    ASSERT_TRUE(StepUntil([&] { return ShownBalance() == ServerCredit(); }));

    // the second spin wins the bonus
    const double before = ServerCredit();
    ASSERT_NO_FATAL_FAILURE(SpinToTheEnd());
    const Json spin = engine_->FindComponent<ServerSlotsMachineBackend>("Canvas/SlotsMachine")->APIResult();
    const double spinWin = spin["spinData"]["totalWin"].get<double>();
    const double bet = http_->Of(ServerSlotsMachineBackend::kPlayPath).back().body["bet"].get<double>();
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "RuZiz_BonusGame"; }));

    // picks until the stand-in ends the game; the board takes one pick at a time. After two picks the
    // player leaves and comes back: the board is rebuilt with those two items shown and closed.
    std::set<int> tapped;
    for (int pick = 0; pick < 12 && ActiveScene() == "RuZiz_BonusGame"; ++pick) {
        if (pick == 2) {
            ASSERT_TRUE(StepUntil([&] {
                auto* prompt = engine_->Find("Canvas/PickNow");
                return prompt && prompt->activeInHierarchy();
            }));
            engine_->LoadScene("Lobby");
            ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
            ASSERT_TRUE(StepUntil([&] { return engine_->Find(TilePath("9212")) != nullptr; }));
            ASSERT_TRUE(Tap(TilePath("9212")));
            ASSERT_TRUE(StepUntil([] { return ActiveScene() == "RuZiz_BonusGame"; }));
            ASSERT_TRUE(StepUntil([&] {
                auto* b = engine_->FindComponent<platform::Button>("Canvas/Items/Item1");
                return b && !b->enabled();
            }));
            EXPECT_FALSE(engine_->FindComponent<platform::Button>("Canvas/Items/Item0")->enabled());
            EXPECT_TRUE(engine_->FindComponent<platform::Button>("Canvas/Items/Item2")->enabled());
            auto* score = engine_->FindComponent<platform::Text>("Canvas/Items/Item0/Score");
            ASSERT_NE(score, nullptr);
            EXPECT_EQ(score->text(), std::to_string(static_cast<int64_t>(bet * 3)));  // id 3's score
        }
        ASSERT_TRUE(StepUntil([&] {
            auto* prompt = engine_->Find("Canvas/PickNow");
            return ActiveScene() != "RuZiz_BonusGame" || (prompt && prompt->activeInHierarchy()) || !prizes_.empty();
        }));
        if (ActiveScene() != "RuZiz_BonusGame" || !prizes_.empty()) break;
        int at = 0;
        while (tapped.count(at)) ++at;
        tapped.insert(at);
        ASSERT_TRUE(Tap("Canvas/Items/Item" + std::to_string(at)));
    }
    ASSERT_TRUE(StepUntil([&] { return !prizes_.empty(); }));
    const Json served = Ruziz();
    EXPECT_TRUE(served["bonus"].is_null());
    ASSERT_EQ(served["steps"].size(), 5u);
    const double booked = served["booked"].get<double>();
    EXPECT_EQ(booked, served["steps"][4]["total_win"].get<double>());
    // the items left show the bet times their magnification (the board's last stands for all of them)
    auto* last = engine_->FindComponent<platform::Text>("Canvas/Items/Item11/Score");
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->sceneObject()->activeInHierarchy());

    EXPECT_EQ(prizes_, (std::vector<int64_t>{static_cast<int64_t>(spinWin + booked)}));
    auto bg = http_->Of(ServerSlotsMachineBackend::kPlayPath);
    std::set<int> sent;
    for (const auto& r : bg)
        if (r.body.value("clientGameType", "") == "bg") sent.insert(r.body["selectItem"].get<int>());
    EXPECT_EQ(sent, tapped);
    EXPECT_EQ(ServerCredit(), before - bet + spinWin + booked);
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "RuZiz"; }));
    ASSERT_TRUE(StepUntil([&] { return ShownBalance() == ServerCredit(); }));
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

TEST_F(PicksRowsTest, VadovAdiziExpandsAReelThenPlaysTheChosenPicturePickToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9213", "VadovAdizi"));
    auto* expand = engine_->FindComponent<VadovAdizi_ExpandPlayer>("SlotFlow/SpinPlayer");
    ASSERT_NE(expand, nullptr);
    expand->_OnStart.AddListener([this](const auto&) { ++listened_; });
    ASSERT_NO_FATAL_FAILURE(SpinToTheEnd());
    EXPECT_EQ(listened_, 1);
    std::vector<Rank> window;
    for (auto* s : SlotsMachine::Instance()->SlotModule_GetWindowSymbols()) window.push_back(s->Rank());
    ASSERT_EQ(window.size(), 15u);
    for (size_t cell = 6; cell < 9; ++cell) EXPECT_EQ(window[cell], Rank::WildAll) << cell;
    ASSERT_TRUE(StepUntil([&] { return ShownBalance() == ServerCredit(); }));

    const double before = ServerCredit();
    ASSERT_NO_FATAL_FAILURE(SpinToTheEnd());
    const Json spin = engine_->FindComponent<ServerSlotsMachineBackend>("Canvas/SlotsMachine")->APIResult();
    const double spinWin = spin["spinData"]["totalWin"].get<double>();
    const double bet = http_->Of(ServerSlotsMachineBackend::kPlayPath).back().body["bet"].get<double>();
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "VadovAdizi_Select"; }));
    ASSERT_TRUE(StepUntil([&] { return engine_->Find("Canvas/Select/Game2") != nullptr; }));
    ASSERT_TRUE(Tap("Canvas/Select/Game2"));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "VadovAdizi_BonusGame"; }));

    for (int pick = 0; pick < 12 && ActiveScene() == "VadovAdizi_BonusGame"; ++pick) {
        if (pick == 2) {
            // the player leaves after two picks and comes back to the rebuilt board
            ASSERT_TRUE(StepUntil([&] {
                auto* prompt = engine_->Find("Canvas/PickNow");
                return prompt && prompt->activeInHierarchy();
            }));
            engine_->LoadScene("Lobby");
            ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby"; }));
            ASSERT_TRUE(StepUntil([&] { return engine_->Find(TilePath("9213")) != nullptr; }));
            ASSERT_TRUE(Tap(TilePath("9213")));
            ASSERT_TRUE(StepUntil([] { return ActiveScene() == "VadovAdizi_BonusGame"; }));
            ASSERT_TRUE(StepUntil([&] {
                auto* board = engine_->FindComponent<BonusChooseImagePlayer>("Canvas/PicturePick");
                return board && board->_usedIndex.size() == 2;
            }));
            EXPECT_EQ(engine_->FindComponent<BonusChooseImagePlayer>("Canvas/PicturePick")->_usedIndex,
                      (std::vector<int32_t>{0, 1}));
        }
        ASSERT_TRUE(StepUntil([&] {
            auto* prompt = engine_->Find("Canvas/PickNow");
            return ActiveScene() != "VadovAdizi_BonusGame" || (prompt && prompt->activeInHierarchy()) ||
                   Json(glix::integration::Control("GET", "/__control/titles/vadovadizi?uid=" + uid_, Json()))["bonus"]
                       .is_null();
        }));
        auto* prompt = engine_->Find("Canvas/PickNow");
        if (ActiveScene() != "VadovAdizi_BonusGame" || !prompt || !prompt->activeInHierarchy()) break;
        ASSERT_TRUE(Tap("Canvas/Items/Item" + std::to_string(pick)));
    }
    const Json served = glix::integration::Control("GET", "/__control/titles/vadovadizi?uid=" + uid_, Json());
    ASSERT_EQ(served["steps"].size(), 4u);
    const double booked = served["booked"].get<double>();
    EXPECT_EQ(booked, served["steps"][3]["sp"]["screen_score"].get<double>());
    std::set<int> games;
    for (const auto& r : http_->Of(ServerSlotsMachineBackend::kPlayPath))
        if (r.body.value("clientGameType", "") == "bg" && r.body.contains("selectType"))
            games.insert(r.body["selectType"].get<int>());
    EXPECT_EQ(games, std::set<int>{2});  // a reopened game sends none: the server keeps its game
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "VadovAdizi"; }));
    EXPECT_EQ(ServerCredit(), before - bet + spinWin + booked);
    ASSERT_TRUE(StepUntil([&] { return ShownBalance() == ServerCredit(); }));
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
}

}  // namespace
