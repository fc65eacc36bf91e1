/*
 * Drives MachineEntry against a scripted HTTP layer and checks what it sends, what an answer
 * writes and which events it raises. Two fixtures set the scene: the first gives the entry a
 * requester of its own, the second shares the scene's requester, adds the entered-machine record
 * and logs the events in order. A test asks for an entry, then answers the newest request with an
 * envelope that repeats the request's "d", and steps the scene before it checks. An entry left
 * unanswered keeps the flag set, so a loop must end each request before its next case.
 */
#include "hall/MachineEntry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/I18n.h"

#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "slot/core/SlotMachineProxy.h"

namespace {

using platform::Json;

// The request scene (named "Lobby") with a machine entry on a requester of its own and the game table
// of the sample title.
class MachineEntryTest : public rpc_test::RpcFixture {
  protected:
    // The entry is used straight after the base SetUp, so Build must have run by the time that
    // returns; until then the pointer is null.
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        entry->_enteringFromLobby.AddListener([this](const std::string& s) { lobbyEntering.push_back(s); });
        entry->_enteringFromGame.AddListener([this](const std::string& s) { fromGame.push_back(s); });
    }
    // The requester sits on the entry's own object, so requests made on another requester do not
    // make this one busy. The table holds one title, 9001, which leaves every other id unknown to
    // it.
    void Build() override {
        RpcFixture::Build();
        auto* object = platform::SceneObject::Create("MachineEntry");
        scenes::BuildRpcRequester(*object);
        entry = object->AddComponent<MachineEntry>();
        entry->_rpcRequester = object->GetComponent<RpcRequester>();
        auto games = std::make_shared<GameNameParameter>();
        GameNameParameterInformation sample;
        sample.GameId = "9001";
        sample.BundleName = "SampleMainGame";
        games->_GameNameParameterInformation.push_back(sample);
        entry->_GameNameParameter = games;
    }
    // Wraps the members under "data", where Reply of the second fixture puts them at the top
    // level; between them the tests cover both places an answer may hold "slotMac".
    void Answer(Json data) {
        const auto& sent = http_.sent().back();
        // The "d" is copied from the address of the request being answered. An address without a
        // number there makes std::stoll throw, which fails the test.
        http_.Answer(200, rpc_test::Envelope(Json{{"code", "200"},
                                                  {"p", MachineEntry::kEntryPath},
                                                  {"d", std::stoll(rpc_test::Query(sent.url, "d"))},
                                                  {"message", ""},
                                                  {"data", data}}));
        // The entry is awaited by a routine, so the scene has to be stepped before the effects of
        // the answer can be checked.
        Step(2);
    }

    MachineEntry* entry = nullptr;
    std::vector<std::string> lobbyEntering, fromGame;
};

// Each case sets the player state first, because both the game of an empty id and the reconnect
// mark come from it. With group "g7", game 9001 and machine 4 are given as well, yet only the
// group goes into the address.
TEST_F(MachineEntryTest, TheQueryNamesTheMachineOrItsGroupAndTheBodyAsksToReconnectWhenSeated) {
    struct Case {
        const char* name;
        int32_t machine;
        std::string gameId, groupId, seatedGame, status;
        std::string query;  // the feature's keys of the address, in order
        bool reconnect;
    };
    // Only the third case seats the player in a game, so in the others the id can come from
    // nowhere but the argument. The status "9001_2_4" asks to reconnect, while "lobby", "offline"
    // and an empty status do not.
    const std::vector<Case> cases = {
        {"machine of a room", 1, "9001", "", "", "lobby", "gameId=9001&room=2&slotMacNumber=1", false},
        {"no number: the server chooses", 0, "9001", "", "", "", "gameId=9001&room=2", false},
        {"no game: the player's machine", 3, "", "", "9001", "offline", "gameId=9001&room=2&slotMacNumber=3", false},
        {"a group alone", 4, "9001", "g7", "", "9001_2_4", "group=g7", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerProxy::Instance()->GetPlayerMachineInfo().GameId = c.seatedGame;
        PlayerProxy::Instance()->onlineStatus(c.status);
        // Requests pile up over the cases, so the count is compared with the one before the call.
        size_t before = http_.count();
        ASSERT_TRUE(entry->Entry(c.machine, c.gameId, 2, c.groupId));
        ASSERT_EQ(http_.count(), before + 1);
        const std::string& url = http_.last().url;
        // The "?" in front and the "&" behind pin the keys to the start of the query and end the
        // last value: "room=2&" does not match "room=20".
        EXPECT_NE(url.find(std::string(MachineEntry::kEntryPath) + "?" + c.query + "&"), std::string::npos) << url;
        EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"reconnect", c.reconnect}}));
        // refused while it runs
        EXPECT_FALSE(entry->Entry(c.machine, c.gameId, 2, c.groupId));
        // Empty data holds no machine and seats nobody, but it still ends the request, so the next
        // case is not dropped.
        Answer(Json::object());
        EXPECT_FALSE(entry->IsEntering());
    }
}

