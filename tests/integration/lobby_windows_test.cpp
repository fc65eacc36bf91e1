// The lobby's windows against the stand-in: two players chat (the other's line as a row and in the
// preview, the own line as a row only, the sender's profile, the blocked sender's cover), the
// championship's ranking rows with the own row found by uid and a row's profile, an achievement (and its
// badge) and the older mail box's gift each collected once with the server's balances, the mail window's
// rows and detail view collected once, its gate's tabs (the mail tab with its free-spin strip, the
// presents tab's present box) and the bingo mail's go to the bingo card, the free-spin box's pages, and a
// spin's activity page.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "LobbyClientTest.h"
#include "app/ScriptPlayer.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/LobbyServices.h"
#include "scenes/LobbyWindowsScene.h"
#include "scenes/SampleMainGameScene.h"
#include "services/FirebaseAnalyticsManager.h"
#include "social/achievement/AchievementProxy.h"
#include "social/championship/ChampionshipPanels.h"
#include "social/chat/ChatRoomPanels.h"
#include "social/friends/FriendBlackProxy.h"
#include "social/mail/MailChest.h"
#include "social/mail/MailPanels.h"

namespace {

using platform::Json;

constexpr const char* kLobbyWindowsChatPage = "LobbyCanvas/CommunityPanel/ChatRoomPage";

class LobbyWindowsTest : public glix::integration::LobbyClientTest {
  protected:
    // A request of a player's session, sent past the client.
    static void PostAs(const std::string& uid, const std::string& path, const Json& body) {
        const Json session = glix::integration::Control("POST", "/__control/tokens", Json{{"uid", uid}});
        auto request = platform::HttpRequest::Post(glix::integration::DevServer::Get().Url(path),
                                                   Json::to_msgpack(Json(body.dump())));
        request->SetRequestHeader("Authorization", "Bearer " + session.value("glixToken", ""));
        ASSERT_TRUE(glix::integration::SendAndAwait(*request));
    }
    // A lobby line of another player.
    void SayAs(const std::string& uid, const std::string& text) {
        PostAs(uid, "/api/chat/send",
               Json{{"uid", nullptr}, {"class1", "0"}, {"topicId", "en"}, {"message", text}, {"type", "0"}});
    }
    // How many analytics events of that name the client has sent, and the last one's parameters.
    static size_t SentCount(const std::string& name) {
        size_t n = 0;
        for (const auto& e : FirebaseAnalyticsManager::SentEvents()) n += e.name == name ? 1 : 0;
        return n;
    }
    static std::vector<std::pair<std::string, std::string>> LastSent(const std::string& name) {
        const auto& sent = FirebaseAnalyticsManager::SentEvents();
        for (auto e = sent.rbegin(); e != sent.rend(); ++e)
            if (e->name == name) return e->parameters;
        return {};
    }
    // The guest is kept between runs: its mail and free-spin boxes start again as a new player's.
    void ResetBoxes() { glix::integration::Control("POST", "/__control/box/reset", Json{{"uid", uid_}}); }
    bool Shown(const std::string& path) {
        platform::SceneObject* o = engine_->Find(path);
        return o && o->activeInHierarchy();
    }
    void TapShown(const std::string& path) {
        ASSERT_TRUE(StepUntil([&] { return Shown(path); }, std::chrono::seconds(30))) << path;
        ASSERT_TRUE(Tap(path)) << path;
    }
    // The chat rows on the page whose message is `text`.
    std::vector<ChatRoomMessage*> RowsSaying(const std::string& text) {
        std::vector<ChatRoomMessage*> out;
        if (auto* page = engine_->Find(kLobbyWindowsChatPage))
            for (auto* row : page->GetComponentsInChildren<ChatRoomMessage>(true))
                if (row->sceneObject()->activeSelf() && row->chatRoomData().message == text) out.push_back(row);
        return out;
    }
    std::string Preview() {
        std::string all;
        if (auto* preview = engine_->Find(std::string("LobbyCanvas/") + scenes::kChatRoomLite))
            for (auto* t : preview->GetComponentsInChildren<platform::Text>(false)) all += t->text() + "\n";
        return all;
    }
};

TEST_F(LobbyWindowsTest, TwoPlayersChatAndABlockedSendersLineIsCovered) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/CommunityButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown(std::string(kLobbyWindowsChatPage) + "/Input"); }));
    const std::string other = glix::integration::OwnTestPath("windows-", "-other");
    const std::string theirs = "hello from " + other;
    ASSERT_NO_FATAL_FAILURE(SayAs(other, theirs));
    ASSERT_TRUE(StepUntil([&] { return RowsSaying(theirs).size() == 1; }));
    ASSERT_TRUE(StepUntil([&] { return Preview().find(theirs) != std::string::npos; })) << Preview();

    // the own line: a row, but never in the preview; a listed word is sent as a star
    engine_->FindComponent<platform::InputField>(std::string(kLobbyWindowsChatPage) + "/Input")
        ->setText("no SCAM here");
    FirebaseAnalyticsManager::ClearSentEvents();
    ASSERT_TRUE(Tap(std::string(kLobbyWindowsChatPage) + "/SendButton"));
    ASSERT_TRUE(StepUntil([&] { return RowsSaying("no * here").size() == 1; }));
    // a sent line is reported once as a profile interaction
    EXPECT_EQ(SentCount("profile_interact"), 1u);
    EXPECT_EQ(LastSent("profile_interact"),
              (std::vector<std::pair<std::string, std::string>>{{"action_type", "chat"}}));
    EXPECT_EQ(Preview().find("no * here"), std::string::npos);

    // the sender's name opens the sender's profile
    ChatRoomMessage* row = RowsSaying(theirs).front();
    row->sceneObject()
        ->transform()
        ->Find("ProfileButton")
        ->sceneObject()
        ->GetComponent<platform::Button>()
        ->onClick()
        .Invoke();
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/OtherProfilePanel"); }));
    ASSERT_FALSE(http_->Of("/api/player/info").empty());
    EXPECT_NE(http_->Of("/api/player/info").back().url.find(other), std::string::npos);
    ASSERT_TRUE(Tap("LobbyCanvas/OtherProfilePanel/CloseButton"));

    // the other player is blocked: the row already on screen gets its cover
    platform::SceneObject* cover = row->sceneObject()->transform()->Find("Cover")->sceneObject();
    EXPECT_FALSE(cover->activeSelf());
    FriendBlackProxy::Instance()->AddBlackList(other);
    EXPECT_TRUE(cover->activeSelf());
}

