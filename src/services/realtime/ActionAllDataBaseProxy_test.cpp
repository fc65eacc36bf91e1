/*
 * Drives the action dispatcher end to end against an in-memory realtime database and checks what
 * its listeners receive. The fixture binds recorders to the dispatcher's events, signs a player
 * in, writes the placeholder children and only then hands over the database root, because only
 * rewrites of existing children count. A test then pushes JSON text through the database, steps
 * the scene and compares the recorded event strings or marquee notices. Other tests follow an
 * action further, into the alerts, the balance request or the machine group hub, and one checks
 * the filling of path placeholders directly. A recorder keeps what it received until the test
 * clears it, so tests that push repeatedly must clear between cases.
 */
#include "services/realtime/ActionAllDataBaseProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/UTC.h"
#include "hall/DartBoardProxy.h"
#include "hall/MechActivityProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/RealtimeDatabase.h"
#include "services/realtime/FirebaseDatabaseProxy.h"
#include "services/realtime/RealtimeTopic.h"
#include "social/friends/FriendBlackProxy.h"
#include "store/MoneyFlow.h"

namespace {

using platform::Json;
using platform::services::RealtimeDatabaseStandIn;

// Recorders flatten events into strings such as "heart:1,1006,0,60", so that one vector comparison
// checks the kind of event, its arguments, the number of events and their order. Start is separate
// from Build so that a test can choose the lobby or a slot game, and add further scene components,
// before anything is subscribed.
class ActionDispatcherTest : public rpc_test::RpcFixture {
  protected:
    // Binds the listeners before Start subscribes the topics, so a dispatched event cannot arrive
    // unrecorded. The base fixture is built first because the scene objects here are added on top
    // of its set-up.
    void Build() override {
        RpcFixture::Build();
        platform::SceneObject* root = platform::SceneObject::Create("Actions");
        dispatcher_ = root->AddComponent<ActionAllDataBaseProxy>();
        // The uid "blocked" is the one the private message cases use: a player's message from it
        // must vanish, while a game master's message from it must still arrive.
        root->AddComponent<FriendBlackProxy>()->_blackList = {"blocked"};
        // The pushed purchase test needs this component: its balance request goes to the profile
        // path MoneyFlow declares.
        root->AddComponent<MoneyFlow>();
        // Captures the name by value because the lambda outlives this call; the pointer stays
        // valid since the names passed are string literals. The fixture is captured through this,
        // so its vectors must still exist whenever an event fires.
        auto note = [this](Event<>& e, const char* name) { e.AddListener([this, name] { events_.push_back(name); }); };
        ActionAllDataBaseProxy& d = *dispatcher_;
        note(d._OnBoxNoticeEvent, "box");
        note(d._OnCollectBoxNoticeEvent, "collectBox");
        note(d._OnGiftNoticeEvent, "gift");
        note(d._OnGiftProgressStatusChangeEvent, "giftProgress");
        note(d._OnNewPrivateMessageEvent, "private");
        note(d._OnNewGMMessageEvent, "gm");
        note(d._OnInteractiveEvent, "interactive");
        note(d._OnGMOnlineEvent, "gmOnline");
        note(d._OnActivityListEvent, "activityList");
        note(d._CloseMachineReserved, "machineReserved");
        note(d._OnAchievementEvent, "achievement");
        note(d._OnMaintainEvent, "maintain");
        note(d._OnMoneyBagStartEvent, "moneyBagStart");
        note(d._OnMoneyBagNoRemainEvent, "moneyBagNoRemain");
        note(d._OnShowNewsRedDotEvent, "newsRedDot");
        note(d._OnShowReferLinkRedDotEvent, "referRedDot");
        d._OnMoneyBagRemainEvent.AddListener(
            [this](const Json& j) { events_.push_back("moneyBagRemain:" + j.dump()); });
        d._OnBuyInfo.AddListener([this](const Json& j) { events_.push_back("buyInfo:" + j.dump()); });
        d._OnShowBindBoxEvent.AddListener([this](const Json& j) { events_.push_back("bindBox:" + j.dump()); });
        // Writes the two flags as digits in argument order, so "missionPass:01" means first false,
        // second true. Swapped arguments would therefore fail the case that is not awardable.
        d._OnMissionPassRealTimeDataEvent.AddListener([this](const bool& a, const bool& b) {
            events_.push_back(std::string("missionPass:") + (a ? "1" : "0") + (b ? "1" : "0"));
        });
        d._OnMainQuestCompleteRealTimeDataEvent.AddListener(
            [this](const std::string& s) { events_.push_back("mainQuest:" + s); });
        d._OnHeartTimeDataEvent.AddListener([this](const HeartTimeList& h) {
            events_.push_back("heart:" + std::to_string(h.room) + "," + h.gameId + "," + std::to_string(h.maxDiamond) +
                              "," + std::to_string(h.totalSecond));
        });
        // An empty status leaves a trailing comma, as in "flash:finFlash,f2,", which keeps a
        // finished mission distinguishable from one reported as online.
        d._OnFlashMissionRealTimeDataEvent.AddListener([this](const FlashMissionRealTimeData& f) {
            events_.push_back("flash:" + f.action + "," + f.flashMissionEntranceData.id + "," +
                              f.flashMissionEntranceData.status);
        });
        // Notices go into their own vector so that tests can inspect their fields one by one; they
        // never show up in events_, so an events_ comparison says nothing about them.
        d._OnMarqueeDataEvent.AddListener([this](const MarqueeData& m) { marquees_.push_back(m); });
    }

