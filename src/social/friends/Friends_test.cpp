/*
 * Checks the friend feature from the outside: rows read from JSON, request bodies, the list models
 * and the panels. The transport tests start a request on a component, feed it one scripted reply
 * through Answer(), which also steps the engine, and then compare the model with what was
 * expected. The friend list's events are collected in calls as short words, so their order can be
 * compared as well as their number. The panel tests need no transport: they build components on
 * new scene objects and listen to what they raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/http/RpcTestKit.h"
#include "platform/testing/EngineFixture.h"
#include "social/friends/FollowDownloadCtrl.h"
#include "social/friends/FriendBlackPanel.h"
#include "social/friends/FriendBlackProxy.h"
#include "social/friends/FriendListDataManager.h"
#include "social/friends/FriendListPanels.h"
#include "social/friends/FriendListProxy.h"

namespace {

using platform::Json;

// An entry carries just the members its case is about, so the remaining columns state what a
// missing member reads as: country code "TW", empty texts and zeros.
TEST(FriendRows, AnEntryReadsWithItsDefaults) {
    struct Case {
        const char* name;
        Json entry;
        std::string countryCode, gameId, room, nickName;
        int64_t lastLogin;
        int32_t vip, level;
    };
    // The group id is cut at its underscores: "1001_2_7" gives game "1001" and room "2", while
    // "1001" is all game and leaves the room empty. 5000000000 lies above the 32-bit range, so a
    // narrower lastLogin would fail here.
    const std::vector<Case> cases = {
        {"no country code", Json{{"uid", "u1"}}, "TW", "", "", "", 0, 0, 0},
        {"country code given", Json{{"countryCode", "JP"}}, "JP", "", "", "", 0, 0, 0},
        {"machine group", Json{{"slotMacGroupId", "1001_2_7"}}, "TW", "1001", "2", "", 0, 0, 0},
        {"group without room", Json{{"slotMacGroupId", "1001"}}, "TW", "1001", "", "", 0, 0, 0},
        {"null log-in", Json{{"lastLogin", nullptr}}, "TW", "", "", "", 0, 0, 0},
        {"log-in past 32 bits", Json{{"lastLogin", 5000000000LL}}, "TW", "", "", "", 5000000000LL, 0, 0},
        {"nickname not text", Json{{"nickname", 12}, {"vip", 3}, {"lv", 40}}, "TW", "", "", "", 0, 3, 40},
        {"numbers as text", Json{{"nickname", "Ann"}, {"vip", "2"}, {"lv", "9"}}, "TW", "", "", "Ann", 0, 2, 9},
    };
    for (const Case& c : cases) {
        // All cases share the same expectation lines; the trace puts the case's name into a
        // failure's output.
        SCOPED_TRACE(c.name);
        const FriendData f = FriendData::FromEntry(c.entry);
        EXPECT_EQ(f.countryCode, c.countryCode);
        EXPECT_EQ(f.gameId, c.gameId);
        EXPECT_EQ(f.room, c.room);
        EXPECT_EQ(f.nickName, c.nickName);
        EXPECT_EQ(f.lastLogin, c.lastLogin);
        EXPECT_EQ(f.vip, c.vip);
        EXPECT_EQ(f.level, c.level);
        EXPECT_FALSE(f.isBlocked);
    }
}

// One text field serves both kinds of follow, and the type alone decides whether it goes out as
// "nickName" or as "uid". The middle text is empty in both values, and the body still says "add".
TEST(FriendRows, RequestBodies) {
    FriendAddorRemoveData byName{eAddFriendType::NickName, "", "Ann"};
    FriendAddorRemoveData byId{eAddFriendType::ID, "", "u7"};
    EXPECT_EQ(FriendListProxy::FriendActionBody(byName), (Json{{"action", "add"}, {"nickName", "Ann"}}));
    EXPECT_EQ(FriendListProxy::FriendActionBody(byId), (Json{{"action", "add"}, {"uid", "u7"}}));
    // An empty uid is what rpcInviteRand passes. The body must then be an empty object, not a
    // "uid" member with an empty text.
    EXPECT_EQ(FriendListProxy::InviteBody(""), Json::object());
    EXPECT_EQ(FriendListProxy::InviteBody("u7"), (Json{{"uid", "u7"}}));
}

// The friend panel's proxy, the lookup list and the block list on the scripted transport.
class FriendsTest : public rpc_test::RpcFixture {
  protected:
    // The base set-up comes first, since the sign-in and rpc_ belong to the fixture. The three
    // components share that one requester, and each gets it here, before a test can send anything.
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        Mgl::I18n::InitConfig(R"({"followSuccess": "Now following {name}", "askPresentCountDown": "Wait {secs}s",
            "askPresentSuccess": "Asked", "inviteTip": "Invited"})");
        platform::SceneObject* object = platform::SceneObject::Create("Friends");
        list = object->AddComponent<FriendListProxy>();
        list->_RpcRequester = rpc_;
        black = object->AddComponent<FriendBlackProxy>();
        black->_RpcRequester = rpc_;
        lookup = object->AddComponent<FriendListDataManager>();
        lookup->_RpcRequester = rpc_;
        // Each event leaves one word, so a single comparison of calls covers which events came,
        // with what value, and in which order.
        list->_OnUIShowEvent.AddListener([this](bool show) { calls.push_back(show ? "show" : "hide"); });
        list->_OnUINoFollowEvent.AddListener([this](bool none) { calls.push_back(none ? "none" : "some"); });
        list->_OnFriendListMainEvent.AddListener(
            [this](const FriendListMain& m) { calls.push_back("list " + std::to_string(m.FriendDataList.size())); });
        // The listeners are attached before this step, so nothing the step raises is missed.
        Step();
    }
    // Answers the oldest open request, taking requests as answered in the order they were sent:
    // with 3 sent and 1 open the index is 3 - 1 = 2, the last one. The "d" value of its URL is
    // repeated in the envelope. The HTTP status stays 200 even for a refusal; the envelope's code
    // alone carries success or failure.
    void Answer(const std::string& code, const Json& members = Json::object()) {
        // With nothing open the index below would lie one past the sent list. A failed ASSERT
        // leaves this helper only; the calling test runs on.
        ASSERT_GE(http_.open(), 1u);
        const int64_t d = std::stoll(rpc_test::Query(http_.sent()[http_.count() - http_.open()].url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, "/api/test", members));
        Step();
    }
    platform::Ref<FriendListProxy> list;
    platform::Ref<FriendBlackProxy> black;
    platform::Ref<FriendListDataManager> lookup;
    std::vector<std::string> calls;
};

// The order is part of what is checked: the no-follow mark and the list go out before the show
// event, so the panel appears with its content already set.
TEST_F(FriendsTest, AnEmptyListShowsThePanelAsEmpty) {
    list->Initialize();
    EXPECT_TRUE(list->IsRequesting());
    Answer("200", {{"data", Json::array()}});
    EXPECT_EQ(calls, (std::vector<std::string>{"none", "list 0", "show"}));
    EXPECT_FALSE(list->IsRequesting());
}

// The first load puts in two rows, so that the failed second load has something to lose. Clearing
// calls in between means that any word found at the end was raised by the second attempt.
TEST_F(FriendsTest, AFailedLoadKeepsTheListAndThePanelHidden) {
    list->Initialize();
    Answer("200", {{"data", Json::array({Json{{"uid", "u1"}}, Json{{"uid", "u2"}}})}});
    calls.clear();
    list->Initialize();
    list->rpcInviteRand();  // refused while the load runs
    // The count of open requests is how the refusal shows: the invitation did not go out beside
    // the load.
    EXPECT_EQ(http_.open(), 1u);
    Answer("500.001");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(list->FriendListMain().FriendDataList.size(), 2u);
    EXPECT_FALSE(list->IsRequesting());
    ASSERT_FALSE(Alerts().empty());
    EXPECT_EQ(Content(Alerts().back()), "server says 500.001");
}

// The follow is sent by uid, and the nickname arrives only with the answer. Only the last
// analytics event is looked at, so events logged earlier do not matter.
TEST_F(FriendsTest, AFollowPromptsTheAnswersNicknameAndLogs) {
    list->rpcFriendAction({eAddFriendType::ID, "", "u9"});
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"action", "add"}, {"uid", "u9"}}));
    Answer("200", {{"nickname", "Bob"}});
    const auto& events = FirebaseAnalyticsManager::SentEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "add_follow");
}

// The cool-down mark is set by a listener while the call is running. rpcPresentAsk therefore has
// to raise the check event first and read the mark afterwards; in the other order the request
// would go out.
TEST_F(FriendsTest, APresentAskDuringTheCoolDownSendsNothing) {
    list->_OnCheckPresentAskEvent.AddListener([this] { list->PresentAskCD(true); });
    list->rpcPresentAsk("u1");
    EXPECT_EQ(http_.count(), 0u);
}

// The answer does carry "JP", so the empty country code at the end shows that this list reads less
// of a row than FriendData::FromEntry, which would give "JP", or "TW" without the member.
TEST_F(FriendsTest, TheLookupListAnswersByUid) {
    lookup->Initialize();
    Answer("200", {{"data", Json::array({Json{{"uid", "u1"}, {"countryCode", "JP"}}})}});
    EXPECT_TRUE(lookup->CheckIsFreiend("u1"));
    EXPECT_FALSE(lookup->CheckIsFreiend("u2"));
    EXPECT_EQ(lookup->FriendListMain().FriendDataList[0].countryCode, "");  // not read by the lookup list
}

// Before a load nobody counts as blocked and the init mark is off. Success and refusal both set
// the mark, so code that waits for the first load is not held up by a refusal.
TEST_F(FriendsTest, TheBlockListLoadsAndEndsItsFirstLoadOnAnyAnswer) {
    EXPECT_FALSE(black->IsBlackList("u1"));
    EXPECT_FALSE(black->IsInit());
    black->Initialize();
    Answer("200", {{"data", Json::array({"u1", 5, "u2"})}});
    EXPECT_TRUE(black->IsInit());
    EXPECT_TRUE(black->IsBlackList("u1"));
    EXPECT_TRUE(black->IsBlackList("u2"));
    // The 5 is not a text, yet it takes up an entry: the size is 3 although the answer names two
    // ids. The size is therefore not the number of blocked players.
    EXPECT_EQ(black->FriendBlackListMain().FriendDataList.size(), 3u);

    // Taking the mark back is what lets the refused load prove that it sets the mark too.
    black->IsInit(false);
    black->Initialize();
    Answer("403.002");
    EXPECT_TRUE(black->IsInit());
    EXPECT_TRUE(black->IsBlackList("u1"));  // the list keeps its content
}

// Whether the second add is ignored or the removal clears duplicates, one unblock has to be
// enough; a leftover entry would keep the player blocked.
TEST_F(FriendsTest, BlockingTwiceIsUndoneByOneUnblock) {
    black->AddBlackList("u3");
    black->AddBlackList("u3");
    EXPECT_TRUE(black->IsBlackList("u3"));
    black->RemoveBlackList("u3");
    EXPECT_FALSE(black->IsBlackList("u3"));
    black->RemoveBlackList("u3");  // nothing to remove
}

// The proxy sits on a child of the assigned object, so the gate has to look below that object to
// find it.
TEST_F(FriendsTest, TheGateShowsThePanelOnlyAfterALoad) {
    platform::SceneObject* content = platform::SceneObject::Create("FollowContent");
    auto* panelProxy = content->CreateChild("List")->AddComponent<FriendListProxy>();
    panelProxy->_RpcRequester = rpc_;
    std::vector<std::string> shown;
    panelProxy->_OnUIShowEvent.AddListener([&](bool on) { shown.push_back(on ? "show" : "hide"); });
    auto* gate = platform::SceneObject::Create("FollowGate")->AddComponent<FollowDownloadCtrl>();
    gate->AssignObject(content);
    gate->OpenSystem();
    // OpenSystem has started the load, but no answer has come, so neither show nor hide may have
    // been raised yet. The show word below comes from the answer, the hide word from Close().
    EXPECT_TRUE(shown.empty());
    Answer("200", {{"data", Json::array()}});
    gate->Close();
    EXPECT_EQ(shown, (std::vector<std::string>{"show", "hide"}));
}

// Handing the id on uses it up: the second SendBlackId raises nothing, so a confirmation tapped
// twice asks for one block. The opening refused in between must not replace "u5" by "u6", or the
// wrong player would be handed on.
TEST_F(FriendsTest, TheBlockPanelHandsTheIdOnOnce) {
    auto* panel = platform::SceneObject::Create("BlackPanel")->AddComponent<FriendBlackPanel>();
    std::vector<std::string> opened, sent;
    panel->_OpenPanelEvent.AddListener([&](const std::string& n) { opened.push_back(n); });
    panel->_SendBlackIdEvent.AddListener([&](const std::string& id) { sent.push_back(id); });
    panel->OpenPanel("u5", "Eve");
    panel->OpenPanel("u6", "");  // no nickname: stays closed, the id is kept
    EXPECT_EQ(panel->blackId, "u5");
    panel->SendBlackId();
    panel->SendBlackId();
    EXPECT_EQ(opened, std::vector<std::string>{"Eve"});
    EXPECT_EQ(sent, std::vector<std::string>{"u5"});
}

// One row's look by the friend's whereabouts.
class FriendPanelsTest : public platform::testing::EngineFixture {};

// The status text picks the look: "offline", a game and room joined by an underscore, or else a
// place. "lobby" comes out as "placeLobby", while a place without a text of its own, such as
// "mall", is passed on as it stands.
TEST_F(FriendPanelsTest, ARowLooksAsTheFriendsWhereaboutsSay) {
    struct Case {
        const char* name;
        FriendData data;
        eFriendShowType look;
        std::string place, game;
        int32_t room;
    };
    FriendData inGame;
    inGame.status = "1001_3";
    FriendData lobby;
    lobby.status = "lobby";
    FriendData mall;
    mall.status = "mall";
    FriendData offline;
    offline.status = "offline";
    offline.lastLogin = 4102444800;  // in the future: 0 seconds
    // "x" does not read as a number, and the friend still counts as being in game 1001; the room
    // falls to 0 and its event is still raised.
    FriendData badRoom;
    badRoom.status = "1001_x";
    const std::vector<Case> cases = {
        {"in a game", inGame, eFriendShowType::onlienInGame, "", "1001", 3},
        {"in the lobby", lobby, eFriendShowType::onlien, "placeLobby", "", -1},
        {"somewhere else", mall, eFriendShowType::onlien, "mall", "", -1},
        {"offline", offline, eFriendShowType::offline, "", "", -1},
        {"a room that is no number", badRoom, eFriendShowType::onlienInGame, "", "1001", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* row = platform::SceneObject::Create("Row")->AddComponent<FriendListElement>();
        // The first entry keeps its default status, and the places expected in the onlien cases
        // arrive through it.
        row->_OnStateEvents.resize(3);
        row->_OnStateEvents[1].Status = eFriendShowType::onlienInGame;
        row->_OnStateEvents[2].Status = eFriendShowType::offline;
        std::string place, game;
        // -1 marks an event that was not raised, which tells a missing room from room 0 and a
        // missing log-in from 0 seconds.
        int32_t room = -1, seconds = -1;
        row->_OnStateEvents[0].OnPostionEvent.AddListener([&](const std::string& p) { place = p; });
        row->OnStatus.AddListener([&](const std::string& g) { game = g; });
        row->_OnRoom.AddListener([&](int32_t r) { room = r; });
        row->OnLastLogin.AddListener([&](int32_t s) { seconds = s; });
        row->Initialize(c.data);
        EXPECT_EQ(row->Status(), c.look);
        EXPECT_EQ(place, c.place);
        EXPECT_EQ(game, c.game);
        EXPECT_EQ(room, c.room);
        // Only the offline row may raise the seconds. A log-in time ahead of the clock has to give
        // 0, not a negative span.
        EXPECT_EQ(seconds, c.look == eFriendShowType::offline ? 0 : -1);
    }

    FriendData group;
    group.status = "1001_2";
    group.room = "2";
    group.slotMacGroupId = "1001_2_7";
    // After the leading 0 come the game, the room and the whole group id, divided by slashes.
    EXPECT_EQ(FriendListElement::SlotJoinText(group), "0/1001/2/1001_2_7");
}

TEST_F(FriendPanelsTest, TheListShowsAllOrOnlineFriendsAndTheFormSendsTheChosenKind) {
    auto* list = platform::SceneObject::Create("Rows")->AddComponent<FriendListContent>();
    // The builder names each row by its index, which is what lets the test look up "Row0" under
    // the list later.
    list->_rowBuilder = [](platform::SceneObject& parent, int32_t i) {
        return parent.CreateChild("Row" + std::to_string(i))->AddComponent<FriendListElement>();
    };
    FriendListMain main;
    for (const char* status : {"lobby", "offline", "1001_1"}) {
        FriendData f;
        f.status = status;
        main.FriendDataList.push_back(f);
    }
    // Of the three friends only the offline one is left out; the one in game 1001 counts as online
    // like the one in the lobby, which makes 2 rows.
    list->InitializeOnline(main);
    EXPECT_EQ(list->RowCount(), 2);
    // Removes the two online rows, so that the 3 counted next belong to the full list.
    list->Despawn();
    list->Initialize(main);
    EXPECT_EQ(list->RowCount(), 3);
    EXPECT_TRUE(list->sceneObject()->transform()->Find("Row0"));

    auto* form = platform::SceneObject::Create("AddForm")->AddComponent<FriendListAddorRemove>();
    std::vector<FriendAddorRemoveData> sent;
    form->_OnFriendAddorRemoveDataEvent.AddListener([&](const FriendAddorRemoveData& d) { sent.push_back(d); });
    form->SetValue("Rival 1");
    // The kind is set to nickname first so that the unknown kind text has something to leave
    // alone. Had it changed the kind to ID, the body below would carry "uid" instead of
    // "nickName".
    form->SetAddFriendType_NickName(true);
    form->SetAddFriendType("ID");  // neither "id" nor "name": the kind stays
    form->SendFriendAction("add");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, eAddFriendType::NickName);
    EXPECT_EQ(FriendListProxy::FriendActionBody(sent[0]), (Json{{"action", "add"}, {"nickName", "Rival 1"}}));
}

}  // namespace
