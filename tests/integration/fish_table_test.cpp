// Two players at one fish table of the stand-in server. Player A is the client: the lobby's table entry
// request, then the table scene "FishTable" with its socket service, seat log-in and table state. Player B
// is a second connection that the test drives by hand, as another phone would. They enter, see each
// other's seats, relay a move that reaches only the other, exchange fish coins, and B leaves; then C sits
// down and its connection drops.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "DevServer.h"
#include "FishTableFixture.h"
#include "IntegrationSupport.h"
#include "content/I18n.h"
#include "fish/net/FishGameEntryProxy.h"
#include "fish/net/FishMachineEntry.h"
#include "fish/net/FishMachineProxy.h"
#include "net/http/RpcTestKit.h"
#include "net/http/SafeEndPoint.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketInitializer.h"
#include "net/socket/SocketManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "scenes/FishTableScene.h"
#include "slot/core/SlotMachineProxy.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

constexpr int32_t kFishTableTestRoom = 3;

class FishTableTest : public glix::integration::FishTableFixture {
  protected:
    FishTableTest() : FishTableFixture(kFishTableTestRoom) {}

    SocketIOManager* ConnectOther(const std::string& name) {
        return FishTableFixture::ConnectOther(
            name,
            {scenes::kFishSeatEntryResult, scenes::kFishTableEntry, scenes::kFishPlayerEntry,
             scenes::kFishPlayerInterrupt, scenes::kFishExchangeResult, "notification"},
            heardByB_);
    }
    std::vector<Json> HeardByB(const std::string& event) const {
        std::vector<Json> out;
        for (const auto& [name, data] : heardByB_)
            if (name == event) out.push_back(data);
        return out;
    }

    std::vector<std::pair<std::string, Json>> heardByB_;
};

