// Push messaging and local notifications through their stand-ins.
#include <gtest/gtest.h>

#include "platform/services/LocalNotifications.h"
#include "platform/services/PushMessaging.h"
#include "platform/testing/EngineFixture.h"

namespace platform::services {
namespace {

class NotificationsTest : public platform::testing::EngineFixture {};

TEST_F(NotificationsTest, TheDeviceTokenReachesTokenListenersInALaterFrame) {
    auto& push = PushMessagingStandIn::Current();
    // The reply is held back one second, so the single Step below must not bring the token.
    push.Script("GetToken", StandInReply::Answer("device-abc").Late(1.0));
    std::vector<std::string> first, second;
    push.AddTokenListener([&](const std::string& t) { first.push_back(t); });
    Step();
    EXPECT_TRUE(first.empty());
    AdvanceRealtime(1.0);
    EXPECT_EQ(first, std::vector<std::string>{"device-abc"});
    // A listener added once the token is known is still told, but in the next frame and not inside
    // AddTokenListener.
    push.AddTokenListener([&](const std::string& t) { second.push_back(t); });
    EXPECT_TRUE(second.empty());
    Step();
    EXPECT_EQ(second, std::vector<std::string>{"device-abc"});
    // The second registration must not deliver the token to the first listener again.
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(push.CountOf("AddTokenListener"), 2);
    // The printout of recorded calls must not contain the token's text.
    EXPECT_EQ(push.Printout().find("device-abc"), std::string::npos);
}

TEST_F(NotificationsTest, AFailedTokenFetchLeavesTheDeviceWithoutAToken) {
    auto& push = PushMessagingStandIn::Current();
    push.Script("GetToken", StandInReply::Fail("no play services"));
    int calls = 0;
    push.AddTokenListener([&](const std::string&) { ++calls; });
    // Far longer than an undelayed reply needs, so zero calls means that the failure itself tells
    // the listener nothing.
    AdvanceRealtime(5.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(push.token(), "");
    // The listener was added before the failed fetch and must still be registered to hear of this
    // token.
    push.RefreshToken("later");
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(NotificationsTest, MessagesReachListenersOnlyForSubscribedTopicsAndUntilRemoved) {
    auto& push = PushMessagingStandIn::Current();
    std::vector<CloudMessage> got;
    int id = push.AddMessageListener([&](const CloudMessage& m) { got.push_back(m); });
    CloudMessage direct;
    // "event" is text that happens to hold JSON and must come out unescaped but unparsed, while
    // the number 3 must be readable as the text "3".
    ASSERT_TRUE(CloudMessage::FromJson(Json::parse(R"({"notification": {"title": "T", "body": "B"},
        "data": {"event": "{\"type\":\"invite\"}", "n": 3}})"),
                                       direct));
    // It names no topic, so it needs no subscription.
    push.Receive(direct);
    CloudMessage topical;
    topical.topic = "news";
    push.Receive(topical);  // not subscribed: dropped
    Step();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].hasNotification);
    EXPECT_EQ(got[0].title, "T");
    // An ASSERT and not an EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(got[0].Data("event"), nullptr);
    EXPECT_EQ(*got[0].Data("event"), R"({"type":"invite"})");
    EXPECT_EQ(*got[0].Data("n"), "3");
    EXPECT_EQ(got[0].Data("missing"), nullptr);

    push.Subscribe("news");
    push.Receive(topical);
    Step();
    EXPECT_EQ(got.size(), 2u);
    push.Unsubscribe("news");
    push.RemoveListener(id);
    // The message has no topic, so the unchanged count below is owed to the removed listener and
    // not to the ended subscription.
    push.Receive(direct);
    Step();
    EXPECT_EQ(got.size(), 2u);
}

// Reading a message needs no engine, hence a plain TEST without the fixture.
TEST(CloudMessageReading, WrongPartsAreRefused) {
    struct Case {
        const char* name;
        const char* json;
        bool ok;
    };
    const Case cases[] = {
        {"not an object", "[1]", false},
        {"notification not an object", R"({"notification": "x"})", false},
        {"data not an object", R"({"data": [1]})", false},
        {"topic not text", R"({"topic": 5})", false},
        {"nulls are absent parts", R"({"notification": null, "data": null, "topic": null})", true},
        {"empty", "{}", true},
    };
    for (const auto& c : cases) {
        // Names the failing row in the output, as all rows share the same check lines.
        SCOPED_TRACE(c.name);
        CloudMessage m;
        EXPECT_EQ(CloudMessage::FromJson(Json::parse(c.json), m), c.ok);
        // The accepted rows carry no notification object, so a null must count as absent and not
        // as an empty notification.
        if (c.ok) EXPECT_FALSE(m.hasNotification);
    }
}

TEST_F(NotificationsTest, LocalNotificationsScheduleReplaceByIdAndCancel) {
    auto& n = LocalNotificationsStandIn::Current();
    n.Initialize();
    NotificationChannel channel;
    channel.id = "channel_id";
    channel.name = "Default Channel";
    n.RegisterChannel(channel);
    // Same id with another name: the list must keep one channel and show the later name.
    channel.name = "Renamed";
    n.RegisterChannel(channel);
    ASSERT_EQ(n.GetChannels().size(), 1u);
    EXPECT_EQ(n.GetChannels()[0].name, "Renamed");

    LocalNotification a;
    a.title = "A";
    n.ScheduleWithId(a, "default", 1);
    int32_t picked = n.Schedule(a, "channel_id");
    EXPECT_NE(picked, 1);  // a picked id never takes one in use
    LocalNotification b;
    b.title = "B";
    n.ScheduleWithId(b, "default", 1);  // replaces
    // Two entries remain, the replaced id 1 and the picked one; a replacement that only appended
    // would give three.
    ASSERT_EQ(n.scheduled().size(), 2u);
    ASSERT_NE(n.Find(1), nullptr);
    EXPECT_EQ(n.Find(1)->notification.title, "B");
    n.Cancel(1);
    EXPECT_EQ(n.Find(1), nullptr);
    // Removes nothing but is recorded, which is why two Cancel calls are counted at the end.
    n.Cancel(99);  // nothing scheduled under it
    EXPECT_EQ(n.scheduled().size(), 1u);
    n.CancelAll();
    EXPECT_TRUE(n.scheduled().empty());
    // Cancelling everything clears the schedule and not the initialized flag.
    EXPECT_TRUE(n.initialized());
    EXPECT_EQ(n.CountOf("Cancel"), 2);
}

}  // namespace
}  // namespace platform::services
