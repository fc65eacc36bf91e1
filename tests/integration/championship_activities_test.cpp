// The championships and the in-game activities against the stand-in server: a championship's standings
// load, the rank change since the last visit plays once across the lobby's visits, a finished one's prize
// is shown and credited once, and the running activity's button moves with every spin answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RpcRoadFixture.h"
#include "content/MultilanguageManager.h"
#include "events/boards/activities/GameActivityItem.h"
#include "events/boards/activities/GameActivityProxy.h"
#include "events/boards/activities/GameActivityRequest.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/testing/PointerHarness.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ChampionshipScene.h"
#include "scenes/GameActivityScene.h"
#include "scenes/RewardDisplayScene.h"
#include "social/championship/ChampionshipProxy.h"
#include "social/championship/ChampionshipRankShowManager.h"
#include "social/championship/ChampionshipRankShowPlayer.h"

namespace {

using platform::Json;

constexpr const char* kChampionshipGame = "9001";  // the sample machine's game id
constexpr const char* kChampionshipEvent = "champ-spring";

class ChampionshipActivitiesTest : public rpc_road::RpcRoadFixture {
  protected:
    // The lobby log-in path is the whole stand-in's: a boot test scripts its refusal, so these tests take
    // turns with those.
    glix::integration::OwnServer serverState_;

    void SetUp() override {
        scenes::RegisterRewardDisplayTemplates();
        scenes::RegisterGameActivityTemplates();
        rpc_road::RpcRoadFixture::SetUp();
        session_ = UseSession();
    }
    // The lobby's championship view and reward display, and a game's activity column.
    void Build() override {
        rpc_road::RpcRoadFixture::Build();
        platform::SceneObject* canvas = platform::SceneObject::Create("LobbyCanvas");
        canvas->AddComponent<platform::Canvas>();
        platform::EnsureRectTransform(*canvas);
        scenes::BuildChampionshipView(*canvas);
        scenes::BuildRewardDisplay(*canvas);
        platform::SceneObject* game = platform::SceneObject::Create("GameCanvas");
        game->AddComponent<platform::Canvas>();
        platform::EnsureRectTransform(*game);
        activities_ = scenes::BuildGameActivityColumn(*game);
    }
    // A new visit of the lobby: the scene again, with the same session; its services load what they stored.
    void Visit() {
        LoadScene([this](platform::Scene&) { Build(); }, "Lobby");
        Step();
        SignIn(server().Url(""));
        SystemProxy::Instance()->_GlixToken(session_["glixToken"].get<std::string>());
        SystemProxy::Instance()->_GlixGameToken(session_["gameToken"].get<std::string>());
        SystemProxy::Instance()->_RefreshToken(session_["refreshToken"].get<std::string>());
    }
    // One request of the test's own, through the scene's requester; its answer.
    Json Call(const std::string& path, const Json& body = Json::object()) {
        answers_.clear();
        errors_.clear();
        Send(path, body);
        EXPECT_TRUE(StepUntil([&] { return !answers_.empty() || !errors_.empty(); })) << path;
        EXPECT_TRUE(errors_.empty()) << path << " " << (errors_.empty() ? "" : errors_[0].Code);
        return answers_.empty() ? Json() : answers_[0];
    }
    // The lobby's pop-up chain: the lobby answer's ranks, then the rank show; true when it ended, with the
    // ranks of each championship view it opened.
    bool LobbyShow(std::vector<std::string>& opened) {
        ChampionshipRankShowManager* manager = ChampionshipRankShowManager::Instance();
        auto* show = FindComponent<ChampionshipRankShowPlayer>("LobbyCanvas/ChampionshipPanel");
        show->_RankUpShowEvent.AddListener([&] { opened.push_back("up"); });
        show->_RankDownShowEvent.AddListener([&] { opened.push_back("down"); });
        show->_DifferentValueEvent.AddListener([&](int32_t d) { opened.push_back("by " + std::to_string(d)); });
        bool ended = false;
        manager->_OnChampionshipRankShowManagerEndEvent.AddListener([&] { ended = true; });
        manager->SetChampionshipRankData(Call("/api/lobby/login"));
        manager->StartChampionshipRankShowManager({});
        // The view closes when the player taps its close button once the rank has moved.
        StepUntil([&] {
            platform::SceneObject* panel = Find("LobbyCanvas/ChampionshipPanel");
            if (panel->activeSelf() && RankText() != "" && std::to_string(show->NewRank) == RankText()) {
                platform::testing::PointerHarness pointer(*this);
                pointer.Tap("LobbyCanvas/ChampionshipPanel/CloseButton");
            }
            return ended;
        });
        return ended;
    }
    std::string RankText() { return FindComponent<platform::Text>("LobbyCanvas/ChampionshipPanel/Rank")->text(); }
    Json Spin() { return Call("/api/game/play", {{"gameId", kChampionshipGame}, {"room", 0}}); }
    size_t RankRequests() { return Seen(ChampionshipProxy::kGetRankPath).size(); }

