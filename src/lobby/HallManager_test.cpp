// The hall panel and the room change: the halls shown from the list answer (locks, bets, events), the
// choice of the current hall, and a change that hands the new hall's games on.
#include "lobby/HallManager.h"

#include <gtest/gtest.h>

#include "foundation/assets/TextFormator.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"

namespace {

using platform::Json;
using platform::SceneObject;

// Puts the manager and a panel with three halls on the fixture's requester. The bet range and
// event title arrays stay empty, so ShowHalls also runs with widgets missing.
class HallManagerTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        manager = SceneObject::Create("HallManager")->AddComponent<HallManager>();
        manager->_RpcRequester = rpc_;
        SceneObject* object = SceneObject::Create("Panel");
        panel = object->AddComponent<LobbyHallPanel>();
        panel->_RpcRequester = rpc_;
        for (int i = 0; i < 3; ++i) {
            SceneObject* hall = object->CreateChild("Hall" + std::to_string(i));
            panel->NowHallType.push_back(platform::Ref<SceneObject>(hall->CreateChild("Now")));
            panel->_LvLockObject.push_back(platform::Ref<SceneObject>(hall->CreateChild("Lock")));
            panel->_EventObject.push_back(platform::Ref<SceneObject>(hall->CreateChild("Event")));
            auto* lock = hall->AddComponent<TextFormator>();
            lock->Format("{0}");
            // The index is captured by value because the listener fires long after the loop has
            // ended.
            lock->_OnFormat.AddListener([this, i](const std::string& t) { lockTexts[i] = t; });
            panel->_LvLockText.push_back(platform::Ref<TextFormator>(lock));
            auto* time = hall->CreateChild("Time")->AddComponent<TextFormator>();
            time->Format("{0}");
            time->_OnFormat.AddListener([this, i](const std::string& t) { eventTimes[i] = t; });
            panel->_EventTime.push_back(platform::Ref<TextFormator>(time));
        }
        panel->_CloseLobbyHallPanel.AddListener([this] { ++closes; });
        panel->_ChangeGameList.AddListener([this](const Json& answer) { lists.push_back(answer); });
        // Without this link a change answer would reach the manager only: the panel would neither
        // close nor pass the game list on.
        manager->_OnChangeSuccess.AddPersistentListener(panel, &LobbyHallPanel::ChangeTypeSuccess);
    }
    // Answers the latest request, so one must have been sent already. The envelope repeats the "d"
    // value found in that request's URL, and the step afterwards lets the waiting code take up the
    // answer.
    void AnswerLast(const std::string& path, Json members) {
        const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope("200", d, path, std::move(members)));
        Step();
    }
    HallManager* manager = nullptr;
    LobbyHallPanel* panel = nullptr;
    std::string lockTexts[3], eventTimes[3];
    int closes = 0;
    std::vector<Json> lists;
};

// Follows one list from the opening of the panel to its widgets, then checks the lock rule by
// itself.
TEST_F(HallManagerTest, TheHallsShowTheirLocksBetsAndEventsFromTheList) {
    PlayerProxy::Instance()->Level(9);
    PlayerProxy::Instance()->BetLevel(1);
    panel->OpenLobbyHallPanel();
    // HallList waits a frame before it sends, so no request exists until this step.
    Step();
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_EQ(http_.last().method, "GET");
    EXPECT_NE(http_.last().url.find(LobbyHallPanel::kListPath), std::string::npos);
    // Three shapes in one answer: a hall whose event is null, a complete hall, and a text where an
    // object belongs.
    const Json halls = {{"0", {{"lv", 0}, {"bet", "1-10"}, {"event", nullptr}}},
                        {"1", {{"lv", 10}, {"bet", "10-100"}, {"event", {{"title", "T"}, {"start", 0}, {"end", 60}}}}},
                        {"2", "not a hall"}};
    AnswerLast(LobbyHallPanel::kListPath, halls);
    EXPECT_FALSE(panel->_LvLockObject[0]->activeSelf());
    EXPECT_TRUE(panel->_LvLockObject[1]->activeSelf());  // level 9 below 10
    EXPECT_EQ(lockTexts[1], "10");
    EXPECT_FALSE(panel->_EventObject[0]->activeSelf());
    EXPECT_TRUE(panel->_EventObject[1]->activeSelf());
    // Checks only the separator, which keeps the test independent of how the two times are written
    // out.
    EXPECT_NE(eventTimes[1].find("~"), std::string::npos);
    EXPECT_FALSE(panel->_EventObject[2]->activeSelf());  // a hall of the wrong shape counts as nothing
    EXPECT_TRUE(panel->NowHallType[1]->activeSelf());
    EXPECT_FALSE(panel->NowHallType[0]->activeSelf());
    struct Case {
        bool premium;
        int32_t level, hall;
        bool locked;
    };
    // One level short, exactly at the level, and premium far below it.
    for (Case c : {Case{false, 9, 10, true}, Case{false, 10, 10, false}, Case{true, 1, 30, false}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LobbyHallPanel::LevelLocked(c.premium, c.level, c.hall), c.locked);
    }
}

// Takes the panel through a choice of the current hall and a successful change, then sends a
// refused change straight to the manager.
TEST_F(HallManagerTest, TheCurrentHallOnlyClosesAndAnotherIsChangedWithItsGames) {
    PlayerProxy::Instance()->BetLevel(0);
    panel->ChangeHallType(0);
    // Choosing hall 0 at bet level 0 closes the panel at once, with no request.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(http_.count(), 0u);

    panel->ChangeHallType(2);
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_EQ(rpc_test::JsonBody(http_.last())["room"], 2);
    EXPECT_EQ(rpc_test::Query(http_.last().url, "room"), "2");
    // This one answer drives the whole chain: level 2 is stored, the success event reaches the
    // panel, the list is passed on, marker 2 lights up and the panel closes for the second time.
    AnswerLast(HallManager::kChangePath, {{"game", Json::array({{{"id", "9001"}}})}});
    EXPECT_EQ(PlayerProxy::Instance()->BetLevel(), 2);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]["game"][0]["id"], "9001");
    EXPECT_TRUE(panel->NowHallType[2]->activeSelf());
    EXPECT_EQ(closes, 2);

    // a refused change keeps the hall
    int fails = 0;
    manager->_OnChangeFail.AddListener([&] { ++fails; });
    manager->ChangeHallType(1);
    // The HTTP status is 200 here as well; the "code" member is what sends the answer to the
    // failure callback, which leaves the level at 2.
    AnswerLast(HallManager::kChangePath, {{"code", "051.001"}});
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(PlayerProxy::Instance()->BetLevel(), 2);
}

}  // namespace
