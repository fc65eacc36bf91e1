// The lobby's game list against the stand-in: a new guest's lobby asks for the "slot" tab and builds one
// tile per row in the answer's order (competition rows only in their rooms, one hot tile), names the
// level-locked game that unlocks next, and a tap on a tile enters its machine through the router. A row's
// machine-group activity reaches the lobby's activity hub and shows as the mark of its type on the tile.
// The list scrolls sideways under a finger: the columns beyond its view come into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "LobbyClientTest.h"
#include "boot/CheckCountryCode.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/MechActivityItem.h"
#include "hall/MechActivityProxy.h"
#include "lobby/LobbyMiddleLayout.h"
#include "net/http/RpcRequester.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/BootScene.h"
#include "scenes/LobbyGameList.h"
#include "scenes/SampleMainGameScene.h"
#include "scenes/SceneChangeKit.h"

namespace {

using glix::integration::DevServer;

class LobbyGameListTest : public glix::integration::LobbyClientTest {
  protected:
    static std::vector<std::string> TileIds() {
        std::vector<std::string> ids;
        if (!LobbyMiddleLayout::IsExist()) return ids;
        for (const auto& item : LobbyMiddleLayout::Instance()->_gameEntranceItemList)
            if (item) ids.push_back(item->GameId());
        return ids;
    }
};

TEST_F(LobbyGameListTest, TheListShowsTheServersGamesAndATapEntersTheMachine) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby(false));
    ASSERT_TRUE(StepUntil([] { return !TileIds().empty(); }));
    ASSERT_EQ(PlayerProxy::Instance()->BetLevel(), 0);
    // room 0: the competition open in rooms 0 and 1 is listed, the one of rooms 3 and 4 is not
    // (the rows of the stand-in's titles follow the first four)
    const std::vector<std::string> tiles = TileIds();
    ASSERT_GE(tiles.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(tiles.begin(), tiles.begin() + 4),
              (std::vector<std::string>{"9001", "9002", "9003", "9004"}));
    EXPECT_EQ(std::count(tiles.begin(), tiles.end(), "9005"), 0);
    const std::string root = std::string(scenes::kLobbyCanvas) + "/" + scenes::kLobbyMiddleLayout + "/" +
                             scenes::kLobbyGameEntranceRoot + "/";
    auto* hot = engine_->FindComponent<LobbyHotPanel>(root + "Pnl_HotGame");
    ASSERT_NE(hot, nullptr);
    EXPECT_EQ(hot->_data.data.gameId, "9001");

    // at level 15 a reload names the game that unlocks at level 20
    std::vector<std::string> preloaded;
    LobbyMiddleLayout::Instance()->_PreloadUnlockGameIdEvent.AddListener(
        [&](const std::string& id) { preloaded.push_back(id); });
    PlayerProxy::Instance()->Level(15);
    LobbyMiddleLayout::Instance()->ReloadGameList();
    ASSERT_TRUE(StepUntil([&] { return !preloaded.empty(); }));
    EXPECT_EQ(preloaded, (std::vector<std::string>{"9003"}));
    ASSERT_TRUE(StepUntil([&] { return TileIds().size() == tiles.size(); }));
    engine_->Step();  // the tiles of the first answer are gone

    // the coming-soon tile does nothing; the online one enters the sample title's machine
    ASSERT_TRUE(Tap(root + "9002"));
    engine_->Step();
    EXPECT_EQ(ActiveScene(), "Lobby");
    ASSERT_TRUE(Tap(root + "9001"));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == scenes::kSampleMainGame || ActiveScene() == "ExitRoom"; }));
    EXPECT_EQ(ActiveScene(), scenes::kSampleMainGame) << RpcRequester::_SaveData.errorMsg;
}