    // The paths of the log-in answer, a seat at machine 3 of game 1001 in room 2, and the root handed over.
    void Start(bool inSlotGame = false) {
        // The sign-in comes before the paths and the seat are set on the player, and all of that
        // before Initialize, which builds its subscriptions from these values.
        SignIn();
        PlayerProxy* player = PlayerProxy::Instance();
        player->ActionAll("action/all");
        player->ActionPlayer("action/player/7");
        // The placeholder appears twice on purpose: with room 2 the filled path must be
        // action/room/2/2, the path whose child is written below. Filling only the first
        // occurrence would subscribe somewhere else and the room cases would receive nothing.
        player->ActionRoom("action/room/:roomId/:roomId");
        if (inSlotGame) {
            auto& machine = player->GetPlayerMachineInfo();
            machine.GameId = "1001";
            machine.Number = 3;
            // Must be set before Initialize, since the room number is filled into the path when
            // the topic is subscribed. Without a slot game this block is skipped and no room topic
            // is expected.
            player->Room(2);
        }
        // Children that exist before the subscription; only their rewrites are dispatched.
        for (const char* path : {"action/all/c", "action/player/7/c", "action/room/2/2/c"})
            Db().Write(path, Json("{}"));
        // Lets the placeholder writes settle before subscribing; the step after Initialize does
        // the same for the subscription, so that the first Push counts as a rewrite.
        Step();
        dispatcher_->Initialize(Db().GetReference(""));
        Step();
    }

    static RealtimeDatabaseStandIn& Db() { return RealtimeDatabaseStandIn::Current(); }

    // Rewrites the topic's child with the JSON text of `child`.
    void Push(const std::string& topic, const Json& child) {
        // Dumps the object and wraps the result in a Json string, because the dispatcher expects
        // the child's value to be text holding JSON. Writing the object itself would be ignored,
        // as the test of rewritten children shows. The child is always "c", which Start created,
        // so the write is a rewrite.
        Db().Write(topic + "/c", Json(child.dump()));
        Step();
    }

