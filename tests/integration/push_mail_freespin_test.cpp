// Server pushes, push registration, the free-spin box, the mail box and the social account against the
// stand-in server: actions pushed through the realtime topics reach the dispatcher's events, the device
// token and topics register, a free-spin entry is played down, mails are collected one and all with the
// balances the server answers, and the social log-in answers each of its statuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RpcRoadFixture.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/SocialLogin.h"
#include "services/push/FirebaseProxy.h"
#include "services/realtime/ActionAllDataBaseProxy.h"
#include "services/social_network/FacebookProxy.h"
#include "social/mail/FreeSpinBoxProxy.h"
#include "social/mail/FreeSpinBoxRequest.h"
#include "social/mail/FreeSpinGameProxy.h"
#include "social/mail/MailProxy.h"
#include "social/mail/MailRequest.h"

namespace {

using platform::Json;
using platform::services::RealtimeDatabaseStandIn;

class PushMailFreeSpinTest : public rpc_road::RpcRoadFixture {
  protected:
    void SetUp() override {
        // Both topic lists are static members and so outlive a test. Names left by an earlier one
        // would break the exact comparison made after the topics register.
        FirebaseProxy::_topics.clear();
        FirebaseProxy::_unSubscribeTopics.clear();
        RpcRoadFixture::SetUp();
        UseSession();
    }

    std::string Uid() const { return OwnPath(""); }

    // One API request outside the engine's frames, with this test's session.
    Json StandIn(const std::string& path, const Json& body) {
        // The body is packed twice: the JSON is first turned into text, and that text is sent as
        // one msgpack string rather than as a msgpack map. The answer is plain msgpack, so it is
        // decoded in one step.
        auto request = platform::HttpRequest::Post(server().Url(path), Json::to_msgpack(Json(body.dump())));
        request->SetRequestHeader("Authorization", "Bearer " + SystemProxy::Instance()->_GlixToken());
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and cannot be
        // used in a function that returns Json.
        EXPECT_TRUE(glix::integration::SendAndAwait(*request)) << path;
        Json answer = Json::from_msgpack(request->downloadedData(), true, false);
        EXPECT_EQ(answer.value("code", ""), "200") << path;
        return answer;
    }