TEST_F(LobbyWindowsTest, TheChampionshipsRowsShowTheRankingAndTheOwnRowByUid) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    // the lobby's music sounds until the championship's page opens, and plays on once it closes
    auto* music = engine_->FindComponent<platform::AudioSource>(std::string(scenes::kLobbyServices) +
                                                                "/BackGroundMusicController/LobbyMusic");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->isPlaying());  // how loud follows the player's music switch
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/ChampionshipButton"));
    const std::string ranks = "LobbyCanvas/ChampionshipLayout/Ranks";
    ASSERT_TRUE(StepUntil([&] { return Shown(ranks + "/List/Content/Row0"); }));
    EXPECT_TRUE(music->isPaused());
    auto* first = engine_->FindComponent<platform::Text>(ranks + "/List/Content/Row0/PlayerButton/Nickname");
    EXPECT_EQ(first->text(), "Rival 1");
    auto* own = engine_->FindComponent<platform::Text>("LobbyCanvas/ChampionshipLayout/OwnRow/Own");
    EXPECT_EQ(own->text(), "0/30");  // the own row: its spins toward the threshold
    auto* own2 = engine_->FindComponent<ChampionshipPlayerElement>("LobbyCanvas/ChampionshipLayout/OwnRow");
    EXPECT_TRUE(own2->IsMyself());
    // a row's player opens that player's profile
    ASSERT_TRUE(Tap(ranks + "/List/Content/Row0/PlayerButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/OtherProfilePanel"); }));
    EXPECT_NE(http_->Of("/api/player/info").back().url.find("rival-1"), std::string::npos);
    ASSERT_TRUE(Tap("LobbyCanvas/OtherProfilePanel/CloseButton"));
    EXPECT_TRUE(music->isPaused());
    // the team championship opens on the main page with its teams
    ASSERT_TRUE(Tap("LobbyCanvas/ChampionshipLayout/TeamButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/ChampionshipLayout/TeamPage"); }));
    EXPECT_EQ(engine_->FindComponent<platform::Text>("LobbyCanvas/ChampionshipLayout/Slogan")->text(), "Team Cup");
    EXPECT_EQ(engine_->FindComponent<platform::Text>("LobbyCanvas/ChampionshipLayout/TeamPage/Team0")->text(), "Red");
    ASSERT_TRUE(Tap("LobbyCanvas/ChampionshipLayout/TeamPage/CloseTeams"));
    ASSERT_TRUE(Tap("LobbyCanvas/ChampionshipLayout/CloseButton"));
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(LobbyWindowsTest, AnAchievementAndAnOlderGiftAreCollectedOnceWithTheServersBalances) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    // the button's badge while an achievement waits, gone once it is collected
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/AchievementButton/Badge"); }));
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/AchievementButton"));
    const std::string collect = "LobbyCanvas/AchievementPanel/Rows/SampleItem_Achievement_A001_001/CollectButton";
    ASSERT_NO_FATAL_FAILURE(TapShown(collect));
    ASSERT_TRUE(StepUntil([&] { return !Shown(collect) && PlayerProxy::Instance()->Gold() == 103000.0; }));
    EXPECT_FALSE(Shown("LobbyCanvas/AchievementButton/Badge"));
    // a second collect of the same achievement pays nothing
    const size_t sent = http_->Of("/api/achievement/collect").size();
    AchievementProxy::Instance()->CollectReward("A001_001");
    ASSERT_TRUE(StepUntil([&] { return http_->Of("/api/achievement/collect").size() == sent + 1; }));
    engine_->Step(10);
    ASSERT_TRUE(Tap("LobbyCanvas/AchievementPanel/CloseButton"));

    // the tracked achievement: reported when the list shows it ready, and when it is collected
    ASSERT_NO_FATAL_FAILURE(PostAs(uid_, "/api/standin/achievement/ready", Json{{"taskId", "A064_007"}}));
    FirebaseAnalyticsManager::ClearSentEvents();
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/AchievementButton"));
    const std::string tracked = "LobbyCanvas/AchievementPanel/Rows/SampleItem_Achievement_A064_007/CollectButton";
    ASSERT_TRUE(StepUntil([&] { return Shown(tracked); }));
    EXPECT_EQ(SentCount(scenes::kAchievementShownEvent), 1u);
    EXPECT_EQ(SentCount(scenes::kAchievementCollectedEvent), 0u);
    ASSERT_TRUE(Tap(tracked));
    ASSERT_TRUE(StepUntil([&] { return SentCount(scenes::kAchievementCollectedEvent) == 1; }));
    EXPECT_EQ(LastSent(scenes::kAchievementCollectedEvent),
              (std::vector<std::pair<std::string, std::string>>{{"achievement_id", "A064_007"}}));
    EXPECT_EQ(SentCount(scenes::kAchievementShownEvent), 1u);  // the list after the collect no longer has it ready
    ASSERT_TRUE(Tap("LobbyCanvas/AchievementPanel/CloseButton"));

    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/MailBoxButton"));
    const std::string list = "LobbyCanvas/MailMainUI/OutsideBoard/BoxListPanel/Mask/BGPanel";
    ASSERT_TRUE(StepUntil([&] { return Shown(list + "/MailSample_mail-gift-1/Button"); }));
    // the pinned gift is first, then the banner (newer) before the announcement
    auto* rows = engine_->Find(list);
    ASSERT_EQ(rows->childCount(), 3);
    EXPECT_EQ(rows->child(0)->name(), "MailSample_mail-gift-1");
    EXPECT_EQ(rows->child(1)->name(), "BannerSample_banner-1");
    // laid out as the rows were filled: each under the one before
    auto y = [&](int i) { return platform::EnsureRectTransform(*rows->child(i))->anchoredPosition().y; };
    EXPECT_GT(y(0), y(1));
    EXPECT_GT(y(1), y(2));
    const double ticket = PlayerProxy::Instance()->Ticket();
    ASSERT_TRUE(Tap(list + "/MailSample_mail-gift-1/Button"));
    ASSERT_TRUE(StepUntil([&] { return !Shown(list + "/MailSample_mail-gift-1"); }));
    EXPECT_EQ(PlayerProxy::Instance()->Chip(), 5000.0 + 2500);
    EXPECT_EQ(PlayerProxy::Instance()->Ticket(), ticket + 3);
    // asked again, the box no longer holds the gift
    ASSERT_TRUE(Tap("LobbyCanvas/MailMainUI/CloseButton"));
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/MailBoxButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown(list + "/BannerSample_banner-1"); }));
    EXPECT_FALSE(engine_->Find(list + "/MailSample_mail-gift-1"));
}

