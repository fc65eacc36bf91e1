// The lobby's game list: which answer rows become tiles and in what order, the hot tile and the filters,
// the next level-locked game, and the tab request that feeds the list.
#include "lobby/LobbyMiddleLayout.h"

#include <gtest/gtest.h>

#include "events/rewards/timed/HeartTimeProxy.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {

using platform::Json;

class LobbyMiddleLayoutTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        auto games = std::make_shared<GamePlatformParameter>();
        auto lobby = std::make_shared<LobbyPlatformParameter>();
        for (const char* id : {"1", "2", "3", "4", "5", "1006"}) {
            games->_GamePlatformParameterInformation.push_back({.GameId = id, .GameName = std::string("G") + id});
            lobby->_LobbyPlatformParameterInformation.push_back({.GameId = id});
        }
        platform::SceneObject* object = platform::SceneObject::Create("LobbyMiddleLayout");
        layout = object->AddComponent<LobbyMiddleLayout>();
        layout->_GamePlatformParameter = games;
        layout->_LobbyPlatformParameter = lobby;
        layout->GameEntranceRoot = platform::Ref<platform::SceneObject>(object->CreateChild("Root"));
        layout->_MakeTile = [this](platform::SceneObject& root, const std::string& templateName,
                                   const std::string& id) {
            templates.push_back(templateName);
            return root.CreateChild(id);
        };
        layout->_PreloadUnlockGameIdEvent.AddListener([this](const std::string& id) { preloaded.push_back(id); });
    }

    static Json Row(const std::string& id, Json extra = Json::object()) {
        Json row = {{"id", id}, {"status", "online"}, {"type", "normal"}, {"frontType", "slot"}};
        for (auto& [k, v] : extra.items()) row[k] = v;
        return row;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (const auto& item : layout->_gameEntranceItemList)
            if (item && item->sceneObject()->activeSelf()) ids.push_back(item->GameId());
        return ids;
    }

    LobbyMiddleLayout* layout = nullptr;
    std::vector<std::string> templates, preloaded;
};

TEST_F(LobbyMiddleLayoutTest, RowsBecomeTilesInAnswerOrder) {
    struct Case {
        const char* name;
        int32_t room;
        Json rows;
        std::vector<std::string> tiles;
    };
    const std::vector<Case> cases = {
        {"answer order, never sorted", 0, Json::array({Row("3"), Row("1"), Row("2")}), {"3", "1", "2"}},
        {"competition without whitelist is never shown",
         0,
         Json::array({Row("1", {{"type", "competition"}}), Row("2")}),
         {"2"}},
        {"competition shown only in its rooms",
         2,
         Json::array({Row("1", {{"type", "competition"}, {"roomWhitelist", {1, 2}}}),
                      Row("2", {{"type", "competition"}, {"roomWhitelist", {0}}})}),
         {"1"}},
        {"unreadable whitelist values are skipped",
         2,
         Json::array({Row("1", {{"type", "competition"}, {"roomWhitelist", Json::array({"x", {{"a", 1}}, "2"})}})}),
         {"1"}},
        {"a game without platform entries gets no tile", 0, Json::array({Row("99"), Row("1")}), {"1"}},
        {"a row that is no object is skipped", 0, Json::array({7, "x", Row("1")}), {"1"}},
        {"an unknown status ends the rebuild, earlier tiles stay",
         0,
         Json::array({Row("1"), Row("2", {{"status", "paused"}}), Row("3")}),
         {"1"}},
        {"coming soon and close rows get tiles",
         0,
         Json::array({Row("1", {{"status", "coming soon"}}), Row("2", {{"status", "close"}})}),
         {"1", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerProxy::Instance()->Room(c.room);
        layout->SetRpcRequester({{"game", c.rows}});
        EXPECT_EQ(Shown(), c.tiles);
    }
}

TEST_F(LobbyMiddleLayoutTest, AnswerWithoutGameListLeavesAnEmptyListAndDoesNotThrow) {
    layout->SetRpcRequester({{"game", Json::array({Row("1")})}});
    for (const Json& answer : {Json{{"game", "x"}}, Json{{"other", 1}}, Json::array()}) {
        EXPECT_NO_THROW(layout->SetRpcRequester(answer));
        EXPECT_TRUE(layout->_gameEntranceItemList.empty());
    }
}

TEST_F(LobbyMiddleLayoutTest, HotTileGoesToTheFirstHotRowAndFollowsTheFilter) {
    layout->SetRpcRequester({{"game", Json::array({Row("1"), Row("2", {{"isHot", true}, {"frontType", "bet"}}),
                                                   Row("3", {{"isHot", true}}), Row("1006")})}});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "2", "3", "1006"}));
    EXPECT_EQ(templates, (std::vector<std::string>{"Pnl_HotGame", "GameEntranceObject", "GameEntranceObject",
                                                   "GameEntranceObject", "TutorialGameEntranceObject"}));
    ASSERT_TRUE(layout->_hotGameObject);
    EXPECT_EQ(layout->_hotGameObject->GetComponent<LobbyHotPanel>()->_data.data.gameId, "2");

    layout->ChooseFrontType("bettinggame");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"2"}));
    EXPECT_TRUE(layout->_hotGameObject->activeSelf());
    layout->ChooseFrontType("SLOTGAME");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "3", "1006"}));
    EXPECT_TRUE(layout->_hotGameObject->activeSelf());

    // The filter survives a rebuild; with no hot slot game the hot tile is hidden.
    layout->SetRpcRequester({{"game", Json::array({Row("1"), Row("2", {{"isHot", true}, {"frontType", "bet"}})})}});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(layout->_gameEntranceItemList.size(), 2u);
    EXPECT_FALSE(layout->_hotGameObject->activeSelf());
}

