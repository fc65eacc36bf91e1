// The lobby's rankings and rewarded ads against the stand-in, played through the client: the three
// leaderboards with the player's own rank, a rank list's detail, a competition card opening its
// championship's ranking (the rows' avatars packaged pictures or pictures downloaded from their addresses), a watched ad that the server pays once, "/updateApp" without a published
// update, and a games-platform sign-in that reaches the lobby with its account id.
#include <gtest/gtest.h>

#include <string>

#include "LobbyClientTest.h"
#include "content/MultilanguageManager.h"
#include "foundation/dialogs/Window.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/CallerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/services/SocialLogin.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ChampionshipScene.h"
#include "scenes/LobbyWindowsScene.h"
#include "scenes/RankingsScene.h"
#include "services/pictures/PhotoSticker.h"
#include "social/rankings/LeaderBoardManager.h"

namespace {

using glix::integration::Control;
using platform::Json;

class RankingsAdsTest : public glix::integration::LobbyClientTest {
  protected:
    static std::string Lobby(const std::string& path) { return std::string(scenes::kLobbyCanvas) + "/" + path; }
    std::string TextAt(const std::string& path) {
        platform::SceneObject* object = engine_->Find(path);
        auto* text = object ? object->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : std::string("(none)");
    }
    bool Shown(const std::string& path) {
        platform::SceneObject* object = engine_->Find(path);
        return object && object->activeInHierarchy();
    }
    // A tab of the board, until its list is on show.
    void ShowTab(const char* tab) {
        const std::string board = Lobby(scenes::kLobbyLeaderBoard);
        ASSERT_TRUE(Tap(board + "/" + tab));
        ASSERT_TRUE(StepUntil([&] { return !Shown(board + "/Loading") && Shown(board + "/List/Content/Row0"); }));
    }
};

TEST_F(RankingsAdsTest, TheThreeLeaderboardsShowTheirRowsAndTheOwnRank) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    PlayerProxy::Instance()->class1(1);  // a connected social-network account shows the own rank
    const std::string board = Lobby(scenes::kLobbyLeaderBoard);
    ASSERT_TRUE(Tap(Lobby(scenes::kLobbyLeaderBoardButton)));
    ASSERT_TRUE(StepUntil([&] { return !Shown(board + "/Loading") && Shown(board + "/List/Content/Row0"); }));
    LeaderBoardManager* manager = LeaderBoardManager::Instance();
    // 150 residents come before the player's 5,000 chips: 100 rows, the own rank outside them.
    EXPECT_EQ(manager->GlobalDates().size(), 100u);
    EXPECT_EQ(manager->GlobalDates()[0].PlayerName, "Rival 1");
    EXPECT_EQ(TextAt(board + "/OwnRank"), "My rank 151");
    // outside the shown places the own rank shows plainly, without its flash
    auto* flash = engine_->FindComponent<platform::Animator>(board + "/OwnRank");
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->GetInteger("Kind"), 0);
    EXPECT_TRUE(StepUntil([&] { return !flash->GetCurrentAnimatorStateInfo(0).IsName("Flash"); }));
    EXPECT_EQ(TextAt(board + "/List/Content/Row0/Chip"), "1,000k");
    // the row's avatar: the stand-in's picture id 2 of "Rival 1", drawn by the shared picture cache
    platform::SceneObject* avatar = engine_->Find(board + "/List/Content/Row0/Avatar");
    ASSERT_TRUE(avatar && avatar->GetComponent<platform::Image>());
    ASSERT_TRUE(StepUntil([&] { return avatar->GetComponent<platform::Image>()->sprite() != nullptr; }));
    EXPECT_EQ(avatar->GetComponent<platform::Image>()->sprite()->name(), "Avatar_2");
    ASSERT_NO_FATAL_FAILURE(ShowTab("LocalTab"));
    EXPECT_EQ(manager->LocalDates().size(), 21u);
    EXPECT_EQ(TextAt(board + "/OwnRank"), "My rank 21");
    // inside them it flashes until the next list is asked for
    ASSERT_TRUE(StepUntil([&] { return flash->GetCurrentAnimatorStateInfo(0).IsName("Flash"); }));
    EXPECT_EQ(http_->Of("/leaderBoard.chip").back().body.value("type", ""), "l");
    EXPECT_EQ(TextAt(board + "/RankBadge"), "Global #151   Local #21");
    auto* badge = engine_->FindComponent<platform::Animator>(board + "/RankBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetInteger("Global"), 151);
    EXPECT_EQ(badge->GetInteger("Local"), 21);
    EXPECT_TRUE(badge->GetCurrentAnimatorStateInfo(0).IsName("Ranked"));
    ASSERT_NO_FATAL_FAILURE(ShowTab("JackpotTab"));
    EXPECT_TRUE(StepUntil([&] { return !flash->GetCurrentAnimatorStateInfo(0).IsName("Flash"); }));
    EXPECT_EQ(TextAt(board + "/OwnRank"), "My rank --");
    EXPECT_EQ(TextAt(board + "/JackpotWin"), "Best --");
    EXPECT_EQ(manager->JackpotDates().size(), 12u);
    EXPECT_FALSE(manager->JackpotDates().back().Time.has_value());
    ASSERT_TRUE(Tap(board + "/CloseButton"));
    EXPECT_FALSE(Shown(board));
}

