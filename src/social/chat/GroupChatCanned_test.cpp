/*
 * Tests the group chat from the sent request to the received line, along with the gate and the
 * player for canned messages. The chat tests share a fixture that signs in, seats the player and
 * logs the proxy's events in one list, so both their number and their order can be checked. HTTP
 * answers are given by hand, which lets a test look at the state between a send and its answer.
 */
#include "social/chat/GroupChatProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/http/RpcTestKit.h"
#include "platform/services/RealtimeDatabase.h"
#include "services/FirebaseAnalyticsManager.h"
#include "services/realtime/GroupChatDatabaseProxy.h"
#include "slot/core/SlotMachineProxy.h"
#include "social/chat/CannedMsg.h"
#include "social/friends/FriendBlackProxy.h"

namespace {

using platform::Json;

// The chat, the block list and the slot machine proxy sit on one scene object, created anew for
// each test.
class GroupChatCannedTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        Mgl::I18n::InitConfig(R"({"chatTooFast": "Too fast"})");
        platform::SceneObject* object = platform::SceneObject::Create("GroupChat");
        chat = object->AddComponent<GroupChatProxy>();
        chat->_RpcRequester = rpc_;
        black = object->AddComponent<FriendBlackProxy>();
        machine = object->AddComponent<SlotMachineProxy>();
        // The listeners write to one shared list, so a test can compare the order across different
        // events.
        chat->_OnCreateElement.AddListener([this] { calls.push_back("element"); });
        chat->_OnChatRoomEvent.AddListener([this](const ChatRoomData& d) { calls.push_back("message " + d.message); });
        chat->_OnNewMessageEvent.AddListener([this] { calls.push_back("new"); });
        chat->_OnStartTimer.AddListener([this] { calls.push_back("timer"); });
        Step();
    }
    void Answer(const std::string& code) {
        // With nothing open the index below would be one past the last request. The assertion
        // leaves just this helper, so the calling test still runs on.
        ASSERT_GE(http_.open(), 1u);
        // Picks the oldest open request: with 5 sent and 2 open it is index 3. Its own "d" value
        // is read from the URL and put back into the answer's envelope.
        const int64_t d = std::stoll(rpc_test::Query(http_.sent()[http_.count() - http_.open()].url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, "/api/chat/send"));
        Step();
    }
    // Sets up both possible topics whatever the type, so a test shows which one the proxy picks:
    // the machine's group "9001_3_1", or game, room and table.
    void Seat(int32_t gameType) {
        PlayerProxy* player = PlayerProxy::Instance();
        player->GetGameType(gameType);
        player->Room(3);
        player->GetPlayerMachineInfo().GameId = gameType == 2 ? "9501" : "9001";
        player->GetPlayerMachineInfo().TableId = "12";
        machine->PlayerSlotMacGroup("9001_3_1");
    }
    platform::Ref<GroupChatProxy> chat;
    platform::Ref<FriendBlackProxy> black;
    platform::Ref<SlotMachineProxy> machine;
    std::vector<std::string> calls;
};

TEST_F(GroupChatCannedTest, ATextGoesToTheTopicOfTheGameType) {
    struct Case {
        int32_t gameType;
        const char* class1;
        const char* topicId;
    };
    // Type 2 joins GameId, Room and TableId into "9501:3:12"; type 0 takes the machine group. The
    // order of rows matters: type 1 follows type 0 and is expected to keep its class1 and topic.
    const Case cases[] = {{2, "4", "9501:3:12"}, {0, "3", "9001_3_1"}, {1, "3", "9001_3_1"}};  // a bet game keeps the last
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameType);
        Seat(c.gameType);
        chat->SendGroupChatRoomMessage("hi");
        const Json body = rpc_test::JsonBody(http_.last());
        // Compares the whole body, so an extra or missing field fails as well as a wrong one.
        EXPECT_EQ(body, (Json{{"uid", nullptr}, {"class1", c.class1}, {"topicId", c.topicId}, {"message", "hi"}, {"type", "0"}}));
        Answer("200");
        // No scene runs the count-down here, so the flag is cleared by hand before the next send.
        chat->IsCountingDown(false);
    }
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "timer"), 3);
}

// The chat topic's first value is skipped as an old line: a line sent before it came could be written first
// and be taken for it. The line waits for that first value, and goes out at once without a topic.
TEST_F(GroupChatCannedTest, ALineSentBeforeTheTopicsFirstValueWaitsForIt) {
    Seat(0);
    PlayerProxy::Instance()->SlotMacGroupChat("slot/mac/groupChat/:groupId");
    chat->SendGroupChatRoomMessage("no topic yet");
    EXPECT_EQ(http_.count(), 1u);  // no topic subscribed: at once
    Answer("200");
    chat->IsCountingDown(false);

    auto* topic = platform::SceneObject::Create("Topic")->AddComponent<GroupChatDatabaseProxy>();
    // Subscribing alone delivers no value yet; the two assertions below pin down this gap, in
    // which the line has to wait.
    topic->Initialize(platform::services::RealtimeDatabaseStandIn::Current().GetReference(""));
    ASSERT_TRUE(topic->subscribed());
    ASSERT_FALSE(topic->firstValueCame());
    chat->SendGroupChatRoomMessage("good luck");
    chat->SendGroupChatRoomMessage("good luck");  // a second tap while it waits: refused
    // Still the one request from before the topic: neither the waiting line nor the second tap has
    // gone out.
    EXPECT_EQ(http_.count(), 1u);
    Step(2);  // the first value came
    ASSERT_TRUE(topic->firstValueCame());
    // One more request, not two, shows that the refused tap was not queued. It is an assertion
    // because the next check reads the last request.
    ASSERT_EQ(http_.count(), 2u);
    EXPECT_EQ(rpc_test::JsonBody(http_.last()).value("message", ""), "good luck");
    // Further steps would bring out a late duplicate of the line.
    Step(3);
    EXPECT_EQ(http_.count(), 2u);
}

