#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/UTC.h"
#include "net/http/RpcTestKit.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/PushMessaging.h"
#include "services/push/AndroidNotificationSender.h"
#include "services/push/FirebaseCloudMessageProxy.h"
#include "services/push/FirebaseProxy.h"
#include "services/push/LocalPushProxy.h"

namespace {

using platform::Json;
using platform::services::CloudMessage;
using platform::services::LocalNotificationsStandIn;
using platform::services::PushMessagingStandIn;

// Puts the three proxies on the RPC object, so that FirebaseProxy finds its requester there in
// Awake. The topic queue and the list of subscribed topics are static and would otherwise carry
// over from one test to the next, hence the clearing on both sides of a test.
class PushServicesTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        FirebaseProxy::_topics.clear();
        FirebaseProxy::_unSubscribeTopics.clear();
        RpcFixture::SetUp();
    }
    void TearDown() override {
        RpcFixture::TearDown();
        FirebaseProxy::_topics.clear();
        FirebaseProxy::_unSubscribeTopics.clear();
    }
    void Build() override {
        RpcFixture::Build();
        push_ = rpc_->sceneObject()->AddComponent<FirebaseProxy>();
        messages_ = rpc_->sceneObject()->AddComponent<FirebaseCloudMessageProxy>();
        reminders_ = rpc_->sceneObject()->AddComponent<LocalPushProxy>();
        auto table = std::make_shared<PushMessageParameter>();
        // The second kind has an entry but no keys, which lets the reminder test tell a kind
        // without messages from an unknown one.
        table->_MessageTable = {{"3hrGetFree", PushIDType::GetFreeCoin, {"push01", "push02"}},
                                {"LuckyCoinNotice", PushIDType::GetLuckyCoin, {}}};
        reminders_->_parameter = table;
    }

    // Answers the last request with its own request id.
    void AnswerLast(const std::string& code, Json extra = Json::object()) {
        const auto& sent = http_.last();
        // The request id is read back from the "d" query value of the sent address and put into
        // the envelope, so the answer matches its request.
        int64_t d = std::stoll(rpc_test::Query(sent.url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, "/api", std::move(extra)));
        Step();
    }

    platform::Ref<FirebaseProxy> push_;
    platform::Ref<FirebaseCloudMessageProxy> messages_;
    platform::Ref<LocalPushProxy> reminders_;
};

TEST_F(PushServicesTest, TopicsOfTwoAnswersAreSubscribedOnePerFrameInOrderAndUnsubscribedEachTime) {
    SignIn();
    auto answerTopics = [this](Json topics) {
        push_->saveTopic();
        ASSERT_NE(http_.last().url.find(FirebaseProxy::kTopicsPath), std::string::npos);
        EXPECT_EQ(http_.last().method, "GET");
        AnswerLast("200", Json{{"topics", topics}});
    };
    answerTopics(Json::array({"a", "b", "c"}));
    EXPECT_TRUE(push_->IsInitEnd());
    // The number 5 is dropped by ReadTopics because it is no text, so this answer adds one topic
    // and the queue order becomes a, b, c, a.
    answerTopics(Json::array({"a", 5}));  // a second list queues again, without a duplicate check
    auto& service = PushMessagingStandIn::Current();
    // one subscription per frame: what is subscribed and what waits add up to both lists in order
    while (!FirebaseProxy::_topics.empty()) {
        // Joins what is subscribed and what still waits. After two frames, for instance, that is
        // a, b plus c, a, so the sum stays the same while entries move from one side to the other.
        std::vector<std::string> all = FirebaseProxy::_unSubscribeTopics;
        all.insert(all.end(), FirebaseProxy::_topics.begin(), FirebaseProxy::_topics.end());
        EXPECT_EQ(all, (std::vector<std::string>{"a", "b", "c", "a"}));
        size_t waiting = FirebaseProxy::_topics.size();
        Step();
        EXPECT_EQ(FirebaseProxy::_topics.size(), waiting - 1);
    }
    EXPECT_EQ(FirebaseProxy::_unSubscribeTopics, (std::vector<std::string>{"a", "b", "c", "a"}));
    // The service counts "a" once although it was subscribed twice, so it holds three topics while
    // the proxy's list holds four entries.
    EXPECT_EQ(service.topics().size(), 3u);
    FirebaseProxy::unSubscribe();
    EXPECT_TRUE(service.topics().empty());
    EXPECT_EQ(FirebaseProxy::_unSubscribeTopics.size(), 4u);  // the list is kept
}