TEST_F(LobbyMiddleLayoutTest, NextLockedGameIsTheLowestLevelAboveThePlayers) {
    auto limited = [](const std::string& id, const std::string& content) {
        GameValueData d;
        d.gameId = id;
        d.bundle = "level_GameLimited";
        d.content = content;
        return d;
    };
    const std::vector<GameValueData> rows = {limited("a", "LV20"), limited("b", "lv10 "), limited("c", "LV30"),
                                             limited("d", "LV20"), limited("e", "LVx"),   limited("f", "")};
    struct Case {
        int32_t level;
        std::string game;
    };
    for (const Case& c : std::vector<Case>{{15, "a"}, {5, "b"}, {20, "c"}, {30, ""}, {45, ""}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LobbyMiddleLayout::NextLockedGame(rows, c.level), c.game);
    }

    PlayerProxy::Instance()->Level(15);
    layout->SetRpcRequester(
        {{"game", Json::array({Row("1", {{"bundle", "level_GameLimited"}, {"content", "LV20"}}),
                               Row("2", {{"bundle", "level_GameLimited"}, {"content", "LV10"}})})}});
    EXPECT_EQ(preloaded, (std::vector<std::string>{"1"}));
}

TEST_F(LobbyMiddleLayoutTest, TabRequestAsksForTheRoomAndHandsTheAnswerToTheTab) {
    auto* request = platform::SceneObject::Create("LobbyTabAPIRequest")->AddComponent<LobbyTabAPIRequest>();
    request->_RpcRequesters.push_back({"slot", rpc_});
    for (eLobbyTab tab : {eLobbyTab::eSlot, eLobbyTab::eEvent}) {
        request->_OnStateEvents.emplace_back();
        request->_OnStateEvents.back().State = tab;
    }
    request->_OnStateEvents[0].OnPassDataEvent.AddPersistentListener(layout, &LobbyMiddleLayout::SetRpcRequester);
    int ended = 0;
    request->_EndCallApi.AddListener([&] { ++ended; });

    request->GetTabRequestClick("mission");  // no requester for that tab: nothing is sent
    EXPECT_EQ(http_.count(), 0u);

    PlayerProxy::Instance()->Room(3);
    request->GetTabRequestClick("slot");
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_NE(http_.last().url.find("/api/lobby/slot/v1?"), std::string::npos) << http_.last().url;
    EXPECT_EQ(http_.last().method, "GET");
    EXPECT_EQ(rpc_test::Query(http_.last().url, "room"), "3");
    std::string d = rpc_test::Query(http_.last().url, "d");
    http_.Answer(200,
                 rpc_test::Envelope("200", std::stoi(d), "/api/lobby/slot/v1", {{"game", Json::array({Row("4")})}}));
    Step();
    EXPECT_EQ(request->LobbyTab(), eLobbyTab::eSlot);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4"}));
    EXPECT_EQ(ended, 1);
}