TEST_F(GroupChatCannedTest, OnlyAPhotoSendReportsTheChatJoin) {
    Seat(0);
    // The record is filled by hand and sent through rpcSendMessage, so the type can be varied;
    // three answered sends must leave a single chat_join event in total.
    for (const char* type : {"0", "2", "1"}) {
        chat->IsCountingDown(false);
        chat->message("m");
        chat->type(type);
        chat->FillTopic();
        chat->rpcSendMessage(chat->ChatRoomSendMessage());
        Answer("200");
    }
    int joins = 0;
    for (const auto& e : FirebaseAnalyticsManager::SentEvents())
        if (e.name == "chat_join") {
            ++joins;
            EXPECT_EQ(e.parameters, (std::vector<std::pair<std::string, std::string>>{{"send_message", "None"}}));
        }
    EXPECT_EQ(joins, 1);
}

TEST_F(GroupChatCannedTest, BlockedSendersVanishAndAClosedWindowHearsOfNewLines) {
    black->AddBlackList("bad");
    PlayerProxy::Instance()->SmallPic(true);
    chat->recvChatRoomMessage(ChatRoomData::FromEntry(Json{{"uid", "bad"}, {"message", "spam"}}));
    // A blocked sender's line raises no event at all, and the size of 2 checked further down shows
    // it was not stored either.
    EXPECT_TRUE(calls.empty());
    chat->recvChatRoomMessage(ChatRoomData::FromEntry(Json{{"uid", "u1"}, {"message", "one"}}));
    // From here the window counts as open: the line "one" before it raised "new", the line "two"
    // after it does not.
    chat->Initialize();
    chat->recvChatRoomMessage(ChatRoomData::FromEntry(Json{{"uid", "u2"}, {"message", "two"}}));
    EXPECT_EQ(calls, (std::vector<std::string>{"element", "message one", "new", "element", "message two"}));
    ASSERT_EQ(chat->ChatRoomDataList().size(), 2u);
    // The entry itself carried no such flag; it comes from the player's SmallPic setting.
    EXPECT_TRUE(chat->ChatRoomDataList()[1].smallPic);
    chat->DestroyAllData();
    EXPECT_TRUE(chat->ChatRoomDataList().empty());
}

TEST_F(GroupChatCannedTest, TheCannedGatePassesOnePressPerCoolDown) {
    auto* gate = platform::SceneObject::Create("Gate")->AddComponent<CannedMsgCDTimeCtrl>();
    std::vector<std::string> passed;
    std::vector<int32_t> timers;
    gate->_OnSendCanndeMsgEvent.AddListener([&](const EmojiKeyInfo& k) { passed.push_back(k.Index + "_" + k.Key); });
    gate->_OnSendMsgEvent.AddListener([&](const std::string& m) { passed.push_back(m); });
    gate->_OnTimerStartEvent.AddListener([&](int32_t s) { timers.push_back(s); });
    EmojiKeyInfo key;
    key.Index = "basic";
    key.Key = "1";
    // The first press passes and starts the timer with 5. The second emoji and the text "wait" are
    // both refused, so emojis and texts share one cool-down, and each refusal adds a prompt, which
    // makes 2.
    gate->SendEmojiMessage(key);
    gate->SendEmojiMessage(key);
    gate->SendCannedTextMsg("wait");
    EXPECT_EQ(passed, (std::vector<std::string>{"basic_1"}));
    EXPECT_EQ(timers, (std::vector<int32_t>{5}));
    EXPECT_EQ(WindowManager::Instance()->promptPool.size(), 2u);
    gate->IsCountingDown(false);  // the scene's count-down ended
    gate->SendCannedTextMsg("gg");
    EXPECT_EQ(passed, (std::vector<std::string>{"basic_1", "gg"}));
}

TEST_F(GroupChatCannedTest, AReceivedCannedMessagePicksItsTemplate) {
    auto* player = platform::SceneObject::Create("Seat")->AddComponent<CannedMsgPlayer>();
    struct Case {
        int32_t type;
        std::string message;
        bool right;
        std::string shown;  // "" when nothing is taken
    };
    // Type 0 needs a group and a key around an underscore: "basic_3" becomes "cannedbasic3", while
    // "nokey" is ignored. Type 1 picks its template by side, _R or _L, whatever the text. Type 5
    // is ignored even with a well-formed message.
    const Case cases[] = {
        {0, "basic_3", false, "cannedbasic3"}, {0, "9501_7", true, "canned95017"}, {0, "nokey", false, ""},
        {1, "nice", true, "cannedText_R"},     {1, "nice", false, "cannedText_L"}, {5, "x_y", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.right) player->SetRightType(); else player->SetLeftType();
        CannedMsgData data;
        data.type = c.type;
        data.message = c.message;
        // One player serves all rows, so an ignored message shows as no change: after "nokey" the
        // template must still be "canned95017" from the row before.
        std::string before = player->lastTemplate();
        player->PlayCannedMsg(data);
        if (c.shown.empty())
            EXPECT_EQ(player->lastTemplate(), before);
        else
            EXPECT_EQ(player->lastTemplate(), c.shown);
    }
}

}  // namespace