    // A raw string literal passed as the value becomes a JSON string holding JSON text, not an
    // object. The calls below rely on that for the actions they push.
    static void Write(const std::string& path, const Json& value) {
        Control("POST", "/__services/database", {{"path", path}, {"value", value}});
    }
};

TEST_F(PushMailFreeSpinTest, ActionsPushedThroughTheTopicsReachTheDispatcherAndANewMailIsFetched) {
    const std::string all = glix::integration::OwnTestPath("it/", "/all");
    const std::string player = "action/player/" + Uid();
    PlayerProxy::Instance()->ActionAll(all);
    PlayerProxy::Instance()->ActionPlayer(player);
    // Both nodes hold a value before anything listens. The exact list compared at the end also
    // requires that these two seeds add no entry of their own.
    Write(all + "/c", R"({"type":"none"})");
    Write(player + "/box", "{}");

    platform::SceneObject* root = platform::SceneObject::Create("Lobby");
    auto* actions = root->AddComponent<ActionAllDataBaseProxy>();
    auto* mail = root->AddComponent<MailProxy>();
    auto* request = root->AddComponent<MailRequest>();
    request->_RpcRequester = rpc_;
    // This link joins the push to the fetch: a box notice starts the mail list request, whose
    // _OnEnd then records "mailList".
    actions->_OnBoxNoticeEvent.AddListener(request, &MailRequest::GetMailListRequest);
    std::vector<std::string> seen;
    actions->_OnGMOnlineEvent.AddListener([&] { seen.push_back("gmOnline"); });
    actions->_OnMarqueeDataEvent.AddListener([&](const MarqueeData& m) { seen.push_back("notice:" + m.action); });
    request->_OnEnd.AddListener([&] { seen.push_back("mailList"); });

    auto rootRef = RealtimeDatabaseStandIn::Current().GetReference(server().Url(""));
    actions->Initialize(rootRef);
    // The listens go in order on one connection: once a later value listener hears its value, they are in.
    bool ready = false;
    rootRef.Child(all + "/c").AddValueChangedListener([&](const platform::services::DatabaseEvent&) { ready = true; });
    ASSERT_TRUE(StepUntil([&] { return ready; }));

    Write(all + "/c", R"({"type":"gmonline"})");
    // The next write replaces the value of this same child, so the first action has to be heard
    // before it is overwritten.
    ASSERT_TRUE(StepUntil([&] { return !seen.empty(); }));
    Write(all + "/c",
          Json(R"({"type":"bigWin","time":1700000000000,"data":{"playerInfo":{"uid":"9"},"winInfo":{"room":1}}})"));
    ASSERT_TRUE(StepUntil([&] { return seen.size() >= 2; }));

    // the stand-in announces a new mail by rewriting the player topic's child
    StandIn("/api/standin/box/add", {{"mail", {{"title", "Pushed mail"}}}});
    // The third entry arrives at the end of a chain: box add, player topic, box notice, list
    // request, answer. Once it is there the mail list is already filled and can be read at once.
    ASSERT_TRUE(StepUntil([&] { return seen.size() >= 3; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"gmOnline", "notice:bigWin", "mailList"}));
    ASSERT_FALSE(mail->MailDataList().empty());
    EXPECT_EQ(mail->MailDataList().front().title, "Pushed mail");
}

TEST_F(PushMailFreeSpinTest, TheDeviceTokenAndTheServersTopicsRegister) {
    auto* push = rpc_->sceneObject()->AddComponent<FirebaseProxy>();
    // The token goes into SystemProxy before savePushToken runs, because the call takes no token
    // argument.
    SystemProxy::Instance()->FireBaseToken("it-device-token");
    push->savePushToken();
    ASSERT_TRUE(StepUntil([&] { return push->IsSavePushToken(); }));
    EXPECT_FALSE(Seen(FirebaseProxy::kPushTokenPath).empty());
    push->saveTopic();
    // Registration is complete when initialisation has ended and the pending list has drained. The
    // same names then stand in _unSubscribeTopics, with "all" ahead of the player's own topic.
    ASSERT_TRUE(StepUntil([&] { return push->IsInitEnd() && FirebaseProxy::_topics.empty(); }));
    EXPECT_EQ(FirebaseProxy::_unSubscribeTopics, (std::vector<std::string>{"all", "player_" + Uid()}));
    EXPECT_EQ(platform::services::PushMessagingStandIn::Current().topics().count("player_" + Uid()), 1u);
}

TEST_F(PushMailFreeSpinTest, AFreeSpinEntryIsPlayedDownToItsLastSpin) {
    // The entry must be on the server before the box list is requested below. Its count of 2 gives
    // the run 2, 1, 0 that the test follows.
    StandIn("/api/standin/freeSpin/set",
            {{"data", Json::parse(R"([{"room":0,"gameId":"9001","bet":"min","remaining":2,"total":2}])")}});
    platform::SceneObject* root = platform::SceneObject::Create("Slot");
    auto* box = root->AddComponent<FreeSpinBoxProxy>();
    auto* game = root->AddComponent<FreeSpinGameProxy>();
    auto* list = root->AddComponent<FreeSpinBoxRequest>();
    list->_RpcRequester = rpc_;
    std::vector<std::string> tips;
    game->_OnCloseTip.AddListener([&](const bool& close) { tips.push_back(close ? "close" : "open"); });
    bool listed = false;
    list->_OnInitEnd.AddListener([&] { listed = true; });
    list->InitFreeSpinBoxListRequest();
    ASSERT_TRUE(StepUntil([&] { return listed; }));
    PlayerProxy::Instance()->BetLevel(0);
    // The order matters: the list has arrived, room 0 is chosen, and then index 0 picks the entry
    // to use.
    box->SetShowRoomTypePlayListInfo(0);
    box->ClickUseFreeSpinByIndex(0);
    ASSERT_TRUE(box->IsUseFreeSpin());

    // Seated at the sample machine, whose game server plays the spins with the game token.
    std::optional<Json> seat;
    // Both callbacks fill seat, so the wait also ends when the entry is refused, and the assertion
    // on gameEndPoint can print the error.
    rpc_->Request(
        "/api/slotMac/entry", "POST", Json{{"reconnect", false}},
        Json{{"gameId", "9001"}, {"room", "0"}, {"slotMacNumber", "1"}}, [&](const Json& a) { seat = a; },
        [&](const ErrorInfo& e) { seat = Json{{"error", e.Code + " " + e.Message}}; });
    ASSERT_TRUE(StepUntil([&] { return seat.has_value(); }));
    const Json seated = seat->value("data", Json::object());
    ASSERT_TRUE(seated.contains("gameEndPoint")) << seat->dump();
    const std::string endPoint = seated.value("gameEndPoint", "");
    // Plays one spin and tells whether the server accepted it. The free-spin value is read from
    // the box afresh on each call, and a successful answer is fed back into the box, which is what
    // moves the remaining count.
    auto spin = [&]() -> bool {
        std::optional<Json> answer;
        bool failed = false;
        rpc_->Request(
            "/api/game/play", "POST",
            Json{{"gameId", "9001"}, {"room", 0}, {"slotMacNumber", 1}, {"freeSpin", box->SpinRequestFreeSpin()}},
            Json{{"type", "gameSpin"}}, [&](const Json& a) { answer = a; }, [&](const ErrorInfo&) { failed = true; },
            true, endPoint);
        // The callbacks write to this lambda's locals by reference, so it waits for one of them
        // before returning.
        EXPECT_TRUE(StepUntil([&] { return answer.has_value() || failed; }));
        if (answer) box->ApplySpinAnswer(answer->value("playerData", Json::object()));
        return answer.has_value();
    };
    ASSERT_TRUE(spin());
    EXPECT_EQ(box->CurUseFreeSpinInfo()->remaining, 1);
    ASSERT_TRUE(spin());
    EXPECT_EQ(box->CurUseFreeSpinInfo()->remaining, 0);
    // Two tips over the whole run: "open" comes from a false event and "close" from a true one.
    EXPECT_EQ(tips, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(PlayerProxy::Instance()->_FreeSpinKeepInfo().remain, 0);
    EXPECT_FALSE(spin());  // no spin left: the server refuses
}

TEST_F(PushMailFreeSpinTest, MailsAreCollectedOneAndAllWithTheBalancesTheServerAnswers) {
    platform::SceneObject* root = platform::SceneObject::Create("Mail");
    auto* mail = root->AddComponent<MailProxy>();
    auto* request = root->AddComponent<MailRequest>();
    request->_RpcRequester = rpc_;
    // Collecting all is a loop through events: the proxy names a mail, the request collects it,
    // and the receive listener below asks the proxy to go on.
    mail->_OnMailContinueCollect.AddListener(request, &MailRequest::MailCollectRequest);
    int collected = 0;
    request->_OnReceiveCollect.AddListener([&](const std::string& id) {
        ++collected;
        // The mail's button changes before the check for further mails, so that the check does not
        // meet it as still collectable.
        mail->UpdateButtonTypeToDelete(id);
        mail->CheckContinueCollectMail();
    });
    bool listed = false;
    request->_OnEnd.AddListener([&] {
        // Reordering comes before listed is set, because the checks below address mails by
        // position: the pinned one at 0, the welcome mail at 1.
        mail->ReOrderMailList();
        listed = true;
    });
    request->GetMailListRequest();
    ASSERT_TRUE(StepUntil([&] { return listed; }));
    ASSERT_EQ(mail->MailDataList().size(), 4u);  // news, welcome, treasure, bingo card
    EXPECT_TRUE(mail->MailDataList().front().isTop);  // the pinned news first

    // With the local gold at 0, adding the mail's 1000 here would give 1000. The expected 101000
    // can therefore come only from the server's balance.
    PlayerProxy::Instance()->Gold(0);
    const std::string first = mail->MailDataList()[1].id;  // the welcome mail: 1000 gold, 2 diamonds
    request->MailCollectRequest(first);
    ASSERT_TRUE(StepUntil([&] { return collected == 1; }));
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 101000);  // the server's total, not an addition here
    EXPECT_EQ(PlayerProxy::Instance()->Ticket(), 22);

    mail->CollectAllContinue();
    // The flag drops when the loop finds nothing more to collect. One mail was taken singly and
    // one in the loop, hence the count of 2.
    ASSERT_TRUE(StepUntil([&] { return !mail->_collectAllStart; }));
    EXPECT_EQ(collected, 2);  // the treasure box; the collected mail is not asked again
    EXPECT_EQ(PlayerProxy::Instance()->Chip(), 5500);
    for (const auto& m : mail->MailDataList()) EXPECT_NE(m.listButton, "collect") << m.id;
}

// The four statuses come through three events: accepted, another account, and two refusals, a
// wrong key and a blocked user, that share the error event and differ in its message.
TEST_F(PushMailFreeSpinTest, TheSocialLogInAnswersEachOfItsFourStatuses) {
    auto& sdk = platform::services::SocialSdkStandIn::Current();
    sdk.SetServer(server().Url(""));
    auto* facebook = rpc_->sceneObject()->AddComponent<FacebookProxy>();
    facebook->_StateLoginEvent.resize(1);
    // This name must match the state passed to doFBLoginAPI below, or the accepted listener would
    // not be the one reached.
    facebook->_StateLoginEvent[0].State = "Bind";
    std::vector<std::string> seen;
    facebook->_StateLoginEvent[0].OnEvent.AddListener([&](const FacebookLoginInfo& i) {
        seen.push_back("accepted:" + std::to_string(i.class1) + " grant " + std::to_string(i.getFbChip));
    });
    facebook->_OnFBLoginChgEvent.AddListener([&](const FacebookLoginChg& c) {
        seen.push_back("change:" + std::to_string(c.newData.lv) + " diamonds " + std::to_string(c.newData.ticket));
    });
    facebook->_OnFBLoginErrEvent.AddListener([&](const FacebookLoginErr& e) { seen.push_back("refused:" + e.msg); });
    StepUntil([&] { return sdk.IsInitialized(); });

    struct Case {
        const char* name;
        std::string user;
        bool foreignKey;  // the key of another social user
        // Compared as a prefix, so a bare "refused:" accepts any message text.
        std::string seen;
        // Sixty-four bits are needed here: 3000000000 is above 2147483647 and would become
        // -1294967296 in a signed 32-bit field.
        int64_t grant = 0;      // the chips the log-in grants
        int64_t diamonds = 20;  // the player's diamonds on the server
    };
    const Case cases[] = {
        {"accepted", Uid() + "-fb", false, "accepted:1 grant 0"},
        {"accepted with a grant past 32 bits", Uid() + "-fb", false, "accepted:1 grant 3000000000", 3'000'000'000},
        {"another account", "other-" + Uid(), false, "change:12 diamonds 20"},
        {"another account with diamonds past 32 bits", "other-" + Uid(), false, "change:12 diamonds 3000000000", 0,
         3'000'000'000},
        {"a key that is not the user's", Uid() + "-fb", true, "refused:"},
        {"blocked", "blocked-" + Uid(), false, "refused:Blocked uid : " + Uid()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, since the wait further down ends at the first entry and would
        // otherwise end on the previous case's.
        seen.clear();
        // Grant and diamonds are written for every case, even at their defaults, so a large value
        // from one case does not carry into the next.
        glix::integration::Control("POST", "/__control/social/fbGrant", Json{{"uid", Uid()}, {"getFbChip", c.grant}});
        glix::integration::Control("POST", "/__control/game/balance", Json{{"uid", Uid()}, {"diamond", c.diamonds}});
        facebook->LogOut();
        sdk.Script("LogIn", platform::services::StandInReply::Answer({{"userId", c.user}}));
        bool in = false;
        // The listener captures a flag that lives for one pass of the loop. The previous pass's
        // listener has to go before the next log-in fires the event.
        facebook->_OnFBLogin.RemoveAllListeners();
        facebook->_OnFBLogin.AddListener([&] { in = true; });
        facebook->Login({});
        ASSERT_TRUE(StepUntil([&] { return in; }));
        // The key is read after the log-in has finished, as it belongs to the user just signed in.
        // The foreign-key case keeps the right user id and changes the key alone.
        std::string key = c.foreignKey ? "not-the-users-key" : facebook->_fbAk;
        facebook->doFBLoginAPI("Bind", facebook->_fbId, key);
        ASSERT_TRUE(StepUntil([&] { return !seen.empty(); }));
        EXPECT_EQ(seen[0].substr(0, c.seen.size()), c.seen);
    }
}

}  // namespace
