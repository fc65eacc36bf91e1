// The seat log-in of the table scene: what "seat_entry", "get_seat" and "seat_exit" carry, the ids that
// cannot be sent, and what regaining the app's focus does after an absence.
#include <gtest/gtest.h>

#include "fish/net/FishGameEntryProxy.h"
#include "fish/net/FishMachineProxy.h"
#include "net/socket/SocketIOTestKit.h"

namespace {

using platform::Json;

// Starts a log-in component on a test socket and counts what it sends and raises. The machine
// record is the input of most cases: tests change it through PlayerProxy and then call the
// component directly.
class FishGameEntryProxyTest : public socket_test::SocketIOFixture {
  protected:
    // The table state, the player's machine record and the log-in component, started.
    FishGameEntryProxy* MakeEntry(const std::string& tableId, int32_t seatNumber) {
        MakeTable({"seat_entry_result"});
        fish = platform::SceneObject::Create("FishMachineProxy")->AddComponent<FishMachineProxy>();
        fish->GameID("9101");
        // The record is filled before the component is added, because its start copies the seat
        // number out of it.
        PlayerProxy* player = PlayerProxy::Instance();
        player->Name("Nemo");
        player->GetPlayerMachineInfo().TableId = tableId;
        player->GetPlayerMachineInfo().SeatNumber = seatNumber;
        player->Room(2);
        entry = platform::SceneObject::Create("FishGameEntryProxy")->AddComponent<FishGameEntryProxy>();
        // Both listeners are attached before the first step, so an event raised during the start
        // would be counted too.
        entry->_OnRefreshFishGroupDirector.AddListener([this](const float& s) { refreshed.push_back(s); });
        entry->_OnFishGameReloadScene.AddListener([this] { ++reloads; });
        Step();
        return entry;
    }
    // Returns the data of all messages of that name sent so far in the test; nothing is cleared
    // between calls, so the sizes checked are totals.
    std::vector<Json> Sent(const std::string& name) const {
        std::vector<Json> out;
        for (const auto& frame : SentOf(name)) out.push_back(socket_test::SentData(frame, name));
        return out;
    }

    FishMachineProxy* fish = nullptr;
    FishGameEntryProxy* entry = nullptr;
    std::vector<float> refreshed;
    int reloads = 0;
};

TEST_F(FishGameEntryProxyTest, TheConnectAnswerSendsTheSeatEntryWithTheEntryAnswersSeat) {
    MakeEntry("1001", 3);
    EXPECT_TRUE(entry->IsLogin());
    EXPECT_TRUE(Sent("seat_entry").empty());  // not before the connection's answer
    // Set by hand here, in place of the connection's answer.
    entry->IsConnect(true);
    entry->StartConnect();
    ASSERT_EQ(Sent("seat_entry").size(), 1u);
    Json sent = Sent("seat_entry")[0];
    EXPECT_EQ(sent["gameId"], 9101);
    // The record holds the id as the text "1001", and the message must carry it as a number.
    EXPECT_EQ(sent["tableId"], 1001);
    EXPECT_EQ(sent["room"], 2);
    EXPECT_EQ(sent["nickname"], "Nemo");
    EXPECT_EQ(sent["playerId"], "Nemo");
    EXPECT_EQ(sent["seatNumber"], 3);
    EXPECT_EQ(sent["glixToken"], "Bearer account-1");
    // LoginInit puts no "gameToken" in its body, so this checks that the socket side adds it on
    // the way out.
    EXPECT_EQ(sent["gameToken"], table->GlixGameToken());
    EXPECT_EQ(entry->State(), FishGameEntryProxy::LoginState::StateWait);
    // Plays the part of the server's answer. The steps after it let the waiting routine see the
    // new state and empty its handle.
    entry->StateReady();
    Step(2);
    EXPECT_FALSE(static_cast<bool>(entry->_ConnectCoroutine));

    // Index 2 must leave as seat 3, which shows the shift from counting at 0 to counting at 1.
    fish->OwnerFortIndex(2);
    entry->Exit();
    ASSERT_EQ(Sent("seat_exit").size(), 1u);
    EXPECT_EQ(Sent("seat_exit")[0]["seatNumber"], 3);
    EXPECT_EQ(Sent("seat_exit")[0]["tableId"], 1001);
}

TEST_F(FishGameEntryProxyTest, APlatformSeatOfZeroOrOneAsksForSeatOne) {
    struct Case {
        int32_t record, asked;
    };
    // The first two cases meet at the lower bound of 1, and the third shows that a higher seat
    // passes unchanged.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{4, 4}}) {
        SCOPED_TRACE(c.record);
        PlayerProxy::Instance()->GetPlayerMachineInfo().SeatNumber = c.record;
        // A new component for each case starts with _inputSeatNumber at -1, so a value left by the
        // case before cannot satisfy the check.
        auto* probe = platform::SceneObject::Create("Probe")->AddComponent<FishGameEntryProxy>();
        probe->GlixGameInit();
        EXPECT_EQ(probe->_inputSeatNumber, c.asked);
    }
}

