// The lobby's collect rewards through the client against the stand-in: a treasure-map item collected
// once (the balance as the stand-in's) with the Lucky Pick's progress, a stamp category collected, a
// lottery bet kept by the server, an accumulated-value reward collected, and the play of the lobby's
// rewards.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "LobbyClientTest.h"
#include "app/ScriptPlayer.h"
#include "events/rewards/collect/KelvoLottery.h"
#include "events/rewards/collect/LuckyPick.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Time.h"
#include "platform/services/MobileAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {

using glix::integration::Control;
using glix::integration::DevServer;
using platform::Json;

class LobbyRewardsTest : public glix::integration::LobbyClientTest {
  protected:
    void SetUp() override {
        LobbyClientTest::SetUp();
        // the balances stay a new player's, so that the client's and the stand-in's can be compared
        BootToLobby(false);
        CloseAnnouncement();
    }
    void CloseAnnouncement() {
        const std::string close = "LobbyCanvas/AnnouncementControl/Body/CloseButton";
        if (StepUntil([&] { return Shown(close); }, std::chrono::seconds(30))) ASSERT_TRUE(Tap(close));
        ASSERT_TRUE(StepUntil([&] { return !Shown("LobbyCanvas/AnnouncementControl/Body"); }));
    }
    bool Shown(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        auto* t = o ? o->GetComponent<platform::Text>() : nullptr;
        return t ? t->text() : "(none)";
    }
    void TapWhenShown(const std::string& path) {
        ASSERT_TRUE(StepUntil([&] { return Shown(path); })) << path;
        ASSERT_TRUE(Tap(path)) << path;
    }
    void CloseRewardDisplay() { TapWhenShown("LobbyCanvas/RewardPanel/CloseButton"); }
    Json Log() { return Control("GET", "/__control/lobbyRewards?uid=" + uid_); }
    static double Gold() { return PlayerProxy::Instance()->Gold(); }
};

TEST_F(LobbyRewardsTest, AMapItemIsCollectedOnceAndFillsTheLuckyPicksProgress) {
    const double before = Log()["gold"].get<double>();
    ASSERT_TRUE(Tap("LobbyCanvas/TreasureMapButton"));
    TapWhenShown("LobbyCanvas/TreasureMapLayout/Item0/CollectButton");
    // a player without premium is offered the premium store first; after it the collect goes on
    TapWhenShown("LobbyCanvas/SimpleStore/PREMIUM/CloseButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/TreasureMapLayout/Item0/Collected"); }));
    // the map asked again: the server readied the next item
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/TreasureMapLayout/Item1/CollectButton"); }));
    EXPECT_FALSE(Shown("LobbyCanvas/TreasureMapLayout/Item0/CollectButton"));
    Json log = Log();
    EXPECT_EQ(log["mapCollects"].size(), 1u);
    EXPECT_EQ(log["gold"].get<double>(), before + 5000);
    EXPECT_EQ(Gold(), log["gold"].get<double>());
    EXPECT_EQ(TextAt("LobbyCanvas/TreasureMapLayout/Item0/ValueText"), "Gold 5,000");
    auto* strip = engine_->FindComponent<LuckyPickStatus>("LobbyCanvas/LuckyPickStatus");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->luckyPickInfoData().treasureTotalCount, 5);
    EXPECT_EQ(strip->luckyPickInfoData().treasureCompleteCount, 1);
    EXPECT_TRUE(strip->luckyPickInfoData().status);  // a new player's pick is open
    CloseRewardDisplay();
}

