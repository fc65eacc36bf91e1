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
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/services/MobileAds.h"
#include "platform/services/Purchases.h"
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

// The board event's reward map opens from the board list on the map's screen: the board's own map, asked
// and collected through the board's paths.
TEST_F(LobbyRewardsTest, TheBoardEventsRewardMapOpensFromTheBoardListAndCollectsThroughTheBoardsPaths) {
    const double before = Log()["gold"].get<double>();
    TapWhenShown("LobbyCanvas/MonopolyButton");
    TapWhenShown("LobbyCanvas/MonopolyEntrance/MapButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/TreasureMapLayout/Item0/CollectButton"); }));
    EXPECT_FALSE(Shown("LobbyCanvas/MonopolyEntrance"));
    EXPECT_EQ(TextAt("LobbyCanvas/TreasureMapLayout/MapText"), "Map 1");  // the board's map, not the gold one
    ASSERT_TRUE(Tap("LobbyCanvas/TreasureMapLayout/Item0/CollectButton"));
    TapWhenShown("LobbyCanvas/SimpleStore/PREMIUM/CloseButton");
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/TreasureMapLayout/Item0/Collected"); }));
    // the board's map asked again: its next item is ready
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/TreasureMapLayout/Item1/CollectButton"); }));
    EXPECT_EQ(TextAt("LobbyCanvas/TreasureMapLayout/MapText"), "Map 1");
    Json log = Log();
    ASSERT_EQ(log["mapCollects"].size(), 1u);
    EXPECT_EQ(log["mapCollects"][0]["kind"], "monopoly");
    EXPECT_EQ(log["gold"].get<double>(), before + 5000);
    EXPECT_EQ(Gold(), log["gold"].get<double>());
    CloseRewardDisplay();
    // the lobby's own map is still the gold one, untouched
    ASSERT_TRUE(Tap("LobbyCanvas/TreasureMapLayout/CloseButton"));
    ASSERT_TRUE(Tap("LobbyCanvas/TreasureMapButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/TreasureMapLayout/Item0/CollectButton"); }));
    EXPECT_EQ(TextAt("LobbyCanvas/TreasureMapLayout/MapText"), "Map 0");
}

TEST_F(LobbyRewardsTest, ALuckyPickTurnsItsCardsDoublesUpAtTheirAnimationsEndSellsAPickAndAsksBeforeClosing) {
    platform::services::PurchasesStandIn::Current().AddProduct("com.rozirerazu.zqv20.199luckytake.c1", "US$1.99",
                                                               "USD", 1.99);
    auto animator = [&](const std::string& path) { return engine_->FindComponent<platform::Animator>(path); };
    auto in = [&](const std::string& path, const char* state) {
        auto* a = animator(path);
        return a && a->GetCurrentAnimatorStateInfo(0).IsName(state);
    };
    // a new player's pick is open: the strip's finished slots clear as the pick opens
    ASSERT_TRUE(StepUntil([&] {
        auto* strip = engine_->FindComponent<platform::Button>("LobbyCanvas/LuckyPickStatus");
        return strip && strip->interactable();
    }));
    ASSERT_TRUE(Tap("LobbyCanvas/LuckyPickStatus"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/LuckyPickPanel/Card1"); }));
    ASSERT_TRUE(StepUntil([&] { return in("LobbyCanvas/LuckyPickStatus", "Clear"); }));
    // the code and the store's price that names its currency already: the currency shown once
    EXPECT_EQ(TextAt("LobbyCanvas/LuckyPickPanel/PriceText"), "US$1.99");

    // dealt face down: no card's reward reads before the pick
    EXPECT_EQ(glix::integration::LayoutUnread("Lobby", "LobbyCanvas/LuckyPickPanel/"), "");

    // the touched card turns over the row's hit, the others show what they held
    ASSERT_TRUE(Tap("LobbyCanvas/LuckyPickPanel/Card1"));
    ASSERT_TRUE(StepUntil([&] { return in("LobbyCanvas/LuckyPickPanel/Card1", "Select"); }));
    EXPECT_TRUE(in("LobbyCanvas/LuckyPickPanel/Card0", "NoSelect"));
    EXPECT_TRUE(in("LobbyCanvas/LuckyPickPanel/Card2", "NoSelect"));
    // a second touch turns nothing (the reward display stands over the cards: the touch comes to the card)
    engine_->FindComponent<LuckyPickReward>("LobbyCanvas/LuckyPickPanel/Card0")->ChooseThis();
    engine_->Step();
    EXPECT_FALSE(in("LobbyCanvas/LuckyPickPanel/Card0", "Select"));
    // the reward display closed, the ladder climbs once every card's double-up animation has ended
    const std::string bonusBefore = TextAt("LobbyCanvas/LuckyPickPanel/BonusText");
    CloseRewardDisplay();
    ASSERT_TRUE(StepUntil([&] { return in("LobbyCanvas/LuckyPickPanel/Card1", "Close"); }));
    const double start = platform::Time::time();
    ASSERT_TRUE(StepUntil([&] { return TextAt("LobbyCanvas/LuckyPickPanel/BonusText") != bonusBefore; }));
    EXPECT_GE(platform::Time::time() - start, 0.6);
    EXPECT_LE(platform::Time::time() - start, 2.0);  // at the animations' end, not at the wait's limit
    EXPECT_EQ(TextAt("LobbyCanvas/LuckyPickPanel/BonusText").rfind("Bonus card", 0), 0u);

    // a bought pick shows its own reward
    const double gold = Log()["gold"].get<double>();
    ASSERT_TRUE(Tap("LobbyCanvas/LuckyPickPanel/BuyButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/RewardPanel/CloseButton"); }));
    ASSERT_TRUE(StepUntil([&] { return Gold() == gold + 30000; }));
    CloseRewardDisplay();

    // the close asks first: no keeps the pick, yes closes it
    ASSERT_TRUE(Tap("LobbyCanvas/LuckyPickPanel/CloseButton"));
    TapWhenShown("LoadingCanvas/Confirm(Clone)/CancelButton");
    for (int i = 0; i < 5; ++i) engine_->Step();
    EXPECT_TRUE(Shown("LobbyCanvas/LuckyPickPanel"));
    ASSERT_TRUE(Tap("LobbyCanvas/LuckyPickPanel/CloseButton"));
    TapWhenShown("LoadingCanvas/Confirm(Clone)/ConfirmButton");
    ASSERT_TRUE(StepUntil([&] { return !Shown("LobbyCanvas/LuckyPickPanel"); }));
}

