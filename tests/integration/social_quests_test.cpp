// The lobby's social and quest services against the stand-in server: two players chat in the lobby
// channel (through the send request and the channel's database topic), the first follows the second and
// then blocks him, whose later message never shows; the first collects a mission-pass level and a
// main-quest stage, each shown by the reward display and credited once it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "IntegrationSupport.h"
#include "RpcRoadFixture.h"
#include "events/boards/main_quest/MainQuestConfigPanelItem.h"
#include "events/boards/main_quest/MainQuestProxy.h"
#include "events/boards/mission_pass/MissionPassProxy.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/testing/PointerHarness.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/RewardDisplayScene.h"
#include "scenes/SocialScene.h"
#include "services/realtime/ChatRoomDataBaseProxy.h"
#include "social/chat/ChatRoomProxy.h"
#include "social/chat/ChatSyncProxy.h"
#include "social/friends/FriendBlackProxy.h"
#include "social/friends/FriendListDataManager.h"
#include "social/friends/FriendListProxy.h"

namespace {

using platform::Json;

class SocialQuestsTest : public rpc_road::RpcRoadFixture {
  protected:
    void SetUp() override {
        scenes::RegisterRewardDisplayTemplates();
        rpc_road::RpcRoadFixture::SetUp();
        uidA_ = OwnPath("");
        uidB_ = uidA_ + "-b";
        sessionB_ = Control("POST", "/__control/tokens", {{"uid", uidB_}});
        sessionA_ = UseSession();
        SharedInformationProxy::Instance()->RealtimeDbEndPoint(server().Url(""));
        PlayerProxy::Instance()->LobbyAllChannels({{"en", "chat/lobby/en"}});
        // The social services come once the player is signed in, as in the lobby: they start their loads.
        scenes::BuildLobbySocial(*Find("LobbyCanvas"));
        Step();
    }
    void Build() override {
        rpc_road::RpcRoadFixture::Build();
        platform::SceneObject* canvas = platform::SceneObject::Create("LobbyCanvas");
        canvas->AddComponent<platform::Canvas>();
        platform::EnsureRectTransform(*canvas);
        scenes::BuildRewardDisplay(*canvas);
    }
    // The device's tokens become the player's.
    void As(const Json& session) {
        SystemProxy::Instance()->_GlixToken(session["glixToken"].get<std::string>());
        SystemProxy::Instance()->_GlixGameToken(session["gameToken"].get<std::string>());
        SystemProxy::Instance()->_RefreshToken(session["refreshToken"].get<std::string>());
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
    // Sends a lobby message and waits for the send's answer.
    void Say(ChatRoomProxy* room, const std::string& text) {
        // the room's send cool-down of the line before runs out first
        ASSERT_TRUE(StepUntil([&] { return !room->IsCountingDown(); }));
        int sent = 0;
        room->_OnSendMsgEvent.AddListener([&] { ++sent; });
        room->SendChatroomMessage(text);
        ASSERT_TRUE(StepUntil([&] { return sent > 0; })) << text;
        room->_OnSendMsgEvent.RemoveAllListeners();
    }
    static bool Shown(ChatRoomProxy* room, const std::string& text) {
        const auto& list = room->ChatRoomDataList();
        return std::any_of(list.begin(), list.end(), [&](const ChatRoomData& d) { return d.message == text; });
    }
    // Closes the reward display once it shows.
    void CloseRewards() {
        ASSERT_TRUE(StepUntil([&] { return Find("LobbyCanvas/RewardPanel")->activeSelf(); }));
        platform::testing::PointerHarness pointer(*this);
        ASSERT_TRUE(pointer.Tap("LobbyCanvas/RewardPanel/CloseButton"));
    }

    std::string uidA_, uidB_;
    Json sessionA_, sessionB_;
};

TEST_F(SocialQuestsTest, TwoPlayersChatFollowAndTheFirstCollectsAPassLevelAndAQuestStage) {
    glix::integration::ServerStateLock lock;  // the lobby channel is the server's
    auto* black = FriendBlackProxy::Instance();
    auto* sync = ChatSyncProxy::Instance();
    auto* room = ChatRoomProxy::Instance();
    auto* listener = ChatRoomDataBaseProxy::Instance();

    // Both players are known to the server; the first loads his block list, then the channel.
    As(sessionB_);
    Call("/api/friend/blackList");
    As(sessionA_);
    black->Initialize();
    sync->GetChatSycn("en");
    room->Initialize();
    ASSERT_TRUE(StepUntil([&] { return listener->RecvInit; }));
    EXPECT_EQ(PlayerProxy::Instance()->CurrentChannels(), "en");

    // The second player's message reaches the first through the channel's topic.
    const std::string hello = "hello from " + uidB_;
    As(sessionB_);
    Say(room, hello);
    ASSERT_TRUE(StepUntil([&] { return Shown(room, hello); }));
    EXPECT_EQ(room->ChatRoomDataList().back().uid, uidB_);

    // The first follows the second by id; the lookup list has him.
    As(sessionA_);
    auto* panel = platform::SceneObject::Create("FriendPanel")->AddComponent<FriendListProxy>();
    panel->_RpcRequester = FriendListDataManager::Instance()->_RpcRequester;
    int followed = 0;
    panel->_OnFriendActionBackEvent.AddListener([&] { ++followed; });
    panel->rpcFriendAction({eAddFriendType::ID, "", uidB_});
    ASSERT_TRUE(StepUntil([&] { return followed == 1; }));
    auto* friends = FriendListDataManager::Instance();
    friends->Initialize();
    ASSERT_TRUE(StepUntil([&] { return friends->CheckIsFreiend(uidB_); }));

    // Blocked, the second player's next message is dropped; the first player's own shows.
    Call("/api/standin/blacklist", {{"uid", uidB_}});
    black->Initialize();
    ASSERT_TRUE(StepUntil([&] { return black->IsBlackList(uidB_); }));
    const std::string spam = "spam from " + uidB_;
    const std::string mine = "mine from " + uidA_;
    As(sessionB_);
    Say(room, spam);
    As(sessionA_);
    Say(room, mine);
    ASSERT_TRUE(StepUntil([&] { return Shown(room, mine); }));
    EXPECT_FALSE(Shown(room, spam));

    // A mission-pass level: the reward shows, then the balances are the server's.
    PlayerProxy* player = PlayerProxy::Instance();
    auto* pass = MissionPassProxy::Instance();
    pass->RpcGetMissionPassInfo();
    ASSERT_TRUE(StepUntil([&] { return !pass->rewardList().empty() && !pass->IsRequesting(); }));
    EXPECT_EQ(pass->CurrentMissionPassLevel, 1);
    EXPECT_EQ(pass->rewardList()[0].freeRewardStatus, 1);
    const double gold = pass->PlayerInfo.value("gold", 0.0);
    player->Gold(gold);
    pass->RpcGetMissionPassGetReward(0, pass->rewardList()[0].threshold);
    CloseRewards();
    EXPECT_EQ(player->Gold(), gold + 1000);
    EXPECT_EQ(pass->rewardList()[0].freeRewardStatus, 2);

    // A main-quest route in room 0, whose first stage is a reward.
    auto* quest = MainQuestProxy::Instance();
    int started = 0;
    quest->_RpcGetMainQuestStartEvent.AddListener([&] { ++started; });
    quest->RpcGetMainQuestStart(0);
    ASSERT_TRUE(StepUntil([&] { return started == 1; }));
    EXPECT_EQ(quest->CurrentMapType(), "reward");
    auto* row = platform::SceneObject::Create("StageRow")->AddComponent<MainQuestConfigPanelItem>();
    row->_OnOpenRewardShowEvent.AddListener([quest] { quest->PayToShowBegin(); });
    int collected = 0;
    quest->_RpcGetMainQuestGetRewardEvent.AddListener([&] { ++collected; });
    quest->RpcGetMainQuestGetReward(row);
    CloseRewards();
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(player->Gold(), gold + 1000 + 2000);
    EXPECT_EQ(quest->CurrentSort(), 1);
    EXPECT_EQ(quest->CurrentMapType(), "task");
}

}  // namespace