TEST_F(LobbyWindowsTest, ASpinsActivityOpensItsPage) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(EnterByTile("9001", std::string(scenes::kSampleMainGame)));
    ASSERT_NO_FATAL_FAILURE(CloseLastSpinNotice());
    ASSERT_NO_FATAL_FAILURE(SpinAndSettle());
    const std::string button = "Canvas/GameActivity/RightContent/act-spin";
    ASSERT_NO_FATAL_FAILURE(TapShown(button));
    ASSERT_TRUE(StepUntil([&] { return Shown("Canvas/GameActivityDetail"); }));
    ASSERT_TRUE(StepUntil([&] {
        auto* title = engine_->FindComponent<platform::Text>("Canvas/GameActivityDetail/Title");
        return title && title->text() == "Spin race";
    }));
    auto* bar = engine_->FindComponent<platform::Text>("Canvas/GameActivityDetail/Bar0/Value");
    EXPECT_EQ(bar->text(), "Goal 1,000/10,000");
    auto* info = engine_->FindComponent<platform::Text>("Canvas/GameActivityDetail/Info");
    EXPECT_EQ(info->text(), "Spin the sample game\nto climb the race");
}

TEST_F(LobbyWindowsTest, TheMailWindowsRowsAndDetailCollectOnceWithTheServersBalances) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ResetBoxes();
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/MailButton"));
    // the pinned news first, then the newest
    const std::string rows = "LobbyCanvas/MailPanel/Rows/";
    ASSERT_TRUE(StepUntil([&] { return Shown(rows + "Mail1/Mail01/CollectButton"); }));
    EXPECT_EQ(engine_->FindComponent<platform::Text>(rows + "Mail0/Mail01/OpenButton/Title")->text(), "News");
    EXPECT_TRUE(Shown(rows + "Mail0/Mail01/ViewButton"));
    EXPECT_TRUE(engine_->Find(rows + "Mail0")->GetComponent<MailItem>());
    EXPECT_TRUE(Shown(rows + "Mail2/Mail01/OpenBoxButton"));  // the treasure box's collect
    EXPECT_FALSE(Shown(rows + "Mail2/Mail01/CollectButton"));
    EXPECT_EQ(engine_->FindComponent<platform::Text>(rows + "Mail1/Mail01/OpenButton/Amounts")->text(),
              "Gold 1,000, Diamonds 2");

    // nothing of the mail window is half covered, by the chest or the detail
    auto unread = [] { return glix::integration::LayoutUnread("Lobby", "LobbyCanvas/MailPanel/"); };
    const double gold = PlayerProxy::Instance()->Gold(), diamonds = PlayerProxy::Instance()->Ticket();
    ASSERT_TRUE(Tap(rows + "Mail1/Mail01/CollectButton"));
    ASSERT_TRUE(
        StepUntil([&] { return Shown("LobbyCanvas/MailPanel/Chest") && Shown(rows + "Mail1/Mail01/DeleteButton"); }));
    EXPECT_EQ(engine_->FindComponent<platform::Text>("LobbyCanvas/MailPanel/Chest/Title")->text(), "Welcome back");
    EXPECT_EQ(unread(), "");
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), gold + 1000);
    EXPECT_EQ(PlayerProxy::Instance()->Ticket(), diamonds + 2);
    EXPECT_FALSE(Shown(rows + "Mail1/Mail01/CollectButton"));
    ASSERT_TRUE(Tap("LobbyCanvas/MailPanel/Chest/ChestClose"));
    // asked again, the server pays nothing
    const size_t sent = http_->Of("/api/box/collect").size();
    engine_->FindComponent<MailItemPanel>(rows + "Mail1/Mail01")->CollectRequest();
    ASSERT_TRUE(StepUntil([&] { return http_->Of("/api/box/collect").size() == sent + 1; }));
    // the refusal's notice closes by itself
    ASSERT_TRUE(StepUntil([&] { return engine_->Find("LoadingCanvas/Prompt(Clone)") != nullptr; }));
    ASSERT_TRUE(StepUntil([&] { return engine_->Find("LoadingCanvas/Prompt(Clone)") == nullptr; }));
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), gold + 1000);

    // the treasure's detail view: its sender and its box, whose item the chest lists
    const double chips = PlayerProxy::Instance()->Chip();
    ASSERT_TRUE(Tap(rows + "Mail2/Mail01/OpenButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/MailPanel/Detail/DetailOpenBoxButton"); }));
    EXPECT_EQ(engine_->FindComponent<platform::Text>("LobbyCanvas/MailPanel/Detail/Sender")->text(), "System");
    EXPECT_TRUE(Shown("LobbyCanvas/MailPanel/Detail/BackButton"));
    EXPECT_EQ(unread(), "");
    ASSERT_TRUE(Tap("LobbyCanvas/MailPanel/Detail/DetailOpenBoxButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/MailPanel/Detail/DetailDeleteButton"); }));
    EXPECT_EQ(unread(), "");
    EXPECT_EQ(PlayerProxy::Instance()->Chip(), chips + 500);
    std::vector<std::string> names;
    for (auto* item :
         engine_->Find("LobbyCanvas/MailPanel/Chest/Items")->GetComponentsInChildren<MailRewardItem>(false))
        names.push_back(
            item->sceneObject()->transform()->Find("Name")->sceneObject()->GetComponent<platform::Text>()->text());
    EXPECT_EQ(names, std::vector<std::string>{"Rose"});
}

