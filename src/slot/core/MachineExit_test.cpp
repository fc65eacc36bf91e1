/*
 * Checks where MachineExit sends the player, when the stored game state goes, and that a fish game
 * leaves without a request. The fixture hooks the target and error events to listeners that append
 * a short word to seen_, so comparing the whole list catches a missing, wrong or extra event. A
 * test that needs the server starts the exit, reads the request held by http_, answers it and
 * calls Step before it looks at the outcome.
 */
#include "slot/core/MachineExit.h"

#include <gtest/gtest.h>

#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcTestKit.h"
#include "slot/core/GameProxy.h"

namespace {

using platform::Json;

class MachineExitTest : public rpc_test::RpcFixture {
  protected:
    void Build() override {
        RpcFixture::Build();
        auto table = std::make_shared<GameNameParameter>();
        // The router and the game service share this table. 8888 is left out so that the target
        // test can cover an unknown id, and 9101 is there as a second slot game whose stored data
        // an exit from 9001 must clear too.
        for (auto [id, type] : {std::pair{"9001", GameType::SlotGame}, std::pair{"9101", GameType::SlotGame},
                                std::pair{"3001", GameType::FishGame}, std::pair{"5001", GameType::BetGame}}) {
            GameNameParameterInformation game;
            game.GameId = id;
            game.gameType = type;
            table->_GameNameParameterInformation.push_back(game);
        }
        auto* router = platform::SceneObject::Create("CallerProxy")->AddComponent<CallerProxy>();
        router->_GameNameParameter = table;
        game_ = platform::SceneObject::Create("GameProxy")->AddComponent<GameProxy>();
        game_->_GameNameParameter = table;
        exit_ = platform::SceneObject::Create("MachineExit")->AddComponent<MachineExit>();
        exit_->_RpcRequester = rpc_;
        auto note = [this](const std::string& what) { seen_.push_back(what); };
        exit_->_ExitToLobby.AddListener([note] { note("lobby"); });
        exit_->_ExitToLuckyWheel.AddListener([note] { note("lucky wheel"); });
        exit_->_ExitToTicketGame.AddListener([note](const std::string& n) { note("ticket " + n); });
        exit_->_ExitToOtherGame.AddListener([note](const std::string& id) { note("slot " + id); });
        exit_->_ExitToOtherBetGame.AddListener([note](const std::string& id) { note("bet " + id); });
        exit_->_ExitToOtherFishGame.AddListener([note](const std::string& id) { note("fish " + id); });
        exit_->_ExitToBoot.AddListener([note] { note("boot"); });
        exit_->_ExitKickToBoot.AddListener([note] { note("kick"); });
        exit_->_ExitToOtherNumber.AddListener([note](int32_t n) { note("number " + std::to_string(n)); });
        exit_->_ExitFishMachine.AddListener([note] { note("fish machine"); });
        exit_->_exitError.AddListener([note] { note("error"); });
    }
    void Seat() {
        auto& seat = PlayerProxy::Instance()->GetPlayerMachineInfo();
        seat.GameId = "9001";
        seat.Room = 2;
        seat.Number = 7;
        // With type 0 the exit goes through the server request; the fish game test passes 2
        // instead.
        PlayerProxy::Instance()->GetGameType(0);
    }
    // The free games stored for another game than the one being left.
    int32_t StoredFreeGames() {
        // Read into a fresh record, so that the count can't be left over from an earlier read.
        GameProxy::GameData data;
        PlayerPrefsUtility::LoadDataOverwrite(data, "9101");
        return data.FreeGameCurrentCount;
    }