    Json session_;
    platform::Ref<GameActivityRequest> activities_;
};

TEST_F(ChampionshipActivitiesTest, TheRankChangeShowsOnceAcrossVisitsAndAFinishedOnesPrizeIsCreditedOnce) {
    // First visit: the championship is new to the device, so there is no change to show. The player then
    // plays the championship's game.
    std::vector<std::string> opened;
    ASSERT_TRUE(LobbyShow(opened));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(ChampionshipRankShowManager::Instance()->OldPlayerCompetitionRanks().at(0).rank, 11);
    PlayerProxy::Instance()->GetPlayerMachineInfo().GameId = kChampionshipGame;
    ChampionshipRankShowManager::Instance()->SetCurrentGameId();
    for (int i = 0; i < 3; ++i) Spin();
    PlayerProxy::Instance()->GetPlayerMachineInfo().GameId = "";
    const size_t before = RankRequests();

    // Second visit: the rank moved from 11 to 8; the view shows it once.
    Visit();
    ASSERT_TRUE(LobbyShow(opened));
    EXPECT_EQ(opened, (std::vector<std::string>{"up", "by 3"}));
    EXPECT_EQ(RankRequests(), before + 1);
    EXPECT_EQ(FindComponent<platform::Text>("LobbyCanvas/ChampionshipPanel/OwnRank")->text(), "your rank 8");

    // Third visit: nothing moved since.
    Visit();
    opened.clear();
    ASSERT_TRUE(LobbyShow(opened));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(RankRequests(), before + 1);

    // The championship ends; the pop-up chain opens it, and its prize shows and is credited.
    Call("/api/standin/championship/finish", {{"eventId", kChampionshipEvent}});
    PlayerProxy* player = PlayerProxy::Instance();
    player->Gold(100000);
    auto* proxy = FindComponent<ChampionshipProxy>("LobbyCanvas/ChampionshipProxy");
    ChampionshipRpcData award;
    award.eventId = kChampionshipEvent;
    proxy->Initialize(award);
    ASSERT_TRUE(StepUntil([&] { return Find("LobbyCanvas/RewardPanel")->activeSelf(); }));
    EXPECT_EQ(FindComponent<platform::Text>("LobbyCanvas/RewardPanel/Title")->text(),
              MultilanguageManager::GetMultiLanguageData(ChampionshipRankShowPlayer::kCaptionKey));
    EXPECT_EQ(player->Gold(), 100000.0);
    platform::testing::PointerHarness pointer(*this);
    ASSERT_TRUE(pointer.Tap("LobbyCanvas/RewardPanel/CloseButton"));
    EXPECT_EQ(player->Gold(), 105000.0);  // the stand-in's balance with the prize

    // Opened again, the championship has no prize left.
    auto* show = FindComponent<ChampionshipRankShowPlayer>("LobbyCanvas/ChampionshipPanel");
    proxy->Initialize(award);
    const size_t asked = RankRequests();
    ASSERT_TRUE(StepUntil([&] { return RankRequests() > asked && !proxy->IsRunning(); }));
    EXPECT_FALSE(show->isNeedToPayToShow);
    EXPECT_EQ(player->Gold(), 105000.0);
}

TEST_F(ChampionshipActivitiesTest, TheRunningActivityMovesWithEverySpinAnswer) {
    PlayerProxy::Instance()->GetPlayerMachineInfo().GameId = kChampionshipGame;
    GameActivityProxy* proxy = GameActivityProxy::Instance();
    activities_->GetGameActivityList();
    ASSERT_TRUE(StepUntil([&] { return !proxy->_GameActivityItemList.empty(); }));
    auto button = [&] {
        GameActivityItem* item = proxy->_GameActivityItemList.at(0).get();
        platform::SceneObject* bar = item->transform()->Find("Bar")->sceneObject();
        return item->eventId + " " + (bar->activeSelf() ? bar->GetComponent<platform::Text>()->text() : "-") + " " +
               item->transform()->Find("Score")->sceneObject()->GetComponent<platform::Text>()->text();
    };
    EXPECT_EQ(button(), "act-spin - 0");  // a fresh list shows no goal bar yet
    for (const char* expected : {"act-spin 1,000/10,000 1,000", "act-spin 2,000/10,000 2,000"}) {
        // What the slot machine's spin answer handler hands over.
        const Json answer = Spin();
        ASSERT_TRUE(answer.contains("activityList"));
        proxy->SetSpinActivityData(answer["activityList"]);
        EXPECT_EQ(button(), expected);
    }
    EXPECT_EQ(proxy->_GameActivityItemList.size(), 1u);
}

}  // namespace
