// What the table state sends over the socket: the own seat's lock, weight, exchange and unlock, with
// seat numbers counted from 1, and nothing while the own seat has no record.
#include <gtest/gtest.h>

#include "fish/net/FishMachineProxy.h"
#include "fish/seat/LockTargetManager.h"
#include "fish/seat/PowerCannonManager.h"
#include "net/socket/SocketIOTestKit.h"

namespace {

using platform::Json;

// Each test starts with the own seat known but empty: the entry in SetUp names seat number 3,
// client index 2, and brings no playerList, so no record is made for it.
class FishMachineProxySendsTest : public socket_test::SocketIOFixture {
  protected:
    void SetUp() override {
        SocketIOFixture::SetUp();
        MakeTable();
        proxy = platform::SceneObject::Create("FishMachineProxy")->AddComponent<FishMachineProxy>();
        proxy->ReceivePlayersDataEntryInit(Json{{"me", {{"seatNumber", 3}, {"tableId", "1001"}}}});
    }
    // The data of the newest event called `name`, or a null Json when none was sent; the check
    // keeps back() off an empty list.
    Json Last(const std::string& name) const {
        auto frames = SentOf(name);
        return frames.empty() ? Json() : socket_test::SentData(frames.back(), name);
    }

    FishMachineProxy* proxy = nullptr;
};

TEST_F(FishMachineProxySendsTest, NothingIsSentForAnOwnSeatWithoutARecord) {
    proxy->SyncLockTargetToServer(2, true);
    proxy->ExchangeFishCoin("gold", 100);
    proxy->UnLockFort();
    EXPECT_TRUE(SentOf("switch_mode").empty());
    EXPECT_TRUE(SentOf("exc_fishCoins").empty());
    EXPECT_TRUE(SentOf("unlock").empty());
}

TEST_F(FishMachineProxySendsTest, TheOwnSeatsEventsCarryTheTableAndTheServersSeatNumber) {
    // The entry is received again, now with a playerList that holds seat number 3; this gives the
    // own seat the record without which the calls below send nothing.
    proxy->ReceivePlayersDataEntryInit(
        Json{{"me", {{"seatNumber", 3}, {"tableId", "1001"}}},
             {"playerList", {{{"seatNumber", 3}, {"uid", "me"}, {"nickname", "Nemo"}, {"fishCoins", 10}}}}});
    auto* lock = platform::SceneObject::Create("LockTargetManager")->AddComponent<LockTargetManager>();
    // The lock order is stored under client index 2, while the event must name seat number 3.
    lock->_selectOrder[2] = {4, 1};
    platform::SceneObject::Create("PowerCannonManager")->AddComponent<PowerCannonManager>()->powerBetValue = 3;

    proxy->SyncLockTargetToServer(2, true);
    EXPECT_EQ(Last("switch_mode")["tableId"], "1001");
    EXPECT_EQ(Last("switch_mode")["seatNumber"], 3);
    EXPECT_EQ(Last("switch_mode")["nickname"], "Nemo");
    EXPECT_EQ(Last("switch_mode")["lockStatus"], "1");
    EXPECT_EQ(Last("switch_mode")["lockFish"], (Json{4, 1}));

    struct Case {
        bool using_;
        int32_t weight;
    };
    // While the cannon is in use the event carries powerBetValue, 3; switched off, it carries 1.
    for (const Case c : {Case{true, 3}, Case{false, 1}}) {
        proxy->SyncPowerCannonToServer(2, c.using_);
        EXPECT_EQ(Last("set_weights")["betWeights"], c.weight);
    }

    proxy->ExchangeFishCoin("chip", 5000000000LL);
    Json exchange = Last("exc_fishCoins");
    // The amount is past 32 bits and travels as decimal text, not as a number.
    EXPECT_EQ(exchange["fishCoins"], "5000000000");
    EXPECT_EQ(exchange["type"], "chip");
    EXPECT_EQ(exchange["seatNumber"], 3);
    EXPECT_EQ(exchange["glixToken"], "Bearer account-1");

    proxy->UnLockFort();
    // The whole object is compared, so an additional key in the event fails the test too.
    EXPECT_EQ(Last("unlock"), (Json{{"tableId", "1001"}, {"seatNumber", 3}, {"gameToken", table->GlixGameToken()}}));
}

}  // namespace