// Room 0 is a real room, not a missing one: the entry is asked with it, the answer names it and
// BetLevel becomes 0.
TEST_F(MachineEntryTest, TheAnswerSeatsThePlayerAndTheLobbysEnteringEventNamesTheTitlesScene) {
    ASSERT_TRUE(entry->Entry(1, "9001", 0));
    Answer(
        {{"slotMac",
          {{"gameId", "9001"}, {"room", 0}, {"number", 1}, {"groupId", ""}, {"jpDiamonds", 0}, {"jpDiamondsBase", 0}}},
         {"gameEndPoint", "https://game.test"},
         {"showFreeSpinBook", true},
         {"payTable", {"https://pay.test/9001.png"}}});
    PlayerProxy* player = PlayerProxy::Instance();
    EXPECT_EQ(player->GetPlayerMachineInfo().GameId, "9001");
    EXPECT_EQ(player->GetPlayerMachineInfo().Number, 1);
    EXPECT_EQ(player->BetLevel(), 0);
    EXPECT_EQ(player->GameEndPoint(), "https://game.test");
    EXPECT_TRUE(player->ShowFreeSpinBook());
    EXPECT_EQ(player->GetPlayerMachineInfo().paytableUrl, (std::vector<std::string>{"https://pay.test/9001.png"}));
    EXPECT_EQ(lobbyEntering, (std::vector<std::string>{"SampleMainGame"}));
    EXPECT_TRUE(fromGame.empty());

    // an error answer frees the entry
    ASSERT_TRUE(entry->Entry(1, "9001", 0));
    const auto& sent = http_.sent().back();
    // This envelope carries only a code, "201.001", and no seat; what matters here is that the
    // flag clears after it.
    http_.Answer(200,
                 rpc_test::Envelope("201.001", std::stoll(rpc_test::Query(sent.url, "d")), MachineEntry::kEntryPath));
    Step(2);
    EXPECT_FALSE(entry->IsEntering());

    // Called directly, without a request. The list was empty before, so its one name comes from
    // 9001, and 4040 adds nothing.
    entry->EnteringFromGame("9001");
    entry->EnteringFromGame("4040");
    EXPECT_EQ(fromGame, (std::vector<std::string>{"SampleMainGame"}));  // nothing for a game the table lacks
}

// The same scene with the entered-machine record, the texts of the level lock, a player in room 2 of game
// 1001, and the entry on the scene's shared requester.
class MachineEntryRulesTest : public rpc_test::RpcFixture {
  protected:
    // The player starts in room 2 of game 1001. Entries that name no room or game take these
    // values, and the tests of refused answers check that 1001 is still there.
    void SetUp() override {
        RpcFixture::SetUp();
        Mgl::I18n::InitConfig(R"({"ok": "OK", "levelLockInfo": "Unlocks at {0}"})");
        SignIn();
        entry_ = MachineEntry::Instance();
        // All listeners write to one log, so a test checks the order of the events and the absence
        // of others with a single comparison.
        entry_->_OnEntry.AddListener([this] { log_.push_back("entry"); });
        entry_->_enteringFromLobby.AddListener([this](const std::string& s) { log_.push_back("lobby:" + s); });
        entry_->_enteringFromGame.AddListener([this](const std::string& s) { log_.push_back("game:" + s); });
        entry_->_enterError.AddListener([this](const ErrorInfo& e) { log_.push_back("error:" + e.Code); });
        PlayerProxy::Instance()->GetPlayerMachineInfo().Room = 2;
        PlayerProxy::Instance()->GetPlayerMachineInfo().GameId = "1001";
        PlayerProxy::Instance()->onlineStatus("lobby");
    }
    // The base Build has to come first, as it provides rpc_. The entry shares that requester, so a
    // test can make the entry's send fail by starting another request on it.
    void Build() override {
        RpcFixture::Build();
        platform::SceneObject* object = platform::SceneObject::Create("MachineEntry");
        auto* entry = object->AddComponent<MachineEntry>();
        entry->_rpcRequester = rpc_;
        auto table = std::make_shared<GameNameParameter>();
        for (const char* id : {"1001", "1002", "9001"})
            table->_GameNameParameterInformation.push_back({.GameId = id, .BundleName = std::string("Title") + id});
        // Each title is "Title" and its id, so an entering event in the log tells which game was
        // looked up.
        entry->_GameNameParameter = table;
        // The record the seat is written to; the tests read it back through
        // SlotMachineProxy::Instance().
        object->AddComponent<SlotMachineProxy>();
    }