TEST_F(LobbyWindowsTest, CollectAllTakesEveryMailOnceAndSumsTheRun) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ResetBoxes();
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/MailButton"));
    const std::string rows = "LobbyCanvas/MailPanel/Rows/";
    ASSERT_TRUE(StepUntil([&] { return Shown(rows + "Mail1/Mail01/CollectButton"); }));
    const double gold = PlayerProxy::Instance()->Gold(), chips = PlayerProxy::Instance()->Chip();
    const size_t sent = http_->Of("/api/box/collect").size();
    ASSERT_TRUE(Tap("LobbyCanvas/MailPanel/CollectAllButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/MailPanel/CollectAll"); }));
    // one collect per mail, the run's amounts in the summary instead of a chest per mail
    EXPECT_EQ(http_->Of("/api/box/collect").size(), sent + 2);
    EXPECT_EQ(engine_->FindComponent<platform::Text>("LobbyCanvas/MailPanel/CollectAll/Amounts")->text(),
              "Collected Chips 500, Gold 1,000, Diamonds 2");
    EXPECT_FALSE(Shown("LobbyCanvas/MailPanel/Chest"));
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), gold + 1000);
    EXPECT_EQ(PlayerProxy::Instance()->Chip(), chips + 500);
    EXPECT_TRUE(Shown(rows + "Mail1/Mail01/DeleteButton"));
    EXPECT_TRUE(Shown(rows + "Mail2/Mail01/DeleteButton"));
    EXPECT_TRUE(engine_->FindComponent<platform::Button>("LobbyCanvas/MailPanel/CollectAllButton")->interactable());
    // a press on the summary closes it; a second run finds nothing
    ASSERT_TRUE(Tap("LobbyCanvas/MailPanel/CollectAll"));
    EXPECT_FALSE(Shown("LobbyCanvas/MailPanel/CollectAll"));
    ASSERT_TRUE(Tap("LobbyCanvas/MailPanel/CollectAllButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/MailPanel/CollectAll"); }));
    EXPECT_EQ(engine_->FindComponent<platform::Text>("LobbyCanvas/MailPanel/CollectAll/Amounts")->text(),
              "Nothing to collect");
    EXPECT_EQ(http_->Of("/api/box/collect").size(), sent + 2);
}

