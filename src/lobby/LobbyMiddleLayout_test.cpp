// The lobby's game list: which answer rows become tiles and in what order, the hot tile and the filters,
// the next level-locked game, the tab request that feeds the list, the machine-group activity the rows
// hand to the hub and to their tiles, and the pooled tiles cleaned and taken again.
#include "lobby/LobbyMiddleLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "events/rewards/timed/HeartTimeProxy.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/ActivityDynamicLoadController.h"
#include "hall/MechActivityItem.h"
#include "hall/MechActivityProxy.h"
#include "hall/TierSystemProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/PoolTemplates.h"

namespace {

using platform::Json;
using platform::SceneObject;

// A tile as the lobby makes it: a mark per activity type (hidden until shown) and an activity loader.
// A tile's show and hide, as the lobby's scene binds them.
template <class Tile>
void LobbyListTestShown(SceneObject& object, Tile& tile) {
    // Shown() and the hot-tile checks read activeSelf, so the tile's visible and invisible events
    // must switch the object on and off here.
    tile._OnVisableEvent.AddPersistentListener(&object, [](SceneObject& o) { o.SetActive(true); });
    tile._OnInVisableEvent.AddPersistentListener(&object, [](SceneObject& o) { o.SetActive(false); });
}

// Builds a template for the scene pool, from which the lobby's tiles are taken. It carries marks
// for team and tier and none for dart, which the dart cases rely on.
void LobbyListTestTile(SceneObject& tile) {
    auto* item = tile.AddComponent<LobbyGameEntranceItem>();
    LobbyListTestShown(tile, *item);
    item->_OnInitialEvent.AddPersistentListener(item, &LobbyGameEntranceItem::SetMechInfoData);
    for (MechTypeEnum type : {MechTypeEnum::team, MechTypeEnum::tier}) {
        SceneObject* object = tile.CreateChild("Mark_" + MechTypeName(type));
        auto* mark = object->AddComponent<MechActivityItem>();
        mark->_MechTypeEnum = type;
        mark->_ObjectTrue.AddPersistentListener(object, [](SceneObject& o) { o.SetActive(true); });
        mark->_ObjectFalse.AddPersistentListener(object, [](SceneObject& o) { o.SetActive(false); });
        // Marks start hidden, so one that MarksShown lists was switched on by the code under test.
        object->SetActive(false);
    }
    auto* loader = tile.CreateChild("Loader")->AddComponent<ActivityDynamicLoadController>();
    // The location becomes the tail of the load address, as in "tier_spring_Lobby".
    loader->_MechInfoData._currentLocationType = "Lobby";
    item->_BundleController = platform::Ref<ActivityDynamicLoadController>(loader);
}

// Sets up a signed-in player, platform tables for six games, a layout with its root, the scene
// pool with three templates, and the activity hub. Tests feed answers to the layout and read the
// tiles back through Shown, Templates, Tile and MarksShown.
class LobbyMiddleLayoutTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        auto games = std::make_shared<GamePlatformParameter>();
        auto lobby = std::make_shared<LobbyPlatformParameter>();
        // Ids outside this list, such as "99" and "9", have no platform entry and so get no tile.
        // 1006 is the layout's default TutorialGameId.
        for (const char* id : {"1", "2", "3", "4", "5", "1006"}) {
            games->_GamePlatformParameterInformation.push_back({.GameId = id, .GameName = std::string("G") + id});
            lobby->_LobbyPlatformParameterInformation.push_back({.GameId = id});
        }
        platform::SceneObject* object = platform::SceneObject::Create("LobbyMiddleLayout");
        layout = object->AddComponent<LobbyMiddleLayout>();
        layout->_GamePlatformParameter = games;
        layout->_LobbyPlatformParameter = lobby;
        layout->GameEntranceRoot = platform::Ref<platform::SceneObject>(object->CreateChild("Root"));
        // The ids pile up over the whole test, so a preload raised by an earlier rebuild would
        // still be in the list.
        layout->_PreloadUnlockGameIdEvent.AddListener([this](const std::string& id) { preloaded.push_back(id); });
        SceneObject* pool = SceneObject::Create("GameObjectPool");
        pool->AddComponent<GameObjectPool>();
        // The template names equal the layout's default template fields; TakeTile asks the pool
        // for them by name.
        scenes::AddPoolTemplate(pool->transform(), "Pnl_HotGame", [](SceneObject& tile) {
            LobbyListTestShown(tile, *tile.AddComponent<LobbyHotPanel>());
        });
        scenes::AddPoolTemplate(pool->transform(), "GameEntranceObject", LobbyListTestTile);
        scenes::AddPoolTemplate(pool->transform(), "TutorialGameEntranceObject", LobbyListTestTile);
        hub = SceneObject::Create("MechActivityProxy")->AddComponent<MechActivityProxy>();
        Step();  // the scene pool registers its templates when it starts
    }

    // The template a pooled tile was taken from.
    static std::string TemplateOf(const SceneObject* tile) {
        // A taken tile is renamed after its game, so the template's name is read from the prefab
        // of the pool it belongs to.
        PrefabPool* pool = PrefabPool::PoolOf(tile);
        return pool && pool->Prefab ? pool->Prefab->name() : "";
    }
    std::vector<std::string> Templates() const {
        std::vector<std::string> names;
        if (layout->_hotGameObject) names.push_back(TemplateOf(layout->_hotGameObject.get()));
        for (const auto& item : layout->_gameEntranceItemList) names.push_back(TemplateOf(item->sceneObject()));
        return names;
    }
    LobbyGameEntranceItem* Tile(const std::string& id) const {
        for (const auto& item : layout->_gameEntranceItemList)
            if (item && item->GameId() == id) return item.get();
        return nullptr;
    }
    // The activity marks shown on a tile, as "type:seconds".
    static std::vector<std::string> MarksShown(const LobbyGameEntranceItem* tile) {
        std::vector<std::string> shown;
        // The search includes inactive objects and then tests each mark's own flag, so a mark
        // switched on under a hidden tile still counts as shown.
        for (MechActivityItem* mark : tile->GetComponentsInChildren<MechActivityItem>(true))
            if (mark->sceneObject()->activeSelf())
                shown.push_back(mark->mechType() + ":" + std::to_string(mark->mechremaining()));
        return shown;
    }

    static Json Row(const std::string& id, Json extra = Json::object()) {
        // The defaults describe an online slot game open in each room; a key in extra replaces a
        // default or adds a field.
        Json row = {{"id", id}, {"status", "online"}, {"type", "normal"}, {"frontType", "slot"}};
        for (auto& [k, v] : extra.items()) row[k] = v;
        return row;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        // Hidden tiles are left out, so this gives the filtered list while _gameEntranceItemList
        // still holds the rest.
        for (const auto& item : layout->_gameEntranceItemList)
            if (item && item->sceneObject()->activeSelf()) ids.push_back(item->GameId());
        return ids;
    }

    LobbyMiddleLayout* layout = nullptr;
    MechActivityProxy* hub = nullptr;
    std::vector<std::string> preloaded;
};