TEST_F(LobbyGameListTest, ARowsActivityReachesTheHubAndShowsOnItsTile) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby(false));
    ASSERT_TRUE(StepUntil([] { return !TileIds().empty(); }));
    // the stand-in runs a tier activity ("Spring", an hour left) on 9004
    ASSERT_TRUE(MechActivityProxy::IsExist());
    const MechActivityProxy* hub = MechActivityProxy::Instance();
    const MechInfoData* entry = hub->GetMechInfoDataByGameIdAndLocation("9004");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->_currentType, MechTypeEnum::tier);
    EXPECT_EQ(entry->_currentTypeString, "tier");
    EXPECT_EQ(entry->_currentBundleType, "spring");
    EXPECT_EQ(hub->GetMechInfoDataByGameIdAndLocation("9001"), nullptr);

    const std::string marks = TilePath("9004") + "/" + scenes::kLobbyTileMechMark;
    platform::SceneObject* tier = engine_->Find(marks + "tier");
    ASSERT_NE(tier, nullptr);
    EXPECT_TRUE(tier->activeInHierarchy());
    EXPECT_EQ(tier->GetComponent<MechActivityItem>()->mechremaining(), 3600);
    // its time left reads as a clock
    EXPECT_TRUE(std::regex_match(tier->GetComponent<platform::Text>()->text(), std::regex(R"(tier [01]:[0-5]\d:[0-5]\d)")))
        << tier->GetComponent<platform::Text>()->text();
    platform::SceneObject* team = engine_->Find(marks + "team");
    ASSERT_NE(team, nullptr);
    EXPECT_FALSE(team->activeSelf());
    // a game without an activity shows no mark
    platform::SceneObject* other = engine_->Find(TilePath("9001") + "/" + scenes::kLobbyTileMechMark + "tier");
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->activeSelf());

    // a reload takes the tiles from the pool again: the activity stays with 9004 only
    int answers = 0;
    LobbyTabAPIRequest::Instance()->_EndCallApi.AddListener([&] { ++answers; });
    LobbyMiddleLayout::Instance()->ReloadGameList();
    ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
    ASSERT_NE(engine_->Find(TilePath("9004")), nullptr);
    for (const std::string& id : TileIds()) {
        SCOPED_TRACE(id);
        platform::SceneObject* mark = engine_->Find(TilePath(id) + "/" + scenes::kLobbyTileMechMark + "tier");
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->activeSelf(), id == "9004");
    }
}

TEST_F(LobbyGameListTest, AFingerDragsTheListSidewaysToTheColumnsBeyondItsView) {
    ASSERT_NO_FATAL_FAILURE(BootToLobby(false));
    ASSERT_TRUE(StepUntil([] { return TileIds().size() > 44; }));
    for (int i = 0; i < 5; ++i) engine_->Step();
    platform::SceneObject* root = engine_->Find(std::string(scenes::kLobbyCanvas) + "/" + scenes::kLobbyMiddleLayout +
                                                "/" + scenes::kLobbyGameEntranceRoot);
    ASSERT_NE(root, nullptr);
    std::vector<platform::SceneObject*> shown;
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->activeSelf()) shown.push_back(root->child(i));
    ASSERT_GT(shown.size(), 44u);
    auto seen = [](platform::SceneObject* tile) {
        platform::CanvasRenderer::PixelBox b = platform::CanvasRenderer::ShownBoxOf(*platform::RectTransform::Of(tile));
        return b[0] < b[2] && b[1] < b[3];
    };
    // columns of four: the eleventh column is in view, the last tile (past the eleventh) beyond it
    platform::SceneObject* inView = shown[40];
    platform::SceneObject* beyond = shown.back();
    EXPECT_TRUE(seen(inView));
    EXPECT_FALSE(seen(beyond));

    platform::testing::PointerHarness pointer(*engine_);
    std::optional<platform::Vector2> from = platform::testing::PointerHarness::ScreenPositionOf(*inView);
    ASSERT_TRUE(from);
    pointer.Drag(*from, *from - platform::Vector2{700, 0}, 8);
    for (int i = 0; i < 60; ++i) engine_->Step();
    EXPECT_EQ(ActiveScene(), "Lobby");  // a drag enters no game
    ASSERT_TRUE(seen(beyond));
    // a finger on it now reaches it
    std::optional<platform::Vector2> at = platform::testing::PointerHarness::ScreenPositionOf(*beyond);
    ASSERT_TRUE(at);
    bool reached = false;
    for (platform::SceneObject* o = platform::testing::PointerHarness::ObjectAt(*at); o; o = o->parent())
        reached = reached || o == beyond;
    EXPECT_TRUE(reached);
}

}  // namespace
