/*
 * Drives the bulletin board's parts and the lobby's heart-time list in one small scene, feeding
 * them JSON answers or ready structs and comparing the events they raise. The fixture builds the
 * pool, player, proxy, bonus block and both lists, then records in boards each construction the
 * proxy passes on. Answers go straight into ProxyInit or SetBoard, in place of a server's reply.
 * The first test carries its recorded board on into the activity list, so its second half depends
 * on the first.
 */
#include <gtest/gtest.h>

#include "content/MultilanguageManager.h"
#include "events/rewards/timed/BulletinBoard.h"
#include "events/rewards/timed/HeartTimePanels.h"
#include "foundation/core/UTC.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/app/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/JsonText.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/PoolTemplates.h"

namespace {

using platform::Json;

// A text that does not parse fails the test and is printed, but the expectation is not fatal: the
// test goes on with whatever j holds.
Json BulletinBoardTestJson(const char* text) {
    Json j;
    EXPECT_TRUE(platform::TryParseJson(text, j)) << text;
    return j;
}

class BulletinBoardTest : public platform::testing::EngineFixture {
  protected:
    // Templates are found by name, so "Entry" must match the name in the list's match table. That
    // table knows status 1 alone; an activity of another status gets no entry.
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            platform::SceneObject* pool = s.CreateObject("GameObjectPool");
            pool->AddComponent<GameObjectPool>();
            scenes::AddPoolTemplate(pool->transform(), "Entry",
                                    [](platform::SceneObject& o) { o.AddComponent<BulletinBoardSingleActivity>(); });
            scenes::AddPoolTemplate(pool->transform(), "HeartTimeGame",
                                    [](platform::SceneObject& o) { o.AddComponent<HeartTimeGameInfo>(); });
            platform::SceneObject* o = s.CreateObject("Board");
            player = o->AddComponent<PlayerProxy>();
            proxy = o->AddComponent<BulletinBoardProxy>();
            bonus = o->AddComponent<BulletinBoaedBonusManager>();
            list = s.CreateObject("List")->AddComponent<BulletinBoardAllActivities>();
            list->_bulletinBoardPrefabMatchTable = {{"1", "Entry"}};
            heartList = s.CreateObject("HeartList")->AddComponent<HeartTimeGameList>();
        });
        // One frame passes before the listener is bound, so boards holds what a test raises and
        // nothing from the start-up.
        Step();
        proxy->_OnPassBulletionBoardDataEvent.AddListener(
            [this](const BulletinBoardConstruction& c) { boards.push_back(c); });
    }
    platform::Ref<PlayerProxy> player;
    platform::Ref<BulletinBoardProxy> proxy;
    platform::Ref<BulletinBoaedBonusManager> bonus;
    platform::Ref<BulletinBoardAllActivities> list;
    platform::Ref<HeartTimeGameList> heartList;
    std::vector<BulletinBoardConstruction> boards;
};