    platform::Ref<ActionAllDataBaseProxy> dispatcher_;
    std::vector<std::string> events_;
    std::vector<MarqueeData> marquees_;
};

// Runs all cases against one subscribed dispatcher, which also shows that a dropped or unreadable
// child does not stop the ones after it.
TEST_F(ActionDispatcherTest, EachTopicHandsItsActionsToTheirEventsAndDropsTheOthers) {
    // The room cases at the end of the table need the slot game; in the lobby the room topic is
    // not subscribed.
    Start(true);
    struct Case {
        const char* name;
        const char* topic;
        const char* child;  // JSON of the pushed child
        std::vector<std::string> events;
    };
    // An empty list means the child must be dropped without an event. Neighbouring cases mark the
    // boundaries: the all and room topics name the action by "type", the player topic by "action",
    // and an action known on one topic stays unknown on another. A payload that does not read
    // drops the whole child: room 5000000000 exceeds the 32-bit maximum of 2147483647, so no heart
    // event is raised, whereas a null maxDiamond is accepted and becomes 0.
    const Case cases[] = {
        {"all: red dot of the news", "action/all", R"({"type":"publicationReset"})", {"newsRedDot"}},
        {"all: game master online", "action/all", R"({"type":"gmonline"})", {"gmOnline"}},
        {"all: new mail", "action/all", R"({"type":"newBox"})", {"box"}},
        {"all: activity list", "action/all", R"({"type":"syncActivityList"})", {"activityList"}},
        {"all: invite red dot", "action/all", R"({"type":"invitedSession"})", {"referRedDot"}},
        {"all: bind box without an object payload", "action/all", R"({"type":"bindBox","data":3})", {"bindBox:{}"}},
        {"all: bind box needs data", "action/all", R"({"type":"bindBox"})", {}},
        {"all: a player action is unknown here", "action/all", R"({"type":"newCollectBox"})", {}},
        {"all: the action is named by type only", "action/all", R"({"action":"newBox"})", {}},
        {"all: heart time needs its total",
         "action/all",
         R"({"type":"heartTimeStart","data":{"heartTimeInfo":{"room":1,"gameId":"1006","remaining":9}}})",
         {}},
        {"all: heart time without a diamond cap",
         "action/all",
         R"({"type":"heartTimeStart","data":{"heartTimeInfo":{"room":1,"gameId":"1006","remaining":9,"totalSecond":60,"maxDiamond":null}}})",
         {"heart:1,1006,0,60"}},
        {"player: new mail", "action/player/7", R"({"action":"newBox"})", {"box"}},
        {"player: mail to collect", "action/player/7", R"({"action":"newCollectBox"})", {"collectBox"}},
        {"player: gift progress", "action/player/7", R"({"action":"giftAccept"})", {"giftProgress"}},
        {"player: the action is named by action only", "action/player/7", R"({"type":"newBox"})", {}},
        {"player: interactions", "action/player/7", R"({"action":"interactive"})", {"interactive"}},
        {"player: achievement", "action/player/7", R"({"action":"newAchievement"})", {"achievement"}},
        {"player: machine taken", "action/player/7", R"({"action":"slotMacEntryByOther"})", {"machineReserved"}},
        {"player: the game master's message even from a blocked uid",
         "action/player/7",
         R"({"action":"privateMessage","data":{"regType":"GM","uid":"blocked"}})",
         {"gm"}},
        {"player: a blocked player's message",
         "action/player/7",
         R"({"action":"privateMessage","data":{"regType":"player","uid":"blocked"}})",
         {}},
        {"player: a player's message",
         "action/player/7",
         R"({"action":"privateMessage","data":{"regType":"player","uid":"friend"}})",
         {"private"}},
        {"player: mission pass without data is awardable",
         "action/player/7",
         R"({"action":"missionPassComplete"})",
         {"missionPass:11"}},
        {"player: mission pass not awardable",
         "action/player/7",
         R"({"action":"missionPassComplete","data":{"awardable":false}})",
         {"missionPass:01"}},
        {"player: main quest",
         "action/player/7",
         R"({"action":"mainQuestComplete","data":{"bundle":"b7"}})",
         {"mainQuest:b7"}},
        {"player: new flash mission",
         "action/player/7",
         R"({"action":"newFlash","data":{"id":"f1","expireTime":30}})",
         {"flash:newFlash,f1,online"}},
        {"player: finished flash mission, one level deeper",
         "action/player/7",
         R"({"action":"finFlash","data":{"id":{"id":"f2"}}})",
         {"flash:finFlash,f2,"}},
        {"player: a flash mission without an end that reads is not shown",
         "action/player/7",
         R"({"action":"newFlash","data":{"id":"f1"}})",
         {}},
        {"all: heart time whose room does not fit",
         "action/all",
         R"({"type":"heartTimeStart","data":{"heartTimeInfo":{"room":5000000000,"totalSecond":60}}})",
         {}},
        {"player: a gift in the lobby is dropped", "action/player/7", R"({"action":"giftReceived"})", {}},
        {"player: an unreadable payload drops the child only",
         "action/player/7",
         R"({"action":"newFlash","data":{"id":"f1","expireTime":"soon"}})",
         {}},
        {"room: money bag", "action/room/2/2", R"({"type":"moneyBagStart"})", {"moneyBagStart"}},
        {"room: money bag left",
         "action/room/2/2",
         R"({"type":"moneyBagRemain","data":{"n":1}})",
         {"moneyBagRemain:{\"n\":1}"}},
        {"room: no money bag", "action/room/2/2", R"({"type":"moneyBagNoRemain"})", {"moneyBagNoRemain"}},
        {"room: an all-players action is unknown here", "action/room/2/2", R"({"type":"newBox"})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's events; otherwise a dropped child would appear to have raised
        // them.
        events_.clear();
        Push(c.topic, Json::parse(c.child));
        EXPECT_EQ(events_, c.events);
    }
    // The room path had its placeholder filled everywhere, and each path went to the crash reports first.
    auto& crash = platform::services::CrashReporterStandIn::Current();
    // Compares with the filled path, so it checks the replacement of both placeholders as well as
    // the reporting.
    EXPECT_EQ(crash.CustomKey(ActionAllDataBaseProxy::kRoomTopicKey), "action/room/2/2");
    EXPECT_EQ(crash.CustomKey(ActionAllDataBaseProxy::kPlayerTopicKey), "action/player/7");
    EXPECT_TRUE(dispatcher_->isActionRoomInitialed);
}

// Writes straight to the database instead of using Push, because Push would turn the value into
// text and always target an existing child.
TEST_F(ActionDispatcherTest, OnlyRewrittenJsonTextChildrenAreDispatchedAndASecondRootIsRefused) {
    Start();
    // Relies on the reference converting to false when empty; Start ran with its default, so the
    // player sits in the lobby.
    EXPECT_FALSE(dispatcher_->ActionRoomDB());  // not in a slot game: no room topic
    // a new child, a value that is no text, a text that is no object, a database error
    Db().Write("action/all/fresh", Json(R"({"type":"newBox"})"));
    // Stepping after each write delivers it by itself. Without this step the creation and a later
    // rewrite might not be seen as separate changes.
    Step();
    // The value is an object here, not its text. The action inside is a valid one, so only the
    // form of the value can be the reason it is dropped.
    Db().Write("action/all/c", Json{{"type", "newBox"}});
    Step();
    Db().Write("action/all/c", Json("[1,2]"));
    Step();
    // Makes the topic report an error; the error must be logged, and the rewrite further down must
    // still arrive.
    Db().Fail("action/all", "permission denied");
    Step();
    // One check covers the four preceding inputs, since nothing was cleared in between.
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(LoggedError("permission denied"));
    // the subscription stays, and the new child's rewrite is dispatched
    Db().Write("action/all/fresh", Json(R"({"type":"gmonline"})"));
    Step();
    EXPECT_EQ(events_, (std::vector<std::string>{"gmOnline"}));

    // The second root points elsewhere, so a wrongly accepted one would show in the topic's path,
    // which must remain action/all.
    dispatcher_->Initialize(Db().GetReference("elsewhere"));
    EXPECT_TRUE(LoggedError("refused"));
    EXPECT_EQ(dispatcher_->ActionAllDB().path(), "action/all");
}

// Follows notices from the pushed JSON to the marquee fields, first with a complete win, then with
// derived and defaulted fields, then with missing or unreadable values.
TEST_F(ActionDispatcherTest, NoticesTakeTheirFieldsTheirPriorityAndTheTimeInWholeSeconds) {
    Start();
    // The time is in milliseconds and is cut, not rounded: 1700000000999 gives 1700000000, where
    // rounding would give 1700000001. The score is larger than a 32-bit integer can hold, so it
    // also checks that the value is not narrowed on its way.
    Push("action/all", Json::parse(R"({"type":"bigWin","time":1700000000999,"data":{"priority":4,
        "playerInfo":{"uid":"u1","nickname":"Ann","avatar":"3"},
        "winInfo":{"room":2,"gameId":"1006","score":12345678901,"multiple":250}}})"));
    // Asserts rather than expects, because the lines below index the first notice and would read
    // past an empty vector.
    ASSERT_EQ(marquees_.size(), 1u);
    EXPECT_EQ(marquees_[0].action, "bigWin");
    EXPECT_EQ(marquees_[0].priority, 4);
    EXPECT_EQ(marquees_[0].uid, "u1");
    EXPECT_EQ(marquees_[0].timeStamp, 1700000000);
    // The time is held twice, on the notice and on its inner object, and both must agree.
    EXPECT_EQ(marquees_[0].noticeObjectData.timeStamp, 1700000000);
    EXPECT_EQ(marquees_[0].noticeObjectData.nickname, "Ann");
    EXPECT_EQ(marquees_[0].noticeObjectData.score, 12345678901.0);
    // The payload calls this value "multiple", the notice calls it times.
    EXPECT_EQ(marquees_[0].noticeObjectData.times, 250);

    struct Case {
        const char* name;
        const char* data;
        int32_t priority;
        const char* gameId;
        const char* noticeName;
        const char* redirect;
    };
    // The type decides where the name goes. For a game, "1006" becomes the game id, the notice
    // name stays empty and the redirect is built as "/game/1006", replacing the pushed "x". For an
    // event, "bingo" stays the name, the game id is empty and the pushed redirect is kept. Neither
    // payload names a priority, so the expected 1 and 0 are derived.
    const Case cases[] = {
        {"a game lock", R"({"type":"game","name":"1006","restrict":"VIP 3","redirect":"x","islock":true})", 1, "1006",
         "", "/game/1006"},
        {"an event lock", R"({"type":"event","name":"bingo","restrict":"VIP 1","redirect":"/bingo"})", 0, "", "bingo",
         "/bingo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        marquees_.clear();
        Push("action/player/7", Json{{"action", "activityEventLock"}, {"data", Json::parse(c.data)}});
        ASSERT_EQ(marquees_.size(), 1u);
        const MarqueeData& m = marquees_[0];
        EXPECT_EQ(m.priority, c.priority);
        EXPECT_EQ(m.noticeObjectData.gameId, c.gameId);
        EXPECT_EQ(m.noticeObjectData.name, c.noticeName);
        EXPECT_EQ(m.noticeObjectData.redirect, c.redirect);
        // without "time" the notice takes the current time
        EXPECT_NEAR(static_cast<double>(m.timeStamp), static_cast<double>(UTC::GetUtcTimeStamp(0)), 2.0);
    }
    marquees_.clear();
    // A win without its player is dropped entirely, unlike a win that merely lacks a number, which
    // is still shown.
    Push("action/all", Json::parse(R"({"type":"bigWin","data":{"winInfo":{"room":2}}})"));  // no playerInfo
    EXPECT_TRUE(marquees_.empty());

    // A room's unlock without its room is no notice; a win's number that is missing or does not read is
    // the notice's own none, never a reader's -1.
    struct Hostile {
        const char* name;
        const char* topic;
        const char* child;
        bool shown;
        double score;
    };
    // Separates what a notice cannot do without from what it can replace. A win with score 5 and
    // room 5000000000 is still shown with its score, although the room does not fit 32 bits; the
    // unlock without a roomId is not shown at all.
    const Hostile hostile[] = {
        {"a win without a score", "action/all",
         R"({"type":"bigWin","data":{"playerInfo":{"uid":"u1"},"winInfo":{"room":2,"gameId":"1006"}}})", true, 0},
        {"a win whose score is no number", "action/all",
         R"({"type":"gameJP","data":{"playerInfo":{"uid":"u1"},"winInfo":{"score":"big"}}})", true, 0},
        {"a win with a room beyond its range", "action/all",
         R"({"type":"gameJP","data":{"playerInfo":{"uid":"u1"},"winInfo":{"score":5,"room":5000000000}}})", true, 5},
        {"a room's unlock without its room", "action/player/7",
         R"({"action":"roomUnlock","data":{"message":"m","roomInfo":{}}})", false, 0},
        {"a room's unlock", "action/player/7",
         R"({"action":"roomUnlock","data":{"message":"m","roomInfo":{"roomId":3}}})", true, 0},
    };
    for (const Hostile& c : hostile) {
        SCOPED_TRACE(c.name);
        marquees_.clear();
        Push(c.topic, Json::parse(c.child));
        ASSERT_EQ(marquees_.size(), c.shown ? 1u : 0u);
        // Leaves before the field checks, since the vector is empty when no notice was expected.
        if (!c.shown) continue;
        // Checks a lower bound instead of an exact room, because the shown cases carry different
        // rooms or none; what matters is that no negative room gets through.
        EXPECT_GE(marquees_[0].noticeObjectData.room, 0);
        EXPECT_EQ(marquees_[0].noticeObjectData.score, c.score);
        EXPECT_EQ(marquees_[0].noticeObjectData.times, 0);
        EXPECT_EQ(marquees_[0].priority, -1);  // no priority named: the notice's own
    }
}

// The push is treated as a hint only: the listener hears of it, but the balance changes solely
// through the server's answer to the request that follows.
TEST_F(ActionDispatcherTest, APushedPurchaseCreditsNothingByItselfAndReReadsTheBalances) {
    Start();
    // Taken before the push, to prove that the balance is unchanged until the answer arrives.
    const double gold = PlayerProxy::Instance()->Gold();
    // Carries two different gold amounts, at the top level and under playerInfo, so that adopting
    // either of them would be noticed.
    Push("action/player/7", Json::parse(R"({"action":"buyInfo","data":{"gold":999999999,"playerInfo":{"gold":1}}})"));
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].rfind("buyInfo:", 0), 0u);
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), gold);
    // Guards the access to the last request, which needs at least one to have been sent.
    ASSERT_GE(http_.count(), 1u);
    EXPECT_NE(http_.last().url.find(MoneyFlow::kProfilePath), std::string::npos);
    // The answered 4242 differs from both pushed amounts, so the final balance can only come from
    // this answer.
    http_.Answer(200, rpc_test::Envelope("200", 0, MoneyFlow::kProfilePath, Json{{"data", {{"gold", 4242}}}}));
    Step();
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 4242);
}