TEST_F(FishGameEntryProxyTest, AnIdThatIsNotDecimalLogsAnErrorAndSendsNothing) {
    // The letter and the dash in "T-7" both break the digits-only rule, while the game id stays
    // valid, so the table id alone stops the two messages.
    MakeEntry("T-7", 1);
    entry->LoginInit(1);
    entry->Exit();
    EXPECT_TRUE(Sent("seat_entry").empty());
    EXPECT_TRUE(Sent("seat_exit").empty());
    EXPECT_TRUE(LoggedError("the table id \"T-7\" is not a decimal number"));
    // Now the other way round: the table id is made valid and the game id empty, so the second
    // error can come only from the game id.
    fish->GameID("");
    PlayerProxy::Instance()->GetPlayerMachineInfo().TableId = "1001";
    entry->LoginInit(1);
    EXPECT_TRUE(Sent("seat_entry").empty());
    EXPECT_TRUE(LoggedError("the game id \"\" is not a decimal number"));
}

#ifdef GLIX_TESTER_TOOLS
TEST_F(FishGameEntryProxyTest, ASeatGivenByGetSeatIsAskedForInSeatEntryLessOne) {
    MakeEntry("1001", 1);
    entry->GetSeatResult(Json{{"gameId", "9101"}, {"tableId", "1001"}, {"seatNumber", 2}});
    // The connection is never reported here, so the one "seat_entry" comes straight from
    // GetSeatResult.
    ASSERT_EQ(Sent("seat_entry").size(), 1u);
    EXPECT_EQ(Sent("seat_entry")[0]["seatNumber"], 1);
}
#endif

TEST_F(FishGameEntryProxyTest, ReturningFastForwardsAShortAbsenceAndReloadsALongOne) {
    MakeEntry("1001", 1);
    // The panel starts hidden because a listed panel that shows would suppress every outcome
    // below.
    platform::SceneObject* panel = platform::SceneObject::Create("SettingsPanel");
    panel->SetActive(false);
    entry->_NoReconnectPanelCheckList.push_back(platform::Ref<platform::SceneObject>(panel));
    struct Case {
        const char* name;
        double away;     // real seconds away
        double gameRan;  // of which the game ran this long
        bool panelShown;
        std::vector<float> refreshed;
        int reloads;
    };
    // The first two cases lie on either side of the 10 s limit. The next two show that more than a
    // second of game time cancels both outcomes, and the last that a shown panel does so even for
    // a long absence with the game stopped.
    const Case cases[] = {
        {"9.9 s with the game stopped", 9.9, 0, false, {9.9f}, 0},
        {"exactly 10 s", 10.0, 0, false, {}, 1},
        {"a short absence while the game ran", 5, 3, false, {}, 0},
        {"a long absence while the game ran", 12, 3, false, {}, 0},
        {"a listed panel is shown", 12, 0, true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        refreshed.clear();
        reloads = 0;
        entry->IsLogin(true);
        panel->SetActive(c.panelShown);
        Focus(false);
        // The game runs for its share first, then only the clock moves on. For 5 s away with 3 s
        // played, that is 3 s of both times and 2 s of real time alone.
        if (c.gameRan > 0) Advance(c.gameRan);
        clock().Advance(c.away - c.gameRan);
        Focus(true);
        // The sizes must match before the loop, which uses one index for both lists.
        ASSERT_EQ(refreshed.size(), c.refreshed.size());
        // The absence is a difference of two float times, so 9.9 is compared with a small
        // tolerance.
        for (size_t i = 0; i < refreshed.size(); ++i) EXPECT_NEAR(refreshed[i], c.refreshed[i], 1e-3);
        EXPECT_EQ(reloads, c.reloads);
    }
    // Not logged in: nothing.
    entry->IsLogin(false);
    // The last case left the panel shown, which would also prevent a reload; hidden again, only
    // the missing log-in can explain the result.
    panel->SetActive(false);
    Focus(false);
    // Far beyond the limit, so a logged-in player would get a reload here.
    clock().Advance(30);
    Focus(true);
    EXPECT_EQ(reloads, 0);
}

TEST_F(FishGameEntryProxyTest, ASeatEntryErrorCarriesTheServersMessageAndAHeldSeatOfTheOwnPlayerJoins) {
    MakeEntry("1001", 1);
    std::vector<std::string> errors;
    std::vector<int32_t> joins, holds;
    entry->_OnSeatEntryError.AddListener([&](const std::string& m) { errors.push_back(m); });
    entry->_OnFishChangeSeatByJoin.AddListener([&](const int32_t& s) { joins.push_back(s); });
    entry->_OnFishChangeSeatByHold.AddListener([&](const int32_t& s) { holds.push_back(s); });
    entry->ReceivedSeatEntryError(Json{{"code", "1014.001"}, {"message", "taken"}});
    // A null message must add nothing, so the list of errors keeps only "taken".
    entry->ReceivedSeatEntryError(Json{{"code", "1014.001"}, {"message", nullptr}});
    // The same call is made for the own player and for another one: seat 2 must appear only among
    // the joins, seat 3 only among the holds.
    entry->OnFishChangeSeatByHold(2, PlayerProxy::Instance()->Id());
    entry->OnFishChangeSeatByHold(3, "someone-else");
    EXPECT_EQ(errors, (std::vector<std::string>{"taken"}));
    EXPECT_EQ(joins, (std::vector<int32_t>{2}));
    EXPECT_EQ(holds, (std::vector<int32_t>{3}));
}

}  // namespace