TEST_F(BulletinBoardTest, TheBoardOpensAfterTheFirstOpeningOfANewAccountAndReadsItsActivities) {
    // The first activity has status 1 and both times, -1 and 1767225600; the second has status 9
    // and no times. Both are well-formed, so both reach the board, and the difference in status
    // shows later, in the list.
    const Json answer =
        BulletinBoardTestJson(R"({"status": 1, "rewardInfo": {"isCollect": true, "cdTime": 0, "reward": {"gold": 5000}},
        "data": [{"status": 1, "title": "A", "startTime": -1, "endTime": 1767225600,
                  "detail": {"type": "text", "banner": "b.png", "link": "https://x.test"}, "go": {"urlOpenBlank": "n", "url": "/lobby"}},
                 {"status": 9, "title": "B", "go": {"urlOpenBlank": "neither"}}]})");
    player->IsRegCreateBulletinPage(true);
    proxy->ProxyInit(answer, "1");
    EXPECT_TRUE(boards.empty());  // right after registration: only the flag is cleared
    EXPECT_FALSE(player->IsRegCreateBulletinPage());
    // The same answer again: the flag went down in the call before, so this one builds the board.
    proxy->ProxyInit(answer, "1");
    ASSERT_EQ(boards.size(), 1u);
    const BulletinBoardConstruction& board = boards[0];
    EXPECT_TRUE(board.bannerBonusInfo.bonusIsCollect);
    EXPECT_EQ(board.bannerBonusInfo.bonusItem->Gold, 5000);
    const auto& activities = board.bulletionBoardActivityListBody._bulletionBoardActivityListBody;
    ASSERT_EQ(activities.size(), 2u);
    EXPECT_EQ(activities[0].infoWindowData.windowType, "text");
    EXPECT_EQ(activities[0].directInfo.urlOpenBlank, "n");
    proxy->SetBoard(BulletinBoardTestJson(R"({"status": 1})"));  // no "data": nothing raised
    EXPECT_EQ(boards.size(), 1u);

    // the list takes the activities of a known kind; an entry's times and its go button
    std::vector<std::string> starts, ends;
    std::vector<bool> goButtons;
    // The listeners are bound here because an entry raises its texts while Initialize runs; bound
    // after that call, they would record nothing.
    list->_OnEntryMade.AddListener([&](BulletinBoardSingleActivity* e) {
        e->_OnStartTimeTextEvent.AddListener([&](const std::string& t) { starts.push_back(t); });
        e->_OnEndTimeTextEvent.AddListener([&](const std::string& t) { ends.push_back(t); });
        e->_OnShowGoButtonEvent.AddListener([&](bool on) { goButtons.push_back(on); });
    });
    list->Initialize(board.bulletionBoardActivityListBody);
    // One start for two activities, since status 9 has no template. The start of -1 gives the
    // noEndTime text, while the end of 1767225600 is written out as a date.
    EXPECT_EQ(starts, (std::vector<std::string>{MultilanguageManager::GetMultiLanguageData("noEndTime")}));
    EXPECT_EQ(ends, (std::vector<std::string>{UTC::GetDate(1767225600, "{0:yyyy/MM/dd HH:mm:ss}")}));
    EXPECT_EQ(goButtons, (std::vector<bool>{true}));
    EXPECT_EQ(list->_topPadding, list->noActivityPadding);  // one child after the filling

    BulletinBoardSingleActivityBody web;
    // The kind "y" takes the web-page path, where the file scheme is turned down.
    web.directInfo = DirectInfo(Json{{"urlOpenBlank", "y"}, {"url", "file:///etc/passwd"}});
    auto* entry = platform::SceneObject::Create("Web")->AddComponent<BulletinBoardSingleActivity>();
    entry->Init(web);
    entry->DirectToSomeWhere();  // only http or https addresses open
    EXPECT_TRUE(platform::Application::openedUrls().empty());
}

// A number that is there but none that fits: an activity is not shown, the tab stays the first, and the
// banner bonus shows no count-down.
TEST_F(BulletinBoardTest, ANumberThatIsNoFittingOneLeavesItsActivityOutAndShowsNoCountDown) {
    // Four misfits: a text, two numbers beyond int64_t (its top is about 9.22e18, below 1e19) and
    // an array that holds a number.
    for (const Json& bad : {Json("soon"), Json(1e300), Json(1e19), Json::array({1})}) {
        SCOPED_TRACE(bad.dump());
        for (const char* key : {"status", "startTime", "endTime"}) {
            // A fitting activity with one key bent per pass, which shows that each of the three
            // keys drops the activity by itself.
            Json activity{{"status", 1}, {"title", "bent"}, {"startTime", 5}, {"endTime", 9}};
            activity[key] = bad;
            boards.clear();
            // The bad value also stands as the board's own status and as cdTime, and neither stops
            // the board: they fall back to tab 1 and to -1. The second activity carries no numbers
            // at all and is kept with its defaults, so a missing number is not treated like a bad
            // one.
            proxy->SetBoard(Json{{"status", bad},
                                 {"rewardInfo", {{"cdTime", bad}}},
                                 {"data", Json::array({activity, Json{{"title", "ok"}}})}});
            ASSERT_EQ(boards.size(), 1u);
            const auto& activities = boards[0].bulletionBoardActivityListBody._bulletionBoardActivityListBody;
            ASSERT_EQ(activities.size(), 1u) << key;
            EXPECT_EQ(activities[0].activityTitle, "ok");
            EXPECT_EQ(activities[0].startTime, -1);  // no times: none
            EXPECT_EQ(boards[0].currentTab, 1);
            EXPECT_EQ(boards[0].bannerBonusInfo.bonusRemainingTime, -1);
        }
    }
}

