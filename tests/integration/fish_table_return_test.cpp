// A player who left the client at a fish table (scripts/plays/fish-table-return.play): the stand-in
// holds his seat and names it in his online status, so the next start's boot asks for that table's game
// and room again and goes straight into the table, whose seat logs in over the socket. A status that
// names no room sends the next start to the lobby, with nothing asked.
#include <gtest/gtest.h>

#include <string>

#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "scenes/FishTableScene.h"

namespace {

using platform::Json;

class FishTableReturnTest : public glix::integration::LobbyClientTest {
  protected:
    bool SeatShown() const {
        platform::SceneObject* name = engine_->Find("FishCanvas/Seats/Seat0/Nickname");
        return name && name->activeInHierarchy();
    }
    void ToTheTable() {
        ASSERT_TRUE(StepUntil([&] { return engine_->Find("LobbyCanvas/FishTableButton") != nullptr; }));
        ASSERT_TRUE(Tap("LobbyCanvas/FishTableButton"));
        ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kFishTable; }));
        ASSERT_TRUE(StepUntil([&] { return SeatShown(); }));
    }
    int FishEntries() const { return static_cast<int>(http_->Of("/api/fishTable/entry").size()); }
};

TEST_F(FishTableReturnTest, APlayerWhoLeftAtAFishTableGoesBackIntoItAtTheNextStart) {
    UseOwnDataFolder("fish-return");
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(ToTheTable());
    const std::string table = PlayerProxy::Instance()->GetPlayerMachineInfo().TableId;
    ASSERT_FALSE(table.empty());

    StartOnTheFolder();
    StartAtBoot();
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kFishTable || ActiveScene() == "Lobby"; }));
    ASSERT_EQ(ActiveScene(), scenes::kFishTable);
    EXPECT_EQ(FishEntries(), 1);
    ASSERT_TRUE(StepUntil([&] { return SeatShown(); }));
    // the held seat: the same table
    EXPECT_EQ(PlayerProxy::Instance()->GetPlayerMachineInfo().TableId, table);
}

TEST_F(FishTableReturnTest, AFishTableStatusThatNamesNoRoomLeadsToTheLobby) {
    UseOwnDataFolder("fish-bad");
    ASSERT_NO_FATAL_FAILURE(BootToLobby());
    ASSERT_NO_FATAL_FAILURE(ToTheTable());
    // the server names a seat without a room
    glix::integration::Control("POST", "/__control/fish/release", Json{{"uid", uid_}, {"onlineStatus", "9101_x"}});
    StartOnTheFolder();
    StartAtBoot();
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kFishTable || ActiveScene() == "Lobby"; }));
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_EQ(FishEntries(), 0);
}

}  // namespace