TEST_F(LobbyRewardsTest, TheRevivalOffersMapCollectsThroughTheAdListAndItsFinalItemsShowEndsTheMap) {
    // the offer is on, its map's last item ready
    Control("POST", "/__control/reBirth", {{"uid", uid_}, {"on", true}, {"collected", 4}});
    ASSERT_TRUE(Tap("LobbyCanvas/ReBirthButton"));
    const std::string item = "LobbyCanvas/TreasureMapLayout/Item4/";
    TapWhenShown(item + "CollectButton");
    ASSERT_TRUE(StepUntil([&] { return Shown(item + "Collected"); }));
    Json log = Log();
    ASSERT_EQ(log["mapCollects"].size(), 1u);
    EXPECT_EQ(log["mapCollects"][0]["kind"], "revival");
    // the final item's collect plays; at its end the whole map is done
    auto* look = engine_->FindComponent<platform::Animator>("LobbyCanvas/TreasureMapLayout/Item4");
    ASSERT_TRUE(StepUntil([&] { return look->GetCurrentAnimatorStateInfo(0).IsName("Collect"); }));
    EXPECT_FALSE(Shown("LobbyCanvas/TreasureMapLayout/CollectAllText"));
    const double start = platform::Time::time();
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/TreasureMapLayout/CollectAllText"); }));
    EXPECT_GE(platform::Time::time() - start, 0.5);
    auto* map = engine_->FindComponent<platform::Animator>("LobbyCanvas/TreasureMapLayout");
    EXPECT_TRUE(StepUntil([&] { return map->GetCurrentAnimatorStateInfo(0).IsName("CollectAll"); }));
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

TEST_F(LobbyRewardsTest, TheLastAccumulatedRewardEndsTheActivity) {
    Control("POST", "/__control/lobbyRewards", {{"uid", uid_}, {"value", 1000}});
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/AccumulatValueButton/RedDot"); }));
    ASSERT_TRUE(Tap("LobbyCanvas/AccumulatValueButton"));
    TapWhenShown("LobbyCanvas/AccumulatValueList/Activities/Activity0");
    const std::string detail = "LobbyCanvas/AccumulatValueActivity/";
    // the collect button of a reward shown on a bar (the bars' rewards are laid out anew after each collect)
    auto collectable = [&](const char* bar) -> std::string {
        platform::SceneObject* o = engine_->Find(detail + bar);
        for (int i = 0; o && i < o->childCount(); ++i) {
            const std::string path = detail + bar + "/" + o->child(i)->name() + "/CollectButton";
            if (Shown(path)) return path;
        }
        return "";
    };
    for (int collected = 1; collected <= 2; ++collected) {
        std::string button;
        ASSERT_TRUE(StepUntil([&] { return !(button = collectable("SmallBar")).empty(); })) << collected;
        ASSERT_TRUE(Tap(button));
        ASSERT_TRUE(StepUntil([&] { return Log()["accumulateCollects"].size() == static_cast<size_t>(collected); }));
        for (int i = 0; i < 10; ++i) engine_->Step();
        if (Shown("LobbyCanvas/RewardPanel/CloseButton")) CloseRewardDisplay();
        EXPECT_TRUE(Shown("LobbyCanvas/AccumulatValueActivity"));
        EXPECT_FALSE(Shown(detail + "FinalText"));
    }
    // the big reward is the last: the activity is over and its detail closes
    std::string big;
    ASSERT_TRUE(StepUntil([&] { return !(big = collectable("BigBar")).empty(); }));
    ASSERT_TRUE(Tap(big));
    ASSERT_TRUE(StepUntil([&] { return Log()["accumulateCollects"].size() == 3u; }));
    EXPECT_EQ(Log()["accumulateCollects"][2]["rewardId"], "acc_r3") << Log()["accumulateCollects"].dump();
    ASSERT_TRUE(StepUntil([&] { return !Shown("LobbyCanvas/AccumulatValueActivity"); }, std::chrono::seconds(10)));
    auto* final = engine_->Find(detail + "FinalText");
    ASSERT_NE(final, nullptr);
    EXPECT_TRUE(final->activeSelf());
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