TEST_F(BulletinBoardTest, TheBannerBonusBlockHidesOnTheComingSoonTab) {
    std::vector<std::string> seen;
    bonus->_OnBannerBonusObjEvent.AddListener([&](bool on) { seen.push_back(on ? "shown" : "hidden"); });
    bonus->_OnShowRemainingTimeEvent.AddListener([&](int32_t s) { seen.push_back("cool-down " + std::to_string(s)); });
    BannerBonusInfo info;
    info.bonusIsCollect = true;
    info.bonusRemainingTime = 0;
    // SetBonusInfo stores the info and raises its init event, which nothing listens to here, so
    // each Init is called by hand.
    bonus->SetBonusInfo(info);
    bonus->SetCurrentTab("2");
    bonus->Init();
    bonus->SetCurrentTab("1");
    bonus->Init();
    info.bonusRemainingTime = 90;
    bonus->SetBonusInfo(info);
    bonus->Init();
    // Tab "2" gives "hidden" and no cool-down. Tab "1" with 0 seconds gives "shown" alone; with 90
    // the cool-down is raised before the block is shown.
    EXPECT_EQ(seen, (std::vector<std::string>{"hidden", "shown", "cool-down 90", "shown"}));
}

TEST_F(BulletinBoardTest, TheLobbysHeartTimeListHasARowPerHeartTimeThatLeadsToItsGameAndRoom) {
    std::vector<std::string> gone;
    // Rows of both Initialize calls pass through here. Without the removal, a reused row would
    // carry two listeners and put its target into gone twice.
    heartList->_OnRowMade.AddListener([&](HeartTimeGameInfo* row) {
        row->_OnGotoHeartEvent.RemoveAllListeners();  // a row comes back from the pool with its bindings
        row->_OnGotoHeartEvent.AddListener([&](const std::string& to) { gone.push_back(to); });
    });
    HeartTimeMain main;
    // A row's target is the second field, an underscore and the first field: {2, "1001", ...}
    // gives "1001_2". A first field of 0 is written too, as in "9001_0".
    main.heartTimeList = {{2, "1001", 100, 200, 5}, {0, "9001", 50, 60, 0}};
    heartList->Initialize(main);
    heartList->Initialize(main);  // a new list replaces the rows
    Step();
    // Two rows, not four, show that the second Initialize took the first rows away.
    auto rows = heartList->sceneObject()->GetComponentsInChildren<HeartTimeGameInfo>();
    ASSERT_EQ(rows.size(), 2u);
    for (auto* r : rows) r->GoHeartTimeGame();
    EXPECT_EQ(gone, (std::vector<std::string>{"1001_2", "9001_0"}));

    HeartTimeParameter table;
    table._roomText = {{2, "room2"}};
    EXPECT_EQ(table.GetRoomStr(2), "room2");
    // A key without an entry gives an empty text, and an unknown icon a null pointer, which
    // callers must be ready for.
    EXPECT_EQ(table.GetRoomStr(3), "");
    EXPECT_EQ(table.GetGameIcon("1001"), nullptr);

    HeartTimeLobby* lobby = heartList->sceneObject()->AddComponent<HeartTimeLobby>();
    std::vector<size_t> passed;
    lobby->_OnInitGameListEvent.AddListener([&](const HeartTimeMain& m) { passed.push_back(m.heartTimeList.size()); });
    lobby->RecvInitialize(main);  // not shown: nothing passed on
    lobby->Initialize(main);
    lobby->RecvInitialize(main);
    lobby->Close();
    lobby->RecvInitialize(main);
    // Of the four calls, two pass the list on: Initialize itself and the RecvInitialize made while
    // the lobby is shown. Each value is the list's length.
    EXPECT_EQ(passed, (std::vector<size_t>{2, 2}));
}

}  // namespace