TEST_F(LobbyMiddleLayoutTest, HeartTimesOpenOnTheFirstTileOfTheirGameInThePlayersRoomOnly) {
    PlayerProxy::Instance()->BetLevel(2);
    layout->SetRpcRequester({{"game", Json::array({Row("1"), Row("2"), Row("3")})}});
    ASSERT_EQ(layout->_gameEntranceItemList.size(), 3u);
    auto remaining = [this] {
        std::vector<int32_t> r;
        for (const auto& item : layout->_gameEntranceItemList) r.push_back(item->HeartTimeRemaining());
        return r;
    };
    HeartTimeMain data;
    data.heartTimeList = {{.room = 2, .gameId = "2", .remaining = 90},
                          {.room = 1, .gameId = "1", .remaining = 50},   // another room
                          {.room = 2, .gameId = "9", .remaining = 10}};  // no tile
    layout->SetHeartTime(data);
    EXPECT_EQ(remaining(), (std::vector<int32_t>{-1, 90, -1}));
    data.heartTimeList = {{.room = 2, .gameId = "3", .remaining = 30}};
    layout->SetHeartTime(data);  // the earlier panels close first
    EXPECT_EQ(remaining(), (std::vector<int32_t>{-1, -1, 30}));
}

TEST_F(LobbyMiddleLayoutTest, CentringScrollsToTheCentreTileAfterItsDelay) {
    struct Case {
        float x, width, offset, layoutWidth;
        std::optional<float> position;
    };
    const std::vector<Case> cases = {
        {300, 100, 0.5f, 1000, 0.35f},
        {0, 100, 0, 1000, 0.0f},
        {300, 100, 0.5f, 0, std::nullopt},  // a layout of no width gives no position
    };
    for (const Case& c : cases)
        EXPECT_EQ(LobbyMiddleLayout::CenterPosition(c.x, c.width, c.offset, c.layoutWidth), c.position);

    platform::SceneObject* object = layout->sceneObject();
    auto* scroll = object->AddComponent<platform::ScrollRect>();
    platform::SceneObject* viewport = object->CreateChild("Viewport");
    platform::EnsureRectTransform(*viewport)->setSizeDelta({100, 100});
    platform::RectTransform* content = platform::EnsureRectTransform(*layout->GameEntranceRoot);
    content->setSizeDelta({1000, 100});
    scroll->setViewport(viewport->GetComponent<platform::RectTransform>());
    scroll->setContent(content);
    layout->rctLayout = platform::Ref<platform::RectTransform>(content);
    const float start = scroll->horizontalNormalizedPosition();
    layout->SetLayoutCenter();  // no centre tile: nothing
    Advance(1.0);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), start);

    platform::SceneObject* tile = layout->GameEntranceRoot->CreateChild("Tile");
    platform::RectTransform* rect = platform::EnsureRectTransform(*tile);
    rect->setSizeDelta({100, 100});
    rect->setLocalPosition({300, 0, 0});
    layout->_centerTransform = platform::Ref<platform::RectTransform>(rect);
    layout->_offsetTransformSize = 0.5f;
    layout->SetLayoutCenter();
    Advance(0.1);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), start);  // the delay has not passed
    Advance(0.2);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.35f, 1e-4);
}

}  // namespace
