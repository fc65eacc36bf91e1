/*
 * Exercises private and GM chat, the chat list, emojis, phrases, interactions, pinned notices and
 * the manager that reacts to incoming pushes. Six proxies sit on one object with scripted HTTP;
 * the other components are made inside the tests that use them. Some tests send through the
 * transport and reply with Answer, others hand JSON straight to the answer readers. Results are
 * read from the events, which listeners collect in order, and from the lists the proxies hold.
 * Tests that need a private conversation go through OpenPrivate first, since its answer brings the
 * topic.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/core/UTC.h"
#include "net/http/RpcTestKit.h"
#include "services/realtime/ChatTopicDataBaseProxy.h"
#include "social/chat/ChatList.h"
#include "social/chat/ChatRoomPanels.h"
#include "social/chat/CommunityManager.h"
#include "social/chat/EmojiMessage.h"
#include "social/chat/GMChat.h"
#include "social/chat/Interaction.h"
#include "social/chat/PhraseProxy.h"
#include "social/chat/PrivateChatProxy.h"

namespace {

using platform::Json;

// The community chats' proxies on the scripted transport.
class CommunityChatsTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        Mgl::I18n::InitConfig(R"({"chatTooFast": "Too fast", "a079": "Delete {0}?"})");
        platform::SceneObject* object = platform::SceneObject::Create("Community");
        privateChat = object->AddComponent<PrivateChatProxy>();
        gm = object->AddComponent<GMChatProxy>();
        emoji = object->AddComponent<EmojiMessageProxy>();
        phrase = object->AddComponent<PhraseProxy>();
        list = object->AddComponent<ChatListProxy>();
        readTo = object->AddComponent<ReadToProxy>();
        for (auto* r : {&privateChat->_RpcRequester, &gm->_RpcRequester, &emoji->_RpcRequester,
                        &phrase->_RpcRequester, &list->_RpcRequester, &readTo->_RpcRequester})
            *r = rpc_;
        Step();
    }
    // Replies to the oldest open request, provided that earlier ones were answered in order: with
    // three sent and one open the index is 2. The request's d value is sent back in the envelope.
    // The first check keeps the index inside the sent list, and the Step lets the proxy take the
    // reply.
    void Answer(const std::string& code, const Json& members = Json::object()) {
        ASSERT_GE(http_.open(), 1u);
        const int64_t d = std::stoll(rpc_test::Query(http_.sent()[http_.count() - http_.open()].url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, "/api/test", members));
        Step();
    }
    // A private conversation with "bo" on the topic "t-bo".
    void OpenPrivate() {
        // Initialize asks for the conversation and the topic arrives in the answer, so both are
        // needed before a send. This uses up one request, which is why callers take http_.count()
        // afterwards and compare differences.
        privateChat->Initialize("bo");
        Step();
        Answer("200", {{"topicId", "t-bo"}, {"nickname", "Bo"}, {"avatar", "3"}});
    }
    // The topic follows from the uid, so a GM made with the uid gm-2 talks on t-gm-2; the tests
    // spell such topics out by hand.
    static GMChatData GM(const std::string& uid, const std::string& status) {
        return GMChatData{uid + " name", "t-" + uid, status, "", uid, false};
    }
    platform::Ref<PrivateChatProxy> privateChat;
    platform::Ref<GMChatProxy> gm;
    platform::Ref<EmojiMessageProxy> emoji;
    platform::Ref<PhraseProxy> phrase;
    platform::Ref<ChatListProxy> list;
    platform::Ref<ReadToProxy> readTo;
};

TEST_F(CommunityChatsTest, TheSendRecordOfEachChatKind) {
    OpenPrivate();
    // The page's chosen GM is gm-2, while the slot below holds gm-1. The differing uids and topics
    // show which source filled a body.
    gm->ListenTopic(GM("gm-2", "online"));
    Step();
    // Shared by the emoji and the phrase case. Each raises its own init event just before it reads
    // this record, so it does not get the other's.
    CahtRoomSendMessage picked;
    privateChat->_OnInitEmojiEvent.AddListener([&](const CahtRoomSendMessage& r) { picked = r; });
    gm->_OnInitPhraseEvent.AddListener([&](const CahtRoomSendMessage& r) { picked = r; });
    GMChatStatus* slot = platform::SceneObject::Create("Slot")->AddComponent<GMChatStatus>();
    slot->Initialize(GM("gm-1", "offline"));
    // The slot hands out its record by event, and this listener passes it to the proxy for
    // sending.
    slot->_OnCahtRoomSendMessageEvent.AddListener([&](const CahtRoomSendMessage& r) { gm->rpcSendMessage(r); });
    struct Case {
        const char* name;
        std::function<void()> send;
        Json body;
    };
    // A record has message, topicId, class1, uid and type, in that order. In the bodies class1 is
    // 2 for private and 1 for GM chats, and type is 2 for the emoji and 0 for texts and phrases.
    // The second case leaves the uid empty, and the proxy fills in bo, the partner of the open
    // conversation.
    const std::vector<Case> cases = {
        {"a private text", [&] { privateChat->SendChatroomMessage("hi Bo"); },
         {{"uid", "bo"}, {"class1", "2"}, {"topicId", "t-bo"}, {"message", "hi Bo"}, {"type", "0"}}},
        {"a private record without uid", [&] { privateChat->rpcSendMessage({"x", "t-bo", "2", "", "0"}); },
         {{"uid", "bo"}, {"class1", "2"}, {"topicId", "t-bo"}, {"message", "x"}, {"type", "0"}}},
        {"a private emoji",
         [&] {
             // The init event hands over the conversation's record, and the picker keeps it for
             // the emoji chosen next. The message is the emoji's first two fields joined by an
             // underscore: c2 and dragon_big give c2_dragon_big.
             privateChat->InitEmojiMessage();
             emoji->ChatRoomSendMessage(picked);
             emoji->SendEmojiMessage({"c2", "dragon_big", "exclusive"});
         },
         {{"uid", "bo"}, {"class1", "2"}, {"topicId", "t-bo"}, {"message", "c2_dragon_big"}, {"type", "2"}}},
        {"a GM text", [&] { gm->SendChatroomMessage("help"); },
         {{"uid", "gm-2"}, {"class1", "1"}, {"topicId", "t-gm-2"}, {"message", "help"}, {"type", "0"}}},
        {"a GM slot's text", [&] { slot->SendChatroomMessage("hello"); },
         {{"uid", "gm-1"}, {"class1", "1"}, {"topicId", "t-gm-1"}, {"message", "hello"}, {"type", "0"}}},
        {"a GM phrase",
         [&] {
             gm->InitPhraseMessage();
             phrase->Initialize(picked);
             phrase->SendPhraseMessage("thanks");
         },
         {{"uid", "gm-2"}, {"class1", "1"}, {"topicId", "t-gm-2"}, {"message", "thanks"}, {"type", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = http_.count();
        c.send();
        Step();
        ASSERT_EQ(http_.count(), before + 1);
        EXPECT_EQ(rpc_test::JsonBody(http_.last()), c.body);
        Answer("200");
    }
}

TEST_F(CommunityChatsTest, EachSenderHasItsOwnCoolDownAndAnEmptyMessageSendsNothing) {
    OpenPrivate();
    int timers = 0;
    privateChat->_OnStartTimer.AddListener([&] { ++timers; });
    std::vector<bool> shown;
    emoji->_OnShowUIEvent.AddListener([&](bool on) { shown.push_back(on); });
    const size_t before = http_.count();
    // Sent before the cool-down is set, so the empty text alone stops it. The next text is stopped
    // by the cool-down and brings the prompt.
    privateChat->SendChatroomMessage("");
    privateChat->IsCountingDown(true);
    privateChat->SendChatroomMessage("again");
    Step();
    EXPECT_EQ(http_.count(), before);
    ASSERT_FALSE(WindowManager::Instance()->promptPool.empty());
    EXPECT_EQ(Content(WindowManager::Instance()->promptPool.back()), "Too fast");
    // the emoji picker's flag is its own: it sends, and its success closes the picker
    emoji->ChatRoomSendMessage({"", "t-bo", "2", "bo", "2"});
    emoji->SendEmojiMessage({"free", "smile", ""});
    Step();
    ASSERT_EQ(http_.count(), before + 1);
    Answer("200");
    EXPECT_EQ(shown, (std::vector<bool>{false}));
    // The timer event belongs to the private proxy: neither its two refused texts nor the emoji's
    // success on the same topic raises it.
    EXPECT_EQ(timers, 0);
}

TEST_F(CommunityChatsTest, APrivateWindowTakesOnlyItsOwnTopic) {
    std::vector<std::string> order;
    privateChat->_OnlistenTopic.AddListener([&](const std::string& t) { order.push_back("listen " + t); });
    privateChat->_OnStartPrivateChatEvent.AddListener(
        [&](const PrivateChatData& d) { order.push_back("start " + d.nickName); });
    privateChat->_OnReadToEvent.AddListener([&](const std::string& t) { order.push_back("read " + t); });
    privateChat->_OnCloseEvent.AddListener([&](const std::string& t) { order.push_back("close " + t); });
    OpenPrivate();
    privateChat->recvTopicMessage("t-other", ChatRoomData{});
    privateChat->recvTopicMessage("t-bo", ChatRoomData::FromEntry(Json{{"message", "yo"}, {"time", 5000000000LL}}));
    ASSERT_EQ(privateChat->ChatRoomDataList().size(), 1u);
    EXPECT_EQ(privateChat->ChatRoomDataList()[0].timeStamp, 5000000000LL);
    privateChat->Close();
    // The topic is listened to before the window starts, and closing raises the close event first
    // and a read mark after it.
    EXPECT_EQ(order, (std::vector<std::string>{"listen t-bo", "start Bo", "read t-bo", "close t-bo", "read t-bo"}));

    // the topic listener keeps one topic: another's entries and another's close change nothing
    auto* listener = platform::SceneObject::Create("Listener")->AddComponent<ChatTopicDataBaseProxy>();
    std::vector<std::string> taken;
    listener->_OnChatRoomEvent.AddListener(
        [&](const std::string& topic, const ChatRoomData& d) { taken.push_back(topic + ":" + d.message); });
    listener->ListenTopic("t-a");
    // The second topic takes the place of the first, so the late t-a entry below is ignored. The
    // array sent for t-b is ignored as well, as an entry has to be a JSON object.
    listener->ListenTopic("t-b");
    listener->TakeEntry("t-a", Json{{"message", "old"}});
    listener->TakeEntry("t-b", Json{{"message", "new"}});
    listener->TakeEntry("t-b", Json::array({1}));
    // A window that closes late must not end the listening of the one opened after it, so a close
    // counts only for the current topic.
    listener->CloseTopic("t-a");
    EXPECT_EQ(listener->Topic(), "t-b");
    listener->CloseTopic("t-b");
    EXPECT_EQ(listener->Topic(), "");
    EXPECT_EQ(taken, (std::vector<std::string>{"t-b:new"}));
}

// A row reads its message by index from the private or the GM conversation; past the end it stays as it was.
TEST_F(CommunityChatsTest, ARowReadsItsMessageByIndexFromItsConversation) {
    OpenPrivate();
    for (const char* line : {"one", "two"})
        privateChat->recvTopicMessage("t-bo", ChatRoomData::FromEntry(Json{{"message", line}, {"type", "0"}}));
    gm->ListenTopic(GM("g1", "online"));
    gm->recvChatRoomMessage(ChatRoomData::FromEntry(Json{{"message", "hello"}, {"type", "0"}}));
    auto* row = platform::SceneObject::Create("Row")->AddComponent<ChatRoomMessage>();
    const struct {
        void (ChatRoomMessage::*read)(size_t);
        size_t index;
        const char* shown;
    } kCommunityChatsReads[] = {{&ChatRoomMessage::GetPrivateMessageData, 1, "two"},
                                {&ChatRoomMessage::GetPrivateMessageData, 0, "one"},
                                {&ChatRoomMessage::GetPrivateMessageData, 2, "one"},
                                {&ChatRoomMessage::GetGMMessageData, 0, "hello"},
                                {&ChatRoomMessage::GetGMMessageData, 1, "hello"},
                                {&ChatRoomMessage::GetPrivateMessageData, 7, "hello"}};
    // The order of the table matters, because the row is reused: index 2 is past the end of the
    // private list and leaves the text one from the read before, and index 7 leaves the GM's
    // hello.
    for (const auto& c : kCommunityChatsReads) {
        (row->*c.read)(c.index);
        EXPECT_EQ(row->chatRoomData().message, c.shown) << c.index;
    }
}

TEST_F(CommunityChatsTest, TheGMPagePreselectsTheFirstGMOnlineAndCountsTheOthersDots) {
    struct Case {
        const char* name;
        // The status is Json so that a case can carry null. Away and null do not count as online,
        // so the third case picks index 1. With nobody online the choice falls back to index 0.
        std::vector<std::pair<Json, Json>> gms;  // status, redDot
        int32_t preselected;
    } cases[] = {
        {"none online", {{"offline", false}, {"away", false}}, 0},
        {"the second online", {{"offline", false}, {"online", true}}, 1},
        {"a missing status", {{nullptr, false}, {"online", false}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json data = Json::array();
        for (size_t i = 0; i < c.gms.size(); ++i)
            data.push_back(Json{{"topicId", "t" + std::to_string(i)}, {"name", "G"}, {"avatar", ""},
                                {"uid", "g" + std::to_string(i)}, {"status", c.gms[i].first}, {"redDot", c.gms[i].second}});
        GMChatDataMain main;
        gm->_OnGMChatDataMainEvent.RemoveAllListeners();
        gm->_OnGMChatDataMainEvent.AddListener([&](const GMChatDataMain& m) { main = m; });
        // The second argument says whether a conversation is going on, and the third names its
        // topic.
        gm->ReadListAnswer(Json{{"data", data}}, false, "");
        EXPECT_EQ(GMChatLayoutStatus::_getInitGMIndex(main), c.preselected);
        GMChatStatus* slot = platform::SceneObject::Create("Slot")->AddComponent<GMChatStatus>();
        for (auto s : {GMChatStatus::eGMStatus::eOnline, GMChatStatus::eGMStatus::eOffline})
            slot->_OnGMStateEvents.push_back({s, std::make_shared<Event<>>()});
        // In each case the first GM is offline or has no status, and both must give the slot the
        // offline state.
        slot->Initialize(main.listGMChatData[0]);
        EXPECT_EQ(slot->GMStatus(), GMChatStatus::eGMStatus::eOffline);
    }
    // during the conversation with t1 its dot stays off, and the overall dot counts the others only
    std::vector<bool> dots;
    gm->_OnRedDotEvent.AddListener([&](bool on) { dots.push_back(on); });
    const Json data = Json::array({Json{{"topicId", "t0"}, {"redDot", false}}, Json{{"topicId", "t1"}, {"redDot", true}}});
    gm->ReadListAnswer(Json{{"data", data}}, true, "t1");
    EXPECT_FALSE(gm->gmChatDataMain().listGMChatData[1].redDot);
    gm->ReadListAnswer(Json{{"data", data}}, true, "t0");
    EXPECT_EQ(dots, (std::vector<bool>{false, true}));
    // a failed answer keeps the list
    gm->ReadListAnswer(Json{{"code", "200"}}, false, "");
    EXPECT_EQ(gm->gmChatDataMain().listGMChatData.size(), 2u);
    // ending without a chosen GM raises nothing and keeps the messages
    int drops = 0;
    gm->_OnDestroyTopic.AddListener([&](const std::string&) { ++drops; });
    gm->recvChatRoomMessage(ChatRoomData{});
    gm->DestroyTopic();
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(gm->ChatRoomDataList().size(), 1u);
    // choosing another GM drops the earlier one's topic and messages first; only the chosen topic's come in
    gm->ListenTopic(GM("a", "online"));
    gm->recvTopicMessage("t-a", ChatRoomData{});
    gm->recvTopicMessage("t-b", ChatRoomData{});
    // One is the message kept from before, the other came on t-a. Choosing the first GM cleared
    // nothing, since there was no earlier topic to drop.
    EXPECT_EQ(gm->ChatRoomDataList().size(), 2u);
    gm->ListenTopic(GM("b", "online"));
    EXPECT_EQ(drops, 1);
    EXPECT_TRUE(gm->ChatRoomDataList().empty());
}

TEST_F(CommunityChatsTest, TheChatListKeepsTheOpenTopicsDotOff) {
    std::vector<std::string> events;
    list->_OnChatListMainEvent.AddListener(
        [&](const ChatListMain& m) { events.push_back("list " + std::to_string(m.ChatList.size())); });
    list->_OnRedDotEvent.AddListener([&](bool on) { events.push_back(on ? "dot" : "no dot"); });
    // The second element is not an object and is skipped. The third has a number as uid and is
    // kept, with an empty uid.
    const Json rows = Json::array({Json{{"uid", "a"}, {"topicId", "ta"}, {"redDot", true}, {"time", 5000000000LL}},
                                   "not a row", Json{{"uid", 7}, {"topicId", "tb"}, {"redDot", false}},
                                   Json{{"uid", "c"}, {"topicId", "tc"}, {"redDot", false}}});
    list->ReadListAnswer(Json{{"chatList", rows}}, "ta");
    const auto& got = list->chatListMain().ChatList;
    ASSERT_EQ(got.size(), 3u);
    EXPECT_FALSE(got[0].redDot);
    EXPECT_EQ(got[0].time, 5000000000LL);
    EXPECT_EQ(got[1].uid, "");  // a number is not a uid
    // showType is the parity of a row's place among the kept rows. The skipped text takes no
    // place, so tb is second and gets 1.
    EXPECT_EQ((std::vector<int32_t>{got[0].showType, got[1].showType, got[2].showType}),
              (std::vector<int32_t>{0, 1, 0}));
    list->ReadListAnswer(Json{{"chatList", rows}}, "");
    list->ReadListAnswer(Json{{"chatList", Json::array()}}, "");
    list->ReadListAnswer(Json{{"code", "200"}}, "");
    // With ta open its dot is held off, which gives no dot. With no open topic the same rows give
    // dot. The empty list is still a list and raises both events, while an answer without chatList
    // raises the dot event alone.
    EXPECT_EQ(events, (std::vector<std::string>{"list 3", "no dot", "list 3", "dot", "list 0", "no dot", "no dot"}));

    // a row: even and odd layouts by parity; opening it turns its dot off at once
    ChatListElement* row = platform::SceneObject::Create("Row")->AddComponent<ChatListElement>();
    for (auto s : {ChatListElement::eChatShowType::odd, ChatListElement::eChatShowType::even})
        row->_OnStateEvents.push_back({s, std::make_shared<Event<>>()});
    std::vector<std::string> seen;
    row->_OnRedPoint.AddListener([&](bool on) { seen.push_back(on ? "dot" : "no dot"); });
    row->_OnPrivateChatEvent.AddListener([&](const std::string& uid) { seen.push_back("open " + uid); });
    ChatListData data;
    data.uid = "a";
    data.redDot = true;
    data.showType = 1;
    row->Initialize(data);
    EXPECT_EQ(row->Status(), ChatListElement::eChatShowType::odd);
    row->OpenPrivateRoom();
    EXPECT_EQ(seen, (std::vector<std::string>{"dot", "open a", "no dot"}));
    // The hour depends on the machine's time zone, so the length is checked and not the text.
    EXPECT_EQ(ChatListElement::TimeText(0).size(), 5u);  // the epoch's local time of day, "HH:mm"
}

TEST_F(CommunityChatsTest, TheCommunityManagersReactions) {
    struct Case {
        const char* name;
        eCommunityStatus page;
        bool privateTalk;
        std::function<void(CommunityManager&)> push;
        std::vector<std::string> events;
    };
    // A private message refreshes the shown chat list and a GM message the shown GM page, with the
    // open topic in the event; in the other rows they light a mark instead. The sound comes with a
    // private message on the GM page but not during a private talk. A GM coming online is passed
    // on at the GM page and not at the friend list. A lobby line lights its mark with no page open
    // and does nothing in the chat room.
    const std::vector<Case> cases = {
        {"private message, list shown", eCommunityStatus::eChatList, false, &CommunityManager::recvPrivateMessage,
         {"list t-open"}},
        {"private message, GM page", eCommunityStatus::eGM, false, &CommunityManager::recvPrivateMessage,
         {"light chatList", "sound"}},
        {"private message, talking", eCommunityStatus::eNone, true, &CommunityManager::recvPrivateMessage,
         {"light chatList"}},
        {"GM message, GM page", eCommunityStatus::eGM, false, &CommunityManager::recvGMMessage, {"gm t-gm"}},
        {"GM message, chat room", eCommunityStatus::eChatRoom, false, &CommunityManager::recvGMMessage,
         {"light gmList"}},
        {"GM online, GM page", eCommunityStatus::eGM, false, &CommunityManager::recvGMOnline, {"online"}},
        {"GM online, elsewhere", eCommunityStatus::eFriendList, false, &CommunityManager::recvGMOnline, {}},
        {"lobby line, no page", eCommunityStatus::eNone, false, &CommunityManager::recvMessage, {"light chatRoom"}},
        {"lobby line, chat room", eCommunityStatus::eChatRoom, false, &CommunityManager::recvMessage, {}},
        {"list refresh elsewhere", eCommunityStatus::eGM, false, &CommunityManager::updatePrivateMessage, {}},
    };
    CommunityManager* m = platform::SceneObject::Create("M")->AddComponent<CommunityManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one manager. The listeners of the row before write into that row's own
        // events vector, which is gone by now, so they are removed before the next push.
        for (auto* e : {&m->_OnChatListUpdateEvent, &m->_OnGMUpdateEvent, &m->_OnLightEvent}) e->RemoveAllListeners();
        m->_OnAudioEvent.RemoveAllListeners();
        m->_OnGMOnlineEvent.RemoveAllListeners();
        std::vector<std::string> events;
        m->_OnChatListUpdateEvent.AddListener([&](const std::string& t) { events.push_back("list " + t); });
        m->_OnGMUpdateEvent.AddListener([&](const std::string& t) { events.push_back("gm " + t); });
        m->_OnLightEvent.AddListener([&](const std::string& k) { events.push_back("light " + k); });
        m->_OnAudioEvent.AddListener([&] { events.push_back("sound"); });
        m->_OnGMOnlineEvent.AddListener([&] { events.push_back("online"); });
        m->SetCurPage(static_cast<int32_t>(c.page));
        m->IsPrivateTalk(c.privateTalk);
        m->CurPreivateTopic("t-open");
        m->CurGMTopic("t-gm");
        c.push(*m);
        EXPECT_EQ(events, c.events);
    }
    std::vector<std::string> dots;
    m->_OnGMRedDotEvent.AddListener([&](bool on) { dots.push_back(on ? "gm" : "gm off"); });
    m->_OnSocialRedDotEvent.AddListener([&](bool on) { dots.push_back(on ? "social" : "social off"); });
    m->CheckRedDot(eCommunityStatus::eGM, true);
    m->CheckRedDot(eCommunityStatus::eGM, false);
    m->SocialStatus(true);  // no event of its own
    m->CheckRedDot(eCommunityStatus::eFriendList, false);
    // A GM dot raises the GM event and then the social one. The last call is for the friend list
    // with the dot off, so no GM event comes, and social turns on because SocialStatus(true) was
    // noted and still counts.
    EXPECT_EQ(dots, (std::vector<std::string>{"gm", "social", "gm off", "social off", "social"}));
    // A page number outside the enum falls back to eNone.
    m->SetCurPage(9);
    EXPECT_EQ(m->CurStatus(), eCommunityStatus::eNone);
}

TEST_F(CommunityChatsTest, TheSevenOftenUsedEmojisNewestFirst) {
    emoji->LoadOften();
    EXPECT_EQ(emoji->emojiOften().size(), EmojiMessageProxy::kOftenCount);  // a new player's 7 empty places
    // Eight go into seven places, each at the front, so e1 drops out and e8 to e2 remain. Using e5
    // again moves it to the front without a second copy, and dragon then pushes out e2.
    for (int i = 1; i <= 8; ++i) emoji->AddOftenEmoji({"free", "e" + std::to_string(i), ""});
    emoji->AddOftenEmoji({"free", "e5", ""});
    emoji->AddOftenEmoji({"c2", "dragon", "exclusive"});
    std::vector<std::string> keys;
    for (const auto& e : emoji->emojiOften()) keys.push_back(e.textureId);
    EXPECT_EQ(keys, (std::vector<std::string>{"dragon", "e5", "e8", "e7", "e6", "e4", "e3"}));
    // The list is written to the player's record as well, with the emoji's type and in the same
    // order.
    const auto& stored = PlayerProxy::Instance()->ChatOftenEmoji().emojiInfo;
    EXPECT_EQ(stored[0].type, "exclusive");
    EXPECT_EQ(stored[6].textureId, "e3");

    // the picker: often-used, free and owned areas; an emoji of amount 0 is not shown
    auto table = std::make_shared<EmojiSpriteParameter>();
    table->_emojiMain = {{"free", {{"smile", nullptr, ""}, {"wink", nullptr, ""}}}};
    // The emoji star has no type of its own and takes exclusive from its category. The text
    // element in the list is skipped, which leaves one category.
    emoji->ReadListAnswer(Json{{"categoryList",
                                Json::array({Json{{"id", "c1"}, {"title", "T"}, {"type", "exclusive"},
                                                  {"textureList", Json::array({Json{{"id", "star"}, {"amount", 2}},
                                                                               Json{{"id", "crown"}, {"amount", 0}}})}},
                                             "not a category"})}});
    ASSERT_EQ(emoji->emojiMain().listCategory.size(), 1u);
    EXPECT_EQ(emoji->emojiMain().listCategory[0].listTextureInfo[0].type, "exclusive");
    bool noneOwned = true;
    EmojiContent* content = platform::SceneObject::Create("C")->AddComponent<EmojiContent>();
    content->_parameter = table;
    content->_OnMessageTipEvent.AddListener([&](bool none) { noneOwned = none; });
    content->Initialize(EmojiMain{});
    EXPECT_TRUE(noneOwned);
    // a button of an exclusive kind shows its limit mark; an unknown key no picture
    EmojiSpriteElement* button = platform::SceneObject::Create("B")->AddComponent<EmojiSpriteElement>();
    button->_parameter = table;
    std::vector<std::string> shown;
    button->_OnEmojiSpriteEvent.AddListener(
        [&](const std::shared_ptr<platform::Sprite>& s) { shown.push_back(s ? "picture" : "none"); });
    button->_OnLimitEvent.AddListener([&](bool on) { shown.push_back(on ? "limit" : "free"); });
    // The table has a free area and nothing for c1, so no picture is found. The picture event
    // still comes, with an empty pointer, and the limit mark follows from the type exclusive.
    button->Initialize({"c1", "unknown", "exclusive"});
    EXPECT_EQ(shown, (std::vector<std::string>{"none", "limit"}));
}

TEST_F(CommunityChatsTest, PhraseSlotsAndReadMarks) {
    std::vector<PhraseInfo> slots;
    // One event for each of the five slots. They feed the same vector, so its size counts the
    // announcements made by Initialize.
    phrase->_OnInitPhraseEvent.resize(5);
    for (auto& e : phrase->_OnInitPhraseEvent) e.AddListener([&](const PhraseInfo& p) { slots.push_back(p); });
    phrase->Initialize({"", "t", "2", "bo", "0"});
    ASSERT_EQ(slots.size(), 5u);
    for (const auto& p : slots) EXPECT_EQ(p.message, "");
    // a slot's save reaches the player's record; an empty text still marks the slot as holding one
    PhraseElement* element = platform::SceneObject::Create("P")->AddComponent<PhraseElement>();
    element->Initialize({2, ""});
    // Initialize ran before the listener joins, so this records the three saves alone.
    std::vector<bool> held;
    element->_OnInitElementUIEvent.AddListener([&](bool on) { held.push_back(on); });
    element->_OnSavePhraseEvent.AddListener([](const PhraseInfo& p) { PlayerProxy::Instance()->PhraseInfo(p); });
    element->SavePhrase("good luck");
    element->SavePhrase("");
    element->SavePhrase("gl");
    EXPECT_EQ(held, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(PlayerProxy::Instance()->PlayerPhrase().phraseInfo[2], "gl");
    PlayerProxy::Instance()->PhraseInfo({7, "outside"});  // an index outside the five changes nothing

    // a read mark: class1 "2"; the answer's "light" goes on, a missing or null one raises nothing
    int lights = 0;
    readTo->_OnLightEvent.AddListener([&](const Json&) { ++lights; });
    readTo->SendPrivateReadTo("t-bo");
    Step();
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"class1", "2"}, {"topicId", "t-bo"}}));
    Answer("200", {{"light", {{"chatList", false}}}});
    readTo->ReadAnswer(Json{{"light", nullptr}});
    readTo->ReadAnswer(Json{{"code", "200"}});
    EXPECT_EQ(lights, 1);
}

TEST_F(CommunityChatsTest, InteractionTypesAndJoinTexts) {
    using T = InteractionElement::eInteractionElementType;
    // Code 2 gives join, codes 0, 3 and 4 give check, and 1 and the unknown 9 give none.
    struct Case {
        int32_t eventCode;
        T type;
    } cases[] = {{0, T::check}, {1, T::none}, {2, T::join}, {3, T::check}, {4, T::check}, {9, T::none}};
    for (const auto& c : cases) {
        InteractionElement* row = platform::SceneObject::Create("R")->AddComponent<InteractionElement>();
        for (T t : {T::none, T::join, T::check}) row->_OnStateEvents.push_back({t, std::make_shared<Event<>>()});
        InteractionData data;
        data.eventCode = c.eventCode;
        // An hour ahead would make the age -3600; it is cut to 0.
        data.time = UTC::GetUtcTimeStamp() + 3600;  // in the future: 0 seconds ago
        // Starts at -1, so that the 0 expected below shows the event came.
        int64_t ago = -1;
        row->_OnTime.AddListener([&](int64_t s) { ago = s; });
        row->Initialize(data);
        EXPECT_EQ(row->Status(), c.type) << c.eventCode;
        EXPECT_EQ(ago, 0);
    }
    InteractionProxy* proxy = platform::SceneObject::Create("I")->AddComponent<InteractionProxy>();
    InteractionMain main;
    proxy->_OnInteractionMainEvent.AddListener([&](const InteractionMain& m) { main = m; });
    EXPECT_FALSE(proxy->ReadListAnswer(Json{{"data", nullptr}}));
    // The entries a, b and d are kept, in this order. c has no event code, e has a word as its
    // time, f has a code of 5000000000 that exceeds 32 bits, and the last element is not an
    // object. The room may be a number, as in a, or text, as in b.
    ASSERT_TRUE(proxy->ReadListAnswer(Json{
        {"data",
         Json::array(
             {Json{{"uid", "a"},
                   {"eventCode", 2},
                   {"time", 5000000000LL},
                   {"args", {{"gameType", "fish"}, {"gameId", "9101"}, {"room", 3}}}},
              Json{{"uid", "b"},
                   {"eventCode", 2},
                   {"args", {{"gameType", "slot"}, {"gameId", "9001"}, {"room", "2"}, {"number", 7}, {"group", "g1"}}}},
              Json{{"uid", "c"}}, Json{{"uid", "d"}, {"eventCode", 1}},
              Json{{"uid", "e"}, {"eventCode", 1}, {"time", "noon"}}, Json{{"uid", "f"}, {"eventCode", 5'000'000'000}},
              5})}}));
    // an entry without an event code that reads, or with a time that does not, is left out
    ASSERT_EQ(main.InteractionDataList.size(), 3u);
    EXPECT_EQ(main.InteractionDataList[0].time, 5000000000LL);
    EXPECT_EQ(main.InteractionDataList[2].uid, "d");
    EXPECT_EQ(main.InteractionDataList[2].time, 0);  // a number it leaves out is none
    // A fish game joins as gameId_room, so 9101 and 3 give 9101_3. The slot form is
    // number/gameId/room/group, here 7, 9001, 2 and g1. The entry d came without args, and its
    // missing values show as number 0 and empty texts: 0///.
    const std::vector<std::pair<std::string, bool>> joins = {{"9101_3", true}, {"7/9001/2/g1", false}, {"0///", false}};
    for (size_t i = 0; i < joins.size(); ++i) {
        bool fish = false;
        EXPECT_EQ(InteractionElement::JoinText(main.InteractionDataList[i].args, fish), joins[i].first);
        EXPECT_EQ(fish, joins[i].second);
    }
    // pinned notices: only the notices present, then the end
    PintopProxy* pintop = platform::SceneObject::Create("Pin")->AddComponent<PintopProxy>();
    std::vector<std::string> notices;
    pintop->_OnChatEvent.AddListener([&](const std::string& b) { notices.push_back("chat " + b); });
    pintop->_OnFollowEvent.AddListener([&](const std::string& b) { notices.push_back("follow " + b); });
    pintop->_OnEndEvent.AddListener([&] { notices.push_back("end"); });
    // The null follow notice is passed over, and the end event comes after the notices. An answer
    // without pintop raises the end too, so a listener waiting for it still hears it.
    pintop->ReadAnswer(Json{{"pintop", {{"chat", {{"body", "be kind"}}}, {"follow", nullptr}}}});
    pintop->ReadAnswer(Json{{"code", "200"}});
    EXPECT_EQ(notices, (std::vector<std::string>{"chat be kind", "end", "end"}));
}

}  // namespace