TEST_F(FishTableTest, PlayersSitAtOneTableRelayToEachOtherExchangeAndLeaveOrDrop) {
    // Other tests reset the server's memory; the tables must outlive this one.
    glix::integration::ServerStateLock lock;

    // ---- the entry requests: one table, two seats ----
    PlayerProxy::PlayerMachineInfo atB = Enter(tokenB_);
    PlayerProxy::PlayerMachineInfo atA = Enter(tokenA_);
    ASSERT_EQ(entered_, (std::vector<std::string>{"FishTable", "FishTable"}));
    ASSERT_FALSE(atA.TableId.empty());
    EXPECT_EQ(atA.TableId, atB.TableId);
    EXPECT_NE(atA.SeatNumber, atB.SeatNumber);
    EXPECT_EQ(atA.Room, kFishTableTestRoom);
    EXPECT_EQ(PlayerProxy::Instance()->GameEndPoint(), DevServer::Get().Url(""));
    const int32_t seatA = atA.SeatNumber - 1, seatB = atB.SeatNumber - 1;

    // ---- A's table scene: connect, log in to the seat, the table's data ----
    LoadScene(scenes::kFishTable, platform::LoadSceneMode::Additive);
    ASSERT_TRUE(FishMachineProxy::IsExist());
    FishMachineProxy* table = FishMachineProxy::Instance();
    auto* login = FindComponent<FishGameEntryProxy>("FishGameEntryProxy");
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(StepUntil([&] { return login->State() == FishGameEntryProxy::LoginState::StateReady; }));
    ASSERT_TRUE(StepUntil([&] { return table->CheckPlayInfoByIndex(seatA); }));
    EXPECT_EQ(table->OwnerFortIndex(), seatA);
    EXPECT_EQ(table->_FishMachineInfo().FishRoomId, atA.TableId);
    const std::string nameA = "player " + glix::integration::OwnTestPath("", ".a");
    const std::string nameB = "player " + glix::integration::OwnTestPath("", ".b");
    EXPECT_TRUE(ShowsNickname(seatA, nameA)) << Label(seatA, "Nickname");
    EXPECT_EQ(Label(seatA, "FishCoins"), "1,000");  // the stand-in seats a player with 1,000
    EXPECT_FALSE(table->CheckPlayInfoByIndex(seatB));

    // ---- B connects with its own account and sits down; A sees it arrive ----
    Account(tokenB_);
    SocketIOManager* b = ConnectOther("PlayerB");
    ASSERT_TRUE(StepUntil([&] { return b->IsSocketIOReady() && !b->GlixGameToken().empty(); }));
    Account(tokenA_);
    ASSERT_TRUE(b->SendData("seat_entry", Json{{"gameId", 9101},
                                               {"tableId", std::stoll(atB.TableId)},
                                               {"room", kFishTableTestRoom},
                                               {"nickname", "not what the seat shows"},
                                               {"seatNumber", atB.SeatNumber},
                                               {"playerId", "Bea"},
                                               {"glixToken", "Bearer " + tokenB_}}));
    ASSERT_TRUE(StepUntil([&] { return !HeardByB(scenes::kFishTableEntry).empty(); }));
    Json entryOfB = HeardByB(scenes::kFishTableEntry)[0];
    EXPECT_EQ(entryOfB["me"]["seatNumber"], atB.SeatNumber);
    EXPECT_EQ(entryOfB["playerList"].size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return ShowsNickname(seatB, nameB); }));
    EXPECT_EQ(table->GetPlayInfoByIndex(seatB)->betData.betType, 3);

    // ---- a relay reaches only the other seat, stamped with the sender's real seat ----
    std::vector<Json> relayedToA;
    SocketIOManager* socketA = SocketIOManager::Instance();
    for (auto& row : socketA->_OnSocketIOReceiveNotificationData)
        if (row._event == "delayFortRotation")
            row._OnDicReceiveData.AddListener([&](const Json& m) { relayedToA.push_back(m); });
    ASSERT_TRUE(socketA->SendNotification("delayFortRotation", table->_FishMachineInfo().FishRoomId,
                                          Json{{"seatNumber", atB.SeatNumber}, {"angle", 30}}));
    ASSERT_TRUE(StepUntil([&] { return !HeardByB("notification").empty(); }));
    Json toB = HeardByB("notification")[0]["message"];
    EXPECT_EQ(toB["seatNumber"], atA.SeatNumber);
    EXPECT_EQ(toB["angle"], 30);
    EXPECT_EQ(toB["subEvent"], "delayFortRotation");
    ASSERT_TRUE(b->SendNotification("delayFortRotation", atB.TableId, Json{{"seatNumber", 1}, {"angle", -45}}));
    ASSERT_TRUE(StepUntil([&] { return !relayedToA.empty(); }));
    EXPECT_EQ(relayedToA[0]["seatNumber"], atB.SeatNumber);
    EXPECT_EQ(relayedToA[0]["angle"], -45);
    StepFor(0.3);
    EXPECT_EQ(relayedToA.size(), 1u);                // A's own relay never came back
    EXPECT_EQ(HeardByB("notification").size(), 1u);  // nor B's to B

    // ---- A exchanges gold for fish coins (ten to a gold); both seats hear the new balance ----
    const std::string uidA = glix::integration::OwnTestPath("", ".a");
    glix::integration::Control("POST", "/__control/game/balance", {{"uid", uidA}, {"gold", 500000001}});
    int finished = 0;
    table->_OnExchangeFinish.AddListener([&] { ++finished; });
    table->ExchangeFishCoin("gold", 5000000000LL);
    ASSERT_TRUE(StepUntil([&] { return finished == 1; }));
    EXPECT_EQ(glix::integration::Control("GET", "/__control/game?uid=" + uidA, {})["balance"]["gold"], 1);
    EXPECT_DOUBLE_EQ(table->PlayerCurrentScore(seatA), 5e9 + 1000);
    EXPECT_EQ(Label(seatA, "FishCoins"), "5,000,001,000");
    ASSERT_TRUE(StepUntil([&] { return !HeardByB(scenes::kFishExchangeResult).empty(); }));
    EXPECT_EQ(HeardByB(scenes::kFishExchangeResult)[0]["seatNumber"], atA.SeatNumber);

    // ---- B leaves: A's seat of B empties ----
    std::vector<int32_t> left;
    table->_OnOtherPlayerLeave.AddListener([&](const int32_t& s) { left.push_back(s); });
    ASSERT_TRUE(b->SendData("seat_exit", Json{{"tableId", std::stoll(atB.TableId)},
                                              {"seatNumber", atB.SeatNumber},
                                              {"glixToken", "Bearer " + tokenB_}}));
    ASSERT_TRUE(StepUntil([&] { return !left.empty(); }));
    EXPECT_EQ(left, (std::vector<int32_t>{seatB}));
    EXPECT_EQ(Label(seatB, "Nickname"), "");
    EXPECT_TRUE(table->CheckPlayInfoByIndex(seatA));

    // ---- C sits down in the freed seat and its connection drops: A hears of it as of a leaving ----
    std::string tokenC = Session("c")["glixToken"].get<std::string>();
    PlayerProxy::PlayerMachineInfo atC = Enter(tokenC);
    ASSERT_EQ(atC.TableId, atA.TableId);
    const int32_t seatC = atC.SeatNumber - 1;
    Account(tokenC);
    heardByB_.clear();
    SocketIOManager* c = ConnectOther("PlayerC");
    ASSERT_TRUE(StepUntil([&] { return c->IsSocketIOReady() && !c->GlixGameToken().empty(); }));
    Account(tokenA_);
    ASSERT_TRUE(c->SendData("seat_entry", Json{{"gameId", 9101},
                                               {"tableId", std::stoll(atC.TableId)},
                                               {"room", kFishTableTestRoom},
                                               {"seatNumber", atC.SeatNumber},
                                               {"glixToken", "Bearer " + tokenC}}));
    ASSERT_TRUE(StepUntil([&] { return table->CheckPlayInfoByIndex(seatC) && !Label(seatC, "Nickname").empty(); }));
    c->SetReConnect(false);
    glix::integration::Control("POST", "/__control/sockets/drop", {{"uid", glix::integration::OwnTestPath("", ".c")}});
    ASSERT_TRUE(StepUntil([&] { return left.size() == 2; }));
    EXPECT_EQ(left.back(), seatC);
    EXPECT_EQ(Label(seatC, "Nickname"), "");

    // A leaves too, so that the table is free for the next run.
    login->Exit();
    StepFor(0.3);
}