TEST_F(RankingsAdsTest, ARankListShowsItsDetailWithTheOwnRank) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const std::string panel = Lobby(scenes::kLobbyRankList);
    ASSERT_TRUE(Tap(Lobby(scenes::kLobbyRankButton)));
    ASSERT_TRUE(StepUntil([&] { return Shown(panel + "/Tabs/Tab2") && Shown(panel + "/List/Content/Row0"); }));
    EXPECT_EQ(TextAt(panel + "/Tabs/Tab1/Label"), "Country");
    EXPECT_EQ(TextAt(panel + "/OwnRank"), "My rank 31");
    EXPECT_EQ(TextAt(panel + "/List/Content/Row0/Name"), "Rival 1");
    // a picture id shows the packaged avatar; an address shows the picture downloaded from it
    auto avatarOf = [&](const char* row) {
        platform::SceneObject* avatar = engine_->Find(panel + "/List/Content/" + row + "/Avatar");
        return avatar ? avatar->GetComponent<platform::Image>() : nullptr;
    };
    ASSERT_TRUE(avatarOf("Row0") && avatarOf("Row1"));
    ASSERT_TRUE(avatarOf("Row0")->sprite());
    EXPECT_EQ(avatarOf("Row0")->sprite()->name(), "Avatar_1");
    const std::string url = glix::integration::DevServer::Get().Url("/pictures/avatars/3.png");
    ASSERT_TRUE(StepUntil([&] {
        const auto& sprite = avatarOf("Row1")->sprite();
        return sprite && sprite->name() == url;
    }, std::chrono::seconds(20))) << avatarOf("Row1")->GetComponent<PhotoSticker>()->PhotoStickerUrl();
    EXPECT_EQ(avatarOf("Row1")->sprite()->width(), 64.0f);
    EXPECT_TRUE(PhotoSticker::CacheHas(url));
    ASSERT_TRUE(StepUntil([&] {
        return TextAt(panel + "/UpdateInfo/Text") == MultilanguageManager::GetMultiLanguageData("rankUpdateInfo");
    }));
    ASSERT_TRUE(Tap(panel + "/Tabs/Tab2"));
    ASSERT_TRUE(StepUntil([&] { return TextAt(panel + "/NoRows") == "No ranking yet"; }));
    EXPECT_NE(http_->Of("/api/rank/getDetail").back().url.find("name=jp"), std::string::npos);
    EXPECT_EQ(TextAt(panel + "/OwnRank"), "My rank 0");
}