    // Answers the open entry request with that code and top-level members.
    void Reply(const std::string& code, Json members = Json::object()) {
        // Answers the newest request, so call it only while an entry is waiting.
        const int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, MachineEntry::kEntryPath, std::move(members)));
        Step();
    }
    // A complete answer around the given machine. A case can spoil one part, the machine or the
    // address, and leave the rest valid.
    static Json Seated(Json slotMac, std::string endPoint = "https://game.example.test") {
        return {{"slotMac", std::move(slotMac)}, {"gameEndPoint", endPoint}, {"payTable", {"p1.png", "p2.png"}}};
    }
    // Joins the events with blanks: "entry" followed by "lobby:Title1002" gives "entry
    // lobby:Title1002". Nothing clears the log by itself, so loops do it for each case.
    std::string Log() const {
        std::string all;
        for (const auto& e : log_) all += (all.empty() ? "" : " ") + e;
        return all;
    }

    MachineEntry* entry_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(MachineEntryRulesTest, EachRootSendsItsQueryAndOnlyASeatedStatusAsksToReconnect) {
    struct Case {
        std::function<void(MachineEntry&)> call;
        const char* name;
        Json query;  // the keys of the entry besides the standard ones; null: nothing sent
    };
    // "9001" alone takes the player's room 2, and in "9001/3/x" the third part is ignored. "three"
    // and "3&x=1" are not whole numbers, so nothing is sent. "7/1001/2/" has four fields with an
    // empty group, while "7/1001/2" has three and is dropped.
    const std::vector<Case> cases = {
        {[](MachineEntry& e) { e.Entry(5); }, "Entry(5)", {{"gameId", "1001"}, {"room", "2"}, {"slotMacNumber", "5"}}},
        {[](MachineEntry& e) { e.RandomEntry("1001/3"); }, "RandomEntry(1001/3)", {{"gameId", "1001"}, {"room", "3"}}},
        {[](MachineEntry& e) { e.RandomEntry("9001"); }, "RandomEntry(9001)", {{"gameId", "9001"}, {"room", "2"}}},
        {[](MachineEntry& e) { e.RandomEntry("9001/3/x"); },
         "RandomEntry(9001/3/x)",
         {{"gameId", "9001"}, {"room", "3"}}},
        {[](MachineEntry& e) { e.RandomEntry("9001/three"); }, "RandomEntry(9001/three)", nullptr},
        {[](MachineEntry& e) { e.RandomEntry("9001/3&x=1"); }, "RandomEntry(9001/3&x=1)", nullptr},
        {[](MachineEntry& e) { e.SpecifyEntry("7/1001/2/"); },
         "SpecifyEntry(7/1001/2/)",
         {{"gameId", "1001"}, {"room", "2"}, {"slotMacNumber", "7"}}},
        {[](MachineEntry& e) { e.SpecifyEntry("7/1001/2/1001_2_12"); },
         "SpecifyEntry(group)",
         {{"group", "1001_2_12"}}},
        {[](MachineEntry& e) { e.SpecifyEntry("7/1001/2"); }, "SpecifyEntry(three parts)", nullptr},
        {[](MachineEntry& e) { e.SpecifyEntry("7x/1001/2/"); }, "SpecifyEntry(7x)", nullptr},
        {[](MachineEntry& e) { e.RandomEntry("1001", 4); },
         "RandomEntry(1001, 4)",
         {{"gameId", "1001"}, {"room", "4"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = http_.count();
        c.call(*entry_);
        // A root that cannot be read must leave the flag clear too, or the next entry would be
        // dropped.
        if (c.query.is_null()) {
            EXPECT_EQ(http_.count(), before);
            EXPECT_FALSE(entry_->_IsSlotMacEntry);
            continue;
        }
        ASSERT_EQ(http_.count(), before + 1);
        const std::string url = http_.last().url;
        // A key missing from the expected query is compared with "", so RandomEntry is also
        // checked to send no machine number.
        for (const char* key : {"gameId", "room", "slotMacNumber", "group"})
            EXPECT_EQ(rpc_test::Query(url, key), c.query.value(key, "")) << key;
        EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"reconnect", false}}));
        // The refusal ends the entry without seating anyone, so room 2 and game 1001 still hold
        // for the next case.
        Reply("999");
    }

    for (const char* status : {"1001_2_7", "1001_2_t1_3", "", "lobby", "offline"}) {
        SCOPED_TRACE(status);
        PlayerProxy::Instance()->onlineStatus(status);
        entry_->Entry(5);
        // Among these statuses the seated ones are those with an underscore, with four fields
        // ("1001_2_t1_3") as well as three.
        const bool seated = std::string(status).find('_') != std::string::npos;
        EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"reconnect", seated}}));
        Reply("999");
    }
}

