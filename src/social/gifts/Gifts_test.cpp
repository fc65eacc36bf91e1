/*
 * Checks the gift feature through one fixture that holds a GiftProxy and a GiftRequest on the same
 * scene object; screen components are added by the tests that need them. Most tests walk a table
 * of cases, set the state, call one method and compare the events raised and the data kept.
 * Answers and errors are mostly handed straight to OnAnswer and OnError, without a connection. The
 * last test instead connects the requester to scripted HTTP, to see what is really sent and in
 * which order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>

#include <string>
#include <vector>

#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "platform/time/WallClock.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "social/gifts/GiftProxy.h"
#include "social/gifts/GiftRequest.h"
#include "social/gifts/GiftScreens.h"

namespace {

using platform::Json;

// Gives each test a signed-in player, a proxy and a request component with its event rows already
// made.
class GiftsTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        object_ = platform::SceneObject::Create("Gifts");
        proxy = object_->AddComponent<GiftProxy>();
        request = object_->AddComponent<GiftRequest>();
        // The rows must exist before a test calls Watch, because Row finds nothing until they are
        // made.
        request->MakeRequestEvents();
        Step();
    }
    void TearDown() override {
        // Some tests pin the wall clock, which is set through static calls; without this reset the
        // pinned time would reach the tests that follow.
        platform::WallClock::UseSystemClock();
        RpcFixture::TearDown();
    }
    // Counts the raises of one row's events.
    struct Counts {
        int start = 0, receive = 0, end = 0, over = 0;
    };
    // The key must be one that MakeRequestEvents made a row for, since the row is used without a
    // null check. The listeners hold a pointer to the counters, so the returned reference goes on
    // counting for the rest of the test.
    Counts& Watch(const std::string& key) {
        auto* counts = &watched_.emplace_back();
        GiftRequest::RequestEvent* row = request->Row(key);
        row->_OnStart.AddListener([counts] { ++counts->start; });
        row->_OnReceive.AddListener([counts] { ++counts->receive; });
        row->_OnEnd.AddListener([counts] { ++counts->end; });
        row->_OnTimesOver.AddListener([counts] { ++counts->over; });
        return *counts;
    }
    // Each call makes a new child holding both the input field and the text component it writes
    // to, so a panel can be tested without a real scene.
    platform::InputField* Field(const char* name) {
        platform::SceneObject* o = object_->CreateChild(name);
        auto* field = o->AddComponent<platform::InputField>();
        field->setTextComponent(o->AddComponent<platform::Text>());
        return field;
    }

    platform::SceneObject* object_ = nullptr;
    GiftProxy* proxy = nullptr;
    GiftRequest* request = nullptr;
    std::deque<Counts> watched_;  // stable addresses for the listeners
};

// Sets the player's state, runs the check and expects exactly one outcome: the layout event on a
// pass, or a single refusal whose flags name the failed condition. The bounds are inclusive: level
// 5 passes a least level of 5, and level 4 does not.
TEST_F(GiftsTest, WhoMaySendFollowsTheConditionMap) {
    struct Case {
        const char* name;
        bool trx;
        Json condition;
        int32_t level, vip;
        const char* tel;
        bool pass;
        // Filled by position; the refusing cases show the order: level, frozen, phone, VIP, 24
        // hours. Passing cases leave it empty, as no refusal is compared for them.
        GiftQualifications flags;
    };
    const std::vector<Case> cases = {
        {"transfer allowed outright", true, Json{{"frozen", true}}, 1, 0, "", true, {}},
        {"no condition map", false, Json(), 1, 0, "", true, {}},
        {"none of the five keys", false, Json{{"other", 1}}, 1, 0, "", true, {}},
        {"level equal to the least", false, Json{{"lv", 5}}, 5, 0, "", true, {}},
        {"level one below", false, Json{{"lv", 5}}, 4, 0, "", false, {true, false, false, false, false}},
        {"vip equal", false, Json{{"vip", 2}}, 1, 2, "", true, {}},
        {"vip one below", false, Json{{"vip", 2}}, 1, 1, "", false, {false, false, false, true, false}},
        {"frozen", false, Json{{"frozen", true}}, 1, 0, "", false, {false, true, false, false, false}},
        {"phone not met, verified", false, Json{{"tel", false}}, 1, 0, "verified", true, {}},
        {"phone not met, unverified", false, Json{{"tel", false}}, 1, 0, "unverified", false,
         {false, false, true, false, false}},
        {"24 hours not met", false, Json{{"tel24", false}}, 1, 0, "", false, {false, false, false, false, true}},
        {"null values count for nothing", false, Json{{"lv", nullptr}, {"frozen", nullptr}}, 1, 0, "", true, {}},
        {"a level beyond 64 bits counts for nothing", false, Json{{"lv", 1e300}, {"vip", -1e300}}, 1, 0, "", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerProxy* player = PlayerProxy::Instance();
        // All five inputs are set for each case because the player object outlives the iteration,
        // and a value left from the case before could decide the result.
        player->IsTrx(c.trx);
        player->TrxCondition = c.condition;
        player->Level(c.level);
        player->Vip(c.vip);
        player->GetTelStatus(c.tel);
        std::vector<GiftQualifications> refusals;
        int shows = 0;
        const int a = proxy->_OnGiftQualificationsEvent.AddListener([&](const GiftQualifications& q) { refusals.push_back(q); });
        const int b = proxy->_OnShowLayout.AddListener([&] { ++shows; });
        EXPECT_EQ(proxy->CheckGiftQualifications(), c.pass);
        EXPECT_EQ(shows, c.pass ? 1 : 0);
        // An assertion that stops the test, since the lines below read refusals[0] and that
        // element must exist.
        ASSERT_EQ(refusals.size(), c.pass ? 0u : 1u);
        if (!c.pass) {
            EXPECT_EQ(refusals[0].lv, c.flags.lv);
            EXPECT_EQ(refusals[0].frozen, c.flags.frozen);
            EXPECT_EQ(refusals[0].tel, c.flags.tel);
            EXPECT_EQ(refusals[0].vip, c.flags.vip);
            EXPECT_EQ(refusals[0].tel24ok, c.flags.tel24ok);
        }
        // The listeners refer to locals of this iteration. Left attached, they would be called in
        // the next case with references to objects that are gone.
        proxy->_OnGiftQualificationsEvent.RemoveListener(a);
        proxy->_OnShowLayout.RemoveListener(b);
    }
}

// The wait left is 180 seconds less the time since the last code: 179 seconds ago leaves 1, and
// 180 leaves none. A time in the future is capped at the full 180, so 50 seconds ahead does not
// become 230.
TEST_F(GiftsTest, ANewCodeWaitsThreeMinutesAfterTheLast) {
    // The clock is pinned in milliseconds while the send times are in seconds, hence the factor of
    // 1000 between this value and now.
    platform::WallClock::SetUnixTimeMilliseconds(1'800'000'000'000);
    const int64_t now = 1'800'000'000;
    struct Case {
        const char* name;
        int64_t last;
        bool allowed;
        int32_t wait;
    };
    const std::vector<Case> cases = {
        {"never sent", -1, true, 0},
        {"179 s ago", now - 179, false, 1},
        {"180 s ago", now - 180, true, 0},
        {"just now", now, false, 180},
        {"in the future", now + 50, false, 180},
        // the span to the start of 64 bits passes them: long enough ago, not wrapped
        {"at the start of 64 bits", INT64_MIN, true, 0},
        {"at the end of 64 bits", INT64_MAX, false, 180},
    };
    GiftProxy::GiftMessageData record;
    // The id is a number in the record but text in UpdateLastSendTime, so 17 has to be found as
    // "17".
    record.id = 17;
    proxy->AddGiftMessageData(record);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t waited = 0;
        int resend = 0;
        const int a = proxy->_OnSetWaitSec.AddListener([&](int32_t s) { waited = s; });
        const int b = proxy->_OnCanResend.AddListener([&] { ++resend; });
        EXPECT_EQ(proxy->UpdateLastSendTime("17", c.last), c.allowed);
        EXPECT_EQ(resend, c.allowed ? 1 : 0);
        // An allowed case expects 0, which is also the starting value, so it holds whether the
        // wait event is raised with 0 or not raised at all.
        EXPECT_EQ(waited, c.wait);
        // The time is stored in the record in the refused cases as well, not only when a new code
        // may go out.
        EXPECT_EQ(proxy->GiftMessageDataList()[0].snsLastSendTime, c.last);
        proxy->_OnSetWaitSec.RemoveListener(a);
        proxy->_OnCanResend.RemoveListener(b);
    }
    // no record of that id: the wait is still told
    EXPECT_TRUE(proxy->UpdateLastSendTime("x", -1));
}

TEST_F(GiftsTest, TheFeeIsRoundedUpInDouble) {
    struct Case {
        const char* amount;
        int32_t percent;
        int64_t fee;
    };
    // One gold at 1 % is 0.01 and already costs 1, while 20000 at 3 % is exactly 600 and must not
    // be pushed up to 601. The last amount does not fit in 32 bits. Empty text, letters and a zero
    // percentage give 0.
    const std::vector<Case> cases = {{"20001", 3, 601},       {"20000", 3, 600}, {"", 3, 0},
                                     {"abc", 3, 0},           {"1", 1, 1},       {"100", 0, 0},
                                     {"5000000000", 2, 100000000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(GiftPlayerPanel::FeeOf(c.amount, c.percent), c.fee);
    }
}

// Runs DoGiftCheck with a day quota of 50000 and the proxy's least gold, which the cases expect to
// be 20000. Both results matter: whether the amount was raised, and what the input field holds
// afterwards.
TEST_F(GiftsTest, TheAmountCheckCorrectsTheEntry) {
    auto* panel = object_->AddComponent<GiftPlayerPanel>();
    panel->_inputField = Field("Amount");
    panel->_goldData.quotaToday = 50000;
    struct Case {
        const char* name;
        int32_t vip;
        const char* amount;
        bool pass;
        const char* after;
    };
    // The cases sit on the edges: 20000 passes and 19999 is lifted to it; 50001 falls to "0"
    // unless the player is VIP 6. Twenty nines are treated as over the quota, "12a" as below the
    // least gold, and an empty field is left empty.
    const std::vector<Case> cases = {
        {"the least gold", 0, "20000", true, "20000"},
        {"one below", 0, "19999", false, "20000"},
        {"above the quota", 0, "50001", false, "0"},
        {"above the quota at VIP 6", 6, "50001", true, "50001"},
        {"beyond 64 bits", 0, "99999999999999999999", false, "0"},
        {"not a number", 0, "12a", false, "20000"},
        {"empty", 0, "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each case because VIP 6 lifts the quota, and carrying it over would let the case
        // after it pass the quota check.
        PlayerProxy::Instance()->Vip(c.vip);
        panel->_inputField->setText(c.amount);
        std::vector<int64_t> checked;
        const int id = panel->_OnGiftCheck.AddListener([&](int64_t v) { checked.push_back(v); });
        panel->DoGiftCheck();
        EXPECT_EQ(checked.size(), c.pass ? 1u : 0u);
        EXPECT_EQ(panel->_inputField->text(), c.after);
        panel->_OnGiftCheck.RemoveListener(id);
    }
}

// Fills one row again and again with different records and compares the events it raises. The
// background events are not recorded, as they depend on the index and not on type or status.
TEST_F(GiftsTest, PendingRowsLookByTypeAndStatus) {
    auto* item = object_->CreateChild("Row")->AddComponent<GiftMessageItem>();
    std::vector<std::string> raised;
    auto note = [&](Event<>& e, const char* name) { e.AddListener([&raised, name] { raised.push_back(name); }); };
    note(item->_OnIsSenderIcon, "senderIcon");
    note(item->_OnIsReceiverIcon, "receiverIcon");
    note(item->_OnIsSenderBtn, "senderBtn");
    note(item->_OnIsReceiverBtn, "receiverBtn");
    note(item->_OnIsWait, "wait");
    note(item->_OnSendSuccess, "success");
    note(item->_OnSendFail, "fail");
    struct Case {
        const char* type;
        const char* status;
        std::vector<std::string> raised;
    };
    // The order inside each list counts too: icon first, then button or wait, then the outcome.
    // "receive" at "3" gives all three, while the unknown type at "3" gives the outcome alone.
    const std::vector<Case> cases = {
        {"send", "1", {"senderIcon", "senderBtn"}},
        {"send", "2", {"senderIcon", "senderBtn"}},
        {"send", "0", {"senderIcon", "wait"}},
        {"receive", "0", {"receiverIcon", "receiverBtn"}},
        {"receive", "3", {"receiverIcon", "wait", "success"}},
        {"send", "4", {"senderIcon", "wait", "fail"}},
        {"receive", "5", {"receiverIcon", "wait", "fail"}},
        {"other", "3", {"success"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.status);
        // The listeners stay on for the whole test, so the record of the former case has to be
        // emptied first.
        raised.clear();
        GiftProxy::GiftMessageData record;
        record.type = c.type;
        record.status = c.status;
        item->SetData(record);
        EXPECT_EQ(raised, c.raised);
    }
}

TEST_F(GiftsTest, AnswersRaiseTheirRowsEvents) {
    Counts& dl = Watch("gift/dl");
    request->OnAnswer("gift/dl", Json{{"data", Json::array({Json{{"uid", "a"}, {"nickname", "A"}, {"time", 5}},
                                                           Json{{"uid", "b"}}, Json{{"uid", "c"}}})}});
    // Receive is raised once for each of the three players and end once for the whole answer.
    // Players "b" and "c" carry a uid only and still count.
    EXPECT_EQ(dl.receive, 3);
    EXPECT_EQ(dl.end, 1);
    ASSERT_EQ(proxy->GiftUsedPlayerList().size(), 3u);
    EXPECT_EQ(proxy->GiftUsedPlayerList()[0].nickname, "A");

    // a log without rows empties the list: the count 0 and the end
    proxy->AddGiftMessageData({});
    // One record was put in beforehand, so the empty list below shows that the answer cleared it
    // and not that it was empty from the start.
    Counts& log = Watch("gift/log");
    std::vector<int32_t> counts;
    request->_OnGiftMessageLogCount.AddListener([&](int32_t n) { counts.push_back(n); });
    request->OnAnswer("gift/log", Json{{"data", Json::array()}});
    EXPECT_TRUE(proxy->GiftMessageDataList().empty());
    EXPECT_EQ(counts, std::vector<int32_t>{0});
    EXPECT_EQ(log.end, 1);

    // pending rows keep their order, ids and code times
    Counts& pending = Watch("gift/log_message");
    request->OnAnswer("gift/log_message",
                      Json{{"data", Json::array({Json{{"id", 4}, {"type", "send"}, {"gold", 25000.0}, {"snsLastSendTime", 9}},
                                                 Json{{"id", 5}, {"type", "receive"}}})}});
    ASSERT_EQ(proxy->GiftMessageDataList().size(), 2u);
    // The index comes from the position in the list, not from the answer, which has no such
    // member. The second row also has no code time and gets -1, the value for a code never sent.
    EXPECT_EQ(proxy->GiftMessageDataList()[1].index, 1);
    EXPECT_EQ(proxy->GiftMessageDataList()[1].id, 5);
    EXPECT_EQ(proxy->GiftMessageDataList()[1].snsLastSendTime, -1);
    EXPECT_EQ(proxy->GiftMessageDataList()[0].snsLastSendTime, 9);
    EXPECT_EQ(pending.end, 1);

    // answers without their object raise nothing more
    Counts& entry = Watch("gift/player_entry");
    Counts& both = Watch("gift/player");
    int gold = 0, targets = 0;
    request->_OnGoldData.AddListener([&](const GiftProxy::GiftGoldData&) { ++gold; });
    request->_OnTargetPlayerData.AddListener([&](const GiftProxy::GiftPlayerData&) { ++targets; });
    request->OnAnswer("gift/player_entry", Json::object());
    // This answer has usable gold data under "me" but no "target", and the whole of it is held
    // back: no gold event, no target event and no end.
    request->OnAnswer("gift/player", Json{{"me", Json{{"uid", "me"}, {"vip", 1}, {"quotaToday", 3000000000LL}}}});
    EXPECT_EQ(entry.end + both.end + gold + targets, 0);
    // The same kind of "me" is enough for the entry request, which needs no target. Its quota of
    // 3000000000 is beyond 32 bits.
    request->OnAnswer("gift/player_entry", Json{{"me", Json{{"vip", 1}, {"quotaToday", 3000000000LL}}}});
    EXPECT_EQ(gold, 1);
    EXPECT_EQ(entry.end, 1);
}

TEST_F(GiftsTest, GoldDataOrRowsWhoseNumbersDoNotReadAreNotShown) {
    Counts& entry = Watch("gift/player_entry");
    std::vector<int64_t> quotas;
    request->_OnGoldData.AddListener([&](const GiftProxy::GiftGoldData& d) { quotas.push_back(d.quotaToday); });
    struct Case {
        const char* name;
        Json me;
        bool shown;
    };
    // Only the first case is complete. A missing quota is treated like an unreadable one, and a
    // VIP mark that is no number holds back the gold data even though the quota beside it is good.
    const Case cases[] = {
        {"a quota", {{"vip", 1}, {"quotaToday", 5000}}, true},
        {"no quota", {{"vip", 1}}, false},
        {"a quota that is no number", {{"quotaToday", "lots"}}, false},
        {"a quota beyond 64 bits", {{"quotaToday", 1e300}}, false},
        {"a VIP mark that is no number", {{"vip", "gold"}, {"quotaToday", 5000}}, false},
    };
    int ends = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quotas.clear();
        request->OnAnswer("gift/player_entry", Json{{"me", c.me}});
        EXPECT_EQ(quotas, c.shown ? std::vector<int64_t>{5000} : std::vector<int64_t>{});
        EXPECT_EQ(entry.end, ++ends);  // the wait ends either way
    }

    Watch("gift/log_message");
    // Two of the four rows are dropped: one for its gold "much", one for an id of 5000000000,
    // which does not fit the record's 32-bit id. A row without gold is kept, so a missing number
    // is accepted where an unreadable one is not.
    request->OnAnswer("gift/log_message",
                      Json{{"data", Json::array({Json{{"id", 4}, {"gold", "much"}}, Json{{"id", 5}, {"gold", 100}},
                                                 Json{{"id", 5'000'000'000}}, Json{{"id", 6}, {"time", 7}}})}});
    std::vector<int32_t> ids;
    for (const auto& row : proxy->GiftMessageDataList()) ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<int32_t>{5, 6}));
    // Kept rows are numbered without gaps: id 6 came fourth but has index 1.
    // GiftMessageItem::GetData relies on this, since it turns away an index not below the list's
    // size.
    EXPECT_EQ(proxy->GiftMessageDataList()[1].index, 1);

    Counts& dl = Watch("gift/dl");
    request->OnAnswer(
        "gift/dl",
        Json{{"data", Json::array({Json{{"uid", "a"}, {"time", "yesterday"}}, Json{{"uid", "b"}, {"time", 5}}})}});
    ASSERT_EQ(proxy->GiftUsedPlayerList().size(), 1u);
    EXPECT_EQ(proxy->GiftUsedPlayerList()[0].uid, "b");
    // A dropped player raises no receive, so the count matches the list and not the answer.
    EXPECT_EQ(dl.receive, 1);
}

// A start answer with a serial and no player data still raises the serial and ends the request,
// but must not reset the gold to 0. The second answer does carry a balance, larger than 32 bits,
// and it replaces the 80000.
TEST_F(GiftsTest, AStartWithoutPlayerDataKeepsTheBalance) {
    PlayerProxy::Instance()->Gold(80000);
    Counts& start = Watch("gift/initiate");
    std::vector<std::string> serials;
    request->_OnSendSerial.AddListener([&](const std::string& s) { serials.push_back(s); });
    request->OnAnswer("gift/initiate", Json{{"serial", "G1"}});
    EXPECT_EQ(serials, std::vector<std::string>{"G1"});
    EXPECT_EQ(start.end, 1);
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 80000);
    request->OnAnswer("gift/initiate", Json{{"serial", "G2"}, {"playerData", Json{{"gold", 7000000000.0}}}});
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 7000000000.0);
}

// The case values are parsed from JSON text, so they arrive as an answer's numbers would.
// 9223372036854775808 is one past the largest 64-bit integer and becomes -1, while its negative is
// exactly the smallest and is kept as it is.
TEST_F(GiftsTest, ACodesSendTimeBeyondSixtyFourBitsIsTakenAsNone) {
    platform::WallClock::SetUnixTimeMilliseconds(1'800'000'000'000);
    GiftProxy::GiftMessageData record;
    record.id = 17;
    proxy->AddGiftMessageData(record);
    struct Case {
        const char* value;
        int64_t kept;
    };
    const Case cases[] = {
        {"1799999990", 1'799'999'990},
        {"1e300", -1},
        {"-1e300", -1},
        {"9223372036854775808", -1},
        {"\"soon\"", -1},
        {"-9223372036854775808", INT64_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The answer does not name the gift, so the id is passed beside it, as the third argument.
        request->OnAnswer("gift/code/request", Json{{"snsLastSendTime", Json::parse(c.value)}}, "17");
        EXPECT_EQ(proxy->GiftMessageDataList()[0].snsLastSendTime, c.kept);
    }
}

TEST_F(GiftsTest, CodeErrorsTakeTheirOwnRoads) {
    Counts& code = Watch("gift/code/request");
    ErrorInfo tooSoon;
    tooSoon.Code = "055.005";
    request->OnError("gift/code/request", tooSoon);
    // This error code goes to the row's over event in place of its end, so a screen can tell a
    // code asked for too soon from a finished request.
    EXPECT_EQ(code.over, 1);
    EXPECT_EQ(code.end, 0);
    Step();
    // Passes when no alert was made or the latest one is not visible: this error is told through
    // the event and not by a message.
    EXPECT_TRUE(Alerts().empty() || !Alerts().back()->sceneObject()->activeInHierarchy());
    // a code that is no code is not sent
    request->GiftCodeConfirm("4", "12 34; drop", "", "");
    EXPECT_EQ(http_.count(), 0u);
}

}  // namespace

namespace {

// A second tap of a step that spends or settles a gift sends nothing while the first is under way; a
// request of another key waits for the answer and goes after it, and the step can go again once answered.
TEST_F(GiftsTest, ARepeatedGiftStepIsSentOnceUntilItsAnswer) {
    // The only test here that connects the requester itself, because the dropping and waiting can
    // be seen only in what reaches the HTTP layer.
    request->_RpcRequester = rpc_;
    // Counts over everything sent since the test began. No path in the table is part of another,
    // so a match belongs to one case.
    auto sentTo = [&](const char* path) {
        return std::count_if(http_.sent().begin(), http_.sent().end(),
                             [&](const rpc_test::ScriptedHttp::Sent& s) { return s.url.find(path) != std::string::npos; });
    };
    struct Case {
        const char* path;
        std::function<void()> tap;
    };
    const Case cases[] = {
        {GiftRequest::kInitiatePath, [&] { request->GetSendGift("u2", 25000); }},
        {GiftRequest::kCodeConfirmPath, [&] { request->GiftCodeConfirm("4", "AB12", "", ""); }},
        {GiftRequest::kAcceptPath, [&] { request->AcceptGift("4"); }},
        {GiftRequest::kCancelPath, [&] { request->CancelGift("4"); }},
        {GiftRequest::kCodeRequestPath, [&] { request->GiftCodeRequest("4"); }},
    };
    for (const Case& c : cases) {
        // Earlier cases have already sent requests, so the totals below are measured from here.
        const size_t before = http_.count();
        c.tap();
        c.tap();
        request->GetGiftLog();  // another key: it waits for the requester
        Step();
        // A third tap after a step, to show that a repeat is refused later in the flight too and
        // not only within the same frame.
        c.tap();
        EXPECT_EQ(sentTo(c.path), 1) << c.path;
        EXPECT_EQ(http_.count(), before + 1) << c.path;
        // Answers the step alone. The log request must not have gone out before this, as the count
        // just above shows.
        http_.Answer(200, rpc_test::Envelope("200", RpcRequester::_RpcId, c.path));
        Step();
        Step();
        EXPECT_EQ(sentTo(c.path), 1) << c.path;  // the taps in flight were dropped, not kept for later
        // Stops the test if the log request is missing, because http_.last() would then be the
        // step itself and the next check would mislead.
        ASSERT_EQ(http_.count(), before + 2) << c.path;
        EXPECT_NE(http_.last().url.find(GiftRequest::kLogPath), std::string::npos) << c.path;
        // The log request now holds the requester; until it is answered, the next tap would have
        // to wait and would not show up at once.
        http_.Answer(200, rpc_test::Envelope("200", RpcRequester::_RpcId, GiftRequest::kLogPath));
        Step();
        // answered: the step goes again
        c.tap();
        // Two in total: the first tap and this one. The key was freed by its answer, so the same
        // step is accepted again.
        EXPECT_EQ(sentTo(c.path), 2) << c.path;
        // Settles the second send as well, so that the next case starts with nothing in flight.
        http_.Answer(200, rpc_test::Envelope("200", RpcRequester::_RpcId, c.path));
        Step();
    }
}

}  // namespace
