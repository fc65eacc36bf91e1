// Fish on timed paths: the path proxy creates a director per script once its start has passed on the
// server clock, each director places its fish on their actor tracks and plays from the time already
// elapsed, lags over 1.5 s are pulled forward and never back, and a path that ends takes its fish away.
#include <gtest/gtest.h>

#include "fish/net/FishMachineProxy.h"
#include "fish/table/DirectorControl.h"
#include "fish/table/FishControl.h"
#include "fish/table/FishTableParameters.h"
#include "fish/table/FishTableTemplates.h"
#include "fish/table/PathProxy.h"
#include "foundation/effects/GameObjectPool.h"
#include "lobby/CallerProxy.h"
#include "platform/anim/Timeline.h"
#include "platform/core/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/time/WallClock.h"
#include "scenes/PoolTemplates.h"

namespace {

using platform::Json;

// Whole seconds, so the start times built from it by adding or taking away a few seconds stay
// exact in a double. In milliseconds it is 1.8e12, which needs the int64_t cast.
constexpr double kPathTestNow = 1'800'000'000.0;  // the local clock, Unix seconds

// Builds a small table scene in which the wall clock stands still until a test moves it. Tests
// send JSON to path and read the outcome from proxy, where directors and fish are registered.
class PathProxyTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        // Set before the scene loads, so that no component sees the real time.
        platform::WallClock::SetUnixTimeMilliseconds(static_cast<int64_t>(kPathTestNow * 1000));
        LoadScene([this](platform::Scene&) {
            platform::SceneObject::Create("Router")->AddComponent<CallerProxy>();
            platform::SceneObject* poolObject = platform::SceneObject::Create("GameObjectPool");
            poolObject->AddComponent<GameObjectPool>();
            // Pool templates are found by name: the director's is the proxy's own constant, and
            // "shark" matches the default fish type below. A fish of another type has no template.
            scenes::AddPoolTemplate(poolObject->transform(), PathProxy::kPathDirectorTemplate,
                                    fish_templates::BuildPathDirector);
            scenes::AddPoolTemplate(poolObject->transform(), "shark",
                                    [](platform::SceneObject& o) { fish_templates::BuildFish(o, 2, 1); });
            platform::SceneObject* machine = platform::SceneObject::Create("FishMachineProxy");
            proxy = machine->AddComponent<FishMachineProxy>();
            auto directors = std::make_shared<DirectorParameter>();
            // A script's directorId is looked up here: "P1" leads to the timeline "Path01", while
            // an id that is not listed, such as "Nowhere", leads to none.
            directors->_playableDataList.push_back({"P1", "Path01"});
            directors->_playableDataList.push_back({"Broken", "Missing"});
            proxy->_directorParameter = directors;
            // Takes the place of real assets. Slot 1 moves 200 units in 20 s, so 10 units a
            // second: x is 50 after 5 s and 100 after 10 s. Slot 0 has a single key and stays at
            // (0, 50, 0).
            proxy->_timelineLoader = [](const std::string& name) -> std::shared_ptr<platform::TimelineAsset> {
                if (name != "Path01") return nullptr;
                // Two slots; slot 1 swims from (0, 0) to (200, 0) over 20 s.
                Json json{{"name", "Path01"},
                          {"duration", 20},
                          {"tracks",
                           {{{"name", "Actor_0"}, {"keys", {{{"time", 0}, {"position", {0, 50, 0}}}}}},
                            {{"name", "Actor_1"},
                             {"keys",
                              {{{"time", 0}, {"position", {0, 0, 0}}}, {{"time", 20}, {"position", {200, 0, 0}}}}}}}}};
                return platform::TimelineAsset::FromJson(json);
            };
            // _ListDirectorRoot stays empty, so directors of every type go under "Paths".
            path = platform::SceneObject::Create("PathProxy")->AddComponent<PathProxy>();
            path->_DirectorRoot =
                platform::Ref<platform::Transform>(platform::SceneObject::Create("Paths")->transform());
        });
        Step();
    }
    // The clock is set through static calls and outlives the fixture; without the reset the next
    // test would start with this one's time.
    void TearDown() override {
        EngineFixture::TearDown();
        platform::WallClock::Reset();
    }

    // The order chooses the track: order 1 swims on Actor_1. Numbers left out here, such as
    // exitTs, keep the defaults of FishData.
    static Json Fish(const char* id, int order, const char* type = "shark") {
        return Json{{"id", id}, {"name", id}, {"type", type}, {"size", "S"}, {"status", "active"}, {"order", order}};
    }
    // currentSec is a fixed 3 whatever the start time, so a director found at 12 shows that the
    // elapsed time was used and not this field.
    static Json Script(double startTs, Json fishList, const char* directorId = "P1", const char* type = "1") {
        return Json{{"directorId", directorId},
                    {"type", type},
                    {"name", "s"},
                    {"startSec", 0},
                    {"endSec", 20},
                    {"currentSec", 3},
                    {"startTs", startTs},
                    {"endTs", startTs + 20},
                    {"fishList", fishList}};
    }
    // Null both when the id is not registered and when its record holds no director.
    DirectorControl* Director(const std::string& id) {
        auto it = proxy->_DirectorDic.find(id);
        return it == proxy->_DirectorDic.end() ? nullptr : it->second._directorControl.get();
    }
    // Hides the fixture's own Advance, which is called here for the frames. The wall clock jumps
    // first, so every frame of the step already sees the final server time.
    void Advance(double seconds) {
        platform::WallClock::Advance(platform::TimeSpan::FromSeconds(seconds));
        EngineFixture::Advance(seconds);
    }

    FishMachineProxy* proxy = nullptr;
    PathProxy* path = nullptr;
};