TEST_F(ActionDispatcherTest, AKickShowsTheTextOfThePlayersLanguageOrEnglish) {
    Start();
    // The pushed texts exist for "es" and "en" only, so "tw" finds no entry and English is used.
    SystemProxy::Instance()->LanguageCode("tw");
    Push("action/all", Json::parse(R"({"type":"kickPlayer","data":{"info":{"es":"Adios","en":"Bye"}}})"));
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Content(Alerts().back()), "Bye");
    // The count stays at 1 from the first kick: without the texts, no second alert opens.
    Push("action/all", Json::parse(R"({"type":"kickPlayer","data":{}})"));  // no info: dropped
    EXPECT_EQ(Alerts().size(), 1u);
}

// Fill works on plain strings, so this test needs no scene, sign-in or database.
TEST(RealtimeTopicFill, EveryPlaceholderIsReplacedAndAPathWithoutOneStaysAsItIs) {
    // The game id stands first and last, so the result shows that replacement continues after the
    // first hit and does not depend on the order of the pairs.
    EXPECT_EQ(RealtimeTopic::Fill("fish/:gameId/:roomId/:tableId/:gameId",
                                  {{":gameId", "12"}, {":roomId", "2"}, {":tableId", "7"}}),
              "fish/12/2/7/12");
    EXPECT_EQ(RealtimeTopic::Fill("action/room", {{":roomId", "3"}}), "action/room");
    // The replacement text contains the placeholder itself. The result holds it exactly once over,
    // so the search resumes behind the inserted text; rescanning that text would find the
    // placeholder again and never end.
    EXPECT_EQ(RealtimeTopic::Fill("a/:roomId", {{":roomId", ":roomId:roomId"}}), "a/:roomId:roomId");
}

}  // namespace