// One layout runs through the cases in turn, so each also shows that the tiles of the case before
// are gone.
TEST_F(LobbyMiddleLayoutTest, RowsBecomeTilesInAnswerOrder) {
    struct Case {
        const char* name;
        int32_t room;
        Json rows;
        std::vector<std::string> tiles;
    };
    // In the whitelist case "x" has no digits and {"a": 1} is neither number nor text, so both are
    // skipped and "2" admits room 2. In the status case row 2 has platform entries, so "paused"
    // reaches the status check and ends the loop before row 3.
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
    // A tile is built first, so the empty list afterwards proves that a bad answer clears the old
    // tiles.
    layout->SetRpcRequester({{"game", Json::array({Row("1")})}});
    for (const Json& answer : {Json{{"game", "x"}}, Json{{"other", 1}}, Json::array()}) {
        EXPECT_NO_THROW(layout->SetRpcRequester(answer));
        EXPECT_TRUE(layout->_gameEntranceItemList.empty());
    }
}

TEST_F(LobbyMiddleLayoutTest, HotTileGoesToTheFirstHotRowAndFollowsTheFilter) {
    // Row 2 is the first hot row and a betting game; row 3 is hot too and a slot game. The filter
    // steps below turn on that difference.
    layout->SetRpcRequester({{"game", Json::array({Row("1"), Row("2", {{"isHot", true}, {"frontType", "bet"}}),
                                                   Row("3", {{"isHot", true}}), Row("1006")})}});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "2", "3", "1006"}));
    // The hot game also keeps an ordinary tile, so four rows give five objects; 1006 takes the
    // tutorial template.
    EXPECT_EQ(Templates(), (std::vector<std::string>{"Pnl_HotGame", "GameEntranceObject", "GameEntranceObject",
                                                     "GameEntranceObject", "TutorialGameEntranceObject"}));
    ASSERT_TRUE(layout->_hotGameObject);
    EXPECT_EQ(layout->_hotGameObject->name(), "Pnl_HotGame");
    EXPECT_EQ(layout->_hotGameObject->transform()->parent(), layout->GameEntranceRoot->transform());
    EXPECT_EQ(layout->_hotGameObject->GetComponent<LobbyHotPanel>()->_data.data.gameId, "2");

    // The lower-case name checks that the filter ignores case. Row 2 alone is not "slot", and
    // being hot it also keeps the hot tile visible.
    layout->ChooseFrontType("bettinggame");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"2"}));
    EXPECT_TRUE(layout->_hotGameObject->activeSelf());
    layout->ChooseFrontType("SLOTGAME");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "3", "1006"}));
    // The hot tile still carries game 2, a betting game, yet stays visible because row 3 is a hot
    // slot row.
    EXPECT_TRUE(layout->_hotGameObject->activeSelf());

    // The filter survives a rebuild; with no hot slot game the hot tile is hidden.
    layout->SetRpcRequester({{"game", Json::array({Row("1"), Row("2", {{"isHot", true}, {"frontType", "bet"}})})}});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1"}));
    // The betting tile was built and then hidden, not left out.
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
    // "LVx" becomes "X", which is no number, and the empty content is passed over. "a" and "d"
    // share level 20, where the earlier row must win.
    const std::vector<GameValueData> rows = {limited("a", "LV20"), limited("b", "lv10 "), limited("c", "LV30"),
                                             limited("d", "LV20"), limited("e", "LVx"),   limited("f", "")};
    struct Case {
        int32_t level;
        std::string game;
    };
    // At 15 the next level is 20, at 5 it is 10. At 20 the game of that very level does not count,
    // so 30 follows; at 30 and above nothing is left.
    for (const Case& c : std::vector<Case>{{15, "a"}, {5, "b"}, {20, "c"}, {30, ""}, {45, ""}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LobbyMiddleLayout::NextLockedGame(rows, c.level), c.game);
    }

    // The same rule through a full rebuild: with level 15 only the LV20 row is still above the
    // player, and exactly one preload is raised.
    PlayerProxy::Instance()->Level(15);
    layout->SetRpcRequester(
        {{"game", Json::array({Row("1", {{"bundle", "level_GameLimited"}, {"content", "LV20"}}),
                               Row("2", {{"bundle", "level_GameLimited"}, {"content", "LV10"}})})}});
    EXPECT_EQ(preloaded, (std::vector<std::string>{"1"}));
}