TEST_F(LobbyRewardsTest, AMapItemThatAsksForAVideoIsCollectedAfterTheAdsReward) {
    ASSERT_TRUE(Tap("LobbyCanvas/TreasureMapButton"));
    TapWhenShown("LobbyCanvas/TreasureMapLayout/Item0/CollectButton");
    TapWhenShown("LobbyCanvas/SimpleStore/PREMIUM/CloseButton");
    CloseRewardDisplay();
    const std::string item = "LobbyCanvas/TreasureMapLayout/Item1/";
    ASSERT_TRUE(StepUntil([&] { return Shown(item + "CollectButton"); }));
    EXPECT_TRUE(Shown(item + "AdMark"));
    EXPECT_FALSE(Shown("LobbyCanvas/TreasureMapLayout/Item0/AdMark"));
    auto& ads = platform::services::MobileAdsStandIn::Current();
    const int shows = ads.CountOf("Show");
    // an ad closed before its reward collects nothing and leaves the item for another try
    ads.Script("Show", platform::services::StandInReply::Cancel());
    ASSERT_TRUE(Tap(item + "CollectButton"));
    ASSERT_TRUE(StepUntil([&] { return ads.CountOf("Show") == shows + 1; }));
    for (int i = 0; i < 30; ++i) engine_->Step();
    EXPECT_EQ(Log()["mapCollects"].size(), 1u);
    EXPECT_TRUE(Shown(item + "CollectButton"));
    const double diamonds = Log()["diamond"].get<double>();
    ASSERT_TRUE(Tap(item + "CollectButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown(item + "Collected"); }));
    EXPECT_EQ(ads.CountOf("Show"), shows + 2);
    Json log = Log();
    EXPECT_EQ(log["mapCollects"].size(), 2u);
    EXPECT_EQ(log["diamond"].get<double>(), diamonds + 5);
    EXPECT_EQ(PlayerProxy::Instance()->Ticket(), log["diamond"].get<double>());
    CloseRewardDisplay();
}

TEST_F(LobbyRewardsTest, AFinishedStampCategoryIsCollectedAndTheAlbumComesBack) {
    ASSERT_TRUE(Tap("LobbyCanvas/StampAlbumButton"));
    // the page's strip of small stamps stands clear of the labels' collect buttons, the stamps' counts
    // on plates of their own
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/StampAlbumLayout/CategoryList/Label0/CollectButton"); }));
    EXPECT_EQ(glix::integration::LayoutUnread("Lobby", "StampAlbumLayout/"), "");
    TapWhenShown("LobbyCanvas/StampAlbumLayout/CategoryList/Label0/CollectButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/RewardPanel/CloseButton"); }));
    Json log = Log();
    ASSERT_EQ(log["stampCollects"].size(), 1u);
    EXPECT_EQ(log["album"]["categoryList"][0]["status"], 2);
    EXPECT_EQ(Gold(), log["gold"].get<double>());
    // the rebuilt album shows the category collected: no collect button any more
    ASSERT_TRUE(StepUntil([&] { return !Shown("LobbyCanvas/StampAlbumLayout/CategoryList/Label0/CollectButton"); }));
    CloseRewardDisplay();
}

TEST_F(LobbyRewardsTest, ThePropertyPanelsTextureButtonOpensTheStampAlbum) {
    ASSERT_TRUE(Tap("LobbyCanvas/PropertyTab"));
    const std::string texture = "LobbyCanvas/LobbyPropertyLayOutCtrl/Texture";
    ASSERT_TRUE(StepUntil([&] {
        platform::SceneObject* o = engine_->Find(texture);
        auto* b = o ? o->GetComponent<platform::Button>() : nullptr;
        return Shown(texture) && b && b->interactable();
    }));
    ASSERT_TRUE(Tap(texture));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/StampAlbumLayout/CategoryList/Label0"); }));
    EXPECT_FALSE(Shown("LobbyCanvas/LobbyPropertyLayOutCtrl"));
}

