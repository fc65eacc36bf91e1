// The table entry request of the lobby: what it asks, what its answer writes into the player's machine
// record and which scene it names, one request at a time, and the level lock "034".
#include <gtest/gtest.h>

#include "content/I18n.h"
#include "fish/net/FishMachineEntry.h"
#include "lobby/LobbyMiddleLayout.h"
#include "net/http/RpcTestKit.h"
#include "net/http/SafeEndPoint.h"

namespace {

using platform::Json;

// Gives each test a signed-in player, one known fish game and an entry component that sends
// through the fixture's recorded HTTP. The lists entered and limited collect what the events
// carry, so a test can tell that nothing was raised as well as what was.
class FishMachineEntryTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        // The level text has one slot, which the level lock test expects to be filled with the
        // server's message.
        Mgl::I18n::InitConfig(R"({"ok": "OK", "levelLockInfo": "Unlocks at {0}"})");
        auto games = std::make_shared<GameNameParameter>();
        GameNameParameterInformation fish;
        fish.GameId = "9101";
        fish.gameType = GameType::FishGame;
        // The entering event carries this bundle name, not the game id, so the tests compare
        // entered with "FishTable".
        fish.BundleName = "FishTable";
        games->_GameNameParameterInformation.push_back(fish);
        entry = platform::SceneObject::Create("FishMachineEntry")->AddComponent<FishMachineEntry>();
        entry->_rpcRequester = rpc_;
        entry->_GameNameParameter = games;
        // Only the lobby event has a listener; an entry announced through another scene's event
        // would leave entered empty.
        entry->_enteringFromLobby.AddListener([this](const std::string& b) { entered.push_back(b); });
        entry->_enterGameLimitError.AddListener([this](const std::string& g) { limited.push_back(g); });
    }
    // Answers the last request with that code and members.
    void AnswerLast(const std::string& code, const Json& extra) {
        // The envelope is built with a value from the last request's URL, so a request must have
        // been sent before this is called.
        std::string d = rpc_test::Query(http_.last().url, "d");
        http_.Answer(200, rpc_test::Envelope(code, std::stoi(d), "/api/fishTable/entry", extra));
        Step();
    }
    std::vector<std::string> PromptTexts() {
        std::vector<std::string> out;
        for (const auto& w : WindowManager::Instance()->promptPool) out.push_back(Content(w));
        return out;
    }

    FishMachineEntry* entry = nullptr;
    std::vector<std::string> entered, limited;
};

TEST_F(FishMachineEntryTest, AGameAndRoomAreAskedForAndTheAnswerSeatsThePlayer) {
    // The record starts at room 1, so the 3 seen in the request can only come from the text.
    PlayerProxy::Instance()->Room(1);
    entry->RandomEntryByRoot("9101/3");
    entry->RandomEntryByRoot("9101/4");  // refused while the first is in flight
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_NE(http_.last().url.find("/api/fishTable/entry?"), std::string::npos) << http_.last().url;
    // Game and room travel in the query, while reconnect travels in the body.
    EXPECT_EQ(rpc_test::Query(http_.last().url, "gameId"), "9101");
    EXPECT_EQ(rpc_test::Query(http_.last().url, "room"), "3");
    EXPECT_EQ(rpc_test::JsonBody(http_.last())["reconnect"], false);

    AnswerLast("200", {{"data",
                        {{"gameEndPoint", "https://fish.test"},
                         {"fishTable",
                          {{"id", "fish_1001"},
                           {"room", 3},
                           {"gameId", "9101"},
                           {"tableId", "1001"},
                           {"seatNumber", 2},
                           {"tableRatio", 100.5}}},
                         {"payTable", {"https://pay.test/a"}}}}});
    const PlayerProxy::PlayerMachineInfo& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
    EXPECT_EQ(machine.GameId, "9101");
    EXPECT_EQ(machine.TableId, "1001");
    EXPECT_EQ(machine.GroupId, "fish_1001");
    EXPECT_EQ(machine.SeatNumber, 2);
    EXPECT_EQ(machine.Number, 0);
    EXPECT_DOUBLE_EQ(machine.TableRatio, 100.5);
    EXPECT_EQ(machine.paytableUrl, (std::vector<std::string>{"https://pay.test/a"}));
    EXPECT_EQ(PlayerProxy::Instance()->Room(), 3);
    // 2 is the number of GameType::FishGame, which the answer stored.
    EXPECT_EQ(PlayerProxy::Instance()->GetGameType(), 2);
    EXPECT_EQ(PlayerProxy::Instance()->GameEndPoint(), "https://fish.test");
    EXPECT_EQ(entered, (std::vector<std::string>{"FishTable"}));

    // A game id alone enters the room of the machine record.
    entry->RandomEntryByRoot("9101");
    // The answer moved the record from room 1 to 3, and the text "9101" names no room, so the 3
    // comes from the record.
    EXPECT_EQ(rpc_test::Query(http_.last().url, "room"), "3");
}

