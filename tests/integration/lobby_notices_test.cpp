// What the lobby tells the player, against the stand-in: another player's big win reaches the notice
// area's banner and the marquee; the announcement shows until it is read, and not again; the event
// strip's cheque is bought, collected and exchanged from its panel (and the tester builds' paths answer
// as its info); the strip's collection wears its theme's banner and its ticket game opens the game; a
// blind box is bought, and the event's push that came with the purchase applies only
// after the opening; a present sent from the present store lands once in the recipient's box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IntegrationSupport.h"
#include "TokenLobbyTest.h"
#include "foundation/core/UTC.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/Announcement.h"
#include "lobby/MarqueeProxy.h"
#include "lobby/NoticeProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/services/Purchases.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "services/realtime/ActionAllDataBaseProxy.h"
#include "store/BindBoxProxy.h"
#include "store/ChequeProxy.h"
#include "store/PresentStore.h"

namespace {

using glix::integration::Control;
using platform::Json;

class LobbyNoticesTest : public glix::integration::TokenLobbyTest {
  protected:
    std::string Texts() const override {
        return R"({"ok": "OK", "02000": "Welcome", "marqueeBigWin": "{0} won {1:N0} on {2}!"})";
    }
    void BeforeLobbyStarts() override {
        // the all-players topic of this test's own lobby, so that no other test hears its wins
        SharedInformationProxy::Instance()->RealtimeDbEndPoint(server().Url(""));
        PlayerProxy::Instance()->ActionAll(all_);
        Control("POST", "/__control/lobbyNotices/reset", {{"uid", uid_}});
        // the lobby asks for the announcement for a signed-in player
        PlayerProxy::Instance()->Id(uid_);
        Control("POST", "/__services/database", {{"path", all_ + "/c"}, {"value", R"({"type":"none"})"}});
        platform::services::PurchasesStandIn::Current().AddProduct("cheque.gold", "US$0.60", "USD", 60);
        platform::services::PurchasesStandIn::Current().AddProduct("bindbox.box", "US$0.90", "USD", 90);
    }
    void TearDown() override {
        NoticeProxy::ClearQueues();
        MarqueeProxy::ClearQueues();
        TokenLobbyTest::TearDown();
    }
    platform::SceneObject* Shown(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    bool Press(const std::string& path) {
        platform::SceneObject* o = Shown(path);
        auto* button = o ? o->GetComponent<platform::Button>() : nullptr;
        if (!button || !button->IsInteractable()) return false;
        button->onClick().Invoke();
        return true;
    }
    bool WaitShown(const std::string& path) {
        return StepUntil([&] { return Shown(path) != nullptr; });
    }
    Json Notices(const std::string& uid) { return Control("GET", "/__control/lobbyNotices?uid=" + uid, Json()); }
    const std::string all_ = glix::integration::OwnTestPath("it/", "/all");
};

TEST_F(LobbyNoticesTest, AnotherPlayersBigWinReachesTheBannerAndTheMarquee) {
    // the dispatcher listens once a later value listener of the same connection hears its value
    ASSERT_TRUE(StepUntil([&] { return ActionAllDataBaseProxy::IsExist(); }));
    engine_->Advance(1.0);
    const std::string banner = "LobbyCanvas/NoticeArea/bigWin(Clone)";
    std::string message;
    MarqueeText* line = nullptr;
    // a rewrite of the topic's child is what reaches the lobby: announced until it has
    ASSERT_TRUE(StepUntil([&] {
        if (!Shown(banner))
            Control("POST", "/__control/lobbyNotices/bigWin",
                    {{"uid", "neighbour"},
                     {"nickname", "<b>Neighbour</b>"},
                     {"gameId", "9001"},
                     {"room", 0},
                     {"bet", 1000},
                     {"win", 25000},
                     {"path", all_}});
        for (int i = 0; i < 10; ++i) engine_->Step();
        return Shown(banner) != nullptr;
    }));
    // the banner's show is its animation (3 s): its end takes the banner down
    auto* show = Shown(banner)->GetComponent<platform::Animator>();
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->GetCurrentAnimatorStateInfo(0).IsName("Play"));
    const double shownAt = platform::Time::time() - show->GetCurrentAnimatorStateInfo(0).normalizedTime * 3.0;
    double goneAt = -1;
    auto watch = [&] {
        if (goneAt < 0 && Shown(banner) == nullptr) goneAt = platform::Time::time();
    };
    auto* nickname = Shown(banner + "/Nickname")->GetComponent<platform::Text>();
    EXPECT_EQ(nickname->text(), "<b>Neighbour</b>");
    EXPECT_FALSE(nickname->supportRichText());
    EXPECT_EQ(Shown(banner + "/Score")->GetComponent<platform::Text>()->text(), "25,000");
    EXPECT_EQ(Shown(banner + "/WinType")->GetComponent<platform::Text>()->text(), "BIG WIN");
    // the marquee scrolls the win's line once the default text has made room
    ASSERT_TRUE(StepUntil([&] {
        engine_->Advance(0.5);
        watch();
        line = MarqueeProxy::IsExist() ? MarqueeProxy::Instance()->MarqueeTextObject() : nullptr;
        message = line ? line->sceneObject()->GetComponent<platform::Text>()->text() : "";
        return message.find("Neighbour") != std::string::npos;
    }));
    EXPECT_EQ(message, "<b>Neighbour</b> won 25,000 on 9001!");
    EXPECT_FALSE(line->sceneObject()->GetComponent<platform::Text>()->supportRichText());
    // the banner ends after its show
    ASSERT_TRUE(StepUntil([&] {
        engine_->Advance(0.5);
        watch();
        return goneAt >= 0;
    }));
    EXPECT_GT(goneAt - shownAt, 2.9);
    EXPECT_LT(goneAt - shownAt, 3.7);
}

// The marquee's other channels: the player's own big win runs on his own channel in its frame, a
// competition's attention notice of a colour in the urgent frame of that colour; each frame closes once
// its text has gone.
TEST_F(LobbyNoticesTest, TheOwnBigWinRunsOnTheOwnChannelAndAColouredAttentionInItsUrgentFrame) {
    ASSERT_TRUE(StepUntil([&] { return ActionAllDataBaseProxy::IsExist() && MarqueeProxy::IsExist(); }));
    engine_->Advance(1.0);
    struct Case {
        const char* name;
        std::string control;
        Json body;
        MarqueeText* (MarqueeProxy::*channel)() const;
        std::string frame;
        std::string line;
    };
    const std::string strip = "LobbyCanvas/Marquee/";
    const std::vector<Case> cases = {
        {"own big win",
         "/__control/lobbyNotices/bigWin",
         {{"uid", uid_}, {"nickname", "Me"}, {"gameId", "9001"}, {"bet", 1000}, {"win", 30000}, {"path", all_}},
         &MarqueeProxy::SelfMarqueeTextObject,
         strip + "SelfFrame",
         "Me won 30,000 on 9001!"},
        {"green attention",
         "/__control/lobbyNotices/attention",
         {{"colour", "green"}, {"message", "The cup starts now"}, {"path", all_}},
         &MarqueeProxy::UrgentMarqueeTextObject,
         strip + "AttentionGreen",
         "The cup starts now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string message;
        // a rewrite of the topic's child is what reaches the lobby: announced until it has
        int steps = 0;
        ASSERT_TRUE(StepUntil([&] {
            if (steps++ % 30 == 0) Control("POST", c.control, c.body);
            engine_->Advance(0.1);
            MarqueeText* line = (MarqueeProxy::Instance()->*c.channel)();
            message = line ? line->sceneObject()->GetComponent<platform::Text>()->text() : "";
            return message == c.line;
        })) << message;
        EXPECT_TRUE(Shown(c.frame));
        // not on the main strip
        MarqueeText* main = MarqueeProxy::Instance()->MarqueeTextObject();
        EXPECT_NE(main ? main->sceneObject()->GetComponent<platform::Text>()->text() : "", c.line);
        ASSERT_TRUE(StepUntil([&] {
            engine_->Advance(0.5);
            return !Shown(c.frame);
        }));
    }
}

TEST_F(LobbyNoticesTest, AnAnnouncementShowsUntilItIsRead) {
    const std::string close = "LobbyCanvas/AnnouncementControl/Body/CloseButton";
    ASSERT_TRUE(WaitShown(close));
    EXPECT_EQ(Shown("LobbyCanvas/AnnouncementControl/Body/Content")->GetComponent<platform::Text>()->text(),
              "The winter festival starts this week!");
    ASSERT_TRUE(Press(close));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/AnnouncementControl/Body") == nullptr; }));
    EXPECT_EQ(Notices(uid_)["announcementRead"], "notice-2026-12");
    // asked again, the read announcement stays closed
    auto* control = engine_->Find("LobbyCanvas/AnnouncementControl")->GetComponent<AnnouncementControl>();
    control->CheckAnnouncementOpen(false);
    for (int i = 0; i < 60; ++i) engine_->Step();
    ASSERT_TRUE(StepUntil([&] { return !control->_rpcRequest->IsCarryingRequest(); }));
    for (int i = 0; i < 10; ++i) engine_->Step();
    EXPECT_EQ(Shown("LobbyCanvas/AnnouncementControl/Body"), nullptr);
    EXPECT_EQ(control->PanelStatus(), PanelStatus::Close);
}

TEST_F(LobbyNoticesTest, AChequeIsBoughtCollectedAndExchanged) {
    ASSERT_TRUE(Press("LobbyCanvas/EventTab"));
    const std::string entrance = "LobbyCanvas/LobbyEventCtrl/Strip/chequelobby(Clone)";
    ASSERT_TRUE(WaitShown(entrance));
    EXPECT_TRUE(Shown("LobbyCanvas/LobbyEventCtrl/Strip/mainQuestlobby(Clone)"));
    ASSERT_TRUE(Press(entrance));
    ASSERT_TRUE(WaitShown("LobbyCanvas/ChequePanel/ProductButton"));
    EXPECT_EQ(Shown("LobbyCanvas/ChequePanel/Amount")->GetComponent<platform::Text>()->text(), ",,,5000");
    EXPECT_EQ(Shown("LobbyCanvas/ChequePanel/CollectButton"), nullptr);
    // the daily bonus's information: not shown before the purchase, its next day counted
    auto* bonusInfo = engine_->FindComponent<platform::Animator>("LobbyCanvas/ChequePanel/BonusInfo");
    ASSERT_NE(bonusInfo, nullptr);
    auto bonusState = [&](const char* state) {
        return StepUntil([&] { return bonusInfo->GetCurrentAnimatorStateInfo(0).IsName(state); });
    };
    EXPECT_TRUE(bonusState("NoShow"));
    EXPECT_EQ(Shown("LobbyCanvas/ChequePanel/BonusInfo/NextDay")->GetComponent<platform::Text>()->text(),
              "Next bonus in 1 day");
    ASSERT_TRUE(Press("LobbyCanvas/ChequePanel/ProductButton"));
    ASSERT_TRUE(WaitShown("LobbyCanvas/ChequePanel/CollectButton"));
    // bought: shown, updated and restarted for the next day
    EXPECT_TRUE(bonusState("Restart"));
    EXPECT_EQ(Shown("LobbyCanvas/ChequePanel/ProductButton"), nullptr);
    EXPECT_TRUE(Notices(uid_)["cheque"]["bought"].get<bool>());
    EXPECT_EQ(Shown("LobbyCanvas/ChequeLoading"), nullptr);

    PlayerProxy* player = PlayerProxy::Instance();
    const double gold = player->Gold();
    ASSERT_TRUE(Press("LobbyCanvas/ChequePanel/CollectButton"));
    ASSERT_TRUE(StepUntil([&] { return player->Gold() == gold + 5500; }));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/ChequePanel/CollectButton") == nullptr; }));
    // collected: no day left, the information closes
    EXPECT_TRUE(bonusState("Close"));
    const double diamonds = player->Ticket();
    ASSERT_TRUE(Press("LobbyCanvas/ChequePanel/ExchangeButton"));
    ASSERT_TRUE(StepUntil([&] { return player->Ticket() == diamonds + 10; }));
    EXPECT_EQ(player->Gold(), gold + 5500 - 1000);
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/ChequePanel/ExchangeButton") == nullptr; }));
    EXPECT_EQ(Shown("LobbyCanvas/ChequeLoading"), nullptr);
    Json cheque = Notices(uid_)["cheque"];
    EXPECT_TRUE(cheque["collected"].get<bool>());
    EXPECT_TRUE(cheque["exchanged"].get<bool>());

#ifdef GLIX_TESTER_TOOLS
    // the tester builds' paths: one more login day, and the cheque collectable again
    ChequeProxy* proxy = ChequeProxy::Instance();
    proxy->HackerDaily("cheque-gold");
    ASSERT_TRUE(StepUntil([&] { return proxy->ChequeProxyData().chequeInfo.login == 2; }));
    proxy->HackerCollectInfo("cheque-gold");
    ASSERT_TRUE(WaitShown("LobbyCanvas/ChequePanel/CollectButton"));
#endif
}

// The strip's collection entrance wears its theme's banner and counts its time down; its ticket game's
// entrance, named by the game, opens that game's scene.
TEST_F(LobbyNoticesTest, TheStripsCollectionWearsItsThemesBannerAndItsTicketGameOpensTheGame) {
    ASSERT_TRUE(Press("LobbyCanvas/EventTab"));
    const std::string strip = "LobbyCanvas/LobbyEventCtrl/Strip/";
    ASSERT_TRUE(WaitShown(strip + "collectionlobby(Clone)"));
    auto* banner = Shown(strip + "collectionlobby(Clone)")->GetComponent<platform::Image>();
    ASSERT_TRUE(banner->sprite());
    EXPECT_EQ(banner->sprite()->name(), "CollectionBannerSpring");
    EXPECT_NE(Shown(strip + "collectionlobby(Clone)/CountDown")->GetComponent<platform::Text>()->text(), "");
    ASSERT_TRUE(WaitShown(strip + "ticketGamelobby(Clone)"));
    EXPECT_EQ(Shown(strip + "ticketGamelobby(Clone)/Label")->GetComponent<platform::Text>()->text(), "Jack");
    ASSERT_TRUE(Press(strip + "ticketGamelobby(Clone)"));
    ASSERT_TRUE(StepUntil([] { return glix::integration::ActiveSceneName() == "JackAdventure"; }));
}

TEST_F(LobbyNoticesTest, ABlindBoxPushWaitsForTheOpening) {
    // the entrance from the pushes to all players: the event runs for a day
    ASSERT_TRUE(StepUntil([&] {
        const int64_t end = UTC::GetUtcTimeStamp(0) + 86400;
        Control("POST", "/__services/database",
                {{"path", all_ + "/c"},
                 {"value",
                  Json{{"type", "bindBox"}, {"data", {{"id", "bb-winter"}, {"bundle", "BindBox"}, {"endTime", end}}}}
                      .dump()}});
        for (int i = 0; i < 10; ++i) engine_->Step();
        return Shown("LobbyCanvas/BindBoxStatus") != nullptr;
    }));
    ASSERT_TRUE(Press("LobbyCanvas/BindBoxStatus"));
    ASSERT_TRUE(WaitShown("LobbyCanvas/BindBox/GiftLayout/Box4"));
    BindBoxProxy* proxy = BindBoxProxy::Instance();
    ASSERT_TRUE(StepUntil([&] { return proxy->IsSubscribed() && !proxy->IsLoading(); }));
    ASSERT_EQ(proxy->bindBoxDataStruct().list.size(), 4u);
    const int32_t before = proxy->bindBoxDataStruct().items.at(0).current;
    ASSERT_TRUE(Press("LobbyCanvas/BindBox/GiftLayout/Box3"));
    // the opening shows the third box's reward; the event's push that the purchase sent waits for it
    ASSERT_TRUE(WaitShown("LobbyCanvas/RewardPanel/CloseButton"));
    EXPECT_TRUE(proxy->IsInOpenBox);
    EXPECT_EQ(proxy->paytoshow, (Json{{"diamond", 5}}));
    ASSERT_TRUE(StepUntil([&] { return proxy->PendingPushes() > 0; }));
    for (int i = 0; i < 10; ++i) engine_->Step();
    EXPECT_EQ(proxy->bindBoxDataStruct().items.at(0).current, before);
    ASSERT_TRUE(Press("LobbyCanvas/RewardPanel/CloseButton"));
    ASSERT_TRUE(StepUntil([&] { return proxy->bindBoxDataStruct().items.at(0).current == before + 1; }));
    EXPECT_FALSE(proxy->IsInOpenBox);
}

TEST_F(LobbyNoticesTest, APresentSentLandsOnceInTheRecipientsBox) {
    const std::string recipient = glix::integration::OwnTestPath("", "-friend");
    Control("POST", "/__control/tokens", {{"uid", recipient}});
    auto held = [&] {
        const Json box = Notices(recipient)["presentBox"];
        for (const Json& item : box)
            if (item["presentId"] == "rose") return item["amount"].get<int64_t>();
        return int64_t{0};
    };
    const int64_t before = held();
    platform::SceneObject* store = engine_->Find("LobbyCanvas/PresentStore");
    auto* gate = store->GetComponent<PresentStoreDownloadCtrl>();
    gate->PresentStorePlayerData({recipient, "Friend"});
    gate->OpenSystem();
    const std::string row = "LobbyCanvas/PresentStore/List/PresentStoreRow(Clone)";
    ASSERT_TRUE(WaitShown(row + "/BuyButton"));
    EXPECT_EQ(Shown("LobbyCanvas/PresentStore/Nickname")->GetComponent<platform::Text>()->text(), "Friend");
    EXPECT_EQ(Shown(row + "/Left")->GetComponent<platform::Text>()->text(), "5 left");
    Control("POST", "/__control/game/balance", {{"uid", uid_}, {"gold", 100000}});
    PlayerProxy* player = PlayerProxy::Instance();
    ASSERT_TRUE(Press(row + "/BuyButton"));
    ASSERT_TRUE(WaitShown("LobbyCanvas/PresentStore/SentPrompt/SendButton"));
    ASSERT_TRUE(Press("LobbyCanvas/PresentStore/SentPrompt/SendButton"));
    ASSERT_TRUE(StepUntil([&] { return player->Gold() == 100000 - 1000; }));
    // the list comes back with the sending's answer: one fewer left to buy
    ASSERT_TRUE(StepUntil([&] {
        platform::SceneObject* left = Shown(row + "/Left");
        return left && left->GetComponent<platform::Text>()->text() == "4 left";
    }));
    for (int i = 0; i < 30; ++i) engine_->Step();
    EXPECT_EQ(held(), before + 1);
    EXPECT_EQ(Notices(uid_)["presentsSent"], 1);
}

}  // namespace