TEST_F(PushServicesTest, TheTokenStepSendsTheTokenAndAFailedStepStillEndsWithoutHoldingTheBoot) {
    SignIn();
    // The token is set on the device state and not on the proxy, because savePushToken prefers
    // SystemProxy when it exists.
    SystemProxy::Instance()->FireBaseToken("device-token-1");
    push_->savePushToken();
    EXPECT_EQ(rpc_test::JsonBody(http_.last()).value("pushToken", ""), "device-token-1");
    // The request has gone out but is unanswered, so the flag that savePushToken lowered must
    // still be down.
    EXPECT_FALSE(push_->IsSavePushToken());
    // The HTTP status is 200 here and the failure sits in the envelope's code, which has to lead
    // to the error callback.
    AnswerLast("013.500");
    EXPECT_TRUE(push_->IsSavePushToken());
    EXPECT_TRUE(LoggedError("device/pushToken Code: 013.500"));
    EXPECT_FALSE(LoggedError("device-token-1"));  // the token is never logged

    // The count is taken before the empty token is tried, to show that the step ends without
    // sending a request.
    const size_t sent = http_.count();
    SystemProxy::Instance()->FireBaseToken("");
    push_->savePushToken();
    EXPECT_EQ(http_.count(), sent);
    EXPECT_TRUE(LoggedError("[Log] PushToken Error Token is Null !!!!!!"));

    push_->saveTopic();
    AnswerLast("013.500");
    EXPECT_TRUE(push_->IsInitEnd());
    EXPECT_TRUE(FirebaseProxy::_topics.empty());
}