namespace {

// Checks the filter by game list and the passing on of hints and remaining time. The player sits
// at game 1001, which decides which pushes apply.
TEST_F(ActionDispatcherTest, ActivityStartsAndBeginsReachTheMachineGroupHubWithTheirDefaults) {
    auto* hub = platform::SceneObject::Create("MechActivityProxy")->AddComponent<MechActivityProxy>();
    std::vector<std::string> messages;
    hub->_WindowAlertMsg.AddListener([&](const std::string& m) { messages.push_back(m); });
    // The board is a separate component that receives the remaining seconds; it has to exist and
    // have its listener before the begin is pushed.
    auto* board = platform::SceneObject::Create("DartBoardProxy")->AddComponent<DartBoardProxy>();
    std::vector<int32_t> remaining;
    board->_RemainingEvent.AddListener([&](int32_t s) { remaining.push_back(s); });
    Start(true);
    // Gives the hub its current activity, of type dart for game 1001, the state that the later
    // pushes act on.
    hub->SetMechInfoData(Json{{"type", "dart"}}, "1001");

    // Without a game list, or for another game, nothing starts.
    Push("action/all", Json{{"type", "mechStart"}, {"data", {{"remaining", 60}}}});
    // The list names only another game, so the hub must not start reloading; the push before it
    // has a time but no list and must be ignored too.
    Push("action/all", Json{{"type", "mechStart"}, {"data", {{"gameList", {"2002"}}}}});
    EXPECT_FALSE(hub->IsReloading());
    // A begin keeps the announced activity and passes its time on; a missing time is 0.
    Push("action/all",
         Json{{"type", "mechBegin"}, {"data", {{"gameList", {"1001"}}, {"type", "tier"}, {"bundleType", "spring"}}}});
    EXPECT_EQ(hub->dartHintType, "tier");
    EXPECT_EQ(hub->dartHintBundleType, "spring");
    // Exactly one entry of 0 is expected: the begin names no time, and the two ignored starts
    // before it must not have reported any, not even the one that carried 60.
    EXPECT_EQ(remaining, std::vector<int32_t>{0});
    // The player's game stands second in the list, so a match must be found at a later position
    // and not just at the first.
    Push("action/all", Json{{"type", "mechStart"}, {"data", {{"gameList", {"2002", "1001"}}, {"remaining", 60}}}});
    EXPECT_TRUE(hub->IsReloading());
}

}  // namespace
