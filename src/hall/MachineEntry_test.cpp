#include "hall/MachineEntry.h"

#include <gtest/gtest.h>

#include "net/http/RpcTestKit.h"

namespace {

using platform::Json;

// The request scene (named "Lobby") with a machine entry on a requester of its own and the game table
// of the sample title.
class MachineEntryTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        entry->_OnLobbyEntering.AddListener([this](const std::string& s) { lobbyEntering.push_back(s); });
        entry->enteringFromGame.AddListener([this](const std::string& s) { fromGame.push_back(s); });
    }
    void Build() override {
        RpcFixture::Build();
        auto* object = platform::SceneObject::Create("MachineEntry");
        scenes::BuildRpcRequester(*object);
        entry = object->AddComponent<MachineEntry>();
        entry->_RpcRequester = object->GetComponent<RpcRequester>();
        auto games = std::make_shared<GameNameParameter>();
        GameNameParameterInformation sample;
        sample.GameId = "9001";
        sample.BundleName = "SampleMainGame";
        games->_GameNameParameterInformation.push_back(sample);
        entry->_GameNameParameter = games;
    }
    void Answer(Json data) {
        const auto& sent = http_.sent().back();
        http_.Answer(200, rpc_test::Envelope(Json{{"code", "200"},
                                                  {"p", MachineEntry::kEntryPath},
                                                  {"d", std::stoll(rpc_test::Query(sent.url, "d"))},
                                                  {"message", ""},
                                                  {"data", data}}));
        Step(2);
    }

    MachineEntry* entry = nullptr;
    std::vector<std::string> lobbyEntering, fromGame;
};

TEST_F(MachineEntryTest, TheQueryNamesTheMachineOrItsGroupAndTheBodyAsksToReconnectWhenSeated) {
    struct Case {
        const char* name;
        int32_t machine;
        std::string gameId, groupId, seatedGame, status;
        std::string query;  // the feature's keys of the address, in order
        bool reconnect;
    };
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
        size_t before = http_.count();
        ASSERT_TRUE(entry->Entry(c.machine, c.gameId, 2, c.groupId));
        ASSERT_EQ(http_.count(), before + 1);
        const std::string& url = http_.last().url;
        EXPECT_NE(url.find(std::string(MachineEntry::kEntryPath) + "?" + c.query + "&"), std::string::npos) << url;
        EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"reconnect", c.reconnect}}));
        // refused while it runs
        EXPECT_FALSE(entry->Entry(c.machine, c.gameId, 2, c.groupId));
        Answer(Json::object());
        EXPECT_FALSE(entry->IsEntering());
    }
}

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
    http_.Answer(200,
                 rpc_test::Envelope("201.001", std::stoll(rpc_test::Query(sent.url, "d")), MachineEntry::kEntryPath));
    Step(2);
    EXPECT_FALSE(entry->IsEntering());

    entry->EnteringFromGame("9001");
    entry->EnteringFromGame("4040");
    EXPECT_EQ(fromGame, (std::vector<std::string>{"SampleMainGame", ""}));
}

}  // namespace