TEST_F(LobbyMiddleLayoutTest, TabRequestAsksForTheRoomAndHandsTheAnswerToTheTab) {
    auto* request = platform::SceneObject::Create("LobbyTabAPIRequest")->AddComponent<LobbyTabAPIRequest>();
    // Only the slot tab gets a requester, while slot and event both get entries, so the answer has
    // to pick the right one.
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
    // The answer's envelope is built with the d value taken from the request just sent, so that it
    // belongs to that request.
    std::string d = rpc_test::Query(http_.last().url, "d");
    http_.Answer(200,
                 rpc_test::Envelope("200", std::stoi(d), "/api/lobby/slot/v1", {{"game", Json::array({Row("4")})}}));
    Step();
    // No tab was current until now; the slot entry is selected when the answer arrives, not when
    // the tab is clicked.
    EXPECT_EQ(request->LobbyTab(), eLobbyTab::eSlot);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4"}));
    EXPECT_EQ(ended, 1);
}

TEST_F(LobbyMiddleLayoutTest, HeartTimesOpenOnTheFirstTileOfTheirGameInThePlayersRoomOnly) {
    PlayerProxy::Instance()->BetLevel(2);
    layout->SetRpcRequester({{"game", Json::array({Row("1"), Row("2"), Row("3")})}});
    ASSERT_EQ(layout->_gameEntranceItemList.size(), 3u);
    // A closed heart-time panel reports -1, so the lists below show at once which tile has one
    // open.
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
    // Only the first entry fits both room and tile: room 1 is not the player's, and game 9 has no
    // tile to open a panel on.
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
    // First case: (300 + 100 * 0.5) / 1000 = 0.35. The offset is a share of the tile's width, so
    // 0.5 aims at a point half a width further on.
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
    // The content is ten times as wide as the viewport, so there is a range to scroll; its 1000 is
    // also the width that positions are divided by.
    content->setSizeDelta({1000, 100});
    scroll->setViewport(viewport->GetComponent<platform::RectTransform>());
    scroll->setContent(content);
    layout->rctLayout = platform::Ref<platform::RectTransform>(content);
    const float start = scroll->horizontalNormalizedPosition();
    layout->SetLayoutCenter();  // no centre tile: nothing
    // One second is well past the 0.2 second delay, so a scroll that should not have started would
    // show up here.
    Advance(1.0);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), start);

    platform::SceneObject* tile = layout->GameEntranceRoot->CreateChild("Tile");
    platform::RectTransform* rect = platform::EnsureRectTransform(*tile);
    rect->setSizeDelta({100, 100});
    rect->setLocalPosition({300, 0, 0});
    layout->_centerTransform = platform::Ref<platform::RectTransform>(rect);
    // Position 300, width 100 and offset 0.5 repeat the first case above, so 0.35 is expected at
    // the end.
    layout->_offsetTransformSize = 0.5f;
    layout->SetLayoutCenter();
    // 0.1 seconds is short of the 0.2 second delay; the next step brings the total to 0.3.
    Advance(0.1);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), start);  // the delay has not passed
    Advance(0.2);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.35f, 1e-4);
}

