/*
 * Checks the board's model, turn, view, panel and reward components through the state they hold
 * and the events they raise. A shared fixture puts the services on one scene object and connects
 * the action server to a faked HTTP side, which the Answer helper replies through. Model tests
 * feed JSON straight to SetMapData or SetActionPlayer and read the result back; others attach
 * listeners that write into vectors, so that both the values and their order are compared. Where a
 * test loops over a table of cases, the model keeps its state from one case to the next, and some
 * expected values depend on that.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "events/boards/board/MonopolyCardBonus.h"
#include "events/boards/board/MonopolyInfoPanels.h"
#include "events/boards/board/MonopolyMapProxy.h"
#include "events/boards/board/MonopolyMapUI.h"
#include "events/boards/board/MonopolyReels.h"
#include "events/boards/board/MonopolyServers.h"
#include "events/boards/board/MonopolyTunnel.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"

namespace {

using platform::Json;

// A zone of `grids` grids of the given types, with small rewards of levels 0, 1, 2 and two big rewards.
Json MonopolyTestZone(const std::vector<std::string>& types) {
    // A grid's index is its position in types, so {"none", "card"} puts the card at grid 1. Each
    // cell starts at level 0 with a null value, which for a card reads as a null reward and a
    // house value of 0; a test that needs more overwrites the cell.
    Json maps = Json::array();
    for (const auto& t : types) maps.push_back({{"type", t}, {"level", 0}, {"value", nullptr}});
    return {{"map", maps},
            {"zoneInfo",
             {{"level", 1},
              {"smallRewardList", Json::array({Json{{"no", 1}, {"level", 0}, {"reward", {{"gold", 10}}}},
                                               Json{{"no", 2}, {"level", 1}, {"reward", {{"gold", 20}}}},
                                               Json{{"no", 3}, {"level", 2}, {"reward", {{"ePoint", 30}}}}})},
              {"bigRewardList", Json::array({Json{{"no", 1}, {"level", 0}, {"wheel", -1}, {"rewardFlag", true}},
                                             Json{{"no", 2}, {"level", 2}, {"wheel", 3}}})},
              {"upgradeList", Json::array({Json{{"level", 1}, {"value", {{"gold", 100}}}},
                                           Json{{"level", 2}, {"value", {{"gold", 300}}}}})}}},
            {"zoneReward", Json::array({Json{{"level", 0}, {"title", "A"}, {"landmarkType", 0}},
                                        Json{{"level", 1}, {"title", "B"}, {"landmarkType", 1}}})},
            {"landmarkDetail", "detail"},
            {"landmarkUpgrade", Json::array({Json{{"level", 0}, {"content", "c0"}}})}};
}

// The test framework builds a new fixture for each test, so the counters and pointers below start
// afresh. The view stays null until BuildView is called, since only the walk test needs one.
class MonopolyTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        // The play cost rows build their texts from these templates: a range from 0 to 9 becomes
        // "0-9" and an open one from 10 becomes "10+", which is what the row test compares with.
        Mgl::I18n::InitConfig(
            R"({"monoDailyInfoText1": "{0}-{1}", "monoDailyInfoText2": "{0}+", "monoIsEnd": "Over"})");
        services = platform::SceneObject::Create("Board");
        map = services->AddComponent<MonopolyMapProxy>();
        action = services->AddComponent<MonopolyActionProxy>();
        server = services->AddComponent<MonopolyActionServer>();
        // Sends the server's requests through the fixture's requester, so they arrive in http_,
        // where a test can count and answer them.
        server->_RpcRequester = rpc_;
        services->AddComponent<MonopolyProxy>()->id("mono-1");
        // Counts the ends instead of noting that one happened, so a turn that ends twice shows as
        // 2.
        action->_DoEndingActionEvent.AddListener([this] { ++turnsEnded; });
        Step();
    }
    // A board view of one zone with `slots` slots, each holding an item of the model's grid.
    void BuildView(int slots) {
        view = services->AddComponent<MonopolyMapUI>();
        auto zone = std::make_unique<MonopolyMapUI::ZoneItemInfo>();
        for (int g = 0; g < slots; ++g) {
            auto* o = services->CreateChild("Grid" + std::to_string(g));
            auto* item = o->AddComponent<MonopolyMapItem>();
            // The slot index is copied into the listener because g changes with the loop. The
            // event's bool is ignored, so visited holds one entry for each raise, in the order of
            // the raises.
            item->_PlayerInHereEvent.AddListener([this, g](bool) { visited.push_back(g); });
            MonopolyMapUI::MapItemInfo slot;
            slot.Index = g;
            slot.Scripts = item;
            slot.Root = o;
            zone->MapItemInfos.push_back(slot);
        }
        // The zone lands at index 0, the same number the walk test uses for nowZone and oldZone.
        view->_ZoneItemInfos.push_back(std::move(zone));
    }
    void Answer(const std::string& code, const Json& members) {
        // The first Step lets a request that was just started go out, because there is nothing to
        // answer before that; the second one delivers the answer. A failed ASSERT here leaves only
        // this helper, and the calling test runs on.
        Step();
        ASSERT_GE(http_.open(), 1u);
        // The reply repeats the d value found in the URL of the last request, so it matches the
        // request it answers.
        const int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, "/api/monopoly/action", members));
        Step();
    }
    platform::SceneObject* services = nullptr;
    MonopolyMapProxy* map = nullptr;
    MonopolyActionProxy* action = nullptr;
    MonopolyActionServer* server = nullptr;
    MonopolyMapUI* view = nullptr;
    std::vector<int> visited;
    int turnsEnded = 0;
};

TEST_F(MonopolyTest, TheBoardStateKeepsWhatAnAnswerLeavesOut) {
    // The cases start from one zone of four grids and a cost table of three ranges: the text in
    // the zone list and the 7 in the price list are dropped, while their neighbours stay. That
    // differs from the entries below, where one unreadable number inside an object refuses the
    // whole list.
    map->SetMapData(
        {{"ePoint", 50.5},
         {"nowZone", 0},
         {"nowGrid", 2},
         {"playNeed", 10},
         {"playNeedInfo",
          {{"playCount", 3},
           {"data", Json::array({Json{{"start", 0}, {"end", 9}, {"need", 10}}, Json{{"start", 10}, {"need", 20}},
                                 Json{{"start", 20}, {"end", nullptr}, {"need", 30}}, 7})}}},
         {"zone", Json::array({MonopolyTestZone({"none", "card", "house", "reward"}), "not a zone"})}});
    // two zones, the second with one number that does not read
    const auto spoiled = [](const char* pointer, Json value) {
        Json zone = MonopolyTestZone({"none", "house"});
        // Indexing by pointer overwrites a key that is present and adds one that is absent, as
        // with premiumDays, which the test zone does not have.
        zone[Json::json_pointer(pointer)] = std::move(value);
        return Json::array({MonopolyTestZone({"none"}), zone});
    };
    const Json tunnel = {{"type", "tunnel"}, {"level", 0}, {"value", {{"status", "done"}, {"threshold", 3}}}};
    struct Case {
        const char* name;
        Json answer;
        // The state expected after the answer, counted from what the earlier cases left behind:
        // nowGrid starts at 2, goes to 3, then to 1, and stays there because no later answer sends
        // a readable one.
        int32_t nowGrid, zones, ranges;
    } cases[] = {
        {"no zone keeps the board", {{"nowGrid", 3}, {"playNeed", 20}}, 3, 1, 3},
        {"null parts keep the board and the cost table",
         {{"nowGrid", 1}, {"zone", nullptr}, {"playNeedInfo", nullptr}},
         1,
         1,
         3},
        {"a cell level that is a text keeps the board, a place that is a text the place",
         {{"nowGrid", "two"}, {"nowZone", 1e300}, {"zone", spoiled("/map/0/level", "high")}}, 1, 1, 3},
        {"a house worth more than 32 bits", {{"zone", spoiled("/map/1/value", 5000000000)}}, 1, 1, 3},
        {"a tunnel task whose state is a text", {{"zone", spoiled("/map/1", tunnel)}}, 1, 1, 3},
        {"a big reward's premium days beyond 32 bits",
         {{"zone", spoiled("/zoneInfo/bigRewardList/0/premiumDays", 1e300)}}, 1, 1, 3},
        {"a small reward's number that is a list", {{"zone", spoiled("/zoneInfo/smallRewardList/1/no", {1})}}, 1, 1, 3},
        {"a zone level that is a text", {{"zone", spoiled("/zoneInfo/level", "one")}}, 1, 1, 3},
        {"an upgrade level that is a text", {{"zone", spoiled("/zoneInfo/upgradeList/0/level", "x")}}, 1, 1, 3},
        {"a landmark type that is a text", {{"zone", spoiled("/zoneReward/1/landmarkType", "x")}}, 1, 1, 3},
        {"a landmark upgrade level that is a text", {{"zone", spoiled("/landmarkUpgrade/0/level", "x")}}, 1, 1, 3},
        {"a price range whose start is a text keeps the cost table",
         {{"playNeedInfo", {{"playCount", 1}, {"data", Json::array({Json{{"start", "zero"}, {"need", 5}}})}}}}, 1, 1, 3},
        {"a price below zero or missing keeps the cost table",
         {{"playNeedInfo", {{"playCount", 1}, {"data", Json::array({Json{{"start", 0}, {"need", -5}}})}}}}, 1, 1, 3},
        {"a missing price keeps the cost table",
         {{"playNeedInfo", {{"playCount", 1}, {"data", Json::array({Json{{"start", 0}}})}}}}, 1, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        map->SetMapData(c.answer);
        EXPECT_EQ(map->nowGrid(), c.nowGrid);
        EXPECT_EQ(static_cast<int32_t>(map->zones().size()), c.zones);
        // Asserted, not just expected, because the next line goes through this pointer.
        ASSERT_TRUE(map->monopolyInfo.playNeedInfo);
        EXPECT_EQ(static_cast<int32_t>(map->monopolyInfo.playNeedInfo->datas.size()), c.ranges);
    }
    const auto& ranges = map->monopolyInfo.playNeedInfo->datas;
    // Only the first range has an upper end. The second leaves the key out and the third sends
    // null, and both read as -1, which stands for an open range.
    EXPECT_EQ(ranges[0].end, 9);
    EXPECT_EQ(ranges[1].end, -1);
    EXPECT_EQ(ranges[2].end, -1);
    // Proves that no spoiled list was taken in part. The first zone of such a list is readable but
    // has a single grid, so had it replaced the board, the zone count would still be 1 while grid
    // 1 would be missing. The card found here belongs to the starting zone.
    const MonopolyMap* card = map->Grid(0, 1);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->rewardValue.is_null());
    EXPECT_EQ(card->houseValue, 0);
    EXPECT_EQ(card->tunnelTask, nullptr);
    // Look-ups outside the data give null: grid 4 of a zone with four, zone 1 of a board with one,
    // and a reward number and an upgrade that the data does not hold.
    EXPECT_EQ(map->Grid(0, 4), nullptr);
    EXPECT_EQ(map->Grid(1, 0), nullptr);
    EXPECT_EQ(map->GetSmallRewardListByNo(0, 9), nullptr);
    EXPECT_EQ(map->GetUpgradeList(3, 1), nullptr);
    // an exit beyond 32 bits is no zone: skipped, never cast
    map->SetMapData({{"exitList", Json::parse("[1, 3000000000, 1e300, -1e300, 2.0, 9223372036854775808]")}});
    // 2.0 is taken as 2, being a whole number in range. 9223372036854775808 is one more than a
    // signed 64-bit integer can hold, so the range has to be checked without first reading the
    // value as such an integer.
    EXPECT_EQ(map->exitList(), (std::vector<int32_t>{1, 2}));
    // the two zones, whole, are taken
    map->SetMapData({{"zone", spoiled("/map/0/level", 2)}});
    EXPECT_EQ(map->zones().size(), 2u);
}

TEST_F(MonopolyTest, TheReelListsTakeTheLevelAndEveryLevelBelow) {
    map->SetMapData({{"zone", Json::array({MonopolyTestZone({"house"})})}});
    struct Case {
        int32_t level;
        std::vector<int64_t> gold;  // the rewards' gold, 0 for the ePoint one
    } cases[] = {{2, {0, 20, 10}}, {1, {20, 10}}, {0, {10}}, {-1, {}}};
    // Rewards come highest level first. Level 2 gives all three, and the ePoint reward, having no
    // gold, is recorded as 0: {0, 20, 10}. Level 1 drops that one, and -1 lies below the lowest
    // level, so the list is empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        std::vector<int64_t> got;
        for (const Json& r : map->GetSmallRewardReelList(0, c.level)) got.push_back(r.value("gold", 0));
        EXPECT_EQ(got, c.gold);
    }
    // the zone reward of level 1 lets big rewards of level 1 at most through
    auto big = map->GetBigRewardList(0, 1);
    // Of the two big rewards, number 1 has level 0 and passes, while number 2 has level 2 and does
    // not. The size is asserted first because the next line indexes the list.
    ASSERT_EQ(big.size(), 1u);
    EXPECT_EQ(big[0].no, 1);
    // The zone has no reward of level 5 to take a limit from, and the result is then an empty
    // list, not an unlimited one.
    EXPECT_TRUE(map->GetBigRewardList(0, 5).empty());
}

TEST_F(MonopolyTest, TheWalkWrapsAndAlwaysMovesOneGrid) {
    // Each case gives the start grid, the rolled points and the slots the token should enter on a
    // ring of ten. From 9 by 3 it wraps through 0, 1 and 2; a roll of 0 from 4 still moves it one
    // grid, to 5.
    struct Case {
        int32_t from, point;
        std::vector<int> visited;
    } cases[] = {{9, 3, {0, 1, 2}}, {4, 0, {5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        std::vector<std::string> types(10, "none");
        // The model already holds the target when the walk starts, as it would after an answer: (9
        // + 3) % 10 = 2 for the first case, and for the second the roll of 0 is raised to 1,
        // giving (4 + 1) % 10 = 5.
        map->SetMapData({{"nowZone", 0},
                         {"nowGrid", (c.from + std::max(c.point, 1)) % 10},
                         {"zone", Json::array({MonopolyTestZone(types)})}});
        if (!view) BuildView(10);
        // The old place is where the view starts walking from, so it is set for each case; the
        // view itself is built once and reused.
        view->oldZone(0);
        view->oldGrid(c.from);
        action->SetActionPlayer({{"point", c.point}});
        action->DoEndingAction(false);
        // Marks the turn as running, so that the true expected at the end has to come from the
        // landing.
        map->inPlayActionDone(false);
        // Cleared just before the walk, so nothing raised during the set-up or by the previous
        // case is counted.
        visited.clear();
        view->UpdatePlayerPosition();
        Advance(2.0);
        EXPECT_EQ(visited, c.visited);
        EXPECT_TRUE(map->inPlayActionDone());  // a "none" grid ends the turn on landing
    }
}

TEST_F(MonopolyTest, ALandingEndsItsTurnOnce) {
    struct Case {
        const char* name;
        std::string type;
        Json reward;
        int ended;
    } cases[] = {
        {"none", "none", {{"gridType", "none"}}, 1},
        {"a tunnel without a token reward", "tunnel", {{"gridType", "tunnel"}}, 1},
        {"a tunnel whose token reward is empty",
         "tunnel",
         {{"gridType", "tunnel"}, {"tunnelInfo", {{"reward", Json::object()}}}},
         1},
        {"a house without a reel", "house", {{"gridType", "house"}, {"smallNo", 1}}, 1},
        {"a card without a table",
         "card",
         {{"gridType", "card"}, {"cardInfo", {{"threshold", 1}, {"itemList", Json::array()}}}},
         1},
        {"a reward waits for the scene", "reward", {{"gridType", "reward"}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        map->SetMapData({{"nowZone", 0}, {"nowGrid", 0}, {"zone", Json::array({MonopolyTestZone({c.type})})}});
        action->SetActionPlayer({{"reward", c.reward}});
        action->DoEndingAction(false);
        // Zeroed after the set-up calls, so an end raised by one of them would not be taken for
        // the landing's.
        turnsEnded = 0;
        auto* item = services->CreateChild(c.name)->AddComponent<MonopolyMapItem>();
        // The grid is handed over directly, without a view or a walk. What the landing finds to
        // show comes from the turn's reward set above, and with nothing to show it has to end the
        // turn itself, or the player would be stuck.
        item->HitThisData(*map->Grid(0, 0));
        EXPECT_EQ(turnsEnded, c.ended);
        // In the first five cases the count is already 1 and must stay there. The reward grid left
        // the turn open, so its count goes from 0 to 1 here.
        action->ActionDone();  // the scene's end after the landing's own ends nothing more
        EXPECT_EQ(turnsEnded, 1);
    }
}

TEST_F(MonopolyTest, AHouseShowsItsBuildButtonOnlyWhereItCanBeBuilt) {
    struct Case {
        const char* name;
        int32_t houseValue, level, tokenGrid;
        bool button, maxed;
    } cases[] = {
        {"free, token on it", 0, 0, 0, true, false},
        {"owned, token on it", 1, 1, 0, true, false},
        {"free, token elsewhere", 0, 0, 1, false, false},
        {"maxed", 2, 2, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json zone = MonopolyTestZone({"house", "none"});
        // Grid 0 is the house under test and grid 1 only gives the token another place to stand.
        // The maxed case uses level 2, the highest in the zone's upgradeList, so its button stays
        // hidden although the token is on the house.
        zone["map"][0] = {{"type", "house"}, {"level", c.level}, {"value", c.houseValue}};
        map->SetMapData({{"nowZone", 0}, {"nowGrid", c.tokenGrid}, {"zone", Json::array({zone})}});
        auto* item = services->CreateChild(c.name)->AddComponent<MonopolyMapItem>();
        // A vector instead of one bool, because a hidden button has to be announced with a single
        // false. With a plain flag, an event that was never raised would look the same.
        std::vector<bool> shown;
        bool maxed = false;
        item->_boolValueEvent.AddListener([&](bool v) { shown.push_back(v); });
        item->_levelMaxEvent.AddListener([&](int32_t) { maxed = true; });
        item->SetData(*map->Grid(0, 0));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], c.button);
        EXPECT_EQ(maxed, c.maxed);
    }
}

TEST_F(MonopolyTest, TheCardTableShowsTheDrawnEntriesFirstAndEndsOnce) {
    auto* manager = services->AddComponent<MonopolyCardBonusManager>();
    std::vector<MonopolyCardBonusItem*> cards;
    for (int i = 0; i < 6; ++i) {
        auto* card = services->CreateChild("Card" + std::to_string(i))->AddComponent<MonopolyCardBonusItem>();
        // The listeners in this loop do the wiring between cards and manager. A clicked card asks
        // for its entry through this one, which is why a card's content is settled at the click
        // and not when the table opens.
        card->_OnCheckRealRewardEvent.AddListener(
            [manager](MonopolyCardBonusItem* c) { manager->SetRealCardReward(c); });
        // Reports a finished turn back to the manager by animation key: "bonus" lowers the count
        // of picks left, "NoBonus" the count of covered cards. The manager's progress to its end
        // depends on these reports.
        card->_OnAnimatorCtrlEvent.AddListener([manager](const AnimatorCtrlInfo& a) {
            if (a.key == "bonus") manager->MinusCardThreshold();
            if (a.key == "NoBonus") manager->MinusCoverCount();
        });
        manager->_monopolyCardBonusItems.emplace_back(card);
        cards.push_back(card);
    }
    // Turning over the cards that were not picked is left to the listener of this event; it
    // happens once the picks are used up.
    manager->_OnCheckCardBounsEndEvent.AddListener([manager] { manager->FlopNoSelectCards(); });
    auto reward = std::make_shared<MonopolyCardRewardData>();
    reward->threshold = 2;
    for (int i = 0; i < 6; ++i) {
        auto entry = std::make_shared<MonopolyCardItemData>();
        // Entries 1 and 4 are drawn, as many as the threshold of 2 allows picks. The gold of each
        // entry is its index, so the gold on a card tells which entry it was given.
        entry->draw = i == 1 || i == 4;
        entry->paytoshowReward = {{"gold", i}};
        reward->monopolyCardItemDatas.push_back(entry);
    }
    int ends = 0;
    manager->Initialize(reward, [&ends] { ++ends; });
    cards[5]->Click();
    cards[0]->Click();
    cards[0]->Click();  // a card turns once
    // Cards 5 and 0 are clicked, and neither position matches a drawn entry, so finding gold 1 and
    // 4 shows that entries are handed out by click. A set is used because either card may get
    // either entry.
    std::set<int64_t> won{cards[5]->_monopolyCardItemData->paytoshowReward["gold"].get<int64_t>(),
                          cards[0]->_monopolyCardItemData->paytoshowReward["gold"].get<int64_t>()};
    EXPECT_EQ(won, (std::set<int64_t>{1, 4}));
    Step(3);
    EXPECT_EQ(ends, 1);
    // The two clicked cards and the four turned by FlopNoSelectCards make 6.
    EXPECT_EQ(manager->_flopCount, 6);
    // Further steps give a repeated end the chance to appear; the count has to stay at 1.
    Step(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(MonopolyTest, TheShuffleReachesEveryPosition) {
    std::vector<std::set<int>> seen(4);
    // With an even shuffle, a given value misses a given position in all 200 rounds with a chance
    // of 0.75 to the power of 200, about 1 in 10 to the power of 25. The test is random but will
    // not fail by bad luck, while a shuffle that can never reach some position fails it.
    for (int round = 0; round < 200; ++round) {
        std::vector<MonopolyCardItemDataRef> list;
        for (int i = 0; i < 4; ++i) {
            list.push_back(std::make_shared<MonopolyCardItemData>());
            list.back()->paytoshowReward = {{"i", i}};
        }
        // The list is reordered in place, which is why the result is read from list and the
        // returned value is not needed.
        MonopolyCardBonusManager::Shuffle(list);
        for (int p = 0; p < 4; ++p) seen[p].insert(list[p]->paytoshowReward["i"].get<int>());
    }
    for (int p = 0; p < 4; ++p) EXPECT_EQ(seen[p].size(), 4u) << "position " << p;
    std::vector<MonopolyCardItemDataRef> none;
    EXPECT_TRUE(MonopolyCardBonusManager::Shuffle(none).empty());
}

TEST_F(MonopolyTest, TheTunnelStateFollowsTheServersStatus) {
    auto* situation = services->AddComponent<MonopolyTunnelTaskSituation>();
    std::vector<std::string> rows;
    for (auto s :
         {MonopolyTunnelTaskSituation::eTaskStatus::eNotFinish, MonopolyTunnelTaskSituation::eTaskStatus::eCollect,
          MonopolyTunnelTaskSituation::eTaskStatus::eNone}) {
        auto row = std::make_unique<MonopolyTunnelTaskSituation::CollectStatusEvent>();
        row->State = s;
        // Writes "state:value", so that the row chosen can be told apart from the status sent to
        // it.
        row->OnAnimation.AddListener([&rows, s](const AnimatorCtrlInfo& a) {
            rows.push_back(std::to_string(static_cast<int>(s)) + ":" + std::to_string(a.value));
        });
        situation->_OnStateEvents.push_back(std::move(row));
    }
    // Status 0 goes to state 2, 1 to state 1 and 2 to state 0. Status 7 has no state, so the row
    // of the call before stays chosen and receives it: "0:7". The order of the calls therefore
    // matters.
    for (int32_t status : {0, 1, 2, 7}) situation->ChangeAnimationStatus(status);
    EXPECT_EQ(rows, (std::vector<std::string>{"2:0", "1:1", "0:2", "0:7"}));

    auto* info = services->AddComponent<MonopolyTunnelInfoLayOutCtrl>();
    std::vector<std::string> shown;
    info->_OnShowWaitForCollectEvent.AddListener([&] { shown.push_back("wait"); });
    info->_OnShowProgressEvent.AddListener([&] { shown.push_back("progress"); });
    info->OpenPanelEvent.AddListener([&] { shown.push_back("open"); });
    info->ClosePanelEvent.AddListener([&] { shown.push_back("close"); });
    auto task = std::make_shared<MonopolyTunnelTaskData>();
    task->value = 5;
    task->threshold = 5;
    task->content = "go";
    // 5 of 5 counts as complete, so the waiting view is shown and the panel opens. The same record
    // is then changed to 1 of 5, and the second Init shows progress instead.
    info->Init(task);
    task->value = 1;
    task->content = "";
    info->Init(task);
    EXPECT_EQ(shown, (std::vector<std::string>{"wait", "open", "progress", "close"}));
}

TEST_F(MonopolyTest, ThePlayCostRowsNameTheirRange) {
    auto* row = services->AddComponent<MonopolyNeedInfoItem>();
    std::vector<std::string> texts;
    row->_limitItem.AddListener([&](const std::string& t) { texts.push_back("limit " + t); });
    row->_NolimitItem.AddListener([&](const std::string& t) { texts.push_back("open " + t); });
    // The end decides the event: 9 gives the limited text and -1 the open one. The last number,
    // the price, does not appear in either text.
    row->SetData({0, 9, 10});
    row->SetData({10, -1, 20});
    EXPECT_EQ(texts, (std::vector<std::string>{"limit 0-9", "open 10+"}));
}

// A negative turn price in a map answer would pay the player a point for each turn: the held price stays,
// and a turn spends it.
TEST_F(MonopolyTest, ANegativeTurnPriceKeepsTheHeldOneAndATurnPaysNoPoints) {
    PlayerProxy::Instance()->EPoint(50);
    map->SetMapData({{"playNeed", 10}, {"zone", Json::array({MonopolyTestZone({"none"})})}});
    map->SetMapData({{"playNeed", -1}});
    EXPECT_EQ(map->playNeed(), 10);
    // Zero is accepted as a price where -1 was refused, so the turn below is free and the balance
    // must stay at 50.
    map->SetMapData({{"playNeed", 0}});
    double spent = 0;
    server->_useEPointEvent.AddListener([&](double v) { spent += v; });
    server->PlayAction();
    Step();
    ASSERT_EQ(http_.open(), 1u);
    Answer("200", {{"point", 2}});
    EXPECT_EQ(spent, 0);
    EXPECT_EQ(PlayerProxy::Instance()->EPoint(), 50);
}

TEST_F(MonopolyTest, AMoveIsSentOnceAndItsRefusalReleasesTheTurn) {
    PlayerProxy::Instance()->EPoint(50);
    map->SetMapData({{"playNeed", 10}, {"zone", Json::array({MonopolyTestZone({"none"})})}});
    double notEnough = 0, spent = 0;
    server->_NotEnoughEvent.AddListener([&](double v) { notEnough = v; });
    server->_useEPointEvent.AddListener([&](double v) { spent = v; });
    server->PlayAction();
    server->PlayAction();  // a turn runs: nothing more goes out
    Step();
    // Two calls but one open request: the second call was dropped, not queued.
    ASSERT_EQ(http_.open(), 1u);
    Json body = rpc_test::JsonBody(http_.last());
    EXPECT_EQ(body.value("type", ""), "play");
    // A plain move carries neither key. The zone number goes with an exit, as the end of this test
    // shows, and a point is sent only once a tester has set one.
    EXPECT_FALSE(body.contains("zoneNumber"));
    EXPECT_FALSE(body.contains("point"));
    // The turn stays open while the request is unanswered; the reply closes it, or the player
    // could not move again after a refusal.
    EXPECT_FALSE(map->inPlayActionDone());
    Answer("393.010", Json::object());
    EXPECT_TRUE(map->inPlayActionDone());
    // The refusal passes on the price that could not be paid, the 10 held by the model.
    EXPECT_EQ(notEnough, 10);

    // the play's price is the one before the answer, whatever the answer asks next
    server->PlayAction();
    Answer("200", {{"playNeed", 20}, {"point", 2}, {"playerInfo", {{"gold", 5}, {"ePoint", 40}}}});
    // The event carries the change to the balance, so a price of 10 arrives as -10. The new price
    // of 20 applies from the next turn.
    EXPECT_EQ(spent, -10);
    EXPECT_EQ(map->playNeed(), 20);
    EXPECT_EQ(action->point(), 2);

    server->ExitAction(1);
    Step();
    // The default of -1 makes a missing zoneNumber fail the comparison.
    EXPECT_EQ(rpc_test::JsonBody(http_.last()).value("zoneNumber", -1), 1);
}

TEST_F(MonopolyTest, ARewardSymbolShowsTheFirstAmountAndChecksItAgainstTheBalance) {
    // Diamond rewards are compared with the Ticket balance, so with 5 held a reward of 5 is enough
    // and one of 6 is not.
    PlayerProxy::Instance()->Ticket(5);
    PlayerProxy::Instance()->Gold(100);
    struct Case {
        // The reward's keys are taken in the order they are written, and the first amount ends the
        // reading, so the 7 points after the gold are not shown. For a prop the event goes out at
        // propAmount with the id read so far: with the amount first the id is still blank, which
        // gives "prop  3" with two spaces.
        const char* name;
        Json reward;
        std::vector<std::string> shown;
    } cases[] = {
        {"gold before points", {{"gold", 50}, {"ePoint", 7}}, {"gold 50", "enough 1"}},
        {"diamonds owned", {{"diamond", 5}}, {"diamond 5", "enough 1"}},
        {"diamonds short", {{"diamond", 6}}, {"diamond 6", "enough 0"}},
        {"a prop", {{"propId", "p1"}, {"propAmount", 3}}, {"prop p1 3"}},
        {"a prop's amount first", {{"propAmount", 3}, {"propId", "p1"}}, {"prop  3"}},
        {"premium days, no check", {{"premium", 2}}, {"premium 2"}},
        {"no dictionary", nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own symbol, because the listeners refer to the shown vector of this
        // pass, which is gone in the next one.
        auto* symbol = services->CreateChild(c.name)->AddComponent<MonopolyRewardObject>();
        std::vector<std::string> shown;
        auto amount = [&](const char* what) {
            return [&shown, what](double v) {
                // Cast to an integer because std::to_string prints a double with six decimals,
                // "50.000000" instead of "50".
                shown.push_back(std::string(what) + " " + std::to_string(static_cast<int64_t>(v)));
            };
        };
        symbol->_OnGoldEvent.AddListener(amount("gold"));
        symbol->_OnEPointEvent.AddListener(amount("ePoint"));
        symbol->_OnDiamondEvent.AddListener(amount("diamond"));
        symbol->_OnPremiumEvent.AddListener([&](int32_t d) { shown.push_back("premium " + std::to_string(d)); });
        symbol->_HasEnoughAssetEvent.AddListener(
            [&](bool e) { shown.push_back(std::string("enough ") + (e ? "1" : "0")); });
        symbol->_PropBoxElementDataEvent.AddListener(
            [&](const PropBoxElementData& p) { shown.push_back("prop " + p.propId + " " + std::to_string(p.amount)); });
        symbol->SetData(c.reward);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(MonopolyTest, TheChosenBoardIsKeptOnTheDevice) {
    auto* row = services->CreateChild("Row")->AddComponent<MonopolyEntranceItem>();
    std::vector<std::string> raised;
    row->_bundleEvent.AddListener([&](const std::string& b) { raised.push_back(b); });
    row->_onlineEvent.AddListener([&] { raised.push_back("online"); });
    row->_comingSoonEvent.AddListener([&] { raised.push_back("soon"); });
    row->_remainingEvent.AddListener([&](int32_t r) { raised.push_back(std::to_string(r)); });
    row->SetData({{"id", "mono-2"}, {"status", "paused"}, {"remaining", 60}, {"bundle", "Monopoly02"}});
    // The null time keeps the 60 from the call before, which is raised again after the online
    // event. The paused status in the first call raised neither of the two status events.
    row->SetData({{"id", "mono-2"}, {"status", "online"}, {"remaining", nullptr}, {"bundle", "Monopoly02"}});
    row->GoTo();
    // The event gets the bundle name in lower case, while the stored record below keeps
    // "Monopoly02" as it was sent.
    EXPECT_EQ(raised, (std::vector<std::string>{"60", "online", "60", "monopoly02"}));
    auto stored = PlayerPrefsUtility::LoadData<MonopolyProxy::MonopolySaveData>(MonopolyProxy::kSaveDataName);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->id, "mono-2");
    EXPECT_EQ(stored->bundle, "Monopoly02");
    // Loading alone would not notice a renamed key if saving and loading changed together.
    // Comparing the raw text fixes the key names and their order, which records already on a
    // device rely on.
    EXPECT_EQ(PlayerPrefsUtility::LoadDataString(MonopolyProxy::kSaveDataName),
              R"({"bundle":"Monopoly02","id":"mono-2"})");
}

#ifdef GLIX_TESTER_TOOLS
TEST_F(MonopolyTest, ATestersPointGoesWithEveryMove) {
    EXPECT_FALSE(server->Body("play", 0).contains("point"));
    // The point stays set on the server and is added as text whatever the action: it is checked
    // here with "up", after "play" showed that nothing is added before.
    server->hackerPoint("4");
    EXPECT_EQ(server->Body("up", 0).value("point", ""), "4");
}
#endif

// A turn's player balances reach the screen only as sent: one the answer leaves out, sends as null, as a
// text or as no number keeps the balance held, instead of showing a reader's default.
TEST_F(MonopolyTest, ATurnShowsOnlyThePlayerBalancesItsAnswerSent) {
    struct Case {
        const char* name;
        Json playerInfo;
        std::vector<std::string> shown;
    } cases[] = {
        {"all four",
         {{"gold", 5}, {"diamond", 6}, {"ePoint", 7}, {"gem", 8}},
         {"gold 5", "diamond 6", "ePoint 7", "gem 8"}},
        {"gold and points only", {{"gold", 5}, {"ePoint", 40}}, {"gold 5", "ePoint 40"}},
        {"null and a text", {{"gold", nullptr}, {"diamond", "n/a"}, {"ePoint", 7}, {"gem", 3}}, {"ePoint 7", "gem 3"}},
        {"none", Json::object(), {}},
    };
    // Declared outside the loop because the listeners are added once and refer to it for the whole
    // test; each case clears it instead.
    std::vector<std::string> shown;
    auto record = [&shown](const char* what) {
        return [&shown, what](double v) {
            std::ostringstream text;
            // A stream prints a whole double without decimals, so 5.0 becomes "5" and matches the
            // expected texts.
            text << what << " " << v;
            shown.push_back(text.str());
        };
    };
    action->_OnGoldEvent.AddListener(record("gold"));
    // The diamond balance of the answer is shown through the ticket event, so the record is named
    // after the key sent.
    action->_OnTicketEvent.AddListener(record("diamond"));
    action->_OnEPointEvent.AddListener(record("ePoint"));
    action->_OnGemEvent.AddListener(record("gem"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        action->SetActionPlayer({{"playerInfo", c.playerInfo}});
        action->ShowPlayerInfo();
        EXPECT_EQ(shown, c.shown);
    }
    // the map's points the same way: a missing key, null, a text, a number
    map->_ePointEvent.AddListener(record("map ePoint"));
    // The flag tells a key that is left out from one sent as null; the value alone could not,
    // since both hold a null here.
    const std::pair<bool, Json> points[] = {{false, Json()}, {true, nullptr}, {true, "n/a"}, {true, 12}};
    for (const auto& [sent, value] : points) {
        shown.clear();
        Json answer{{"playNeed", 10}};
        if (sent) answer["ePoint"] = value;
        map->SetMapData(answer);
        EXPECT_EQ(shown, value.is_number() ? std::vector<std::string>{"map ePoint 12"} : std::vector<std::string>{})
            << answer.dump();
    }
    // and the turn's price: one left out keeps the held one, never a price of -1 that pays the player
    map->SetMapData(Json{{"playNeed", nullptr}});
    // The loop above last set the price to 10, so both the null here and the empty answer below
    // must leave it at that.
    EXPECT_EQ(map->playNeed(), 10);
    map->SetMapData(Json::object());
    EXPECT_EQ(map->playNeed(), 10);
}

// A turn's parts whose numbers do not read: a walk walks nowhere, a reward or a house upgrade is not shown,
// the place left is none; the same answer with numbers is taken.
TEST_F(MonopolyTest, ATurnsPartsThatDoNotReadAreNotPlayed) {
    struct Case {
        const char* name;
        Json answer;
        // A refused walk reads as 0 points. The two flags tell whether the part is held at all:
        // one unreadable number anywhere inside a reward or an upgrade drops that whole part, even
        // when its other numbers are fine.
        int32_t point;
        bool reward, upgrade;
        int32_t oldZone;
    } cases[] = {
        {"all numbers",
         {{"point", 3},
          {"reward", {{"gridType", "house"}, {"smallNo", 2}, {"bigInfo", {{"no", 1}, {"smallReward", {{{"gridIndex", 4}, {"no", 2}}}}}}}},
          {"houseUpgrade", {{"zone", 0}, {"grid", 1}, {"level", 2}}},
          {"oldZone", 1}},
         3, true, true, 1},
        {"a walk that is a text", {{"point", "three"}}, 0, false, false, -1},
        {"a walk backwards", {{"point", -2}}, 0, false, false, -1},
        {"a walk beyond 32 bits", {{"point", 5000000000}}, 0, false, false, -1},
        {"a reel number that is a text", {{"point", 1}, {"reward", {{"gridType", "house"}, {"smallNo", "two"}}}}, 1, false, false, -1},
        {"a big reward without its number", {{"point", 1}, {"reward", {{"bigInfo", {{"smallReward", Json::array()}}}}}}, 1, false, false, -1},
        {"a small reward's cell that is a text",
         {{"point", 1}, {"reward", {{"bigInfo", {{"no", 1}, {"smallReward", {{{"gridIndex", "x"}, {"no", 2}}}}}}}}}, 1, false, false, -1},
        {"a card level beyond 32 bits", {{"point", 1}, {"reward", {{"cardInfo", {{"level", 1e300}}}}}}, 1, false, false, -1},
        {"a house upgrade whose grid is a text, a place left that is a text",
         {{"point", 1}, {"houseUpgrade", {{"zone", 0}, {"grid", "one"}, {"level", 2}}}, {"oldZone", "one"}}, 1, false, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // each case after a turn whose parts all read, so that a part not taken cannot pass as the held one
        action->SetActionPlayer(cases[0].answer);
        Json answer = c.answer;
        // A case that is not about the reward or the upgrade gets an unreadable one, which clears
        // what the full turn before it left. Without this the held part would still be there and
        // the false flag would fail for the wrong reason.
        if (!answer.contains("reward") && !c.reward) answer["reward"] = {{"smallNo", "none"}};
        if (!answer.contains("houseUpgrade") && !c.upgrade) answer["houseUpgrade"] = {{"zone", "none"}};
        if (!answer.contains("oldZone") && c.oldZone < 0) answer["oldZone"] = nullptr;
        action->SetActionPlayer(answer);
        EXPECT_EQ(action->point(), c.point);
        EXPECT_EQ(action->reward().has_value(), c.reward);
        EXPECT_EQ(action->houseUpgrade().has_value(), c.upgrade);
        // Only the first and the last case send a place of their own, 1 and a text that reads as
        // -1. The others were given null above, and their place is not compared.
        if (answer["oldZone"].is_null()) continue;
        EXPECT_EQ(action->oldZone(), c.oldZone);
    }
    // a premium expiry that is a text reads as none
    action->SetActionPlayer({{"playerInfo", {{"premiumEx", "soon"}}}});
    // The player info itself must be there: an unreadable expiry only sets its own field to 0,
    // unlike a turn's reward, which is dropped whole.
    ASSERT_TRUE(action->monopolyActionInfo.playerInfo);
    EXPECT_EQ(action->monopolyActionInfo.playerInfo->premiumEx, 0);

    // the entrance's time left that is no number keeps the one shown
    auto* row = services->CreateChild("Row")->AddComponent<MonopolyEntranceItem>();
    std::vector<int32_t> remaining;
    row->_remainingEvent.AddListener([&](int32_t r) { remaining.push_back(r); });
    row->SetData({{"id", "mono-2"}, {"remaining", 60}});
    row->SetData({{"id", "mono-2"}, {"remaining", "soon"}});
    row->SetData({{"id", "mono-2"}, {"remaining", 1e300}});
    // Each SetData raises the time once. The text and the 1e300 are not usable, so the 60 from the
    // first call is raised again both times, and never a 0 that would look like a board that has
    // run out.
    EXPECT_EQ(remaining, (std::vector<int32_t>{60, 60, 60}));
}

}  // namespace