    GameProxy* game_ = nullptr;
    MachineExit* exit_ = nullptr;
    std::vector<std::string> seen_;
};

TEST_F(MachineExitTest, TheAnswerSendsThePlayerToTheTarget) {
    struct Case {
        std::string type, otherGame;
        std::string seen;
    };
    // A ticket game is named after the slash: "ticketGame/Keno" raises the ticket event with
    // "Keno", while "ticket" without a slash matches no target and falls to the kick event, as
    // "Elsewhere" does.
    const std::vector<Case> cases = {
        {"Lobby", "", "lobby"},
        {"LuckyWheel", "", "lucky wheel"},
        {"ticketGame/Keno", "", "ticket Keno"},
        {"ticket", "", "kick"},
        {"Game", "3001", "fish 3001"},
        {"Game", "5001", "bet 5001"},
        {"Game", "8888", "slot 8888"},
        {"Boot", "", "boot"},
        {"ChangeNumber", "", "number 12"},
        {"Kick", "", "kick"},
        {"Elsewhere", "", "kick"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        seen_.clear();
        exit_->exitType(c.type);
        exit_->ExitGoToOtherGameId(c.otherGame);
        exit_->GoToOherNumber(12);
        // Calling the answer step directly skips the request, so the target depends on just the
        // three values set above; an empty answer will do.
        exit_->RequestBack(Json::object());
        EXPECT_EQ(seen_, std::vector<std::string>{c.seen});
    }
}

TEST_F(MachineExitTest, TheSeatIsFreedBeforeTheGameDataGoesAndARefusedExitKeepsBoth) {
    SignIn();
    Seat();
    GameProxy::GameData stored;
    stored.FreeGameCurrentCount = 3;
    PlayerPrefsUtility::SaveData(stored, "9101");

    // refused: the player stays at the machine with every game's free games
    exit_->ExitMachineToLobby();
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_NE(http_.last().url.find("/api/slotMac/exit?"), std::string::npos);
    EXPECT_EQ(rpc_test::Query(http_.last().url, "gameId"), "9001");
    EXPECT_EQ(rpc_test::Query(http_.last().url, "room"), "2");
    EXPECT_EQ(rpc_test::Query(http_.last().url, "slotMacNumber"), "7");
    exit_->ExitMachineToLobby();  // while the first waits: nothing
    EXPECT_EQ(http_.count(), 1u);
    // The refusal code makes the exit fail: the error event comes instead of a target, and the
    // exit flag drops so that the player can try again, as the second half does.
    http_.Answer(200, rpc_test::Envelope("201.005", 0, "/api/slotMac/exit"));
    Step(2);
    EXPECT_EQ(seen_, std::vector<std::string>{"error"});
    EXPECT_FALSE(exit_->IsSlotExit());
    EXPECT_EQ(StoredFreeGames(), 3);
    EXPECT_EQ(PlayerProxy::Instance()->GetPlayerMachineInfo().Number, 7);
    EXPECT_EQ(WindowManager::Instance()->promptPool.size(), 1u);  // with the server's message

    // answered: the game data goes, the machine record is cleared and the lobby follows
    seen_.clear();
    exit_->ExitMachineToLobby();
    ASSERT_EQ(http_.count(), 2u);
    http_.Answer(200, rpc_test::Envelope("200", 1, "/api/slotMac/exit"));
    Step(2);
    EXPECT_EQ(seen_, std::vector<std::string>{"lobby"});
    // The 3 free games were stored under 9101 though the player sat at 9001, so 0 here shows that
    // the clearing reaches beyond the machine being left.
    EXPECT_EQ(StoredFreeGames(), 0);
    EXPECT_EQ(PlayerProxy::Instance()->GetPlayerMachineInfo().Number, 0);
    EXPECT_FALSE(exit_->IsSlotExit());
}

TEST_F(MachineExitTest, AFishGameLeavesWithoutARequest) {
    SignIn();
    for (auto [type, seen] : {std::pair{"Kick", "kick"}, std::pair{"Lobby", "fish machine"}}) {
        SCOPED_TRACE(type);
        seen_.clear();
        // The round before leaves the flag true; without this reset the last check of the loop
        // would pass on the old value.
        exit_->_IsSlotExit = false;
        PlayerProxy::Instance()->GetGameType(2);
        exit_->ContinueExit(type, "", -1);
        EXPECT_EQ(seen_, std::vector<std::string>{seen});
        EXPECT_TRUE(exit_->IsSlotExit());
    }
    EXPECT_EQ(http_.count(), 0u);
}

}  // namespace
