/*
 * Feeds hand-made answers straight to a proxy, with no request sent, and checks the rooms' games,
 * the order of the open and close events and the list kept after a bad answer.
 */
#include "lobby/GameEventProxy.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;

// Creates a fresh proxy in a loaded scene for each test and records its two events by name in
// events_, so a test can check their order as well as their number.
class GameEventProxyTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            proxy_ = platform::SceneObject::Create("GameEventProxy")->AddComponent<GameEventProxy>();
            proxy_->_OnOpenCompetitionEvent.AddListener([this] { events_.push_back("open"); });
            proxy_->_OnCloseCompetitionEvent.AddListener([this] { events_.push_back("close"); });
        });
        Step();
    }
    platform::Ref<GameEventProxy> proxy_;
    std::vector<std::string> events_;
};

// Relies on the default BetLevelLength of 3, which makes 0, 1 and 2 the valid rooms. In the last
// case -1, 3 and 7 are dropped and room 2 alone gets the game.
TEST_F(GameEventProxyTest, GamesGoToTheirRoomsAndRoomsOutsideTheLobbyAreSkipped) {
    proxy_->OnlineGame({"9001", "9003"});
    struct Case {
        const char* name;
        Json entry;
        std::vector<std::vector<std::string>> rooms;
    };
    const Case cases[] = {
        {"listed games",
         {{"detail", nullptr}, {"gameList", {"1006", "1012"}}, {"roomList", {0, 2}}},
         {{"1006", "1012"}, {}, {"1006", "1012"}}},
        {"a text names the online games",
         {{"detail", nullptr}, {"gameList", "all"}, {"roomList", {1}}},
         {{}, {"9001", "9003"}, {}}},
        {"a room beyond the lobby's",
         {{"detail", nullptr}, {"gameList", {"1006"}}, {"roomList", {-1, 3, 7, 2}}},
         {{}, {}, {"1006"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each call replaces the list, so the cases do not add up and the size stays 1.
        proxy_->AnalyzeApiData(Json{{"data", Json::array({c.entry})}});
        ASSERT_EQ(proxy_->GameEventDataLists().size(), 1u);
        const GameEventData& d = proxy_->GameEventDataLists()[0];
        ASSERT_EQ(d._GameLists.size(), 3u);
        for (size_t r = 0; r < 3; ++r) EXPECT_EQ(d._GameLists[r].GameID, c.rooms[r]) << r;
        // absent numbers: no reward, type -1
        EXPECT_EQ(d.totalReward, 0);
        EXPECT_EQ(d.type, -1);
    }
}

TEST_F(GameEventProxyTest, TheInitialEmptyListClosesTheEntranceAndAWrongShapeKeepsTheList) {
    // The same empty answer gives "close" as the initial one and "open" as a later one.
    proxy_->OnAnswer(Json{{"data", Json::array()}}, true);
    proxy_->OnAnswer(Json{{"data", Json::array()}}, false);
    EXPECT_EQ(events_, (std::vector<std::string>{"close", "open"}));
    EXPECT_TRUE(proxy_->IsGetEventListDone());
    proxy_->OnAnswer(
        Json{{"data", Json::array({{{"eventId", "e1"}, {"detail", {{"info", "i"}}}, {"totalReward", 5}}})}}, false);
    ASSERT_EQ(proxy_->GameEventDataLists().size(), 1u);
    EXPECT_EQ(proxy_->GameEventDataLists()[0]._GameEventDetail.info, "i");
    // The three shapes fail at different depths: "data" is no list, "roomList" is no list, and a
    // number field holds text.
    for (const Json& bad : {Json{{"data", "x"}}, Json{{"data", Json::array({{{"roomList", "0"}}})}},
                            Json{{"data", Json::array({{{"startTime", "soon"}}})}}}) {
        SCOPED_TRACE(bad.dump());
        // Drops the events of the earlier answers, so that what is left could come from the bad
        // answer alone.
        events_.clear();
        proxy_->OnAnswer(bad, false);
        EXPECT_TRUE(events_.empty());
        ASSERT_EQ(proxy_->GameEventDataLists().size(), 1u);
        EXPECT_EQ(proxy_->GameEventDataLists()[0].eventId, "e1");
    }
}

}  // namespace