// Elapsed time above 0 creates the director within the call itself; 0 or less puts the script on
// the waiting list until a frame finds it due.
TEST_F(PathProxyTest, ScriptsStartAtTheServersElapsedTimeOrWaitForTheirStart) {
    struct Case {
        const char* name;
        double offset;   // local clock minus server clock
        double startTs;  // server Unix seconds
        bool createdAtOnce;
        double timeAtOnce;  // the director's time when created at once
    };
    // In the first row elapsed is now - (now - 12 + 2) = 10. In the last it is now - (now + 2 - 2)
    // = 0, which still waits for a frame.
    const Case cases[] = {
        {"began 12 s ago, local clock 2 s ahead", 2, kPathTestNow - 12, true, 10},
        {"began 12 s ago on one clock", 0, kPathTestNow - 12, true, 12},
        {"starts exactly now", 0, kPathTestNow, false, 0},
        {"starts in 3 s", 0, kPathTestNow + 3, false, 0},
        {"local clock 2 s behind, begins now on the server", -2, kPathTestNow + 2, false, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the message, which works out the elapsed time at once.
        proxy->SetServerTimeStampDiff(c.offset);
        // Each row has its own id, for the directors of earlier rows are still registered.
        std::string id = "s" + std::to_string(n++);
        path->ReceiveFishDirectorDataInit(
            Json{{"scripts", {{id, Script(c.startTs, {{"a", Fish(("f" + id).c_str(), 1)}})}}}});
        DirectorControl* director = Director(id);
        if (c.createdAtOnce) {
            ASSERT_NE(director, nullptr);
            EXPECT_NEAR(director->CurrentTime(), c.timeAtOnce, 1e-3);
            EXPECT_TRUE(director->CurrentDirector()->state() == platform::PlayState::Playing);
            continue;
        }
        EXPECT_EQ(director, nullptr);
        ASSERT_EQ(path->_waitDirectorDic.count(id), 1u);
        // The wait on the local clock: 3 s for the row that starts in 3 s, and 0 for the two
        // others that get here, which need no advance.
        double wait = c.startTs + c.offset - kPathTestNow;
        if (wait > 0) {
            // Stopping 0.1 s short shows that the script is not created early.
            Advance(wait - 0.1);
            EXPECT_EQ(Director(id), nullptr);
            Advance(0.1);
        }
        Step();  // the frame's check takes what is due (elapsed >= 0)
        director = Director(id);
        ASSERT_NE(director, nullptr);
        EXPECT_GE(director->CurrentTime(), 0);
        EXPECT_LT(director->CurrentTime(), 0.25);  // created in the first frame past its start
        EXPECT_EQ(path->_waitDirectorDic.count(id), 0u);
        // The start times of all rows count from kPathTestNow, so the clock has to go back before
        // the next one. Rows created at once never moved it.
        platform::WallClock::SetUnixTimeMilliseconds(static_cast<int64_t>(kPathTestNow * 1000));
    }
}

// One message mixes good and bad entries to show how far each failure reaches: a bad fish costs
// only itself, a bad script only its own fish. The good path is then followed to its end.
TEST_F(PathProxyTest, FishSwimOnTheirActorTracksAndLeaveWithTheirPath) {
    path->ReceiveFishDirectorDataInit(Json{
        {"currentScenario", {{"config", "NORMAL"}, {"bgKey", "bg1"}}},
        {"scripts",
         {{"s1",
           Script(kPathTestNow - 5,
                  {{"a", Fish("f1", 1)}, {"b", Fish("f2", 7)}, {"c", Fish("f3", 0)}, {"d", Fish("f4", 1, "unknown")}})},
          {"s2", Script(kPathTestNow - 5, {{"a", Fish("g1", 1)}}, "Nowhere")},
          {"s3", Script(kPathTestNow - 5, {{"a", Fish("h1", 1)}}, "P1", "boss")}}}});
    // Also shows that the scenario is taken over in the same message that brings the scripts.
    EXPECT_EQ(proxy->CurrentState(), "NORMAL");
    // The fish of slot 7 has no track: it goes back with an error, the others of its script still swim.
    EXPECT_TRUE(LoggedError("Actor_7"));
    ASSERT_NE(proxy->GetFishDataByFishID("f1"), nullptr);
    ASSERT_NE(proxy->GetFishDataByFishID("f3"), nullptr);
    EXPECT_EQ(proxy->GetFishDataByFishID("f2"), nullptr);
    EXPECT_EQ(proxy->GetFishDataByFishID("f4"), nullptr);  // no template of that type
    // A timeline key without a timeline, or a type that is no number, skips that script only.
    EXPECT_EQ(Director("s2"), nullptr);
    // "boss" is no decimal number, so the script is refused before a director is taken from the
    // pool.
    EXPECT_EQ(Director("s3"), nullptr);
    EXPECT_EQ(proxy->GetFishDataByFishID("g1"), nullptr);

    FishControl* f1 = proxy->GetFishDataByFishID("f1")->_fishControl.get();
    ASSERT_NE(f1, nullptr);
    Step();
    EXPECT_NEAR(f1->transform()->position().x, 50, 1.0);  // 5 s into 20 s from 0 to 200
    // Ten seconds into the path, halfway from 0 to 200.
    Advance(5);
    EXPECT_NEAR(f1->transform()->position().x, 100, 1.0);

    // Freed from its track, a dying fish stays where it is; freeing every track frees slot 0 too.
    DirectorControl* director = Director("s1");
    // Slot 1 is the track of f1. Still bound, the fish would reach x = 120 in the next 2 s.
    director->RemoveBindData(1);
    Advance(2);
    EXPECT_NEAR(f1->transform()->position().x, 100, 1.0);

    int completed = 0;
    director->_OnComplete.AddListener([&] { ++completed; });
    // 5 + 5 + 2 + 9 = 21 s, one more than the path's 20.
    Advance(9);  // past the end of the path
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(proxy->_DirectorDic.empty());
    // f1 goes as well, although its track was freed before the end.
    EXPECT_TRUE(proxy->_fishDic.empty());
    EXPECT_FALSE(f1->sceneObject()->activeSelf());  // back in the pool
}

// Each row spoils one value of a script that is otherwise good. A bad time costs the whole script,
// a bad number of a fish only that fish.
TEST_F(PathProxyTest, AScriptOrFishWhoseNumbersDoNotReadIsNotPlaced) {
    struct Case {
        const char* name;
        Json script;
        std::vector<std::string> fishPlaced;  // empty: the script is not placed
    };
    // Takes the script by value, so good stays as it is for the next row. A null value removes the
    // key instead of setting it.
    auto with = [](Json script, const char* key, Json value) {
        if (value.is_null())
            script.erase(key);
        else
            script[key] = value;
        return script;
    };
    const Json good = Script(kPathTestNow - 5, {{"a", Fish("f1", 1)}, {"b", Fish("f2", 0)}});
    Json badFish = good;
    badFish["fishList"]["b"]["exitTs"] = "later";
    Json hugeFish = good;
    // Above 2147483647, the largest int32_t, so the number is there but cannot be read into the
    // field.
    hugeFish["fishList"]["a"]["order"] = 5'000'000'000;
    // The first row proves that the base script is placed, so the other rows fail by their changed
    // value alone. The start time 1e300 is a number, yet gives no elapsed time; the bad endSec
    // gets past that check and is refused in CreateDirector.
    const Case cases[] = {
        {"a good script", good, {"f1", "f2"}},
        {"no start time", with(good, "startTs", nullptr), {}},
        {"a start time that is no number", with(good, "startTs", "soon"), {}},
        {"a start time beyond any clock", with(good, "startTs", 1e300), {}},
        {"an end second that is no number", with(good, "endSec", "x"), {}},
        {"a fish with an exit that is no number", badFish, {"f1"}},
        {"a fish whose slot does not fit", hugeFish, {"f2"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "bad" + std::to_string(n++);
        path->ReceiveFishDirectorDataInit(Json{{"scripts", {{id, c.script}}}});
        EXPECT_EQ(path->_waitDirectorDic.count(id), 0u);  // nor is it left to wait for a time it has not
        if (c.fishPlaced.empty()) {
            EXPECT_EQ(Director(id), nullptr);
            // Means something only because the rows before it have cleared their fish.
            EXPECT_EQ(proxy->GetFishDataByFishID("f1"), nullptr);
            continue;
        }
        DirectorControl* director = Director(id);
        ASSERT_NE(director, nullptr);
        std::vector<std::string> placed;
        // Asked in a fixed order, so the comparison does not depend on the order in which the fish
        // were placed.
        for (const char* fish : {"f1", "f2"})
            if (proxy->GetFishDataByFishID(fish)) placed.push_back(fish);
        EXPECT_EQ(placed, c.fishPlaced);
        // The rows use the same fish ids, so director and records are cleared by hand; otherwise
        // f1 of one row would be found in the next.
        director->ReturnToPool();
        proxy->_DirectorDic.clear();
        proxy->_fishDic.clear();
    }
}

// The limit is 1.5 s behind the server. Being ahead is never corrected, by however much.
TEST_F(PathProxyTest, ALaggingPathJumpsForwardButNeverBack) {
    path->ReceiveFishDirectorDataInit(Json{{"scripts", {{"s1", Script(kPathTestNow - 10, {{"a", Fish("f1", 1)}})}}}});
    DirectorControl* director = Director("s1");
    ASSERT_NE(director, nullptr);
    struct Case {
        double playerTime, serverTime;
        bool jumps;
    };
    // The rows are 1.4 s behind (stays), 1.6 s behind (jumps), 3 s ahead (stays) and level
    // (stays). The player time is set anew for each, as a jump changes it.
    for (const Case c : {Case{10, 11.4, false}, Case{10, 11.6, true}, Case{10, 7, false}, Case{10, 10, false}}) {
        director->InitSecSet(c.playerTime);
        EXPECT_EQ(director->CheckDerectorTime(c.serverTime), c.jumps) << c.playerTime << " vs " << c.serverTime;
    }
    director->InitSecSet(4);
    proxy->RefreshDirector();  // 10 s on the server: 6 s behind
    EXPECT_NEAR(director->CurrentTime(), 10, 1e-3);
    // The wall clock has not moved, so the server still says 10. The path is 3 s ahead and keeps
    // its 13.
    director->InitSecSet(13);
    proxy->RefreshDirector();
    EXPECT_NEAR(director->CurrentTime(), 13, 1e-3);
}

// Entering "EXIT" or "TRANSITION" ends the handling of a message before its scripts. The listeners
// write to one list, so the order of the events is checked too.
TEST_F(PathProxyTest, ScenarioChangesDecideWhetherTheScriptsAreRead) {
    std::vector<std::string> seen;
    path->_OnBossArrive.AddListener([&](const bool& init) { seen.push_back(init ? "boss init" : "boss"); });
    path->_OnPrepareSceneChange.AddListener([&](const std::string&) { seen.push_back("exit"); });
    path->_OnSceneChange.AddListener([&](const int32_t& sec, const std::string& key) {
        seen.push_back("transition " + std::to_string(sec) + " " + key);
    });
    // Started 1 s ago, so the script would be created at once if it were read; a missing director
    // therefore shows that it was not.
    Json scripts{{"s1", Script(kPathTestNow - 1, {{"a", Fish("f1", 1)}})}};
    path->ReceiveFishDirectorData(Json{{"currentScenario", {{"config", "NORMAL"}}}, {"scripts", scripts}});
    EXPECT_EQ(Director("s1"), nullptr);  // before the initial data nothing is applied
    // Opens the way for the updates that follow, and its true isInit is what gives "boss init"
    // instead of "boss".
    path->ReceiveFishDirectorDataInit(Json{{"currentScenario", {{"config", "BOSS"}}}});
    path->ReceiveFishDirectorData(Json{{"currentScenario", {{"config", "EXIT"}}}, {"scripts", scripts}});
    EXPECT_EQ(Director("s1"), nullptr);
    // scenarioSec and the bgKey of transitionInfo reach the listener as "transition 8 bg2".
    path->ReceiveFishDirectorData(Json{{"currentScenario", {{"config", "TRANSITION"}}},
                                       {"scenarioSec", 8},
                                       {"transitionInfo", {{"bgKey", "bg2"}}},
                                       {"scripts", scripts}});
    EXPECT_EQ(Director("s1"), nullptr);
    path->ReceiveFishDirectorData(Json{{"currentScenario", {{"config", "TRANSITION"}}}, {"scripts", scripts}});
    EXPECT_NE(Director("s1"), nullptr);  // the same scenario again: its scripts are read
    // Three entries for five messages: the first was dropped, and the repeated "TRANSITION" raised
    // no event.
    EXPECT_EQ(seen, (std::vector<std::string>{"boss init", "exit", "transition 8 bg2"}));
}

}  // namespace