TEST_F(LobbyWindowsTest, TheFreeSpinBoxShowsAPageOfTheEntriesWithoutUseInTheLobby) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ResetBoxes();
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/FreeSpinButton"));
    const std::string box = "LobbyCanvas/FreeSpinBoxPanel/";
    auto text = [&](const std::string& path) { return engine_->FindComponent<platform::Text>(box + path)->text(); };
    ASSERT_TRUE(StepUntil([&] { return Shown(box + "Rows/Item0") && text("Rows/Item0/Count") == "2/2"; }));
    EXPECT_EQ(text("Rows/Item0/Type"), "One game, min bet");
    EXPECT_EQ(text("Rows/Item0/Game"), "Game 1001");
    EXPECT_FALSE(Shown(box + "Rows/Item0/UseButton"));
    EXPECT_FALSE(Shown(box + "Rows/Item1"));
    EXPECT_EQ(text("UseNote"), "Free spins are played inside a machine");
    ASSERT_TRUE(Tap(box + "Page-1"));
    EXPECT_EQ(text("Rows/Item0/Type"), "All games, max bet");
    EXPECT_EQ(text("Rows/Item0/Count"), "5/5");
    ASSERT_TRUE(Tap(box + "Page3"));
    EXPECT_FALSE(Shown(box + "Rows/Item0"));
    EXPECT_EQ(text("Empty"), "No free spins on this page");
    EXPECT_NE(text("VipNote"), "");
}

