/*
 * Drives the activity column through the proxy and the request component and checks the outcome
 * mainly as text. The fixture builds the scene over a scripted transport, logs start and end
 * events into one list, and condenses the buttons on show into a line such as "A - 500 Open | B -
 * 0 Open". All tests but the request one begin with Fresh, which leaves A and B running, and then
 * look at the column or feed it an update, spin rows or a tap. The request test answers the HTTP
 * calls itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "events/boards/activities/GameActivityItem.h"
#include "events/boards/activities/GameActivityProxy.h"
#include "events/boards/activities/GameActivityRequest.h"
#include "foundation/effects/PrefabPool.h"
#include "net/http/RpcTestKit.h"
#include "platform/anim/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameActivityScene.h"

namespace {

using platform::Json;
using Names = std::map<std::string, std::string>;

// A game scene's activity column over the scripted transport, the player at machine "g1" in room 2.
class GameActivityTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        // Registered before anything else, so the templates exist by the time Build makes the
        // column.
        scenes::RegisterGameActivityTemplates();
        RpcFixture::SetUp();
        SignIn();
        PlayerProxy::Instance()->GetPlayerMachineInfo().GameId = "g1";
        PlayerProxy::Instance()->GetPlayerMachineInfo().Room = 2;
        proxy = GameActivityProxy::Instance();
        // Both listeners write to the same vector, so a test can check that the end event comes
        // before the start event.
        proxy->_OnActivityOff.AddListener([this](const Names& m) { events.push_back("off " + Keys(m)); });
        proxy->_OnActivityOn.AddListener([this](const Names& m) { events.push_back("on " + Keys(m)); });
    }
    void Build() override {
        RpcFixture::Build();
        platform::SceneObject* canvas = platform::SceneObject::Create("GameCanvas");
        canvas->AddComponent<platform::Canvas>();
        platform::EnsureRectTransform(*canvas);
        request = scenes::BuildGameActivityColumn(*canvas);
    }
    static std::string Keys(const Names& m) {
        std::string s;
        // A std::map iterates in key order, so the text does not depend on the order of the JSON
        // list. An empty map gives "", which makes the logged event "off " or "on ".
        for (const auto& [k, v] : m) s += (s.empty() ? "" : ",") + k;
        return s;
    }
    // Each button on show: id, what its bar shows ("-" for no bar), its score, and its animation state.
    std::string Buttons() {
        std::string s;
        for (const auto& b : proxy->_GameActivityItemList) {
            platform::Transform* t = b->transform();
            platform::SceneObject* bar = t->Find("Bar")->sceneObject();
            // Stays "?" when the animator is in none of the four states, so an unexpected state
            // shows up in the comparison.
            std::string state = "?";
            for (const char* name : {"Idle", "Open", "Action", "End"}) {
                if (b->_animator->GetCurrentAnimatorStateInfo(0).IsName(name)) state = name;
            }
            s += (s.empty() ? "" : " | ") + b->eventId + " " +
                 (bar->activeSelf() ? bar->GetComponent<platform::Text>()->text() : std::string("-")) + " " +
                 t->Find("Score")->sceneObject()->GetComponent<platform::Text>()->text() + " " + state;
        }
        return s;
    }
    // The pointer aims into the proxy's list and goes stale when an update replaces it, so the
    // tests look the activity up again after each change.
    const GameActivityProxy::GameEventInfo* Info(const std::string& id) {
        for (const auto& i : proxy->_GameEventInfoList) {
            if (i.eventId == id) return &i;
        }
        return nullptr;
    }
    void Fresh() {
        // Four entries leave two activities: the text "junk" is no object, and C is refused
        // because "lots" is no number. B has no data and is kept with value 0.
        proxy->SetGameEventDataList(Json::parse(R"([
            {"type": "spin", "eventId": "A", "provider": "winSpin", "data": {"value": 500, "threshold": 2000}},
            "junk",
            {"type": "odd", "eventId": "C", "data": {"value": "lots"}},
            {"type": "city", "eventId": "B", "provider": "asyncRushCity"}])"));
        Step();
    }

    platform::Ref<GameActivityProxy> proxy;
    platform::Ref<GameActivityRequest> request;
    std::vector<std::string> events;
};

TEST_F(GameActivityTest, AFreshListShowsEveryButtonWithoutAGoalBar) {
    Fresh();
    // A was sent with a goal of 2000, yet its bar shows "-", since a fresh list stores only the
    // progress. "Open" is the entrance of a fresh list.
    EXPECT_EQ(Buttons(), "A - 500 Open | B - 0 Open");
    ASSERT_NE(Info("B"), nullptr);
    EXPECT_EQ(Info("A")->threshold, 0);
    EXPECT_EQ(Find("GameCanvas/GameActivity/RightContent")->transform()->childCount(), 2);
    // The type "anything" does not match B's "city" and the button is still found, because only
    // the id is compared.
    EXPECT_EQ(proxy->GetItemButtonPosition("B", "anything"), proxy->_GameActivityItemList[1]->transform());
    EXPECT_EQ(proxy->GetItemButtonPosition("Z", "spin"), nullptr);
}

TEST_F(GameActivityTest, AnUpdateEndsTheDroppedActivityBeforeItStartsTheNewOne) {
    Fresh();
    // Against the running A and B, this list drops A, keeps B and adds C, D and E. C has no
    // threshold, D has no data and E has a value that does not read, so C alone gets a new button.
    proxy->CheckGameEventDataList(Json::parse(R"([
        {"type": "city", "eventId": "B", "data": {"value": 3, "threshold": 10, "score": 4}},
        {"type": "boss", "eventId": "C", "data": {"value": 1, "score": 9, "topScore": 20}},
        {"type": "none", "eventId": "D"},
        {"type": "odd", "eventId": "E", "data": {"value": "lots", "threshold": 10}}])"));
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"off A", "on C,D,E"}));
    // The continuing button keeps its numbers until a spin; the new one has no goal, so no bar.
    EXPECT_EQ(Buttons(), "B - 0 Open | C - 1 Action");
    EXPECT_EQ(Info("C")->threshold, 0);
    EXPECT_EQ(Info("C")->score, 9.0);
    EXPECT_EQ(Info("B")->score, 0.0);  // no "topScore": the scores are not read
    // listed without data, or with a progress that is no number: announced, but no button and not running
    EXPECT_EQ(Info("D"), nullptr);
    EXPECT_EQ(Info("E"), nullptr);
    // A's button plays its end and then goes back to its pool.
    platform::SceneObject* column = Find("GameCanvas/GameActivity/RightContent");
    // Three children: B, the new C, and A, which is off the button list but still playing its end.
    EXPECT_EQ(column->transform()->childCount(), 3);
    Advance(scenes::kActivityEndSeconds + 0.5);
    EXPECT_EQ(column->transform()->childCount(), 2);

    // Clears the first update's entries, so the next check sees only what the second update
    // raises.
    events.clear();
    proxy->CheckGameEventDataList(Json::parse(R"([
        {"type": "city", "eventId": "B", "data": {"value": 3, "threshold": 10}},
        {"type": "boss", "eventId": "C", "data": {"value": 1}}])"));
    // B and C are both running and both listed, so nothing ends or starts, yet both events are
    // raised with empty maps.
    EXPECT_EQ(events, (std::vector<std::string>{"off ", "on "}));
    EXPECT_EQ(proxy->_GameActivityItemList.size(), 2u);
}

TEST_F(GameActivityTest, ASpinAnswerMovesOnlyTheNumbersOfRunningActivities) {
    Fresh();
    // Gives A a score of 8 and a top score of 50. The cases below rely on these: the first has to
    // clear the score, and the 50 has to survive them all.
    proxy->SetSpinActivityData(
        Json::parse(R"([{"eventId": "A", "data": {"value": 600, "threshold": 2000, "score": 8, "topScore": 50}}])"));
    EXPECT_EQ(Info("A")->topScore, 50.0);
    struct Case {
        const char* name;
        const char* list;
        std::string buttons;
        double value, score, topScore;
        int64_t threshold;
    };
    // The cases build on each other, each starting from the numbers the one before left, so their
    // order matters. A refused row therefore expects the previous case's values: 3 of 5000000000
    // is set once and has to hold through the four refusals after it. That goal is above
    // 4294967295, the largest unsigned 32-bit number, so a narrower type would show.
    const std::vector<Case> cases = {
        {"value alone clears goal and score, keeps the top score", R"([{"eventId": "A", "data": {"value": 7}}])",
         "A - 7 Idle | B - 0 Idle", 7, 0, 50, 0},
        {"absent value: the row is refused and the held numbers stay",
         R"([{"eventId": "A", "data": {"threshold": 5000000000}}])", "A - 7 Idle | B - 0 Idle", 7, 0, 50, 0},
        {"a goal beyond 32 bits", R"([{"eventId": "A", "data": {"value": 3, "threshold": 5000000000}}])",
         "A 3/5,000,000,000 3 Idle | B - 0 Idle", 3, 0, 50, 5000000000},
        {"text that is no number", R"([{"eventId": "A", "data": {"value": "lots", "threshold": 9}}])",
         "A 3/5,000,000,000 3 Idle | B - 0 Idle", 3, 0, 50, 5000000000},
        {"a goal that is no number", R"([{"eventId": "A", "data": {"value": 4, "threshold": "nine"}}])",
         "A 3/5,000,000,000 3 Idle | B - 0 Idle", 3, 0, 50, 5000000000},
        {"a goal beyond 64 bits", R"([{"eventId": "A", "data": {"value": 4, "threshold": 1e300}}])",
         "A 3/5,000,000,000 3 Idle | B - 0 Idle", 3, 0, 50, 5000000000},
        {"scores that are no numbers", R"([{"eventId": "A", "data": {"value": 4, "score": "x"}},
                                            {"eventId": "A", "data": {"value": 4, "topScore": []}}])",
         "A 3/5,000,000,000 3 Idle | B - 0 Idle", 3, 0, 50, 5000000000},
        {"a goal below zero is no goal", R"([{"eventId": "A", "data": {"value": 9, "threshold": -5}}])",
         "A - 9 Idle | B - 0 Idle", 9, 0, 50, 0},
        {"unknown ids, entries without data and non-objects change nothing",
         R"([{"eventId": "Z", "data": {"value": 1}}, {"eventId": "A"}, null, 5, {"eventId": "A", "data": null}])",
         "A - 9 Idle | B - 0 Idle", 9, 0, 50, 0},
        {"no list", R"({"eventId": "A", "data": {"value": 1}})", "A - 9 Idle | B - 0 Idle", 9, 0, 50, 0},
    };
    // Lets the opening animation finish, as every case expects the state "Idle".
    Advance(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        proxy->SetSpinActivityData(Json::parse(c.list));
        EXPECT_EQ(Buttons(), c.buttons);
        EXPECT_EQ(Info("A")->value, c.value);
        EXPECT_EQ(Info("A")->score, c.score);
        EXPECT_EQ(Info("A")->topScore, c.topScore);
        EXPECT_EQ(Info("A")->threshold, c.threshold);
    }
    // The row for the unknown id Z must not have added an activity.
    EXPECT_EQ(proxy->_GameEventInfoList.size(), 2u);
}

TEST_F(GameActivityTest, TheListRequestsCarryTheMachineAndAnAnswerWithoutDataEmptiesTheList) {
    request->GetGameActivityList();
    ASSERT_EQ(http_.open(), 1u);
    EXPECT_NE(http_.last().url.find(GameActivityRequest::kListPath), std::string::npos);
    EXPECT_EQ(rpc_test::JsonBody(http_.last()), (Json{{"gameId", "g1"}, {"room", 2}}));
    // The envelope is built with the `d` of the request being answered, so it is read anew from
    // the address before each answer.
    int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
    http_.Answer(
        200, rpc_test::Envelope("200", d, GameActivityRequest::kListPath,
                                {{"data", Json::parse(R"([{"type": "t", "eventId": "A", "data": {"value": 2}}])")}}));
    Step();
    // Only the start of the text is compared, which leaves the animation state out of the check.
    EXPECT_EQ(Buttons().rfind("A - 2 ", 0), 0u) << Buttons();

    // An update without data changes nothing; a fresh list without data empties the list and the column.
    request->UpdateGameActivityList();
    d = std::stoll(rpc_test::Query(http_.last().url, "d"));
    http_.Answer(200, rpc_test::Envelope("200", d, GameActivityRequest::kListPath, {{"data", nullptr}}));
    Step();
    // A is still stored: the update returned before it touched the list.
    EXPECT_EQ(proxy->_GameEventInfoList.size(), 1u);
    request->GetGameActivityList();
    d = std::stoll(rpc_test::Query(http_.last().url, "d"));
    http_.Answer(200, rpc_test::Envelope("200", d, GameActivityRequest::kListPath, {{"data", nullptr}}));
    Step();
    // Here the same null data empties everything, because the list request resets the proxy before
    // it looks at the answer.
    EXPECT_TRUE(proxy->_GameEventInfoList.empty());
    EXPECT_TRUE(proxy->_GameActivityItemList.empty());
    platform::SceneObject* column = Find("GameCanvas/GameActivity/RightContent");
    // The column is checked as well as the lists, since clearing the lists alone would leave the
    // button in the scene.
    EXPECT_EQ(column->transform()->childCount(), 0);
}

TEST_F(GameActivityTest, ATapAsksForTheChampionshipOfTheActivityInTheRoomPlayed) {
    Fresh();
    std::vector<ChampionshipRpcData> asked;
    // Buttons are kept in creation order, so index 0 is A.
    proxy->_GameActivityItemList[0]->_OnClickChampionshipEvent.AddListener(
        [&](const ChampionshipRpcData& d) { asked.push_back(d); });
    proxy->_GameActivityItemList[0]->ButtonClick();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].eventId, "A");
    // The tap passes no machine, so game and room have to come from the player's machine that
    // SetUp filled with "g1" and 2.
    EXPECT_EQ(asked[0].gameId, "g1");
    EXPECT_EQ(asked[0].room, 2);
}

}  // namespace