// The seat follows the answer, not the request: machine 5 of game 1001 is asked for, and the
// player ends at machine 8 in room 3 of game 1002. The id arrives as a number and is stored as
// text.
TEST_F(MachineEntryRulesTest, AnAnswerSeatsThePlayerAtTheMachineItNamesAndEntersItsScene) {
    entry_->Entry(5, "1001");
    entry_->Entry(6, "1001");  // one at a time: dropped
    EXPECT_EQ(http_.count(), 1u);
    Reply("200",
          Seated({{"gameId", 1002}, {"room", 3}, {"number", 8}, {"groupId", "1002_3_12"}, {"jpDiamonds", 5000000000}}));
    EXPECT_EQ(Log(), "entry lobby:Title1002");
    const auto& seat = PlayerProxy::Instance()->GetPlayerMachineInfo();
    EXPECT_EQ(seat.GameId, "1002");
    EXPECT_EQ(seat.Room, 3);
    EXPECT_EQ(seat.Number, 8);
    EXPECT_EQ(seat.GroupId, "");  // the entry asked for no group
    EXPECT_EQ(seat.paytableUrl, (std::vector<std::string>{"p1.png", "p2.png"}));
    EXPECT_EQ(PlayerProxy::Instance()->GameEndPoint(), "https://game.example.test");
    EXPECT_FALSE(PlayerProxy::Instance()->ShowFreeSpinBook());
    SlotMachineProxy* machine = SlotMachineProxy::Instance();
    EXPECT_EQ(machine->PlayerGameId(), "1002");
    // The record keeps the answer's group although the player state does not; 12 is the last field
    // of "1002_3_12".
    EXPECT_EQ(machine->PlayerSlotMacGroupNumber(), 12);
    // Five billion does not fit 32 bits, so the jackpot must stay 64 bits wide all the way.
    EXPECT_EQ(machine->JpDiamonds(), 5000000000);
    // The answer has no "jpDiamondsBase", and -1 stands for the missing value.
    EXPECT_EQ(machine->DiamondJackpotData().jpDiamondsBase, -1);
    EXPECT_FALSE(entry_->_IsSlotMacEntry);
}