TEST_F(LobbyWindowsTest, TheMailGateOpensTheMailTabThePresentsAndTheBingoCard) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ResetBoxes();
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/MailButton"));
    const std::string window = "LobbyCanvas/MailPanel/";
    auto text = [&](const std::string& path) {
        auto* t = engine_->FindComponent<platform::Text>(window + path);
        return t ? t->text() : std::string("(none)");
    };
    ASSERT_TRUE(StepUntil([&] { return Shown(window + "Rows/Mail3/Mail01/GoButton"); }));
    EXPECT_EQ(text("Rows/Mail3/Mail01/OpenButton/Title"), "Bingo week");
    // the free-spin strip: the box's entries in the server's order, a view each
    ASSERT_TRUE(StepUntil([&] { return Shown(window + "FreeSpin/Entry1"); }));
    EXPECT_EQ(text("FreeSpin/Entry0/Type"), "One game, min bet");
    EXPECT_EQ(text("FreeSpin/Entry0/Room"), "Novice room");
    EXPECT_EQ(text("FreeSpin/Entry0/Count"), "2/2");
    EXPECT_EQ(text("FreeSpin/Entry1/Type"), "All games, max bet");
    EXPECT_EQ(text("FreeSpin/Entry1/Room"), "All rooms");
    EXPECT_EQ(text("FreeSpin/Entry1/Count"), "5/5");
    EXPECT_FALSE(Shown(window + "FreeSpin/Entry2"));
    // the presents tab asks for the player's present box, shown over the mail window; the tab stays usable
    const size_t presents = http_->Of("/api/present/box").size();
    ASSERT_TRUE(Tap(window + "PresentTab"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/PresentBox/List/PresentBoxRow(Clone)"); }));
    EXPECT_EQ(http_->Of("/api/present/box").size(), presents + 1);
    EXPECT_TRUE(Shown("LobbyCanvas/MailPanel"));
    EXPECT_GT(engine_->Find("LobbyCanvas/PresentBox")->transform()->GetSiblingIndex(),
              engine_->Find("LobbyCanvas/MailPanel")->transform()->GetSiblingIndex());
    ASSERT_TRUE(Tap("LobbyCanvas/PresentBox/CloseButton"));
    EXPECT_TRUE(engine_->FindComponent<platform::Button>(window + "PresentTab")->interactable());
    // the bingo mail's go closes the window and opens the bingo card, which asks for its card
    const size_t cards = http_->Of("/api/bingo/info").size();
    ASSERT_TRUE(Tap(window + "Rows/Mail3/Mail01/GoButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/BingoQuestMainPanel"); }));
    EXPECT_FALSE(Shown("LobbyCanvas/MailPanel"));
    ASSERT_TRUE(StepUntil(
        [&] { return http_->Of("/api/bingo/info").size() > cards && !Shown("LobbyCanvas/BingoQuestMainPanel/Wait"); }));
    ASSERT_TRUE(Tap("LobbyCanvas/BingoQuestMainPanel/CloseButton"));
    // the mail button opens the window again, on its mail tab, with a new list
    const size_t lists = http_->Of("/api/box/list").size();
    ASSERT_NO_FATAL_FAILURE(TapShown("LobbyCanvas/MailButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("LobbyCanvas/MailPanel") && http_->Of("/api/box/list").size() > lists; }));
    EXPECT_FALSE(engine_->FindComponent<platform::Button>(window + "MailTab")->interactable());  // the page shown
}

// The play of the lobby's windows, from the lobby on (the fixture boots to it).
TEST_F(LobbyWindowsTest, ThePlayOfTheLobbyWindowsRuns) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ResetBoxes();
    std::ifstream file(std::string(glix::integration::DevServer::SourceDir()) + "/scripts/plays/lobby-windows.play");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t from = text.find("wait object LobbyCanvas/AnnouncementControl");
    ASSERT_NE(from, std::string::npos);
    ScriptPlayer play;
    std::string error;
    ASSERT_TRUE(play.Load(text.substr(from), error)) << error;
    ASSERT_TRUE(
        StepUntil([&] { return !play.Step(platform::Time::realtimeSinceStartup()); }, std::chrono::seconds(180)));
    EXPECT_FALSE(play.failed()) << play.failure();
}

}  // namespace
