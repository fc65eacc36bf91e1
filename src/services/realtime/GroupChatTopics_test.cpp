#include "services/realtime/GroupChatDatabaseProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/http/RpcTestKit.h"
#include "platform/services/RealtimeDatabase.h"
#include "services/realtime/GameGroupDataBaseProxy.h"
#include "services/realtime/SlotMachineDataBaseProxy.h"
#include "slot/core/SlotMachineProxy.h"

namespace {

using platform::Json;
using platform::services::RealtimeDatabaseStandIn;

class GroupChatTopicsTest : public rpc_test::RpcFixture {
  protected:
    void Build() override {
        RpcFixture::Build();
        platform::SceneObject* root = platform::SceneObject::Create("Topics");
        machine_ = root->AddComponent<SlotMachineProxy>();
        chat_ = root->AddComponent<GroupChatDatabaseProxy>();
        table_ = root->AddComponent<GameGroupDataBaseProxy>();
        slots_ = root->AddComponent<SlotMachineDataBaseProxy>();
        chat_->_OnChatRoomEvent.AddListener([this](const ChatRoomData& d) { said_.push_back(d.uid + ":" + d.message); });
        table_->_OnCannedMsgDataEvent.AddListener(
            [this](const CannedMsgData& d) { canned_.push_back(d.tableId + ":" + d.uid + ":" + d.message); });
    }

    // The log-in's paths and a seat of the game type: 0 slot machine 9 of 9001 in room 2 (group 9001_2_2),
    // 1 a bet game, 2 table 7 of the fish game 9501 in room 2.
    void Seat(int32_t gameType) {
        SignIn();
        PlayerProxy* player = PlayerProxy::Instance();
        player->SlotMacGroupChat("slot/mac/groupChat/:groupId");
        player->FishTable("fish/table/:gameId/:roomId/:tableId");
        player->FishTableChat("fish/chat/:gameId/:roomId/:tableId");
        player->SlotMac("slot/mac/:gameId/:roomId");
        player->GetGameType(gameType);
        player->Room(2);
        auto& seat = player->GetPlayerMachineInfo();
        seat.GameId = gameType == 2 ? "9501" : "9001";
        seat.TableId = gameType == 2 ? "7" : "";
        machine_->PlayerSlotMacGroup(gameType == 0 ? "9001_2_2" : "");
    }

    static RealtimeDatabaseStandIn& Db() { return RealtimeDatabaseStandIn::Current(); }
    static int Listeners(const std::string& path) {
        int open = 0;
        std::vector<int> ids;
        for (const auto& call : Db().calls()) {
            if (call.operation == "Listen" && call.args.value("path", "") == path) ids.push_back(call.args["id"]);
            if (call.operation == "Unlisten") std::erase(ids, call.args["id"].get<int>());
        }
        open = static_cast<int>(ids.size());
        return open;
    }
    void Say(const std::string& path, const Json& entry) {
        Db().Write(path, Json(entry.dump()));
        Step();
    }

    platform::Ref<SlotMachineProxy> machine_;
    platform::Ref<GroupChatDatabaseProxy> chat_;
    platform::Ref<GameGroupDataBaseProxy> table_;
    platform::Ref<SlotMachineDataBaseProxy> slots_;
    std::vector<std::string> said_;
    std::vector<std::string> canned_;
};

TEST_F(GroupChatTopicsTest, EachGameTypeSubscribesItsOwnTopics) {
    struct Case {
        int32_t gameType;
        std::string chat;   // the group chat's topic, "" for none
        std::string table;  // the table group's topic, "" for none
    };
    const Case cases[] = {
        {0, "slot/mac/groupChat/9001_2_2", ""},
        {1, "", ""},
        {2, "fish/chat/9501/2/7", "fish/table/9501/2/7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameType);
        Seat(c.gameType);
        EXPECT_EQ(GroupChatDatabaseProxy::TopicPath(), c.chat);
        chat_->DestroyGroupChatTopic();
        table_->DestroyGameGroupTopic();
        chat_->Initialize(Db().GetReference(""));
        chat_->InitGroupChatTopic();
        table_->Initialize(Db().GetReference(""));
        EXPECT_EQ(chat_->subscribed(), !c.chat.empty());
        EXPECT_EQ(table_->subscribed(), !c.table.empty());
        if (!c.chat.empty()) EXPECT_EQ(Listeners(c.chat), 1);
        if (!c.table.empty()) EXPECT_EQ(Listeners(c.table), 1);
    }
}

TEST_F(GroupChatTopicsTest, TheFirstGroupValueIsSkippedAndBadValuesKeepTheSubscription) {
    Seat(0);
    const std::string topic = "slot/mac/groupChat/9001_2_2";
    Db().Write(topic, Json(Json{{"uid", "old"}, {"message", "before"}}.dump()));
    Step();
    chat_->Initialize(Db().GetReference(""));
    Step();
    EXPECT_TRUE(said_.empty());  // the value present at the subscription is an old line
    for (const Json& bad : {Json("not json"), Json(7), Json("[1,2]")}) {
        Db().Write(topic, bad);
        Step();
    }
    EXPECT_TRUE(said_.empty());
    Say(topic, {{"uid", "u2"}, {"message", "hello"}, {"type", "0"}, {"class1", "3"}});
    EXPECT_EQ(said_, (std::vector<std::string>{"u2:hello"}));
    EXPECT_EQ(Listeners(topic), 1);
}

TEST_F(GroupChatTopicsTest, ASecondSubscriptionDetachesTheOneBefore) {
    Seat(0);
    slots_->Initialize(Db().GetReference(""));
    slots_->InitSlotMachineTopic("9001", "1");
    slots_->InitSlotMachineTopic("9001", "2");
    EXPECT_EQ(Listeners("slot/mac/9001/1"), 0);
    EXPECT_EQ(Listeners("slot/mac/9001/2"), 1);
    table_->Initialize(Db().GetReference(""));
    table_->InitGameGroupTopic("slot/mac/group/a");
    table_->InitGameGroupTopic("slot/mac/group/b");
    EXPECT_EQ(Listeners("slot/mac/group/a"), 0);
    EXPECT_EQ(Listeners("slot/mac/group/b"), 1);
}

TEST_F(GroupChatTopicsTest, ATableEmojiReachesTheCannedEventAndBadChildrenAreDropped) {
    Seat(2);
    const std::string child = "fish/table/9501/2/7/emoji";
    Db().Write(child, Json("{}"));  // the child is there before the subscription; its rewrites are heard
    Step();
    table_->Initialize(Db().GetReference(""));
    Step();
    auto push = [&](const Json& value) {
        Db().Write(child, value);
        Step();
    };
    push(Json(Json{{"action", "emoji"}, {"data", {{"uid", "u3"}, {"fishMacTableId", "7"}, {"message", "basic_2"}}}}.dump()));
    push(Json("{broken"));
    push(Json(Json{{"action", "unknown"}, {"data", Json::object()}}.dump()));
    push(Json(Json{{"action", "emoji"}, {"data", {{"uid", "u4"}, {"fishMacTableId", "7"}, {"message", "nounderscore"}}}}.dump()));
    push(Json(Json{{"action", "chat"}, {"data", {{"uid", "u5"}, {"fishMacTableId", "7"}, {"message", "basic_3"}}}}.dump()));
    EXPECT_EQ(canned_, (std::vector<std::string>{"7:u3:basic_2", "7:u4:nounderscore", "7:u5:basic_3"}));
    EXPECT_TRUE(table_->subscribed());
}

}  // namespace