TEST_F(LobbyRewardsTest, ALotteryBetIsSentInOrderAndKeptByTheServer) {
    ASSERT_TRUE(Tap("LobbyCanvas/LotteryEntrance"));
    for (int n : {7, 3, 15, 1, 9}) TapWhenShown("LobbyCanvas/KelvoLotteryPanel/Number" + std::to_string(n));
    // a sixth number is locked out of a full bet
    ASSERT_TRUE(Tap("LobbyCanvas/KelvoLotteryPanel/Number2"));
    EXPECT_EQ(TextAt("LobbyCanvas/KelvoLotteryPanel/NumbersText"), "7 3 15 1 9");
    TapWhenShown("LobbyCanvas/KelvoLotteryPanel/AdButton");
    ASSERT_TRUE(StepUntil([&] { return TextAt("LobbyCanvas/KelvoLotteryPanel/BetsText") == "Bets placed: 1"; }));
    Json log = Log();
    ASSERT_EQ(log["bets"].size(), 1u);
    EXPECT_EQ(log["bets"][0]["bet"], Json::array({1, 3, 7, 9, 15}));
    EXPECT_EQ(TextAt("LobbyCanvas/KelvoLotteryPanel/LastBet/Number0"), "1");
    // the bought bet brings the reminder to connect the account that keeps it
    // (after the reminder of the arrival from the boot scene, when that one shows or waits its turn)
    const std::string hint = "LobbyCanvas/ConnectFacebookHint/Frame/";
    ASSERT_TRUE(StepUntil([&] { return Shown(hint + "BuyKelvoHint") || Shown(hint + "BootToLobbyHint"); }));
    if (Shown(hint + "BootToLobbyHint")) ASSERT_TRUE(Tap(hint + "CloseButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown(hint + "BuyKelvoHint"); }));
    // opened again, the draw's bets come from the server
    ASSERT_TRUE(Tap("LobbyCanvas/KelvoLotteryPanel/CloseButton"));
    ASSERT_TRUE(StepUntil([&] { return !Shown("LobbyCanvas/KelvoLotteryPanel"); }));
    ASSERT_TRUE(Tap("LobbyCanvas/LotteryEntrance"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/KelvoLotteryPanel"); }));
    EXPECT_EQ(TextAt("LobbyCanvas/KelvoLotteryPanel/BetsText"), "Bets placed: 1");
}

TEST_F(LobbyRewardsTest, TheLotterysHistoryAndPrizeScreensShowTheServersRows) {
    ASSERT_TRUE(Tap("LobbyCanvas/LotteryEntrance"));
    // the draw and its history are asked side by side at the opening: the bet screen shows the last draw
    ASSERT_TRUE(StepUntil([&] { return TextAt("LobbyCanvas/KelvoLotteryPanel/LastDraw/Ball0") == "2"; }));
    TapWhenShown("LobbyCanvas/KelvoLotteryPanel/HistoryButton");
    const std::string history = "LobbyCanvas/KelvoLotteryHistory/List/Content/";
    ASSERT_TRUE(StepUntil([&] { return Shown(history + "Row1"); }));
    EXPECT_EQ(TextAt(history + "Row0/Id"), "Draw 202612280001");
    std::string balls;
    for (int b = 0; b < 5; ++b) balls += TextAt(history + "Row0/Ball" + std::to_string(b)) + " ";
    EXPECT_EQ(balls, "2 5 9 13 18 ");
    EXPECT_EQ(TextAt(history + "Row0/TopNumber"), "Top 9");
    EXPECT_EQ(TextAt(history + "Row1/TopPrize"), "800,000");
    EXPECT_FALSE(Shown(history + "Row2"));
    EXPECT_FALSE(Shown("LobbyCanvas/KelvoLotteryHistory/Empty"));
    ASSERT_TRUE(Tap("LobbyCanvas/KelvoLotteryHistory/CloseButton"));

    TapWhenShown("LobbyCanvas/KelvoLotteryPanel/PrizesButton");
    const std::string prizes = "LobbyCanvas/KelvoLotteryPrizes/List/Content/";
    ASSERT_TRUE(StepUntil([&] { return Shown(prizes + "Row2"); }));
    struct Row {
        const char* rank;
        const char* gold;
        const char* extra;
    };
    const Row rows[] = {{"Prize 1", "1,000,000", "+ 50,000 gold + 1 premium days"},
                        {"Prize 2", "100,000", ""},
                        {"Prize 3", "10,000", ""}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const std::string row = prizes + "Row" + std::to_string(i) + "/";
        EXPECT_EQ(TextAt(row + "PrizeType"), rows[i].rank) << i;
        EXPECT_EQ(TextAt(row + "Gold"), rows[i].gold) << i;
        EXPECT_EQ(TextAt(row + "Event"), rows[i].extra) << i;
    }
    EXPECT_FALSE(Shown(prizes + "Row3"));
}

// A history longer than the screen: every draw of the answer has its row, the older ones scrolled to.
TEST_F(LobbyRewardsTest, TheLotterysHistoryScrollsToEveryDrawOfTheAnswer) {
    Control("POST", "/__control/lobbyRewards", {{"uid", uid_}, {"draws", 12}});
    auto answers = std::make_shared<int>(0);  // the proxy may hear an answer after the test's end
    KelvoLotteryProxy::Instance()->_OnHistoryCount.AddListener([answers](int32_t) { ++*answers; });
    ASSERT_TRUE(Tap("LobbyCanvas/LotteryEntrance"));
    TapWhenShown("LobbyCanvas/KelvoLotteryPanel/HistoryButton");
    const std::string history = "LobbyCanvas/KelvoLotteryHistory/List/Content/";
    // the entrance and the history button each ask for the draws: the second answer fills the list again
    ASSERT_TRUE(StepUntil([&] { return *answers == 2 && Shown(history + "Row7"); }));
    EXPECT_EQ(TextAt(history + "Row0/Id"), "Draw 202612280001");
    EXPECT_FALSE(Shown(history + "Row11"));  // below the screen: not there yet
    auto* scroll = engine_->FindComponent<platform::ScrollRect>("LobbyCanvas/KelvoLotteryHistory/List");
    ASSERT_NE(scroll, nullptr);
    scroll->setVerticalNormalizedPosition(0);  // to the bottom
    ASSERT_TRUE(StepUntil([&] { return Shown(history + "Row11"); }));
    EXPECT_EQ(TextAt(history + "Row11/Id"), "Draw 202612170001");
    EXPECT_EQ(TextAt(history + "Row11/TopPrize"), "890,000");
    std::string balls;
    for (int b = 0; b < 5; ++b) balls += TextAt(history + "Row11/Ball" + std::to_string(b)) + " ";
    EXPECT_EQ(balls, "3 6 9 16 19 ");
    scroll->setVerticalNormalizedPosition(1);  // and back to the newest
    ASSERT_TRUE(StepUntil([&] { return Shown(history + "Row0"); }));
    EXPECT_EQ(TextAt(history + "Row0/Id"), "Draw 202612280001");
}

TEST_F(LobbyRewardsTest, AnAccumulatedRewardIsCollectedAndTheRedDotGoes) {
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/AccumulatValueButton/RedDot"); }));
    ASSERT_TRUE(Tap("LobbyCanvas/AccumulatValueButton"));
    TapWhenShown("LobbyCanvas/AccumulatValueList/Activities/Activity0");
    TapWhenShown("LobbyCanvas/AccumulatValueActivity/SmallBar/Reward0/CollectButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/AccumulatValueActivity/SmallBar/Reward0/Done"); }));
    Json log = Log();
    ASSERT_EQ(log["accumulateCollects"].size(), 1u);
    EXPECT_EQ(log["accumulateCollects"][0], (Json{{"eventId", "acc1"}, {"rewardId", "acc_r1"}}));
    EXPECT_EQ(Gold(), log["gold"].get<double>());
    // the next reward is beyond the player's value: nothing is left to collect
    EXPECT_FALSE(Shown("LobbyCanvas/AccumulatValueButton/RedDot"));
    EXPECT_FALSE(Shown("LobbyCanvas/AccumulatValueActivity/SmallBar/Reward1/CollectButton"));
}

TEST_F(LobbyRewardsTest, ThePlayOfTheLobbysRewardsRuns) {
    std::ifstream file(std::string(DevServer::SourceDir()) + "/scripts/plays/lobby-rewards.play");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t from = text.find("tap LobbyCanvas/TreasureMapButton");
    ASSERT_NE(from, std::string::npos);
    ScriptPlayer play;
    std::string error;
    ASSERT_TRUE(play.Load(text.substr(from), error)) << error;
    ASSERT_TRUE(
        StepUntil([&] { return !play.Step(platform::Time::realtimeSinceStartup()); }, std::chrono::seconds(120)));
    EXPECT_FALSE(play.failed()) << play.failure();
    Json log = Log();
    EXPECT_EQ(log["picks"].size(), 1u);
    EXPECT_EQ(log["changes"].size(), 1u);
    EXPECT_EQ(log["bets"].size(), 1u);
    EXPECT_EQ(Gold(), log["gold"].get<double>());
}

}  // namespace