// Follows one row's mechInfo to the places it ends up: the hub's wait list, the load requests of
// the tile loaders, the marks on the tile and the bundle-pool event.
TEST_F(LobbyMiddleLayoutTest, RowActivitiesReachTheHubTheLoadersAndTheMarks) {
    auto* tierPool = SceneObject::Create("TierBundlePool")->AddComponent<TierBundlePool>();
    std::vector<std::string> bundlePools;
    tierPool->_OnSetBundlePool.AddListener([&](const std::string& type) { bundlePools.push_back(type); });
    // The bundle type appears in lower case in the wait list and in the load address,
    // "tier_spring_Lobby", but reaches the bundle pool as "Spring".
    const Json tier = {{"type", "tier"}, {"bundleType", "Spring"}, {"remaining", 3600}};
    struct Case {
        const char* name;
        Json mechInfo;                      // the row of game "1"; game "2" never has one
        std::vector<std::string> waitList;  // "game/type/bundle"
        std::vector<std::string> loads;     // the addresses the tiles' loaders ask for
        std::vector<std::string> marks;     // shown on tile "1"
        bool mechRuns;                      // tile "1" raised _OnMECHINFO
        std::vector<std::string> bundlePools;
    };
    // With 0 seconds left the mark still shows, as "team:0", but _OnMECHINFO is not raised. "Tier"
    // differs from the known "tier" only in its capital, so types match by exact case; with 60
    // seconds left the event is raised even for that unlisted type.
    const std::vector<Case> cases = {
        {"a tier activity", tier, {"1/tier/spring"}, {"tier_spring_Lobby"}, {"tier:3600"}, true, {"Spring"}},
        {"no time left: shown without the running call",
         {{"type", "team"}, {"bundleType", "Gold"}, {"remaining", 0}},
         {"1/team/gold"},
         {"team_gold_Lobby"},
         {"team:0"},
         false,
         {}},
        {"a dart board: listed (the bundle type held kept), no object to load",
         {{"type", "dart"}, {"remaining", 60}},
         {"1/dart/spring"},
         {},
         {},
         true,
         {}},
        {"an unknown type: nothing listed", {{"type", "Tier"}, {"remaining", 60}}, {}, {}, {}, true, {}},
        {"null", Json(), {}, {}, {}, false, {}},
        {"no object", Json("tier"), {}, {}, {}, false, {}},
    };
    // Three rows fill the pool with three tiles; every later list takes its tiles from these, whose loaders
    // report what they ask for.
    const Json earlier = {{"game", Json::array({Row("3", {{"mechInfo", tier}}), Row("4"), Row("5")})}};
    layout->SetRpcRequester(earlier);
    std::vector<std::string> loads;
    // Inactive objects are included, so that tiles waiting in the pool get the listener too; a
    // loader without one would ask for its address unnoticed.
    for (auto* loader : SceneObject::FindObjectsOfType<ActivityDynamicLoadController>(true))
        loader->_OnStartLoad.AddListener([&](const std::string& address) { loads.push_back(address); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // an earlier list's activity is dropped by the rebuild
        layout->SetRpcRequester(earlier);
        // The earlier list holds one activity, that of game 3, so each case starts from one
        // waiting entry and from "spring", the bundle type that the dart case keeps.
        ASSERT_EQ(hub->AddressableDynamicBundleList().size(), 1u);
        // Cleared after the earlier list was rebuilt, so that only the case's own rebuild is
        // counted.
        bundlePools.clear();
        loads.clear();

        Json row = Row("1");
        if (!c.mechInfo.is_null()) row["mechInfo"] = c.mechInfo;
        int mechRuns = 0;
        layout->SetRpcRequester({{"game", Json::array({row, Row("2")})}});
        std::vector<std::string> waitList;
        for (const MechInfoData& e : hub->AddressableDynamicBundleList())
            waitList.push_back(e._GameId + "/" + e._currentTypeString + "/" + e._currentBundleType);
        EXPECT_EQ(waitList, c.waitList);
        EXPECT_EQ(bundlePools, c.bundlePools);
        ASSERT_NE(Tile("1"), nullptr);
        EXPECT_EQ(MarksShown(Tile("1")), c.marks);
        // Game 2 has no activity, and its tile may be the one that showed game 3's mark a moment
        // ago.
        EXPECT_TRUE(MarksShown(Tile("2")).empty());
        EXPECT_EQ(Tile("1")->_MechActivityItems.size(), 2u);
        // _OnMECHINFO: filled again, counted from here
        Tile("1")->_OnMECHINFO.AddListener([&] { ++mechRuns; });
        Tile("1")->SetMechInfoData();
        EXPECT_EQ(mechRuns > 0, c.mechRuns);
        // The listener refers to mechRuns, a local of this pass, and the tile outlives it in the
        // pool; left in place it could write to a dead variable during the next rebuild.
        Tile("1")->_OnMECHINFO.RemoveAllListeners();
        std::sort(loads.begin(), loads.end());
        EXPECT_EQ(loads, c.loads);
    }
}

TEST_F(LobbyMiddleLayoutTest, PushedActivityStartsReachTheFirstTileOfEachListedGame) {
    // Game 2 has two rows and so two tiles, of which only the first may react. Game 9 has none and
    // is passed over without effect.
    layout->SetRpcRequester({{"game", Json::array({Row("1"), Row("2"), Row("2"), Row("3")})}});
    ASSERT_EQ(layout->_gameEntranceItemList.size(), 4u);
    layout->SetMechInfoTime({"2", "3", "9"}, "team", 50);
    std::vector<std::vector<std::string>> marks;
    for (const auto& item : layout->_gameEntranceItemList) marks.push_back(MarksShown(item.get()));
    EXPECT_EQ(marks, (std::vector<std::vector<std::string>>{{}, {"team:50"}, {}, {"team:50"}}));
    // a start of a type the tile has no mark for shows nothing
    layout->SetMechInfoTime({"1"}, "dart", 30);
    EXPECT_TRUE(MarksShown(layout->_gameEntranceItemList[0].get()).empty());
}

TEST_F(LobbyMiddleLayoutTest, PooledTilesAreCleanedAndTakenAgainCarryingNothingOfTheirLastGame) {
    PlayerProxy::Instance()->BetLevel(0);
    layout->SetRpcRequester(
        {{"game", Json::array({Row("1", {{"isHot", true}, {"mechInfo", {{"type", "tier"}, {"remaining", 90}}}}),
                               Row("2", {{"frontType", "bet"}})})}});
    LobbyGameEntranceItem* first = Tile("1");
    LobbyGameEntranceItem* second = Tile("2");
    ASSERT_TRUE(first && second);
    SceneObject* hot = layout->_hotGameObject.get();
    EXPECT_EQ(first->sceneObject()->name(), "1");
    // what the first game left on its tile: an activity object, a limited overlay, a heart-time panel
    platform::Ref<SceneObject> activityObject(
        first->BundleController()->sceneObject()->CreateChild("tier_spring_Lobby"));
    // A Ref reads as empty once its object is destroyed, which is how the last two checks tell
    // that the leftovers are really gone.
    platform::Ref<SceneObject> overlay(first->sceneObject()->CreateChild("Overlay"));
    overlay->AddComponent<GameLimitedObjectControl>();
    first->LimitedInit(overlay.get());
    EXPECT_EQ(overlay->GetComponent<GameLimitedObjectControl>()->gameId, "1");
    HeartTimeMain heart;
    heart.heartTimeList = {{.room = 0, .gameId = "1", .remaining = 40}};
    layout->SetHeartTime(heart);
    layout->ChooseFrontType("SLOTGAME");  // tile "2" is hidden: it goes back all the same
    // The tile must be inactive here, or the rebuild would not exercise the search through
    // inactive children.
    ASSERT_FALSE(second->sceneObject()->activeSelf());

    // two rows again: the two tiles and the hot tile come back from the pool, filled for their new games
    layout->SetRpcRequester({{"game", Json::array({Row("3"), Row("4", {{"isHot", true}})})}});
    Step();  // the cleaned objects are destroyed at the frame's end
    ASSERT_EQ(layout->_gameEntranceItemList.size(), 2u);
    std::vector<LobbyGameEntranceItem*> reused = {layout->_gameEntranceItemList[0].get(),
                                                  layout->_gameEntranceItemList[1].get()};
    // Which of the two tiles serves which new game is up to the pool, so only the set is compared.
    EXPECT_TRUE(std::is_permutation(reused.begin(), reused.end(), std::vector{first, second}.begin()));
    EXPECT_EQ(layout->_hotGameObject.get(), hot);
    EXPECT_EQ(hot->GetComponent<LobbyHotPanel>()->_data.data.gameId, "4");
    // Two tiles are out, one for each row, so no old tile is still counted as taken.
    EXPECT_EQ(PrefabPool::PoolOf(first->sceneObject())->spawnedCount(), 2);
    for (LobbyGameEntranceItem* tile : reused) {
        SCOPED_TRACE(tile->GameId());
        EXPECT_EQ(tile->sceneObject()->name(), tile->GameId());
        EXPECT_EQ(tile->sceneObject()->transform()->parent(), layout->GameEntranceRoot->transform());
        EXPECT_TRUE(tile->sceneObject()->activeSelf());
        EXPECT_TRUE(MarksShown(tile).empty());
        // Nothing is left under the loader: the activity object made by hand above was removed,
        // and the new rows bring no activity of their own.
        EXPECT_EQ(tile->BundleController()->transform()->childCount(), 0);
        EXPECT_FALSE(tile->_limitedObject);
        EXPECT_EQ(tile->HeartTimeRemaining(), -1);
        EXPECT_TRUE(tile->_data.data.mechInfo.is_null());
    }
    EXPECT_FALSE(activityObject);
    EXPECT_FALSE(overlay);
}

}  // namespace