TEST_F(RankingsAdsTest, ACompetitionCardOpensItsChampionshipsRanking) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const std::string panel = Lobby(scenes::kLobbyCompetitionPanel);
    const std::string card = panel + "/Cards/champ-spring";
    ASSERT_TRUE(Tap(Lobby(scenes::kLobbyCompetitionButton)));
    ASSERT_TRUE(StepUntil([&] { return Shown(card + "/RankButton"); }));
    EXPECT_TRUE(Shown(panel + "/Cards/event-spring"));  // the big card's event
    EXPECT_EQ(TextAt(card + "/Status"), "Open");
    const size_t asked = http_->Of("/api/activity/getRank").size();
    ASSERT_TRUE(Tap(card + "/RankButton"));
    // the championship window opens on the event's ranking, its rows with it
    const std::string window = Lobby(scenes::kChampionshipLayout);
    ASSERT_TRUE(StepUntil([&] { return Shown(window + "/Ranks/List/Content/Row0"); }));
    ASSERT_EQ(http_->Of("/api/activity/getRank").size(), asked + 1);
    EXPECT_EQ(http_->Of("/api/activity/getRank").back().body.value("eventId", ""), "champ-spring");
    EXPECT_FALSE(Shown(Lobby(scenes::kChampionshipPanel)));
    // every rank of the list is there to scroll to: ten rivals and the player, the last one eleventh
    auto* list = engine_->FindComponent<platform::ScrollRect>(window + "/Ranks/List");
    ASSERT_TRUE(list);
    list->setVerticalNormalizedPosition(0);
    ASSERT_TRUE(StepUntil([&] { return Shown(window + "/Ranks/List/Content/Row10"); }));
    EXPECT_EQ(TextAt(window + "/Ranks/List/Content/Row10/Rank"), "11");
    EXPECT_EQ(glix::integration::LayoutUnread("Lobby", window), "");
    ASSERT_TRUE(Tap(window + "/CloseButton"));
    ASSERT_TRUE(Tap(panel + "/CloseButton"));
    EXPECT_FALSE(Shown(panel));
    // The path command opens the panel again; its cards come with the next event list.
    CallerProxy::Instance()->Analysis("/competition");
    ASSERT_TRUE(StepUntil([&] { return Shown(card + "/RankButton"); }));
}

TEST_F(RankingsAdsTest, AWatchedAdIsPaidOnce) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    const std::string control = "/__control/ad?uid=" + uid_;
    EXPECT_EQ(Control("GET", control).value("watches", -1), 0);
    ASSERT_TRUE(Tap(Lobby(scenes::kLobbyAdButton)));
    ASSERT_TRUE(StepUntil([&] { return Control("GET", control).value("watches", -1) >= 1; }));
    for (int i = 0; i < 30; ++i) engine_->Step();
    const Json paid = Control("GET", control);
    EXPECT_EQ(paid.value("watches", -1), 1);
    EXPECT_EQ(paid["positions"], Json::array({scenes::kLobbyAdPosition}));
    EXPECT_EQ(paid.value("gold", 0.0), 100000.0 + 2000);
    EXPECT_EQ(http_->Of("/api/ad/watch").size(), 1u);
}

TEST_F(RankingsAdsTest, UpdateAppWithoutAPublishedUpdateSaysSo) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    CallerProxy::Instance()->Analysis("/updateApp");
    const std::string expected = MultilanguageManager::GetMultiLanguageData("noUpdateAvailable");
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& w : WindowManager::Instance()->alertPool) {
            platform::Transform* content = w ? w->transform()->Find("Content") : nullptr;
            auto* text = content ? content->sceneObject()->GetComponent<platform::Text>() : nullptr;
            if (text && text->text() == expected) return true;
        }
        return false;
    }));
    ASSERT_TRUE(Tap(kAlertOkButton));
}

TEST_F(RankingsAdsTest, AGoogleSignInReachesTheLobbyWithItsAccountId) {
    const std::string googleId = "g-itest-" + std::to_string(::getpid());
    platform::services::GamesSignInStandIn::Current().SetDefault(
        "Authenticate", platform::services::StandInReply::Answer(
                            {{"userName", "Google Player"}, {"userId", googleId}, {"idToken", "id-token"}}));
    StartAtBoot();
    const std::string button = std::string("BootCanvas/") + scenes::kBootLoginPanel + "/" + scenes::kBootGoogleButton;
    ASSERT_TRUE(StepUntil([&] { return Shown(button) || ActiveScene() == "ExitRoom"; }));
    ASSERT_TRUE(Tap(button));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby" || ActiveScene() == "ExitRoom"; }));
    ASSERT_EQ(ActiveScene(), "Lobby") << RpcRequester::_SaveData.errorMsg;
    const auto logins = http_->Of("/api/auth/login");
    ASSERT_FALSE(logins.empty());
    EXPECT_EQ(logins.back().body.value("type", ""), "google");
    EXPECT_EQ(logins.back().body.value("googleId", ""), googleId);
}

}  // namespace
