/*
 * Checks how chat lines are read, sent, filtered and shown. The first tests feed JSON straight
 * into the records, and one drives a scroll view frame by frame. The ChatTest cases put the room,
 * the block list, the sync and the channel listener on one object with scripted HTTP. Their
 * listeners write into one shared list, so a test can compare the order across different events.
 * Answer replies to a request, and the step inside it delivers the reply.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "platform/data/JsonText.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "services/realtime/ChatRoomDataBaseProxy.h"
#include "social/chat/ChatRoomPanels.h"
#include "social/chat/ChatRoomProxy.h"
#include "social/chat/ChatSyncProxy.h"
#include "social/friends/FriendBlackProxy.h"
#include "slot/core/SlotMachineProxy.h"

namespace {

using platform::Json;

TEST(ChatRecords, AnEntryReadsIntoAMessage) {
    // Flags come in two forms here, true for the outer isPremium and 1 or 0 inside textureInfo,
    // and both must read as booleans. The time is too large for 32 bits, so a narrower field would
    // change it.
    const Json entry = {{"uid", "u1"},
                        {"nickname", "Ann"},
                        {"message", "hi"},
                        {"type", "0"},
                        {"class1", "0"},
                        {"time", 5000000000LL},
                        {"isPremium", true},
                        {"textureInfo", {{"isLimit", 1}, {"isPremium", 0}, {"type", "gold"}}},
                        {"titleList", Json::array({Json{{"type", "rank"}, {"gameId", "g1"}, {"room", 2}, {"rank", 1}}})}};
    const ChatRoomData data = ChatRoomData::FromEntry(entry);
    EXPECT_EQ(data.timeStamp, 5000000000LL);
    EXPECT_TRUE(data.isPremium);
    EXPECT_FALSE(data.smallPic);
    EXPECT_TRUE(data.chatTextureData.isLimit);
    EXPECT_FALSE(data.chatTextureData.isPremium);
    EXPECT_EQ(data.chatTextureData.type, "gold");
    ASSERT_EQ(data.listTitleItemData.size(), 1u);
    EXPECT_EQ(data.listTitleItemData[0].room, 2);
    EXPECT_EQ(ChatRoomData::FromEntry(Json{{"uid", "u2"}}).listTitleItemData.size(), 0u);
}

TEST(ChatRecords, ATitleOrTimeThatDoesNotReadIsNone) {
    // The first title has a word for its room and the second a rank of 3000000000, above
    // 2147483647, the largest signed 32-bit value, so both go. The third lacks a room altogether,
    // which is no error: it stays with room 0.
    const Json titles = Json::array({Json{{"type", "rank"}, {"room", "second"}}, Json{{"type", "rank"}, {"rank", 3e9}},
                                     Json{{"type", "vip"}, {"rank", 4}}});
    const ChatRoomData data = ChatRoomData::FromEntry(Json{{"time", "now"}, {"titleList", titles}});
    EXPECT_EQ(data.timeStamp, 0);
    ASSERT_EQ(data.listTitleItemData.size(), 1u);  // the titles whose numbers do not read are left out
    EXPECT_EQ(data.listTitleItemData[0].type, "vip");
    EXPECT_EQ(data.listTitleItemData[0].room, 0);  // one it leaves out is the title's own
    EXPECT_EQ(data.listTitleItemData[0].rank, 4);
}

TEST(ChatRecords, OnlyWebAddressesLoadAsPhotos) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://cdn.test/a.jpg", true}, {"HTTP://cdn.test/a.jpg", true}, {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},   {"https://", false},             {"", false},
        {"/local/a.jpg", false}};
    for (const auto& [url, loadable] : cases) EXPECT_EQ(ChatRoomData::IsLoadablePhotoUrl(url), loadable) << url;
}

// The chat room's view goes to the newest line at the frame's end, after the frame's new rows stand in the
// list, not while they are still coming.
TEST(ChatRoomScroll, TheViewGoesToTheNewestLineAtTheFramesEnd) {
    platform::testing::TestEngine engine;
    engine.LoadScene([](platform::Scene&) {});
    platform::SceneObject* root = platform::SceneObject::Create("Room");
    platform::EnsureRectTransform(*root)->setSizeDelta({600, 700});
    auto* scroll = root->AddComponent<platform::ScrollRect>();
    platform::SceneObject* content = root->CreateChild("Content");
    platform::RectTransform* rect = platform::EnsureRectTransform(*content);
    rect->setPivot({0.5f, 1});
    // The viewport is the root's 700 units, so 2000 units of content leave 1300 to scroll.
    // Normalized position 1 is the top and 0 the bottom, where the newest line stands.
    rect->setSizeDelta({600, 2000});
    scroll->setViewport(platform::EnsureRectTransform(*root));
    scroll->setContent(rect);
    auto* frame = root->AddComponent<ChatRoomFrame>();
    frame->_scrollControl = platform::Ref<platform::ScrollRect>(scroll);
    engine.Step();
    scroll->setVerticalNormalizedPosition(1);
    frame->UpdateScroll();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // the row that asked is not in the list yet
    // The content grows by 100 after the request, as if the row had now joined the list. The next
    // frame must end at the bottom of the grown content.
    rect->setSizeDelta({600, 2100});
    engine.Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST(ChatRecords, TheSendBodyCarriesANullUid) {
    // The record's fields go in the order message, topicId, class1, uid, type. The empty uid turns
    // into JSON null, and the member stays in the body.
    const Json body = ChatRoomProxy::SendBody({"hello", "en", "0", "", "0"});
    EXPECT_TRUE(body.at("uid").is_null());
    EXPECT_EQ(body.at("topicId"), "en");
    EXPECT_EQ(body.at("message"), "hello");
}

// The chat room, the block list, the sync and the channel listener on the scripted transport.
class ChatTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        Mgl::I18n::InitConfig(R"({"chatTooFast": "Too fast", "bankruptHelpInChat": "Help me", "en": "English"})");
        platform::SceneObject* object = platform::SceneObject::Create("Chat");
        room = object->AddComponent<ChatRoomProxy>();
        room->_RpcRequester = rpc_;
        black = object->AddComponent<FriendBlackProxy>();
        black->_RpcRequester = rpc_;
        sync = object->AddComponent<ChatSyncProxy>();
        sync->_rpcRequester = rpc_;
        listener = object->AddComponent<ChatRoomDataBaseProxy>();
        PlayerProxy::Instance()->CurrentChannels("en");
        room->_OnCreateElement.AddListener([this] { calls.push_back("element"); });
        room->_OnChatRoomEvent.AddListener([this](const ChatRoomData& d) { calls.push_back("message " + d.message); });
        room->_OnShowLoadingUIEvent.AddListener([this](bool on) { calls.push_back(on ? "cover" : "uncover"); });
        room->_OnStartChatRoomEvent.AddListener([this] { calls.push_back("open"); });
        room->_ForceUpdateLayoutResize.AddListener([this] { calls.push_back("layout"); });
        Step();
    }
    // Replies to the oldest open request, provided that earlier ones were answered in order: with
    // two sent and one open the index is 1. The request's d value goes back in the envelope. With
    // nothing open the index would be past the end, hence the check.
    void Answer(const std::string& code, const Json& members = Json::object()) {
        ASSERT_GE(http_.open(), 1u);
        const int64_t d = std::stoll(rpc_test::Query(http_.sent()[http_.count() - http_.open()].url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, "/api/test", members));
        Step();
    }
    static ChatRoomData From(const std::string& uid, const std::string& message) {
        return ChatRoomData::FromEntry(Json{{"uid", uid}, {"message", message}, {"type", "0"}});
    }
    platform::Ref<ChatRoomProxy> room;
    platform::Ref<FriendBlackProxy> black;
    platform::Ref<ChatSyncProxy> sync;
    platform::Ref<ChatRoomDataBaseProxy> listener;
    std::vector<std::string> calls;
};

TEST_F(ChatTest, TheSendRule) {
    struct Case {
        const char* name;
        std::string message;
        bool countingDown;
        bool sent;
        bool tooFast;
    };
    // The second row fixes the order of the checks: an empty text brings no prompt even in the
    // cool-down, so emptiness is decided first.
    const std::vector<Case> cases = {
        {"empty text", "", false, false, false},
        {"empty text in the cool-down", "", true, false, false},
        {"in the cool-down", "hi", true, false, true},
        {"a text", "hi", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = http_.count();
        WindowManager::Instance()->Reset();
        room->IsCountingDown(c.countingDown);
        const size_t prompts = WindowManager::Instance()->promptPool.size();
        room->SendChatroomMessage(c.message);
        Step();
        EXPECT_EQ(http_.count() - before, c.sent ? 1u : 0u);
        const auto& pool = WindowManager::Instance()->promptPool;
        EXPECT_EQ(pool.size() > prompts, c.tooFast);
        if (c.tooFast && !pool.empty()) EXPECT_EQ(Content(pool.back()), "Too fast");
        if (c.sent) Answer("200");
    }
    // The listener joins after the loop, so the text sent there is not counted and the one timer
    // comes from the send below.
    int timers = 0;
    room->_OnStartTimer.AddListener([&] { ++timers; });
    room->IsCountingDown(false);
    // The text gift is a keyword: the body carries the bankruptHelpInChat text in its place.
    room->SendChatroomMessage("gift");
    EXPECT_EQ(rpc_test::JsonBody(http_.last()).at("message"), "Help me");
    Answer("200");
    EXPECT_EQ(timers, 1);
}

TEST_F(ChatTest, AGroupMessageGoesToTheEnteredMachinesGroup) {
    auto* machine = platform::SceneObject::Create("SlotMachineProxy")->AddComponent<SlotMachineProxy>();
    // The topic of a group message comes from this machine's group; the caller passes the text
    // alone.
    machine->PlayerSlotMacGroup("9001_0_12");
    room->IsCountingDown(false);
    room->SendGroupChatRoomMessage("see you at 12");
    const Json body = rpc_test::JsonBody(http_.last());
    EXPECT_EQ(body, (Json{{"uid", nullptr}, {"class1", "3"}, {"topicId", "9001_0_12"}, {"message", "see you at 12"},
                          {"type", "0"}}));
    Answer("200");
}

TEST_F(ChatTest, MessagesOfBlockedSendersAreDropped) {
    black->AddBlackList("bad");
    // smallPic is taken from the player's own setting when a message comes in; the entry made by
    // From does not have it.
    PlayerProxy::Instance()->SmallPic(true);
    room->recvChatRoomMessage(From("bad", "spam"));
    room->recvChatRoomMessage(From("good", "hello"));
    // The blocked message raises neither event. For the other, the element event comes first, so a
    // listener can make the row before its text arrives.
    EXPECT_EQ(calls, (std::vector<std::string>{"element", "message hello"}));
    ASSERT_EQ(room->ChatRoomDataList().size(), 1u);
    EXPECT_TRUE(room->ChatRoomDataList()[0].smallPic);
    room->DestroyAllData();
    EXPECT_TRUE(room->ChatRoomDataList().empty());
}

TEST_F(ChatTest, TheSyncWaitsForTheBlockListThenSubscribes) {
    sync->GetChatSycn("en");
    Step(3);
    EXPECT_EQ(http_.count(), 0u);  // the block list has not loaded
    black->Initialize();
    Answer("500.001");  // a failed first load ends it as well
    EXPECT_TRUE(black->IsInit());
    Step();
    ASSERT_EQ(http_.count(), 2u);
    EXPECT_EQ(rpc_test::Query(http_.last().url, "topicId"), "en");
    room->Initialize();
    Step();
    // A usable entry is JSON text inside the array, hence the dump. The text that does not parse
    // and the number 7 are passed over.
    Answer("200", {{"data", Json::array({Json{{"uid", "u1"}, {"message", "old"}}.dump(), "not json", 7})}});
    EXPECT_TRUE(listener->RecvInit);
    Advance(ChatRoomProxy::kLayoutDelaySeconds + 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"cover", "element", "message old", "uncover", "open", "layout"}));
}

TEST_F(ChatTest, ASyncAnswerWithoutDataStillSubscribes) {
    // Called without an object, the reader still reaches the listener and starts it on the
    // player's current channel, en from SetUp. Changing the channel then clears RecvInit.
    ChatSyncProxy::ReadAnswer(Json{{"code", "200"}});
    EXPECT_TRUE(listener->RecvInit);
    EXPECT_EQ(PlayerProxy::Instance()->CurrentChannels(), "en");
    listener->ChangeChannel("es");
    EXPECT_FALSE(listener->RecvInit);
    EXPECT_EQ(PlayerProxy::Instance()->CurrentChannels(), "es");
}

TEST_F(ChatTest, LinesOfASceneChangeFollowTheKeptOnesInTheNextChatRoom) {
    room->recvChatRoomMessage(From("a", "before"));
    // From here the room's lines are kept aside and new entries wait, so DestroyAllData below does
    // not lose them. StateNormal gives the room the kept line first and then the two waiting ones
    // in arrival order.
    listener->StateLoading();
    listener->MessageProcess(Json{{"uid", "b"}, {"message", "during 1"}});
    listener->MessageProcess(Json{{"uid", "c"}, {"message", "during 2"}});
    room->DestroyAllData();  // the next scene's chat room starts empty
    EXPECT_TRUE(room->ChatRoomDataList().empty());
    listener->StateNormal();
    std::vector<std::string> lines;
    for (const auto& d : room->ChatRoomDataList()) lines.push_back(d.message);
    EXPECT_EQ(lines, (std::vector<std::string>{"before", "during 1", "during 2"}));
}

}  // namespace