TEST_F(FishMachineEntryTest, ATableWhoseRoomSeatOrRatioDoesNotReadEntersNothing) {
    // A complete table. Each case spoils one key of it, so a refusal can be blamed on that key.
    const Json table{{"id", "fish_1001"}, {"room", 3},       {"gameId", "9101"},
                     {"tableId", "1001"}, {"seatNumber", 2}, {"tableRatio", 100.5}};
    struct Case {
        const char* name;
        const char* key;
        Json value;  // null: left out
    };
    // The cases cover a missing key, a number above the 32-bit limit of 2147483647 and a text in
    // place of a number.
    const Case cases[] = {
        {"no room", "room", nullptr},
        {"a seat beyond its range", "seatNumber", 5'000'000'000},
        {"a ratio that is no number", "tableRatio", "high"},
        {"no seat", "seatNumber", nullptr},
    };
    // 7 differs from the table's seat 2, so a write by a refused answer would show.
    PlayerProxy::Instance()->GetPlayerMachineInfo().SeatNumber = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json hostile = table;
        if (c.value.is_null())
            hostile.erase(c.key);
        else
            hostile[c.key] = c.value;
        // This also shows that a refused answer frees the entry: with the flag still set, no new
        // request would go out for the next case.
        entry->RandomEntryByRoot("9101/3");
        ASSERT_GT(http_.count(), 0u);
        AnswerLast("200", {{"data", {{"gameEndPoint", "https://fish.test"}, {"fishTable", hostile}}}});
        EXPECT_TRUE(entered.empty());
        EXPECT_EQ(PlayerProxy::Instance()->GetPlayerMachineInfo().SeatNumber, 7);  // the record is kept
    }
    // The unspoiled table enters, which shows that the cases failed by their changed key. One name
    // in entered also means that none of them raised the event late.
    entry->RandomEntryByRoot("9101/3");
    AnswerLast("200", {{"data", {{"gameEndPoint", "https://fish.test"}, {"fishTable", table}}}});
    EXPECT_EQ(entered, std::vector<std::string>{"FishTable"});
}

TEST_F(FishMachineEntryTest, AGameServerAddressThatFailsTheCheckEntersNothingAndShowsTheEntrysError) {
    // An earlier address is planted, so the test can see that the refused one did not replace it.
    PlayerProxy::Instance()->GameEndPoint("https://before.test");
    std::vector<std::string> errors;
    entry->_enterError.AddListener([&](const ErrorInfo& e) { errors.push_back(e.Message); });
    for (const char* address :
         {"http://fish.test", "http://127.attacker.example/", "http://localhost:1@attacker.example/"}) {
        SCOPED_TRACE(address);
        // Both lists are emptied per address, so each round must produce its own single error and
        // prompt.
        errors.clear();
        WindowManager::Instance()->promptPool.clear();
        entry->RandomEntryByRoot("9101/3");
        // The table has no seat or ratio. The address is checked before those are read, so the
        // error is still the one for the address.
        AnswerLast("200",
                   {{"data",
                     {{"gameEndPoint", address},
                      {"fishTable", {{"id", "fish_1001"}, {"room", 3}, {"gameId", "9101"}, {"tableId", "1001"}}}}}});
        EXPECT_TRUE(entered.empty());
        EXPECT_EQ(PlayerProxy::Instance()->GameEndPoint(), "https://before.test");
        EXPECT_EQ(PlayerProxy::Instance()->GetPlayerMachineInfo().TableId, "");
        // The same text arrives twice, once through _enterError and once as a prompt, since both
        // come from EntryError.
        EXPECT_EQ(errors, (std::vector<std::string>{SafeEndPoint::kRefusedMessage}));
        EXPECT_EQ(PromptTexts(), (std::vector<std::string>{SafeEndPoint::kRefusedMessage}));
        EXPECT_FALSE(entry->_IsFishMacEntry);
    }
}

TEST_F(FishMachineEntryTest, ALevelLockShowsTheLevelTextOrLeavesItToTheLobbysMarker) {
    entry->SpecifyEntry("9101_5");
    AnswerLast("034", {{"message", "034 LV 20"}});
    // The code is cut out of "034 LV 20" and its space stays, hence the two spaces before LV.
    EXPECT_EQ(PromptTexts(), (std::vector<std::string>{"Unlocks at  LV 20"}));
    EXPECT_TRUE(entered.empty());

    auto* layout = platform::SceneObject::Create("LobbyMiddleLayout")->AddComponent<LobbyMiddleLayout>();
    // With a marker set, the same answer takes the other branch of EntryError.
    layout->CurrentGameLimitedObjectControl(platform::SceneObject::Create("Marker"));
    entry->SpecifyEntry("9101_5");
    AnswerLast("034", {{"message", "034 LV 20"}});
    EXPECT_EQ(limited, (std::vector<std::string>{"9101"}));
    // Still the one prompt of the first half; the second lock went to the event alone.
    EXPECT_EQ(PromptTexts().size(), 1u);
}

TEST_F(FishMachineEntryTest, AProfilesJoinTextEntersItsGameAndRoomAndABadOneNothing) {
    // In turn: no underscore, an empty game, a room that is no number, and an empty room between
    // two underscores.
    for (const char* bad : {"9101", "_3", "9101_x_t9_2", "9101__t9"}) entry->SpecifyEntry(bad);
    // The bad texts stop before Entry, so they do not set the flag that would block the good one
    // below.
    EXPECT_EQ(http_.count(), 0u);
    entry->SpecifyEntry("9101_5_t9_2");
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_EQ(rpc_test::Query(http_.last().url, "gameId"), "9101");
    EXPECT_EQ(rpc_test::Query(http_.last().url, "room"), "5");
}

}  // namespace