TEST_F(PushServicesTest, DataMessagesBecomeInvitesOrPresentsAndAnythingElseRaisesNothing) {
    std::vector<std::string> seen;
    // All fields are joined as text, so the numbers 0, 2 and 9 of the payload show up as digits
    // and a missing groupId leaves nothing between two commas.
    messages_->_OnCloudMessageInviteEvent.AddListener([&](const CloudMessageInvite& i) {
        seen.push_back("invite:" + i.gameType + "," + i.room + "," + i.gameId + "," + i.number + "," + i.groupId + "," +
                       i.message);
    });
    messages_->_OnCloudMessageSendPresentEvent.AddListener(
        [&](const CloudMessageSendPresent& p) { seen.push_back("present:" + p.message); });
    struct Case {
        const char* name;
        bool notification;
        std::vector<std::pair<std::string, std::string>> data;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"an invite without a group",
         false,
         {{"event",
           R"({"type":"invite","data":{"gameType":0,"room":2,"gameId":"1006","number":9,"message":"Join!"}})"}},
         {"invite:0,2,1006,9,,Join!"}},
        {"a present", false, {{"event", R"({"type":"sendPresent","data":{"message":"A rose"}})"}}, {"present:A rose"}},
        {"a notification only", true, {}, {}},
        {"no event entry", false, {{"other", "1"}}, {}},
        {"an event that is no JSON", false, {{"event", "invite"}}, {}},
        {"an unknown type", false, {{"event", R"({"type":"poke","data":{}})"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The listeners stay attached for the whole loop, so the record is emptied to keep one
        // case's events out of the next.
        seen.clear();
        CloudMessage message;
        message.hasNotification = c.notification;
        message.title = "t";
        message.data = c.data;
        PushMessagingStandIn::Current().Receive(message);
        Step();
        EXPECT_EQ(seen, c.seen);
    }
    EXPECT_TRUE(LoggedError("not have 'event' key"));
}

TEST_F(PushServicesTest, RemindersAreScheduledOnlyWhenDueAndAllowedAndWithdrawnLastFirstAndOnResume) {
    auto& notes = LocalNotificationsStandIn::Current();
    struct Case {
        const char* name;
        const char* kind;
        int32_t time;
        int32_t push;  // the player's push setting
        bool scheduled;
    };
    const Case cases[] = {
        {"not due", "3hrGetFree", 0, 1, false},
        {"push off", "3hrGetFree", 3600, 0, false},
        {"a kind without messages", "LuckyCoinNotice", 3600, 1, false},
        {"an unknown kind", "nothing", 3600, 1, false},
        {"due in an hour", "3hrGetFree", 3600, 1, true},
    };
    // Only the last case schedules, so the newest notification after the loop is its reminder. The
    // refused cases use up no id, because Push advances the counter only after scheduling.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerProxy::Instance()->isPush(c.push);
        size_t before = notes.scheduled().size();
        reminders_->Push(c.kind, c.time);
        EXPECT_EQ(notes.scheduled().size(), before + (c.scheduled ? 1 : 0));
    }
    const auto& first = notes.scheduled().back();
    EXPECT_EQ(first.channel, "default");
    EXPECT_EQ(first.notification.title, "TOLVARIA");
    // Push read the clock a little earlier than this line does, so the hour is compared with a
    // tolerance of two seconds.
    EXPECT_NEAR(static_cast<double>(first.notification.fireTimeMs - UTC::GetUtcTimeStamp(1)), 3600e3, 2000.0);
    // Index 1 is green: the 68 packed by Push must come out of the unpacking as 68/255.
    EXPECT_FLOAT_EQ(first.notification.color[1], 68.0f / 255.0f);
    reminders_->Push("3hrGetFree", 60);
    reminders_->Push("3hrGetFree", 90);
    // The reminder of the loop took id 0 and the two calls above took 1 and 2.
    EXPECT_EQ(reminders_->_IdList.IDList, (std::vector<int32_t>{0, 1, 2}));

    // back from a pause: every reminder is withdrawn, so the next pause schedules afresh
    Pause(true);
    Step();
    Pause(false);
    Step();
    EXPECT_TRUE(reminders_->_IdList.IDList.empty());
    EXPECT_TRUE(notes.scheduled().empty());
}

TEST_F(PushServicesTest, TheSecondSenderReSendsItsQueueOnLosingFocusAndWithdrawsAllOnRegainingIt) {
    auto* sender = platform::SceneObject::Create("Sender")->AddComponent<NotificationSender>();
    std::vector<std::string> log;
    sender->_OnLogEvent.AddListener([&](const std::string& s) { log.push_back(s); });
    // The queue has not been set up yet, so the call must report its log event without scheduling
    // anything.
    sender->ReSendNotification();  // before Init: only the log event
    EXPECT_EQ(log, (std::vector<std::string>{"ReSendNotification success"}));
    auto& notes = LocalNotificationsStandIn::Current();
    EXPECT_TRUE(notes.scheduled().empty());

    sender->SendNotification("t", "x", 0, 1, 30, 0, "", "");
    ASSERT_EQ(notes.scheduled().size(), 1u);
    // The arguments 1 and 30 stand for one hour and thirty minutes, which makes 90 * 60,000 =
    // 5,400,000 milliseconds from now.
    EXPECT_NEAR(static_cast<double>(notes.scheduled()[0].notification.fireTimeMs - UTC::GetUtcTimeStamp(1)), 90 * 60e3,
                2000.0);
    EXPECT_EQ(notes.scheduled()[0].channel, "channel_id");
    // Losing focus is what sends the queue again; the count after it includes the notification
    // already scheduled above without doubling it.
    Focus(false);
    Step();
    EXPECT_EQ(notes.scheduled().size(), 4u);  // the three test notifications and this one, sent again
    Focus(true);
    Step();
    EXPECT_TRUE(notes.scheduled().empty());
    EXPECT_EQ(log.back(), "OnApplicationFocus True");
}

TEST(PushMessageParameterTest, KeysAndTypesByKind) {
    PushMessageParameter table;
    table._MessageTable = {{"3hrGetFree", PushIDType::GetFreeCoin, {"k0", "k1"}}};
    EXPECT_EQ(table.GetRandomKey(""), "");
    EXPECT_EQ(table.GetType(""), PushIDType::None);
    EXPECT_EQ(table.GetType("3hrGetFree"), PushIDType::GetFreeCoin);
    EXPECT_EQ(table.GetKey("3hrGetFree", 1), "k1");
    // Two keys give the valid indexes 0 and 1, so index 2 is the first one past the end and must
    // give an empty text.
    EXPECT_EQ(table.GetKey("3hrGetFree", 2), "");
}

}  // namespace