TEST_F(FishTableTest, ALockedRoomIsRefusedWithTheLevelItNeeds) {
    Mgl::I18n::InitConfig(R"({"ok": "OK", "levelLockInfo": "Opens at {0}"})");
    Account(tokenA_);
    std::vector<std::string> codes;
    entry_->_enterError.AddListener([&](const ErrorInfo& e) { codes.push_back(e.Code); });
    entry_->RandomEntryByRoot("9101/5");
    ASSERT_TRUE(StepUntil([&] { return !codes.empty(); }));
    EXPECT_EQ(codes, (std::vector<std::string>{"034"}));
    EXPECT_TRUE(entered_.empty());
    ASSERT_EQ(WindowManager::Instance()->promptPool.size(), 1u);
    EXPECT_EQ(Content(WindowManager::Instance()->promptPool[0]), "Opens at  LV 20");
}

// The table entry of a room no other test uses, with game-server addresses that fail the address check.
class FishEntryAddressTest : public glix::integration::FishTableFixture {
  protected:
    FishEntryAddressTest() : FishTableFixture(1) {}
};

TEST_F(FishEntryAddressTest, AGameServerAddressThatFailsTheAddressCheckEntersNothingAndShowsTheEntrysError) {
    // the second address names this stand-in as the host an HTTP client reads from it, under a path of this
    // test's own, so that anything sent there would show in the stand-in's request log
    const std::string uid = glix::integration::OwnTestPath("", ".a");
    const std::string prefix = "/" + glix::integration::OwnTestPath("leak-");
    const std::string hidden = "http://localhost:1@127.0.0.1:" + std::to_string(DevServer::Get().port) + prefix;
    Account(tokenA_);
    std::vector<std::string> errors;
    entry_->_enterError.AddListener([&](const ErrorInfo& e) { errors.push_back(e.Message); });
    for (const std::string& address : {std::string("http://127.attacker.example"), hidden}) {
        SCOPED_TRACE(address);
        errors.clear();
        WindowManager::Instance()->promptPool.clear();
        glix::integration::Control("POST", "/__control/game/endPoint", {{"uid", uid}, {"gameEndPoint", address}});
        entry_->RandomEntryByRoot("9101/1");
        ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
        EXPECT_EQ(errors, (std::vector<std::string>{SafeEndPoint::kRefusedMessage}));
        ASSERT_EQ(WindowManager::Instance()->promptPool.size(), 1u);
        EXPECT_EQ(Content(WindowManager::Instance()->promptPool[0]), SafeEndPoint::kRefusedMessage);
        Step(5);
        EXPECT_TRUE(entered_.empty());
        EXPECT_EQ(PlayerProxy::Instance()->GameEndPoint(), "");
    }
    for (const auto& request : glix::integration::Control("GET", "/__control/requests"))
        EXPECT_NE(request.value("path", "").rfind(prefix, 0), 0u) << request.dump();
    glix::integration::Control("POST", "/__control/game/endPoint", {{"uid", uid}, {"gameEndPoint", nullptr}});
}

// A table entered from a slot machine: the machine the player sat at is forgotten with its jackpot.
class FishEntryFromSlotTest : public glix::integration::FishTableFixture {
  protected:
    FishEntryFromSlotTest() : FishTableFixture(1) {}
};

TEST_F(FishEntryFromSlotTest, TheEntryAnswerClearsTheSlotMachineRecord) {
    auto* machine = platform::SceneObject::Create("SlotMachineProxy")->AddComponent<SlotMachineProxy>();
    machine->SlotMachineData({2, "1001", 7, "1001_2_12"});
    machine->JpDiamonds(40);
    PlayerProxy::PlayerMachineInfo seat = Enter(tokenA_);
    EXPECT_EQ(seat.GameId, "9101");
    EXPECT_EQ(machine->PlayerGameId(), "");
    EXPECT_EQ(machine->PlayerSlotMacNumber(), 0);
    EXPECT_EQ(machine->PlayerSlotMacGroup(), "");
    EXPECT_EQ(machine->JpDiamonds(), 0);
}

}  // namespace
