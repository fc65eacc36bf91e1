/*
 * Drives the quest proxy, its entry icon and the download gate over a scripted transport. A test
 * sends a request, Answer steps a frame so it goes out, replies to the last one and steps again;
 * the checks then read the model, the alerts and the recorded events. MainQuestAnswer supplies a
 * route of three stages, task, reward, task, and the currentSort passed in decides which stage a
 * test stands at.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/boards/main_quest/MainQuestConfigPanelItem.h"
#include "events/boards/main_quest/MainQuestDownloadCtrl.h"
#include "events/boards/main_quest/MainQuestGetMissionInfo.h"
#include "events/boards/main_quest/MainQuestProxy.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "net/http/RpcTestKit.h"
#include "slot/present/AutoSpiner.h"

namespace {

using platform::Json;

// currentSort 0 is a task in g1, 1 a reward, 2 a task in g2, and 3 lies past the end. The first
// task is unfinished at 1500 of 2000, the second done at 7 of 7. The null title checks that a null
// text reads as empty.
Json MainQuestAnswer(int32_t currentSort, Json extra = Json::object()) {
    Json answer = {{"config", {{"mqId", "mq1"}, {"bundle", "mainquest"}, {"remainTime", 3600}, {"title", nullptr}}},
                   {"playerMainQuest",
                    {{"room", 2},
                     {"currentSort", currentSort},
                     {"map", Json::array({Json{{"type", "task"}, {"gameId", "g1"}},
                                          Json{{"type", "reward"}, {"data", {{"gold", 50}}}},
                                          Json{{"type", "task"}, {"gameId", "g2"}}})},
                     {"taskList", Json::array({Json{{"title", "Spin"}, {"value", 1500}, {"threshold", 2000}},
                                               Json{{"title", "Win"}, {"value", 7}, {"threshold", 7}}})}}}};
    // Replaces whole top-level members; a partial config in extra would lose the default mqId,
    // bundle and remainTime.
    for (auto& [k, v] : extra.items()) answer[k] = v;
    return answer;
}

// The quest's proxy and entry icon over the scripted transport.
class MainQuestTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        // The texts differ from their keys, so an alert check also proves the lookup took place.
        Mgl::I18n::InitConfig(R"({"noNetWork": "No network", "playTogetherRoomEntryFailedLV": "Level too low"})");
        object = platform::SceneObject::Create("MainQuest");
        proxy = object->AddComponent<MainQuestProxy>();
        proxy->_RpcRequester = rpc_;
        proxy->_OpenTimesUpPanel.AddListener([this] { calls.push_back("times up"); });
        proxy->_RpcGetMainQuestStartEvent.AddListener([this] { calls.push_back("started"); });
        proxy->_RpcGetMainQuestInfoEvent.AddListener([this] { calls.push_back("info"); });
        Step();
    }
    void Answer(const std::string& code, const Json& members = Json::object()) {
        // Lets SendRoutine get past its one-frame wait, so the request is open before it is
        // answered.
        Step();
        ASSERT_GE(http_.open(), 1u);
        const int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, "/api/test", members));
        Step();
    }
    platform::SceneObject* object = nullptr;
    platform::Ref<MainQuestProxy> proxy;
    std::vector<std::string> calls;
};

TEST_F(MainQuestTest, TheAnswersCodes) {
    struct Case {
        const char* name;
        bool start;
        std::string code;
        Json members;
        std::vector<std::string> calls;
        std::string alert;
    };
    // For info and start alike, certain codes have their own outcome and another code shows the
    // server's message. The successful start is the last answer with a config, so its route must
    // still be held after the cases that follow it.
    const std::vector<Case> cases = {
        {"info", false, "200", MainQuestAnswer(0), {"info"}, ""},
        {"info without config", false, "200", Json::object(), {"times up"}, ""},
        {"info 1022.001", false, "1022.001", Json::object(), {}, "No network"},
        {"info other", false, "500.001", Json::object(), {}, "server says 500.001"},
        {"start", true, "200", MainQuestAnswer(1), {"started"}, ""},
        {"start 1021.001", true, "1021.001", Json::object(), {"times up"}, ""},
        {"start 1021.004", true, "1021.004", Json::object(), {}, "Level too low"},
        {"start other", true, "500.002", Json::object(), {}, "server says 500.002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        WindowManager::Instance()->CloseAllAlert();
        if (c.start) {
            proxy->RpcGetMainQuestStart(2);
            proxy->RpcGetMainQuestStart(3);  // dropped
        } else {
            proxy->RpcGetMainQuestInfo();
        }
        // The request waits a frame, so it is not counted yet; the one expected is added by hand.
        // A second start that got through would make the count one higher.
        const size_t before = http_.count() + 1;
        Answer(c.code, c.members);
        EXPECT_EQ(http_.count(), before);
        // Room 2 shows that the first ask went out and the second, for room 3, was the one
        // dropped.
        if (c.start) EXPECT_EQ(rpc_test::JsonBody(http_.last()).at("room"), 2);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(proxy->IsRequesting());
        if (!c.alert.empty()) {
            ASSERT_FALSE(Alerts().empty());
            EXPECT_EQ(Content(Alerts().back()), c.alert);
        }
    }
    // the last model: the start answer's route (answers without config kept it)
    EXPECT_EQ(proxy->CurrentSort(), 1);
    EXPECT_EQ(proxy->CurrentMapType(), "reward");
    EXPECT_EQ(proxy->mainQuestInfoStruct().playerMainQuest->maps[2].index, 2);
    EXPECT_EQ(proxy->mainQuestInfoStruct().config->title, "");
}

TEST_F(MainQuestTest, ACollectedStageShowsItsRewardAndBalances) {
    auto* row = object->AddComponent<MainQuestConfigPanelItem>();
    int shows = 0, collected = 0;
    row->_OnOpenRewardShowEvent.AddListener([&] {
        ++shows;
        // The listener continues the chain itself: OnAnswer raises the item's event,
        // PayToShowBegin follows, and PayToShowEnd sets the balances and raises the collected
        // event.
        proxy->PayToShowBegin();
    });
    proxy->_RpcGetMainQuestGetRewardEvent.AddListener([&] { ++collected; });
    proxy->RpcGetMainQuestGetReward(row);
    Answer("200", MainQuestAnswer(2, {{"playerInfo", {{"gold", 4321}}}, {"paytoshow", {{"gold", 50}}}}));
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(collected, 1);
    // 4321 comes from playerInfo; the 50 in paytoshow is for the display and is not added to it.
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 4321);
    // This second ask goes out only if the first lowered the marker. Its error shows the fixed
    // text and not the server's message.
    proxy->RpcGetMainQuestGetReward(row);
    Answer("500.001");
    ASSERT_FALSE(Alerts().empty());
    EXPECT_EQ(Content(Alerts().back()), "No network");
}

TEST_F(MainQuestTest, WithoutARouteTheCurrentStageReadsAsNone) {
    proxy->_rpcSetMainQuestInfo(Json{{"config", {{"mqId", "mq1"}}}});
    EXPECT_EQ(proxy->CurrentSort(), -1);
    EXPECT_EQ(proxy->CurrentRoom(), -1);
    EXPECT_EQ(proxy->CurrentGameId(), "");
    EXPECT_EQ(proxy->CurrentMapType(), "");
}

// A quest answer with a number that is no number or beyond its field, or a route without its stage, leaves
// the quest held as it is; the entry icon shows no time left that does not read, and no tracker for such a
// route.
TEST_F(MainQuestTest, AQuestWhoseNumbersDoNotReadLeavesTheHeldOne) {
    Json good = MainQuestAnswer(1);
    good["config"]["optionConfig"] = Json::array({Json{{"room", 3}, {"lv", 50}}});
    proxy->_rpcSetMainQuestInfo(good);
    ASSERT_EQ(proxy->CurrentSort(), 1);
    // The values fail by wrong type, by size, as 3000000000 is over the 32-bit limit of
    // 2147483647, or by a null where a stage is required. startTime and taskCount are not in the
    // good answer; writing through the pointer adds them.
    const std::pair<const char*, Json> spoils[] = {
        {"/config/remainTime", "soon"},
        {"/config/startTime", 1e300},
        {"/config/optionConfig/0/room", "three"},
        {"/config/optionConfig/0/lv", 3000000000},
        {"/playerMainQuest/currentSort", "two"},
        {"/playerMainQuest/currentSort", nullptr},
        {"/playerMainQuest/room", Json::array()},
        {"/playerMainQuest/map/0/taskCount", "many"},
        {"/playerMainQuest/taskList/0/value", "lots"},
        {"/playerMainQuest/taskList/1/threshold", 1e300},
    };
    auto* entry = object->AddComponent<MainQuestGetMissionInfo>();
    entry->_QuestThresholds.resize(1);
    std::vector<std::string> seen;
    entry->_OnRemainingEvent.AddListener([&](int32_t s) { seen.push_back("remaining " + std::to_string(s)); });
    entry->_OnNoRemainingEvent.AddListener([&](int32_t s) { seen.push_back("over " + std::to_string(s)); });
    entry->_OnNoLimitTimeEvent.AddListener([&] { seen.push_back("no limit"); });
    entry->_QuestThresholds[0].AddListener([&](const std::string& t) { seen.push_back(t); });
    // The player sits in g1 and room 2, where stage 0 takes place, so a readable route shows its
    // tracker.
    PlayerProxy::Instance()->GetPlayerMachineInfo().Room = 2;
    PlayerProxy::Instance()->GetPlayerMachineInfo().GameId = "g1";
    for (const auto& [pointer, value] : spoils) {
        SCOPED_TRACE(pointer);
        Json answer = good;
        answer[Json::json_pointer(pointer)] = value;
        // Spoiled answers stand at stage 0 and the held quest at 1, so a wrongly accepted answer
        // would show as 0. Stage 0 is also a task, which gives the tracker something to show. A
        // spoiled currentSort keeps its spoiled value.
        answer["playerMainQuest"]["currentSort"] = std::string(pointer).find("currentSort") != std::string::npos
                                                       ? value
                                                       : Json(0);
        proxy->_rpcSetMainQuestInfo(answer);
        EXPECT_EQ(proxy->CurrentSort(), 1);
        ASSERT_TRUE(proxy->mainQuestInfoStruct().config);
        ASSERT_EQ(proxy->mainQuestInfoStruct().config->optionConfigs.size(), 1u);
        EXPECT_EQ(proxy->mainQuestInfoStruct().config->optionConfigs[0].lv, 50);
        seen.clear();
        entry->ReadAnswer(answer);
        // The entry icon judges the parts separately: a bad option or startTime leaves both lines,
        // a bad remainTime takes away the time line only, and a bad route the tracker only.
        const bool badTime = std::string(pointer) == "/config/remainTime";
        const bool badRoute = std::string(pointer).find("/playerMainQuest") == 0;
        std::vector<std::string> expected;
        if (!badTime) expected.push_back("remaining 3600");
        if (!badRoute) expected.push_back("1,500 / 2,000");
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(MainQuestTest, TheCompletionPanelOpensOnceAfterItsDelay) {
    auto* entry = object->AddComponent<MainQuestGetMissionInfo>();
    int opened = 0;
    proxy->_OpenMainQuestCompletePanelEvent.AddListener([&] { ++opened; });
    proxy->OpenMainQuestCompletePanel();
    // Ignored while the first is waiting, which the count of 1 at the end confirms.
    proxy->OpenMainQuestCompletePanel();
    EXPECT_TRUE(entry->NeedShowMainQuestCompletePanel());
    // 1.0 seconds is short of the 1.5 second delay, 2.0 in all is past it, and no spin holds the
    // panel back.
    Advance(1.0);
    EXPECT_EQ(opened, 0);
    Advance(1.0);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(entry->NeedShowMainQuestCompletePanel());
}

TEST_F(MainQuestTest, TheEntryIconAndTracker) {
    PlayerPrefsUtility::uid = "p1";
    auto* entry = object->AddComponent<MainQuestGetMissionInfo>();
    entry->_RpcRequester = rpc_;
    entry->_QuestThresholds.resize(1);
    // Slots match tasks by position: the listener on slot 1 hears the second task, 7 of 7, as
    // done.
    entry->_QuestCompletes.resize(2);
    std::vector<std::string> seen;
    entry->_GameIconActiveEvent.AddListener([&](bool on) { seen.push_back(on ? "icon" : "no icon"); });
    entry->_OnRemainingEvent.AddListener([&](int32_t s) { seen.push_back("remaining " + std::to_string(s)); });
    entry->_OnNoRemainingEvent.AddListener([&](int32_t s) { seen.push_back("over " + std::to_string(s)); });
    entry->_OnNoLimitTimeEvent.AddListener([&] { seen.push_back("no limit"); });
    entry->_OnOpenRedPointEvent.AddListener([&] { seen.push_back("red point"); });
    entry->_QuestThresholds[0].AddListener([&](const std::string& t) { seen.push_back(t); });
    entry->_QuestCompletes[1].AddListener([&](bool done) { seen.push_back(done ? "done" : "not done"); });
    entry->_OnOpenMainQuestCompletePanelEvent.AddListener([&](const std::string& b) { seen.push_back("owed " + b); });

    struct Case {
        const char* name;
        Json answer;
        std::string gameId;
        std::vector<std::string> seen;
    };
    // The three answers built here use stage 3, a finished route, so neither tracker nor red point
    // mixes with the time event under test.
    Json noTime = MainQuestAnswer(3);
    noTime["config"].erase("remainTime");
    Json over = MainQuestAnswer(3);
    over["config"]["remainTime"] = 0;
    Json endless = MainQuestAnswer(3);
    endless["config"]["remainTime"] = -1;
    // The time event comes first, then the icon, then what the stage adds. A remainTime of 0 is
    // over, while a missing one and -1 both mean no limit. A finished route shows no tracker even
    // in a matching game.
    const std::vector<Case> cases = {
        {"in the stage's game and room", MainQuestAnswer(0), "g1", {"remaining 3600", "icon", "1,500 / 2,000", "done"}},
        {"in the lobby", MainQuestAnswer(0), "", {"remaining 3600", "icon"}},
        {"a reward stage", MainQuestAnswer(1), "", {"remaining 3600", "icon", "red point"}},
        {"a finished route", MainQuestAnswer(3), "g1", {"remaining 3600", "icon"}},
        {"no remaining time", noTime, "", {"no limit", "icon"}},
        {"over", over, "", {"over 0", "icon"}},
        {"no end", endless, "", {"no limit", "icon"}},
        {"no event", Json::object(), "", {"no icon"}},
    };
    PlayerProxy::Instance()->GetPlayerMachineInfo().Room = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        PlayerProxy::Instance()->GetPlayerMachineInfo().GameId = c.gameId;
        entry->ReadAnswer(c.answer);
        EXPECT_EQ(seen, c.seen);
    }
    // An owed panel is raised before the entry request goes out, and survives in the stored record.
    entry->NeedShowMainQuestCompletePanel(true);
    entry->SaveData();
    // Lowered in memory, so the owed panel can only come back from the stored record.
    entry->NeedShowMainQuestCompletePanel(false);
    entry->LoadData();
    seen.clear();
    const size_t before = http_.count();
    entry->RpcGetMainQuestInfo();
    EXPECT_EQ(seen, std::vector<std::string>{"owed mainquest"});
    EXPECT_EQ(http_.count(), before + 1);
    Answer("500.001");
    EXPECT_EQ(seen.back(), "no icon");
}

}  // namespace

namespace {

TEST_F(MainQuestTest, TheGateOpensThePanelItWasAskedFor) {
    platform::SceneObject* gateObject = platform::SceneObject::Create("MainQuestGate");
    auto* gate = gateObject->AddComponent<MainQuestDownloadCtrl>();
    std::vector<std::string> downloads;
    gate->_OnBeginDownloadEvent.AddListener([&](const std::string& b) { downloads.push_back(b); });
    int panels = 0;
    proxy->_OpenPanelEvent.AddListener([&] { ++panels; });

    gate->AssignObject(object);  // content there before any opening: nothing opens
    EXPECT_EQ(gate->PanelType, -1);
    EXPECT_EQ(panels, 0);
    // The content is already assigned, so opening goes straight to the proxy and no download
    // begins.
    gate->OpenPanel("mainquest");
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(gate->Proxy(), proxy.get());
    gate->OpenMainQuestCompletePanel();
    EXPECT_EQ(gate->PanelType, 1);
    EXPECT_TRUE(downloads.empty());

    // in a machine, the panel ends auto spin before it opens
    auto* spinner = platform::SceneObject::Create("AutoSpiner")->AddComponent<AutoSpiner>();
    std::vector<std::string> order;
    spinner->_OnStopAutoSpin.AddListener([&] { order.push_back("stop"); });
    proxy->_OpenPanelEvent.AddListener([&] { order.push_back("panel"); });
    // Both listeners write to one list, so it proves the order: a panel opened first would give
    // panel, stop.
    proxy->OpenPanel();
    EXPECT_EQ(order, (std::vector<std::string>{"stop", "panel"}));
}

}  // namespace