TEST_F(MachineEntryRulesTest, AnAnswerThatCannotSeatThePlayerWritesNothingAndStaysInTheScene) {
    // A valid machine, so the cases that use it can fail only because of their address.
    const Json machine = {{"gameId", "9001"}, {"room", 1}, {"number", 4}};
    struct Case {
        const char* name;
        Json answer;
    };
    // The first six cases spoil the machine and the others the address. A host must match as a
    // whole: "127.0.0.1.example.test" merely begins like loopback, and in "localhost:1@..." the
    // host is what follows the "@".
    const std::vector<Case> cases = {
        {"no slotMac", {{"gameEndPoint", "https://g.test"}}},
        {"slotMac not an object", {{"slotMac", "9001"}, {"gameEndPoint", "https://g.test"}}},
        {"no number", Seated({{"gameId", "9001"}, {"room", 1}})},
        {"no room", Seated({{"gameId", "9001"}, {"number", 4}})},
        {"no game id", Seated({{"room", 1}, {"number", 4}})},
        {"unknown game", Seated({{"gameId", "4242"}, {"room", 1}, {"number", 4}})},
        {"plain http elsewhere", Seated(machine, "http://game.example.test")},
        {"http on a look-alike host", Seated(machine, "http://127.0.0.1.example.test/")},
        {"http on a host that begins like loopback", Seated(machine, "http://127.attacker.example/")},
        {"a user part that hides the host", Seated(machine, "http://localhost:1@attacker.example/")},
        {"no end point", Seated(machine, "")},
        {"another scheme", Seated(machine, "file:///etc")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        entry_->Entry(4, "9001");
        // The code is "200", so the answer passes as a success and is turned down for its content;
        // the log shows neither an entering event nor an error.
        Reply("200", c.answer);
        EXPECT_EQ(Log(), "entry");
        EXPECT_EQ(PlayerProxy::Instance()->GetPlayerMachineInfo().GameId, "1001");
        EXPECT_EQ(SlotMachineProxy::Instance()->PlayerGameId(), "");
        EXPECT_EQ(PlayerProxy::Instance()->GameEndPoint().find("attacker"), std::string::npos);
        EXPECT_FALSE(entry_->_IsSlotMacEntry);
    }
    // Plain http is accepted for this device only, here in three spellings of loopback, with or
    // without a port or path. The https address may name any host.
    for (const char* address : {"https://g.test", "http://127.0.0.1:8080/game", "http://localhost/", "http://[::1]:9/"})
        EXPECT_TRUE(MachineEntry::IsAllowedEndPoint(address)) << address;
}

// The code is cut from either end of the message before use: "034LV 30" leaves "LV 30", which
// fills {0} of the lock text, while "034closed for you" is shown as the plain rest. An empty
// message opens no prompt, but the error event is still raised.
TEST_F(MachineEntryRulesTest, RefusalsPromptTheMessageAndALevelLockItsText) {
    struct Case {
        const char* code;
        const char* message;
        const char* prompt;  // "" for none
    } cases[] = {{"034", "034LV 30", "Unlocks at LV 30"},
                 {"034", "Lv 12 needed034", "Unlocks at Lv 12 needed"},
                 {"034", "034closed for you", "closed for you"},
                 {"777", "machine taken", "machine taken"},
                 {"777", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        log_.clear();
        // Prompts stay in the pool from case to case, and the count below is for one case.
        WindowManager::Instance()->promptPool.clear();
        entry_->Entry(5);
        const int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
        // Built by hand because Reply takes no message.
        http_.Answer(200, rpc_test::Envelope({{"code", c.code},
                                              {"p", MachineEntry::kEntryPath},
                                              {"d", d},
                                              {"message", c.message},
                                              {"data", Json::object()}}));
        Step();
        EXPECT_EQ(Log(), std::string("entry error:") + c.code);
        EXPECT_FALSE(entry_->_IsSlotMacEntry);
        auto& prompts = WindowManager::Instance()->promptPool;
        // This assertion stops the test before prompts[0] is read from an empty pool.
        ASSERT_EQ(prompts.size(), *c.prompt ? 1u : 0u);
        if (*c.prompt) EXPECT_EQ(Content(prompts[0]), c.prompt);
    }
}

TEST_F(MachineEntryRulesTest, TheFlagClearsWhenTheSendIsRefusedOrTheRequestLayerTakesTheCode) {
    // A code the request layer shows itself reaches neither handler.
    entry_->Entry(5);
    // Shows that the flag was set, so its clearing below is the work of the "406" answer.
    EXPECT_TRUE(entry_->_IsSlotMacEntry);
    Reply("406");
    Step();
    EXPECT_FALSE(entry_->_IsSlotMacEntry);
    EXPECT_EQ(Log(), "entry");

    // A busy requester refuses the send.
    rpc_->Request(
        "/api/other", "POST", Json::object(), Json(), [](const Json&) {}, [](const ErrorInfo&) {});
    // Counted after the other request went out. That one stays unanswered, so the shared requester
    // is still busy, and the flag must clear at once, without a step.
    const size_t before = http_.count();
    entry_->Entry(5);
    EXPECT_EQ(http_.count(), before);
    EXPECT_FALSE(entry_->_IsSlotMacEntry);
}

}  // namespace
